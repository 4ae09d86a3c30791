#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

namespace detail {
class TaskState;

/// Outlives its `Mortal`, so that handles, listeners and tasks can ask whether it is still there.
struct Lifetime {
    std::atomic<bool> ended = false;
    bool tasksCanceled = false;
    std::vector<std::weak_ptr<TaskState>> tasks;
};
} // namespace detail

/// Something that others can outlive safely: a `Ref` to it turns null, its event listeners fall silent, and its
/// member coroutines are cancelled. Scene objects and components are mortals.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    const std::shared_ptr<detail::Lifetime>& Life() const { return life; }

protected:
    Mortal() = default;
    ~Mortal() { EndLife(); }

    /// Destroys the frame of every member coroutine. One started afterwards ends at its first wait.
    void CancelTasks();
    void EndLife();

private:
    std::shared_ptr<detail::Lifetime> life = std::make_shared<detail::Lifetime>();
};

} // namespace QuillmereGames::Fernhollow::Engine
