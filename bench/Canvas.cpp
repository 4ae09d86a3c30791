/*
 * Times two parts of the 2D interface, each with an Application started first and kept alive for
 * the whole run. One benchmark rebuilds the draw list of a sheet of cards every frame and renders
 * it into an offscreen target. The other appends to an ever longer text and only records its
 * painting, without rendering it.
 */
#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"
#include "engine/ui/text/TextLayout.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

Application StartEngine() {
    return Application({CONTENT_FOLDER, std::filesystem::temp_directory_path(), "bench", true});
}

TextLayout LaidOut(std::string_view text) {
    TextLayout layout(StyledText::FromMarkup(text, {}), {}, 1);
    layout.Wrap(WIDTH);
    return layout;
}

/// As much interface as the build sheet has: half a screen of cards, each with an icon, a button and two lines.
void DrawSheetOfCards(benchmark::State& state) {
    const Application application = StartEngine();
    const Node theme = Content::Current().Document(Content::CONSTANTS_FILE);
    const auto sheet = Sprite::Load(theme["panelSheet"]), card = Sprite::Load(theme["panelCard"]),
               button = Sprite::Load(theme["buttonGreen"]), icon = Sprite::Load(theme.WithText("icons/cash.svg"));
    const TextLayout text = LaidOut("<b>Windmill</b> stage 120 of 250\n966.05AF per second");
    RenderTarget target(WIDTH, HEIGHT);
    const RenderTarget::Scope scope(target);
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        list.Reset({WIDTH, HEIGHT});
        sheet->Paint(list, {{0, 0}, {WIDTH, HEIGHT / 2}}, {});
        for (int row = 0; row < 5; ++row) {
            // Cards are 84 high and start 92 apart, which leaves gaps of 8. The last starts at 376
            // and ends at 460, inside the sheet's 480.
            const float y = 8 + 92 * static_cast<float>(row);
            card->Paint(list, {{8, y}, {532, y + 84}}, {});
            icon->Paint(list, {{16, y + 10}, {80, y + 74}}, {});
            button->Paint(list, {{380, y + 10}, {524, y + 74}}, {});
            text.Paint(list, {{88, y}, {372, y + 84}}, {0, 0.5f}, {});
        }
        CanvasRenderer::Current().Draw(list);
        // Waits until OpenGL has carried out the commands, so that the iteration pays for the
        // drawing and not just for queueing it.
        glFinish();
    }
}
BENCHMARK(DrawSheetOfCards)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);

/// One more line on a text of that many, and painting its end.
void AppendToLongText(benchmark::State& state) {
    const Application application = StartEngine();
    constexpr std::string_view LINE = "\n[INFO] The game was saved.";
    TextLayout text = LaidOut("");
    for (int i = 0; i < state.range(0); ++i)
        text.Append(LINE);
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        // The line stays, so the text grows by one in every iteration.
        text.Append(LINE);
        list.Reset({WIDTH, HEIGHT});
        text.Paint(list, {{0, 0}, text.Size()}, {0, 1}, {});
    }
}
// The fixed count bounds that growth: the runs go from 100 to 1,100 added lines and from 100,000
// to 101,000.
BENCHMARK(AppendToLongText)->Arg(100)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
