#include "languages/AllLanguages.h"

namespace horavox {

// Not written yet: no sounds, nothing said.
Language lang::ukrainian()
{
    return {"uk", "Ukrainian", "Ukrainian", "uk", {}, [](int, int, SentenceSink&) {}};
}

} // namespace horavox
