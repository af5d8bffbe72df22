#pragma once
#include <QString>

#include <string>

// The voice tools keep their texts in std::string; the words for people go
// through QString to be translated.
namespace horavox::words {

inline std::string said(const QString& text)
{
    return text.toStdString();
}

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace horavox::words
