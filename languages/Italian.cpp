#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::italian()
{
    return {"it", "Italian", "Italian", "it", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
