// Texts that go out and come back: host bytes through a text, a number
// through its decimal text, a move's record through its bytes.

#include <cmath>
#include <cstring>

#include "core/number_text.h"
#include "fuzz/fuzz_input.h"
#include "platform/interrupted_moves.h"

namespace quillmoor::fuzz {
namespace {

// Each input is used twice: its raw bytes go to the host-byte check and, if there are enough, form
// a double; then a provider over the same bytes supplies another double, a text and a move's
// record. Each check converts a value, converts it back and requires the original, after setting
// aside or predicting the values that cannot return.
bool IsEscape(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

void CheckHostBytes(const std::string& bytes) {
  const Text text = FromHostBytes(bytes);
  Require(ToHostBytes(text) == bytes, "host bytes come back byte for byte", text);
  for (const char32_t c : text) {
    Require(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF || IsEscape(c)),
            "a decoded character is a code point or an escaped byte", text);
  }
}

void CheckText(const Text& text) {
  for (const char32_t c : text) {
    // One surrogate ends the whole check, escapes included: several escapes in a row may spell
    // bytes that decode as one ordinary character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return;
  }
  Require(FromHostBytes(ToHostBytes(text)) == text, "a text comes back from its bytes", text);
}

void CheckNumber(double value) {
  // NaN never equals itself, so the comparison below could not hold for it.
  if (!std::isfinite(value)) return;
  const Text shown = NumberText(value);
  Require(LeadingValue(shown) == value, "a number reads back from its text", shown);
  Require(shown.find_first_of(U"eE") == Text::npos, "a number is written without an exponent",
          shown);
}

void CheckRecord(FuzzedDataProvider& input) {
  // Braces evaluate left to right, so the same input gives the same record. Size and seconds may
  // come out negative; nanoseconds stay below one second.
  MoveIntent intent{input.ConsumeRandomLengthString(40),
                    "/" + input.ConsumeRandomLengthString(80),
                    input.ConsumeRandomLengthString(40),
                    input.ConsumeIntegral<std::int64_t>(),
                    input.ConsumeIntegral<std::int64_t>(),
                    input.ConsumeIntegralInRange<std::int64_t>(0, 999999999)};
  const std::string bytes = RecordText(intent);
  const std::optional<MoveIntent> read = ParseRecord(bytes);
  const auto bare = [](const std::string& name) {
    // The explicit length 2 keeps the NUL in the set; without it only the slash would be searched
    // for.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
  };
  // A negative size makes the record unreadable, while negative seconds, a time before 1970, do
  // not.
  const bool valid = bare(intent.source) && bare(intent.target) && intent.size >= 0 &&
                     intent.target_directory.find('\0') == std::string::npos;
  Require(read.has_value() == valid, "exactly a record of bare names and sizes is read back",
          FromHostBytes(bytes));
  if (read) Require(*read == intent, "a record reads back as written", FromHostBytes(bytes));
  // Whatever a record's bytes are, what is read from them is written back
  // as a record that reads the same.
  const std::optional<MoveIntent> planted = ParseRecord(input.ConsumeRemainingBytesAsString());
  if (planted) Require(ParseRecord(RecordText(*planted)) == planted, "a read record round-trips");
}

}  // namespace
}  // namespace quillmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmoor::fuzz;
  CheckHostBytes(std::string(reinterpret_cast<const char*>(data), size));
  FuzzedDataProvider input(data, size);
  double value = 0;
  // Copying the bytes reaches every bit pattern, NaN included; a shorter input leaves 0.
  if (size >= sizeof value) std::memcpy(&value, data, sizeof value);
  CheckNumber(value);
  CheckNumber(input.ConsumeFloatingPoint<double>());
  CheckText(SomeText(input, 16));
  // This runs last because it consumes all the bytes that remain.
  CheckRecord(input);
  return 0;
}
