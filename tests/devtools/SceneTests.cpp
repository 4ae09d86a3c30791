/*
 * Looks for the scene components by name in the YAML of the content folder, then plays the
 * trinkets of the workshop. The first test reads files and the component registry and starts no
 * driver, while the second works on a running game that `Enter` has taken past the tutorial.
 */
#include "devtools/WorkshopTest.h"
#include "engine/scene/Content.h"
#include "engine/scene/Schema.h"

#include <set>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Workshop = WorkshopTest;

TEST(Content, NamesEveryComponentButTheBasesOfOthers) {
    const Engine::Content content(SourceFolder() / "content");
    std::string everything;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content.Folder()))
        if (entry.path().extension() == ".yaml")
            everything += content.ReadBytes(entry.path());

    // A component outside this list must occur as its name and a colon somewhere in the joined
    // text. The search knows no word borders, so `Menu:` would also be found at the end of
    // `PopupMenu:`.
    const std::set<std::string> bases = {"AnimatedPopupMenu", "Menu", "MenuContainer", "UITutorialStep", "Widget"};
    for (const auto& [name, type] : Engine::ComponentType::All())
        EXPECT_TRUE(bases.contains(name) || everything.find(name + ":") != std::string::npos) << name;
}

TEST_F(Workshop, TheTrinketsPlayAndClearUpAfterThemselves) {
    Enter();
    Click("Trinkets/Sparkle");
    EXPECT_TRUE(game.IsShown("Spark") && game.IsShown("Trinkets/Gift") && game.IsShown("Second Star/Lit"));
    game.Run(2);
    EXPECT_FALSE(game.IsShown("Spark") || game.IsShown("Trinkets/Gift") || game.IsShown("Third Star/Lit"));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
