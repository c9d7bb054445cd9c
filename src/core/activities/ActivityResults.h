// What the EAR and EAR5 result screens show, from the items of the file and the ratings alone.
#pragma once

#include "activities/ItemFile.h"

#include <string>
#include <vector>

namespace oribel {

// The label before an activity's reference: "    Casier : " for Autodoc (0), "   Domaine : " for Kiosque (1);
// empty when the station serves no documentation system and references are not shown.
std::string libelleReference(int sourceDocumentaire);

// The activity of rank i (from 1) of the file, or an empty one past its end.
const ItemActivite& activite(const FichierActivites& file, int i);
const Metier& metier(const FichierMetiers& file, int i);

// The EAR result: groups of ratings 4, 3, 2, 1, 0 that hold an activity, each under its heading, the two
// interesting groups with their references. Lines joined with CR LF.
std::string texteResultatEAR(const FichierActivites& file, const std::vector<int>& notes, int sourceDocumentaire);

// The EAR5 result: the trades rated 4, then 3, with their diplomas except in the Belgian edition, then the
// others under one heading. The first two headings stand even over an empty group.
std::string texteResultatEAR5(const FichierMetiers& file, const std::vector<int>& notes, bool editionBelgique);

// The documentation advice of both result screens.
std::string conseilDocumentation(int sourceDocumentaire);

} // namespace oribel
