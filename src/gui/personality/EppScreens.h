// The screens of the EPP module: presentation, questionnaire and the four result screens.
// Each shows what the EppSession holds and forwards its clicks and keys to it.
#pragma once

#include "widgets/ResultScreen.h"
#include "widgets/ScaledScreen.h"

#include <array>

class QLabel;
class QPushButton;

namespace oribel {

class ChartPicture;
class EppSession;
class ModuleScreens;
class Station;

// Adds the factories of the EPP screens.
void ajouterEcransEpp(ModuleScreens& screens);

class oribel_Epp : public ScaledScreen {
    Q_OBJECT
public:
    oribel_Epp(Station& station, EppSession& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EppSession& m_module;
    QLabel* m_numQuestion = nullptr;
    QLabel* m_affQuestion = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
};

// A result screen of the EPP: Enter, space and S act as its "Suite"; on some screens a click anywhere else too.
class EppResultScreen : public ResultScreen {
    Q_OBJECT
public:
    EppResultScreen(EppSession& module, bool suiteOnClick, QWidget* parent);

protected:
    EppSession& m_module;
};

class ORIBEL_ResEpp : public EppResultScreen {
    Q_OBJECT
public:
    ORIBEL_ResEpp(Station& station, EppSession& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;
};

class Oribel_EtlEpp : public EppResultScreen {
    Q_OBJECT
public:
    Oribel_EtlEpp(Station& station, EppSession& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;
};

// Oribel_ResEpp2 (ranks 1 to 6) and Oribel_ResEpp3 (ranks 7 to 12).
class EppDescriptions : public EppResultScreen {
    Q_OBJECT
public:
    EppDescriptions(Station& station, EppSession& module, int page, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    int m_page;
};

} // namespace oribel
