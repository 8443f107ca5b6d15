#include "ui/qt_desktop.h"

#include <gtest/gtest.h>
#include <QUrl>

#include "tests/ui/file_url_catcher.h"
#include "tests/ui/qt_printers.h"

namespace quillmoor {

namespace {

// A name is data: whatever a URL or a shell would read in it, the viewer is
// given that very file.
TEST(QtDesktop, OpensAFileByAUrlThatNamesExactlyThatFile) {
  const QString kPaths[] = {
      "/home/ann/Pictures/beach01.jpg",
      "/home/ann/My Pictures/caf\u00e9 #1 100%.jpg",
      "/home/ann/a?b=c&d;$(rm -rf x)`e`.jpg",
      "/home/ann/%41%2F.jpg",
  };
  FileUrlCatcher catcher;
  QtDesktop desktop;
  for (const QString& path : kPaths) {
    SCOPED_TRACE(path.toStdString());
    catcher.urls.clear();
    EXPECT_TRUE(desktop.openFile(path));
    ASSERT_EQ(1, catcher.urls.size());
    const QUrl& url = catcher.urls.front();
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(path, url.toLocalFile());
    EXPECT_TRUE(url.query().isEmpty());
    EXPECT_TRUE(url.fragment().isEmpty());
  }
}

}  // namespace

}  // namespace quillmoor
