// SPDX-License-Identifier: MIT
// A counting operator new for the tests: memory runs out at a chosen allocation, and stays out
// until the test says, as on a machine whose memory is spent, whatever its timing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace allocations {

// Which threads' allocations fail.
enum class Fils { tous, sauf_celui_ci };

// The allocation after the next `n` fails, and every one after it until retablir(), or only
// `echecs` of them: memory that others then give back.
void epuiser_apres(std::size_t n, Fils fils = Fils::tous, std::size_t echecs = SIZE_MAX);
void retablir();

// Allocations made since the last call, while memory lasts: how many points a piece of work has.
std::size_t compter();

} // namespace allocations
