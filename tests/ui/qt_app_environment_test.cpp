#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>

#include "ui/accessible_names.h"

namespace quillmoor {

namespace {

// Widgets need one QApplication for the whole test program; gtest_main owns
// main(), so the application lives in a global environment instead.
class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // never needs or uses a display
    app_ = std::make_unique<QApplication>(argc_, argv_);
    installAccessibleNames();
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[9] = "ui_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace

}  // namespace quillmoor
