// SPDX-License-Identifier: MIT
#include "console/sortie/flux_fd.h"

#include "console/signaux/interruption.h"

#include <cassert>
#include <cerrno>
#include <poll.h>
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

} // namespace

SortieFd::SortieFd(int fd) : fd_(fd), terminal_(::isatty(fd) == 1), tampon_(taille_tampon) {
    assert(fd >= 0);
    setp(tampon_.data(), tampon_.data() + tampon_.size());
}

SortieFd::~SortieFd() {
    vider();
}

bool SortieFd::vider() {
    const char* debut = pbase();
    const char* fin = pptr();
    while (erreur_ == 0 && debut < fin) {
        const ssize_t ecrits = ::write(fd_, debut, static_cast<std::size_t>(fin - debut));
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits < 0 && pas_pret(errno)) {
            attendre(fd_, POLLOUT);
            continue;
        }
        if (ecrits <= 0) {
            erreur_ = ecrits < 0 ? errno : EIO;
            break;
        }
        debut += ecrits;
    }
    setp(tampon_.data(), tampon_.data() + tampon_.size());
    return erreur_ == 0;
}

SortieFd::int_type SortieFd::overflow(int_type c) {
    if (!vider()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int SortieFd::sync() {
    return vider() ? 0 : -1;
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
