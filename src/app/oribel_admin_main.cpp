// oribel-admin: the operator's command-line tool over a station directory.
#include "storage/FileOps.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = "Usage : oribel-admin [--station DOSSIER] COMMANDE [ARGUMENTS...]\n"
                              "\n"
                              "Outil de l'opérateur d'une station ORIBEL. Il travaille dans le dossier de la station\n"
                              "(le dossier courant, ou celui donné par --station).\n"
                              "\n"
                              "Options :\n"
                              "  --station DOSSIER   dossier de la station (Oribel.Ini, Site.ini, fichiers d'items)\n"
                              "  --help              affiche cette aide\n";

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path station = oribel::currentDirectory();
    std::vector<std::string> command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (args[i] == "--station") {
            if (i + 1 >= args.size()) {
                std::cerr << "oribel-admin : --station attend un dossier.\n";
                return 2;
            }
            station = args[++i];
            continue;
        }
        command.push_back(args[i]);
    }
    if (!std::filesystem::is_directory(station)) {
        std::cerr << "oribel-admin : le dossier de station " << station.string() << " n'existe pas.\n";
        return 2;
    }
    if (command.empty()) {
        std::cerr << Usage;
        return 2;
    }
    std::cerr << "oribel-admin : commande inconnue : " << command.front() << "\n"
              << "Tapez oribel-admin --help pour la liste des commandes.\n";
    return 2;
}
