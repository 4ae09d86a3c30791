#pragma once

#include "platform/AppStore.h"
#include "platform/local/ServiceDialog.h"

namespace QuillmereGames::Fernhollow::Platform {

/// This computer has no phone apps, and a review goes no further than its dialog.
class LocalAppStore : public AppStore {
public:
    std::vector<std::string> InstalledPackages() const override { return {}; }

    Engine::Task<> LaunchReviewFlow() override {
        co_await ServiceDialog::Open("prefabs/platform/ReviewDialog.yaml").Outcome();
    }
};

} // namespace QuillmereGames::Fernhollow::Platform
