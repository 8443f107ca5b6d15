#pragma once

// What every fuzz target shares: texts made from the fuzzer's bytes, and a
// check that stops the run with the property it found broken.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/host_text.h"
#include "core/text.h"

namespace quillmoor::fuzz {

// Stops the fuzzer, which keeps the input, when a property does not hold.
inline void Require(bool holds, std::string_view property, const Text& about = Text()) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %.*s [%s]\n", static_cast<int>(property.size()),
               property.data(), ToHostBytes(about).c_str());
  std::abort();
}

// A short text whose characters come mostly from those that name rules,
// paths and patterns treat specially, so inputs meet them often; now and
// then any code point, an escaped host byte included.
inline Text SomeText(FuzzedDataProvider& input, std::size_t longest = 24) {
  constexpr std::u32string_view kCommon =
      U"aAbBeEhHzZ019 ._-*?\\/:;[`^ÿßİıſéÉ\t\x7F\x01\xDC80\xDCFF";
  const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, longest);
  Text text;
  for (std::size_t i = 0; i < length && input.remaining_bytes() > 0; ++i) {
    const auto pick = input.ConsumeIntegral<std::uint8_t>();
    if (pick < 0xF0) {
      text += kCommon[pick % kCommon.size()];
    } else {
      text += input.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    }
  }
  return text;
}

}  // namespace quillmoor::fuzz
