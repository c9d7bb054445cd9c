// A result screen of a module: a "Suite" box at the bottom right, keys that act as "Suite" as the module
// decides, and on some screens a click anywhere else that goes on too.
#pragma once

#include "widgets/ScaledScreen.h"

#include <functional>

class QLabel;

namespace oribel {

class LabelBox;

class ResultScreen : public ScaledScreen {
    Q_OBJECT
public:
    // isSuiteKey: whether a typed character acts as the "Suite" box (the module's controller decides).
    ResultScreen(bool (*isSuiteKey)(char32_t), bool suiteOnClick, QWidget* parent);

    LabelBox* suiteBox() const { return m_suiteBox; }
    // The screen's title: yellow bold Arial across the top.
    QLabel* addTitle(const QString& text);

protected:
    // `button`: the "Suite" box or its keys, rather than a click elsewhere on the screen.
    virtual void suite(bool button) = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool (*m_isSuiteKey)(char32_t);
    bool m_suiteOnClick;
    LabelBox* m_suiteBox;
};

// A result screen built whole by its module's function: its "Suite" calls `suite`.
class SessionResultScreen : public ResultScreen {
    Q_OBJECT
public:
    SessionResultScreen(const QString& name, bool (*isSuiteKey)(char32_t), bool suiteOnClick,
                        std::function<void(bool button)> suite, QWidget* parent);

protected:
    void suite(bool button) override;

private:
    std::function<void(bool)> m_suite;
};

} // namespace oribel
