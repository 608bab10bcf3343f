// SPDX-License-Identifier: MIT
// The scores journal: one JSON object a line for each finished game, appended and never
// rewritten, so that nothing kept is ever lost. A damaged line (a game cut by a crash or a full
// disk, or anything else) is skipped where it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor::partie {

// One finished game as the journal keeps it.
struct PartieFinie {
    std::string date;   // its end, ISO 8601 with the offset: 2026-12-25T18:04:11+01:00
    std::string graine; // as a string, so that no reader loses its digits
    std::optional<std::string> du_jour; // the day played, AAAA-MM-JJ
    int manches = 0;
    int secondes = 0;           // 0: no limit
    std::optional<int> grandes; // none: HASARD's law
    std::vector<int> points;    // per round, after the hints' cost
    std::vector<int> indices;   // per round
    long total = 0;
    bool classee = true; // false for a chosen seed or a day replayed: kept, not ranked
    bool operator==(const PartieFinie&) const = default;
};

// The game's line, without its line end.
std::string ligne_journal(const PartieFinie& partie);

// A line read back; none when it is damaged (not JSON, a field missing or of the wrong kind, the
// rounds' lists not as long as the game).
std::optional<PartieFinie> lire_partie(std::string_view ligne);

// Where the journal is: Qt's generic data location (XDG_DATA_HOME, ~/.local/share by default)
// and tavelor/parties.jsonl.
std::string chemin_journal();

struct Journal {
    std::vector<PartieFinie> parties; // the lines that read, in the file's order
    int abimees = 0;                  // lines skipped
    std::string note;                 // when the file exists and cannot be read: one line saying so
};

// The journal as it stands; a file not there yet is an empty journal.
Journal lire_journal(const std::string& chemin);

// Appends the game's line and its line end in one write, after a line end when the file does not
// end with one, the folder made first when it is not there. Empty on success, else one line for
// the window saying what failed.
std::string ajouter_au_journal(const std::string& chemin, const PartieFinie& partie);

// The ranked games of these settings, the best total first (the earlier first at equal totals),
// at most `combien`.
std::vector<PartieFinie> meilleures(const Journal& journal, int manches, int secondes,
                                    std::optional<int> grandes, std::size_t combien);

// The games of that day's draws, in the journal's order.
std::vector<PartieFinie> parties_du_jour(const Journal& journal, std::string_view jour);

} // namespace tavelor::partie
