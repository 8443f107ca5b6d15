<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>no program opens files of the type %1</source>
        <translation>kein Programm öffnet Dateien vom Typ %1</translation>
    </message>
    <message>
        <source>no program opens files here, as xdg-open is not installed</source>
        <translation>hier öffnet kein Programm Dateien, da xdg-open nicht installiert ist</translation>
    </message>
    <message>
        <source>the desktop could not start a program for it</source>
        <translation>die Arbeitsumgebung konnte kein Programm dafür starten</translation>
    </message>
</context>
<context>
    <name>WindowWords</name>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>testing: %1 would move into %2</source>
        <translation>Test: %1 kämen in %2</translation>
    </message>
    <message>
        <source>%1 moved into %2</source>
        <translation>%1 in %2 verschoben</translation>
    </message>
    <message>
        <source>, %1 not moved</source>
        <translation>, %1 nicht verschoben</translation>
    </message>
    <message>
        <source>, cannot be undone: %1</source>
        <translation>, nicht rückgängig zu machen: %1</translation>
    </message>
    <message>
        <source>put back %1 files</source>
        <translation>%1 Dateien zurückgelegt</translation>
    </message>
    <message>
        <source>, %1 not put back</source>
        <translation>, %1 nicht zurückgelegt</translation>
    </message>
    <message>
        <source>cannot undo: %1</source>
        <translation>Rückgängig nicht möglich: %1</translation>
    </message>
    <message>
        <source>, stopped early: the drive cannot be reached</source>
        <translation>, vorzeitig beendet: das Laufwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>a file of that name is already there</source>
        <translation>dort liegt schon eine Datei dieses Namens</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>ihr Ordner fehlt</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>das Laufwerk ist nicht bereit</translation>
    </message>
    <message>
        <source>several files have that name in other letter cases</source>
        <translation>mehrere Dateien tragen diesen Namen in anderer Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>the name is not allowed</source>
        <translation>der Name ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the name is too long for the drive</source>
        <translation>der Name ist für das Laufwerk zu lang</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the drive cannot be reached</source>
        <translation>das Laufwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the file is still being written</source>
        <translation>die Datei wird noch geschrieben</translation>
    </message>
    <message>
        <source>the move failed</source>
        <translation>das Verschieben schlug fehl</translation>
    </message>
    <message>
        <source>it is no longer where GO put it</source>
        <translation>sie liegt nicht mehr, wo LOS sie hingelegt hat</translation>
    </message>
    <message>
        <source>its old name is taken</source>
        <translation>ihr alter Name ist vergeben</translation>
    </message>
    <message>
        <source>its directory is missing</source>
        <translation>ihr Verzeichnis fehlt</translation>
    </message>
    <message>
        <source> (not moved: %1)</source>
        <translation> (nicht verschoben: %1)</translation>
    </message>
    <message>
        <source> (not put back: %1)</source>
        <translation> (nicht zurückgelegt: %1)</translation>
    </message>
    <message>
        <source>its directory has no place on the host</source>
        <translation>das Verzeichnis hat keinen Ort auf dem Rechner</translation>
    </message>
    <message>
        <source>the state folder is read-only</source>
        <translation>der Zustandsordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk of the state folder is full</source>
        <translation>der Datenträger des Zustandsordners ist voll</translation>
    </message>
    <message>
        <source>the state folder is not a directory</source>
        <translation>der Zustandsordner ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>the state folder belongs to another user</source>
        <translation>der Zustandsordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the records folder is open to other users</source>
        <translation>der Ordner der Aufzeichnungen steht anderen Benutzern offen</translation>
    </message>
    <message>
        <source>a file it moved is missing from its record</source>
        <translation>eine verschobene Datei fehlt in der Aufzeichnung</translation>
    </message>
    <message>
        <source>there is no GO to undo</source>
        <translation>es gibt kein LOS zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>its directory %1 is on no drive</source>
        <translation>das Verzeichnis %1 liegt auf keinem Laufwerk</translation>
    </message>
    <message>
        <source>the state folder cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the fault, shown as it gives it.</extracomment>
        <translation>der Zustandsordner kann nicht beschrieben werden (%1)</translation>
    </message>
    <message>
        <source>IncOrReturnRootCount called with neither I nor R!</source>
        <translation>IncOrReturnRootCount weder mit I noch mit R aufgerufen!</translation>
    </message>
    <message>
        <source>, stopped: the list is not complete</source>
        <translation>, angehalten: die Liste ist nicht vollständig</translation>
    </message>
    <message>
        <source>, stopped: the other files stayed where they were</source>
        <translation>, angehalten: die übrigen Dateien blieben, wo sie waren</translation>
    </message>
    <message>
        <source>, stopped: the next Undo puts back the rest</source>
        <translation>, angehalten: das nächste Rückgängig legt den Rest zurück</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source> (%1 lines)</source>
        <translation> (%1 Zeilen)</translation>
    </message>
</context>
<context>
    <name>quillmoor::Handbook</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Quillmoor Help&lt;/h2&gt;&lt;p&gt;Quillmoor tidies one folder of pictures. Files whose names end in a number (beach01.jpg, beach02.jpg, beach03.jpg) are grouped by the name before the number (beach), and every name with at least the chosen number of files gets a sub-folder into which its files are moved.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Quillmoor-Hilfe&lt;/h2&gt;&lt;p&gt;Quillmoor räumt einen Ordner mit Bildern auf. Dateien, deren Namen auf eine Zahl enden (beach01.jpg, beach02.jpg, beach03.jpg), werden nach dem Namen vor der Zahl (beach) gruppiert, und jeder Name mit mindestens der gewählten Zahl von Dateien bekommt einen Unterordner, in den seine Dateien verschoben werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The window&lt;/h3&gt;&lt;p&gt;Choose a drive in the drop-down list and open a directory in the list below it (double-click or Enter). The list on the right shows the directory&apos;s GIF and JPEG pictures, and the box under it how many there are. Rest the pointer on a name to see the picture; double-click it to open it in the desktop&apos;s viewer. &lt;b&gt;Refresh File List&lt;/b&gt; (Alt+R) reads the lists again after another program changed the directory. File &amp;gt; Open Folder (Ctrl+O), a folder dropped on the window or a folder given on the command line opens there too.&lt;/p&gt;&lt;p&gt;Drive C: is the root of the file system, /, so /home/ann/Pictures is C:\home\ann\Pictures; D:, E: and on are the disks mounted under /media, /run/media and /mnt. Letter case does not matter in names.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Das Fenster&lt;/h3&gt;&lt;p&gt;Wählen Sie in der Klappliste ein Laufwerk und öffnen Sie in der Liste darunter ein Verzeichnis (Doppelklick oder Eingabe). Die Liste rechts zeigt die GIF- und JPEG-Bilder des Verzeichnisses, das Feld darunter ihre Zahl. Ruht der Zeiger auf einem Namen, erscheint das Bild; ein Doppelklick öffnet es im Bildbetrachter der Arbeitsumgebung. &lt;b&gt;Neu einlesen&lt;/b&gt; (Alt+N) liest die Listen neu, nachdem ein anderes Programm das Verzeichnis geändert hat. Auch Datei &amp;gt; Ordner öffnen (Strg+O), ein auf das Fenster gezogener Ordner oder ein auf der Befehlszeile genannter Ordner öffnet sich dort.&lt;/p&gt;&lt;p&gt;Laufwerk C: ist die Wurzel des Dateisystems, /, also ist /home/ann/Pictures C:\home\ann\Pictures; D:, E: und weitere sind die unter /media, /run/media und /mnt eingehängten Datenträger. Groß- und Kleinschreibung zählt in Namen nicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;GO and testing&lt;/h3&gt;&lt;p&gt;Type the minimum number of files a name needs into the box at the top and press &lt;b&gt;GO!&lt;/b&gt; (Alt+G). With &lt;b&gt;Uppercase 1st Letter, rest lowercase&lt;/b&gt; ticked, the folders and the moved files are written with one capital letter: beach01.jpg moves to Beach as Beach01.jpg. &lt;b&gt;Just testing!&lt;/b&gt; (Alt+T) lists what would move and moves nothing. The list on the left names every file with the folder it went to, and the line above the window says what the GO came to. File &amp;gt; Save Move List (Ctrl+S) keeps that list in a text file.&lt;/p&gt;&lt;p&gt;GO remembers the drive, the directory and the minimum; the next start opens there. When that place cannot be opened, a message says that the program&apos;s own folder is shown instead. A file is never replaced and never lost.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;LOS und Testen&lt;/h3&gt;&lt;p&gt;Tragen Sie oben ins Feld ein, wie viele Dateien ein Name mindestens braucht, und drücken Sie &lt;b&gt;LOS!&lt;/b&gt; (Alt+L). Ist &lt;b&gt;Erster Buchstabe groß, Rest klein&lt;/b&gt; angekreuzt, werden die Ordner und die verschobenen Dateien mit einem Großbuchstaben geschrieben: beach01.jpg kommt als Beach01.jpg nach Beach. &lt;b&gt;Nur testen!&lt;/b&gt; (Alt+T) listet auf, was verschoben würde, und verschiebt nichts. Die Liste links nennt jede Datei mit dem Ordner, in den sie kam, und die Zeile über dem Fenster sagt, was LOS ergab. Datei &amp;gt; Verschiebeliste speichern (Strg+S) legt diese Liste in einer Textdatei ab.&lt;/p&gt;&lt;p&gt;LOS merkt sich Laufwerk, Verzeichnis und Mindestzahl; der nächste Start öffnet dort. Lässt sich dieser Ort nicht öffnen, sagt eine Meldung, dass stattdessen der Ordner des Programms gezeigt wird. Keine Datei wird je ersetzt oder geht verloren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Undo&lt;/h3&gt;&lt;p&gt;Edit &amp;gt; Undo (Ctrl+Z) puts back the files of the newest GO not yet undone, in whichever folder it was, also after the program was closed and started again; the next Undo goes one GO further back. A file whose old name is taken meanwhile stays where it is, and the list says so.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Rückgängig&lt;/h3&gt;&lt;p&gt;Bearbeiten &amp;gt; Rückgängig (Strg+Z) legt die Dateien des jüngsten noch nicht zurückgenommenen LOS zurück, in welchem Ordner es auch war, auch nachdem das Programm geschlossen und neu gestartet wurde; das nächste Rückgängig geht ein LOS weiter zurück. Eine Datei, deren alter Name inzwischen vergeben ist, bleibt, wo sie ist, und die Liste sagt es.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The command line&lt;/h3&gt;&lt;p&gt;&lt;code&gt;quillmoor FOLDER&lt;/code&gt; opens the window at FOLDER; a file stands for the folder that holds it.&lt;br&gt;&lt;code&gt;quillmoor --organize DIR --min N [--keep-case] [--testing]&lt;/code&gt; runs a GO without a window.&lt;br&gt;&lt;code&gt;quillmoor --undo&lt;/code&gt; takes back the newest GO, and &lt;code&gt;quillmoor --history&lt;/code&gt; lists the GOs kept.&lt;br&gt;&lt;code&gt;quillmoor --help&lt;/code&gt; tells it all, and so does &lt;code&gt;man quillmoor&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Die Befehlszeile&lt;/h3&gt;&lt;p&gt;&lt;code&gt;quillmoor ORDNER&lt;/code&gt; öffnet das Fenster bei ORDNER; eine Datei steht für den Ordner, der sie enthält.&lt;br&gt;&lt;code&gt;quillmoor --organize VERZ --min N [--keep-case] [--testing]&lt;/code&gt; führt ein LOS ohne Fenster aus.&lt;br&gt;&lt;code&gt;quillmoor --undo&lt;/code&gt; nimmt das jüngste LOS zurück, und &lt;code&gt;quillmoor --history&lt;/code&gt; listet die aufbewahrten LOS auf.&lt;br&gt;&lt;code&gt;quillmoor --help&lt;/code&gt; sagt alles, ebenso &lt;code&gt;man quillmoor&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Where settings and records live&lt;/h3&gt;&lt;p&gt;The drive, the directory and the minimum are kept in ~/.config/Quillmoor/Quillmoor.ini (under $XDG_CONFIG_HOME where that is set), and written at every GO, never on closing. Every real GO keeps a record for Undo in ~/.local/state/Quillmoor/ (under $XDG_STATE_HOME where that is set); the newest 50 are kept.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Wo Einstellungen und Aufzeichnungen liegen&lt;/h3&gt;&lt;p&gt;Laufwerk, Verzeichnis und Mindestzahl stehen in ~/.config/Quillmoor/Quillmoor.ini (unter $XDG_CONFIG_HOME, wo das gesetzt ist) und werden bei jedem LOS geschrieben, nie beim Schließen. Jedes echte LOS hinterlässt eine Aufzeichnung für Rückgängig in ~/.local/state/Quillmoor/ (unter $XDG_STATE_HOME, wo das gesetzt ist); die jüngsten 50 bleiben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Stopping&lt;/h3&gt;&lt;p&gt;Esc, or the &lt;b&gt;Stop&lt;/b&gt; button beside the progress above the window, stops a GO or an Undo after the file at hand. The files moved so far stay moved and listed, the others stay where they were, and Undo puts back what moved; a stopped Undo leaves the rest to the next Undo. Closing the window meanwhile asks whether to stop.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Anhalten&lt;/h3&gt;&lt;p&gt;Esc oder die Schaltfläche &lt;b&gt;Anhalten&lt;/b&gt; neben dem Fortschritt über dem Fenster hält ein LOS oder ein Rückgängig nach der gerade bearbeiteten Datei an. Die bis dahin verschobenen Dateien bleiben verschoben und aufgelistet, die übrigen bleiben, wo sie waren, und Rückgängig legt zurück, was verschoben wurde; ein angehaltenes Rückgängig lässt den Rest dem nächsten Rückgängig. Wer das Fenster währenddessen schließt, wird gefragt, ob angehalten werden soll.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>quillmoor::MainWindow</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Move List…</source>
        <translation>Verschiebeliste &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quillmoor</source>
        <translation>Ü&amp;ber Quillmoor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&apos;Quillmoor moves &apos;yyyy-MM-dd HHmm&apos;.txt&apos;</source>
        <extracomment>The suggested file name, a date and time format: words in quotes stay as they are.</extracomment>
        <translation>&apos;Quillmoor-Verschiebungen &apos;yyyy-MM-dd HHmm&apos;.txt&apos;</translation>
    </message>
    <message>
        <source>Save Move List</source>
        <translation>Verschiebeliste speichern</translation>
    </message>
    <message>
        <source>The move list could not be saved in %1: %2</source>
        <translation>Die Verschiebeliste ließ sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>About Quillmoor</source>
        <translation>Über Quillmoor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Quillmoor &amp;Help</source>
        <translation>Quillmoor-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmoor %1&lt;/h3&gt;&lt;p&gt;Moves pictures whose names end in a number into one folder for each name.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 The Quillmoor developers&lt;/p&gt;&lt;p&gt;Free software under the MIT licence; the details below hold its text.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmoor %1&lt;/h3&gt;&lt;p&gt;Verschiebt Bilder, deren Namen auf eine Zahl enden, in einen Ordner je Name.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2026 The Quillmoor developers&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz; die Details unten enthalten ihren Text.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stops after the file at hand (Esc)</source>
        <translation>Hält nach der gerade bearbeiteten Datei an (Esc)</translation>
    </message>
    <message>
        <source>Stop the work in progress after the file at hand, and close the window? What is done so far stays done.</source>
        <translation>Die laufende Arbeit nach der gerade bearbeiteten Datei anhalten und das Fenster schließen? Was bis dahin getan ist, bleibt getan.</translation>
    </message>
</context>
<context>
    <name>quillmoor::frmMain</name>
    <message>
        <source>Working...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Start Drive/Directory set to %1 (default).</source>
        <translation>Startlaufwerk und -verzeichnis auf %1 gesetzt (Vorgabe).</translation>
    </message>
    <message>
        <source>&amp;Undo GO in %1 (%2 files)</source>
        <translation>LOS in %1 &amp;rückgängig machen (%2 Dateien)</translation>
    </message>
    <message>
        <source>&amp;GO!</source>
        <translation>&amp;LOS!</translation>
    </message>
    <message>
        <source>&amp;Uppercase 1st Letter, rest lowercase </source>
        <translation>&amp;Erster Buchstabe groß, Rest klein </translation>
    </message>
    <message>
        <source>Moved Files:</source>
        <translation>Verschoben:</translation>
    </message>
    <message>
        <source>Min # of files req. to make dirs:</source>
        <translation>Mind. Dateizahl für neue Ordner:</translation>
    </message>
    <message>
        <source>&amp;Refresh File List</source>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>No. of files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Just &amp;testing!</source>
        <translation>Nur &amp;testen!</translation>
    </message>
    <message>
        <source>Uppercase first letter, rest lowercase</source>
        <translation>Erster Buchstabe groß, Rest klein</translation>
    </message>
    <message>
        <source>Moved files</source>
        <translation>Verschobene Dateien</translation>
    </message>
    <message>
        <source>Minimum number of files to make a directory</source>
        <translation>Mindestzahl an Dateien für ein Verzeichnis</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Refresh file list</source>
        <translation>Dateiliste neu einlesen</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Number of picture files</source>
        <translation>Anzahl der Bilddateien</translation>
    </message>
    <message>
        <source>Just testing</source>
        <translation>Nur testen</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Writes the new folders and the moved files with a capital first letter and the rest in lower case</source>
        <translation>Schreibt die neuen Ordner und die verschobenen Dateien mit großem ersten Buchstaben und dem Rest klein</translation>
    </message>
    <message>
        <source>Every file of the last GO or Undo, with the folder it went to</source>
        <translation>Jede Datei des letzten LOS oder Rückgängig, mit dem Ordner, in den sie kam</translation>
    </message>
    <message>
        <source>How many files a name needs before it gets a folder of its own</source>
        <translation>Wie viele Dateien ein Name braucht, bevor er einen eigenen Ordner bekommt</translation>
    </message>
    <message>
        <source>The drive whose directories are listed below</source>
        <translation>Das Laufwerk, dessen Verzeichnisse darunter stehen</translation>
    </message>
    <message>
        <source>Open a directory to list its pictures</source>
        <translation>Öffnen Sie ein Verzeichnis, um seine Bilder aufzulisten</translation>
    </message>
    <message>
        <source>Reads the directories and the pictures again</source>
        <translation>Liest die Verzeichnisse und die Bilder neu ein</translation>
    </message>
    <message>
        <source>The GIF and JPEG pictures of the open directory</source>
        <translation>Die GIF- und JPEG-Bilder des offenen Verzeichnisses</translation>
    </message>
    <message>
        <source>How many pictures the open directory holds</source>
        <translation>Wie viele Bilder das offene Verzeichnis enthält</translation>
    </message>
    <message>
        <source>GO only lists what it would move, and moves nothing</source>
        <translation>LOS listet nur auf, was es verschieben würde, und verschiebt nichts</translation>
    </message>
    <message>
        <source>Moves the files of every name with at least the minimum into a folder of that name</source>
        <translation>Verschiebt die Dateien jedes Namens mit mindestens der Mindestzahl in einen Ordner dieses Namens</translation>
    </message>
    <message>
        <source>The folder %1 is gone; %2 is shown instead.</source>
        <translation>Der Ordner %1 ist nicht mehr da; stattdessen wird %2 gezeigt.</translation>
    </message>
    <message>
        <source>Waiting for another run in %1 to end (a GO, an Undo or a watch)...</source>
        <translation>Warte auf das Ende eines anderen Laufs in %1 (LOS, Rückgängig oder eine Überwachung)...</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Nicht mehr warten</translation>
    </message>
    <message>
        <source>GO did not start: another run is at work in %1</source>
        <translation>LOS hat nicht begonnen: in %1 ist ein anderer Lauf am Werk</translation>
    </message>
    <message>
        <source>Undo did not start: another run is at work in %1</source>
        <translation>Rückgängig hat nicht begonnen: in %1 ist ein anderer Lauf am Werk</translation>
    </message>
</context>
</TS>
