// SPDX-License-Identifier: MIT
#include "console/jouer/editeur.h"

#include "console/signaux/interruption.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tavelor::console {
namespace {

// What the handlers need: a handler takes no argument but the signal. One Editeur at a time.
struct Reglages {
    // -1 while no terminal is held, which makes remettre() and the destructor do nothing.
    int fd = -1;
    termios avant{};
    termios brut{};
};
Reglages& reglages() {
    static Reglages r;
    return r;
}
// Set in sur_arret() and cleared by the redraw test in lire_ligne(). A handler may touch only an
// atomic that takes no lock, hence the assertion.
std::atomic<bool>& a_redessiner() {
    static std::atomic<bool> oui{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
    return oui;
}

void remettre() {
    const Reglages& r = reglages();
    if (r.fd >= 0) {
        ::tcsetattr(r.fd, TCSANOW, &r.avant);
    }
}

// The signals that end or crash the program without passing by the game's end.
constexpr std::array<int, 6> fatals = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void sur_fatal(int signal) {
    remettre();
    ::raise(signal); // its default action, the handler reset
}

// Declared ahead because the handler and guetter_arret() name each other.
void sur_arret(int);

void guetter_arret() {
    struct sigaction action {};
    action.sa_handler = sur_arret;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts the default action back as the handler is entered, and SA_NODEFER leaves
    // the signal unblocked there, so the raise() inside sur_arret() stops the program on the spot
    // instead of calling the handler again.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    ::sigaction(SIGTSTP, &action, nullptr);
}

// Ctrl+Z: stopped with the terminal as it was, and ours again once the game goes on.
void sur_arret(int) {
    const int e = errno;
    remettre();
    ::raise(SIGTSTP);
    // Runs once the program is continued: the handler was reset on entry, so without this a second
    // Ctrl+Z would stop the program with the terminal still in raw mode.
    guetter_arret();
    ::tcsetattr(reglages().fd, TCSANOW, &reglages().brut);
    a_redessiner().store(true);
    // The interrupted code may be about to read errno, as lire_ligne() does after its wait.
    errno = e;
}

// Characters, as the terminal counts columns: every byte but UTF-8's continuation bytes.
std::size_t colonnes(const std::string& texte) {
    std::size_t n = 0;
    for (const char c : texte) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

// Takes off a whole UTF-8 character: for C3 A9, the continuation byte A9 goes in the loop, then
// the lead byte C3.
void effacer_caractere(std::string& texte) {
    while (!texte.empty() && (static_cast<unsigned char>(texte.back()) & 0xC0) == 0x80) {
        texte.pop_back();
    }
    if (!texte.empty()) {
        texte.pop_back();
    }
}

} // namespace

Editeur::Editeur(int fd, std::ostream& sortie) : fd_(fd), sortie_(sortie) {
    Reglages& r = reglages();
    if (::tcgetattr(fd, &r.avant) != 0) {
        return;
    }
    r.brut = r.avant;
    // Without ICANON bytes arrive as they are typed, so erasing is left to prendre(). ISIG is
    // untouched: Ctrl+C and Ctrl+Z still send their signals.
    r.brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    r.brut.c_cc[VMIN] = 1;
    r.brut.c_cc[VTIME] = 0;
    // Set before the handlers are installed, and they before the mode changes, so that a signal at
    // any point from there on finds the settings to put back.
    r.fd = fd;
    for (const int s : fatals) {
        struct sigaction action {};
        action.sa_handler = sur_fatal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(s, &action, nullptr);
    }
    guetter_arret();
    avant_de_finir(remettre);
    pret_ = ::tcsetattr(fd, TCSANOW, &r.brut) == 0;
}

Editeur::~Editeur() {
    Reglages& r = reglages();
    if (r.fd < 0) {
        return;
    }
    remettre();
    avant_de_finir(nullptr);
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    for (const int s : fatals) {
        ::sigaction(s, &defaut, nullptr);
    }
    ::sigaction(SIGTSTP, &defaut, nullptr);
    r.fd = -1;
}

void Editeur::oublier() {
    ::tcflush(fd_, TCIFLUSH);
    attente_.clear();
    texte_.clear();
}

// Applies the bytes to texte_ and returns true once the line or the input ends. Given "12\n34",
// texte_ gets "12" and attente_ keeps "34" for the next line. The escape state is a member, so a
// sequence cut between two reads is still swallowed whole.
bool Editeur::prendre(const char* octets, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const char c = octets[k];
        const auto u = static_cast<unsigned char>(c);
        if (echappement_ == 1) {
            echappement_ = c == '[' || c == 'O' ? 2 : 0;
            continue;
        }
        if (echappement_ == 2) {
            // A byte from 0x40 to 0x7E ends the sequence. For ESC [ 3 ~, the 3 (0x33) stays in
            // state 2 and ~ (0x7E) leaves it.
            echappement_ = u >= 0x40 && u <= 0x7E ? 0 : 2;
            continue;
        }
        if (c == '\n' || c == '\r' || (c == '\x04' && texte_.empty())) {
            fin_ = c == '\x04';
            attente_.append(octets + k + 1, n - k - 1);
            return true;
        }
        switch (c) {
        case '\x1b':
            echappement_ = 1;
            break;
        case '\x7f':
        case '\b':
            effacer_caractere(texte_);
            break;
        case '\x15': // Ctrl+U
            texte_.clear();
            break;
        case '\x17': // Ctrl+W
            // Trailing spaces go first, then the word: "25 100 " becomes "25 ".
            while (!texte_.empty() && texte_.back() == ' ') {
                texte_.pop_back();
            }
            while (!texte_.empty() && texte_.back() != ' ') {
                texte_.pop_back();
            }
            break;
        case '\t':
            texte_ += ' ';
            break;
        default:
            // Other control bytes are dropped, Ctrl+D after some text included; UTF-8 bytes, all
            // above 0x7F, pass.
            if (u >= 0x20) {
                texte_ += c;
            }
            break;
        }
    }
    return false;
}

void Editeur::effacer() {
    if (lignes_ < 0) {
        return;
    }
    sortie_ << '\r';
    // Terminals take a count of 0 as 1, so no move is sent for 0.
    if (lignes_ > 0) {
        sortie_ << "\033[" << lignes_ << 'A';
    }
    sortie_ << "\033[J";
    lignes_ = -1;
}

void Editeur::dessiner(std::optional<int> secondes) {
    winsize taille{};
    const std::size_t largeur =
        ::ioctl(fd_, TIOCGWINSZ, &taille) == 0 && taille.ws_col > 0 ? taille.ws_col : 80;
    effacer();
    if (secondes) {
        sortie_ << "  temps restant : " << *secondes << " s\n";
    }
    sortie_ << texte_;
    const std::size_t n = colonnes(texte_);
    // A line that fills its last row exactly leaves the cursor there, waiting to wrap: moved to
    // the next row, it is where the count of rows says.
    if (n > 0 && n % largeur == 0) {
        sortie_ << '\n';
    }
    // Rows between the top of the drawing and the cursor, for effacer() to climb. At 80 columns,
    // 85 characters under the countdown give 1 + 1 = 2.
    lignes_ = (secondes ? 1 : 0) + static_cast<int>(n / largeur);
    sortie_.flush();
}

// `texte` is written only with Issue::ligne, and `erreur` only with Issue::erreur.
Issue Editeur::lire_ligne(std::string& texte, std::optional<Horloge::time_point> limite,
                          int& erreur) {
    texte_.clear();
    fin_ = false;
    echappement_ = 0;
    SignauxEnAttente signaux;
    std::string deja;
    // Emptied before prendre() reads the bytes, since it appends what follows the line to
    // attente_.
    deja.swap(attente_);
    bool fini = prendre(deja.data(), deja.size());
    std::optional<int> dit;
    bool change = true;
    while (!fini) {
        if (interruption() != 0) {
            effacer();
            sortie_.flush();
            return Issue::interrompue;
        }
        std::optional<std::chrono::milliseconds> delai;
        std::optional<int> secondes;
        if (limite) {
            // Rounded up, so that a fraction of a millisecond left is still waited for rather than
            // taken as the end.
            const auto avant =
                std::chrono::ceil<std::chrono::milliseconds>(*limite - Horloge::now());
            if (avant.count() <= 0) {
                dessiner(0);
                effacer();
                sortie_.flush();
                return Issue::delai;
            }
            // With 2300 ms left, 3 is shown and the wait is 300 ms; with 4000 ms, 4 is shown for
            // 1000 ms.
            secondes = static_cast<int>((avant.count() + 999) / 1000);
            // Up to the next change of the seconds shown.
            delai = avant - std::chrono::milliseconds(1000 * (*secondes - 1));
        }
        if (change || secondes != dit || a_redessiner().exchange(false)) {
            dessiner(secondes);
            dit = secondes;
            change = false;
        }
        const int pret = signaux.attendre(fd_, delai);
        if (pret < 0 && errno != EINTR) {
            erreur = errno;
            effacer();
            return Issue::erreur;
        }
        // A timeout or a signal: back to the top, where the interruption, the time left and the
        // redraw flag are looked at again.
        if (pret <= 0) {
            continue;
        }
        char bloc[4096];
        const ssize_t lus = ::read(fd_, bloc, sizeof bloc);
        if (lus < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            erreur = errno;
            effacer();
            return Issue::erreur;
        }
        // End of input: text typed without a line end is not returned, as fin_ leads to
        // Issue::fin.
        if (lus == 0) {
            fin_ = true;
            break;
        }
        fini = prendre(bloc, static_cast<std::size_t>(lus));
        change = true;
    }
    effacer();
    if (fin_) {
        sortie_.flush();
        return Issue::fin;
    }
    // Written again once the drawing is erased, so the line stays on screen without its countdown.
    sortie_ << texte_ << '\n' << std::flush;
    texte = texte_;
    return Issue::ligne;
}

} // namespace tavelor::console
