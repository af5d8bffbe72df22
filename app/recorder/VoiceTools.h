#pragma once

namespace horavox {

// `horavox --check-voice [DIR] [--json]` and `horavox --record-voice [DIR]
// [--only NAMES]`, given main()'s arguments (already found to ask for one of
// them); returns the exit status. Lives in the sound module with the
// libraries it needs.
int runVoiceTool(int argc, char** argv);

} // namespace horavox
