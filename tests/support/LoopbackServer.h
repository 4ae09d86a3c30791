#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuillmereGames::Fernhollow::Testing {

/// An HTTP server on a free port of this computer. It answers 404 for any path that it was not given.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The address of a path, which starts with "/".
    std::string Url(const std::string& path) const;

    void Serve(const std::string& path, const std::string& body, int status = 200);
    void Redirect(const std::string& path, const std::string& url);
    /// Takes requests for the path and never answers them.
    void Stall(const std::string& path);

    /// The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    void SetAnswer(const std::string& path, std::string answer);
    std::string AnswerTo(const std::string& path);
    void Listen();

    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
    std::thread thread;
};

} // namespace QuillmereGames::Fernhollow::Testing
