#pragma once
#include "settings/SettingsHost.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horavox {

// How the settings file writes and reads each kind of value. Decoders take the
// value as the profile reader returns it; "nullopt" means "leave the property
// as it is".

// Without blanks and control characters (bytes up to 0x20) at both ends.
std::string trimText(std::string_view text);

std::string encodeWholeNumber(int32_t value);
// Decimal with an optional sign, or "$" and hexadecimal; anything else is 0.
int32_t decodeWholeNumber(std::string_view text);
// "Flags", "ShowCmd", "PixelsPerInch": also "0x"/"0X" hexadecimal; anything
// else gives the fallback.
int32_t decodePlacementNumber(std::string_view text, int32_t fallback);

// "MinMaxPos" and "NormPos": four numbers separated by ",".
std::string encodeFourNumbers(const std::array<int32_t, 4>& numbers);
// Words split at blanks and commas; a missing or non-numeric word takes its fallback.
std::array<int32_t, 4> decodeFourNumbers(std::string_view text, const std::array<int32_t, 4>& fallback);

std::string encodeText(std::string_view text);
std::string decodeText(std::string_view text);

std::string encodeBool(bool value);                    // "True" / "False"
std::optional<bool> decodeBool(std::string_view text); // by name, any letter case

std::string encodeShowMode(ShowMode mode);
std::optional<ShowMode> decodeShowMode(std::string_view text);

std::string encodeFontPitch(FontPitch pitch);
std::optional<FontPitch> decodeFontPitch(std::string_view text);

// "[fsBold,fsItalic]" in declaration order, "[]" when empty.
std::string encodeFontStyles(FontStyles styles);
// Words split at blanks, commas and square brackets; each member name, in any
// letter case, adds that member; other words are ignored.
FontStyles decodeFontStyles(std::string_view text);

// The first maxChars characters of UTF-8 text (bytes that are not valid
// UTF-8 count as one character each).
std::string utf8Prefix(std::string_view text, std::size_t maxChars);

} // namespace horavox
