// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until that window closes.
#include "ui/Unite_Tavelor.h"
#include "ui/affichage.h"
#include "ui/application.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    if (!affichage_present(std::getenv, argc, argv)) {
        std::fprintf(stderr, "%s\n", ligne_sans_affichage("tavelor").c_str());
        return 1;
    }
    std::optional<GardeAffichage> garde(std::in_place, "tavelor");
    ApplicationTavelor application(argc, argv);
    garde.reset();
    installer_bureau();
    installer_traduction_qt();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
