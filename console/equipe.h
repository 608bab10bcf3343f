// SPDX-License-Identifier: MIT
// The console's worker threads, as many of those asked for as memory lets start: each with a
// small stack, and the interruption signals left to the main thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <vector>

namespace tavelor::console {

// glibc gives each thread an arena of its own, reserving 64 MiB of address space each. Work that
// allocates once a thread loses no time on one arena for all; work that allocates at every
// step would wait on its lock.
void une_seule_arene();

class Equipe {
  public:
    // `travail` runs on each thread, and first calls partir() once, saying whether it could set
    // itself up (its tables are allocated there).
    explicit Equipe(std::function<void(Equipe&)> travail);
    // Joins every thread: their work must be told to end first.
    ~Equipe();
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;

    // Starts threads one after another until n run, or until one cannot: no memory for its
    // stack, or its work could not set itself up. Returns how many run.
    int lancer(int n);

    // For the work: whether it is ready to go on.
    void partir(bool pret);

    void rejoindre();

  private:
    static void* executer(void* equipe);

    std::function<void(Equipe&)> travail_;
    std::vector<pthread_t> fils_;
    std::mutex mutex_;
    std::condition_variable parti_;
    std::optional<bool> pret_;
};

} // namespace tavelor::console
