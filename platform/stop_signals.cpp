#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quillmoor {

namespace {

volatile std::sig_atomic_t stop_signal = 0;
int stop_pipe[2] = {-1, -1};

extern "C" void AskToStop(int signal) {
  const int saved = errno;
  stop_signal = signal;
  // One byte is enough; a full pipe already tells.
  const char byte = 1;
  (void)!::write(stop_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void StopOnSignals() {
  // Without the pipe (it is left at -1) the waits end on the signal alone.
  if (stop_pipe[0] < 0) (void)::pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK);
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool StopRequested() { return stop_signal != 0; }

int StopSignalDescriptor() { return stop_pipe[0]; }

}  // namespace quillmoor
