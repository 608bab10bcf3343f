// SPDX-License-Identifier: MIT
// How tavelor-solve ends, in both modes: its exit statuses, its messages on standard error, and
// the last flush of its output, whose failure is an error of its own.
#pragma once

#include "console/sortie/flux_fd.h"

#include <ostream>
#include <string>
#include <string_view>

namespace tavelor::console {

inline constexpr int statut_ok = 0;
// An entry was refused.
inline constexpr int statut_rejet = 1;
// A usage error, a failed read or write, or memory run out.
inline constexpr int statut_erreur = 2;

// Writes the message to standard error as it is, straight to the descriptor: it must go out even
// when memory has run out.
void signaler(std::string_view message);

// "tavelor-solve : quoi : the system's text for erreur". Expects erreur != 0.
void signaler_errno(std::string_view quoi, int erreur);

// "tavelor-solve : mémoire insuffisante pour 15 tâches, 3 lancées", with its line end.
std::string peu_de_taches(int demandees, int lancees);

// The output's last bytes go out here; a failed write is reported and overrides the status.
// Expects `tampon` to be the buffer of `sortie`.
int terminer(std::ostream& sortie, const SortieFd& tampon, int statut);

} // namespace tavelor::console
