/*
 * Switches pairs of objects, and builds a stage display out of them by turning on the leading nobs
 * of a row.
 */
#include "world/scene/BinaryObject.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(BinaryObject);
COMPONENT(UIStageProgressNobs);

void BinaryObject::Describe(Engine::Fields<BinaryObject>& fields) {
    FIELDS(_defaultState, _trueState, _falseState);
    ACTIONS(SetState);
}

void BinaryObject::SetState(bool state) {
    _trueState->SetActive(state);
    _falseState->SetActive(!state);
}

void UIStageProgressNobs::Describe(Engine::Fields<UIStageProgressNobs>& fields) {
    FIELDS(_nobs);
    ACTIONS(ResetNobs, SetItemStage);
}

void UIStageProgressNobs::ResetNobs() {
    for (const auto& nob : _nobs)
        nob->SetState(false);
}

void UIStageProgressNobs::SetItemStage(int stage) {
    // Clearing first puts out nobs left from a higher stage. With 3 nobs, stage 2 lights the first
    // two, and a stage of zero or less lights none.
    ResetNobs();
    for (int i = 0; i < stage && i < std::ssize(_nobs); ++i)
        _nobs[i]->SetState(true);
}

} // namespace QuillmereGames::Fernhollow
