#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::russian()
{
    return {"ru", "Russian", "Russian", "ru", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
