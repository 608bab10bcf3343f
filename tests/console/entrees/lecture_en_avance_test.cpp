// SPDX-License-Identifier: MIT
// How far the entries are read ahead of the answers written, on several threads: nothing past a
// long line until its answer is out, as one thread would read.
#include "console/entrees/en_parallele.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace tavelor::console;

// Each write into it, with how much of the input had been read by then.
class Ecritures : public std::streambuf {
  public:
    // Keeps a reference, so the input buffer must outlive this one.
    explicit Ecritures(std::stringbuf& entree) : entree_(entree) {}

    struct Ecriture {
        std::string texte;
        std::streamoff lu = 0;
    };
    const std::vector<Ecriture>& ecritures() const { return ecritures_; }

  protected:
    // No put area is ever set, so text sent to the stream arrives here at once, or in overflow.
    // Empty writes are left out, since the test finds an answer by its index in the list.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n > 0) {
            // Moving by 0 from the current place moves nothing and returns the read position: with
            // the whole text in memory, exactly the characters taken so far.
            ecritures_.push_back({std::string(s, static_cast<std::size_t>(n)),
                                  entree_.pubseekoff(0, std::ios::cur, std::ios::in)});
        }
        return n;
    }
    // A character put alone counts as a write of its own. With eof there is none to record, and
    // not_eof turns it into a value that means success.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char octet = traits_type::to_char_type(c);
            xsputn(&octet, 1);
        }
        return traits_type::not_eof(c);
    }

  private:
    std::stringbuf& entree_;
    std::vector<Ecriture> ecritures_;
};

struct CasLongue {
    const char* nom;
    bool json;
    std::string longue;
};

void PrintTo(const CasLongue& cas, std::ostream* os) {
    *os << cas.nom;
}

class LectureEnAvance : public ::testing::TestWithParam<CasLongue> {};

TEST_P(LectureEnAvance, NothingIsReadPastALongLineUntilItsAnswerIsWritten) {
    constexpr int avant = 200;
    std::string texte;
    for (int k = 0; k < avant; ++k) {
        texte += "1 2 3 4 5 6 " + std::to_string(100 + k % 900) + '\n';
    }
    texte += GetParam().longue + '\n';
    // Just after the line end of the long line, where reading must pause.
    const auto apres_la_longue = static_cast<std::streamoff>(texte.size());
    // Without lines left to read, the read position could not go past the long line and the last
    // check would prove nothing.
    for (int k = 0; k < 200; ++k) {
        texte += "25 50 75 100 3 6 " + std::to_string(200 + k) + '\n';
    }
    Reglages reglages;
    reglages.json = GetParam().json;
    const Cadence cadence{false, [] { return true; }};

    // Each run gets its own buffer, since a run uses up its input.
    std::stringbuf tampon_seul(texte, std::ios::in);
    std::istream entree_seul(&tampon_seul);
    Ecritures seul(tampon_seul);
    std::ostream sortie_seul(&seul);
    resoudre_lignes_en_parallele(entree_seul, sortie_seul, reglages, 1, cadence);

    std::stringbuf tampon(texte, std::ios::in);
    std::istream entree(&tampon);
    Ecritures equipe(tampon);
    std::ostream sortie(&equipe);
    resoudre_lignes_en_parallele(entree, sortie, reglages, 3, cadence);

    std::string attendu;
    std::string obtenu;
    for (const auto& e : seul.ecritures()) {
        attendu += e.texte;
    }
    for (const auto& e : equipe.ecritures()) {
        obtenu += e.texte;
    }
    EXPECT_EQ(obtenu, attendu);
    // One write an answer, the long line's after the `avant` before it.
    ASSERT_GT(equipe.ecritures().size(), static_cast<std::size_t>(avant));
    // Index 200 is the 201st write: the 200 short lines before fill 0 to 199.
    EXPECT_EQ(equipe.ecritures()[avant].texte, seul.ecritures()[avant].texte);
    EXPECT_EQ(equipe.ecritures()[avant].lu, apres_la_longue);
}

// One line is long by its digits, the other by the 100000 blanks before a short draw.
INSTANTIATE_TEST_SUITE_P(
    Longues, LectureEnAvance,
    ::testing::Values(CasLongue{"json_refused", true, std::string(100000, '7')},
                      CasLongue{"text_draw", false,
                                std::string(100000, ' ') + "5 6 6 8 25 100 987"}),
    [](const ::testing::TestParamInfo<CasLongue>& cas) { return std::string(cas.param.nom); });

} // namespace
