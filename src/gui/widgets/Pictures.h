// The small controls every screen shares: clickable labels, text boxes and the pictures
// (STOP sign, return arrow) that the station draws itself.
#pragma once

#include "widgets/PaintedTexts.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace oribel {

// A label that reports clicks and, when tracked, pointer movements.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
    void setTextColor(const QColor& color);

signals:
    void clicked();
    void pointerMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A picture drawn by the station that reports clicks, with a French accessible name.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(const QString& accessibleName, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The red octagonal STOP sign.
class StopPicture : public PictureButton {
    Q_OBJECT
public:
    explicit StopPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A clickable rounded box that paints its own centred, wrapped text: the station's buttons
// ("Suite", the situation, module and answer boxes).
class LabelBox : public QWidget, public PaintedTexts {
    Q_OBJECT
public:
    LabelBox(const QString& text, const QColor& fill, const QColor& textColor, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setColors(const QColor& fill, const QColor& textColor);
    QColor fillColor() const { return m_fill; }
    void setBorder(bool border);
    void setRounded(bool rounded);
    // Whether the text, wrapped, holds inside the box with its font.
    bool holdsText() const;

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect inside() const { return rect().adjusted(4, 2, -4, -2); }

    QString m_text;
    QColor m_fill;
    QColor m_textColor;
    bool m_border = false;
    bool m_rounded = true;
};

// A face drawn for the sex choice: a girl's or a boy's.
class FacePicture : public PictureButton {
    Q_OBJECT
public:
    FacePicture(bool girl, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_girl;
};

// The picture that leads back: a yellow arrow pointing left.
class ReturnPicture : public PictureButton {
    Q_OBJECT
public:
    explicit ReturnPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace oribel
