// The "Écouter" button of the read-aloud: a loudspeaker with its sound waves, drawn by the station, and the
// word beside it when the button is wide enough for it.
#pragma once

#include <QWidget>

namespace oribel {

class ListenButton : public QWidget {
    Q_OBJECT
public:
    explicit ListenButton(QWidget* parent = nullptr);

    static QString texte() { return QStringLiteral("Écouter"); }
    // Its size for a window of this height: a twentieth of it, and never too small to touch. Compact: the
    // loudspeaker alone, for a screen that leaves no room for the word.
    QSize sizeFor(int windowHeight, bool compact = false) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace oribel
