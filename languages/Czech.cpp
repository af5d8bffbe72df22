#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::czech()
{
    return {"cs", "Czech", "Czech", "cs", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
