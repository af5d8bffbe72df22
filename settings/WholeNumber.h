#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace horavox {

// Whole number as typed by hand: optional leading blanks, then an optional sign
// and decimal digits, or "$" and hexadecimal digits; nothing after the digits;
// within the signed 32-bit range. Anything else is nullopt.
std::optional<int32_t> parseWholeNumber(std::string_view text);

// The voice number that Next's caption holds: the whole number's low 16 bits,
// taken as signed, so that 65538 is voice 2 and 65535 is -1. nullopt when the
// caption is no whole number.
std::optional<int16_t> parseVoiceNumber(std::string_view caption);

} // namespace horavox
