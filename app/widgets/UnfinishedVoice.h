#pragma once
#include <QString>

class QWidget;

namespace horavox {

// Asked before a folder whose check finds minutes not spoken right becomes a
// voice of the clock: an unfinished voice leaves gaps in every sentence it
// speaks, which nobody would choose without being told.
enum class UnfinishedAnswer { UseAnyway, KeepRecording, Cancel };

// `verdict` is the check in one line, in the reader's language. The box is
// named "unfinishedVoice", its buttons "useAnyway", "keepRecording" and
// "cancel"; Esc cancels.
UnfinishedAnswer askAboutUnfinishedVoice(QWidget* parent, int voice, const QString& verdict);

} // namespace horavox
