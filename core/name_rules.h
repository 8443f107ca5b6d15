#pragma once

#include <optional>

#include "core/text.h"

namespace quillmoor {

/// A name letter is any character with a code from 65 to 122: A to Z, the six
/// characters [ \ ] ^ _ ` and a to z. Nothing else, digits and accented
/// letters included.
[[nodiscard]] constexpr bool IsNameLetter(char32_t c) { return c >= 65 && c <= 122; }

/// When the name holds a dot anywhere, the name less its last four
/// characters; otherwise the name. Fails (nullopt) when it holds a dot and
/// has fewer than four characters.
///   "beach01.jpg" => "beach01"   "beach01.jpeg" => "beach01."
///   "my.photo01" => "my.pho"     "a.bc" => ""     "a.b" => fails
[[nodiscard]] std::optional<Text> StripExtension(const Text& name);

/// StripExtension in place, for one text reused over many names: false, the
/// name left whole, where StripExtension fails.
bool CutExtension(Text& name);

/// Whether the name ends in a digit and does not begin with one.
///   "beach01" => true   "-5" => true   "7" => false   "" => false
[[nodiscard]] bool IsNumberedName(const Text& name);

/// The root of a numbered name: without its trailing digits and without the
/// characters in front of them that are not name letters. Each cut is written
/// back into `name` at once, so after success `name` holds the root and after
/// a failure it is empty. A name that is not numbered is returned unchanged.
/// Fails when no name letter is left in front of the number.
///   "beach01" => "beach"   "beach 1 2" => "beach"   "beach_01" => "beach_"
///   "a1b2" => "a1b"        "café1" => "caf"         "#1" => fails
[[nodiscard]] std::optional<Text> GetRootName(Text& name);

/// GetRootName without the copy of the root it gives: false where it fails.
bool CutToRoot(Text& name);

/// With the option on, the first character in upper case and the rest in
/// lower case; with it off, the text unchanged. Fails for the empty text with
/// the option on.
///   "BEACH01.JPG" => "Beach01.jpg"   "dOG" => "Dog"   "1abc" => "1abc"
[[nodiscard]] std::optional<Text> CapitalizeName(const Text& text, bool upper_case);

/// CapitalizeName into `capitalized`, whose storage is reused; the text
/// unchanged where CapitalizeName fails.
void CapitalizeInto(const Text& text, bool upper_case, Text& capitalized);

/// Whether a listed file belongs to a root: decided only by the character
/// after the root's length, which must exist and must not be a name letter.
///   ("beach01.jpg", "beach") => true   ("beach.jpg", "beach") => true
///   ("beaches1.jpg", "beach") => false ("beach", "beach") => false
[[nodiscard]] bool IsRootMember(const Text& file_name, const Text& root);

}  // namespace quillmoor
