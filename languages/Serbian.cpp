#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::serbian()
{
    return {"sr", "Serbian", "Serbian", "sr", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
