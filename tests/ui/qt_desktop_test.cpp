#include "ui/qt_desktop.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <map>

#include "tests/ui/file_url_catcher.h"
#include "tests/ui/qt_printers.h"

namespace quillmoor {

namespace {

/// A desktop of its own that knows no program but the viewer a test
/// registers; the environment comes back afterwards.
class QtDesktopTest : public ::testing::Test {
 protected:
  QtDesktopTest() {
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DISPLAY"}) {
      Save(variable);
      qunsetenv(variable);
    }
    for (const char* variable : kDesktopFolders) {
      Save(variable);
      qputenv(variable, QFile::encodeName(Desktop()));
    }
    QFile::remove(Desktop() + "/applications/viewer.desktop");
  }
  ~QtDesktopTest() override {
    for (const char* variable : kDesktopFolders) qunsetenv(variable);
    for (const auto& [variable, value] : saved_) qputenv(variable.c_str(), value);
  }

  /// Registers a viewer as the program for JPEG pictures.
  static void RegisterViewer() {
    Write(Desktop() + "/applications/viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n"
          "MimeType=image/jpeg;\n");
  }

  /// A picture in the scratch folder; its host path.
  QString Picture(const QString& name) {
    QString path = scratch_.filePath(name);
    Write(path, "\xff\xd8\xff\xe0");
    return path;
  }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir scratch_;

 private:
  static constexpr const char* kDesktopFolders[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                                    "XDG_DATA_HOME", "XDG_DATA_DIRS"};

  // One folder for the whole test program, since Qt reads the types of
  // files from it once; it knows the system's types of files.
  static QString Desktop() {
    static const QTemporaryDir folder;
    static const bool laid_out = [] {
      QDir().mkpath(folder.filePath("applications"));
      QFile::link("/usr/share/mime", folder.filePath("mime"));
      return true;
    }();
    static_cast<void>(laid_out);
    return folder.path();
  }

  void Save(const char* variable) {
    if (qEnvironmentVariableIsSet(variable)) saved_[variable] = qgetenv(variable);
  }

  std::map<std::string, QByteArray> saved_;
};

// A name is data: whatever a URL or a shell would read in it, the viewer is
// given that very file.
TEST_F(QtDesktopTest, OpensAFileByAUrlThatNamesExactlyThatFile) {
  RegisterViewer();
  const QString kNames[] = {
      "beach01.jpg",
      "caf\u00e9 #1 100%.jpg",
      "a?b=c&d;$(rm -rf x)`e`.jpg",
      "%41%2F.jpg",
  };
  FileUrlCatcher catcher;
  QtDesktop desktop;
  for (const QString& name : kNames) {
    SCOPED_TRACE(name.toStdString());
    const QString path = Picture(name);
    catcher.urls.clear();
    EXPECT_EQ(std::nullopt, desktop.openFile(path));
    ASSERT_EQ(1, catcher.urls.size());
    const QUrl& url = catcher.urls.front();
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(path, url.toLocalFile());
    EXPECT_TRUE(url.query().isEmpty());
    EXPECT_TRUE(url.fragment().isEmpty());
  }
}

TEST_F(QtDesktopTest, AFileThatCannotBeReadGivesTheSystemsReason) {
  FileUrlCatcher catcher;
  QtDesktop desktop;
  EXPECT_EQ(QString("No such file or directory"),
            desktop.openFile(scratch_.filePath("gone01.jpg")).value_or("(opened)"));
  EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST_F(QtDesktopTest, APictureNoProgramOpensSaysSo) {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) {
    GTEST_SKIP() << "xdg-mime (Debian's xdg-utils) is not installed, so the desktop's "
                    "programs cannot be asked for";
  }
  FileUrlCatcher catcher;
  QtDesktop desktop;
  const std::optional<QString> why = desktop.openFile(Picture("beach01.jpg"));
  ASSERT_TRUE(why);
  EXPECT_EQ(QString("no program opens files of the type JPEG image"), *why);
  EXPECT_TRUE(catcher.urls.isEmpty());
}

}  // namespace

}  // namespace quillmoor
