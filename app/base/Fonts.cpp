#include "base/Fonts.h"

#include <QFont>
#include <utility>

namespace horavox {

namespace {

// Liberation Sans has Arial's metrics, so texts fit as they were laid out;
// Comic Neue is Comic Sans MS redrawn. Without these, fontconfig's guess for
// "Comic Sans MS" is a calligraphic script.
const std::pair<const char*, const char*> kStandIns[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
};

} // namespace

void installFontSubstitutes()
{
    for (const auto& [family, standIn] : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(family), QString::fromLatin1(standIn));
}

} // namespace horavox
