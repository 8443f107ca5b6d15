#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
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
///
/// A failure is NoPermission with EPERM when the state folder or a record is
/// another user's and without a host error when others may write to it,
/// NoTargetDirectory when the state folder is no directory, and otherwise the
/// status and error of the host call that failed.
class RecordFolder {
 public:
  virtual ~RecordFolder() = default;

  /// Hands a text over piece by piece, in order, to `put`.
  using TextWriter = std::function<void(const std::function<void(std::string_view piece)>& put)>;

  /// Stores a new record, newer than every other, whose bytes are the pieces
  /// that `write` hands over, complete and on disk when this returns: a
  /// record is never seen half written, and the plan of 100,000 moves is
  /// never whole in memory. Its name.
  [[nodiscard]] virtual Result<std::string> Create(const TextWriter& write, RecordKind kind) = 0;

  /// Adds `text` at the end of the record `name`; with `flush`, on disk when
  /// this returns.
  [[nodiscard]] virtual Result<> Append(const std::string& name, const std::string& text,
                                        bool flush) = 0;

  /// The names of the records, newest first, whoever made them.
  [[nodiscard]] virtual std::vector<std::string> Names() = 0;

  /// Who made the record `name`, told by its name alone.
  [[nodiscard]] virtual RecordKind KindOf(const std::string& name) = 0;

  /// Takes one line of a record, without its line end; false stops the
  /// reading there.
  using LineTaker = std::function<bool(std::string_view line)>;

  /// Hands the lines of the record `name` to `take` one by one, until it
  /// answers false; a last line without its line end, cut short by a kill,
  /// is not handed over. Fails with NotReady when the state folder cannot be
  /// opened, NotFound when no plain file of that name can be opened, EFBIG
  /// when it is larger than any record could be or holds a line longer than
  /// any record's; any other failure is the reading's.
  [[nodiscard]] virtual Result<> ReadLines(const std::string& name, const LineTaker& take) = 0;

  /// Drops the record `name`.
  virtual void Remove(const std::string& name) = 0;

  /// Why no record may be trusted at all (others may change the folder), or
  /// nullopt when the records can be used.
  [[nodiscard]] virtual std::optional<UndoFault> Refusal() = 0;
};

/// Why no record could be made, as a reason that Undo's words know.
[[nodiscard]] UndoFault CannotRecord(const Failure& failure);

/// Why a record may not be read, in plain words: "it is not the user's own".
[[nodiscard]] Text CannotReadRecord(const Failure& failure);

}  // namespace quillmoor
