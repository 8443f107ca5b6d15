/*
 * Builds a read-only help window whose whole text is fixed when it is constructed. The constructor
 * makes the widget a top-level window, fills it with translated HTML and derives a starting size
 * from the font and the primary screen. It does not show itself: MainWindow::showHandbook creates
 * it on first use, then shows and raises that same object each time.
 */
#include "ui/handbook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace quillmoor {

// The parent owns this object and deletes it with itself. Closing the window only hides it, since
// no delete-on-close attribute is set, so a later showing finds the same text and size.
Handbook::Handbook(QWidget* parent) : QTextBrowser(parent) {
  // A widget with a parent would otherwise be drawn inside that parent; this flag gives it a frame
  // of its own while keeping the ownership.
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("handbook"));
  setWindowTitle(tr("Quillmoor Help"));
  setAccessibleName(tr("Quillmoor Help"));
  // QTextBrowser would otherwise try to load the target of an activated link in place of this
  // text.
  setOpenLinks(false);
  // Each tr() call holds one section, its adjacent literals joined into a single translation key,
  // so changing one word means that section's translations must be updated too. The text is HTML,
  // hence &gt; for the menu arrows. Shortcuts named here, such as Ctrl+O and Ctrl+S, repeat those
  // set in MainWindow::createMenus and have to change with them.
  setHtml(tr("<h2>Quillmoor Help</h2>"
             "<p>Quillmoor tidies one folder of pictures. Files whose names end in a number "
             "(beach01.jpg, beach02.jpg, beach03.jpg) are grouped by the name before the number "
             "(beach), and every name with at least the chosen number of files gets a sub-folder "
             "into which its files are moved.</p>") +
          tr("<h3>The window</h3>"
             "<p>Choose a drive in the drop-down list and open a directory in the list below it "
             "(double-click or Enter). The list on the right shows the directory's GIF and JPEG "
             "pictures, and the box under it how many there are. Rest the pointer on a name to see "
             "the picture; double-click it to open it in the desktop's viewer. <b>Refresh File "
             "List</b> (Alt+R) reads the lists again after another program changed the "
             "directory. File &gt; Open Folder (Ctrl+O), a folder dropped on the window or a "
             "folder given on the command line opens there too.</p>"
             "<p>Drive C: is the root of the file system, /, so /home/ann/Pictures is "
             "C:\\home\\ann\\Pictures; D:, E: and on are the disks mounted under /media, "
             "/run/media and /mnt. Letter case does not matter in names.</p>") +
          tr("<h3>GO and testing</h3>"
             "<p>Type the minimum number of files a name needs into the box at the top and press "
             "<b>GO!</b> (Alt+G). With <b>Uppercase 1st Letter, rest lowercase</b> ticked, the "
             "folders and the moved files are written with one capital letter: beach01.jpg moves "
             "to Beach as Beach01.jpg. <b>Just testing!</b> (Alt+T) lists what would move and "
             "moves nothing. The list on the left names every file with the folder it went to, "
             "and the line above the window says what the GO came to. File &gt; Save Move List "
             "(Ctrl+S) keeps that list in a text file.</p>"
             "<p>GO remembers the drive, the directory and the minimum; the next start opens "
             "there. When that place cannot be opened, a message says that the program's own "
             "folder is shown instead. A file is never replaced and never lost.</p>") +
          tr("<h3>Undo</h3>"
             "<p>Edit &gt; Undo (Ctrl+Z) puts back the files of the newest GO not yet undone, in "
             "whichever folder it was, also after the program was closed and started again; the "
             "next Undo goes one GO further back. A file whose old name is taken meanwhile stays "
             "where it is, and the list says so.</p>") +
          tr("<h3>Stopping</h3>"
             "<p>Esc, or the <b>Stop</b> button beside the progress above the window, stops a GO "
             "or an Undo after the file at hand. The files moved so far stay moved and listed, "
             "the others stay where they were, and Undo puts back what moved; a stopped Undo "
             "leaves the rest to the next Undo. Closing the window meanwhile asks whether to "
             "stop.</p>") +
          tr("<h3>The command line</h3>"
             "<p><code>quillmoor FOLDER</code> opens the window at FOLDER; a file stands for the "
             "folder that holds it.<br><code>quillmoor --organize DIR --min N [--keep-case] "
             "[--testing]</code> runs a GO without a window.<br><code>quillmoor --undo</code> "
             "takes back the newest GO, and <code>quillmoor --history</code> lists the GOs "
             "kept.<br><code>quillmoor --help</code> tells it all, and so does "
             "<code>man quillmoor</code>.</p>") +
          tr("<h3>Where settings and records live</h3>"
             "<p>The drive, the directory and the minimum are kept in "
             "~/.config/Quillmoor/Quillmoor.ini (under $XDG_CONFIG_HOME where that is set), and "
             "written at every GO, never on closing. Every real GO keeps a record for Undo in "
             "~/.local/state/Quillmoor/ (under $XDG_STATE_HOME where that is set); the newest 50 "
             "are kept.</p>"));
  // Lines of a comfortable length, and never more than the screen.
  QSize size(70 * fontMetrics().averageCharWidth(), 36 * fontMetrics().height());
  // Without a primary screen the pointer is null and the size from the font stands as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  resize(size);
}

}  // namespace quillmoor
