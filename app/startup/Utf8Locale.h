#pragma once
#include <optional>
#include <string>

namespace horavox {

// Qt needs a UTF-8 character type. Where the environment gives none (no
// locale set, or plain C, as under cron or in a bare container), Qt switches
// by itself but first warns the user on standard error about a problem they
// did not cause. This sets one before Qt looks, changing nothing but the
// character type.

struct EnvironmentChange {
    std::string name;
    std::string value;
    bool operator==(const EnvironmentChange&) const = default;
};

// What to set, given $LC_ALL (null when unset) and whether the environment's
// character type is already UTF-8; nothing where a set language would change
// with it (an LC_ALL naming a language in another encoding is the user's own
// choice, and Qt's warning about it is theirs).
std::optional<EnvironmentChange> utf8CharacterType(const char* lcAll, bool characterTypeIsUtf8);

// Applies that to this process; call before any Qt application object.
void useUtf8CharacterType();

} // namespace horavox
