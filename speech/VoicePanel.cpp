/*
 * Holds the voice choice, boxes and indicator colours as plain data and applies the click rules to
 * them. Box changes enter through setChecked(), which runs cbClick(), and that may call
 * NextVoice() when the current voice drops out.
 */
#include "VoicePanel.h"

namespace horavox {

const std::string* VoicePanel::currentFolder() const
{
    if (VoiceIndex < 1 || VoiceIndex > 3)
        return nullptr;
    return &PathCaption[VoiceIndex - 1];
}

void VoicePanel::butClick(int n)
{
    if (Checked[n - 1]) {
        for (int i = 0; i < 3; ++i)
            ButtonColor[i] = (i == n - 1) ? Indicator::Blue : Indicator::BtnFace;
        BoxColor = ButtonColor;
    }
    VoiceIndex = static_cast<int16_t>(n);
    NextCaption = std::to_string(n);
}

void VoicePanel::NextVoice()
{
    switch (VoiceIndex) {
    case 1:
        if (Checked[1])
            butClick(2);
        else if (Checked[2])
            butClick(3);
        break;
    case 2:
        butClick(Checked[2] ? 3 : 1);
        break;
    case 3:
        butClick(1);
        break;
    default:
        break;
    }
    repaintIndicators();
}

void VoicePanel::repaintIndicators()
{
    for (int i = 0; i < 3; ++i)
        ButtonColor[i] = (VoiceIndex == i + 1) ? Indicator::Blue : Indicator::BtnFace;
    BoxColor = ButtonColor;
}

void VoicePanel::cbClick(int n)
{
    if (n == 1) {
        // This calls cbClick(1) once more if the box was off; the nested setChecked() then finds
        // it on and returns, which ends the recursion.
        setChecked(1, true);
        return;
    }
    ButtonEnabled[n - 1] = Checked[n - 1];
    // Voice 2 dropping out while current leads to 3 if checked, otherwise to 1.
    if (!Checked[n - 1] && VoiceIndex == n)
        NextVoice();
}

void VoicePanel::setChecked(int n, bool checked)
{
    if (Checked[n - 1] == checked)
        return;
    Checked[n - 1] = checked;
    cbClick(n);
}

void VoicePanel::rotationStep()
{
    if (AutoChecked)
        NextVoice();
}

} // namespace horavox
