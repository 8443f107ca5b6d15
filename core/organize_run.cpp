#include "core/organize_run.h"

#include "core/dos_path.h"
#include "core/name_rules.h"
#include "core/number_text.h"

namespace quillmoor {

namespace {

// Plain words for a move that did not happen, shown in the move list.
Text WhyNotMoved(FsStatus status) {
  switch (status) {
    case FsStatus::AlreadyExists: return U"a file of that name is already there";
    case FsStatus::NoPermission: return U"no permission";
    case FsStatus::DiskFull: return U"the disk is full";
    case FsStatus::NotFound: return U"the file is gone";
    case FsStatus::NoTargetDirectory: return U"its folder is missing";
    case FsStatus::NotReady: return U"the drive is not ready";
    case FsStatus::Ambiguous: return U"several files have that name in other letter cases";
    case FsStatus::BadName: return U"the name is not allowed";
    case FsStatus::NameTooLong: return U"the name is too long for the drive";
    case FsStatus::Ok:
    case FsStatus::Failed: break;
  }
  return U"the move failed";
}

// Tallies the root of every numbered file name of the directory.
void TallyRoots(FileServices& files, RootList& roots, const Text& directory) {
  if (files.StartListing(JoinDosPath(directory, U"*.*")) != FsStatus::Ok) return;
  while (const std::optional<Text> listed = files.NextName()) {
    Text name = StripExtension(*listed).value_or(*listed);
    if (!IsNumberedName(name)) continue;
    // A name without a root is left empty, and an empty root counts nothing.
    (void)GetRootName(name);
    (void)roots.AddRoot(name);
  }
}

// Moves (or, in testing mode, only lists) the member files of one root and
// gives their move-list lines.
Text GatherRoot(FileServices& files, const RunChoices& choices, const Text& root) {
  const Text sub_directory = JoinDosPath(choices.directory, root);
  // A directory that cannot be made, or exists already, is no reason to stop:
  // each move says for itself whether its file got there.
  FsStatus made = FsStatus::Ok;
  if (!choices.just_testing) made = files.MakeDirectory(sub_directory);
  // When the directory could not be made, that is why its files find no
  // folder; an entry already there in its place says nothing more.
  const bool made_failed = made != FsStatus::Ok && made != FsStatus::AlreadyExists;

  Text lines;
  if (files.StartListing(JoinDosPath(choices.directory, root + U"*.*")) != FsStatus::Ok) {
    return lines;
  }
  while (const std::optional<Text> listed = files.NextName()) {
    const Text name = CapitalizeName(*listed, choices.upper_case).value_or(*listed);
    if (!IsRootMember(name, root)) continue;
    Text line = name + U"--> " + sub_directory;
    if (!choices.just_testing) {
      // The file is taken by the name the listing gave, so that of two names
      // differing only in case the one listed is the one moved.
      FsStatus moved =
          files.Move(JoinDosPath(choices.directory, *listed), JoinDosPath(sub_directory, name));
      if (moved == FsStatus::NoTargetDirectory && made_failed) moved = made;
      if (moved != FsStatus::Ok) {
        line += U" (not moved: " + WhyNotMoved(moved) + U")";
      }
    }
    lines += line + U"\r\n";
  }
  return lines;
}

}  // namespace

Text OrganizeRun(FileServices& files, RootList& roots, const RunChoices& choices,
                 const MessageSink& say) {
  roots.Empty();
  Text move_list;
  // Where the drive or directory cannot be made current the run goes on: every
  // path it forms is absolute, so nothing lands in an unrelated place.
  (void)files.MakeDriveCurrent(choices.drive);
  (void)files.MakeDirectoryCurrent(choices.directory);

  TallyRoots(files, roots, choices.directory);

  const double minimum = LeadingValue(choices.minimum);
  // A step that fails keeps what it would have set from the entry before.
  double count = 0;
  Text root;
  for (int position = 1; position <= RootList::kSize; ++position) {
    const Text& entry = roots.At(position);
    if (entry.empty()) break;
    // The true count decides, however large the root; a text that is no count
    // (an entry beginning with a digit comes back whole) sets nothing.
    const std::optional<Text> count_text = IncOrReturnRootCount(entry, U"R", say);
    if (count_text && ReadsAsNumber(*count_text)) count = LeadingValue(*count_text);
    if (count < minimum) continue;

    Text entry_root = entry;
    if (GetRootName(entry_root)) root = entry_root;
    if (const std::optional<Text> capitalized = CapitalizeName(root, choices.upper_case)) {
      root = *capitalized;
    }
    move_list += GatherRoot(files, choices, root);
  }
  return move_list;
}

}  // namespace quillmoor
