#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::slovenian()
{
    return {"sl", "Slovenian", "Slovenian", "sl", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
