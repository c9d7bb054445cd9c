// The background painter: placed on a window, it paints the window's gradient or tiled picture and the
// drop shadows behind some of its controls, each time the window repaints. It shows nothing itself.
#pragma once

#include "statistics/BackgroundPainting.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace oribel {

class BackBmpCtl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int FloodStyle READ floodStyle WRITE setFloodStyle)
    Q_PROPERTY(uint FloodStartColor READ floodStartColor WRITE setFloodStartColor)
    Q_PROPERTY(uint FloodEndColor READ floodEndColor WRITE setFloodEndColor)
    Q_PROPERTY(QPixmap BackgroundPicture READ backgroundPicture WRITE setBackgroundPicture)
    Q_PROPERTY(int ShadowType READ shadowType WRITE setShadowType)
    Q_PROPERTY(uint ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowWidth READ shadowWidth WRITE setShadowWidth)

public:
    // Paints behind the controls of parent, which should be given before its other controls: the first
    // control of the window never gets a shadow. One per window.
    explicit BackBmpCtl(QWidget* parent = nullptr);
    ~BackBmpCtl() override;

    // Colours are 0x00BBGGRR, or 0x800000nn for system colour nn (see resolveColor).
    int floodStyle() const { return m_settings.FloodStyle; }
    void setFloodStyle(int style);
    uint floodStartColor() const { return m_settings.FloodStartColor; }
    void setFloodStartColor(uint color);
    uint floodEndColor() const { return m_settings.FloodEndColor; }
    void setFloodEndColor(uint color);
    // A null pixmap removes the picture.
    QPixmap backgroundPicture() const { return m_picture; }
    void setBackgroundPicture(const QPixmap& picture);
    int shadowType() const { return m_settings.ShadowType; }
    void setShadowType(int type);
    uint shadowColor() const { return m_settings.ShadowColor; }
    void setShadowColor(uint color);
    int shadowWidth() const { return m_settings.shadowWidth(); }
    void setShadowWidth(int width);

    const BackgroundSettings& settings() const { return m_settings; }

    // The colour painted for a property value; system colours come from the application palette.
    static QColor resolveColor(uint value);

    // How a control of the window counts for its shadow.
    static FormControlKind kindOf(const QWidget* control);

    // The window's controls in child order, with their places; hidden ones are marked so.
    static std::vector<FormControl> controlsOf(const QWidget* window);

    // What the window's paint does before the window paints itself.
    void paintBackground(QPainter& painter, int width, int height) const;
    void paintShadow(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void watch(QWidget* window);
    void changed();
    // Sets one of the settings, then repaints as changed() does.
    template <class T, class V> void change(T BackgroundSettings::*setting, V value) {
        m_settings.*setting = value;
        changed();
    }
    void paintWindow(QWidget* window) const;

    BackgroundSettings m_settings;
    QPixmap m_picture;
    QPointer<QWidget> m_window;
};

} // namespace oribel
