// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input: read line by line, each line solved.
#include "console/resolution.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// About thirty entries.
constexpr std::size_t toutes_max = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream entrees(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream sortie;
    // The options take the answers through more of the code; the first byte picks them.
    tavelor::console::Reglages reglages;
    if (size > 0) {
        reglages.plus_court = (data[0] & 1) != 0;
        reglages.plus_proche = (data[0] & 2) != 0;
        reglages.json = (data[0] & 4) != 0;
        // The command line refuses --toutes with --plus-court. Every way costs up to 25 ms a
        // draw under the sanitizers: a short input keeps one run far from the fuzzer's timeout.
        reglages.toutes = (data[0] & 8) != 0 && !reglages.plus_court && size <= toutes_max;
    }
    tavelor::console::resoudre_lignes(entrees, sortie, reglages);
    return 0;
}
