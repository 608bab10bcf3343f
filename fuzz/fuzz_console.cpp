// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input: read line by line, each line solved.
#include "resolution.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream entrees(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream sortie;
    tavelor::console::resoudre_lignes(entrees, sortie);
    return 0;
}
