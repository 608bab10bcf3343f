// SPDX-License-Identifier: MIT
#include "fenetre_partie/journal.h"

#include <QStandardPaths>
#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavelor::partie {
namespace {

using nlohmann::json;

// For "a/b/parties.jsonl" this gives "a/b", the folder that must exist before the journal can be
// opened for appending.
std::string dossier_de(const std::string& chemin) {
    return std::filesystem::path(chemin).parent_path().string();
}

// The error number comes in as an argument because errno may be overwritten by later calls, such
// as the close that follows a failed write.
std::string echec(const std::string& quoi, int erreur) {
    return "Score non gardé : " + quoi + " (" + std::strerror(erreur) + ").";
}

// Writes all of `texte` at the end, in one write unless the system cuts it short.
int ecrire_tout(int fd, const std::string& texte) {
    // Counts the bytes already accepted. If a first write takes 100 bytes of 300, the next one
    // starts at offset 100 and asks for the remaining 200.
    std::size_t ecrits = 0;
    while (ecrits < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + ecrits, texte.size() - ecrits);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write that makes no progress would keep this loop turning forever, so it is turned
        // into an I/O error.
        if (n == 0) {
            return EIO;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return 0;
}

// Appends to `liste` as it goes, so a failure midway leaves it partly filled; lire_partie then
// drops the whole game.
bool entiers(const json& valeur, std::vector<int>& liste, std::size_t taille) {
    if (!valeur.is_array() || valeur.size() != taille) {
        return false;
    }
    for (const json& v : valeur) {
        if (!v.is_number_integer()) {
            return false;
        }
        liste.push_back(v.get<int>());
    }
    return true;
}

} // namespace

// The keys here must stay the same as those lire_partie looks up. The two optional fields are
// written as null rather than left out, because the reader rejects a line where they are absent.
std::string ligne_journal(const PartieFinie& partie) {
    json objet = json::object();
    objet["date"] = partie.date;
    objet["graine"] = partie.graine;
    objet["du_jour"] = partie.du_jour ? json(*partie.du_jour) : json(nullptr);
    objet["manches"] = partie.manches;
    objet["secondes"] = partie.secondes;
    objet["grandes"] = partie.grandes ? json(*partie.grandes) : json(nullptr);
    objet["points"] = partie.points;
    objet["indices"] = partie.indices;
    objet["total"] = partie.total;
    objet["classee"] = partie.classee;
    // Indent -1 keeps the object on a single line, which the line-by-line reading depends on.
    // Invalid UTF-8 is replaced instead of making dump throw.
    return objet.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<PartieFinie> lire_partie(std::string_view ligne) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const json objet = json::parse(ligne, nullptr, false);
    if (!objet.is_object()) {
        return std::nullopt;
    }
    // The pointers returned point into `objet` and are valid only while it lives; null means the
    // key is absent.
    const auto champ = [&](const char* nom) -> const json* {
        const auto v = objet.find(nom);
        return v == objet.end() ? nullptr : &*v;
    };
    const json* date = champ("date");
    const json* graine = champ("graine");
    const json* du_jour = champ("du_jour");
    const json* manches = champ("manches");
    const json* secondes = champ("secondes");
    const json* grandes = champ("grandes");
    const json* points = champ("points");
    const json* indices = champ("indices");
    const json* total = champ("total");
    const json* classee = champ("classee");
    if (!date || !date->is_string() || !graine || !graine->is_string() || !du_jour ||
        !(du_jour->is_null() || du_jour->is_string()) || !manches ||
        !manches->is_number_integer() || !secondes || !secondes->is_number_integer() || !grandes ||
        !(grandes->is_null() || grandes->is_number_integer()) || !points || !indices || !total ||
        !total->is_number_integer()) {
        return std::nullopt;
    }
    PartieFinie partie;
    partie.date = date->get<std::string>();
    partie.graine = graine->get<std::string>();
    if (du_jour->is_string()) {
        partie.du_jour = du_jour->get<std::string>();
    }
    partie.manches = manches->get<int>();
    partie.secondes = secondes->get<int>();
    if (grandes->is_number_integer()) {
        partie.grandes = grandes->get<int>();
    }
    partie.total = total->get<long>();
    // A line written before the field was there counts as ranked.
    partie.classee = classee == nullptr || !classee->is_boolean() || classee->get<bool>();
    // The test for less than 1 comes first: a negative count cast to size_t would become a huge
    // size. Both lists need exactly one entry per round, so manches = 3 with two points is
    // rejected.
    if (partie.manches < 1 ||
        !entiers(*points, partie.points, static_cast<std::size_t>(partie.manches)) ||
        !entiers(*indices, partie.indices, static_cast<std::size_t>(partie.manches))) {
        return std::nullopt;
    }
    return partie;
}

std::string chemin_journal() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
           "/tavelor/parties.jsonl";
}

// A file that doesn't exist yet gives an empty journal with no note. Damaged lines are counted and
// skipped, so one bad line doesn't hide the others.
Journal lire_journal(const std::string& chemin) {
    Journal journal;
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        const int erreur = errno;
        if (erreur != ENOENT) {
            journal.note = "Scores illisibles : " + chemin + " (" + std::strerror(erreur) + ").";
        }
        return journal;
    }
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty()) {
            continue;
        }
        if (auto partie = lire_partie(ligne)) {
            journal.parties.push_back(std::move(*partie));
        } else {
            ++journal.abimees;
        }
    }
    // getline stops in the same way at the end of the file and on a read error; only bad() tells
    // them apart. The games read so far are kept.
    if (fichier.bad()) {
        journal.note = "Scores lus en partie seulement : " + chemin + ".";
    }
    return journal;
}

// Returns an empty string on success, else the message to show.
std::string ajouter_au_journal(const std::string& chemin, const PartieFinie& partie) {
    std::error_code erreur;
    std::filesystem::create_directories(dossier_de(chemin), erreur);
    if (erreur) {
        return "Score non gardé : " + dossier_de(chemin) + " (" + erreur.message() + ").";
    }
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return echec(chemin, errno);
    }
    std::string texte = ligne_journal(partie) + "\n";
    // A line cut short (a crash, a full disk) is closed first, so that this one reads.
    struct stat etat {};
    // Starts as a newline so that an empty file, or one whose last byte can't be read, gets no
    // extra line break.
    char dernier = '\n';
    if (::fstat(fd, &etat) == 0 && etat.st_size > 0) {
        // The first descriptor is write-only, so reading the last byte takes a second one.
        const int lecture = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (lecture >= 0) {
            if (::pread(lecture, &dernier, 1, etat.st_size - 1) != 1) {
                dernier = '\n';
            }
            ::close(lecture);
        }
    }
    // After a fragment such as {"date":"20, the text becomes a newline, the new object and a
    // newline. The fragment then counts as one damaged line and the new game stays readable.
    if (dernier != '\n') {
        texte.insert(texte.begin(), '\n');
    }
    int faute = ecrire_tout(fd, texte);
    // Closing can also report a failed write, but an earlier error from ecrire_tout takes
    // precedence.
    if (::close(fd) != 0 && faute == 0 && errno != EINTR) {
        faute = errno;
    }
    return faute == 0 ? std::string() : echec(chemin, faute);
}

// An empty `grandes` matches only games where it is empty too; it doesn't mean any value.
std::vector<PartieFinie> meilleures(const Journal& journal, int manches, int secondes,
                                    std::optional<int> grandes, std::size_t combien) {
    std::vector<PartieFinie> retenues;
    for (const PartieFinie& p : journal.parties) {
        if (p.classee && !p.du_jour && p.manches == manches && p.secondes == secondes &&
            p.grandes == grandes) {
            retenues.push_back(p);
        }
    }
    // Equal totals keep their journal order: 40, 55, 40 becomes 55, first 40, second 40, and with
    // `combien` at 2 the later 40 is dropped.
    std::stable_sort(retenues.begin(), retenues.end(),
                     [](const PartieFinie& a, const PartieFinie& b) { return a.total > b.total; });
    if (retenues.size() > combien) {
        retenues.resize(combien);
    }
    return retenues;
}

// Keeps journal order and ignores `classee`, unlike meilleures, which leaves out games that carry
// a day.
std::vector<PartieFinie> parties_du_jour(const Journal& journal, std::string_view jour) {
    std::vector<PartieFinie> retenues;
    for (const PartieFinie& p : journal.parties) {
        if (p.du_jour && *p.du_jour == jour) {
            retenues.push_back(p);
        }
    }
    return retenues;
}

} // namespace tavelor::partie
