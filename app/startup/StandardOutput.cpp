/*
 * Hands the text to stdio and flushes it in the same call, so the returned exit status covers both
 * steps.
 */
#include "startup/StandardOutput.h"
#include "i18n/Translations.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace horavox {

int writeStandardOutput(const QByteArray& text, int status)
{
    const auto size = static_cast<size_t>(text.size());
    // A failing stdio call need not set errno; cleared first, a zero left afterwards means that no
    // cause is known.
    errno = 0;
    if (std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return status;
    const int error = errno;
    const QString why = error != 0 ? translate("horavox::StandardOutput", "cannot write the output: %1")
                                         .arg(QString::fromLocal8Bit(std::strerror(error)))
                                   : translate("horavox::StandardOutput", "cannot write the output");
    std::fprintf(stderr, "horavox: %s\n", qPrintable(why));
    return status != 0 ? status : 1;
}

} // namespace horavox
