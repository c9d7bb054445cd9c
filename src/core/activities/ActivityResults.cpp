/*
 * Builds the EAR and EAR5 result texts as single strings. Ratings and items are matched by
 * position alone: notes[i] rates the item of rank i + 1, fetched through activite() or metier().
 * The EAR text skips a group that holds nothing, while the EAR5 text keeps its three headings. No
 * file or station is read here, so the same arguments give the same text.
 */
#include "activities/ActivityResults.h"

#include "storage/TextFormat.h"

#include <algorithm>
#include <array>

namespace oribel {

namespace {

const std::string Br = CrLf;
const std::string Puce = " >>- ";

struct Group {
    int note;
    const char* heading;
};

// The order of the entries is the order of the groups in the text. A rating outside 0 to 4 matches
// no entry, and its activity is not listed.
const std::array<Group, 5> EarGroups = {{
    {4, "  Vous avez trouvé les activités suivantes très intéressantes "},
    {3, "  Vous avez trouvé les activités suivantes intéressantes "},
    {2, " Vous avez jugé les activités suivantes sans intérêt"},
    {1, " Vous avez jugé les activités suivantes peu intéressantes"},
    {0, " Vous avez jugé les suivantes très peu intéressantes"},
}};

} // namespace

std::string libelleReference(int sourceDocumentaire) {
    switch (sourceDocumentaire) {
    case 0:
        return "    Casier : ";
    case 1:
        return "   Domaine : ";
    // The empty label is also the signal by which texteResultatEAR leaves the references out.
    default:
        return {};
    }
}

const ItemActivite& activite(const FichierActivites& file, int i) {
    // Static, so that the reference returned for a rank outside the file outlives the call. For a
    // valid rank the reference points into `file` and lasts no longer than it does.
    static const ItemActivite none;
    return i >= 1 && i <= static_cast<int>(file.items.size()) ? file.items[static_cast<std::size_t>(i - 1)] : none;
}

const Metier& metier(const FichierMetiers& file, int i) {
    static const Metier none;
    return i >= 1 && i <= static_cast<int>(file.items.size()) ? file.items[static_cast<std::size_t>(i - 1)] : none;
}

std::string texteResultatEAR(const FichierActivites& file, const std::vector<int>& notes, int sourceDocumentaire) {
    const std::string label = libelleReference(sourceDocumentaire);
    std::string text;
    for (const Group& group : EarGroups) {
        if (std::find(notes.begin(), notes.end(), group.note) == notes.end())
            continue;
        // The blank line depends on the rating, not on what was written before: with notes {3, 1},
        // both groups start with two line breaks, the first one included.
        text += (group.note == 4 ? "" : Br + Br) + group.heading + Br;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (notes[i] != group.note)
                continue;
            // Indexes start at 0 and ranks at 1: notes[0] belongs to the activity of rank 1.
            const ItemActivite& item = activite(file, static_cast<int>(i) + 1);
            text += Br + Puce + item.texte;
            if (group.note >= 3 && !label.empty())
                text += Br + label + item.reference;
        }
    }
    return text;
}

std::string texteResultatEAR5(const FichierMetiers& file, const std::vector<int>& notes, bool editionBelgique) {
    // Lists the trades whose rating passes `rated`, in the order of the file. With no match it
    // gives an empty string, which leaves the heading alone above it.
    auto trades = [&](auto rated, bool diplomas) {
        std::string part;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (!rated(notes[i]))
                continue;
            const Metier& trade = metier(file, static_cast<int>(i) + 1);
            part += Br + Puce + trade.nom;
            if (diplomas && !editionBelgique)
                part += Br + "   Formation(s) possible(s) : " + trade.formation1 + Br + "   " + trade.formation2;
        }
        return part;
    };
    // The last test has a lower bound, so a negative rating falls in no group and its trade is not
    // shown. With notes {4, 1, 3}, trade 1 comes under the first heading, trade 3 under the second
    // and trade 2 under the last.
    return "  Vous avez trouvé les activités suivantes très intéressantes " + Br +
           trades([](int n) { return n == 4; }, true) + Br + Br +
           "  Vous avez trouvé les activités suivantes intéressantes " + Br +
           trades([](int n) { return n == 3; }, true) + Br + Br +
           "  Vous avez trouvé les activités suivantes pas intéressantes " + Br +
           trades([](int n) { return n >= 0 && n <= 2; }, false);
}

std::string conseilDocumentation(int sourceDocumentaire) {
    // Ends the advice for sources 0 and 1 only; the default text already sends the reader to the
    // internet.
    const std::string internet = "Une recherche complémentaire sur internet peut être très profitable.";
    switch (sourceDocumentaire) {
    case 0:
        return "Il vous faudra consulter les casiers de l'autodoc du CIO ou du CDI de votre établissement" + Br + Br +
               internet;
    case 1:
        return "Il vous faudra consulter la documentation disponible au CIO ou au CDI de votre établissement" + Br +
               Br + internet;
    default:
        return "N'hésiter pas à aller sur Internet pour approfondir votre recherche documentaire";
    }
}

} // namespace oribel
