// The three introduction pages between "Départ" and identification: their texts for full or
// reduced passation and where "Suite", the keys and the return picture lead.
#pragma once

#include "station/EcranLu.h"
#include "station/Navigator.h"

#include <string>
#include <vector>

namespace oribel {

class Station;

class IntroController : public EcranLu {
public:
    // `page` is 2, 3 or 4 (Oribel_Page2 .. Oribel_Page4). Texts are fixed when the page is loaded.
    IntroController(Station& station, Navigator& navigator, int page);

    const std::string& titre() const { return m_titre; }
    const std::string& sousTitre() const { return m_sousTitre; } // page 2 only
    const std::vector<std::string>& lignes() const { return m_lignes; }
    // The title, the subtitle and the lines that are not empty.
    std::vector<std::string> textesLus() const override;

    void suite();
    void character(char32_t typed);
    void clickRetour();

private:
    Station& m_station;
    Navigator& m_navigator;
    int m_page;
    std::string m_titre;
    std::string m_sousTitre;
    std::vector<std::string> m_lignes;
};

} // namespace oribel
