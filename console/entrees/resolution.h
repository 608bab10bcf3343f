// SPDX-License-Identifier: MIT
// The console's work on its entries: each entry as CHOIX  PERSONNEL then SOLUTION take it, and
// the lines they would show, printed as text, or one JSON object an entry.
#pragma once

#include "console/entrees/reponse.h"
#include "console/options/options.h"
#include "jeu/choix_personnel.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

namespace tavelor::console {

// Prints the answer to one entry: as text, the lines the panes would receive (the draw line and
// the report, or the one error line) and an empty line closing the block; as JSON, one line.
// Nothing for an empty entry. `ligne` is the entry's line number when it came from a file.
// Returns the answer, its text gone out: its state, whether the entry or the way judged with it
// was refused, and its reason for standard error.
Reponse resoudre_entree(std::string_view entree, const Reglages& reglages, std::ostream& sortie,
                        std::optional<std::size_t> ligne = std::nullopt);

struct CompteRendu {
    bool une_rejetee = false;
    // errno of a failed read, 0 when the input was read to its end.
    int erreur_lecture = 0;
};

// Each line of `entrees` is one entry, a final CR removed, to the end of the input; a last
// line without a line end counts too, and a UTF-8 byte-order mark opening the input is skipped.
// `traiter` takes each entry with its line number, and stops the reading when it returns false;
// so does an interruption of the program, between two entries: a line read meanwhile is dropped.
// Expects `traiter` set.
// Returns the errno of a failed read, 0 when the input was read to its end; running out of
// memory escapes as std::bad_alloc. Memory grows only with the longest line. `traiter` may take
// the line's text away (move it): the next read starts afresh.
// When memory runs out in the middle of a read, `liberer`, when set, may give memory back: true
// when it did, and the read goes on where it stopped, the part already read kept.
int lire_lignes(std::istream& entrees,
                const std::function<bool(std::string& entree, std::size_t ligne)>& traiter,
                const std::function<bool()>& liberer = {});

// Answers each entry lire_lignes reads, in turn. After each entry the output is flushed when
// `vider` says so (always when it is empty), then its reason, if any, goes to standard error. Stops
// at once when the output fails.
CompteRendu resoudre_lignes(std::istream& entrees, std::ostream& sortie,
                            const Reglages& reglages = {}, const std::function<bool()>& vider = {});

// What resoudre_lignes does with one line. Returns whether the output is still good.
bool resoudre_ligne(std::string_view ligne, std::size_t numero, const Reglages& reglages,
                    std::ostream& sortie, const std::function<bool()>& vider,
                    CompteRendu& compte_rendu);

} // namespace tavelor::console
