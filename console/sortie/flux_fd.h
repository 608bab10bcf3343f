// SPDX-License-Identifier: MIT
// Standard input and output as stream buffers on their file descriptors, so that a failed read
// or write keeps its cause (errno), which the standard streams lose.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace tavelor::console {

// A full buffer goes out up to its last whole line, the rest waiting for its line to end (the
// buffer grows for a line longer than it); a flush writes it all. So a signal that ends the
// program at once, between two writes, leaves the output at a line end; into a regular file or
// a terminal, a second signal waits for the end of the write under way. A failed write is kept: the
// stream then goes bad, and every later write fails too. Both wait on a descriptor that is not
// ready. Expects an open descriptor (fd >= 0), for both buffers.
class SortieFd : public std::streambuf {
  public:
    explicit SortieFd(int fd);
    // The whole lines still buffered go out, even on the way out of an error; a line left
    // unfinished is dropped.
    ~SortieFd() override;
    SortieFd(const SortieFd&) = delete;
    SortieFd& operator=(const SortieFd&) = delete;
    // errno of the first failed write; 0 while none has failed.
    int erreur() const { return erreur_; }
    // Whether the descriptor is a terminal.
    bool terminal() const { return terminal_; }
    // Whether memory ran out for a line longer than the buffer: the stream then goes bad.
    bool memoire_epuisee() const { return memoire_epuisee_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Writes the buffer up to `fin` and keeps the rest at its start.
    bool vider(const char* fin);
    bool ecrire(const char* debut, const char* fin);

    // Grows the buffer for a line longer than it, keeping what it holds; false when memory runs
    // out.
    bool agrandir();

    int fd_;
    bool terminal_;
    bool abrite_; // a regular file or a terminal: a second signal waits for a write to end
    int erreur_ = 0;
    bool memoire_epuisee_ = false;
    // The buffer of its first size; for a longer line, pages of their own, out of the heap:
    // growing moves them rather than copying them, so that a long line needs the room for its
    // new size only, not for the old and the new together, and what other threads left
    // scattered in the heap is no matter.
    std::vector<char> premier_;
    char* pages_ = nullptr; // nullptr while the first buffer serves
    char* tampon_;
    std::size_t taille_;
};

// A failed read throws std::system_error with its errno, which an input stream that throws on
// its bad state passes on as it is. The input ends early when the program is interrupted.
class EntreeFd : public std::streambuf {
  public:
    explicit EntreeFd(int fd);
    // Whether more input can be read at once: bytes already buffered, or ready on the descriptor.
    bool en_attente() const;

  protected:
    int_type underflow() override;

  private:
    int fd_;
    std::vector<char> tampon_;
};

} // namespace tavelor::console
