/*
 * Reads and writes the quiet hours and the do-not-disturb choice as three keys of one section in a
 * ProfileFile. The read functions decode text into QuietSettings. The apply functions change the
 * content in memory and report whether its bytes differ, so that saving is left to their caller.
 * applyQuietSettings() compares first and passes changed hours on to applyQuietRequest(), while
 * writeQuietRequest() goes the whole way from disk to disk.
 */
#include "settings/QuietSettings.h"
#include "i18n/Translations.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsStore.h"
#include "settings/TextUtil.h"
#include "settings/ValueCodec.h"

#include <QFile>
#include <QFileInfo>

namespace horavox {

namespace {

constexpr std::string_view kFrom = "QuietFrom";
constexpr std::string_view kTo = "QuietTo";
constexpr std::string_view kRespect = "RespectDoNotDisturb";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A line rewritten with the value it has would still change its line end.
void putIfChanged(ProfileFile& file, std::string_view key, const std::string& value)
{
    // An absent key gives no value, which differs even from an empty one, so it is added here.
    if (file.value(QuietSettings::kSection, key) != value)
        file.setValue(QuietSettings::kSection, key, value);
}

} // namespace

QTime decodeClockTime(std::string_view text)
{
    const std::string_view t = textutil::trimBlanks(text);
    const std::size_t colon = t.find(':');
    // One or two digits before the colon and exactly two after it: "7:05" has its colon at 1 and
    // size 4, while "7:5" has size 3 and is refused.
    if (colon == std::string_view::npos || colon < 1 || colon > 2 || t.size() != colon + 3)
        return {};
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i != colon && !isDigit(t[i]))
            return {};
    }
    const int hour = colon == 1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
    const int minute = (t[colon + 1] - '0') * 10 + (t[colon + 2] - '0');
    // "24:00" passes the digit checks and is refused here.
    if (hour > 23 || minute > 59)
        return {};
    return QTime(hour, minute);
}

std::string encodeClockTime(QTime t)
{
    return t.toString(QStringLiteral("HH:mm")).toStdString();
}

QuietSettings readQuietSettings(const ProfileFile& file)
{
    QuietSettings s;
    const std::string_view section = QuietSettings::kSection;
    s.from = decodeClockTime(file.value(section, kFrom, ""));
    s.to = decodeClockTime(file.value(section, kTo, ""));
    // Without a decodable value the default, true, stays.
    if (const auto respect = decodeBool(file.value(section, kRespect, "")))
        s.respectDoNotDisturb = *respect;
    return s;
}

QuietSettings loadQuietSettings(const QString& filePath)
{
    ProfileFile file;
    // The result can be ignored, since load() empties the content first and fills it only after a
    // full read.
    file.load(QFile::encodeName(filePath).toStdString());
    return readQuietSettings(file);
}

bool applyQuietRequest(ProfileFile& file, const QuietRequest& request)
{
    const std::string_view section = QuietSettings::kSection;
    const std::string before = file.bytes();
    if (request.off) {
        for (const std::string_view key : {kFrom, kTo}) {
            // Without this test an absent key would be added as an empty line.
            if (file.value(section, key))
                putIfChanged(file, key, "");
        }
    } else {
        // Sections are appended at the end, so the store's section has to exist before the first
        // setValue() creates this one.
        if (!file.hasSection(section))
            file.addSection(SettingsStore::kSection);
        putIfChanged(file, kFrom, encodeClockTime(request.from));
        putIfChanged(file, kTo, encodeClockTime(request.to));
    }
    return file.bytes() != before;
}

bool applyQuietSettings(ProfileFile& file, const QuietSettings& wanted)
{
    const QuietSettings now = readQuietSettings(file);
    const std::string before = file.bytes();
    // Two states without quiet hours count as the same, so a file with only QuietFrom, or with
    // equal ends, is not touched when none are wanted. Times are compared decoded: "7:05" in the
    // file equals a wanted 07:05 and keeps its spelling.
    const bool hoursSame = now.hasQuietHours() == wanted.hasQuietHours()
                           && (!wanted.hasQuietHours() || (now.from == wanted.from && now.to == wanted.to));
    if (!hoursSame) {
        if (wanted.hasQuietHours())
            applyQuietRequest(file, {.off = false, .from = wanted.from, .to = wanted.to});
        else
            applyQuietRequest(file, {.off = true, .from = {}, .to = {}});
    }
    if (now.respectDoNotDisturb != wanted.respectDoNotDisturb) {
        if (!file.hasSection(QuietSettings::kSection))
            file.addSection(SettingsStore::kSection);
        file.setValue(QuietSettings::kSection, kRespect, encodeBool(wanted.respectDoNotDisturb));
    }
    return file.bytes() != before;
}

QString writeQuietRequest(const QString& filePath, const QuietRequest& request)
{
    if (filePath.isEmpty())
        throw SettingsError::noHomeFolder();
    const std::string path = QFile::encodeName(filePath).toStdString();
    const auto fail = [&] { return SettingsError::cannotWrite(filePath); };
    ProfileFile file;
    // A missing file passes: the request then goes into empty content, and save() creates the
    // file.
    if (file.load(path) == ProfileFile::LoadResult::Unreadable)
        throw fail();
    if (applyQuietRequest(file, request) && !file.save(path))
        throw fail();
    return request.off ? translate("horavox::QuietSettings", "Quiet hours off")
                       : translate("horavox::QuietSettings", "Quiet hours %1-%2")
                             .arg(QString::fromStdString(encodeClockTime(request.from)),
                                  QString::fromStdString(encodeClockTime(request.to)));
}

} // namespace horavox
