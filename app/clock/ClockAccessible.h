#pragma once

struct QMetaObject;

namespace horavox {

// Lets screen readers read the clock face and the interval slider: the face
// as a label named "Clock" whose text is the time it shows, read when asked
// (no event every second); the slider as a slider whose value is the
// interval in minutes, with "every 15 minutes" as its value text. The clock
// and the slider call it when they are built; it installs itself once.
void installClockAccessibility();

// A top-level widget of a class of its own would be a mere "filler" to a
// screen reader; the main window calls this so that it is read as a window.
void readAsWindow(const QMetaObject& windowClass);

} // namespace horavox
