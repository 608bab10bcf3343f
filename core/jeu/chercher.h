// SPDX-License-Identifier: MIT
// The depth-first search for a way to reach the target from the numbers in play.
#pragma once

#include "base/au_fil.h"
#include "base/etat_tirage.h"
#include "base/nombres.h"

namespace tavelor {

// Searches from a[0..n-1] for `etat.nombre_a_trouver`, trying pairs and operations in the
// game's fixed order, and stops at the first success. Expects `trouve` false and the steps
// empty. On success sets `trouve`, `niveau_trouve`, and etapes[n-1] down to
// etapes[niveau_trouve] to the path, first step first; the other slots stay as they were.
void chercher(EtatTirage& etat, const Nombres& a, int n);

// The same when the target is known to be made from a[0..n-1], as for the nearest value: the test
// that tells a draw without a solution is left out. The answer is chercher's whatever the target,
// only sooner when it can be made.
void chercher_faisable(EtatTirage& etat, const Nombres& a, int n);

// What the searches on this thread keep from one to the next, made for it while the Pret lives.
Pret preter_memoire_recherche();

} // namespace tavelor
