#include "core/organize_run.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/dos_path.h"
#include "core/letter_case.h"
#include "core/name_rules.h"
#include "core/number_text.h"
#include "core/wildcard.h"

namespace quillmoor {

namespace {

// Tallies the root of every numbered file name of the directory; keeps the
// names listed in `listed` when it is given. How the listing started.
FsStatus TallyRoots(FileServices& files, RootList& roots, const Text& directory,
                    PackedTexts* listed) {
  const FsStatus started = files.StartListing(JoinDosPath(directory, U"*.*"));
  if (started != FsStatus::Ok) return started;
  // One text for every name listed, its root cut in place.
  Text name;
  while (files.NextNameInto(name)) {
    if (listed != nullptr) listed->push_back(name);
    // A name that cannot lose its extension is taken whole.
    (void)CutExtension(name);
    if (!IsNumberedName(name)) continue;
    // A name without a root is left empty, and an empty root counts nothing.
    (void)CutToRoot(name);
    (void)roots.AddRoot(name);
  }
  return started;
}

// The roots that reach the minimum, in the tally's order, as their
// sub-directories are named.
std::vector<Text> QualifyingRoots(const RootList& roots, const RunChoices& choices,
                                  const MessageSink& say) {
  const double minimum = LeadingValue(choices.minimum);
  // Folder names match ignoring letter case, as the drives look them up.
  std::set<Text> joining;
  for (const Text& folder : choices.joining_folders) joining.insert(LowerCased(folder));
  std::vector<Text> qualifying;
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
    if (count < minimum && joining.empty()) continue;

    Text entry_root = entry;
    if (GetRootName(entry_root)) root = entry_root;
    if (const std::optional<Text> capitalized = CapitalizeName(root, choices.upper_case)) {
      root = *capitalized;
    }
    if (count < minimum && joining.count(LowerCased(root)) == 0) continue;
    qualifying.push_back(root);
  }
  return qualifying;
}

// Whether each root can list a file that another one lists too: a root's
// listing takes every name that begins with it in any letter case, so two
// roots share files only where one begins with the other.
std::vector<bool> SharingRoots(const std::vector<Text>& roots) {
  std::vector<std::pair<Text, std::size_t>> lowered;
  lowered.reserve(roots.size());
  for (std::size_t k = 0; k < roots.size(); ++k) lowered.emplace_back(LowerCased(roots[k]), k);
  std::sort(lowered.begin(), lowered.end());
  std::vector<bool> sharing(roots.size(), false);
  // In sorted order every root that begins with another comes after it, and
  // so does everything between them: a stack of the roots the one at hand
  // may begin with is enough.
  std::vector<std::size_t> enclosing;
  for (std::size_t k = 0; k < lowered.size(); ++k) {
    const Text& root = lowered[k].first;
    while (!enclosing.empty() && !root.starts_with(lowered[enclosing.back()].first)) {
      enclosing.pop_back();
    }
    if (!enclosing.empty()) {
      sharing[lowered[k].second] = true;
      sharing[lowered[enclosing.back()].second] = true;
    }
    enclosing.push_back(k);
  }
  return sharing;
}

// The second pass: makes each qualifying root's sub-directory and moves (in
// testing mode only lists) its member files, telling the observer, when there
// is one, which of the plan's moves each is.
class Gathering {
 public:
  Gathering(FileServices& files, const RunChoices& choices, RunObserver* observer,
            const RunPlan& plan, std::vector<bool> sharing, LinesKept kept)
      : files_(files),
        choices_(choices),
        observer_(observer),
        plan_(plan),
        sharing_(std::move(sharing)),
        kept_(kept) {}

  void Root(std::size_t position, const Text& root) {
    const Text sub_directory = JoinDosPath(choices_.directory, root);
    line_.sub_directory = sub_directory;
    // A directory that cannot be made, or exists already, is no reason to
    // stop: each move says for itself whether its file got there.
    FsStatus made = FsStatus::Ok;
    if (!choices_.just_testing) {
      if (observer_ != nullptr) observer_->MakingDirectory(position);
      made = files_.MakeDirectory(sub_directory);
    }
    if (!choices_.just_testing && made == FsStatus::Ok && observer_ != nullptr) {
      observer_->MadeDirectory(position);
    }
    if (made == FsStatus::Unreachable) {
      Stop();
      return;
    }
    // When the directory could not be made, that is why its files find no
    // folder; an entry already there in its place says nothing more.
    const bool made_failed = made != FsStatus::Ok && made != FsStatus::AlreadyExists;
    const FsStatus listing =
        files_.StartListingAgain(JoinDosPath(choices_.directory, root + U"*.*"));
    if (listing == FsStatus::Unreachable) Stop();
    if (listing != FsStatus::Ok) return;
    bool any_arrived = false;
    // The line's texts take each name listed, and its moved form, in place.
    const Text& listed = line_.name;
    const Text& name = line_.moved_name;
    while (files_.NextNameInto(line_.name)) {
      CapitalizeInto(listed, choices_.upper_case, line_.moved_name);
      if (!IsRootMember(name, root)) continue;
      line_.end = StepEnd::WouldMove;
      line_.status = FsStatus::Ok;
      if (!choices_.just_testing) {
        const std::size_t move = Announce(position, listed, name);
        // The file is taken by the name the listing gave, so that of two
        // names differing only in case the one listed is the one moved.
        JoinDosPathInto(choices_.directory, listed, from_path_);
        JoinDosPathInto(sub_directory, name, to_path_);
        FsStatus moved = files_.Move(from_path_, to_path_);
        if (moved == FsStatus::NoTargetDirectory && made_failed) moved = made;
        if (observer_ != nullptr) observer_->Moved(move, moved);
        line_.end = moved == FsStatus::Ok ? StepEnd::Moved : StepEnd::NotMoved;
        line_.status = moved;
        if (moved == FsStatus::Unreachable) Stop();
      }
      if (kept_ == LinesKept::Kept) lines_.Add(line_);
      if (observer_ != nullptr) observer_->Listed(line_);
      const bool arrived = !Stayed(line_);
      ++counts_.lines;
      any_arrived = any_arrived || arrived;
      if (sharing_[position]) {
        // Known by the name listed, which stays the file's while it stays.
        const auto [shared, first] = shared_files_.try_emplace(listed, arrived);
        if (!first) shared->second = shared->second || arrived;
      } else {
        ++(arrived ? counts_.moved : counts_.not_moved);
      }
      if (counts_.stopped_early) break;
    }
    if (any_arrived) folders_.push_back(LowerCased(root));
  }

  // A drive that cannot be reached fails every step after, and on a share
  // each may wait long for its answer: the run stops at the first.
  void Stop() { counts_.stopped_early = true; }
  [[nodiscard]] bool Stopped() const { return counts_.stopped_early; }

  [[nodiscard]] RunOutcome Outcome() {
    // Roots that differ only in letter case share their folder.
    std::sort(folders_.begin(), folders_.end());
    counts_.folders =
        static_cast<int>(std::unique(folders_.begin(), folders_.end()) - folders_.begin());
    for (const auto& [name, arrived] : shared_files_)
      ++(arrived ? counts_.moved : counts_.not_moved);
    return {std::move(lines_), counts_};
  }

 private:
  // The number of the move of `name` into the sub-directory at `position`
  // as `new_name`: its place in the plan, or the next one after the plan's,
  // told to the observer first.
  std::size_t Announce(std::size_t position, const Text& name, const Text& new_name) {
    const PlannedMoves& planned = plan_.moves;
    // Both run in the listing order, root by root; a planned file that the
    // listing no longer gives is passed over. Most often the next planned
    // move is this one, told without unpacking its names.
    for (; next_planned_ < planned.size(); ++next_planned_) {
      const std::size_t planned_position = planned.SubDirectoryOf(next_planned_);
      if (planned_position > position) break;
      if (planned_position < position) continue;
      if (planned.Names().Holds(next_planned_, name)) break;
      planned.Names().CopyTo(next_planned_, planned_name_);
      if (!ListsBefore(planned_name_, name)) break;
    }
    if (next_planned_ < planned.size() && planned.Holds(next_planned_, position, name, new_name)) {
      return next_planned_++;
    }
    if (observer_ != nullptr) observer_->Unplanned({position, name, new_name});
    return planned.size() + unplanned_++;
  }

  FileServices& files_;
  const RunChoices& choices_;
  RunObserver* observer_;
  const RunPlan& plan_;
  const std::vector<bool> sharing_;  // by the root's position
  const LinesKept kept_;
  // The files of sharing roots, with whether any of their lines took them.
  std::unordered_map<Text, bool> shared_files_;
  std::size_t next_planned_ = 0;
  Text planned_name_;  // the name of a planned move passed over, unpacked
  std::size_t unplanned_ = 0;
  // Each line is made in the same place, and each move's two paths, so that
  // they cost no new copies.
  MoveLine line_;
  Text from_path_;
  Text to_path_;
  MoveList lines_;
  RunCounts counts_;
  std::vector<Text> folders_;  // by the root mapped to lower case, once or more
};

RunOutcome Organize(FileServices& files, RootList& roots, const RunChoices& choices,
                    const MessageSink& say, RunObserver* observer, LinesKept kept) {
  roots.Empty();
  // Where the drive or directory cannot be made current the run goes on: every
  // path it forms is absolute, so nothing lands in an unrelated place.
  (void)files.MakeDriveCurrent(choices.drive);
  (void)files.MakeDirectoryCurrent(choices.directory);

  const bool planning = observer != nullptr && !choices.just_testing;
  PackedTexts listed;
  if (TallyRoots(files, roots, choices.directory, planning ? &listed : nullptr) ==
      FsStatus::Unreachable) {
    RunOutcome stopped;
    stopped.counts.stopped_early = true;
    return stopped;
  }
  std::vector<Text> qualifying = QualifyingRoots(roots, choices, say);

  RunPlan plan;
  if (planning) {
    // The listing is let go once the plan is made, before the record is
    // written from the plan.
    plan = PlanMoves(choices.directory, PackedTexts(std::move(listed)), qualifying,
                     choices.upper_case);
    observer->Planned(plan);
  }
  Gathering gathering(files, choices, observer, plan, SharingRoots(qualifying), kept);
  for (std::size_t position = 0; position < qualifying.size() && !gathering.Stopped(); ++position) {
    gathering.Root(position, qualifying[position]);
  }
  return gathering.Outcome();
}

}  // namespace

Text OrganizeRun(FileServices& files, RootList& roots, const RunChoices& choices,
                 const MessageSink& say) {
  return MoveListText(Organize(files, roots, choices, say, nullptr, LinesKept::Kept).lines);
}

RunOutcome OrganizeRun(FileServices& files, RootList& roots, const RunChoices& choices,
                       const MessageSink& say, RunObserver& observer, LinesKept kept) {
  return Organize(files, roots, choices, say, &observer, kept);
}

}  // namespace quillmoor
