// Oribel.Ini read by the station, then its lines formatted again from what was read.
#include "FuzzSupport.h"

#include "station/ConfigurationFile.h"
#include "storage/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    // One station is built on the first input and kept for the whole run, so whatever
    // LireConfiguration() leaves untouched still carries the value of an earlier input.
    static fuzz::ScratchStation scratch;
    // The file goes into the scratch directory because the station was built over it; it has to be
    // written before LireConfiguration().
    fuzz::writeInput(NomFichierConfiguration, bytes);
    scratch.station.LireConfiguration();
    const Station& read = scratch.station;
    ConfigurationLines configuration;
    configuration.policeNom = read.PoliceNom;
    configuration.policeTaille = read.PoliceTaille;
    configuration.policeGras = read.PoliceGras;
    configuration.policeItalique = read.PoliceItalique;
    configuration.dossierResultats = read.DossierResultats;
    configuration.dossierCommun = read.DossierCommun;
    configuration.modePassation = read.ModePassation;
    configuration.sourceDocumentaire = read.SourceDocumentaire;
    configuration.editionBelgique = read.EditionBelgique;
    configuration.stopAffiche = read.StopAffiche;
    const std::vector<std::string> lines = formatConfiguration(configuration);
    // The number of lines must not depend on the values read: an empty or damaged file still gives
    // eleven.
    fuzz::check(lines.size() == 11);

    const std::string text = decodeWindows1252(bytes);
    const std::vector<std::string> values = splitConfigurationValues(text);
    for (const std::string& value : values)
        fuzz::check(value.find('\n') == std::string::npos);
    // The result is dropped: parsing only has to return on this text.
    parseConfiguration(text);
    return 0;
}
