// SPDX-License-Identifier: MIT
#include "console/sortie/flux_fd.h"

#include "console/signaux/interruption.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tavelor::console {
namespace {

constexpr std::size_t taille_tampon = 64 * 1024;

// A descriptor left non-blocking by the caller says EAGAIN when it is not ready: it is waited
// for, as a blocking one would be. A signal ends the wait early; the caller's loop sees it.
void attendre(int fd, short evenement) {
    pollfd p{fd, evenement, 0};
    ::poll(&p, 1, -1);
}

bool pas_pret(int erreur) {
    return erreur == EAGAIN || erreur == EWOULDBLOCK;
}

// A write to a pipe may block for ever, and a second signal must then end the program where it
// stands; a write to a file or a terminal ends, and a second signal waits for it, so that no
// line is left cut.
bool abrite(int fd, bool terminal) {
    struct stat etat {};
    return terminal || (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode));
}

// Just past the last line end of [debut, fin), or debut when there is none.
const char* apres_la_derniere_ligne(const char* debut, const char* fin) {
    const void* fin_de_ligne = ::memrchr(debut, '\n', static_cast<std::size_t>(fin - debut));
    return fin_de_ligne == nullptr ? debut : static_cast<const char*>(fin_de_ligne) + 1;
}

// Anonymous pages, read and written; nullptr when there is no room for them.
char* nouvelles_pages(std::size_t taille) {
    void* adresse =
        ::mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return adresse == MAP_FAILED ? nullptr : static_cast<char*>(adresse);
}

// The pages at `adresse` made `taille` long, moved when they cannot grow where they are; nullptr
// when there is no room, the pages left as they were.
char* redimensionner(char* adresse, std::size_t avant, std::size_t taille) {
    void* nouvelle = ::mremap(adresse, avant, taille, MREMAP_MAYMOVE);
    return nouvelle == MAP_FAILED ? nullptr : static_cast<char*>(nouvelle);
}

} // namespace

SortieFd::SortieFd(int fd)
    : fd_(fd), terminal_(::isatty(fd) == 1), abrite_(abrite(fd, terminal_)),
      premier_(taille_tampon), tampon_(premier_.data()), taille_(taille_tampon) {
    assert(fd >= 0);
    setp(tampon_, tampon_ + taille_);
}

SortieFd::~SortieFd() {
    vider(apres_la_derniere_ligne(pbase(), pptr()));
    if (pages_ != nullptr) {
        ::munmap(pages_, taille_);
    }
}

bool SortieFd::agrandir() {
    const auto gardes = static_cast<std::size_t>(pptr() - pbase());
    // Twice as long; short of memory for that, a buffer more.
    const auto vers = [&](std::size_t taille) {
        if (pages_ != nullptr) {
            return redimensionner(pages_, taille_, taille);
        }
        char* pages = nouvelles_pages(taille);
        if (pages != nullptr) {
            std::memcpy(pages, tampon_, gardes);
        }
        return pages;
    };
    std::size_t taille = taille_ * 2;
    char* nouveau = vers(taille);
    if (nouveau == nullptr) {
        taille = taille_ + taille_tampon;
        nouveau = vers(taille);
    }
    if (nouveau == nullptr) {
        return false;
    }
    pages_ = nouveau;
    tampon_ = nouveau;
    taille_ = taille;
    setp(tampon_, tampon_ + taille_);
    pbump(static_cast<int>(gardes));
    return true;
}

bool SortieFd::ecrire(const char* debut, const char* fin) {
    std::optional<EcritureEntiere> entiere;
    if (abrite_ && debut < fin) {
        entiere.emplace();
    }
    while (erreur_ == 0 && debut < fin) {
        const ssize_t ecrits = ::write(fd_, debut, static_cast<std::size_t>(fin - debut));
        if (ecrits < 0 && errno == EINTR) {
            finir_si_presse();
            continue;
        }
        if (ecrits < 0 && pas_pret(errno)) {
            attendre(fd_, POLLOUT);
            finir_si_presse();
            continue;
        }
        if (ecrits <= 0) {
            erreur_ = ecrits < 0 ? errno : EIO;
            break;
        }
        debut += ecrits;
    }
    return erreur_ == 0;
}

bool SortieFd::vider(const char* fin) {
    const bool ecrit = ecrire(pbase(), fin);
    const char* reste = pptr();
    const auto gardes = static_cast<std::size_t>(ecrit ? reste - fin : 0);
    if (pages_ != nullptr && gardes <= taille_tampon) {
        // A long line gone out, the first buffer serves again, and the pages go back to the
        // system.
        std::memcpy(premier_.data(), fin, gardes);
        ::munmap(pages_, taille_);
        pages_ = nullptr;
        tampon_ = premier_.data();
        taille_ = taille_tampon;
    } else {
        std::memmove(tampon_, fin, gardes);
    }
    setp(tampon_, tampon_ + taille_);
    pbump(static_cast<int>(gardes));
    return ecrit;
}

SortieFd::int_type SortieFd::overflow(int_type c) {
    if (memoire_epuisee_ || !vider(apres_la_derniere_ligne(pbase(), pptr()))) {
        return traits_type::eof();
    }
    if (pptr() == epptr()) {
        // One line fills the whole buffer: it grows, to keep the line whole until its end.
        if (!agrandir()) {
            memoire_epuisee_ = true;
            return traits_type::eof();
        }
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int SortieFd::sync() {
    // Out of memory for a long line, only what came before it goes out: the line is lost.
    return vider(memoire_epuisee_ ? apres_la_derniere_ligne(pbase(), pptr()) : pptr()) ? 0 : -1;
}

EntreeFd::EntreeFd(int fd) : fd_(fd), tampon_(taille_tampon) {
    assert(fd >= 0);
    setg(tampon_.data(), tampon_.data(), tampon_.data());
}

bool EntreeFd::en_attente() const {
    if (gptr() < egptr()) {
        return true;
    }
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

EntreeFd::int_type EntreeFd::underflow() {
    for (;;) {
        const ssize_t lus = ::read(fd_, tampon_.data(), tampon_.size());
        if (lus < 0 && (errno == EINTR || pas_pret(errno))) {
            if (errno != EINTR) {
                attendre(fd_, POLLIN);
            }
            // Interrupted, the input ends here: what was read of a line is dropped by the caller.
            if (interruption() != 0) {
                return traits_type::eof();
            }
            continue;
        }
        if (lus < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (lus == 0) {
            return traits_type::eof();
        }
        setg(tampon_.data(), tampon_.data(), tampon_.data() + lus);
        return traits_type::to_int_type(*gptr());
    }
}

} // namespace tavelor::console
