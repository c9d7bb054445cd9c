// The screens of the EAR5: the rating screens with the trade's name on a light band, a bar under it back to
// the choice, and buttons to rate it.
#pragma once

#include "activities/RatingScreens.h"

class QLabel;

namespace oribel {

class Ear5Session;

// Adds the factories of the EAR5 screens.
void ajouterEcransEar5(ModuleScreens& screens);

class oribel_Ear5 : public RatingQuestionScreen {
    Q_OBJECT
public:
    oribel_Ear5(Station& station, Ear5Session& module, QWidget* parent = nullptr);
    void refresh() override;

private:
    Ear5Session& m_module;
    QLabel* m_affQuestion = nullptr;
};

} // namespace oribel
