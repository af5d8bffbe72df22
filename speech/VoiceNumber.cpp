/*
 * Narrows a caption's whole number to a signed 16-bit voice number, passing a failed parse on as
 * nullopt.
 */
#include "speech/VoiceNumber.h"
#include "settings/WholeNumber.h"

namespace horavox {

std::optional<int16_t> parseVoiceNumber(std::string_view caption)
{
    const auto value = parseWholeNumber(caption);
    if (!value)
        return std::nullopt;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(*value) & 0xFFFFu));
}

} // namespace horavox
