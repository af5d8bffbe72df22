#include "modules/ModuleEntry.h"
#include "recorder/VoiceReportPage.h"
#include "recorder/VoiceTools.h"
#include "voicetools/VoiceCheck.h"

extern "C" __attribute__((visibility("default"))) int horavox_voice_tool(int argc, char** argv,
                                                                         const horavox::CommandLine& command)
{
    return horavox::runVoiceTool(argc, argv, command);
}

extern "C" __attribute__((visibility("default"))) void horavox_voice_verdict(const std::string& folder,
                                                                             horavox::VoiceVerdict& verdict)
{
    const horavox::VoiceCheck check = horavox::checkVoice(folder);
    verdict.status = check.status();
    verdict.line = horavox::voiceCheckVerdict(check);
    verdict.report = horavox::voiceCheckReport(check).toStdString();
}
