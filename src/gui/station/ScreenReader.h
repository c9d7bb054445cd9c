// Whether a screen reader speaks on this desktop, as the accessibility bus tells it.
#pragma once

namespace oribel {

// True when the session's accessibility service says a screen reader is on (ScreenReaderEnabled of
// org.a11y.Status). False without a session bus or without the service: it is never started for the question.
bool screenReaderRunning();

} // namespace oribel
