// SPDX-License-Identifier: MIT
#include "reference/evaluer_simple.h"

#include <algorithm>
#include <set>
#include <string>

namespace tavelor::reference {
namespace {

// The text with every sign in ASCII ('x' for a product, '/' for a quotient), every blank a space
// and line ends commas between steps, blanks in an expression.
std::string en_ascii(std::string_view texte, bool en_etapes) {
    const std::pair<std::string_view, char> signes[] = {
        {"\u00d7", 'x'}, {"\u00f7", '/'}, {"\u2212", '-'}, {"X", 'x'}, {"*", 'x'}, {":", '/'}};
    std::string s;
    for (std::size_t i = 0; i < texte.size();) {
        bool remplace = false;
        for (const auto& [utf8, ascii] : signes) {
            if (texte.substr(i, utf8.size()) == utf8) {
                s += ascii;
                i += utf8.size();
                remplace = true;
                break;
            }
        }
        if (!remplace) {
            const char c = texte[i++];
            if (c == '\n') {
                s += en_etapes ? ',' : ' ';
            } else {
                s += c == '\t' || c == '\r' ? ' ' : c;
            }
        }
    }
    return s;
}

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

struct Descente {
    std::string s;
    std::size_t i = 0;
    bool lisible = true;
    bool legale = true;
    int operations = 0;
    std::vector<std::int64_t> nombres;

    // The next character but blanks.
    char vu() {
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
        return i < s.size() ? s[i] : '\0';
    }

    std::int64_t appliquer(std::int64_t g, char signe, std::int64_t d) {
        ++operations;
        if (signe == '+') {
            return g + d;
        }
        if (signe == 'x') {
            return g * d;
        }
        if (signe == '-') {
            legale = legale && g - d > 0;
            return g - d;
        }
        if (d == 0 || g % d != 0) {
            legale = false;
            return 1;
        }
        return g / d;
    }

    std::int64_t facteur() {
        if (vu() == '(') {
            ++i;
            const std::int64_t v = somme();
            if (vu() != ')') {
                lisible = false;
            }
            ++i;
            return v;
        }
        if (!chiffre(vu())) {
            lisible = false;
            return 1;
        }
        std::int64_t v = 0;
        while (i < s.size() && chiffre(s[i])) {
            v = v * 10 + (s[i++] - '0');
        }
        nombres.push_back(v);
        return v;
    }

    std::int64_t produit() {
        std::int64_t v = facteur();
        while (lisible && (vu() == 'x' || vu() == '/')) {
            const char signe = s[i++];
            v = appliquer(v, signe, facteur());
        }
        return v;
    }

    std::int64_t somme() {
        std::int64_t v = produit();
        while (lisible && (vu() == '+' || vu() == '-')) {
            const char signe = s[i++];
            v = appliquer(v, signe, produit());
        }
        return v;
    }
};

bool dans(std::vector<std::int64_t> nombres, std::vector<std::int64_t> plaques) {
    std::sort(nombres.begin(), nombres.end());
    std::sort(plaques.begin(), plaques.end());
    return std::includes(plaques.begin(), plaques.end(), nombres.begin(), nombres.end());
}

} // namespace

EvaluationSimple evaluer_simple(std::string_view texte, const std::vector<std::int64_t>& plaques) {
    Descente d;
    d.s = en_ascii(texte, false);
    EvaluationSimple e;
    e.valeur = d.somme();
    e.lisible = d.lisible && d.vu() == '\0';
    e.legale = e.lisible && d.legale && dans(d.nombres, plaques);
    e.operations = d.operations;
    return e;
}

EvaluationSimple evaluer_etapes_simple(std::string_view texte,
                                       const std::vector<std::int64_t>& plaques) {
    const std::string s = en_ascii(texte, true);
    std::multiset<std::int64_t> libres(plaques.begin(), plaques.end());
    EvaluationSimple e;
    e.lisible = true;
    e.legale = true;
    std::size_t debut = 0;
    while (debut <= s.size()) {
        std::size_t fin = s.find(',', debut);
        fin = fin == std::string::npos ? s.size() : fin;
        const std::string etape = s.substr(debut, fin - debut);
        debut = fin + 1;
        if (etape.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        // a, sign, b, '=', an optional minus, c: nothing else but blanks between them.
        std::size_t i = 0;
        auto blancs = [&] {
            while (i < etape.size() && etape[i] == ' ') {
                ++i;
            }
        };
        auto nombre = [&](std::int64_t& v) {
            blancs();
            if (i >= etape.size() || !chiffre(etape[i])) {
                return false;
            }
            v = 0;
            while (i < etape.size() && chiffre(etape[i])) {
                v = v * 10 + (etape[i++] - '0');
            }
            return true;
        };
        std::int64_t a = 0, b = 0, c = 0;
        char signe = 0;
        bool lue = nombre(a);
        blancs();
        if (lue && i < etape.size()) {
            signe = etape[i++];
            lue = (signe == '+' || signe == '-' || signe == 'x' || signe == '/') && nombre(b);
            blancs();
            lue = lue && i < etape.size() && etape[i++] == '=';
        } else {
            lue = false;
        }
        blancs();
        const bool moins = lue && i < etape.size() && etape[i] == '-';
        i += moins ? 1 : 0;
        lue = lue && nombre(c);
        blancs();
        if (!lue || i != etape.size()) {
            e.lisible = e.legale = false;
            return e;
        }
        c = moins ? -c : c;
        for (std::int64_t v : {a, b}) {
            const auto k = libres.find(v);
            if (k == libres.end()) {
                e.legale = false;
            } else {
                libres.erase(k);
            }
        }
        Descente calcul;
        const std::int64_t v = calcul.appliquer(a, signe, b);
        e.legale = e.legale && calcul.legale && v == c;
        libres.insert(v);
        e.valeur = v;
        ++e.operations;
    }
    e.lisible = e.operations > 0;
    e.legale = e.legale && e.lisible;
    return e;
}

} // namespace tavelor::reference
