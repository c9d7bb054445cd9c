// The "Écouter" button of the read-aloud: a loudspeaker with its sound waves, drawn by the station, and the
// word beside it.
#pragma once

#include <QWidget>

namespace oribel {

class ListenButton : public QWidget {
    Q_OBJECT
public:
    explicit ListenButton(QWidget* parent = nullptr);

    static QString texte() { return QStringLiteral("Écouter"); }
    // Its size for a window of this height: a twentieth of it, and never too small to touch.
    QSize sizeFor(int windowHeight) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace oribel
