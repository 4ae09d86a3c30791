/*
 * Sends the application to the background and back and checks that each absence is settled once,
 * and only while the pause is enabled.
 */
#include "services/IScreens.h"
#include "services/download/AppPause.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Pause {
namespace {

// Notes the argument of each ShowOfflineProduction() call, so the length of the list is the number
// of settlements. The other screens do nothing.
struct CountingScreens final : Engine::Component, IScreens {
    void ShowLoading() override {}
    void SetLoadingProgress(float) override {}
    Engine::Task<> ShowStartFailure(std::string, std::string, bool) override { return Engine::CompletedTask(); }
    void ShowStartWait(std::string) override {}
    void ShowOfflineProduction(bool showBuildMenuFallback) override { settlements.push_back(showBuildMenuFallback); }
    void ShowRemoveAds(std::function<void()>, std::function<void()>) override {}

    std::vector<bool> settlements;
};

struct ReturnHookTest : Testing::EngineTest {};

TEST_F(ReturnHookTest, SettlesOncePerAbsenceAndOnlyWhileEnabled) {
    EXPECT_EQ(AppPause::Instance(), nullptr);
    const auto& screens = Create("AppPause: {}").Add<CountingScreens>();
    const auto leaveAndReturn = [&] {
        application->EnterBackground();
        application->ReturnToForeground();
    };

    leaveAndReturn();
    EXPECT_TRUE(screens.settlements.empty());

    AppPause::Instance()->SetIsPauseEnabled(true);
    leaveAndReturn();
    // No EnterBackground() comes before this wake, so it belongs to the absence settled just above
    // and must not add a second entry.
    application->ReturnFromSleep();
    EXPECT_EQ(screens.settlements, std::vector{true});
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Pause
