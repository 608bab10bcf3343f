// SPDX-License-Identifier: MIT
// Running the built tavelor-solve as a user runs it, for the console's tests: arguments, standard
// input, output, errors and status, each run in a fresh folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavelor_solve_test {

namespace fs = std::filesystem;

// The same numbers at every run, for the entries the tests make: hasard(n) is 0 to n - 1.
class Hasard {
  public:
    explicit Hasard(std::uint32_t graine) : graine_(graine) {}
    std::uint32_t operator()(std::uint32_t n) {
        graine_ = graine_ * 1664525u + 1013904223u;
        return (graine_ >> 8) % n;
    }

  private:
    std::uint32_t graine_;
};

struct Execution {
    std::string sortie;
    std::string erreurs;
    int statut = -1;
};

inline std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// The text's lines, without their line ends.
inline std::vector<std::string> lignes_de(const std::string& texte) {
    std::vector<std::string> v;
    std::istringstream s(texte);
    for (std::string l; std::getline(s, l);) {
        v.push_back(l);
    }
    return v;
}

// A folder of this test's own, made afresh: CTest runs the tests side by side, and other users'
// runs may have left folders of theirs in the temporary directory.
inline fs::path dossier_du_test() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string("tavelor_solve_") + test->test_suite_name() + "." + test->name();
    std::replace(nom.begin(), nom.end(), '/', '_');
    std::string modele = (fs::temp_directory_path() / (nom + "_XXXXXX")).string();
    if (::mkdtemp(modele.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder: " << modele;
    }
    return modele;
}

// The program on these arguments, quoted for the shell, without its redirections.
inline std::string commande_de(const std::vector<std::string>& arguments) {
    // The system's texts in English, whatever the user's language: the tests compare them.
    std::string commande = "LC_ALL=C '" TAVELOR_SOLVE "'";
    for (const std::string& a : arguments) {
        std::string cite;
        for (char c : a) {
            cite += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        commande += " '" + cite + "'";
    }
    return commande;
}

// Arguments are quoted for the shell; the input goes through a file, byte for byte.
inline Execution lancer(const std::vector<std::string>& arguments, const std::string& entree = "") {
    const fs::path dossier = dossier_du_test();
    fs::create_directories(dossier);
    std::ofstream(dossier / "entree", std::ios::binary) << entree;
    std::string commande = commande_de(arguments);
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

inline const std::string bloc_987 =
    " il faut obtenir   987    avec  :       5   6   6   8   25   100\n"
    "  5   +   6   =   11\n"
    "  100   -   8   =   92\n"
    "  11   x   92   =   1012\n"
    "  1012   -   25   =   987\n"
    "\n";
inline const std::string bloc_999 =
    " il faut obtenir   999    avec  :       1   2   3   4   5   6\n"
    "  il n'y a pas de solution !\n"
    "\n";
inline const std::string bloc_format = "FORMAT DES ENTREES INCORRECT\n\n";
inline const std::string bloc_valeurs = "VALEURS ENTREES INCORRECTES\n\n";

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    std::string sortie;
    int statut;
};

inline void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class TavelorSolve : public ::testing::TestWithParam<Cas> {};

// Under AddressSanitizer or ThreadSanitizer the address space cannot be limited: their shadow
// memory needs it all.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool espace_limitable = false;
#else
inline constexpr bool espace_limitable = true;
#endif

// Runs a bash script, in a fresh folder, with $TS standing for the program; its status (-1 for a
// signal), its standard error, and the folder's files it names.
struct Coquille {
    int statut = -1;
    std::string erreurs;
    std::vector<std::string> fichiers;
};

inline Coquille coquille(const std::string& script, const std::vector<std::string>& fichiers = {}) {
    const fs::path dossier = dossier_du_test();
    std::ofstream(dossier / "script.sh") << "export LC_ALL=C TS='" TAVELOR_SOLVE "'\n"
                                         << script << "\n";
    const std::string commande = "cd '" + dossier.string() + "' && bash script.sh 2>erreurs";
    const int brut = std::system(commande.c_str());
    Coquille c;
    c.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    c.erreurs = lire(dossier / "erreurs");
    for (const std::string& f : fichiers) {
        c.fichiers.push_back(lire(dossier / f));
    }
    fs::remove_all(dossier);
    return c;
}

// Each command line is refused with status 2, no output, and its line on standard error:
// "tavelor-solve : " then the message and the pointer to the help.
inline void refusees(const std::vector<std::pair<std::vector<std::string>, std::string>>& cas) {
    for (const auto& [arguments, message] : cas) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(e.erreurs, "tavelor-solve : " + message + " (voir tavelor-solve --help)\n");
    }
}

} // namespace tavelor_solve_test
