// The screens of the EAR: the rating screens with the activity in a band over its advice, and boxes to rate it.
#pragma once

#include "activities/RatingScreens.h"

class QLabel;

namespace oribel {

class EarSession;

// Adds the factories of the EAR screens.
void ajouterEcransEar(ModuleScreens& screens);

class Oribel_Ear : public RatingQuestionScreen {
    Q_OBJECT
public:
    Oribel_Ear(Station& station, EarSession& module, QWidget* parent = nullptr);
    void refresh() override;

private:
    EarSession& m_module;
    QLabel* m_affQuestion = nullptr;
    QLabel* m_conseil = nullptr;
};

} // namespace oribel
