/*
 * Passes each choice of frame rate on to the host.
 */
#include "ui/framework/FpsLimiter.h"

#include "engine/host/Host.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

using Engine::Host;

COMPONENT(FpsLimiter);

void FpsLimiter::Describe(Engine::Fields<FpsLimiter>& fields) {
    ACTIONS(LimitTo60Fps, LimitTo30Fps, RemoveLimit);
}

// Goes back to the host's default rate, which is itself a target; vertical sync stays off.
void FpsLimiter::RemoveLimit() {
    LimitTo(Host::DEFAULT_FRAME_RATE);
}

void FpsLimiter::LimitTo(int framesPerSecond) {
    Host::Current().SetVerticalSync(false);
    Host::Current().SetTargetFrameRate(framesPerSecond);
}

} // namespace QuillmereGames::Fernhollow
