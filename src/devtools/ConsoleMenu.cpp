/*
 * Passes log lines from the threads that write them to a label. `OnLog` filters each line, adds
 * its prefix and puts it in a queue under the mutex, and `Update` empties the queue into the
 * label. The listener lives from `Start` to `OnDestroy`.
 */
#include "devtools/ConsoleMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::LogLevel;

COMPONENT(ConsoleMenu);

void ConsoleMenu::Describe(Engine::Fields<ConsoleMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_consoleText, _scrollView, _logInfo, _logWarning, _logError, _logAssert, _logException);
}

bool ConsoleMenu::AddLogType(LogLevel type) const {
    switch (type) {
    case LogLevel::Info:
        return _logInfo;
    case LogLevel::Warning:
        return _logWarning;
    case LogLevel::Error:
        return _logError;
    case LogLevel::Assert:
        return _logAssert;
    case LogLevel::Exception:
        return _logException;
    }
    // Reached only by a value outside the enumerators above. Such a line is dropped.
    return false;
}

std::string ConsoleMenu::GetLogTypePrefix(LogLevel type) {
    switch (type) {
    case LogLevel::Info:
        return "[INFO]";
    case LogLevel::Warning:
        return "[WARNING]";
    case LogLevel::Error:
        return "[ERROR]";
    case LogLevel::Assert:
        return "[ASSERT]";
    case LogLevel::Exception:
        return "[EXCEPTION]";
    }
    return "[EMM...]";
}

void ConsoleMenu::Start() {
    listener = Engine::Service<Engine::Log>().AddListener([this](const Engine::LogLine& line) { OnLog(line); });
}

void ConsoleMenu::Update(float) {
    for (const std::string& line : TakeWaitingLines())
        _consoleText->AppendText("\n" + line);

    // Scrolls only at the update where the menu turns from hidden to visible, so a reader who has
    // scrolled up in the open console is not pulled away by it.
    const bool visible = Engine::CanvasGroup::AlphaOf(Object()) > 0;
    if (visible && !wasVisible && _scrollView)
        _scrollView->SetVerticalNormalizedPosition(0);
    wasVisible = visible;
}

void ConsoleMenu::OnDestroy() {
    // The listener captures `this`, so it must go before the component does. It is empty if
    // `Start` never ran.
    if (listener)
        Engine::Service<Engine::Log>().RemoveListener(*listener);
}

void ConsoleMenu::OnLog(const Engine::LogLine& line) {
    if (!AddLogType(line.level))
        return;
    const std::scoped_lock lock(mutex);
    errors.push_back(GetLogTypePrefix(line.level) + " " + line.text);
}

// Takes the whole queue at once, so the lock is free again while the label is filled. A line
// logged during that work would otherwise block on the mutex that its own thread holds.
std::deque<std::string> ConsoleMenu::TakeWaitingLines() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

} // namespace QuillmereGames::Fernhollow::UserInterface
