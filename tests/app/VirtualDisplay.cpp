#include "app/VirtualDisplay.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

// Last, for its macros.
#include <X11/Xlib.h>

namespace QuillmereGames::Fernhollow::Testing {

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number to the pipe when it is ready.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const std::string readyText = std::to_string(ready[1]);
    try {
        server.emplace([&] {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", readyText.c_str(), "-screen", "0", "800x1100x24", "-nolisten", "tcp",
                   "-noreset", "-fbdir", folder.Path().c_str(), nullptr);
        });
    } catch (...) {
        close(ready[0]);
        close(ready[1]);
        throw;
    }
    close(ready[1]);
    std::string display = ":";
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ready[0]);
    if (display == ":")
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // A server that is still there after this is killed with its process.
    server->Signal(SIGTERM);
    server->EndsWithin(std::chrono::seconds(10));
}

void VirtualDisplay::Operate(const std::string& title, const std::string& commands) const {
    if (std::system(fmt::format("timeout 20 xdotool search --sync --name '^{}$' {}", title, commands).c_str()) != 0)
        throw std::runtime_error("xdotool failed: " + commands);
}

void VirtualDisplay::Close(const std::string& title, int times, std::chrono::milliseconds apart) const {
    const std::unique_ptr<FILE, decltype(&pclose)> search(
        popen(fmt::format("timeout 20 xdotool search --sync --name '^{}$'", title).c_str(), "r"), pclose);
    unsigned long window = 0;
    if (!search || std::fscanf(search.get(), "%lu", &window) != 1)
        throw std::runtime_error("No window is called " + title);
    Display* server = XOpenDisplay(nullptr);
    if (!server)
        throw std::runtime_error("Cannot reach the virtual display");
    // The server has no window manager, which would send this when its close button is pressed.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // A window that has gone with an earlier request is for the test to see, not an error that ends it.
    const auto usual = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    for (int time = 0; time < times; ++time) {
        if (time > 0)
            std::this_thread::sleep_for(apart);
        XSendEvent(server, window, False, NoEventMask, &event);
        XSync(server, False);
    }
    XCloseDisplay(server);
    XSetErrorHandler(usual);
}

void VirtualDisplay::KeepOnlyBuiltInFonts() const {
    Display* server = XOpenDisplay(nullptr);
    if (!server)
        throw std::runtime_error("Cannot reach the virtual display");
    char builtIns[] = "built-ins";
    char* path[] = {builtIns};
    XSetFontPath(server, path, 1);
    XCloseDisplay(server);
}

Engine::Bitmap VirtualDisplay::Picture() const {
    // The server keeps its screen in an XWD file: a header of big-endian words, a colour table, then BGRX pixels.
    enum Word { HEADER_SIZE = 0, WIDTH = 4, HEIGHT = 5, COLORS = 19, COUNT };
    constexpr int BYTES_PER_COLOR = 12;
    std::ifstream file(folder.Path() / "Xvfb_screen0", std::ios::binary);
    std::uint32_t header[COUNT] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    file.seekg(ntohl(header[HEADER_SIZE]) + ntohl(header[COLORS]) * BYTES_PER_COLOR);

    Engine::Bitmap picture(static_cast<int>(ntohl(header[WIDTH])), static_cast<int>(ntohl(header[HEIGHT])));
    const auto pixels = picture.Pixels();
    file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size_bytes()));
    for (Engine::Pixel& pixel : pixels)
        pixel = {pixel.b, pixel.g, pixel.r, 255};
    return picture;
}

} // namespace QuillmereGames::Fernhollow::Testing
