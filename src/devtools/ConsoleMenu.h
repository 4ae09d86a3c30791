#pragma once

#include "engine/base/Log.h"
#include "ui/framework/AnimatedPopupMenu.h"

#include <deque>
#include <mutex>

namespace QuillmereGames::Fernhollow::Engine {
class Label;
class ScrollView;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The hidden log console. It collects lines from any thread from the moment it starts, open or not, and opens at the
/// newest of them.
class ConsoleMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<ConsoleMenu>& fields);

    /// Whether lines of this level are collected.
    bool AddLogType(Engine::LogLevel type) const;
    static std::string GetLogTypePrefix(Engine::LogLevel type);

private:
    void Start() override;
    void Update(float) override;
    void OnDestroy() override;

    void OnLog(const Engine::LogLine& line);
    std::deque<std::string> TakeWaitingLines();

    Engine::Ref<Engine::Label> _consoleText;
    Engine::Ref<Engine::ScrollView> _scrollView;
    bool _logInfo = true, _logWarning = true, _logError = true, _logAssert = true, _logException = true;

    std::mutex mutex;
    std::deque<std::string> errors; ///< Lines of whichever level waiting to be shown, oldest first. Guarded by `mutex`.
    std::optional<int> listener;
    bool wasVisible = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
