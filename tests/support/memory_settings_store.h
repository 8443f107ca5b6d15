#pragma once

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "settings/settings_store.h"

namespace quillmoor {

/// The settings store for window tests: a map of keys to texts that can be
/// told to fail every read or every write, and that records the keys written.
class MemorySettingsStore : public SettingsStore {
 public:
  Result<QString> read(const char* key) override {
    if (fail_reads) return Failure{FsStatus::NotReady};
    const auto found = values.find(key);
    return found == values.end() ? QString() : found->second;
  }

  Result<> write(const char* key, const QString& value) override {
    writes.emplace_back(key);  // attempts count too: a failed write was still made
    if (fail_writes) return Failure{FsStatus::Failed};
    values[key] = value;
    return {};
  }

  std::map<std::string, QString> values;
  bool fail_reads = false;
  bool fail_writes = false;
  std::vector<std::string> writes;  // keys in write order
};

}  // namespace quillmoor
