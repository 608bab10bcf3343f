// SPDX-License-Identifier: MIT
// --verifier's line: the entry, then the player's way, split into the two.
#pragma once

#include <string_view>

namespace tavelor::console {

struct EntreeEtFacon {
    std::string_view entree;
    std::string_view facon;
};

// A line of standard input: at its first ';'; with none, as separer_arguments. The blanks around
// the ';' belong to neither.
EntreeEtFacon separer_facon(std::string_view ligne);

// The command line's arguments joined: the entry is their first seven words, split at spaces and
// at a ';' ("987;" is 987, then the separator), which ends it sooner when it comes first; all that
// follows is the way, after one ';' if there is one, even when it holds others.
EntreeEtFacon separer_arguments(std::string_view texte);

} // namespace tavelor::console
