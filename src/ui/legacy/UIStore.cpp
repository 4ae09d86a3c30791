/*
 * Shows the older store window and scrolls its list back to the top. A separate button component
 * looks the window up at each tap instead of holding a reference to it.
 */
#include "ui/legacy/UIStore.h"

#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/legacy/UIBuyCurrencyButton.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIStore);
COMPONENT(UIStoreButton);

void UIStore::Describe(Engine::Fields<UIStore>& fields) {
    FIELDS(root, _scroll, cashContainer);
    ACTIONS(Open, OnEventCurrencyPurchased);
}

void UIStore::Open() {
    root->SetActive(true);
    ScrollToTopOnceSettled().Forget();
}

Engine::Task<> UIStore::ScrollToTopOnceSettled() {
    // Cards may hide themselves in their first frame, which changes the length of the list.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // The layout is rebuilt here and now, so that the scroll below works with the length that the
    // list has after cards have hidden themselves.
    Engine::Layout::Invalidate(*cashContainer->Object().Parent());
    Engine::Layout::Flush();
    _scroll->ScrollToTop();
}

void UIStoreButton::Describe(Engine::Fields<UIStoreButton>& fields) {
    FIELDS(storeButton);
}

void UIStoreButton::Awake() {
    storeButton->OnClick.AddListener(this, [] {
        if (auto* store = Engine::Scene::Find<UIStore>())
            store->Open();
    });
}

} // namespace QuillmereGames::Fernhollow
