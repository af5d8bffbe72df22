#pragma once

namespace horavox {

struct CommandLine;

// `horavox --check-voice [DIR] [--json]` and `horavox --record-voice [DIR]
// [--only NAMES]`, as main() parsed them; argc and argv are for the window's
// application object. Returns the exit status. Lives in the voice module with
// the libraries it needs.
int runVoiceTool(int argc, char** argv, const CommandLine& command);

} // namespace horavox
