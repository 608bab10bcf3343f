// SPDX-License-Identifier: MIT
// Everything the searches and the questions keep on a thread, made at once for it by whoever runs
// the thread, before its work starts: what the work then needs of memory is known to be there.
#pragma once

#include "base/au_fil.h"

namespace tavelor {

// Lends it to this thread while the Pret lives; the Pret must end on this thread. Throws
// std::bad_alloc, having lent nothing, when memory is short.
Pret preter_memoire_du_fil();

} // namespace tavelor
