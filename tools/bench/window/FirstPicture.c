// Loaded into a program with LD_PRELOAD, it writes down when the program first showed a picture: the
// CLOCK_MONOTONIC seconds of its first SDL_GL_SwapWindow, in the file that BRIVOLT_FIRST_PICTURE names.

#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): glibc's own switch, for RTLD_NEXT
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Swap)(void* window);

void SDL_GL_SwapWindow(void* window) {
    static Swap swap;
    static int shown;
    if (!swap) swap = (Swap)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    if (shown++) return;

    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("BRIVOLT_FIRST_PICTURE");
    FILE* file = path ? fopen(path, "w") : NULL;
    if (!file) return;
    fprintf(file, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    fclose(file);
}
