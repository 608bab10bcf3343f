// SPDX-License-Identifier: MIT
// The questions tavelor-solve answers about an entry, one row each: the window's way, which every
// answer starts from, and each option that asks for more. The command line, the answers, --help,
// the fuzz target and the bash completion all read this table.
#pragma once

#include "base/coup.h"
#include "base/etat_tirage.h"
#include "base/nombres.h"
#include "base/volet.h"
#include "console/questions/reglages.h"
#include "console/questions/tableaux_bilan.h"
#include "console/sortie/json.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavelor::console {

// An accepted entry once the window's search (with --plus-simple, the simplest way) has run:
// what every question starts from.
struct Probleme {
    EtatTirage etat; // its outcome in trouve and etapes; trouve alone with --plus-simple
    Nombres nombres; // the plates, as the other searches take them
    Chemin chemin;   // the window's way, or the simplest one in its place
    // The way written after the entry, for a question that stands alone.
    std::string_view facon;
    // --plus-simple asked: the nearest value's way is its simplest too.
    bool simple = false;
};

// Where a question writes: its lines for the text output, its fields for the JSON one; the other
// is null.
struct Ecriture {
    Volet* lignes = nullptr;
    ObjetJson* champs = nullptr;
    // Set by a question that refuses what it was given beside the entry.
    bool* refus = nullptr;
    // When not null, the reason of that refusal, for standard error.
    std::string* raison = nullptr;
};

// Where a question's lines stand: in place of the window's report (one such question at a time),
// or after it; or alone, on an entry followed by a way (console/entrees/verification.h), in place
// of the window's answer, whose search is then not run.
enum class Place { rapport, apres, seule };

struct Question {
    // Empty for the window's way, always answered.
    std::string_view option;
    Modes modes = en_entrees;
    Place place = Place::apres;
    // Options refused beside this one, each named once in one of the two rows.
    std::span<const std::string_view> exclut;
    // Its lines under "Options :" in --help, each ending in a line end.
    std::string_view aide;
    // What it adds to --help's paragraph on the JSON fields, and the fields themselves, each
    // written only when there is something to say.
    std::string_view aide_json;
    std::span<const std::string_view> champs;
    // It can take tens of milliseconds a draw (every way: up to 25 ms under the sanitizers): the
    // fuzz target keeps its inputs short.
    bool lente = false;
    // Works out its answer and writes it where `ecriture` says; null for the whole game's
    // questions.
    void (*repondre)(const Probleme& probleme, const Ecriture& ecriture) = nullptr;
};

// Every row; the window's way first. Its order is --help's; the answers are written the rows in
// the report's place first, then those after it.
std::span<const Question> questions();

// The row of `option` in `mode`, if it is a question there.
std::optional<std::size_t> question(std::string_view option, Mode mode);

bool posee(const Reglages& reglages, std::size_t k);
void poser(Reglages& reglages, std::size_t k);

// The first two questions asked that exclude each other, as "--a et --b"; nullopt when none do.
std::optional<std::string> exclusion(const Reglages& reglages);

// Whether a question asked stands alone: the input then holds a way after each entry, and the
// window's search is not needed.
bool seule_posee(const Reglages& reglages);

// Writes the answers of the questions asked, the window's way among them unless one asked
// stands alone.
void repondre_questions(const Probleme& probleme, const Reglages& reglages,
                        const Ecriture& ecriture);

// The whole game's table the questions asked call for.
Tableau tableau_demande(const Reglages& reglages);

// --help's lines on the options of the questions of `mode`; its paragraph on the JSON fields, from
// `debut` (the fields of every entry) to the questions', folded to fit.
std::string aide_questions(Modes mode);
std::string aide_json(std::string_view debut);

} // namespace tavelor::console
