// SPDX-License-Identifier: MIT
#include "console/jouer/partie.h"

#include "analyse/facon.h"
#include "base/volet.h"
#include "console/jouer/editeur.h"
#include "console/jouer/saisie.h"
#include "console/signaux/interruption.h"
#include "console/sortie/statut.h"
#include "jeu/tirage.h"
#include "partie/partie.h"

#include <fcntl.h>
#include <random>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace tavelor::console {
namespace {

Instant maintenant() {
    return std::chrono::duration_cast<Instant>(Horloge::now().time_since_epoch());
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

std::string sans_blancs(const std::string& ligne) {
    const auto debut = ligne.find_first_not_of(" \t");
    if (debut == std::string::npos) {
        return "";
    }
    return ligne.substr(debut, ligne.find_last_not_of(" \t") - debut + 1);
}

// One game on one input: the rounds read line by line, from the editor on a terminal that is
// also the output, else as they come.
class Jeu {
  public:
    Jeu(Partie& partie, std::ostream& sortie, int fd, Terminaux terminaux)
        : partie_(partie), sortie_(sortie), fd_(fd), terminaux_(terminaux), lecteur_(fd) {
        if (terminaux.entree && terminaux.sortie) {
            editeur_.emplace(fd, sortie);
            if (!editeur_->pret()) {
                editeur_.reset();
            }
        }
    }

    // The round drawn, played to its end; a reading ended otherwise than by a line or the
    // deadline cuts it short.
    Issue jouer_manche() {
        const Issue issue = terminaux_.entree ? au_terminal() : par_tube();
        return issue == Issue::ligne && partie_.manche().fin == FinManche::delai ? Issue::delai
                                                                                 : issue;
    }

    // After the deadline on a terminal: a second's pause, then what came meanwhile is dropped.
    void laisser_passer() {
        if (!terminaux_.entree) {
            return;
        }
        const auto fin = Horloge::now() + std::chrono::seconds(1);
        SignauxEnAttente signaux;
        while (interruption() == 0 && Horloge::now() < fin) {
            signaux.attendre(-1,
                             std::chrono::ceil<std::chrono::milliseconds>(fin - Horloge::now()));
        }
        ::tcflush(fd_, TCIFLUSH);
        lecteur_.oublier();
        if (editeur_) {
            editeur_->oublier();
        }
    }

  private:
    Issue lire(std::string& ligne) {
        std::optional<Horloge::time_point> limite;
        if (const auto echeance = partie_.echeance()) {
            limite = Horloge::time_point(std::chrono::duration_cast<Horloge::duration>(*echeance));
        }
        const Issue issue = editeur_ ? editeur_->lire_ligne(ligne, limite, erreur)
                                     : lecteur_.lire_ligne(ligne, limite, erreur);
        // A line sent at the deadline is too late.
        if (issue == Issue::delai || (issue == Issue::ligne && !partie_.en_cours(maintenant()))) {
            partie_.en_cours(maintenant());
            return Issue::delai;
        }
        return issue;
    }

    void ecrire(const VoletMemoire& lignes) {
        ecrire_lignes(lignes, sortie_);
        sortie_.flush();
    }

    void dire_indice() {
        if (const auto indice = partie_.indice(maintenant())) {
            VoletMemoire lignes;
            ecrire_indice(*indice, lignes);
            ecrire(lignes);
        }
    }

    void dire_la_main() {
        std::string ligne = "  en main :";
        for (const Tuile& t : partie_.tuiles()) {
            ligne += ' ';
            ligne += std::to_string(t.valeur);
        }
        sortie_ << ligne << '\n' << std::flush;
    }

    void dire_refus(const Essai& essai) { sortie_ << "  refusé : " << essai.raison << '\n'; }

    // A line at a time: steps made at once, a way sent whole, the words of play.
    Issue au_terminal() {
        for (std::string ligne; partie_.en_cours(maintenant());) {
            if (const Issue issue = lire(ligne); issue != Issue::ligne) {
                return issue;
            }
            const Instant t = maintenant();
            const std::string mot = sans_blancs(ligne);
            if (mot.empty()) {
                // After steps, their last value is the answer; before any, nothing is.
                partie_.proposer_derniere(t);
            } else if (mot == "annuler" || mot == "recommencer") {
                if (mot == "annuler" ? partie_.annuler(t) : partie_.recommencer(t)) {
                    dire_la_main();
                } else {
                    sortie_ << "  aucune étape à reprendre\n";
                }
            } else if (mot == "passer") {
                partie_.passer(t);
            } else if (mot == "?") {
                dire_indice();
            } else if (const Facon facon = lire_facon(ligne);
                       facon.erreur == Erreur::aucune && facon.en_etapes) {
                faire_les_etapes(facon, t);
            } else if (const Essai essai = partie_.essayer(ligne, t); !essai.fait) {
                dire_refus(essai);
            }
            sortie_.flush();
        }
        return Issue::ligne;
    }

    void faire_les_etapes(const Facon& facon, Instant t) {
        for (const EtapeEcrite& e : facon.etapes) {
            const Essai essai = partie_.faire(Coup{e.gauche, e.signe, e.droite, e.resultat}, t);
            if (!essai.fait) {
                dire_refus(essai);
                return;
            }
        }
        dire_la_main();
    }

    // One way, as a file of ways has always meant: a line, or steps up to an empty line; "?"
    // asks for a hint on the way.
    Issue par_tube() {
        std::string facon;
        for (std::string ligne;;) {
            if (const Issue issue = lire(ligne); issue != Issue::ligne) {
                return issue;
            }
            if (sans_blancs(ligne) == "?") {
                dire_indice();
                continue;
            }
            if (facon.empty()) {
                const Facon lue = lire_facon(ligne);
                if (ligne.find('=') == std::string::npos ||
                    (lue.erreur == Erreur::aucune && !lue.en_etapes)) {
                    partie_.envoyer(ligne, maintenant());
                    return Issue::ligne;
                }
                facon = ligne;
            } else if (sans_blancs(ligne).empty()) {
                partie_.envoyer(facon, maintenant());
                return Issue::ligne;
            } else {
                facon += '\n' + ligne;
            }
        }
    }

    Partie& partie_;
    std::ostream& sortie_;
    int fd_;
    Terminaux terminaux_;
    Lecteur lecteur_;
    std::optional<Editeur> editeur_;

  public:
    int erreur = 0; // errno of a failed read
};

} // namespace

int jouer(const ReglagesJeu& reglages, int fd, std::ostream& sortie, Terminaux terminaux) {
    ReglagesPartie r;
    r.manches = reglages.manches;
    r.secondes = reglages.secondes;
    r.grandes = reglages.grandes;
    r.grandes_plaques = reglages.valeurs_grandes;
    r.graine = graine_de(reglages);
    r.jour = reglages.jour;
    Partie partie(r);
    std::optional<TerminalSansAttente> sans_attente;
    if (terminaux.entree) {
        sans_attente.emplace(fd);
        fd = sans_attente->fd();
    }
    int statut = statut_ok;
    {
        Jeu jeu(partie, sortie, fd, terminaux);
        while (sortie && interruption() == 0 && partie.commencer(maintenant())) {
            sortie << ligne_tirage(partie.tirage().plaques, partie.tirage().cible) << '\n'
                   << std::flush;
            const Issue issue = jeu.jouer_manche();
            if (issue != Issue::ligne && issue != Issue::delai) {
                // The round cut short counts for nothing; its block is closed.
                sortie << '\n';
                if (issue == Issue::erreur) {
                    sortie.flush();
                    signaler_errno("lecture de l'entrée standard impossible", jeu.erreur);
                    statut = statut_erreur;
                }
                break;
            }
            VoletMemoire lignes;
            ecrire_fin(partie.manche(), lignes);
            ecrire_lignes(lignes, sortie);
            sortie << '\n' << std::flush;
            if (issue == Issue::delai) {
                jeu.laisser_passer();
            }
        }
    }
    sortie << partie.ligne_total() << '\n';
    for (std::size_t k = 0; k < partie.jouees().size(); ++k) {
        sortie << ligne_manche(static_cast<int>(k + 1), partie.jouees()[k]) << '\n';
    }
    sortie.flush();
    return statut;
}

} // namespace tavelor::console
