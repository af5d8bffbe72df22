#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::polish()
{
    return {"pl", "Polish", "Polish", "pl", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
