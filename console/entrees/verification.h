// SPDX-License-Identifier: MIT
// --verifier's line: the entry, then the player's way, split into the two.
#pragma once

#include <string_view>

namespace tavelor::console {

struct EntreeEtFacon {
    std::string_view entree;
    std::string_view facon;
};

// At the line's first ';'; with none, after the entry's seven numbers, as the command line gives
// them in a row. The blanks around the ';' belong to neither.
EntreeEtFacon separer_facon(std::string_view ligne);

} // namespace tavelor::console
