// SPDX-License-Identifier: MIT
// Runs the built tavelor-solve as a user runs it, in a temporary folder of the test's own:
// arguments quoted for the shell, standard input from a file, output, errors and status kept.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavelor::test {

struct Execution {
    std::string sortie;
    std::string erreurs;
    int statut = -1;
};

inline std::string lire(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// CTest runs the tests side by side, and other users' runs may have left folders of theirs.
inline std::filesystem::path dossier_du_test() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string("tavelor_solve_") + test->test_suite_name() + "." + test->name();
    std::replace(nom.begin(), nom.end(), '/', '_');
    std::string modele = (std::filesystem::temp_directory_path() / (nom + "_XXXXXX")).string();
    if (::mkdtemp(modele.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder: " << modele;
    }
    return modele;
}

inline Execution lancer(const std::vector<std::string>& arguments, const std::string& entree = "") {
    namespace fs = std::filesystem;
    const fs::path dossier = dossier_du_test();
    std::ofstream(dossier / "entree", std::ios::binary) << entree;
    std::string commande = "'" TAVELOR_SOLVE "'";
    for (const std::string& a : arguments) {
        std::string cite;
        for (char c : a) {
            cite += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        commande += " '" + cite + "'";
    }
    commande += " <'" + (dossier / "entree").string() + "' >'" + (dossier / "sortie").string() +
                "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    Execution e;
    e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    e.sortie = lire(dossier / "sortie");
    e.erreurs = lire(dossier / "erreurs");
    fs::remove_all(dossier);
    return e;
}

} // namespace tavelor::test
