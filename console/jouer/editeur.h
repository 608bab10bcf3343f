// SPDX-License-Identifier: MIT
// The player's line on a terminal that is both the input and the output: the terminal leaves its
// own line editing and echo to this program, which draws the time left on a line of its own above
// what is being typed, and redraws both whole, so that the one never runs over the other however
// the typed line wraps. The terminal's settings come back on every way out: the end of the
// game, a signal that ends it, Ctrl+Z (and again when the game goes on).
#pragma once

#include "console/jouer/saisie.h"

#include <optional>
#include <ostream>
#include <string>
#include <termios.h>

namespace tavelor::console {

class Editeur {
  public:
    // `fd` reads the terminal, without waiting; `sortie` writes to it.
    Editeur(int fd, std::ostream& sortie);
    ~Editeur();
    Editeur(const Editeur&) = delete;
    Editeur& operator=(const Editeur&) = delete;

    // Whether the terminal took the settings: without them, read lines with a Lecteur.
    bool pret() const { return pret_; }

    // One line typed, then shown as typed with the time line gone. With a deadline the time
    // left shows above it, in whole seconds rounded up, "0 s" at the deadline, which then wipes
    // both. Enter sends it, backspace takes back a character, Ctrl+U the line, Ctrl+W a word;
    // Ctrl+D on an empty line ends the input.
    Issue lire_ligne(std::string& texte, std::optional<Horloge::time_point> limite, int& erreur);

    // Drops what was typed and not yet taken.
    void oublier();

  private:
    // Takes the keys read; true once Enter (or Ctrl+D on an empty line, `fin_`) came.
    bool prendre(const char* octets, std::size_t n);
    void dessiner(std::optional<int> secondes);
    void effacer();

    int fd_;
    std::ostream& sortie_;
    bool pret_ = false;
    std::string texte_;
    std::string attente_; // keys read after the line that was sent, for the next one
    bool fin_ = false;
    int echappement_ = 0; // 0, or where in an escape sequence the keys are (which are dropped)
    int lignes_ = -1;     // rows from the top of the drawing to the cursor; -1: nothing drawn
};

} // namespace tavelor::console
