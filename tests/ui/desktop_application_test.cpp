/*
 * Checks that the names given to Qt, the settings path and the installed desktop entry agree, and
 * that the icon resources reach the window. The entry is read from the source tree as plain text,
 * so its literal values are compared with what the running application reports.
 */
#include "ui/desktop_application.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "tests/ui/frm_main_fixture.h"
#include "tests/ui/recording_desktop.h"
#include "ui/main_window.h"

namespace quillmoor {

namespace {

// The desktop entry as the source tree holds it, one "Key=value" a line.
QString DesktopEntryValue(const char* key) {
  // The source directory is fixed at compile time, so the test finds the entry whatever directory
  // it runs in.
  QFile entry(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/%1.desktop").arg(kDesktopId));
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("(no entry)");
  // Including the equals sign keeps "Name" from matching a longer key such as "Name[de]".
  const QString prefix = QString::fromLatin1(key) + u'=';
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  }
  // A missing key gives an empty string, distinct from the "(no entry)" of an unreadable file.
  return {};
}

TEST(DesktopApplication, QtTheSettingsAndTheDesktopEntryNameTheProgramAlike) {
  prepareDesktopApplication(*QApplication::instance());
  EXPECT_EQ(QString(kDesktopId), QGuiApplication::desktopFileName());
  EXPECT_EQ(QString(kDesktopId), DesktopEntryValue("Icon"));
  EXPECT_EQ(QString("quillmoor %f"), DesktopEntryValue("Exec"));
  EXPECT_EQ(QString("Quillmoor"), DesktopEntryValue("Name"));
  // The settings store's file stays where stored settings already are.
  const QString settings_file =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName())
          .fileName();
  EXPECT_TRUE(settings_file.endsWith("/Quillmoor/Quillmoor.ini"));
  EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                  .endsWith("/Quillmoor/Quillmoor"));
  EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}

TEST(DesktopApplication, TheIconComesInEverySizeFromTheResources) {
  const QIcon icon = programIcon();
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(QSize(size, size), icon.pixmap(QSize(size, size)).size());
    // QIcon can scale a larger picture down, so a right-sized pixmap alone would not prove that
    // this size is supplied.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
  }
}

using MainWindowIconTest = FrmMainTest;

TEST_F(MainWindowIconTest, TheWindowShowsTheProgramsIcon) {
  RecordingDesktop desktop;
  const MainWindow window(files, settings, messages, records, desktop);
  EXPECT_EQ(programIcon().availableSizes(), window.windowIcon().availableSizes());
  // Two null icons would also have equal size lists, so the comparison above needs this check.
  EXPECT_FALSE(window.windowIcon().isNull());
}

}  // namespace

}  // namespace quillmoor
