#pragma once

// System calls that fail on demand, for driving the layer into the faults a
// real disk can show: a full disk, a refused directory, a file that another
// program deletes, a drive pulled out halfway.

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/errno_status.h"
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
  Flock,
  TakeReadLease,
  LeaseUnbroken,
  Fchown,
  SetAttribute,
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
  void Fail(Call call, int error, When when = Always()) {
    rules_.push_back({call, error, std::move(when)});
  }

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

  Result<FileDescriptor> OpenAt(int dir_fd, const char* name, int flags, mode_t mode) override {
    if (Enter(Call::OpenAt, name)) return Failed();
    return SystemCalls::OpenAt(dir_fd, name, flags, mode);
  }
  Result<> Close(int fd) override {
    // A descriptor is given back even when the call is said to fail.
    const bool fail = Enter(Call::Close);
    const Result<> closed = SystemCalls::Close(fd);
    if (fail) return Failed();
    return closed;
  }
  Result<struct stat> Fstat(int fd) override {
    if (Enter(Call::Fstat)) return Failed();
    return SystemCalls::Fstat(fd);
  }
  Result<struct stat> FstatAt(int dir_fd, const char* name, int flags) override {
    if (Enter(Call::FstatAt, name)) return Failed();
    return SystemCalls::FstatAt(dir_fd, name, flags);
  }
  Result<> MkdirAt(int dir_fd, const char* name, mode_t mode) override {
    if (Enter(Call::MkdirAt, name)) return Failed();
    return SystemCalls::MkdirAt(dir_fd, name, mode);
  }
  Result<> RenameAt2(int from_dir, const char* from, int to_dir, const char* to,
                     unsigned flags) override {
    if (Enter(Call::RenameAt2, from, to)) return Failed();
    return SystemCalls::RenameAt2(from_dir, from, to_dir, to, flags);
  }
  Result<> RenameAt(int from_dir, const char* from, int to_dir, const char* to) override {
    if (Enter(Call::RenameAt, from, to)) return Failed();
    return SystemCalls::RenameAt(from_dir, from, to_dir, to);
  }
  Result<> LinkAt(int from_dir, const char* from, int to_dir, const char* to) override {
    if (Enter(Call::LinkAt, from, to)) return Failed();
    return SystemCalls::LinkAt(from_dir, from, to_dir, to);
  }
  Result<> UnlinkAt(int dir_fd, const char* name, int flags) override {
    if (Enter(Call::UnlinkAt, name)) return Failed();
    return SystemCalls::UnlinkAt(dir_fd, name, flags);
  }
  Result<size_t> Read(int fd, void* buffer, size_t size) override {
    if (Enter(Call::Read)) return Failed();
    return SystemCalls::Read(fd, buffer, size);
  }
  Result<size_t> Write(int fd, const void* buffer, size_t size) override {
    if (Enter(Call::Write)) return Failed();
    return SystemCalls::Write(fd, buffer, size);
  }
  Result<> Fsync(int fd) override {
    if (Enter(Call::Fsync)) return Failed();
    return SystemCalls::Fsync(fd);
  }
  Result<> Futimens(int fd, const struct timespec times[2]) override {
    if (Enter(Call::Futimens)) return Failed();
    return SystemCalls::Futimens(fd, times);
  }
  Result<> Fchmod(int fd, mode_t mode) override {
    if (Enter(Call::Fchmod)) return Failed();
    return SystemCalls::Fchmod(fd, mode);
  }
  Result<> Fchown(int fd, uid_t owner, gid_t group) override {
    if (Enter(Call::Fchown)) return Failed();
    return SystemCalls::Fchown(fd, owner, group);
  }
  Result<> SetAttribute(int fd, const char* name, std::string_view value) override {
    if (Enter(Call::SetAttribute, name)) return Failed();
    return SystemCalls::SetAttribute(fd, name, value);
  }
  Result<> Flock(int fd, int operation) override {
    if (Enter(Call::Flock)) return Failed();
    return SystemCalls::Flock(fd, operation);
  }
  Result<> TakeReadLease(int fd) override {
    if (Enter(Call::TakeReadLease)) return Failed();
    return SystemCalls::TakeReadLease(fd);
  }
  Result<bool> LeaseUnbroken(int fd) override {
    if (Enter(Call::LeaseUnbroken)) return Failed();
    return SystemCalls::LeaseUnbroken(fd);
  }
  Result<> ReadDirectory(
      int dir_fd, const std::function<void(const char* name, unsigned char type)>& visit) override {
    if (Enter(Call::ReadDirectory)) return Failed();
    return SystemCalls::ReadDirectory(dir_fd, visit);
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

  // Whether this call fails; Failed() then gives its failure.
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
    return true;
  }

  [[nodiscard]] Failure Failed() const { return HostFailure(last_error_); }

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
