#pragma once
#include <QByteArray>

namespace horavox {

// Writes the whole of what a run prints to standard output, at the end and
// at once: a write error is then seen here with its cause, and not lost in
// a buffer flushed before. When the text cannot be written (a full disk,
// say) it tells so on standard error and gives 1 where `status` was 0.
int writeStandardOutput(const QByteArray& text, int status);

} // namespace horavox
