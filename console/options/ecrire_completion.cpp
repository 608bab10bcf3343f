// SPDX-License-Identifier: MIT
// Fills the bash completion's lists of questions from the table of questions, and of the options
// that take a value from the table of options, at build time: ecrire_completion MODELE SORTIE.
#include "console/options/options.h"
#include "console/questions/questions.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavelor::console;

std::string liste(const std::vector<std::string_view>& noms) {
    std::string texte;
    for (const std::string_view nom : noms) {
        // Appended piece by piece: a literal before a temporary string makes GCC 12 see an
        // overlap in the copy that cannot happen (-Wrestrict).
        texte += texte.empty() ? "" : " ";
        texte += nom;
    }
    return texte;
}

std::string questions_du_mode(Modes mode) {
    std::vector<std::string_view> noms;
    for (const Question& q : questions()) {
        if (!q.option.empty() && (q.modes & mode) != 0) {
            noms.push_back(q.option);
        }
    }
    return liste(noms);
}

// Each pair as one quoted word: '--a --b'.
std::string exclusions() {
    std::string liste;
    for (const Question& q : questions()) {
        for (const std::string_view autre : q.exclut) {
            liste += liste.empty() ? "'" : " '";
            liste += q.option;
            liste += ' ';
            liste += autre;
            liste += '\'';
        }
    }
    return liste;
}

void remplacer(std::string& texte, std::string_view marque, const std::string& valeur) {
    for (auto k = texte.find(marque); k != std::string::npos; k = texte.find(marque, k)) {
        texte.replace(k, marque.size(), valeur);
        k += valeur.size();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage : ecrire_completion MODELE SORTIE\n";
        return 2;
    }
    std::ifstream modele(argv[1], std::ios::binary);
    std::string texte((std::istreambuf_iterator<char>(modele)), std::istreambuf_iterator<char>());
    if (!modele) {
        std::cerr << "ecrire_completion : lecture de " << argv[1] << " impossible\n";
        return 2;
    }
    remplacer(texte, "@QUESTIONS@", questions_du_mode(en_entrees));
    remplacer(texte, "@QUESTIONS_BILAN@", questions_du_mode(en_bilan));
    remplacer(texte, "@OPTIONS_GENERER@", liste(options_du_mode(en_generer)));
    remplacer(texte, "@OPTIONS_JOUER@", liste(options_du_mode(en_jouer)));
    remplacer(texte, "@EXCLUSIONS@", exclusions());
    remplacer(texte, "@VALEURS@", liste(options_a_valeur()));
    remplacer(texte, "@OPTIONS_VARIANTES@", liste(options_du_mode(en_variantes)));
    remplacer(texte, "@OPTIONS_FUSIONNER@", liste(options_du_mode(en_fusionner)));
    std::ofstream sortie(argv[2], std::ios::binary);
    sortie << texte;
    sortie.close();
    if (!sortie) {
        std::cerr << "ecrire_completion : écriture de " << argv[2] << " impossible\n";
        return 2;
    }
    return 0;
}
