/*
 * Declares an ad service with two independent formats, rewarded and interstitial, which share one
 * class and differ by a flag. `Show` starts `Play` and returns without waiting for the ad to end.
 */
#pragma once

#include "engine/async/Task.h"
#include "platform/AdMediation.h"

namespace QuillmereGames::Fernhollow::Platform {

/// Shows a placeholder card wherever an ad would play. Its country and earnings are in content/backend/ads.yaml.
class LocalAdMediation : public AdMediation {
public:
    void Initialize(const std::string& sdkKey) override;
    AdFormat& Rewarded() override { return rewarded; }
    AdFormat& Interstitial() override { return interstitial; }

private:
    class Format : public AdFormat {
    public:
        explicit Format(bool rewards) : rewards(rewards) {}

        // The unit id is ignored: a format has one ad ready at most.
        bool IsReady(const std::string&) const override { return ready; }
        void Load(const std::string& adUnitId) override;
        void Show(const std::string& adUnitId) override { Play(adUnitId).Forget(); }

    private:
        // Takes the id by value, because the task can outlive the string that `Show` was given.
        Engine::Task<> Play(std::string adUnitId);

        const bool rewards;
        bool ready = false;
    };

    Format rewarded{true}, interstitial{false};
};

} // namespace QuillmereGames::Fernhollow::Platform
