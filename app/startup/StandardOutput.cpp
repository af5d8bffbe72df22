#include "startup/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace horavox {

int writeStandardOutput(const QByteArray& text, int status)
{
    const auto size = static_cast<size_t>(text.size());
    errno = 0;
    if (std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return status;
    const int error = errno;
    if (error != 0)
        std::fprintf(stderr, "horavox: cannot write the output: %s\n", std::strerror(error));
    else
        std::fprintf(stderr, "horavox: cannot write the output\n");
    return status != 0 ? status : 1;
}

} // namespace horavox
