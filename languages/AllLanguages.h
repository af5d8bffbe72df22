#pragma once
#include "languages/Language.h"

// One function per language, each in its own file; languages() lists them.
namespace horavox::lang {

Language croatian();
Language english();
Language german();
Language french();
Language spanish();
Language italian();
Language portuguese();
Language dutch();
Language polish();
Language czech();
Language slovenian();
Language serbian();
Language russian();
Language ukrainian();

} // namespace horavox::lang
