#pragma once
#include "AudioOutput.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace horavox {

// Records what would be heard, by sound name.
struct RecordingOutput : AudioOutput {
    QStringList played;
    bool play(const std::string& path) override
    {
        played << QFileInfo(QString::fromStdString(path)).completeBaseName();
        return true;
    }
};

// The fixed local time the window tests run at.
inline const QDateTime kTestNow(QDate(2026, 12, 16), QTime(21, 45, 5));

} // namespace horavox
