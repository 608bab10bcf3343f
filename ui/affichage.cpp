// SPDX-License-Identifier: MIT
#include "ui/affichage.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <vector>

std::string ligne_sans_affichage(const char* programme) {
    return std::string(programme) + " : aucun affichage graphique trouvé (variables lues : "
                                    "DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM)";
}

bool affichage_present(const std::function<const char*(const char*)>& variable, int argc,
                       const char* const* argv) {
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valeur = variable(nom);
        if (valeur != nullptr && *valeur != '\0') {
            return true;
        }
    }
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

namespace {

// The handler's state lives as long as one guard: the program's name for its line, and the
// messages held back meanwhile.
const char* programme_garde = nullptr;
std::vector<std::string>* messages_retenus = nullptr;
QtMessageHandler gestionnaire_precedent = nullptr;

void retenir_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string ligne = ligne_affichage_muet(programme_garde, std::getenv) + "\n";
        // Straight to the descriptor, and out without the abort Qt would go on to.
        [[maybe_unused]] const auto ecrits = ::write(STDERR_FILENO, ligne.data(), ligne.size());
        ::_exit(1);
    }
    messages_retenus->push_back(message.toStdString());
}

} // namespace

std::string ligne_affichage_muet(const char* programme,
                                 const std::function<const char*(const char*)>& variable) {
    std::string lues;
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valeur = variable(nom);
        if (valeur != nullptr && *valeur != '\0') {
            lues += (lues.empty() ? "" : ", ") + std::string(nom) + "=" + valeur;
        }
    }
    // A platform chosen by -platform alone names no variable.
    const std::string ligne = std::string(programme) + " : l'affichage graphique ne répond pas";
    return lues.empty() ? ligne : ligne + " (" + lues + ")";
}

GardeAffichage::GardeAffichage(const char* programme) {
    programme_garde = programme;
    messages_retenus = new std::vector<std::string>;
    gestionnaire_precedent = qInstallMessageHandler(retenir_message);
}

GardeAffichage::~GardeAffichage() {
    qInstallMessageHandler(gestionnaire_precedent);
    for (const std::string& message : *messages_retenus) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    delete messages_retenus;
    messages_retenus = nullptr;
}
