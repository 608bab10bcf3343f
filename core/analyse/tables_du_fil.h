// SPDX-License-Identifier: MIT
// The reachability test's tables for the console's questions on one thread.
#pragma once

#include "jeu/cible_atteignable.h"

namespace tavelor {

// One per thread, kept from one question to the next as the window's search keeps its own, so
// that a question neither allocates nor clears them.
inline TablesValeurs& tables_du_fil() {
    thread_local TablesValeurs tables;
    return tables;
}

} // namespace tavelor
