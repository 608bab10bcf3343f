// SPDX-License-Identifier: MIT
// Memory held back at start-up for running out of it: each failed allocation gives back a part,
// so that the exception, its unwinding and the answers written before it have room, however many
// threads fail one after another.
#pragma once

#include <cstddef>

namespace tavelor::console {

// Takes the reserve and makes each failed allocation give back one part of it and throw
// std::bad_alloc; false when the reserve itself cannot be had.
bool prendre_secours();

// Takes again the parts given back, as far as memory allows: once a failure has been dealt with
// and the work goes on, the next one finds the reserve whole.
void refaire_secours();

// The parts still held.
std::size_t parts_de_secours();

} // namespace tavelor::console
