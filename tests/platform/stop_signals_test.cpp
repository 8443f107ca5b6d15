#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/directory_watch.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {
namespace {

// A stop signal that comes after the watch last asked whether to stop, but
// before its wait begins, must still end the wait: otherwise one Ctrl+C, or
// the service manager's SIGTERM, leaves the watch asleep for good.
TEST(StopSignals, ASignalJustBeforeAWaitEndsTheWait) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TemporaryFolder folder;
  const std::string& watched = folder.Path();
  const std::string missing = folder.Path() + "/gone";
  struct Case {
    int signal;
    bool waiting_for_return;  // for a folder that has gone, else in a folder
  };
  for (const Case& c : {Case{SIGINT, false}, Case{SIGTERM, false}, Case{SIGHUP, false},
                        Case{SIGINT, true}, Case{SIGTERM, true}}) {
    SCOPED_TRACE("signal " + std::to_string(c.signal) + (c.waiting_for_return ? ", return" : ""));
    EXPECT_EXIT(
        {
          // A wait that misses the signal ends with the alarm, not the code.
          ::alarm(20);
          StopOnSignals();
          std::raise(c.signal);
          bool ended_by_the_signal = false;
          if (c.waiting_for_return) {
            DirectoryWatch watch(missing);
            ended_by_the_signal = !watch.WaitForReturn();
          } else {
            DirectoryWatch watch(watched);
            if (!watch.Start()) std::_Exit(2);
            ended_by_the_signal = watch.Wait(std::chrono::seconds(15)).stopped;
          }
          std::_Exit(ended_by_the_signal && StopRequested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace quillmoor
