// Finds the texts a screen shows cut: a label, a button or a tab whose text is wider or taller than its place,
// a cell or a heading of a table whose text does not hold on its line, a text painted in a picture or a box
// past its area, and any of them running past the edge of a control that holds it (the screen's edge too).
#pragma once

#include "widgets/PaintedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace oribel::test {

namespace cut {

// Where `control` can show anything: its rectangle, clipped by every widget that holds it up to `root`, in the
// control's coordinates.
inline QRectF visibleArea(const QWidget* control, const QWidget* root) {
    const QPoint origin = control->mapTo(root, QPoint());
    QRect area(origin, control->size());
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        area &= QRect(holder == root ? QPoint() : holder->mapTo(root, QPoint()), holder->size());
        if (holder == root)
            break;
    }
    return QRectF(area.translated(-origin));
}

inline QString path(const QWidget* control, const QWidget* root) {
    QStringList names;
    for (const QWidget* w = control; w && w != root; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            names.prepend(w->objectName());
    names.prepend(root->objectName());
    return names.join('/');
}

// The text of `text` that runs past `area` by more than the tolerances, said in words; empty when it fits.
inline QString overflow(const QRectF& text, const QRectF& area, double across, double down) {
    QStringList sides;
    const auto side = [&sides](double by, double tolerance, const char* where) {
        if (by > tolerance)
            sides << QString("%1 px %2").arg(std::ceil(by)).arg(where);
    };
    side(area.left() - text.left(), across, "à gauche");
    side(text.right() - area.right(), across, "à droite");
    side(area.top() - text.top(), down, "en haut");
    side(text.bottom() - area.bottom(), down, "en bas");
    return sides.join(", ");
}

inline QString quoted(const QString& text) {
    QString shown = text.simplified();
    if (shown.size() > 60)
        shown = shown.left(57) + "...";
    return "« " + shown + " »";
}

// Where a label lays out its text, in its coordinates, as QLabel does.
inline QRectF labelText(const QLabel* label) {
    const int margin = label->margin();
    const QRect place = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(place.width());
        const QSize size(static_cast<int>(std::ceil(document.idealWidth())),
                         static_cast<int>(std::ceil(document.size().height())));
        return QStyle::alignedRect(label->layoutDirection(), alignment, size, place);
    }
    const int flags = static_cast<int>(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font()).boundingRect(place, flags, label->text());
}

// The place a button gives its text and where the text goes in it.
inline std::pair<QRectF, QRectF> buttonText(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize size = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    QStyle* style = button->style();
    if (qobject_cast<const QPushButton*>(button)) {
        const QRect place = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {place, QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, size, place)};
    }
    const QRect place = style->subElementRect(qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                        : QStyle::SE_CheckBoxContents,
                                              &option, button);
    return {place, QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, place)};
}

} // namespace cut

// One line per cut text under `root` (a screen or an operator window): which control, which text, by how much.
// Pictures and boxes report what they painted last: `root` must have been painted as it stands (grab()).
inline QStringList cutTexts(const QWidget* root) {
    QStringList found;
    const auto report = [&](const QWidget* control, const QString& text, const QString& how) {
        if (!how.isEmpty())
            found << cut::path(control, root) + " " + cut::quoted(text) + " : " + how;
    };
    for (const QWidget* control : root->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(root) || control->isWindow())
            continue;
        const QRectF visible = cut::visibleArea(control, root);
        // A pixel across for rounding; down, the blank under the last line of a font.
        const double across = 1;
        const double down = blankBelowText(control->font());

        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().trimmed().isEmpty())
                continue;
            const int margin = label->margin();
            const QRectF place = QRectF(label->contentsRect().adjusted(margin, margin, -margin, -margin)) & visible;
            report(label, label->text(), cut::overflow(cut::labelText(label), place, across, down));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            const auto [place, text] = cut::buttonText(button);
            report(button, button->text(), cut::overflow(text, place & visible, across, down));
        } else if (const auto* painted = dynamic_cast<const PaintedTexts*>(control)) {
            for (const PaintedTexts::Piece& piece : painted->paintedTexts())
                report(control, piece.text, cut::overflow(piece.rect, painted->textArea() & visible, across, down));
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const QFontMetricsF fm(header->font());
            for (int section = 0; section < header->count(); ++section) {
                const int at = header->sectionViewportPosition(section);
                if (header->isSectionHidden(section) || at < 0 || at >= header->length())
                    continue;
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                if (text.isEmpty())
                    continue;
                const bool horizontal = header->orientation() == Qt::Horizontal;
                const double room = (horizontal ? header->sectionSize(section) : header->width()) - 2 * margin;
                const double height = horizontal ? header->height() : header->sectionSize(section);
                if (fm.horizontalAdvance(text) > room + across)
                    report(header, text, QString("%1 px à droite").arg(std::ceil(fm.horizontalAdvance(text) - room)));
                else if (fm.height() > height + down)
                    report(header, text, QString("%1 px en bas").arg(std::ceil(fm.height() - height)));
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            const QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const QRect viewport = view->viewport()->rect();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    const QRect cell = view->visualRect(index);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty() || !cell.intersects(viewport))
                        continue;
                    const QVariant font = index.data(Qt::FontRole);
                    const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : view->font());
                    // Wider than its cell by any part of a pixel, a text is cut short or wraps onto lines the cell
                    // has no room for.
                    const double width = fm.horizontalAdvance(text) + 2 * margin;
                    if (width > cell.width())
                        report(view, text, QString("%1 px à droite").arg(std::ceil(width - cell.width())));
                    else if (fm.height() > cell.height() + down)
                        report(view, text, QString("%1 px en bas").arg(std::ceil(fm.height() - cell.height())));
                }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            const int room = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            const QFontMetricsF fm(tabs->font());
            for (int tab = 0; tab < tabs->count(); ++tab) {
                const double width = fm.size(Qt::TextShowMnemonic, tabs->tabText(tab)).width() + room;
                const QRect place = tabs->tabRect(tab);
                if (width > place.width() + across)
                    report(tabs, tabs->tabText(tab), QString("%1 px à droite").arg(std::ceil(width - place.width())));
                else
                    report(tabs, tabs->tabText(tab), cut::overflow(QRectF(place), visible, across, down));
            }
        }
    }
    return found;
}

} // namespace oribel::test
