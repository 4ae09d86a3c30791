// fernhollow-preview: pictures and measurements of an island, for whoever is modelling it. See docs/models.md.

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "preview/IslandStudio.h"
#include "preview/IslandSurvey.h"
#include "world/building/BuildAnimation.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Preview {
namespace {

using namespace Engine;

constexpr int WINDOW_WIDTH = 540, WINDOW_HEIGHT = 960;
constexpr PictureOptions MAP_CARD{.width = 512, .height = 352, .yaw = 0, .pitch = 32};

// Filled from the command line. Empty members choose what Run does: no folder means no pictures,
// no closeUps means pictures of the whole island, and no size means the upper part of the standard
// window. A size that is given has exactly two numbers, width and height, as the parser demands.
struct Options {
    std::string island;
    std::filesystem::path folder;
    std::filesystem::path content = CONTENT_FOLDER;
    std::vector<int> closeUps;
    std::vector<int> size;
};

/// The part of the window above the build sheet, and a little more.
Bitmap UpperPart(const IslandStudio& studio, int scale, bool guides) {
    // At scale 2 the photograph is 1080 by 1920 and this bitmap 1080 by 1152, so the lower two
    // fifths find no room in it. Multiplying before dividing keeps the integer arithmetic exact.
    Bitmap part(WINDOW_WIDTH * scale, WINDOW_HEIGHT * scale * 3 / 5);
    part.Paste(studio.Photograph(WINDOW_WIDTH * scale, WINDOW_HEIGHT * scale, guides), 0, 0);
    return part;
}

DrawCounts CountsOf(const SceneObject& object) {
    DrawCounts counts;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // A mesh is counted once for each of its materials: 200 triangles with two materials make
        // 2 draw calls and 400 triangles. Without a model the count is 0, which also keeps the
        // line for the triangles from reaching through a null model.
        const int draws = renderer->Model() ? static_cast<int>(renderer->Materials().size()) : 0;
        counts.drawCalls += draws;
        counts.triangles += draws > 0 ? draws * renderer->Model()->TriangleCount() : 0;
    }
    return counts;
}

/// Gives the number of faults.
std::size_t Report(const IslandStudio& studio) {
    for (const auto* item : studio.Items())
        fmt::print("{:2} {:24} {:5} triangles\n", item->Id(), item->Title(), CountsOf(item->Object()).triangles);
    const DrawCounts counts = CountsOf(studio.Island());
    fmt::print("Complete, with ground and scenery: {} triangles, {} draw calls\n", counts.triangles, counts.drawCalls);
    const std::vector<std::string> faults = SurveyIsland(studio.Island());
    for (const std::string& fault : faults)
        fmt::print("Fault: {}\n", fault);
    return faults.size();
}

void SaveIslandPictures(const IslandStudio& studio, const std::string& file, const Options& options) {
    // Listed from complete to empty because the studio's progress may only fall.
    const std::pair<const char*, float> states[] = {{"complete.png", 1}, {"half.png", 0.5f}, {"empty.png", 0}};
    for (const auto& [name, progress] : states) {
        studio.SetProgress(progress);
        // A size asked for on the command line gives the whole window without guides.
        const Bitmap picture = options.size.empty() ? UpperPart(studio, 2, true)
                                                    : studio.Photograph(options.size[0], options.size[1], false);
        picture.SavePng(options.folder / name);
    }
    studio.IconSheet().SavePng(options.folder / "icons.png");
    // Drawn from the island's file and not from the studio, whose progress is down to 0 by now.
    ModelPicture::OfPrefab(file, MAP_CARD)->Pixels().SavePng(options.folder / "card.png");
}

void SaveCloseUps(const IslandStudio& studio, const Options& options) {
    std::map<int, Bitmap> pictures;
    // The outer loop is over the states, not the items, because progress may only fall: after one
    // item's half-built view, the next could not be shown complete again. The pictures therefore
    // wait in the map until both passes are done.
    for (const bool complete : {true, false}) {
        for (const int id : options.closeUps) {
            studio.SetProgress(complete ? 1 : 0.5f);
            studio.FocusOn(studio.Item(id));
            const Bitmap view = UpperPart(studio, 1, true);
            // Created in the first pass and found again in the second. With views 540 wide the
            // picture is 1080 wide, the half-built state on the left and the complete one from x =
            // 540. An id given twice is painted over in the same place.
            Bitmap& both = pictures.try_emplace(id, 2 * view.Width(), view.Height()).first->second;
            both.Paste(view, complete ? view.Width() : 0, 0);
        }
    }
    for (const auto& [id, picture] : pictures)
        picture.SavePng(options.folder / fmt::format("item_{}.png", id));
}

int Run(const Options& options) {
    // Has to come before the studio and outlive it; being declared first, it is destroyed last.
    Application application({.contentFolder = options.content, .lockstepWorkers = true});
    // The log goes to the error stream, which leaves the standard output to the report.
    Service<Log>().AddListener([](const LogLine& line) { fmt::print(stderr, "{}\n", line.text); });
    const std::string file = "islands/" + options.island + "/island.yaml";
    const IslandStudio studio(file);
    // Measured before the pictures, since those lower the progress.
    const std::size_t faults = Report(studio);
    if (!options.folder.empty()) {
        std::filesystem::create_directories(options.folder);
        if (options.closeUps.empty())
            SaveIslandPictures(studio, file, options);
        else
            SaveCloseUps(studio, options);
    }
    return faults == 0 ? 0 : 1;
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Preview

// The exit status is 0 for an island without faults, 1 for one with faults and 2 when an exception
// ends the run, such as for an island that lacks its ground.
int main(int argumentCount, char** arguments) try {
    QuillmereGames::Fernhollow::Preview::Options options;
    CLI::App app("Draws an island and checks how its items stand. Exits with 1 when it finds faults.");
    app.add_option("island", options.island, "The island's package, such as level_0")->required();
    app.add_option("folder", options.folder, "Where the pictures go; without it none are drawn");
    // Splits at commas, so that 3,7 gives the ids 3 and 7.
    app.add_option("--item", options.closeUps, "Draw close-ups of these item ids instead")->delimiter(',');
    app.add_option("--size", options.size, "Draw a whole window, such as 1280x720")->delimiter('x')->expected(2);
    app.add_option("--content", options.content, "Another content folder");
    // Returns from main by itself after a request for help or a bad argument, with a status that
    // the library chooses.
    CLI11_PARSE(app, argumentCount, arguments);
    return Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
