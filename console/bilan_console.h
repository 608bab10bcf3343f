// SPDX-License-Identifier: MIT
// tavelor-solve --bilan: every set of plates HASARD can draw against every target, as SOLUTION
// answers each, summed up or one CSV line a problem.
#pragma once

#include <span>

namespace tavelor::console {

// The --bilan section of the help.
extern const char* const aide_bilan;

// Whether an argument before "--" is --bilan: then every argument goes to lancer_bilan. The
// arguments are those after the program's name.
bool demande_bilan(std::span<const char* const> arguments);

// Runs tavelor-solve --bilan with all of its arguments; returns the exit status.
int lancer_bilan(std::span<const char* const> arguments);

} // namespace tavelor::console
