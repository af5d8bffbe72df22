#include "startup/Utf8Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace horavox {

std::optional<EnvironmentChange> utf8CharacterType(const char* lcAll, bool characterTypeIsUtf8)
{
    if (characterTypeIsUtf8)
        return std::nullopt;
    if (!lcAll || !*lcAll)
        return EnvironmentChange{"LC_CTYPE", "C.UTF-8"};
    if (std::strcmp(lcAll, "C") == 0 || std::strcmp(lcAll, "POSIX") == 0)
        return EnvironmentChange{"LC_ALL", "C.UTF-8"};
    return std::nullopt;
}

void useUtf8CharacterType()
{
    const bool utf8 = std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // Until Qt takes the environment's locale, the program runs in C's, as
    // before this look.
    std::setlocale(LC_CTYPE, "C");
    if (const auto change = utf8CharacterType(std::getenv("LC_ALL"), utf8))
        ::setenv(change->name.c_str(), change->value.c_str(), 1);
}

} // namespace horavox
