// SPDX-License-Identifier: MIT
// The day's draws: one seed for a calendar day, so that everyone who plays that day gets the same
// rounds, and the settings that go with it. The date is the caller's to read.
#pragma once

#include "partie/partie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavelor {

struct Date {
    int annee = 0;
    int mois = 0;
    int jour = 0;
};

// "AAAA-MM-JJ", a day that exists in the Gregorian calendar, years 1000 to 9999; else nullopt.
std::optional<Date> lire_date(std::string_view texte);

// "2026-12-25".
std::string texte_date(const Date& date);

// The day's seed: its digits read as one number, 2026-12-25 giving 20261225.
std::uint64_t graine_du_jour(const Date& date);

// The day's game: 5 rounds drawn as HASARD draws, 45 s each, from the day's seed.
ReglagesPartie reglages_du_jour(const Date& date);

} // namespace tavelor
