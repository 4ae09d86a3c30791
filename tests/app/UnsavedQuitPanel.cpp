/*
 * Recognises the unsaved-quit panel by one pixel on each of its two buttons, and asks the game to
 * end by a signal, a window close or a click on a button. Both jobs pass the authored points
 * through OnWindow with the window's size.
 */
#include "app/UnsavedQuitPanel.h"

#include <csignal>

namespace QuillmereGames::Fernhollow::Testing {

// The margins keep out bright greys: {200, 200, 200} passes 170 but fails, as 200 is not above
// 240.
bool Green(Engine::Pixel pixel) {
    return pixel.g > 170 && pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

bool Red(Engine::Pixel pixel) {
    return pixel.r > 200 && pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
}

bool UnsavedQuitPanelShows(const VirtualDisplay& display, glm::ivec2 size) {
    // Beside the captions, the buttons' own colours.
    const auto tryAgainEdge = OnWindow(size, {110, TRY_AGAIN.y}),
               quitEdge = OnWindow(size, {110, QUIT_WITHOUT_SAVING.y});
    // Both buttons are judged on one picture.
    const auto picture = display.Picture();
    return Green(picture.At(tryAgainEdge.x, tryAgainEdge.y)) && Red(picture.At(quitEdge.x, quitEdge.y));
}

void Ask(WindowedGame& game, const VirtualDisplay& display, QuitRequest request) {
    switch (request) {
    case QuitRequest::Close:
        display.Close("Fernhollow");
        break;
    case QuitRequest::Sighup:
        game.Signal(SIGHUP);
        break;
    case QuitRequest::Sigterm:
        game.Signal(SIGTERM);
        break;
    case QuitRequest::Sigint:
        game.Signal(SIGINT);
        break;
    case QuitRequest::TryAgain:
        Click(display, OnWindow(game.Size(), TRY_AGAIN));
        break;
    case QuitRequest::QuitWithoutSaving:
        Click(display, OnWindow(game.Size(), QUIT_WITHOUT_SAVING));
        break;
    }
}

} // namespace QuillmereGames::Fernhollow::Testing
