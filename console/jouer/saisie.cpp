// SPDX-License-Identifier: MIT
#include "console/jouer/saisie.h"

#include "console/signaux/interruption.h"

#include <cerrno>
#include <unistd.h>

namespace tavelor::console {
namespace {

constexpr std::size_t taille_lecture = 4096;

} // namespace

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

Issue Lecteur::lire_ligne(std::string& texte, std::optional<Horloge::time_point> limite,
                          int& erreur) {
    SignauxEnAttente signaux;
    for (;;) {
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
            tampon_.clear();
            break;
        }
        if (interruption() != 0) {
            return Issue::interrompue;
        }
        std::optional<std::chrono::milliseconds> delai;
        if (limite) {
            delai = std::chrono::ceil<std::chrono::milliseconds>(*limite - Horloge::now());
            if (delai->count() <= 0) {
                return Issue::delai;
            }
        }
        if (const auto issue = remplir(signaux.attendre(fd_, delai), erreur)) {
            return *issue;
        }
    }
    if (!texte.empty() && texte.back() == '\r') {
        texte.pop_back();
    }
    return Issue::ligne;
}

} // namespace tavelor::console
