#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::spanish()
{
    return {"es", "Spanish", "Spanish", "es", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
