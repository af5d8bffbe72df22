#include "modules/ModuleEntry.h"
#include "recorder/VoiceTools.h"

extern "C" __attribute__((visibility("default"))) int horavox_voice_tool(int argc, char** argv,
                                                                         const horavox::CommandLine& command)
{
    return horavox::runVoiceTool(argc, argv, command);
}
