// SPDX-License-Identifier: MIT
// The answer to one entry as one line of JSON, for scripts: the fields every entry has, and what
// the questions' fields are made of.
#pragma once

#include "base/coup.h"
#include "console/questions.h"
#include "jeu/choix_personnel.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavelor::console {

// An entry's object before the questions' fields: "entree", "ligne" when there is one, "etat".
Json objet_entree(std::string_view entree, std::optional<std::size_t> ligne, Entree etat);

// Steps as objects "gauche", "signe", "droite", "resultat".
Json etapes_json(const Chemin& chemin);

// The object on one line, without its line end; bytes that are not UTF-8 become U+FFFD.
std::string texte_json(const Json& objet);

} // namespace tavelor::console
