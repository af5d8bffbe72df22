#pragma once
#include <QString>

namespace horavox {

struct Language;

// "German" in the reader's language.
QString translatedLanguageName(const Language& language);

// A language as a menu or report names it: its own name, and the reader's
// name for it when that differs: "Deutsch (German)", "hrvatski (kroatisch)",
// or "Deutsch" for a German reader.
QString languageName(const Language& language);

} // namespace horavox
