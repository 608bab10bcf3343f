// SPDX-License-Identifier: MIT
#include "console/jouer/saisie.h"

#include "console/signaux/interruption.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace tavelor::console {
namespace {

// The three signals blocked but while waiting: one that comes between the look at the flag and
// the wait still ends the wait, which ppoll makes one step.
class SignauxEnAttente {
  public:
    // The mask in force before blocking is kept in `avant_`: `attendre` hands it to ppoll, so a
    // signal held back since then is delivered during the wait, and the destructor puts it back.
    SignauxEnAttente() {
        sigset_t s;
        sigemptyset(&s);
        for (const int n : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&s, n);
        }
        ::pthread_sigmask(SIG_BLOCK, &s, &avant_);
    }
    ~SignauxEnAttente() { ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }
    SignauxEnAttente(const SignauxEnAttente&) = delete;
    SignauxEnAttente& operator=(const SignauxEnAttente&) = delete;

    // -1 and EINTR on a signal; otherwise as poll.
    int attendre(int fd, std::optional<std::chrono::milliseconds> delai) {
        pollfd p{fd, POLLIN, 0};
        timespec ts{};
        if (delai) {
            // ppoll wants the nanoseconds below one second, so the delay is split: 1500 ms gives 1
            // s and 500000000 ns.
            ts.tv_sec = static_cast<std::time_t>(delai->count() / 1000);
            ts.tv_nsec = static_cast<long>(delai->count() % 1000) * 1000000L;
        }
        return ::ppoll(&p, 1, delai ? &ts : nullptr, &avant_);
    }

  private:
    sigset_t avant_;
};

constexpr std::size_t taille_lecture = 4096;

} // namespace

// An empty result means "go round again", whether bytes were added or nothing came; `ligne` then
// looks at the buffer, the flag and the deadline afresh. `pret` must come straight from
// `attendre`, since errno is read here.
std::optional<Issue> Lecteur::remplir(int pret, int& erreur) {
    if (pret < 0) {
        if (errno == EINTR) {
            return std::nullopt;
        }
        erreur = errno;
        return Issue::erreur;
    }
    if (pret == 0) {
        return std::nullopt;
    }
    char bloc[taille_lecture];
    const ssize_t lus = ::read(fd_, bloc, sizeof bloc);
    if (lus < 0) {
        // On a descriptor that does not wait, the input may have been emptied since the wait saw
        // it: that is no failure, only another turn.
        if (errno == EINTR || errno == EAGAIN) {
            return std::nullopt;
        }
        erreur = errno;
        return Issue::erreur;
    }
    fin_ = lus == 0;
    tampon_.append(bloc, static_cast<std::size_t>(lus));
    return std::nullopt;
}

Issue Lecteur::ligne(std::string& texte, std::optional<Horloge::time_point> limite,
                     const std::function<void(int)>& reste, int& dit, int& erreur) {
    SignauxEnAttente signaux;
    for (;;) {
        // The buffer comes before the flag and the deadline, so a whole line already read is still
        // returned after either.
        if (const std::size_t fin_ligne = tampon_.find('\n'); fin_ligne != tampon_.npos) {
            texte.assign(tampon_, 0, fin_ligne);
            tampon_.erase(0, fin_ligne + 1);
            break;
        }
        if (fin_) {
            if (tampon_.empty()) {
                return Issue::fin;
            }
            texte = std::move(tampon_);
            // A moved-from string holds an unspecified value; cleared, it makes the next call
            // return `Issue::fin`.
            tampon_.clear();
            break;
        }
        if (interruption() != 0) {
            return Issue::interrompue;
        }
        std::optional<std::chrono::milliseconds> delai;
        if (limite) {
            // Rounded up, so that a last fraction of a millisecond is still waited for instead of
            // ending the reading early.
            const auto avant =
                std::chrono::ceil<std::chrono::milliseconds>(*limite - Horloge::now());
            if (avant.count() <= 0) {
                return Issue::delai;
            }
            // With 2400 ms left, 3 is said and the wait below lasts 2400 - 2000 = 400 ms, just
            // until 2 becomes true.
            const int secondes = static_cast<int>((avant.count() + 999) / 1000);
            if (secondes != dit) {
                // A line typed already is taken first: the time line stands above every line
                // the terminal has shown.
                const int pret = signaux.attendre(fd_, std::chrono::milliseconds(0));
                if (pret != 0) {
                    if (const auto issue = remplir(pret, erreur)) {
                        return *issue;
                    }
                    continue;
                }
                reste(secondes);
                dit = secondes;
            }
            // Up to the next change of the seconds shown.
            delai = avant - std::chrono::milliseconds(1000 * (secondes - 1));
        }
        if (const auto issue = remplir(signaux.attendre(fd_, delai), erreur)) {
            return *issue;
        }
    }
    if (!texte.empty() && texte.back() == '\r') {
        texte.pop_back();
    }
    return Issue::facon;
}

Saisie Lecteur::lire(std::optional<Horloge::time_point> limite,
                     const std::function<void(int, int)>& reste) {
    Saisie s;
    int lignes = 0;
    const std::function<void(int)> dire = [&](int secondes) {
        if (reste) {
            reste(secondes, lignes);
        }
    };
    std::string texte;
    // The seconds said are at least 1, so -1 differs from them all and the first turn with a
    // deadline says the time.
    int dit = -1;
    s.issue = ligne(texte, limite, dire, dit, s.erreur);
    if (s.issue != Issue::facon) {
        return s;
    }
    ++lignes;
    s.facon = texte;
    if (texte.find('=') == texte.npos) {
        return s;
    }
    for (;;) {
        const Issue issue = ligne(texte, limite, dire, dit, s.erreur);
        if (issue != Issue::facon) {
            s.issue = issue;
            // Steps already gathered are dropped, so a way that was not finished is not handed
            // over as if it were whole.
            s.facon.clear();
            return s;
        }
        ++lignes;
        if (texte.find_first_not_of(" \t") == texte.npos) {
            return s;
        }
        s.facon += '\n';
        s.facon += texte;
    }
}

} // namespace tavelor::console
