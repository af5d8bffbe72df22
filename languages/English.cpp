#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::english()
{
    return {"en", "English", "English", "en", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
