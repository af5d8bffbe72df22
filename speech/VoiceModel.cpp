/*
 * Keeps the state of three voices and moves the current one along. Public changes go through
 * helpers that emit nothing, so that changed() is sent once, after the state is complete. Voice
 * numbers count from 1 and array indexes from 0, and the methods taking a number do not check its
 * range.
 */
#include "speech/VoiceModel.h"
#include "speech/VoiceNumber.h"

#include <stdexcept>

namespace horavox {

VoiceModel::VoiceModel(VoiceState initial) : state_(std::move(initial)) {}

const std::string* VoiceModel::currentFolder() const
{
    if (state_.current < 1 || state_.current > 3)
        return nullptr;
    return &state_.folders[state_.current - 1];
}

void VoiceModel::selectQuietly(int n)
{
    if (state_.takesPart[n - 1]) {
        for (int i = 0; i < 3; ++i)
            state_.highlighted[i] = i == n - 1;
    }
    state_.current = static_cast<int16_t>(n);
    state_.nextCaption = std::to_string(n);
}

void VoiceModel::select(int n)
{
    selectQuietly(n);
    emit changed();
}

void VoiceModel::nextVoice()
{
    const auto& on = state_.takesPart;
    // Voice 1 is the fallback and is taken without looking at its box: from 2 with box 3 off the
    // step leads to 1.
    switch (state_.current) {
    case 1:
        if (on[1])
            selectQuietly(2);
        else if (on[2])
            selectQuietly(3);
        break;
    case 2: selectQuietly(on[2] ? 3 : 1); break;
    case 3: selectQuietly(1); break;
    default: break;
    }
    // selectQuietly() leaves the highlight alone for a voice whose box is off, so it is set again
    // here.
    highlightCurrent();
    emit changed();
}

void VoiceModel::highlightCurrent()
{
    for (int i = 0; i < 3; ++i)
        state_.highlighted[i] = state_.current == i + 1;
}

void VoiceModel::setTakesPart(int n, bool on)
{
    if (state_.takesPart[n - 1] == on)
        return;
    // Voice 1 cannot be left out: unchecking its box checks it again.
    state_.takesPart[n - 1] = on || n == 1;
    if (n == 1) {
        emit changed();
        return;
    }
    // Set before moving on, so the changed() from nextVoice() covers the button too.
    state_.selectable[n - 1] = on;
    if (!on && state_.current == n) {
        nextVoice(); // emits
        return;
    }
    emit changed();
}

void VoiceModel::setAutomatic(bool on)
{
    if (state_.automatic == on)
        return;
    state_.automatic = on;
    emit changed();
}

void VoiceModel::setFolder(int n, std::string folder)
{
    state_.folders[n - 1] = std::move(folder);
    emit changed();
}

void VoiceModel::setNextCaption(std::string caption)
{
    state_.nextCaption = std::move(caption);
    emit changed();
}

void VoiceModel::highlight(int n)
{
    state_.highlighted[n - 1] = true;
    emit changed();
}

void VoiceModel::refresh()
{
    const auto voice = parseVoiceNumber(state_.nextCaption);
    if (!voice)
        throw std::runtime_error("'" + state_.nextCaption + "' is not a valid integer value");
    // The range is not checked: caption "7" makes 7 current, which highlights nothing and has no
    // folder.
    state_.current = *voice;
    highlightCurrent();
    state_.selectable = state_.takesPart;
    emit changed();
}

void VoiceModel::afterSentence()
{
    if (state_.automatic)
        nextVoice();
}

} // namespace horavox
