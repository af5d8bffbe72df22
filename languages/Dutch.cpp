#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::dutch()
{
    return {"nl", "Dutch", "Dutch", "nl", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
