// SPDX-License-Identifier: MIT
// The shapes a way from all six numbers to a value within a bound may have, as the table of
// smallest largest results tells them: what the simplest way's search keeps to.
#pragma once

#include "analyse/course_limitee.h"
#include "analyse/sommets.h"

#include <cstdint>

namespace tavelor {

// For the six numbers the table was readied for, and a value it finds made within `borne` (at
// most its ceiling). A shape is the split a way's last step combines and, while one side of it
// is one number, the split the last step on the other side combines, down to three numbers: as
// many levels as keep them at most 64, down from four.
course::Formes formes_possibles(const Sommets& sommets, const Nombres& a, std::int64_t cible,
                                std::int64_t borne);

} // namespace tavelor
