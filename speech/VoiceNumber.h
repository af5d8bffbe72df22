#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace horavox {

// The voice number that Next's caption holds: the whole number's low 16 bits,
// taken as signed, so that 65538 is voice 2 and 65535 is -1. nullopt when the
// caption is no whole number (settings/WholeNumber.h).
std::optional<int16_t> parseVoiceNumber(std::string_view caption);

} // namespace horavox
