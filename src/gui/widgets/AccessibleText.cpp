/*
 * Reduces the text a control shows to one plain line and stores it as the control's accessible
 * name.
 */
#include "widgets/AccessibleText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>

namespace oribel {

QString readableText(const QString& text, bool richText) {
    if (!richText)
        return text.simplified();
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().simplified();
}

void showText(QLabel* label, const QString& text) {
    label->setText(text);
    // With AutoText the text itself decides, by the test Qt offers for it, so tags are stripped
    // when the label renders them.
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    label->setAccessibleName(readableText(text, rich));
}

void showText(QAbstractButton* button, const QString& text) {
    button->setText(text);
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows: "&Oui" reads "Oui", "A && B" reads "A & B". A '&'
        // at the very end stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        read += text[i];
    }
    button->setAccessibleName(readableText(read));
}

} // namespace oribel
