#pragma once

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_folder.h"

namespace quillmoor {

/// GO records in memory, for tests: names "go-N.txt" (or "watch-N.txt") by
/// a rising number. It can refuse to create records (with a failure), refuse
/// to append, and hold records that are not the user's own.
class MemoryRecordFolder : public RecordFolder {
 public:
  [[nodiscard]] Result<std::string> Create(const TextWriter& write, RecordKind kind) override {
    if (refuse_create_) return *refuse_create_;
    std::string text;
    write([&text](std::string_view piece) { text += piece; });
    ++flushes_;  // a record is on disk once made
    return Store(text, kind);
  }
  [[nodiscard]] Result<> Append(const std::string& name, const std::string& text,
                                bool flush) override {
    if (refuse_append_) return Failure{FsStatus::Failed, EIO};
    if (!records_.contains(name)) return Failure{FsStatus::NotFound, ENOENT};
    records_[name] += text;
    if (flush) ++flushes_;
    return {};
  }
  [[nodiscard]] std::vector<std::string> Names() override {
    std::vector<std::string> names;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) names.push_back(it->second);
    return names;
  }
  [[nodiscard]] RecordKind KindOf(const std::string& name) override {
    return name.starts_with("watch-") ? RecordKind::Watch : RecordKind::Go;
  }
  [[nodiscard]] Result<> ReadLines(const std::string& name, const LineTaker& take) override {
    if (foreign_.contains(name)) return Failure{FsStatus::NoPermission, EPERM};
    const auto it = records_.find(name);
    if (it == records_.end()) return Failure{FsStatus::NotFound, ENOENT};
    std::string_view text = it->second;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      if (!take(text.substr(0, end))) break;
      text.remove_prefix(end + 1);
    }
    return {};
  }
  [[nodiscard]] std::optional<UndoFault> Refusal() override { return refusal_; }
  /// Every later Refusal gives `why`.
  void Refuse(const UndoFault& why) { refusal_ = why; }
  void Remove(const std::string& name) override {
    records_.erase(name);
    std::erase_if(order_, [&](const auto& entry) { return entry.second == name; });
  }

  /// Plants a record, newest of all, as another program (or user) left it.
  std::string Plant(const std::string& text, bool foreign = false) {
    std::string name = Store(text);
    if (foreign) foreign_.insert(name);
    return name;
  }
  void RefuseCreate(std::optional<Failure> why) { refuse_create_ = why; }
  void RefuseAppend(bool refuse) { refuse_append_ = refuse; }

  [[nodiscard]] const std::map<std::string, std::string>& Records() const { return records_; }
  [[nodiscard]] int Flushes() const { return flushes_; }

 private:
  std::string Store(const std::string& text, RecordKind kind = RecordKind::Go) {
    std::string name =
        (kind == RecordKind::Watch ? "watch-" : "go-") + std::to_string(++newest_) + ".txt";
    records_[name] = text;
    order_[newest_] = name;
    return name;
  }

  std::optional<UndoFault> refusal_;
  unsigned long long newest_ = 0;
  std::map<std::string, std::string> records_;
  std::map<unsigned long long, std::string> order_;
  std::set<std::string> foreign_;
  std::optional<Failure> refuse_create_;
  bool refuse_append_ = false;
  int flushes_ = 0;
};

}  // namespace quillmoor
