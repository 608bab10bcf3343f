// SPDX-License-Identifier: MIT
// The player's way for --jouer, read from a descriptor as it comes, before a deadline: a line, or
// steps one a line up to an empty one; what is left of the time said each second.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tavelor::console {

using Horloge = std::chrono::steady_clock;

// How a reading ended.
enum class Issue { facon, delai, fin, interrompue, erreur };

struct Saisie {
    Issue issue = Issue::fin;
    std::string facon; // for Issue::facon: the line, or the steps joined by line ends
    int erreur = 0;    // errno, for Issue::erreur
};

// A descriptor read as it comes: what follows the last line end read waits here for the next.
class Lecteur {
  public:
    explicit Lecteur(int fd) : fd_(fd) {}

    // The next way: one line; when it holds an '=', it begins steps, which go on line by line up
    // to an empty one. With a deadline, `reste` hears the seconds left, rounded up, first at
    // once and then each time they change, and each line read with `lignes`. Ends at the
    // deadline, at the end of the input (a way begun is dropped), on SIGINT, SIGTERM or SIGHUP,
    // or on a failed read.
    Saisie lire(std::optional<Horloge::time_point> limite,
                const std::function<void(int secondes, int lignes)>& reste);

  private:
    // One line, without its line end and a CR before it; the last one counts without its end.
    // `dit`: the seconds last said, kept from one line to the next of a way.
    Issue ligne(std::string& texte, std::optional<Horloge::time_point> limite,
                const std::function<void(int)>& reste, int& dit, int& erreur);
    // What poll said, then the bytes ready; an issue only when the reading must end.
    std::optional<Issue> remplir(int pret, int& erreur);

    int fd_;
    std::string tampon_;
    bool fin_ = false;
};

} // namespace tavelor::console
