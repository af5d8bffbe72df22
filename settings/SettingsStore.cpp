/*
 * Moves the clock's stored properties and window placement between the settings file and the main
 * window, which is reached through SettingsHost. One table pairs each property's key with a
 * function that writes it and one that applies it, for restoring and saving alike.
 * restoreSettings() has to run first: it sets restored_, without which the store saves nothing,
 * and fileKept_, which bars saving over a file that could not be read. Each save loads the file
 * afresh, changes keys in it and writes it back. writeVoiceFolder() works on the file directly,
 * without a window.
 */
#include "settings/SettingsStore.h"
#include "i18n/Translations.h"
#include "settings/ProfileFile.h"
#include "settings/ValueCodec.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <string_view>

namespace horavox {

SettingsError SettingsError::cannotWrite(const QString& filePath)
{
    return SettingsError(
        translate("horavox::SettingsStore", "Unable to write to %1").arg(QFileInfo(filePath).fileName()).toStdString());
}

SettingsError SettingsError::noHomeFolder()
{
    return SettingsError(
        translate("horavox::SettingsStore", "Unable to find your home folder, so the settings file cannot be written")
            .toStdString());
}

namespace {

// For names that are looked up or shown; captions stay std::string, because bytes that are not
// UTF-8 would not survive this conversion.
QString fromBytes(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// One stored property: its key, whether it is a text (written even when
// empty), its current value in written form, and how a read value is applied.
struct StoredKey {
    const char* name;
    // Decides what write() does with an empty written form: a text is stored empty, anything else
    // is skipped and its old line stays.
    bool isText;
    std::string (*written)(const SettingsHost&);
    void (*apply)(SettingsHost&, std::string_view);
};

// The property is a template argument because a lambda that captures it could not become the plain
// function pointer StoredKey holds.
template <Caption which> constexpr StoredKey captionKey(const char* name)
{
    return {name, true, [](const SettingsHost& h) { return encodeText(h.caption(which)); },
            [](SettingsHost& h, std::string_view v) { h.setCaption(which, decodeText(v)); }};
}

template <Toggle which> constexpr StoredKey toggleKey(const char* name)
{
    return {name, false, [](const SettingsHost& h) { return encodeBool(h.toggle(which)); },
            [](SettingsHost& h, std::string_view v) {
                // A value that does not decode leaves the check mark as it is.
                if (const auto on = decodeBool(v))
                    h.setToggle(which, *on);
            }};
}

// The stored properties in the order they are read and written.
const StoredKey kStoredKeys[] = {
    captionKey<Caption::Folder1>("Path1_Caption"),
    captionKey<Caption::Folder2>("Path2_Caption"),
    captionKey<Caption::Folder3>("Path3_Caption"),
    {"Sat_FontCharset", false, [](const SettingsHost& h) { return encodeWholeNumber(h.clockFont().charset); },
     [](SettingsHost& h, std::string_view v) { h.setFontCharset(decodeWholeNumber(v)); }},
    {"Sat_FontColor", false, [](const SettingsHost& h) { return encodeWholeNumber(h.clockFont().color); },
     [](SettingsHost& h, std::string_view v) { h.setFontColor(decodeWholeNumber(v)); }},
    {"Sat_FontHeight", false, [](const SettingsHost& h) { return encodeWholeNumber(h.clockFont().height); },
     [](SettingsHost& h, std::string_view v) { h.setFontHeight(decodeWholeNumber(v)); }},
    {"Sat_FontName", true, [](const SettingsHost& h) { return encodeText(h.clockFont().name); },
     [](SettingsHost& h, std::string_view v) {
         // A font needs a face name; the font system keeps at most 31 characters of it.
         const std::string name = decodeText(v);
         if (!name.empty())
             h.setFontName(utf8Prefix(name, 31));
     }},
    {"Sat_FontPitch", false, [](const SettingsHost& h) { return encodeFontPitch(h.clockFont().pitch); },
     [](SettingsHost& h, std::string_view v) {
         if (const auto pitch = decodeFontPitch(v))
             h.setFontPitch(*pitch);
     }},
    {"Sat_FontSize", false, [](const SettingsHost& h) { return encodeWholeNumber(h.clockFont().size); },
     [](SettingsHost& h, std::string_view v) { h.setFontSize(decodeWholeNumber(v)); }},
    {"Sat_FontStyle", false, [](const SettingsHost& h) { return encodeFontStyles(h.clockFont().style); },
     [](SettingsHost& h, std::string_view v) { h.setFontStyle(decodeFontStyles(v)); }},
    captionKey<Caption::NextVoice>("Next_Caption"),
    {"Int_Value", false, [](const SettingsHost& h) { return encodeWholeNumber(h.sliderValue()); },
     [](SettingsHost& h, std::string_view v) { h.setSliderValue(decodeWholeNumber(v)); }},
    toggleKey<Toggle::Voice1TakesPart>("cb1_Checked"),
    toggleKey<Toggle::Voice2TakesPart>("cb2_Checked"),
    toggleKey<Toggle::Voice3TakesPart>("cb3_Checked"),
    toggleKey<Toggle::Analog>("Analogni_Checked"),
    toggleKey<Toggle::Automatic>("Auto_Checked"),
    toggleKey<Toggle::FontEnabled>("FontSata_Enabled"),
    {"Sat_ShowMode", false, [](const SettingsHost& h) { return encodeShowMode(h.showMode()); },
     [](SettingsHost& h, std::string_view v) {
         if (const auto mode = decodeShowMode(v))
             h.setShowMode(*mode);
     }},
};

// "NormPos" on a 1920 by 1080 screen gives "NormPos(1920x1080)", so each screen size keeps a
// position of its own.
std::string sizedKey(const char* name, const QSize& screen)
{
    return std::string(name) + "(" + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + ")";
}

WindowState stateForShowCmd(int32_t showCmd)
{
    switch (showCmd) {
    case 2:
    case 6:
    case 7: return WindowState::Minimized;
    case 3: return WindowState::Maximized;
    // Covers 0 too, which is what a hidden window has as its showCmd.
    default: return WindowState::Normal;
    }
}

} // namespace

SettingsStore::SettingsStore(SettingsHost& host, QString filePath) : host_(host), filePath_(std::move(filePath)) {}

void SettingsStore::restoreSettings()
{
    // A file that cannot be read whole reads like a missing one: defaults
    // everywhere. It is never written over, since its lines would be lost.
    ProfileFile file;
    // Collected here and thrown only at the end, so that the window is fully set up even when the
    // file cannot be used. A missing file is no problem and leaves this empty.
    std::string problem;
    if (filePath_.isEmpty())
        problem = translate("horavox::SettingsStore",
                            "Unable to find your home folder, so your settings are neither read nor saved.")
                      .toStdString();
    else if (file.load(QFile::encodeName(filePath_).toStdString()) == ProfileFile::LoadResult::Unreadable)
        problem =
            translate("horavox::SettingsStore",
                      "Unable to read %1: %2. Your settings are kept as they are; changes made now are not saved.")
                .arg(QFileInfo(filePath_).fileName(), QString::fromStdString(file.loadFailure()))
                .toStdString();
    const std::string_view section = kSection;

    // Starts from the window's present placement, so that parts the file does not give keep their
    // values.
    WindowPlacement placement = host_.placement();
    placement.flags = decodePlacementNumber(file.value(section, "Flags", ""), placement.flags);

    const QSize screen = host_.screenSize();
    bool found = false;
    std::string minMax = file.value(section, sizedKey("MinMaxPos", screen), "");
    // The position for this screen size comes first; the plain key holds the one saved last, on
    // whatever screen.
    if (minMax.empty())
        minMax = file.value(section, "MinMaxPos", "");
    if (!minMax.empty()) {
        const auto n = decodeFourNumbers(minMax, {0, 0, 0, 0});
        placement.minPosition = QPoint(n[0], n[1]);
        placement.maxPosition = QPoint(n[2], n[3]);
        found = true;
    }
    std::string norm = file.value(section, sizedKey("NormPos", screen), "");
    if (norm.empty())
        norm = file.value(section, "NormPos", "");
    if (!norm.empty()) {
        EdgeRect& r = placement.normalRect;
        const auto n = decodeFourNumbers(norm, {r.left, r.top, r.right, r.bottom});
        r = EdgeRect{n[0], n[1], n[2], n[3]};
        found = true;
    }
    // Positions saved at another pixel density would put the window elsewhere.
    const int ppi = host_.pixelsPerInch();
    // A position saved at 96 and read at 120 pixels per inch is dropped here, while the window
    // state and the properties below are still restored.
    if (decodePlacementNumber(file.value(section, "PixelsPerInch", ""), ppi) != ppi)
        found = false;
    // A rectangle without width is not applied. The flags reach the window only through this call,
    // so they are dropped together with the position.
    if (found && placement.normalRect.right > placement.normalRect.left)
        host_.setPlacement(placement);

    // Comes after setPlacement(), which ignores showCmd, and runs even when no position was
    // applied.
    host_.setWindowState(stateForShowCmd(decodePlacementNumber(file.value(section, "ShowCmd", ""), 0)));

    // The order matters for the font: setting the size also sets the height, so Sat_FontSize,
    // which comes later, has the last word over Sat_FontHeight.
    for (const StoredKey& key : kStoredKeys) {
        try {
            // The property's present value is the fallback, so an absent key applies what is
            // already there and, by the host's rule for unchanged values, sets off no events. A
            // key that is present but empty gives an empty text instead.
            const std::string value = file.value(section, key.name, key.written(host_));
            key.apply(host_, value);
        } catch (...) {
            // One bad property must not keep the others from being restored.
        }
    }

    // From here on saving is possible; before it, a save would put the window's initial values
    // over the user's.
    restored_ = true;
    saveCompleted_ = false;

    const std::string active = file.value(section, "ActiveControl", "");
    // Comes after the properties, since FontSata_Enabled is an enabled state and focusControl()
    // does nothing for a control that cannot take the focus.
    if (!active.empty())
        host_.focusControl(fromBytes(active));

    // Keeps the frame of the maximized window just outside the screen.
    const QSize frame = host_.sizeableFrameSize();
    // Replaces the maximized position that setPlacement() may have taken from MinMaxPos; a frame
    // of 8 by 8 gives -8,-8.
    host_.setMaximizedPosition(QPoint(-frame.width(), -frame.height()));

    // Set before the throw, so that a caller that catches the error and goes on still cannot save
    // over the file.
    fileKept_ = !problem.empty();
    if (fileKept_)
        throw SettingsError(problem);
}

void SettingsStore::saveSettings(bool destroying)
{
    // Once a save has gone through, the one at destruction is skipped, so the file keeps the
    // Visible=0 of an earlier saveSettings(false).
    if (destroying && saveCompleted_)
        return;
    write(destroying);
    // Not reached when write() throws, so a failed save is tried again at destruction. When
    // write() returned without saving, the mark stays unset too.
    if (restored_ && !fileKept_)
        saveCompleted_ = true;
}

void SettingsStore::put(ProfileFile& file, std::string_view key, std::string_view value)
{
    if (file.setValue(kSection, key, value))
        return;
    // A refused value leaves the key's old line in place and does not stop the other keys; the
    // name is noted in unwritten_, which each save clears first.
    unwritten_.emplace_back(key);
}

void SettingsStore::saveFile(const ProfileFile& file)
{
    const std::string path = QFile::encodeName(filePath_).toStdString();
    std::string why;
    // An empty reason means success below, so a failure that gave none gets a text.
    if (!file.save(path, &why) && why.empty())
        why = "unknown failure";
    // Stored before the throw, and emptied again by the next save that succeeds.
    lastSaveFailure_ = why;
    if (!why.empty())
        throw SettingsError::cannotWrite(filePath_);
}

// Stores single changes while the program runs. The flags in changed only choose the keys; the
// values come from the window, so it must already show them.
void SettingsStore::saveChanges(const SettingsChanges& changed, const QuietSettings& before,
                                const QuietSettings& wanted)
{
    if (!restored_ || fileKept_)
        return;
    ProfileFile file;
    // The result is not looked at: a missing file starts empty and is created, and one that has
    // become unreadable makes save() refuse, which ends in a SettingsError.
    file.load(QFile::encodeName(filePath_).toStdString());
    const std::string unchanged = file.bytes();
    unwritten_.clear();
    // Looks the key up in the table, so that it gets the same written form as in a full save.
    // Unlike write(), it also puts an empty form.
    const auto putKey = [&](const char* name) {
        for (const StoredKey& key : kStoredKeys) {
            if (std::string_view(key.name) == name)
                put(file, key.name, key.written(host_));
        }
    };
    static constexpr std::array<const char*, 3> kFolderKeys{"Path1_Caption", "Path2_Caption", "Path3_Caption"};
    static constexpr std::array<const char*, 3> kBoxKeys{"cb1_Checked", "cb2_Checked", "cb3_Checked"};
    for (size_t i = 0; i < 3; ++i) {
        if (changed.folder[i])
            putKey(kFolderKeys[i]);
        if (changed.takesPart[i])
            putKey(kBoxKeys[i]);
    }
    if (changed.automatic)
        putKey("Auto_Checked");
    // The quiet hours and do-not-disturb each only where the user changed them.
    QuietSettings quiet = readQuietSettings(file);
    // Compares what the user saw with what the user chose, not with the file, so hours edited in
    // the file meanwhile survive when only another setting was changed.
    if (before.hasQuietHours() != wanted.hasQuietHours()
        || (wanted.hasQuietHours() && (before.from != wanted.from || before.to != wanted.to))) {
        // Both ends go together: changing 22:00-07:00 to 23:00-07:00 also puts 07:00 back over a
        // QuietTo edited meanwhile. When the hours were turned off, applyQuietSettings() empties
        // both keys.
        quiet.from = wanted.from;
        quiet.to = wanted.to;
    }
    if (before.respectDoNotDisturb != wanted.respectDoNotDisturb)
        quiet.respectDoNotDisturb = wanted.respectDoNotDisturb;
    applyQuietSettings(file, quiet);
    // With nothing changed the file is not written, and lastSaveFailure_ keeps what the last real
    // save left.
    if (file.bytes() != unchanged)
        saveFile(file);
}

void SettingsStore::write(bool destroying)
{
    // A file the start could not read was told of then, and is left alone.
    if (!restored_ || fileKept_)
        return;

    WindowPlacement placement = host_.placement();
    // Overrides the state the window reports, so that the next start reads 2 and comes up
    // minimized.
    if (host_.applicationMinimized())
        placement.showCmd = 2;
    const QSize screen = host_.screenSize();
    const EdgeRect& r = placement.normalRect;
    const std::string minMax = encodeFourNumbers(
        {placement.minPosition.x(), placement.minPosition.y(), placement.maxPosition.x(), placement.maxPosition.y()});
    const std::string norm = encodeFourNumbers({r.left, r.top, r.right, r.bottom});

    // Read again now, so that lines edited meanwhile that the program does not write survive.
    ProfileFile file;
    file.load(QFile::encodeName(filePath_).toStdString());
    unwritten_.clear();
    const auto set = [this, &file](std::string_view key, std::string_view value) { put(file, key, value); };

    set("Flags", encodeWholeNumber(placement.flags));
    set("ShowCmd", encodeWholeNumber(placement.showCmd));
    set("PixelsPerInch", encodeWholeNumber(host_.pixelsPerInch()));
    set(sizedKey("MinMaxPos", screen), minMax);
    set("MinMaxPos", minMax);
    set(sizedKey("NormPos", screen), norm);
    set("NormPos", norm);
    const QString focused = host_.focusedControlName();
    // Without a focused control the name saved earlier stays in the file.
    if (!focused.isEmpty())
        set("ActiveControl", focused.toStdString());
    set("Visible", destroying ? "1" : "0");
    for (const StoredKey& key : kStoredKeys) {
        const std::string value = key.written(host_);
        // Skipping an empty form keeps the old line, where writing it would lose the stored value.
        if (!value.empty() || key.isText)
            set(key.name, value);
    }
    saveFile(file);
}

// Sets the folder of voice 1, 2 or 3 and lets that voice take part. Both keys are changed in
// memory and saved together, so a refused value leaves the file as it was.
void writeVoiceFolder(const QString& filePath, int voice, const std::string& folder)
{
    if (filePath.isEmpty())
        throw SettingsError::noHomeFolder();
    const std::string path = QFile::encodeName(filePath).toStdString();
    const SettingsError failed = SettingsError::cannotWrite(filePath);
    if (voice < 1 || voice > 3)
        throw failed;
    if (const QString problem = folderNameProblem(folder); !problem.isEmpty())
        throw SettingsError(problem.toStdString());
    ProfileFile file;
    if (file.load(path) == ProfileFile::LoadResult::Unreadable)
        throw failed;
    const std::string_view section = SettingsStore::kSection;
    const std::string n = std::to_string(voice);
    const std::string before = file.bytes();
    const std::string pathKey = "Path" + n + "_Caption";
    const std::string boxKey = "cb" + n + "_Checked";
    bool written = true;
    // An absent key differs from any text, so it is written even for an empty folder.
    if (file.value(section, pathKey) != encodeText(folder))
        written = file.setValue(section, pathKey, encodeText(folder));
    // Compared decoded, so a line that already means true keeps its spelling; an absent, false or
    // undecodable one is written. After a refused folder this key is not tried.
    if (decodeBool(file.value(section, boxKey, "")) != std::optional<bool>(true))
        written = written && file.setValue(section, boxKey, encodeBool(true));
    // Content that did not change is not saved and counts as success.
    if (!written || (file.bytes() != before && !file.save(path)))
        throw failed;
}

} // namespace horavox
