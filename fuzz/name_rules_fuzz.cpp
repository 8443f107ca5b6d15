// The name rules on any name: what each rule promises about its result.

#include "core/letter_case.h"
#include "core/name_rules.h"
#include "fuzz/fuzz_input.h"

namespace quillmoor::fuzz {
namespace {

// One input becomes one name of at most 40 characters, and three checks take it in turn, each
// calling its rule and comparing the result with what follows from the name itself. The checks
// keep no state between them, so their order is free. A broken property aborts inside Require, so
// code after a Require may rely on it.
bool AllNonNameLetters(std::u32string_view text) {
  for (const char32_t c : text) {
    if (IsNameLetter(c)) return false;
  }
  return true;
}

void CheckStripExtension(const Text& name) {
  const std::optional<Text> stripped = StripExtension(name);
  if (name.find(U'.') == Text::npos) {
    Require(stripped == name, "a name without a dot keeps its extension", name);
  } else if (name.size() < 4) {
    Require(!stripped, "a short name with a dot fails", name);
  } else {
    // Four characters go wherever the dot stands: beach1.jpg gives beach1, a.jpeg gives "a." and
    // .jpg gives the empty text.
    Require(stripped && *stripped == name.substr(0, name.size() - 4),
            "a name with a dot loses its last four characters", name);
  }
}

void CheckRoot(const Text& name) {
  // GetRootName changes its argument in place, so it gets a copy and the name stays whole for the
  // comparisons.
  Text root = name;
  const std::optional<Text> got = GetRootName(root);
  if (!IsNumberedName(name)) {
    Require(got == name && root == name, "a name that is not numbered is its own root", name);
    return;
  }
  if (!got) {
    Require(root.empty(), "a failed root leaves the name empty", name);
    Require(AllNonNameLetters(name), "a root fails only without a name letter", name);
    return;
  }
  Require(*got == root && !root.empty(), "the root is written back", name);
  // back() needs a character, which the requirement just before ensures.
  Require(name.starts_with(root) && IsNameLetter(root.back()),
          "the root is the name up to its last name letter", name);
  // Together with the check above this fixes the cut: not one name letter too many or too few.
  Require(AllNonNameLetters(std::u32string_view(name).substr(root.size())),
          "only characters that are no name letters are cut", name);
  Require(IsRootMember(name, root), "a numbered name belongs to its root", name);
}

void CheckCapitalize(const Text& name) {
  Require(CapitalizeName(name, false) == name, "without the option a name is unchanged", name);
  const std::optional<Text> capital = CapitalizeName(name, true);
  if (name.empty()) {
    Require(!capital, "the empty name cannot be capitalized", name);
    return;
  }
  Require(capital && capital->size() == name.size(), "capitalizing keeps the length", name);
  // The equal lengths just required make index 0 valid.
  Require((*capital)[0] == UpperOf(name[0]), "the first character is in upper case", name);
  Require(capital->substr(1) == LowerCased(name.substr(1)), "the rest is in lower case", name);
}

}  // namespace
}  // namespace quillmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmoor::fuzz;
  FuzzedDataProvider input(data, size);
  const quillmoor::Text name = SomeText(input, 40);
  CheckStripExtension(name);
  CheckRoot(name);
  CheckCapitalize(name);
  return 0;
}
