// SPDX-License-Identifier: MIT
#include "partie/du_jour.h"

#include <cstdio>

namespace tavelor {
namespace {

bool bissextile(int annee) {
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

int jours_du_mois(int annee, int mois) {
    constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && bissextile(annee) ? 29 : jours[mois - 1];
}

// The digits at texte[debut...debut + n - 1], all of them digits; else -1.
int chiffres(std::string_view texte, std::size_t debut, std::size_t n) {
    int v = 0;
    for (std::size_t k = debut; k < debut + n; ++k) {
        if (texte[k] < '0' || texte[k] > '9') {
            return -1;
        }
        v = v * 10 + (texte[k] - '0');
    }
    return v;
}

} // namespace

std::optional<Date> lire_date(std::string_view texte) {
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') {
        return std::nullopt;
    }
    const Date d{chiffres(texte, 0, 4), chiffres(texte, 5, 2), chiffres(texte, 8, 2)};
    if (d.annee < 1000 || d.mois < 1 || d.mois > 12 || d.jour < 1 ||
        d.jour > jours_du_mois(d.annee, d.mois)) {
        return std::nullopt;
    }
    return d;
}

std::string texte_date(const Date& date) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", date.annee, date.mois, date.jour);
    return texte;
}

std::uint64_t graine_du_jour(const Date& date) {
    return static_cast<std::uint64_t>(date.annee) * 10000 +
           static_cast<std::uint64_t>(date.mois) * 100 + static_cast<std::uint64_t>(date.jour);
}

ReglagesPartie reglages_du_jour(const Date& date) {
    ReglagesPartie r;
    r.manches = 5;
    r.secondes = 45;
    r.grandes = -1;
    r.graine = graine_du_jour(date);
    r.jour = texte_date(date);
    return r;
}

} // namespace tavelor
