#pragma once

class QWidget;

namespace horavox {

// SIGTERM (the session ending, `kill`), SIGHUP (the terminal that started us
// closed) and SIGINT (Ctrl+C there) end the program as closing `window` does:
// the settings are saved and the process exits with status 0. A modal window
// that is open is closed first; a sentence that is playing is heard out.
// catchTermination() first thing in main, so that a signal during start-up
// is held until closeOnTermination() names the window, before the event loop.
void catchTermination();
void closeOnTermination(QWidget& window);

} // namespace horavox
