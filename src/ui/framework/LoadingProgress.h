#pragma once

#include <functional>

namespace QuillmereGames::Fernhollow::UserInterface {

/// Passes a fraction from 0 to 1 on to its callback, if it has one. It is itself callable, as a download's sink.
class LoadingProgress {
public:
    explicit LoadingProgress(std::function<void(float)> callback) : callback(std::move(callback)) {}

    void Report(float value) const {
        if (callback)
            callback(value);
    }
    void operator()(float value) const { Report(value); }

private:
    std::function<void(float)> callback;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
