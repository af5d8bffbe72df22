#pragma once

class QWidget;

namespace horavox {

// SIGTERM (the session ending, `kill`), SIGHUP (the terminal that started us
// closed) and SIGINT (Ctrl+C there) end the program as closing `window` does:
// a sentence that is playing stops, the settings are saved, and the process
// ends. Modal windows that are open (an error box at start too) are closed
// first. catchTermination() first thing in main, so that a signal during
// start-up is held until closeOnTermination() names the window.
void catchTermination();
void closeOnTermination(QWidget& window);
// Whether a signal asked the program to end: nobody may be asked anything.
bool terminationRequested();

} // namespace horavox
