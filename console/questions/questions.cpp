// SPDX-License-Identifier: MIT
// The table of questions: what each asks of the core, and how its answer is written.
#include "console/questions/questions.h"

#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "analyse/plus_simple.h"
#include "analyse/toutes.h"
#include "analyse/verifier.h"
#include "console/sortie/json.h"
#include "jeu/solution.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tavelor::console {
namespace {

// Answers the questions asked about an entry and keeps the table that drives them. Each question
// is a row: its option, its modes, the place its answer takes, what it excludes, its help and the
// function that answers. A row's index is also its bit in Reglages::questions, set by poser and
// read by posee, so parsing, exclusions, help and answers all work from the same rows. Options are
// expected to be set and checked with exclusion first; repondre_questions then runs the functions
// in writing order. Each function writes text when `lignes` is set and JSON fields when `champs`
// is set, and either may be null.
void fenetre(const Probleme& p, const Ecriture& e) {
    if (e.lignes != nullptr) {
        ecrire_solution(p.etat, *e.lignes);
    }
    if (e.champs != nullptr) {
        e.champs->champ("plaques", p.etat.plaques);
        e.champs->champ("cible", p.etat.nombre_a_trouver);
        e.champs->champ("trouve", p.etat.trouve);
        e.champs->champ("etapes", p.chemin);
    }
}

// The window's way is the answer whenever no way is shorter; one step is as short as it gets.
void le_plus_court(const Probleme& p, const Ecriture& e) {
    // Stays empty without a solution, which is not the same as an empty way: a solution in 0 steps
    // is a set value holding no step.
    std::optional<Chemin> court;
    if (p.etat.trouve) {
        // A way of 0 or 1 steps is kept without any search. From 2 steps on, plus_court gets the
        // window's way as its last argument, and when it returns nothing that same way is the
        // answer.
        court = p.chemin.size() > 1
                    ? plus_court(p.nombres, nombre_plaques, p.etat.nombre_a_trouver, p.chemin)
                          .value_or(p.chemin)
                    : p.chemin;
    }
    if (e.lignes != nullptr) {
        ecrire_plus_court(court, *e.lignes);
    }
    if (e.champs != nullptr) {
        // In the window's place: it leaves its own out.
        e.champs->champ("etapes", court.value_or(Chemin{}));
    }
}

// Found in the window's place (see repondre).
void le_plus_simple(const Probleme& p, const Ecriture& e) {
    // No search runs here: p.chemin must already hold the simplest way when this is called. The
    // optional keeps "no solution" apart from a solution in 0 steps for the text. In JSON both
    // give an empty "etapes", and the window's "trouve" field tells them apart.
    const std::optional<Chemin> simple = p.etat.trouve ? std::optional(p.chemin) : std::nullopt;
    if (e.lignes != nullptr) {
        ecrire_plus_court(simple, *e.lignes);
    }
    if (e.champs != nullptr) {
        e.champs->champ("etapes", simple.value_or(Chemin{}));
    }
}

// No way without a solution; but a solution may have no way, when it needs what the rules leave
// out (10 / 10 for a 1): then the count is 0.
void toutes(const Probleme& p, const Ecriture& e) {
    // The search for every way is skipped without a solution, and the JSON then gets a count of 0
    // and an empty list.
    const std::vector<std::string> facons =
        p.etat.trouve ? toutes_les_facons(p.nombres, nombre_plaques, p.etat.nombre_a_trouver)
                      : std::vector<std::string>{};
    if (e.lignes != nullptr) {
        // This answer replaces the window's lines, so without a solution it has to write the
        // window's report itself; otherwise the entry would get no such report. A solution with no
        // listed way still goes through ecrire_toutes, with an empty list.
        if (p.etat.trouve) {
            ecrire_toutes(facons, *e.lignes);
        } else {
            ecrire_solution(p.etat, *e.lignes);
        }
    }
    if (e.champs != nullptr) {
        e.champs->champ("nombre_de_facons", facons.size());
        e.champs->champ("toutes", facons);
    }
}

// The verdict on `p.facon`, in place of the window's answer; `e.refus` is set when the way is
// refused.
void verifier(const Probleme& p, const Ecriture& e) {
    const Verdict v = verifier_facon(p.etat.plaques, p.etat.nombre_a_trouver, p.facon);
    // Written for a valid way too, as false, so a value left from an earlier entry does not
    // survive. The reason below is set for a refused way alone: read it only when the way was
    // refused.
    if (e.refus != nullptr) {
        *e.refus = !v.valide;
    }
    if (e.raison != nullptr && !v.valide) {
        *e.raison = v.raison;
    }
    if (e.lignes != nullptr) {
        ecrire_jugement(v, *e.lignes);
    }
    if (e.champs == nullptr) {
        return;
    }
    ObjetJson& champs = *e.champs;
    champs.champ("plaques", p.etat.plaques);
    champs.champ("cible", p.etat.nombre_a_trouver);
    champs.champ("facon", v.facon);
    champs.champ("valide", v.valide);
    // "erreur" is the one field whose presence depends on the verdict; "valeur" and "ecart" stay
    // and turn null. Each ouvrir needs its fermer, or the fields that follow would land inside the
    // nested object.
    if (!v.valide) {
        champs.ouvrir("erreur");
        champs.champ("code", code_erreur(v.erreur));
        champs.champ("texte", v.raison);
        champs.champ("position", v.position);
        champs.fermer();
    }
    // The same fields for every way, null when a refused one has no value.
    champs.champ("valeur", v.valide ? std::optional(v.valeur) : std::nullopt);
    // Null rather than 0 for a refused way, because an "ecart" of 0 means the target was reached.
    champs.champ("ecart", v.valide ? std::optional(v.ecart) : std::nullopt);
    champs.champ("points", v.points);
    champs.ouvrir("meilleur");
    champs.champ("valeur", v.meilleur.valeur);
    champs.champ("ecart", v.meilleur.ecart);
    champs.champ("etapes", v.meilleur.etapes);
    champs.fermer();
}

void plus_proche(const Probleme& p, const Ecriture& e) {
    if (p.etat.trouve) {
        return;
    }
    std::optional<PlusProche> proche =
        plus_proche_sans_solution(p.nombres, nombre_plaques, p.etat.nombre_a_trouver);
    // With no closest value nothing is written, neither a line nor an empty "plus_proche" object,
    // just as when the target is found.
    if (!proche) {
        return;
    }
    // The simplest way is sought towards the closest value, not the target, which has no solution
    // here. If the target is 999 and the closest value 997, the search aims at 997. Only the way
    // changes: "valeur" and "ecart" keep what the first search gave, and its own way stays when
    // plus_simple returns nothing.
    if (p.simple) {
        proche->chemin = plus_simple(p.nombres, nombre_plaques, proche->valeur, proche->chemin)
                             .value_or(proche->chemin);
    }
    if (e.lignes != nullptr) {
        ecrire_plus_proche(*proche, *e.lignes);
    }
    if (e.champs != nullptr) {
        e.champs->ouvrir("plus_proche");
        e.champs->champ("valeur", proche->valeur);
        e.champs->champ("ecart", proche->ecart);
        e.champs->champ("etapes", proche->chemin);
        e.champs->fermer();
    }
}

// These lists must match the top-level names that each function writes. repondre_questions passes
// them to omettre so that an earlier answer leaves those fields out; a name missing from a list
// could be written twice in one object.
constexpr std::array<std::string_view, 4> champs_fenetre = {"plaques", "cible", "trouve", "etapes"};
constexpr std::array<std::string_view, 1> champs_plus_court = {"etapes"};
// The nested "etapes" is not listed: naming it would take the window's own "etapes" out of the
// object.
constexpr std::array<std::string_view, 1> champs_plus_proche = {"plus_proche"};
constexpr std::array<std::string_view, 2> champs_toutes = {"nombre_de_facons", "toutes"};
// Both stand in the report's place: the list has no one way to shorten.
constexpr std::array<std::string_view, 1> exclues_par_toutes = {"--plus-court"};
// One way in the report's place at a time; the verdict shows the simplest already.
constexpr std::array<std::string_view, 3> exclues_par_plus_simple = {"--plus-court", "--toutes",
                                                                     "--verifier"};
constexpr std::array<std::string_view, 9> champs_verifier = {
    "plaques", "cible", "facon", "valide", "erreur", "valeur", "ecart", "points", "meilleur"};
// Its input is not an entry alone.
constexpr std::array<std::string_view, 3> exclues_par_verifier = {"--plus-court", "--plus-proche",
                                                                  "--toutes"};
// Each is written in place of the whole game's summary.
constexpr std::array<std::string_view, 1> exclues_par_cible = {"--par-jeu"};

// The first row must stay the window's: posee treats its empty option as asked, and
// repondre_questions starts from index 0 as the default report. Names in `exclut` must equal
// another row's `option` exactly, since exclusion passes over a name it cannot find. Rows without
// a `repondre` are answered elsewhere.
constexpr std::array<Question, 8> table = {{
    {
        .option = "",
        .modes = en_entrees,
        .place = Place::rapport,
        .exclut = {},
        .aide = "",
        .aide_json = "\"plaques\", \"cible\", \"trouve\", \"etapes\" (des objets \"gauche\", "
                     "\"signe\", \"droite\", \"resultat\")",
        .champs = champs_fenetre,
        .lente = false,
        .repondre = fenetre,
    },
    {
        .option = "--plus-court",
        .modes = en_entrees,
        .place = Place::rapport,
        .exclut = {},
        .aide = "  --plus-court    les étapes de la première solution la plus courte, dans\n"
                "                  l'ordre de recherche de la fenêtre\n",
        .aide_json = "",
        .champs = champs_plus_court,
        .lente = false,
        .repondre = le_plus_court,
    },
    {
        .option = "--plus-simple",
        .modes = en_entrees,
        .place = Place::rapport,
        .exclut = exclues_par_plus_simple,
        .aide = "  --plus-simple   les étapes de la solution la plus simple : parmi les plus\n"
                "                  courtes, celles dont le plus grand résultat est le plus\n"
                "                  petit, la première dans l'ordre de la fenêtre ; avec\n"
                "                  --plus-proche sans solution, vers la valeur la plus proche\n"
                "                  (pas avec --plus-court, --toutes ni --verifier)\n",
        .aide_json = "",
        .champs = champs_plus_court,
        .lente = false,
        .repondre = le_plus_simple,
    },
    {
        .option = "--plus-proche",
        .modes = en_entrees,
        .place = Place::apres,
        .exclut = {},
        .aide = "  --plus-proche   sans solution, la valeur la plus proche de la cible (la plus\n"
                "                  basse à égalité) et les étapes pour l'obtenir\n",
        .aide_json = "avec --plus-proche sans solution, \"plus_proche\" (\"valeur\", \"ecart\", "
                     "\"etapes\")",
        .champs = champs_plus_proche,
        .lente = false,
        .repondre = plus_proche,
    },
    {
        .option = "--toutes",
        .modes = en_entrees,
        .place = Place::rapport,
        .exclut = exclues_par_toutes,
        .aide = "  --toutes        « nombre de façons : N » puis chaque façon distincte\n"
                "                  d'obtenir la cible, une par ligne (pas avec --plus-court)\n",
        .aide_json = "avec --toutes \"nombre_de_facons\" et \"toutes\" (les façons écrites)",
        .champs = champs_toutes,
        .lente = true,
        .repondre = toutes,
    },
    {
        .option = "--verifier",
        .modes = en_entrees,
        .place = Place::seule,
        .exclut = exclues_par_verifier,
        .aide = "  --verifier      juge la façon du joueur écrite après l'entrée (après « ; »\n"
                "                  sur l'entrée standard) : une expression, suivie ou non de\n"
                "                  « = N », ou des étapes « a + b = c » séparées par des\n"
                "                  virgules ou des « ; » ; le verdict, les points et le\n"
                "                  mieux possible (la solution la plus simple)\n",
        .aide_json = "avec --verifier, au lieu des champs de la fenêtre : \"plaques\", \"cible\", "
                     "\"facon\" (telle que lue), \"valide\", \"erreur\" si refusée (\"code\", "
                     "\"texte\", \"position\"), \"valeur\", \"ecart\", \"points\", \"meilleur\" "
                     "(\"valeur\", \"ecart\", \"etapes\")",
        .champs = champs_verifier,
        .lente = false,
        .repondre = verifier,
    },
    // The whole game's questions: console/questions/tableaux_bilan.h writes them.
    {
        .option = "--par-cible",
        .modes = en_bilan,
        .place = Place::rapport,
        .exclut = exclues_par_cible,
        .aide = "  --par-cible        au lieu du bilan, une ligne CSV par nombre à trouver :\n"
                "                     cible,jeux,grandes_0,…,grandes_4 (les jeux de plaques\n"
                "                     qui l'obtiennent, en tout puis par nombre de grandes\n"
                "                     plaques) ; avec --json, un objet \"cibles\", \"par_cible\"\n"
                "                     (des objets \"cible\", \"jeux\", \"grandes\")\n",
        .aide_json = "",
        .champs = {},
        .lente = false,
        .repondre = nullptr,
    },
    {
        .option = "--par-jeu",
        .modes = en_bilan,
        .place = Place::rapport,
        .exclut = {},
        .aide = "  --par-jeu          au lieu du bilan, une ligne CSV par jeu de plaques :\n"
                "                     plaque1,…,plaque6,cibles_atteintes,premiere_manquee\n"
                "                     (vide s'il les obtient toutes) ; avec --json, un objet\n"
                "                     \"cibles\", \"par_jeu\" (des objets \"plaques\",\n"
                "                     \"cibles_atteintes\", \"premiere_manquee\")\n",
        .aide_json = "",
        .champs = {},
        .lente = false,
        .repondre = nullptr,
    },
}};

// The 8 rows use indexes 0 to 7. A row at index 32 would make poser and posee shift a 32-bit value
// by its full width, which is undefined.
static_assert(table.size() <= 32, "Reglages::questions has a bit a row");

// The rows in the order their answers are written.
constexpr std::array<std::size_t, table.size()> ordre_d_ecriture = [] {
    std::array<std::size_t, table.size()> ordre{};
    std::size_t n = 0;
    // One pass for each place keeps table order within it. Here the result is 0, 1, 2, 4, 6, 7,
    // then 3 (--plus-proche), then 5 (--verifier). A place absent from this list would leave its
    // rows out and zeros at the end, repeating the window's row.
    for (const Place place : {Place::rapport, Place::apres, Place::seule}) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            if (table[k].place == place) {
                ordre[n++] = k;
            }
        }
    }
    return ordre;
}();

// Code points, not bytes: the help is in French.
std::size_t colonnes(std::string_view texte) {
    std::size_t n = 0;
    for (const char c : texte) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // "é" is C3 A9: C3 counts, A9 does not, so it takes one column.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// The paragraph's words, as many a line as fit in `largeur` columns.
std::string replier(std::string_view texte, std::size_t largeur) {
    std::string resultat;
    std::size_t ligne = 0;
    while (!texte.empty()) {
        const std::size_t blanc = texte.find(' ');
        const std::string_view mot = texte.substr(0, blanc);
        texte = blanc == texte.npos ? std::string_view() : texte.substr(blanc + 1);
        // Two blanks in a row give an empty word; skipping it folds them into one.
        if (mot.empty()) {
            continue;
        }
        // The 1 is the blank before the word. With a width of 75 and 70 columns used, a word of 4
        // fits exactly and one of 5 starts a new line. Testing `ligne > 0` lets a word wider than
        // the line stand alone instead of leaving an empty line before it.
        if (ligne > 0 && ligne + 1 + colonnes(mot) > largeur) {
            resultat += '\n';
            ligne = 0;
        } else if (ligne > 0) {
            resultat += ' ';
            ++ligne;
        }
        resultat += mot;
        ligne += colonnes(mot);
    }
    return resultat + '\n';
}

constexpr std::size_t largeur_aide = 75;

} // namespace

std::span<const Question> questions() {
    return table;
}

// The empty name is refused, so the window's row cannot be reached as an option. The same name in
// a mode that does not know it also gives nothing.
std::optional<std::size_t> question(std::string_view option, Mode mode) {
    const Modes m = en_mode(mode);
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (!option.empty() && table[k].option == option && (table[k].modes & m) != 0) {
            return k;
        }
    }
    return std::nullopt;
}

bool posee(const Reglages& reglages, std::size_t k) {
    return table[k].option.empty() || (reglages.questions >> k & 1u) != 0;
}

// Sets the bit without looking at exclusions; the caller runs exclusion once the options are in.
// Setting a question twice changes nothing.
void poser(Reglages& reglages, std::size_t k) {
    reglages.questions |= std::uint32_t{1} << k;
}

// Returns the first conflicting pair in table order, whatever the order typed: --plus-court
// --toutes gives "--toutes et --plus-court". Naming the conflict in one of the two rows is enough,
// because each question asked has its list checked against all the others.
std::optional<std::string> exclusion(const Reglages& reglages) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (!posee(reglages, k)) {
            continue;
        }
        for (const std::string_view autre : table[k].exclut) {
            const auto j = std::find_if(table.begin(), table.end(),
                                        [&](const Question& q) { return q.option == autre; });
            if (j != table.end() && posee(reglages, static_cast<std::size_t>(j - table.begin()))) {
                return std::string(table[k].option) + " et " + std::string(autre);
            }
        }
    }
    return std::nullopt;
}

std::string aide_questions(Modes mode) {
    std::string texte;
    for (const Question& q : table) {
        if ((q.modes & mode) != 0) {
            texte += q.aide;
        }
    }
    return texte;
}

// Meant to be asked after exclusion has refused the pair; if both bits are set, --par-cible wins
// because it is tried first.
Tableau tableau_demande(const Reglages& reglages) {
    for (const Tableau t : {Tableau::par_cible, Tableau::par_jeu}) {
        const auto k = question(t == Tableau::par_cible ? "--par-cible" : "--par-jeu", Mode::bilan);
        if (k && posee(reglages, *k)) {
            return t;
        }
    }
    return Tableau::aucun;
}

std::string aide_json(std::string_view debut) {
    std::vector<std::string_view> parties;
    // Follows the writing order, not the table's, so the paragraph lists the fields as they come
    // in the object.
    for (const std::size_t k : ordre_d_ecriture) {
        if (!table[k].aide_json.empty()) {
            parties.push_back(table[k].aide_json);
        }
    }
    std::string texte(debut);
    for (std::size_t k = 0; k < parties.size(); ++k) {
        // Four parts A, B, C, D come out as " A, B, C et, D". The full stop is added before
        // folding, so it counts in the width.
        texte += k == 0 ? " " : k + 1 == parties.size() ? " et, " : ", ";
        texte += parties[k];
    }
    return replier(texte + ".", largeur_aide);
}

bool seule_posee(const Reglages& reglages) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].place == Place::seule && posee(reglages, k)) {
            return true;
        }
    }
    return false;
}

// Writes one entry's whole answer. A question that stands alone is answered first and ends the
// call, with the caller's Ecriture passed on unchanged.
void repondre_questions(const Probleme& probleme, const Reglages& reglages,
                        const Ecriture& ecriture) {
    // Those that stand alone exclude every other question.
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].place == Place::seule && posee(reglages, k)) {
            table[k].repondre(probleme, ecriture);
            return;
        }
    }
    // The window's report stands unless a question asked takes its place.
    std::size_t au_rapport = 0;
    // The last question asked among those in the report's place gets the text lines. With
    // --plus-court alone this is 1, and the window, row 0, writes no line.
    for (std::size_t k = 1; k < table.size(); ++k) {
        if (table[k].place == Place::rapport && posee(reglages, k)) {
            au_rapport = k;
        }
    }
    for (std::size_t n = 0; n < ordre_d_ecriture.size(); ++n) {
        const std::size_t k = ordre_d_ecriture[n];
        if (!posee(reglages, k)) {
            continue;
        }
        if (ecriture.champs != nullptr) {
            // A field that a question written later gives too is its, in this one's place.
            ecriture.champs->tout_ecrire();
            // With --plus-court in JSON, the window writes "plaques", "cible" and "trouve" but
            // leaves out "etapes", which --plus-court then writes. tout_ecrire comes first in each
            // round, since omissions set for an earlier row would otherwise hide this row's own
            // fields.
            for (std::size_t m = n + 1; m < ordre_d_ecriture.size(); ++m) {
                if (posee(reglages, ordre_d_ecriture[m])) {
                    ecriture.champs->omettre(table[ordre_d_ecriture[m]].champs);
                }
            }
        }
        const bool ses_lignes = table[k].place == Place::apres || k == au_rapport;
        const Ecriture e{ses_lignes ? ecriture.lignes : nullptr, ecriture.champs, ecriture.refus,
                         ecriture.raison};
        // A row with neither lines nor fields to write is not called, which spares its search. In
        // text mode that is the case of the window when another question has its place.
        if (table[k].repondre != nullptr && (e.lignes != nullptr || e.champs != nullptr)) {
            table[k].repondre(probleme, e);
        }
    }
}

} // namespace tavelor::console
