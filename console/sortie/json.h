// SPDX-License-Identifier: MIT
// JSON written as it is made, for scripts: one object appended to a string field after field,
// with no tree behind it, so that memory running out midway leaves nothing to tear down.
#pragma once

#include "base/coup.h"
#include "jeu/choix_personnel.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavelor::console {

// One value's text, appended to `sortie`. Strings are given back as they are, but for what JSON
// escapes; bytes that are not UTF-8 become U+FFFD.
void ecrire_valeur(std::string& sortie, std::string_view texte);
inline void ecrire_valeur(std::string& sortie, const char* texte) {
    ecrire_valeur(sortie, std::string_view(texte));
}
inline void ecrire_valeur(std::string& sortie, const std::string& texte) {
    ecrire_valeur(sortie, std::string_view(texte));
}
inline void ecrire_valeur(std::string& sortie, std::nullptr_t) {
    sortie += "null";
}
inline void ecrire_valeur(std::string& sortie, bool b) {
    sortie += b ? "true" : "false";
}
// A char is a letter here, never a number.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) void ecrire_valeur(std::string& sortie,
                                                                              T n) {
    std::array<char, 24> chiffres;
    const auto fin = std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), n).ptr;
    sortie.append(chiffres.data(), fin);
}
// A value or null.
template <class T> void ecrire_valeur(std::string& sortie, const std::optional<T>& v);
// Each digit the double carries, as few as tell it apart.
void ecrire_valeur(std::string& sortie, double x);

template <std::ranges::input_range R>
requires(!std::convertible_to<const R&, std::string_view>) void ecrire_valeur(std::string& sortie,
                                                                              const R& liste) {
    sortie += '[';
    bool premier = true;
    for (const auto& v : liste) {
        if (!premier) {
            sortie += ',';
        }
        premier = false;
        ecrire_valeur(sortie, v);
    }
    sortie += ']';
}

template <class T> void ecrire_valeur(std::string& sortie, const std::optional<T>& v) {
    if (v) {
        ecrire_valeur(sortie, *v);
    } else {
        ecrire_valeur(sortie, nullptr);
    }
}

// An object and the objects and lists within it, in the order they are written. Fields in the
// order the reader expects them, as they come.
class ObjetJson {
  public:
    // Opens the object at the end of `sortie`.
    explicit ObjetJson(std::string& sortie);

    template <class T> void champ(std::string_view nom, const T& valeur) {
        if (cle(nom)) {
            ecrire_valeur(*sortie_, valeur);
        }
    }
    // Steps as objects "gauche", "signe", "droite", "resultat".
    void champ(std::string_view nom, const Chemin& etapes);

    // An object or a list as the next field; in a list, ouvrir() opens the next element.
    void ouvrir(std::string_view nom = {});
    void ouvrir_liste(std::string_view nom);
    // Closes the last opened; the last close ends the object.
    void fermer();

    // The object's own fields of these names, given by champ(), are left out from now on: a later
    // writer gives them, in their place. Empty, everything is written again.
    void omettre(std::span<const std::string_view> noms);
    void tout_ecrire();

  private:
    // Writes the comma and the name (none in a list); cle() first leaves out what is omitted.
    bool cle(std::string_view nom);
    void nommer(std::string_view nom);

    static constexpr std::size_t profondeur_max = 8;
    std::string* sortie_;
    std::array<char, profondeur_max> fermants_{};
    std::array<bool, profondeur_max> vides_{};
    std::size_t profondeur_ = 0;
    std::vector<std::span<const std::string_view>> omis_;
};

// The fields every entry has: "entree", "ligne" when there is one, "etat".
void champs_entree(ObjetJson& objet, std::string_view entree, std::optional<std::size_t> ligne,
                   Entree etat);

} // namespace tavelor::console
