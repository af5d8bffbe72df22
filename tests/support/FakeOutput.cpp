/*
 * Answers like a sound device without making a sound, and writes down each request, so that a test
 * can compare what was asked, what succeeded and in which order.
 */
#include "support/FakeOutput.h"

#include <QFileInfo>

#include <filesystem>

namespace horavox::test {

bool FakeOutput::play(const std::string& path)
{
    asked.push_back(path);
    events.push_back("play " + path);
    // The request is already in `asked` when the hook runs, and `refused` is read only afterwards,
    // so the hook can still make this very file fail.
    if (duringPlay)
        duringPlay();
    if (refused.count(std::filesystem::path(path).filename().string()))
        return false;
    heard.push_back(path);
    return true;
}

bool FakeOutput::playSamples(const float*, std::size_t frames, unsigned rate, unsigned channels)
{
    takes.push_back({frames, rate, channels});
    return true;
}

void FakeOutput::finish()
{
    ++finishes;
    events.push_back("finish");
    if (onFinish)
        onFinish();
}

QStringList FakeOutput::fileNames() const
{
    QStringList names;
    for (const std::string& path : asked)
        names << QFileInfo(QString::fromStdString(path)).fileName();
    return names;
}

QStringList FakeOutput::soundNames() const
{
    QStringList names;
    for (const std::string& path : asked)
        names << QFileInfo(QString::fromStdString(path)).completeBaseName();
    return names;
}

} // namespace horavox::test
