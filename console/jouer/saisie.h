// SPDX-License-Identifier: MIT
// The player's lines for --jouer, read from a descriptor as they come, before a deadline.
#pragma once

#include "console/jouer/attente.h"

#include <optional>
#include <string>

namespace tavelor::console {

// How a reading ended.
enum class Issue { ligne, delai, fin, interrompue, erreur };

// A descriptor read as it comes: what follows the last line end read waits here for the next.
class Lecteur {
  public:
    explicit Lecteur(int fd) : fd_(fd) {}

    // One line, without its line end and a CR before it; the last one counts without its end.
    // Ends at the deadline, at the end of the input, on SIGINT, SIGTERM or SIGHUP, or on a
    // failed read (its errno in `erreur`).
    Issue lire_ligne(std::string& texte, std::optional<Horloge::time_point> limite, int& erreur);

    // Drops what was read and not yet taken.
    void oublier() { tampon_.clear(); }

  private:
    // What poll said, then the bytes ready; an issue only when the reading must end.
    std::optional<Issue> remplir(int pret, int& erreur);

    int fd_;
    std::string tampon_;
    bool fin_ = false;
};

} // namespace tavelor::console
