// SPDX-License-Identifier: MIT
#include "base/operations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tavelor;

// A search that skips the steps before a given one takes their places from rang_operation: it
// must follow the order the steps are tried in.
TEST(Operations, RanksFollowTheOrderTheStepsAreTriedIn) {
    std::vector<char> signes;
    essayer_operations(12, 4, [&](const Coup& coup) {
        signes.push_back(coup.signe);
        return false;
    });
    ASSERT_EQ(signes.size(), 4u);
    for (std::size_t k = 0; k < signes.size(); ++k) {
        EXPECT_EQ(rang_operation(signes[k]), static_cast<int>(k)) << signes[k];
    }
}

} // namespace
