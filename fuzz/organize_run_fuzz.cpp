// The organizing run over the in-memory disk, with sub-directories and files
// in the way and failures injected: afterwards every file exists exactly
// once, a testing run moves nothing, and a line without a marker is exactly
// a file that moved.

#include <map>
#include <set>
#include <vector>

#include "core/dos_path.h"
#include "core/letter_case.h"
#include "core/name_rules.h"
#include "core/organize_run.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/memory_file_services.h"

namespace quillmoor {

// A seeding call that cannot do its work is a mistake of this program.
void ReportSeedingFault(const std::string& message) {
  fuzz::Require(false, "seeding works", FromHostBytes(message));
}

namespace fuzz {
namespace {

const Text kChosen = U"C:\\PICS";
constexpr std::u32string_view kNotMoved = U" (not moved: ";

// Names that make roots, in several letter cases and forms.
Text SomeFileName(FuzzedDataProvider& input) {
  constexpr std::u32string_view kStems[] = {U"beach",     U"Beach", U"BEACH", U"dog", U"a1b",
                                            U"caf\u00E9", U"#",     U".hid",  U"x_"};
  constexpr std::u32string_view kJoints[] = {U"", U"", U" ", U"_", U"-"};
  constexpr std::u32string_view kEnds[] = {U".jpg", U".JPG", U"", U".jpeg", U".", U".gif"};
  if (input.ConsumeProbability<float>() < 0.15f) return SomeText(input, 12);
  Text name = Text(input.PickValueInArray(kStems)) + Text(input.PickValueInArray(kJoints));
  name += FromHostBytes(std::to_string(input.ConsumeIntegralInRange(0, 12)));
  return name + Text(input.PickValueInArray(kEnds));
}

bool Nameable(const Text& name) { return IsLetteredDriveName(name) && !IsDotName(name); }

// Every file below `directory` that a path can name, by path, with its
// content; the names of the others in `unnamed`.
void Walk(const MemoryFileServices& files, const Text& directory,
          std::map<Text, std::string>& found, std::multiset<Text>& unnamed) {
  for (const Text& name : files.Entries(directory)) {
    if (!Nameable(name)) {
      unnamed.insert(JoinDosPath(directory, name));
      continue;
    }
    const Text path = JoinDosPath(directory, name);
    if (const std::optional<std::string> content = files.Content(path)) {
      found[path] = *content;
    } else {
      Walk(files, path, found, unnamed);
    }
  }
}

// The exact path of a move's target as the run named it: the sub-directory
// taken exactly or else as the only one ignoring case, then the name.
std::optional<Text> TargetOf(const MemoryFileServices& files, const Text& sub_directory,
                             const Text& name) {
  const Text wanted = sub_directory.substr(kChosen.size() + 1);
  std::vector<Text> alike;
  for (const Text& entry : files.Entries(kChosen)) {
    if (entry == wanted) return JoinDosPath(JoinDosPath(kChosen, entry), name);
    if (SameIgnoringCase(entry, wanted)) alike.push_back(entry);
  }
  if (alike.size() != 1) return std::nullopt;
  return JoinDosPath(JoinDosPath(kChosen, alike.front()), name);
}

void CheckRun(FuzzedDataProvider& input) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  files.AddDirectory(kChosen);
  std::map<Text, bool> placed;  // exact names in the chosen directory; true for a directory
  std::vector<Text> lettered;
  std::map<Text, std::string> originals;  // path => content, of the chosen directory's files
  const int file_count = input.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < file_count; ++i) {
    const Text name = SomeFileName(input);
    if (name.empty() || IsDotName(name) || !placed.emplace(name, false).second) continue;
    const std::string content = "f" + std::to_string(i);
    files.AddFileNamed(kChosen, name, content);
    if (Nameable(name)) {
      lettered.push_back(name);
      originals[JoinDosPath(kChosen, name)] = content;
    }
  }
  // Sub-directories already there, with a file in them, and plain files
  // where a sub-directory would go.
  const int in_the_way = input.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < in_the_way; ++i) {
    constexpr std::u32string_view kRoots[] = {U"Beach", U"beach", U"BEACH", U"Dog", U"A1b", U"X_"};
    const Text root(input.PickValueInArray(kRoots));
    const Text inside = SomeFileName(input) + U"k";
    const bool directory = input.ConsumeBool() && Nameable(inside);
    const auto [at, added] = placed.emplace(root, directory);
    if (!directory && !added) continue;
    if (directory && !at->second) continue;
    const std::string content = "p" + std::to_string(i);
    if (directory) {
      files.AddFile(JoinDosPath(JoinDosPath(kChosen, root), inside), content);
    } else {
      files.AddFileNamed(kChosen, root, content);
      originals[JoinDosPath(kChosen, root)] = content;
    }
  }
  constexpr FsStatus kFaults[] = {FsStatus::NotFound,  FsStatus::NoPermission, FsStatus::DiskFull,
                                  FsStatus::NotReady,  FsStatus::NameTooLong,  FsStatus::Failed,
                                  FsStatus::Ambiguous, FsStatus::AlreadyExists};
  constexpr FsOperation kOperations[] = {FsOperation::MakeDirectory, FsOperation::Move,
                                         FsOperation::StartListing, FsOperation::NextName};
  const int faults = input.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < faults; ++i) {
    Text path = kChosen;
    const int where = input.ConsumeIntegralInRange(0, 2);
    if (where == 1 && !lettered.empty()) {
      path = JoinDosPath(
          kChosen, lettered[input.ConsumeIntegralInRange<std::size_t>(0, lettered.size() - 1)]);
    } else if (where == 2) {
      const Text root = CapitalizeName(SomeFileName(input), true).value_or(U"B");
      if (Nameable(root)) path = JoinDosPath(kChosen, root);
    }
    const FsStatus status = input.PickValueInArray(kFaults);
    if (input.ConsumeBool()) {
      files.FailOn(path, status, input.PickValueInArray(kOperations));
    } else {
      files.FailOn(path, status);
    }
  }
  constexpr std::u32string_view kMinimums[] = {U"1", U"2", U"3", U"0", U"-1", U"", U"x"};
  const RunChoices choices{U"c: [SYSTEM]", kChosen, Text(input.PickValueInArray(kMinimums)),
                           input.ConsumeBool(), input.ConsumeBool()};

  std::map<Text, std::string> before;
  std::multiset<Text> unnamed_before;
  Walk(files, U"C:\\", before, unnamed_before);
  static RootList roots;
  const Text moves = OrganizeRun(files, roots, choices, nullptr);
  std::map<Text, std::string> after;
  std::multiset<Text> unnamed_after;
  Walk(files, U"C:\\", after, unnamed_after);

  std::multiset<std::string> contents_before;
  std::multiset<std::string> contents_after;
  for (const auto& [path, content] : before) contents_before.insert(content);
  for (const auto& [path, content] : after) contents_after.insert(content);
  Require(contents_before == contents_after, "every file exists exactly once afterwards", moves);
  Require(unnamed_before == unnamed_after, "a file no path can name stays where it is", moves);

  std::set<std::string> moved;  // contents of the chosen directory's files that moved
  for (const auto& [path, content] : originals) {
    const auto now = after.find(path);
    if (now == after.end() || now->second != content) moved.insert(content);
  }
  if (choices.just_testing) {
    Require(before == after, "a testing run changes nothing", moves);
  }

  std::set<std::string> reported;  // contents at the targets of lines without a marker
  std::size_t unmarked = 0;
  std::u32string_view rest = moves;
  while (!rest.empty()) {
    const std::size_t end = rest.find(U"\r\n");
    Require(end != std::u32string_view::npos, "every line ends in CR LF", moves);
    const std::u32string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    const std::size_t arrow = line.find(U"--> ");
    Require(arrow != std::u32string_view::npos, "a line names a file and its directory", moves);
    const std::size_t marker = line.find(kNotMoved);
    if (marker != std::u32string_view::npos) {
      Require(!choices.just_testing, "a testing run marks no line", moves);
      Require(line.ends_with(U")"), "a marker closes its reason", moves);
      continue;
    }
    if (choices.just_testing) continue;
    ++unmarked;
    const Text name(line.substr(0, arrow));
    const Text sub_directory(line.substr(arrow + 4));
    Require(sub_directory.starts_with(kChosen + U"\\") &&
                sub_directory.find(U'\\', kChosen.size() + 1) == Text::npos,
            "a sub-directory is right below the chosen directory", moves);
    const std::optional<Text> target = TargetOf(files, sub_directory, name);
    const auto there = target ? after.find(*target) : after.end();
    Require(there != after.end() && moved.contains(there->second),
            "a line without a marker names where a moved file is", moves);
    reported.insert(there->second);
  }
  if (!choices.just_testing) {
    Require(unmarked == reported.size() && reported == moved,
            "the lines without a marker are exactly the files that moved", moves);
  }
}

}  // namespace
}  // namespace fuzz
}  // namespace quillmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  quillmoor::fuzz::CheckRun(input);
  return 0;
}
