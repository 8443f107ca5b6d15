#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "settings/settings_store.h"

namespace quillmoor {

/// The settings store for window tests: a map of keys to texts that can be
/// told to fail every read or every write, and that records the keys written.
class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<QString> read(const char* key) override {
    if (fail_reads) return std::nullopt;
    const auto found = values.find(key);
    return found == values.end() ? QString() : found->second;
  }

  bool write(const char* key, const QString& value) override {
    writes.emplace_back(key);  // attempts count too: a failed write was still made
    if (fail_writes) return false;
    values[key] = value;
    return true;
  }

  std::map<std::string, QString> values;
  bool fail_reads = false;
  bool fail_writes = false;
  std::vector<std::string> writes;  // keys in write order
};

}  // namespace quillmoor
