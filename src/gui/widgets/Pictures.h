// The small controls every screen shares: clickable labels, rounded boxes and the pictures
// (STOP sign, return arrow) that the station draws itself.
#pragma once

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

// A filled rounded rectangle behind a label.
class RoundedBox : public QWidget {
    Q_OBJECT
public:
    RoundedBox(const QColor& color, QWidget* parent = nullptr);
    void setColor(const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
};

// The red octagonal STOP sign.
class StopPicture : public QWidget {
    Q_OBJECT
public:
    explicit StopPicture(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace oribel
