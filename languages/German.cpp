#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::german()
{
    return {"de", "German", "German", "de", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
