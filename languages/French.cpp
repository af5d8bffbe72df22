#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::french()
{
    return {"fr", "French", "French", "fr", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
