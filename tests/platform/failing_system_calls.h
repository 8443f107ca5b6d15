#pragma once

// System calls that fail on demand, for driving the layer into the faults a
// real disk can show: a full disk, a refused directory, a file that another
// program deletes, a drive pulled out halfway.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/system_calls.h"

namespace quillmoor {

enum class Call {
  OpenAt,
  Close,
  Fstat,
  FstatAt,
  MkdirAt,
  RenameAt2,
  RenameAt,
  LinkAt,
  UnlinkAt,
  Read,
  Write,
  Fsync,
  Futimens,
  Fchmod,
  ReadDirectory,
};

// Which calls of a kind fail.
struct When {
  int skip;          // calls that still pass first
  int times;         // calls that then fail; -1 for all of them
  std::string name;  // when not empty, only calls naming an entry that begins with it count
};

inline When Always() { return {0, -1, ""}; }
inline When Once(int skip = 0) { return {skip, 1, ""}; }
inline When Naming(std::string name, int times = -1) { return {0, times, std::move(name)}; }

class FailingSystemCalls : public SystemCalls {
 public:
  // Calls of `call` fail with `error` as `when` says.
  void Fail(Call call, int error, When when = Always()) { rules_.push_back({call, error, when}); }

  // Runs `action` just before the next call of `call`, once; with `naming`,
  // the next one naming an entry that begins with it.
  void Before(Call call, std::function<void()> action, std::string naming = "") {
    before_[call].push_back({std::move(naming), std::move(action)});
  }

  // Once `skip` more calls of `call` have passed, every call fails with
  // `error`, as when the drive is pulled out.
  void VanishAfter(Call call, int skip, int error) {
    vanish_call_ = call;
    vanish_skip_ = skip;
    vanish_error_ = error;
    vanishing_ = true;
  }

  // Runs before every call, of any kind.
  void OnEveryCall(std::function<void()> action) { every_call_ = std::move(action); }

  [[nodiscard]] int Seen(Call call) const {
    const auto it = seen_.find(call);
    return it == seen_.end() ? 0 : it->second;
  }

  int OpenAt(int dir_fd, const char* name, int flags, mode_t mode) override {
    return Enter(Call::OpenAt, name) ? -1 : SystemCalls::OpenAt(dir_fd, name, flags, mode);
  }
  int Close(int fd) override {
    // A descriptor is given back even when the call is said to fail.
    const bool fail = Enter(Call::Close);
    const int result = SystemCalls::Close(fd);
    if (fail) errno = last_error_;
    return fail ? -1 : result;
  }
  int Fstat(int fd, struct stat* info) override {
    return Enter(Call::Fstat) ? -1 : SystemCalls::Fstat(fd, info);
  }
  int FstatAt(int dir_fd, const char* name, struct stat* info, int flags) override {
    return Enter(Call::FstatAt, name) ? -1 : SystemCalls::FstatAt(dir_fd, name, info, flags);
  }
  int MkdirAt(int dir_fd, const char* name, mode_t mode) override {
    return Enter(Call::MkdirAt, name) ? -1 : SystemCalls::MkdirAt(dir_fd, name, mode);
  }
  int RenameAt2(int from_dir, const char* from, int to_dir, const char* to,
                unsigned flags) override {
    return Enter(Call::RenameAt2, from, to)
               ? -1
               : SystemCalls::RenameAt2(from_dir, from, to_dir, to, flags);
  }
  int RenameAt(int from_dir, const char* from, int to_dir, const char* to) override {
    return Enter(Call::RenameAt, from, to) ? -1 : SystemCalls::RenameAt(from_dir, from, to_dir, to);
  }
  int LinkAt(int from_dir, const char* from, int to_dir, const char* to) override {
    return Enter(Call::LinkAt, from, to) ? -1 : SystemCalls::LinkAt(from_dir, from, to_dir, to);
  }
  int UnlinkAt(int dir_fd, const char* name, int flags) override {
    return Enter(Call::UnlinkAt, name) ? -1 : SystemCalls::UnlinkAt(dir_fd, name, flags);
  }
  ssize_t Read(int fd, void* buffer, size_t size) override {
    return Enter(Call::Read) ? -1 : SystemCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* buffer, size_t size) override {
    return Enter(Call::Write) ? -1 : SystemCalls::Write(fd, buffer, size);
  }
  int Fsync(int fd) override { return Enter(Call::Fsync) ? -1 : SystemCalls::Fsync(fd); }
  int Futimens(int fd, const struct timespec times[2]) override {
    return Enter(Call::Futimens) ? -1 : SystemCalls::Futimens(fd, times);
  }
  int Fchmod(int fd, mode_t mode) override {
    return Enter(Call::Fchmod) ? -1 : SystemCalls::Fchmod(fd, mode);
  }
  int ReadDirectory(
      int dir_fd, const std::function<void(const char* name, unsigned char type)>& visit) override {
    return Enter(Call::ReadDirectory) ? -1 : SystemCalls::ReadDirectory(dir_fd, visit);
  }

 private:
  struct Rule {
    Call call;
    int error;
    When when;
  };

  struct Action {
    std::string naming;
    std::function<void()> run;
  };

  static bool Names(const std::string& prefix, const char* name, const char* other) {
    if (prefix.empty()) return true;
    const auto begins = [&](const char* entry) {
      return entry != nullptr && std::strncmp(entry, prefix.c_str(), prefix.size()) == 0;
    };
    return begins(name) || begins(other);
  }

  // Whether this call fails; errno is set when it does.
  bool Enter(Call call, const char* name = nullptr, const char* other = nullptr) {
    ++seen_[call];
    if (every_call_) every_call_();
    if (auto it = before_.find(call); it != before_.end()) {
      std::vector<Action>& actions = it->second;
      const auto next = std::find_if(actions.begin(), actions.end(), [&](const Action& action) {
        return Names(action.naming, name, other);
      });
      if (next != actions.end()) {
        const std::function<void()> run = std::move(next->run);
        actions.erase(next);
        run();
      }
    }
    if (vanished_ || (vanishing_ && call == vanish_call_ && vanish_skip_-- <= 0)) {
      vanished_ = true;
      return Failing(vanish_error_);
    }
    for (Rule& rule : rules_) {
      if (rule.call != call || !Names(rule.when.name, name, other)) continue;
      if (rule.when.skip > 0) {
        --rule.when.skip;
        continue;
      }
      if (rule.when.times == 0) continue;
      if (rule.when.times > 0) --rule.when.times;
      return Failing(rule.error);
    }
    return false;
  }

  bool Failing(int error) {
    last_error_ = error;
    errno = error;
    return true;
  }

  std::vector<Rule> rules_;
  std::map<Call, std::vector<Action>> before_;
  std::map<Call, int> seen_;
  std::function<void()> every_call_;
  bool vanishing_ = false;
  bool vanished_ = false;
  Call vanish_call_ = Call::OpenAt;
  int vanish_skip_ = 0;
  int vanish_error_ = 0;
  int last_error_ = 0;
};

}  // namespace quillmoor
