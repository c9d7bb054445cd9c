// The screens of the EAR5: presentation, questionnaire and result. Each shows what the Ear5Session holds
// and forwards its clicks and keys to it; Ctrl+M or Alt+M on the questionnaire opens the item-file editor.
#pragma once

#include "activities/RatingResultScreen.h"
#include "widgets/ScaledScreen.h"

class QLabel;

namespace oribel {

class Ear5Session;
class ModuleScreens;
class Station;

// Adds the factories of the EAR5 screens.
void ajouterEcransEar5(ModuleScreens& screens);

class oribel_Ear5 : public ScaledScreen {
    Q_OBJECT
public:
    oribel_Ear5(Station& station, Ear5Session& module, QWidget* parent = nullptr);
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Station& m_station;
    Ear5Session& m_module;
    QLabel* m_numQuestion = nullptr;
    QLabel* m_affQuestion = nullptr;
};

class Oribel_ResEar5 : public RatingResultScreen {
    Q_OBJECT
public:
    Oribel_ResEar5(Station& station, Ear5Session& module, QWidget* parent = nullptr);
};

} // namespace oribel
