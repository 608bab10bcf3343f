// SPDX-License-Identifier: MIT
// A pane of the window as the game logic sees it: a place to append lines, nothing more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavelor {

class Volet {
  public:
    virtual ~Volet() = default;
    // Appends one line, possibly empty, below everything the pane holds. Text is UTF-8.
    virtual void ajouter_ligne(std::string_view ligne) = 0;
};

// A pane kept in memory: what tests read, and what the console prints from.
class VoletMemoire : public Volet {
  public:
    void ajouter_ligne(std::string_view ligne) override { lignes.emplace_back(ligne); }
    std::vector<std::string> lignes;
};

} // namespace tavelor
