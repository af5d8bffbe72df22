#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace horavox {

// Whole number as typed by hand: optional leading blanks, then an optional sign
// and decimal digits, or "$" and hexadecimal digits; nothing after the digits;
// within the signed 32-bit range. Anything else is nullopt.
std::optional<int32_t> parseWholeNumber(std::string_view text);

} // namespace horavox
