/*
 * Runs the curl client against a server on this machine and against file addresses, checking which
 * bodies come back whole and which requests end in a WebError.
 */
#include "platform/local/CurlWebClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace QuillmereGames::Fernhollow::Platform {
namespace {

using namespace std::chrono_literals;

class WebClientWorkerTest : public Testing::EngineTest {
protected:
    Testing::LoopbackServer server;
    CurlWebClient client{{.mostBytes = 100}};
};

TEST_F(WebClientWorkerTest, FetchesFromServersAndFiles) {
    // The explicit length keeps the NUL byte, so a body cut short there would fail the comparison.
    const std::string bytes("a\0b", 3);
    server.Serve("/bytes", bytes);
    server.Redirect("/moved", server.Url("/bytes"));
    const std::string file = "file://" + data.Write("bytes", bytes).string();

    for (const auto& url : {server.Url("/bytes"), server.Url("/moved"), file})
        EXPECT_EQ(Await(client.Get(url)), bytes) << url;
}

TEST_F(WebClientWorkerTest, FailsWhereItCannotOrMustNotAnswer) {
    server.Serve("/broken", "sorry", 500);
    // One byte more than the fixture's limit of 100.
    server.Serve("/large", std::string(101, 'x'));
    server.Redirect("/circle", server.Url("/circle"));
    // The client does open file addresses that it is given directly, but a server must not be able
    // to redirect it to one.
    server.Redirect("/prying", "file://" + data.Write("secret", "secret").string());

    for (const auto* path : {"/missing", "/broken", "/large", "/circle", "/prying"})
        EXPECT_THROW(Await(client.Get(server.Url(path))), WebError) << path;
    for (const auto* url : {"", "no address", "file:", "file:missing.json", "file:///dev/zero", "dict://127.0.0.1/"})
        EXPECT_THROW(Await(client.Get(url)), WebError) << url;
}

TEST_F(WebClientWorkerTest, GivesUpOnASilentServer) {
    CurlWebClient impatient({.timeout = 20ms});
    server.Stall("/silent");
    EXPECT_THROW(Await(impatient.Get(server.Url("/silent"))), WebError);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Platform
