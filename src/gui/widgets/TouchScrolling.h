// Scroll bars a finger can use, and text that keeps the indent of its lines when they wrap.
#pragma once

class QScrollBar;
class QTextEdit;

namespace oribel {

// Makes a scroll bar `thickness` pixels thick, and its arrows as long: the style's own 16 pixels or so are too
// small for a finger on a large screen.
void setScrollBarThickness(QScrollBar* bar, int thickness);

// Gives each line of the text the indent of its leading blanks for the lines it wraps onto, in the text's font
// as it stands: a wrapped line goes on under its own beginning.
void keepIndentOfWrappedLines(QTextEdit* text);

} // namespace oribel
