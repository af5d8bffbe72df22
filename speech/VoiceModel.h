#pragma once
#include <QObject>

#include <array>
#include <cstdint>
#include <string>

namespace horavox {

// Everything the window shows of the voices, as plain values.
struct VoiceState {
    // 1..3 picks a voice folder; any other value picks none and nothing is spoken.
    int16_t current = 0;
    // The current voice as the settings file keeps it; a layout pass reads
    // `current` back from it.
    std::string nextCaption = "3";
    // Raw bytes: a folder name need not be valid UTF-8.
    std::array<std::string, 3> folders{"Path1", "Path2", "Path3"};
    std::array<bool, 3> takesPart{false, false, false};   // the boxes
    std::array<bool, 3> selectable{true, true, true};     // the buttons' enabled state
    std::array<bool, 3> highlighted{false, false, false}; // button and box shown as current
    bool automatic = true;                                // move on to the next voice after each sentence

    friend bool operator==(const VoiceState&, const VoiceState&) = default;
};

// The voices: which is current, which take part, and their rotation. Owns
// the state; the window only maps it onto its controls when changed() says so.
// Voices are numbered 1..3.
class VoiceModel : public QObject {
    Q_OBJECT
public:
    explicit VoiceModel(VoiceState initial = {});

    const VoiceState& state() const { return state_; }
    int16_t current() const { return state_.current; }
    // Folder of the current voice, or nullptr when none is current.
    const std::string* currentFolder() const;

    // A click on voice n's button: it becomes current; the highlight follows
    // only when the voice takes part.
    void select(int n);
    // The next voice that takes part after the current one.
    void nextVoice();
    // Sets a box as a check box does: its click logic runs only on a real
    // change. Voice 1 always takes part.
    void setTakesPart(int n, bool on);
    void setAutomatic(bool on);
    void setFolder(int n, std::string folder);
    void setNextCaption(std::string caption);
    // Shows voice n as current without choosing it (the window's first look).
    void highlight(int n);

    // What a layout pass does: `current` from the caption, the highlight by
    // it, each button enabled by its box. Throws std::runtime_error with the
    // user's message when the caption is no whole number, changing nothing.
    void refresh();
    // The end of every spoken sentence.
    void afterSentence();

signals:
    void changed();

private:
    void selectQuietly(int n);
    void highlightCurrent();

    VoiceState state_;
};

} // namespace horavox
