#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace horavox {

enum class Indicator { BtnFace, Blue };

// The voice state the window shows: current voice, folders, enabled boxes and
// indicator colours. The window maps it onto its controls after every change.
struct VoicePanel {
    int16_t VoiceIndex = 0;
    std::string NextCaption = "3";
    std::array<std::string, 3> PathCaption{"Path1", "Path2", "Path3"};
    std::array<bool, 3> Checked{false, false, false};          // cb1..cb3
    std::array<bool, 3> ButtonEnabled{true, true, true};       // but1..but3
    std::array<Indicator, 3> ButtonColor{Indicator::BtnFace, Indicator::BtnFace, Indicator::BtnFace};
    std::array<Indicator, 3> BoxColor{Indicator::BtnFace, Indicator::BtnFace, Indicator::BtnFace};
    bool AutoChecked = true;

    // Folder of the current voice, or nullptr when VoiceIndex picks none.
    const std::string* currentFolder() const;

    void butClick(int n);                 // n = 1..3
    void NextVoice();
    void cbClick(int n);
    // Sets a box the way a check box does: its click runs only on a real change.
    void setChecked(int n, bool checked);
    void repaintIndicators();             // every button blue or not by VoiceIndex, boxes follow
    void rotationStep();                  // end of every spoken sentence
};

} // namespace horavox
