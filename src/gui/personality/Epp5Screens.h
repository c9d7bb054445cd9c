// The screens of the EPP5 module: presentation, questionnaire and the two result screens. Each shows
// what the Epp5Session holds and forwards its clicks and keys to it.
#pragma once

#include "widgets/ResultScreen.h"
#include "widgets/ScaledScreen.h"

#include <array>

class QLabel;
class QPushButton;

namespace oribel {

class Epp5Session;
class ModuleScreens;
class Station;

// Adds the factories of the EPP5 screens.
void ajouterEcransEpp5(ModuleScreens& screens);

class oribel_epp5 : public ScaledScreen {
    Q_OBJECT
public:
    oribel_epp5(Station& station, Epp5Session& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Epp5Session& m_module;
    QLabel* m_numQuestion = nullptr;
    QLabel* m_affQuestion = nullptr;
    std::array<QPushButton*, 3> m_statementButtons{}; // Commande1
    std::array<QPushButton*, 5> m_actionButtons{};    // Commande2
};

class ORIBEL_ResEpp5 : public ResultScreen {
    Q_OBJECT
public:
    ORIBEL_ResEpp5(Station& station, Epp5Session& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    Epp5Session& m_module;
};

class Oribel_ResEpp25 : public ResultScreen {
    Q_OBJECT
public:
    Oribel_ResEpp25(Station& station, Epp5Session& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    Epp5Session& m_module;
};

} // namespace oribel
