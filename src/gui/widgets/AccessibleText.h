// Accessible names that follow what the controls show. A label's or a button's accessible name is its text
// as a reader is given it; the screens set every such text through showText so that the name changes with
// it, and LabelBox names itself the same way.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace oribel {

// A shown text as one line: rich text read as plain text, line breaks and runs of blanks as one blank.
QString readableText(const QString& text, bool richText = false);

// Sets what the control shows and its accessible name with it.
void showText(QLabel* label, const QString& text);
// A button's '&' marks (its keyboard shortcut) are not read; "&&" is a '&'.
void showText(QAbstractButton* button, const QString& text);

} // namespace oribel
