// SPDX-License-Identifier: MIT
// tavelor-partie's command line: each setting, its bounds, Qt's own options let through, and
// the usage errors.
#include "fenetre_partie/options_partie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelor::partie {
namespace {

// Puts the program name in front, since lire_ligne takes a count and an array as main does, with
// the name at index 0. The vector is a copy, so the insertion does not touch the caller's list.
LectureLigne lire(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tavelor-partie");
    return lire_ligne(static_cast<int>(arguments.size()), arguments.data());
}

// Covers a value in the next argument and one after an equals sign. 18446744073709551615 is 2^64 -
// 1, the top of the range for --graine; 0 seconds and 4 for --grandes are also bounds that must be
// accepted.
TEST(OptionsPartie, EachSettingInBothForms) {
    const LectureLigne l =
        lire({"--graine", "18446744073709551615", "--manches=3", "--secondes", "0", "--grandes=4"});
    // Stops here if the line was refused, printing why, because the settings checked below would
    // mean nothing.
    ASSERT_EQ(l.action, Action::jouer) << l.message;
    EXPECT_EQ(l.choix.graine, 18446744073709551615u);
    EXPECT_EQ(l.choix.manches, 3);
    EXPECT_EQ(l.choix.secondes, 0);
    EXPECT_EQ(l.choix.grandes, 4);
    EXPECT_FALSE(l.choix.du_jour);
}

// Alone, --du-jour sets the flag and leaves jour empty; with a value it fills jour as well.
// 2024-02-29 is a real leap day, and --secondes may go with it.
TEST(OptionsPartie, TheDayAndADayReplayed) {
    EXPECT_TRUE(lire({"--du-jour"}).choix.du_jour);
    EXPECT_FALSE(lire({"--du-jour"}).choix.jour.has_value());
    const LectureLigne l = lire({"--du-jour=2024-02-29", "--secondes=90"});
    ASSERT_EQ(l.action, Action::jouer) << l.message;
    ASSERT_TRUE(l.choix.jour.has_value());
    EXPECT_EQ(texte_date(*l.choix.jour), "2024-02-29");
    EXPECT_EQ(l.choix.secondes, 90);
}

// The word after -platform must be taken as its value: a bare word is otherwise an unknown option,
// as "partie" is below. -reverse takes none, and --manches after it must still be read.
TEST(OptionsPartie, QtsOwnOptionsAreLetThrough) {
    const LectureLigne l =
        lire({"-platform", "offscreen", "--style=fusion", "-reverse", "--manches", "2"});
    ASSERT_EQ(l.action, Action::jouer) << l.message;
    EXPECT_EQ(l.choix.manches, 2);
}

// The first of the two decides: --version before --help gives the version.
TEST(OptionsPartie, HelpAndVersionNeedNothingElse) {
    EXPECT_EQ(lire({"--help"}).action, Action::aide);
    EXPECT_EQ(lire({"--version", "--help"}).action, Action::version);
    EXPECT_EQ(lire({"--manches=2", "--help"}).action, Action::aide);
}

// Bounds are tried one step outside, such as 0 and 1001 for --manches. 2023-02-29 is no day of the
// calendar, 2026-1-05 lacks a digit in its month, and the clash with --du-jour is found in either
// order.
TEST(OptionsPartie, UsageErrorsSayWhat) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cas = {
        {{"--manches=0"}, "--manches attend un nombre de 1 à 1000 : « 0 »"},
        {{"--manches", "1001"}, "--manches attend un nombre de 1 à 1000 : « 1001 »"},
        {{"--secondes=3601"}, "--secondes attend un nombre de 0 à 3600 : « 3601 »"},
        {{"--secondes=-1"}, "--secondes attend un nombre de 0 à 3600 : « -1 »"},
        {{"--grandes=5"}, "--grandes attend un nombre de 0 à 4 : « 5 »"},
        {{"--graine=18446744073709551616"},
         "--graine attend un nombre de 0 à 18446744073709551615 : « 18446744073709551616 »"},
        {{"--graine"}, "--graine attend une valeur"},
        {{"--du-jour=2023-02-29"}, "--du-jour attend une date AAAA-MM-JJ : « 2023-02-29 »"},
        {{"--du-jour=2026-1-05"}, "--du-jour attend une date AAAA-MM-JJ : « 2026-1-05 »"},
        {{"--du-jour", "--graine=1"}, "--du-jour ne va pas avec --graine, --manches ni --grandes"},
        {{"--grandes=2", "--du-jour"}, "--du-jour ne va pas avec --graine, --manches ni --grandes"},
        {{"--rapide"}, "option inconnue « --rapide »"},
        {{"partie"}, "option inconnue « partie »"},
    };
    for (const auto& [arguments, message] : cas) {
        const LectureLigne l = lire(arguments);
        EXPECT_EQ(l.action, Action::erreur) << message;
        // The table holds the middle of the message; the program's name and the pointer to --help
        // are added here.
        EXPECT_EQ(l.message, "tavelor-partie : " + message + " (voir tavelor-partie --help)");
    }
}

} // namespace
} // namespace tavelor::partie
