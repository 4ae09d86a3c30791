/*
 * Cycles through the purchase amounts and passes the chosen one to the build rows through
 * BuildItem::AMOUNT. The choice lives in the saved game as an index into STATES, so the button
 * stays locked until the save is there.
 */
#include "ui/screens/build/BuildAmount.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/state/RuntimeData.h"
#include "ui/screens/build/BuildItem.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(BuildAmount);

void BuildAmount::Describe(Engine::Fields<BuildAmount>& fields) {
    FIELDS(_button, _text, _indicators, _inactiveColor);
}

int& BuildAmount::Index() {
    return Runtime::RuntimeData::Instance().Levels().BuildAmountIndex;
}

Engine::Task<> BuildAmount::WaitForSave() {
    _button->SetInteractable(false);
    co_await Engine::WaitUntil([] { return Runtime::RuntimeData::Instance().Initialized(); });
    _button->SetInteractable(true);
    SetState(Index());
    _button->OnClick.AddListener(this, &BuildAmount::SetNextState);
}

// An empty shownIndex means the save has not been shown yet, so nothing is read from it before
// then.
void BuildAmount::FixedUpdate() {
    // Another account's save brings its own choice.
    if (shownIndex && shownIndex != Index())
        SetState(Index());
}

void BuildAmount::SetState(int index) {
    shownIndex = index;
    // The checked access throws on an index outside STATES, before AMOUNT is changed.
    _text->SetText(STATES.at(index).label);
    for (int i = 0; i < std::ssize(_indicators); ++i)
        _indicators[i]->SetColor(i <= index ? Engine::Color() : _inactiveColor);
    BuildItem::AMOUNT() = STATES[index].stages;
}

void BuildAmount::SetNextState() {
    // Wraps around: from MAX at index 3, (3 + 1) % 4 gives 0, which is +1.
    Index() = (Index() + 1) % static_cast<int>(STATES.size());
    SetState(Index());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
