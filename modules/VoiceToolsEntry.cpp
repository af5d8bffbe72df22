/*
 * Exports the voice tools under unmangled C names, which SoundModule looks up as strings and casts
 * to the function types of ModuleEntry.h, so a changed name or signature must change there too.
 */
#include "modules/ModuleEntry.h"
#include "recorder/VoiceReportPage.h"
#include "recorder/VoiceTools.h"
#include "voicetools/VoiceCheck.h"

extern "C" __attribute__((visibility("default"))) int horavox_voice_tool(int argc, char** argv,
                                                                         const horavox::CommandLine& command)
{
    return horavox::runVoiceTool(argc, argv, command);
}

extern "C" __attribute__((visibility("default"))) void
horavox_voice_verdict(const std::string& folder, const std::atomic<bool>& cancelled, horavox::VoiceVerdict& verdict)
{
    const horavox::VoiceCheck check =
        horavox::checkVoice(folder, horavox::systemFileProbe(), nullptr, [&cancelled] { return cancelled.load(); });
    // Leaves `verdict` as the caller made it: from SoundModule::voiceVerdict that is status 2,
    // Kind::Text and an empty line.
    if (check.cancelled)
        return;
    verdict.status = check.status();
    verdict.line = horavox::voiceCheckVerdict(check);
    const horavox::VerdictParts parts = horavox::voiceCheckVerdictParts(check);
    using Kind = horavox::VoiceVerdict::Kind;
    // Matched by name, so the two enums need not share order or values; with no match the kind
    // stays as passed in.
    switch (parts.kind) {
    case horavox::VerdictParts::Kind::Unreadable: verdict.kind = Kind::Unreadable; break;
    case horavox::VerdictParts::Kind::Correct: verdict.kind = Kind::Correct; break;
    case horavox::VerdictParts::Kind::Missing: verdict.kind = Kind::Missing; break;
    case horavox::VerdictParts::Kind::Wrong: verdict.kind = Kind::Wrong; break;
    }
    verdict.count = parts.count;
    verdict.time = parts.time;
    verdict.heard = parts.heard;
    verdict.report = horavox::voiceCheckReport(check).toStdString();
}
