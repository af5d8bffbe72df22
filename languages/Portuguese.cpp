#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::portuguese()
{
    return {"pt", "Portuguese", "Portuguese", "pt", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
