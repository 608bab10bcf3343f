// SPDX-License-Identifier: MIT
#include "analyse/facon.h"

#include "base/citation.h"

#include <array>
#include <utility>

namespace tavelor {
namespace {

// No draw has more: six numbers to an expression, five steps on six plates.
constexpr int nombres_max = nombre_plaques;
constexpr int etapes_max = nombre_plaques - 1;

// A line end is a separateur between steps but a plain blank inside an expression; autre stands
// for a byte that starts nothing known, and a reader refuses it.
enum class Genre { nombre, signe, ouvrante, fermante, egal, separateur, fin, autre };

// Offsets debut and fin are bytes in the text, fin excluded. The value in nombre means something
// only when genre is Genre::nombre and trop_grand is false.
struct Jeton {
    Genre genre = Genre::fin;
    char signe = 0;
    std::int64_t nombre = 0;
    bool trop_grand = false;
    std::size_t debut = 0;
    std::size_t fin = 0;
};

// Near the end of the text substr gives a shorter piece, which compares unequal, so a sequence of
// several bytes can be tested without a bounds check; i itself must not pass the end, or substr
// throws.
bool commence_par(std::string_view texte, std::size_t i, std::string_view mot) {
    return texte.substr(i, mot.size()) == mot;
}

// The length of the blank at texte[i], 0 when none: ASCII blanks and the no-break spaces a
// French keyboard puts before a colon; a line end too, but between steps.
std::size_t longueur_blanc(std::string_view texte, std::size_t i, bool en_etapes) {
    const char c = texte[i];
    if (c == ' ' || c == '\t' || c == '\r' || (c == '\n' && !en_etapes)) {
        return 1;
    }
    // The returned lengths are UTF-8 byte counts: U+00A0 takes two bytes, U+202F and U+2009 three.
    // A wrong count would leave the cursor in the middle of a character.
    if (commence_par(texte, i, "\u00a0")) {
        return 2;
    }
    if (commence_par(texte, i, "\u202f") || commence_par(texte, i, "\u2009")) {
        return 3;
    }
    return 0;
}

// Folds each accepted spelling into one of four signs, '+', '-', 'x' or '/', so the readers and
// the writer deal with no others.
struct Signe {
    std::string_view texte;
    char signe;
};
// The minus sign and the en dash a word processor puts for a hyphen; the middle dot and the dot
// operator for a product.
constexpr Signe signes[] = {{"+", '+'},      {"-", '-'},      {"\u2212", '-'}, {"\u2013", '-'},
                            {"x", 'x'},      {"X", 'x'},      {"*", 'x'},      {"\u00d7", 'x'},
                            {"\u00b7", 'x'}, {"\u22c5", 'x'}, {"/", '/'},      {":", '/'},
                            {"\u00f7", '/'}};

// Skips blanks, then reads one token and moves i just past it. At the end of the text it gives fin
// and leaves i there, so asking again gives fin again; any other token moves i by at least one
// byte, which is what lets the callers' loops finish.
Jeton jeton_suivant(std::string_view texte, std::size_t& i, bool en_etapes) {
    while (i < texte.size()) {
        const std::size_t l = longueur_blanc(texte, i, en_etapes);
        if (l == 0) {
            break;
        }
        i += l;
    }
    Jeton j;
    j.debut = i;
    if (i == texte.size()) {
        j.fin = i;
        return j;
    }
    const char c = texte[i];
    if (c >= '0' && c <= '9') {
        j.genre = Genre::nombre;
        while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') {
            const int chiffre = texte[i] - '0';
            // Once a digit overflows, the flag short-circuits the arithmetic, yet the loop still
            // eats the remaining digits so that the token covers the whole number.
            // 9223372036854775807 fits; with a final 8 the addition overflows.
            j.trop_grand = j.trop_grand || __builtin_mul_overflow(j.nombre, 10, &j.nombre) ||
                           __builtin_add_overflow(j.nombre, chiffre, &j.nombre);
            ++i;
        }
        j.fin = i;
        return j;
    }
    j.genre = Genre::autre;
    std::size_t longueur = 1;
    if (c == '(' || c == ')' || c == '=') {
        j.genre = c == '(' ? Genre::ouvrante : c == ')' ? Genre::fermante : Genre::egal;
    } else if (c == ',' || c == ';' || c == '\n') {
        // A line end gets this far only when reading steps, since longueur_blanc has already
        // skipped it otherwise.
        j.genre = Genre::separateur;
    } else {
        for (const Signe& s : signes) {
            if (commence_par(texte, i, s.texte)) {
                j.genre = Genre::signe;
                j.signe = s.signe;
                longueur = s.texte.size();
                break;
            }
        }
    }
    i += longueur;
    j.fin = i;
    return j;
}

bool suite_utf8(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// "illisible à partir de « x ) »": the rest of the line from `debut`, blanks at its end left out,
// cut short after a few characters.
std::string raison_illisible(std::string_view texte, std::size_t debut) {
    // A debut at the end of the text, or on a line end, leaves nothing to quote, hence the
    // separate "à la fin" wording below.
    std::string_view reste = texte.substr(debut);
    reste = reste.substr(0, reste.find('\n'));
    while (!reste.empty() &&
           (reste.back() == ' ' || reste.back() == '\t' || reste.back() == '\r')) {
        reste.remove_suffix(1);
    }
    if (reste.empty()) {
        return "illisible à la fin";
    }
    return "illisible à partir de « " + citer(reste) + " »";
}

// Reads one way: the expression or the steps, into `facon`, until the end or the first fault.
class Lecteur {
  public:
    // Keeps a view and a reference, so both the text and the Facon must outlive the reader.
    Lecteur(std::string_view texte, Facon& facon) : texte_(texte), facon_(facon) {}

    // The form has to be settled before the first call to suivant, which uses it to decide whether
    // a line end is a blank or a separator.
    void lire() {
        facon_.en_etapes = en_etapes();
        if (facon_.en_etapes) {
            lire_etapes();
        } else {
            lire_expression();
        }
    }

  private:
    // Steps when the first '=' follows a separator, or a single operation "a op b" and comes
    // before its result; an expression otherwise, "= N" or a bare "=" after it included.
    bool en_etapes() const {
        if (texte_.find('=') == std::string_view::npos) {
            return false;
        }
        std::size_t i = 0;
        // Three tokens are enough to recognise "a op b"; a fifth one before '=' settles for an
        // expression. "3 + 4 = 7" is a step, while "(3 + 4) = 7" has five tokens before its '='
        // and is an expression.
        std::array<Genre, 4> avant{};
        std::size_t n = 0;
        for (;;) {
            // Looks ahead with its own index, so i_ stays at the start for the real reading, and
            // in step mode, so that line ends show up as separators.
            const Jeton j = jeton_suivant(texte_, i, true);
            if (j.genre == Genre::separateur) {
                return true;
            }
            if (j.genre == Genre::egal || j.genre == Genre::fin) {
                break;
            }
            if (n == avant.size()) {
                return false;
            }
            avant[n++] = j.genre;
        }
        if (n != 3 || avant[0] != Genre::nombre || avant[1] != Genre::signe ||
            avant[2] != Genre::nombre) {
            return false;
        }
        return jeton_suivant(texte_, i, true).genre != Genre::fin;
    }

    Jeton suivant() { return jeton_suivant(texte_, i_, facon_.en_etapes); }

    // Records the first fault only; false, so that a reader can return it.
    bool refuser(Erreur erreur, std::string raison, std::size_t position) {
        // Later faults are dropped, which keeps raison and position on the place where reading
        // first went wrong.
        if (facon_.erreur == Erreur::aucune) {
            facon_.erreur = erreur;
            facon_.raison = std::move(raison);
            facon_.position = position;
        }
        return false;
    }

    bool illisible(const Jeton& j) {
        return refuser(Erreur::illisible, raison_illisible(texte_, j.debut), j.debut);
    }

    // A number token that fits, else the fault.
    bool nombre(const Jeton& j) {
        if (j.genre != Genre::nombre) {
            return illisible(j);
        }
        if (j.trop_grand) {
            std::string chiffres(texte_.substr(j.debut, j.fin - j.debut));
            if (chiffres.size() > citation_max) {
                chiffres = chiffres.substr(0, citation_max) + "…";
            }
            return refuser(Erreur::trop_grand, chiffres + " est trop grand", j.debut);
        }
        return true;
    }

    // An opening parenthesis would rank 2 here, so the loop that compares priorities tests for '('
    // first.
    static int priorite(char signe) { return signe == '+' || signe == '-' ? 1 : 2; }

    // Two-stack operator-precedence reading. A node is appended after both its operands, so after
    // a faultless reading the last node is the root, which texte_expression relies on. "3 + 4 x 5"
    // gives the nodes 3, 4, 5, x, +.
    void lire_expression() {
        std::vector<int> valeurs;      // nodes not yet an operand
        std::vector<Noeud> operateurs; // signs waiting for their right operand, and '('
        // Joins the top sign to the two top operands, the right one first because it was pushed
        // last; the new node's index then takes the left one's place. Both operands exist because
        // reductions happen only once an operand has just been completed.
        auto reduire = [&] {
            Noeud n = operateurs.back();
            operateurs.pop_back();
            n.droite = valeurs.back();
            valeurs.pop_back();
            n.gauche = valeurs.back();
            valeurs.back() = static_cast<int>(facon_.noeuds.size());
            facon_.noeuds.push_back(n);
        };
        int nombres = 0;
        // True at the start, after a sign and after '('; false after a number or ')'. A sign where
        // a number is due is therefore refused, so "-3 + 5" is unreadable from its first
        // character.
        bool attend_nombre = true;
        for (;;) {
            const Jeton j = suivant();
            if (attend_nombre) {
                if (j.genre == Genre::ouvrante) {
                    operateurs.push_back(Noeud{'(', 0, -1, -1, j.debut});
                    continue;
                }
                // Empty means that nothing at all was read: "3 +" or a lone "(" is reported as
                // unreadable at the end instead.
                if (j.genre == Genre::fin && facon_.noeuds.empty() && operateurs.empty()) {
                    refuser(Erreur::vide, "la façon est vide", j.debut);
                    return;
                }
                if (!nombre(j)) {
                    return;
                }
                if (++nombres > nombres_max) {
                    refuser(Erreur::trop_de_nombres,
                            "plus de " + std::to_string(nombres_max) + " nombres", j.debut);
                    return;
                }
                valeurs.push_back(static_cast<int>(facon_.noeuds.size()));
                facon_.noeuds.push_back(Noeud{0, j.nombre, -1, -1, j.debut});
                attend_nombre = false;
            } else if (j.genre == Genre::signe) {
                // The >= groups equal priorities from the left: in "9 - 3 - 2" the second '-'
                // first reduces 9 - 3, giving 4, where a strict > would give 9 - (3 - 2), 8. In "3
                // + 4 x 5" the '+' ranks lower and waits.
                while (!operateurs.empty() && operateurs.back().signe != '(' &&
                       priorite(operateurs.back().signe) >= priorite(j.signe)) {
                    reduire();
                }
                operateurs.push_back(Noeud{j.signe, 0, -1, -1, j.debut});
                attend_nombre = true;
            } else if (j.genre == Genre::fermante) {
                while (!operateurs.empty() && operateurs.back().signe != '(') {
                    reduire();
                }
                if (operateurs.empty()) {
                    illisible(j);
                    return;
                }
                // The group's value is already on top of valeurs, so the parenthesis leaves no
                // node and a sign or another ')' may follow.
                operateurs.pop_back();
            } else if (j.genre == Genre::fin || j.genre == Genre::egal) {
                // Working from the top of the stack reports the innermost open parenthesis: "((3 +
                // 4" points at the second one.
                while (!operateurs.empty()) {
                    if (operateurs.back().signe == '(') {
                        refuser(Erreur::parenthese_non_fermee, "parenthèse non fermée",
                                operateurs.back().position);
                        return;
                    }
                    reduire();
                }
                if (j.genre == Genre::egal) {
                    lire_total(j);
                }
                return;
            } else {
                // Two operands side by side end up here, such as "3 4" or "3 (4 + 5)": no product
                // is implied.
                illisible(j);
                return;
            }
        }
    }

    // After an expression's "=": the value the player meant, maybe none, then the end.
    void lire_total(const Jeton& egal) {
        // Set even when no value follows; total_ecrit is what tells "= N" from a bare "=".
        facon_.egal = true;
        facon_.position_egal = egal.debut;
        Jeton j = suivant();
        if (j.genre == Genre::fin) {
            return;
        }
        const bool moins = j.genre == Genre::signe && j.signe == '-';
        if (moins) {
            j = suivant();
        }
        if (!nombre(j)) {
            return;
        }
        facon_.total_ecrit = true;
        // The digits were read as a non-negative 64-bit value, so negating them cannot overflow.
        facon_.total = moins ? -j.nombre : j.nombre;
        j = suivant();
        if (j.genre != Genre::fin) {
            illisible(j);
        }
    }

    bool attendre(const Jeton& j, Genre genre) { return j.genre == genre || illisible(j); }

    // Reads "a op b = c" repeatedly; extra separators between steps or at the end are skipped. A
    // step is stored before the token after it is checked, so etapes can be partly filled when
    // erreur is set.
    void lire_etapes() {
        for (;;) {
            Jeton j = suivant();
            if (j.genre == Genre::separateur) {
                continue;
            }
            if (j.genre == Genre::fin) {
                return;
            }
            // Tested when another step begins, so separators after the fifth step are still
            // accepted.
            if (facon_.etapes.size() == etapes_max) {
                refuser(Erreur::trop_d_etapes, "plus de " + std::to_string(etapes_max) + " étapes",
                        j.debut);
                return;
            }
            EtapeEcrite e;
            e.position_gauche = j.debut;
            if (!nombre(j)) {
                return;
            }
            e.gauche = j.nombre;
            j = suivant();
            if (!attendre(j, Genre::signe)) {
                return;
            }
            e.signe = j.signe;
            e.position_signe = j.debut;
            j = suivant();
            e.position_droite = j.debut;
            if (!nombre(j)) {
                return;
            }
            e.droite = j.nombre;
            j = suivant();
            // A step that stops short gets its own message; any other token here, as in "3 + 4 + 5
            // = 12" among steps, is unreadable from that token.
            if (j.genre == Genre::separateur || j.genre == Genre::fin) {
                refuser(Erreur::egal_attendu, "« = » attendu", j.debut);
                return;
            }
            if (!attendre(j, Genre::egal)) {
                return;
            }
            j = suivant();
            // Taken before the sign is skipped, so for a negative result it points at the minus.
            e.position_resultat = j.debut;
            // A negative result reads, so that the step is refused for its difference.
            const bool moins = j.genre == Genre::signe && j.signe == '-';
            if (moins) {
                j = suivant();
            }
            if (!nombre(j)) {
                return;
            }
            e.resultat = moins ? -j.nombre : j.nombre;
            facon_.etapes.push_back(e);
            j = suivant();
            if (j.genre != Genre::separateur && j.genre != Genre::fin) {
                illisible(j);
                return;
            }
            if (j.genre == Genre::fin) {
                return;
            }
        }
    }

    std::string_view texte_;
    Facon& facon_;
    std::size_t i_ = 0;
};

// An operand in the plain writing: in parentheses when reading it bare would regroup the way.
void ecrire_noeud(const std::vector<Noeud>& noeuds, int k, std::string& sortie) {
    const Noeud& n = noeuds[static_cast<std::size_t>(k)];
    // A zero signe marks a number; the other nodes carry their operation.
    if (n.signe == 0) {
        sortie += std::to_string(n.nombre);
        return;
    }
    const auto priorite = [&](int m) {
        const char s = noeuds[static_cast<std::size_t>(m)].signe;
        return s == 0 ? 3 : s == '+' || s == '-' ? 1 : 2;
    };
    const int p = priorite(k);
    // Reading groups from the left, so a left operand needs parentheses only when weaker, a right
    // one also when equal: (9 - 3) - 2 comes out as "9 - 3 - 2", but "9 - (3 - 2)" keeps its own,
    // as does "3 + (4 + 5)".
    const bool autour_gauche = priorite(n.gauche) < p;
    const bool autour_droite = priorite(n.droite) <= p;
    sortie += autour_gauche ? "(" : "";
    ecrire_noeud(noeuds, n.gauche, sortie);
    sortie += autour_gauche ? ") " : " ";
    sortie += n.signe;
    sortie += autour_droite ? " (" : " ";
    ecrire_noeud(noeuds, n.droite, sortie);
    sortie += autour_droite ? ")" : "";
}

} // namespace

// Faults come back inside the Facon, through erreur, raison and position, so callers must check
// erreur before using the nodes or steps.
Facon lire_facon(std::string_view texte) {
    Facon facon;
    Lecteur(texte, facon).lire();
    if (facon.erreur == Erreur::aucune && facon.en_etapes && facon.etapes.empty()) {
        facon.erreur = Erreur::vide;
        facon.raison = "la façon est vide";
    }
    return facon;
}

// Gives one plain spelling that lire_facon reads back in the same form, and an empty string for a
// faulty way. A bare "=" is dropped, since only a written total is put back.
std::string texte_facon(const Facon& facon) {
    std::string sortie;
    if (facon.erreur != Erreur::aucune) {
        return sortie;
    }
    if (!facon.en_etapes) {
        sortie = texte_expression(facon);
        if (facon.total_ecrit) {
            // A single operation bare before "= N" would read back as a step, judged otherwise.
            if (facon.noeuds.size() == 3) {
                sortie = "(" + sortie + ")";
            }
            sortie += " = " + std::to_string(facon.total);
        }
        return sortie;
    }
    for (const EtapeEcrite& e : facon.etapes) {
        sortie += sortie.empty() ? "" : ", ";
        sortie += std::to_string(e.gauche) + " " + e.signe + " " + std::to_string(e.droite) +
                  " = " + std::to_string(e.resultat);
    }
    return sortie;
}

// Starts from the last node as the root, which holds after a faultless reading. Steps have no
// nodes and give an empty string; a total is left for texte_facon to add.
std::string texte_expression(const Facon& facon) {
    std::string sortie;
    if (!facon.noeuds.empty()) {
        ecrire_noeud(facon.noeuds, static_cast<int>(facon.noeuds.size()) - 1, sortie);
    }
    return sortie;
}

// Turns a byte position into a count of characters by skipping UTF-8 continuation bytes. In "3 ×
// 4" the 4 is at byte 5 but has 4 characters before it, as × takes two bytes. An octet past the
// end counts the whole text.
std::size_t caracteres_avant(std::string_view texte, std::size_t octet) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < octet && k < texte.size(); ++k) {
        n += suite_utf8(texte[k]) ? 0 : 1;
    }
    return n;
}

} // namespace tavelor
