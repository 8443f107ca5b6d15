// Paths as written: a parsed and resolved path is shown and read back the
// same, and a name joined to a directory stays inside it.

#include "core/dos_path.h"
#include "fuzz/fuzz_input.h"

namespace quillmoor::fuzz {
namespace {

const AbsolutePath kCurrent{U'C', {U"work", U"pics"}};

// Resolves with C as the current drive; the callback gives kCurrent's components for C and none
// for other drives. Both are fixed, so results of separate calls can be compared.
AbsolutePath Resolved(const DosPath& path) {
  return ResolveDosPath(path, U'C', [](char32_t drive) {
    return AbsolutePath{drive, drive == U'C' ? kCurrent.components : std::vector<Text>{}};
  });
}

void CheckParse(const Text& path) {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  // Text that does not parse is no failure; the checks below apply to accepted paths.
  if (!parsed) return;
  for (const Text& component : parsed->components) {
    Require(!component.empty() && component.find_first_of(U"\\/:") == Text::npos,
            "a component holds no separator and no colon", path);
  }
  const AbsolutePath resolved = Resolved(*parsed);
  for (const Text& component : resolved.components) {
    Require(component != U"." && component != U"..", "a resolved path holds no dot names", path);
  }
  const Text shown = FormatDosPath(resolved);
  const std::optional<DosPath> again = ParseDosPath(shown);
  // Without the rooted test, C:\work\pics\a shown as "C:a" could pass, since resolving would add
  // kCurrent again.
  Require(again && again->rooted && Resolved(*again) == resolved,
          "a resolved path reads back as itself", path);
}

void CheckJoin(const Text& directory, const Text& name) {
  const std::optional<DosPath> parsed = ParseDosPath(directory);
  // The run joins only names of entries: lettered and no dot name.
  if (!parsed || !parsed->rooted || !IsLetteredDriveName(name) || IsDotName(name)) return;
  const std::optional<DosPath> joined = ParseDosPath(JoinDosPath(directory, name));
  Require(joined.has_value(), "a joined path parses", directory + U"|" + name);
  AbsolutePath expected = Resolved(*parsed);
  // This holds because dot names were turned away above: "b" adds a component, while ".." would
  // take one off.
  expected.components.push_back(name);
  Require(Resolved(*joined) == expected, "a joined path is its directory and the name",
          directory + U"|" + name);
}

}  // namespace
}  // namespace quillmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmoor::fuzz;
  FuzzedDataProvider input(data, size);
  // Both texts are drawn in turn from one provider, so changing the order or the limits changes
  // what a saved input means.
  const quillmoor::Text directory = SomeText(input, 32);
  const quillmoor::Text name = SomeText(input, 12);
  CheckParse(directory);
  CheckParse(name);
  CheckJoin(directory, name);
  // libFuzzer expects 0 for an input that was run; a broken property is reported through Require.
  return 0;
}
