// The screens of the EAR: presentation, questionnaire and result. Each shows what the EarSession holds and
// forwards its clicks and keys to it; Ctrl+M or Alt+M on the questionnaire opens the item-file editor.
#pragma once

#include "activities/RatingResultScreen.h"
#include "widgets/ScaledScreen.h"

#include <array>

class QLabel;

namespace oribel {

class EarSession;
class LabelBox;
class ModuleScreens;
class Station;

// Adds the factories of the EAR screens.
void ajouterEcransEar(ModuleScreens& screens);

class Oribel_Ear : public ScaledScreen {
    Q_OBJECT
public:
    Oribel_Ear(Station& station, EarSession& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Station& m_station;
    EarSession& m_module;
    QLabel* m_numQuestion = nullptr;
    QLabel* m_affQuestion = nullptr;
    QLabel* m_conseil = nullptr;
};

class Oribel_ResEAR : public RatingResultScreen {
    Q_OBJECT
public:
    Oribel_ResEAR(Station& station, EarSession& module, QWidget* parent = nullptr);
};

} // namespace oribel
