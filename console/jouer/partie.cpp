// SPDX-License-Identifier: MIT
#include "console/jouer/partie.h"

#include "analyse/verifier.h"
#include "base/alea.h"
#include "base/volet.h"
#include "console/jouer/saisie.h"
#include "console/signaux/interruption.h"
#include "console/sortie/statut.h"
#include "jeu/hasard_graine.h"
#include "jeu/tirage.h"

#include <fcntl.h>
#include <random>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace tavelor::console {
namespace {

struct Manche {
    Tirage tirage;
    Verdict verdict;
    bool a_temps = true;
};

// French counts 0 and 1 in the singular.
std::string compter(long n, const std::string& mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

std::string ligne_manche(std::size_t numero, const Manche& m) {
    std::string ligne =
        "  manche " + std::to_string(numero) + " : " + std::to_string(m.tirage.cible) + " avec";
    for (const std::int32_t p : m.tirage.plaques) {
        ligne += " " + std::to_string(p);
    }
    ligne += " : ";
    if (!m.a_temps) {
        ligne += "temps écoulé";
    } else if (!m.verdict.valide) {
        ligne += "refusé";
    } else {
        ligne += std::to_string(m.verdict.valeur);
    }
    return ligne + ", " + compter(m.verdict.points, "point");
}

void ecrire_lignes(const VoletMemoire& volet, std::ostream& sortie) {
    for (const std::string& l : volet.lignes) {
        sortie << l << '\n';
    }
}

// Every machine gives the same draws for a seed given; without one, the system's randomness.
std::uint64_t graine_de(const ReglagesJeu& reglages) {
    if (reglages.graine) {
        return *reglages.graine;
    }
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

// The time line, above the lines typed since: the cursor is saved, moved up to it, and put back,
// so that what the player is typing stays where it is.
void dire_le_temps(std::ostream& sortie, bool deja_dit, int secondes, int lignes) {
    const std::string texte = "  temps restant : " + std::to_string(secondes) + " s";
    if (!deja_dit) {
        sortie << texte << '\n';
    } else {
        sortie << "\0337\033[" << lignes + 1 << "A\r" << texte << "\033[K\0338";
    }
    sortie.flush();
}

// The terminal opened again for this program alone, without waiting: Ctrl+C empties its input
// between the wait that sees a line and the read, which must not then wait with the signals
// held. The shell's own descriptor keeps its flags.
class TerminalSansAttente {
  public:
    explicit TerminalSansAttente(int fd) : fd_(fd) {
        const char* nom = ::ttyname(fd);
        const int propre =
            nom == nullptr ? -1 : ::open(nom, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (propre >= 0) {
            fd_ = propre;
            propre_ = true;
        }
    }
    ~TerminalSansAttente() {
        if (propre_) {
            ::close(fd_);
        }
    }
    TerminalSansAttente(const TerminalSansAttente&) = delete;
    TerminalSansAttente& operator=(const TerminalSansAttente&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
    bool propre_ = false;
};

} // namespace

int jouer(const ReglagesJeu& reglages, int fd, std::ostream& sortie, Terminaux terminaux) {
    // The time line stands above the typed lines the terminal echoes.
    const bool terminal = terminaux.entree && terminaux.sortie;
    const std::uint64_t graine = graine_de(reglages);
    Alea alea(graine);
    std::optional<TerminalSansAttente> sans_attente;
    if (terminaux.entree) {
        sans_attente.emplace(fd);
        fd = sans_attente->fd();
    }
    Lecteur lecteur(fd);
    std::vector<Manche> jouees;
    int statut = statut_ok;
    for (int n = 0; n < reglages.manches && sortie && interruption() == 0; ++n) {
        Manche m;
        m.tirage = reglages.grandes < 0
                       ? tirer_comme_hasard(alea, reglages.valeurs_grandes)
                       : tirer_comme_hasard(alea, reglages.grandes, reglages.valeurs_grandes);
        sortie << ligne_tirage(m.tirage.plaques, m.tirage.cible) << '\n' << std::flush;
        std::optional<Horloge::time_point> limite;
        if (reglages.secondes > 0) {
            limite = Horloge::now() + std::chrono::seconds(reglages.secondes);
        }
        bool dit = false;
        const Saisie s = lecteur.lire(limite, [&](int secondes, int lignes) {
            if (terminal) {
                dire_le_temps(sortie, dit, secondes, lignes);
                dit = true;
            }
        });
        if (s.issue == Issue::fin || s.issue == Issue::interrompue || s.issue == Issue::erreur) {
            // The round cut short counts for nothing; its block is closed.
            sortie << '\n';
            if (s.issue == Issue::erreur) {
                signaler_errno("lecture de l'entrée standard impossible", s.erreur);
                statut = statut_erreur;
            }
            break;
        }
        VoletMemoire lignes;
        if (s.issue == Issue::delai) {
            m.a_temps = false;
            m.verdict.meilleur = meilleur_possible(m.tirage.plaques, m.tirage.cible);
            // What was typed and not sent is no answer: out of the input and off the screen.
            if (terminaux.entree) {
                ::tcflush(fd, TCIFLUSH);
            }
            if (terminal) {
                sortie << "\r\033[K";
            }
            lignes.ajouter_ligne("  temps écoulé");
            lignes.ajouter_ligne("  points : 0");
            ecrire_meilleur(m.verdict.meilleur, lignes);
        } else {
            m.verdict = verifier_facon(m.tirage.plaques, m.tirage.cible, s.facon);
            ecrire_jugement(m.verdict, lignes);
        }
        ecrire_lignes(lignes, sortie);
        sortie << '\n' << std::flush;
        jouees.push_back(std::move(m));
    }
    long total = 0;
    for (const Manche& m : jouees) {
        total += m.verdict.points;
    }
    sortie << "total : " << compter(total, "point") << " sur "
           << compter(static_cast<long>(jouees.size()), "manche") << " (graine " << graine << ")\n";
    for (std::size_t k = 0; k < jouees.size(); ++k) {
        sortie << ligne_manche(k + 1, jouees[k]) << '\n';
    }
    sortie.flush();
    return statut;
}

} // namespace tavelor::console
