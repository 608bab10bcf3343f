// SPDX-License-Identifier: MIT
// Runs a program with its standard input and output non-blocking, as a careless parent leaves
// them: non_bloquant PROGRAM [ARGUMENT...].
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return 127;
    }
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        const int drapeaux = ::fcntl(fd, F_GETFL);
        if (drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux | O_NONBLOCK) < 0) {
            std::perror("fcntl");
            return 127;
        }
    }
    ::execv(argv[1], argv + 1);
    std::perror("execv");
    return 127;
}
