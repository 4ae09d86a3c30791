// Loaded ahead of SDL into a game under test: instead of showing a message box, it writes the title and the text to
// the file that ERROR_WINDOW_WITNESS names. Like the real box it then waits until the player closes it, which the
// test does by removing that file.

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int SDL_ShowSimpleMessageBox(unsigned /*flags*/, const char* title, const char* message, void* /*window*/) {
    const char* file = std::getenv("ERROR_WINDOW_WITNESS");
    if (!file)
        return -1;
    // The test reads the file as soon as it appears, so it appears whole.
    const std::string written = std::string(file) + ".part";
    FILE* out = std::fopen(written.c_str(), "w");
    if (!out)
        return -1;
    std::fprintf(out, "%s\n%s", title, message);
    std::fclose(out);
    if (std::rename(written.c_str(), file) != 0)
        return -1;
    // A signal that is caught only interrupts the wait, as it does the real box's.
    const timespec pause = {.tv_sec = 0, .tv_nsec = 5'000'000};
    while (access(file, F_OK) == 0)
        nanosleep(&pause, nullptr);
    return 0;
}
