#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "core/undo_fault.h"

namespace quillmoor {

/// Who made a record: a GO (of the window or `--organize`) or a run of a
/// watch. Each keeps its own number of records, so that a watch that runs
/// all day never pushes a GO out of Undo's reach.
enum class RecordKind { Go, Watch };

/// The user's own folder of GO records, as bytes under names the folder gives
/// them. Abstract so the records and Undo can run over an in-memory double;
/// the real folder lives in platform/.
class RecordFolder {
 public:
  virtual ~RecordFolder() = default;

  /// Stores a new record, newer than every other, whose bytes are `text`,
  /// complete and on disk when this returns: a record is never seen half
  /// written. Its name, or nullopt with the reason (the state folder is not
  /// a directory).
  [[nodiscard]] virtual std::optional<std::string> Create(const std::string& text, RecordKind kind,
                                                          UndoFault& why) = 0;

  /// Adds `text` at the end of the record `name`; with `flush`, on disk when
  /// this returns. false when it cannot.
  [[nodiscard]] virtual bool Append(const std::string& name, const std::string& text,
                                    bool flush) = 0;

  /// The names of the records, newest first, whoever made them.
  [[nodiscard]] virtual std::vector<std::string> Names() = 0;

  /// Who made the record `name`, told by its name alone.
  [[nodiscard]] virtual RecordKind KindOf(const std::string& name) = 0;

  /// The bytes of the record `name`; nullopt with the reason when it may not
  /// be read (not a plain file, not the user's own).
  [[nodiscard]] virtual std::optional<std::string> Read(const std::string& name, Text& why) = 0;

  /// Drops the record `name`.
  virtual void Remove(const std::string& name) = 0;

  /// Why no record may be trusted at all (others may change the folder), or
  /// nullopt when the records can be used.
  [[nodiscard]] virtual std::optional<UndoFault> Refusal() = 0;
};

}  // namespace quillmoor
