// SPDX-License-Identifier: MIT
// The answer to one entry as one line of JSON, for scripts.
#pragma once

#include "console/reponse.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tavelor::console {

// One JSON object, without its line end: "entree", "ligne" when there is one, "etat", and for
// an accepted entry "plaques", "cible", "trouve", "etapes", "nombre_de_facons" and "toutes" with
// --toutes, and "plus_proche" when it was asked for and there is no solution. Bytes of the entry
// that are not UTF-8 become U+FFFD.
std::string objet_json(const Reponse& reponse, std::optional<std::size_t> ligne);

} // namespace tavelor::console
