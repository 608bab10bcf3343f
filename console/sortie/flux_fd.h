// SPDX-License-Identifier: MIT
// Standard input and output as stream buffers on their file descriptors, so that a failed read
// or write keeps its cause (errno), which the standard streams lose.
#pragma once

#include <streambuf>
#include <vector>

namespace tavelor::console {

// Writes go out when the buffer is full or on flush. A failed write is kept: the stream then
// goes bad, and every later write fails too. Both wait on a descriptor that is not ready.
// Expects an open descriptor (fd >= 0), for both buffers.
class SortieFd : public std::streambuf {
  public:
    explicit SortieFd(int fd);
    // What is still buffered goes out, even on the way out of an error.
    ~SortieFd() override;
    SortieFd(const SortieFd&) = delete;
    SortieFd& operator=(const SortieFd&) = delete;
    // errno of the first failed write; 0 while none has failed.
    int erreur() const { return erreur_; }
    // Whether the descriptor is a terminal.
    bool terminal() const { return terminal_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool vider();

    int fd_;
    bool terminal_;
    int erreur_ = 0;
    std::vector<char> tampon_;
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
