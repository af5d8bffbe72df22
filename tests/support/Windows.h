#pragma once

class QWidget;

namespace horavox::test {

// Makes `window` the active window, as a click on it would: keys and
// shortcuts reach only the active window. False if it never became active.
[[nodiscard]] bool activate(QWidget* window);

} // namespace horavox::test
