// SPDX-License-Identifier: MIT
// --verifier: a player's way judged on an entry, the line split into the two, and the verdict
// written as lines or as JSON fields.
#pragma once

#include "console/questions.h"

#include <string_view>

namespace tavelor::console {

struct EntreeEtFacon {
    std::string_view entree;
    std::string_view facon;
};

// At the line's first ';'; with none, after the entry's seven numbers, as the command line gives
// them in a row. The blanks around the ';' belong to neither.
EntreeEtFacon separer_facon(std::string_view ligne);

// The verdict on `probleme.facon`, in place of the window's answer; `ecriture.refus` is set when
// the way is refused.
void verifier(const Probleme& probleme, const Ecriture& ecriture);

} // namespace tavelor::console
