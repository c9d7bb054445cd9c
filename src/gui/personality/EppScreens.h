// The screens of the EPP module: presentation, questionnaire and the four result screens.
// Each shows what the EppModule holds and forwards its clicks and keys to it.
#pragma once

#include "widgets/ScaledScreen.h"

#include <array>

class QLabel;
class QPushButton;

namespace oribel {

class ChartPicture;
class EppModule;
class Station;

class Oribel_PreEPP : public ScaledScreen {
    Q_OBJECT
public:
    Oribel_PreEPP(Station& station, EppModule& module, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EppModule& m_module;
};

class oribel_Epp : public ScaledScreen {
    Q_OBJECT
public:
    oribel_Epp(Station& station, EppModule& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EppModule& m_module;
    QLabel* m_numQuestion = nullptr;
    QLabel* m_affQuestion = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
};

// A result screen: Enter, space and S act as its "Suite"; on some screens a click anywhere else too.
class EppResultScreen : public ScaledScreen {
    Q_OBJECT
public:
    EppResultScreen(EppModule& module, bool suiteOnClick, QWidget* parent);

protected:
    // `button`: the "Suite" box or its keys, rather than a click elsewhere on the screen.
    virtual void suite(bool button) = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    EppModule& m_module;

private:
    bool m_suiteOnClick;
};

class ORIBEL_ResEpp : public EppResultScreen {
    Q_OBJECT
public:
    ORIBEL_ResEpp(Station& station, EppModule& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;
};

class Oribel_EtlEpp : public EppResultScreen {
    Q_OBJECT
public:
    Oribel_EtlEpp(Station& station, EppModule& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;
};

// Oribel_ResEpp2 (ranks 1 to 6) and Oribel_ResEpp3 (ranks 7 to 12).
class EppDescriptions : public EppResultScreen {
    Q_OBJECT
public:
    EppDescriptions(Station& station, EppModule& module, int page, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    int m_page;
};

} // namespace oribel
