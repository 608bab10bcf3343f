// SPDX-License-Identifier: MIT
// SIGINT, SIGTERM and SIGHUP end tavelor-solve cleanly: the handler only notes the signal, the
// work stops at its next whole row or entry, what is complete goes out, and the program then
// ends by the same signal, so that its caller sees the interruption (status 128 + its number).
#pragma once

#include <csignal>

namespace tavelor::console {

// Installs the handler for each of the three signals that is not ignored (nohup keeps its
// SIGHUP ignored). A second signal, of any of the three kinds, ends the program at once, by the
// first.
void guetter_interruptions();

// The signal caught, 0 while none.
int interruption();

// Ends the program by `signal`, as if it had not been caught. Expects a signal (> 0).
[[noreturn]] void finir_par(int signal);

// What finir_par does first, whether from a handler or not: only calls a handler may make
// (tcsetattr, write). nullptr: nothing.
void avant_de_finir(void (*remettre)());

// While one lives, a second signal does not end the program at once but when it is destroyed:
// the write under way, to a file or a terminal, then ends whole. A write that cannot go on
// (blocked, interrupted) ends it at once by calling finir_si_presse().
class EcritureEntiere {
  public:
    EcritureEntiere();
    ~EcritureEntiere();
    EcritureEntiere(const EcritureEntiere&) = delete;
    EcritureEntiere& operator=(const EcritureEntiere&) = delete;
};

// Ends the program by the first signal if a second one came during an EcritureEntiere.
void finir_si_presse();

// Blocks the three signals on the calling thread for its lifetime: threads started meanwhile
// inherit the mask, so that a signal interrupts the main thread's blocking calls and not a
// worker's.
class SansInterruption {
  public:
    SansInterruption();
    ~SansInterruption();
    SansInterruption(const SansInterruption&) = delete;
    SansInterruption& operator=(const SansInterruption&) = delete;

  private:
    sigset_t avant_;
};

} // namespace tavelor::console
