// SPDX-License-Identifier: MIT
// The output buffer's line rule: what reaches the descriptor before a flush ends at a line end,
// whatever the lengths of the lines around the buffer's 64 KiB.
#include "console/sortie/flux_fd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tavelor::console::SortieFd;

constexpr std::size_t kio_64 = 64 * 1024;

// A regular file of the test's own, removed at once: only its descriptor is left.
class Fichier {
  public:
    Fichier() {
        char modele[] = "/tmp/tavelor_flux_fd_XXXXXX";
        fd_ = ::mkstemp(modele);
        EXPECT_GE(fd_, 0);
        ::unlink(modele);
    }
    ~Fichier() { ::close(fd_); }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    int fd() const { return fd_; }
    std::string contenu() const {
        std::string s(static_cast<std::size_t>(::lseek(fd_, 0, SEEK_END)), '\0');
        EXPECT_EQ(::pread(fd_, s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
        return s;
    }

  private:
    int fd_ = -1;
};

// One line of n bytes, its line end included.
std::string ligne(std::size_t n, char c) {
    return std::string(n - 1, c) + '\n';
}

struct CasLignes {
    const char* nom;
    std::vector<std::size_t> longueurs; // each line's, line end included
};

void PrintTo(const CasLignes& cas, std::ostream* os) {
    *os << cas.nom;
}

class LignesEntieres : public ::testing::TestWithParam<CasLignes> {};

// Before the flush, the file holds a whole-line prefix of what was written, and at most one
// line (or the buffer) less; after it, everything.
TEST_P(LignesEntieres, OnlyWholeLinesGoOutBeforeTheFlush) {
    Fichier f;
    SortieFd tampon(f.fd());
    std::ostream sortie(&tampon);
    std::string tout;
    char c = 'a';
    std::size_t plus_longue = 0;
    for (const std::size_t n : GetParam().longueurs) {
        plus_longue = std::max(plus_longue, n);
        const std::string l = ligne(n, c);
        c = c == 'z' ? 'a' : static_cast<char>(c + 1);
        sortie << l;
        tout += l;
        const std::string ecrit = f.contenu();
        ASSERT_EQ(tout.compare(0, ecrit.size(), ecrit), 0);
        ASSERT_TRUE(ecrit.empty() || ecrit.back() == '\n') << ecrit.size();
        // No more than the buffer waits, which has grown to at most twice the longest line.
        ASSERT_LE(tout.size() - ecrit.size(), std::max(kio_64, 2 * plus_longue)) << ecrit.size();
    }
    sortie.flush();
    EXPECT_TRUE(f.contenu() == tout) << f.contenu().size();
    EXPECT_EQ(tampon.erreur(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tampon, LignesEntieres,
    ::testing::Values(
        CasLignes{"short_lines_across_the_boundary", std::vector<std::size_t>(2000, 100)},
        // The last byte of the buffer is a line end: the whole buffer goes out.
        CasLignes{"a_line_ending_on_the_boundary", {kio_64 - 100, 100, 50, 50}},
        CasLignes{"a_line_straddling_the_boundary", {kio_64 - 10, 100, 30}},
        // Longer than the buffer: it grows, and the line goes out whole after its end.
        CasLignes{"a_line_longer_than_the_buffer", {10, 3 * kio_64 + 7, 20, kio_64, 5}},
        // Long lines in a row: the part of the next kept past the first size, then the buffer
        // back to its first size and grown again.
        CasLignes{"long_lines_in_a_row", {3 * kio_64, 5 * kio_64 + 3, 2 * kio_64 + 1, 10, 7}},
        CasLignes{"a_line_the_buffer_exactly", {kio_64, kio_64, 1}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// No line end in the buffer yet: nothing goes out until the line ends.
TEST(SortieFd, ALineLongerThanTheBufferWaitsForItsEnd) {
    Fichier f;
    SortieFd tampon(f.fd());
    std::ostream sortie(&tampon);
    sortie << std::string(5 * kio_64, 'x');
    EXPECT_EQ(f.contenu().size(), 0u);
    // The buffer has grown to 8 times 64 KiB: it is full again within the line of y.
    sortie << "\n" << std::string(4 * kio_64, 'y');
    EXPECT_TRUE(f.contenu() == std::string(5 * kio_64, 'x') + "\n") << f.contenu().size();
}

// A flush writes what is not a line yet, as --jouer's time line; the end of the buffer drops it.
TEST(SortieFd, AFlushWritesItAllAndTheEndOnlyWholeLines) {
    Fichier f;
    {
        SortieFd tampon(f.fd());
        std::ostream sortie(&tampon);
        sortie << "temps : 45" << std::flush;
        EXPECT_EQ(f.contenu(), "temps : 45");
        sortie << "\nune ligne\nà moitié";
    }
    EXPECT_EQ(f.contenu(), "temps : 45\nune ligne\n");
}

} // namespace
