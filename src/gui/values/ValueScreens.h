// The screens of EVP and ELA: presentation pages, question screens and result screens. Each shows what its
// module's session holds and forwards clicks and keys to it.
#pragma once

#include "widgets/ResultScreen.h"
#include "widgets/ScaledScreen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace oribel {

class ElaSession;
class EvpSession;
class LabelBox;
class ModuleScreens;
class Station;

// Adds the factories of the EVP screens, and of the ELA screens.
void ajouterEcransEvp(ModuleScreens& screens);
void ajouterEcransEla(ModuleScreens& screens);

class oribel_Evp : public ScaledScreen {
    Q_OBJECT
public:
    oribel_Evp(Station& station, EvpSession& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EvpSession& m_module;
    QLabel* m_numQuestion = nullptr;
    std::array<QLabel*, 2> m_definitions{};
    std::array<LabelBox*, 2> m_boxes{};
};

class oribel_Evp5 : public ScaledScreen {
    Q_OBJECT
public:
    oribel_Evp5(Station& station, ElaSession& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ElaSession& m_module;
    QLabel* m_numQuestion = nullptr;
    std::array<QLabel*, 2> m_definitions{};
    std::array<QPushButton*, 2> m_buttons{};
};

class Oribel_ResValeur : public ResultScreen {
    Q_OBJECT
public:
    Oribel_ResValeur(Station& station, EvpSession& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    EvpSession& m_module;
};

class Oribel_ResValeur5 : public ResultScreen {
    Q_OBJECT
public:
    Oribel_ResValeur5(Station& station, ElaSession& module, QWidget* parent = nullptr);

protected:
    void suite(bool button) override;

private:
    ElaSession& m_module;
};

} // namespace oribel
