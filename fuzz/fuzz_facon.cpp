// SPDX-License-Identifier: MIT
// Any bytes as a player's way on a fixed draw: nothing may crash or hang, and a way that reads,
// written back plainly, reads as the same way and is judged the same.
#include "analyse/verifier.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavelor;
    constexpr Plaques plaques{1, 3, 6, 6, 25, 100};
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const Facon facon = lire_facon(texte);
    const Jugement jugement = juger_facon(facon, plaques);
    if (jugement.position > size ||
        (jugement.erreur != Erreur::aucune) == jugement.raison.empty()) {
        std::abort();
    }
    if (facon.erreur != Erreur::aucune) {
        return 0;
    }
    const std::string ecrit = texte_facon(facon);
    const Facon relue = lire_facon(ecrit);
    const Jugement rejuge = juger_facon(relue, plaques);
    if (relue.erreur != Erreur::aucune || texte_facon(relue) != ecrit ||
        rejuge.erreur != jugement.erreur || rejuge.raison != jugement.raison ||
        rejuge.valeur != jugement.valeur || rejuge.etapes != jugement.etapes) {
        std::abort();
    }
    return 0;
}
