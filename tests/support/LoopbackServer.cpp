/*
 * A small HTTP server whose own thread takes one connection at a time, notes the path and sends
 * the prepared answer. The test's thread sets answers and reads the noted paths meanwhile, so a
 * mutex guards both collections.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace QuillmereGames::Fernhollow::Testing {

namespace {
// Each line in `headers` must bring its own line end, as the one from Redirect does; an empty
// string adds none.
std::string Answer(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                       body.size(), body);
}

std::string ReadPath(int connection) {
    std::string request;
    char buffer[1024];
    // Reads until the blank line that ends the headers, since a request may arrive in pieces. It
    // also stops when the client hangs up or a read fails.
    for (ssize_t count; !request.ends_with("\r\n\r\n") && (count = read(connection, buffer, sizeof buffer)) > 0;)
        request.append(buffer, count);
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}
} // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port is still 0 here, so the system picks a free one and getsockname writes it back into
    // `address`. The chain stops at the first failure, which leaves that call's errno for the
    // exception.
    if (bind(listener, generic, length) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &length))
        throw std::system_error(errno, std::generic_category(), "Cannot start the loopback server");
    port = ntohs(address.sin_port);
    // Started last, once the socket is listening and the port is known.
    thread = std::thread(&LoopbackServer::Listen, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept4, which then fails and ends its loop. The socket is closed only
    // after the join, so its number cannot be reused while the thread still needs it. A client
    // that stays connected holds up the join.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    SetAnswer(path, Answer(status, "", body));
}

void LoopbackServer::Redirect(const std::string& path, const std::string& url) {
    SetAnswer(path, Answer(302, "Location: " + url + "\r\n", ""));
}

void LoopbackServer::Stall(const std::string& path) {
    // An empty answer sends no bytes, so the client waits until it gives up, and later connections
    // wait with it.
    SetAnswer(path, "");
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::SetAnswer(const std::string& path, std::string answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

std::string LoopbackServer::AnswerTo(const std::string& path) {
    const std::lock_guard lock(mutex);
    // Noted before the answer goes out, so a client that has its answer can already find the path
    // in Requests.
    requests.push_back(path);
    return answers.contains(path) ? answers[path] : Answer(404, "", "");
}

void LoopbackServer::Listen() {
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection)) {
        const std::string answer = AnswerTo(ReadPath(connection));
        // With this flag, a client that has already gone causes an error instead of a SIGPIPE that
        // could end the test program.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        // The client hangs up first, when it has its answer or gives up waiting.
        for (char ignored; read(connection, &ignored, 1) > 0;) {
        }
    }
}

} // namespace QuillmereGames::Fernhollow::Testing
