// Loaded ahead of SDL into a game under test: instead of showing a message box, it writes the title and the text to
// the file that ERROR_WINDOW_WITNESS names.

#include <cstdio>
#include <cstdlib>

extern "C" int SDL_ShowSimpleMessageBox(unsigned /*flags*/, const char* title, const char* message, void* /*window*/) {
    const char* file = std::getenv("ERROR_WINDOW_WITNESS");
    FILE* out = file ? std::fopen(file, "w") : nullptr;
    if (!out)
        return -1;
    std::fprintf(out, "%s\n%s", title, message);
    std::fclose(out);
    return 0;
}
