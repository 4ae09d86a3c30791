/*
 * Downloads images from a loopback server through the curl client and checks the pixels received
 * and the files left behind. TextureUtils names a file after the last part of the address,
 * TextureDownloader after a hash of the whole address, each in a folder of its own. The server's
 * list of requests and the list of files show whether an answer came from the cache.
 */
#include "engine/render/Texture.h"
#include "platform/local/CurlWebClient.h"
#include "services/download/TextureDownloader.h"
#include "services/download/TextureUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Utils {
namespace {

using namespace testing;

class RemoteImageWorkerTest : public Testing::EngineTest {
protected:
    RemoteImageWorkerTest() { Engine::Services::Current().Provide<Platform::WebClient, Platform::CurlWebClient>(); }

    Engine::Bitmap Get(const std::string& path) {
        return Await(TextureUtils::GetRemoteTexture(server.Url(path)))->Pixels();
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(data.Path()));
        return files;
    }

    // PNG keeps pixels exactly, so a downloaded image can be compared with this one for equality.
    const Engine::Bitmap image{3, 2, {10, 200, 30, 255}};
    Testing::LoopbackServer server;
};

TEST_F(RemoteImageWorkerTest, DownloadsEachNameOnceUnlessItsFileIsDamaged) {
    server.Serve("/a/icon.png", image.EncodePng());
    EXPECT_EQ(Get("/a/icon.png"), image);
    // Nothing is served under /b. The image comes from the file stored for /a/icon.png, which has
    // the same last part.
    EXPECT_EQ(Get("/b/icon.png"), image);
    EXPECT_TRUE(Await(TextureUtils::GetRemoteSprite(server.Url("/a/icon.png"))));
    EXPECT_EQ(server.Requests().size(), 1);

    // Twenty bytes end inside the PNG header, so the stored file cannot be decoded and has to be
    // fetched and written again.
    data.Write("textures/icon.png", image.EncodePng().substr(0, 20));
    EXPECT_EQ(Get("/a/icon.png"), image);
    EXPECT_EQ(Engine::Bitmap::Load(data.Path() / "textures/icon.png"), image);
    EXPECT_THAT(Files(), ElementsAre("textures/icon.png"));
}

TEST_F(RemoteImageWorkerTest, ReplacesAnUnsafeNameByAHash) {
    // Each name is the part after the last slash. The longest, with 300 characters, is over the
    // 255 bytes that common file systems allow.
    const std::string names[] = {"", ".", "..", "..\\up", std::string(300, 'x')};
    for (const auto& name : names) {
        server.Serve("/image?from=/" + name, image.EncodePng());
        EXPECT_EQ(Get("/image?from=/" + name), image) << name;
    }
    // As many files as names: no two of them may share a hash.
    EXPECT_THAT(Files(), AllOf(SizeIs(std::size(names)), Each(MatchesRegex("textures/[0-9A-F]{64}"))));
}

TEST_F(RemoteImageWorkerTest, CachesNothingOfAFailure) {
    server.Serve("/page.png", "<html>");
    for (const std::string path : {"/page.png", "/missing.png"})
        EXPECT_THAT([&] { Get(path); },
                    ThrowsMessage<Platform::WebError>(StartsWith("Error receiving image " + server.Url(path) + ": ")));
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(RemoteImageWorkerTest, TheCallbackLoaderCachesByHashAndLogsFailures) {
    EXPECT_EQ(TextureDownloader::GetHashString("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    server.Serve("/icon.png", image.EncodePng());
    const TextureDownloader downloader(Create("name: Runner").Add<Engine::Component>());
    std::vector<Engine::Bitmap> received;
    const auto get = [&](const char* path) {
        downloader.GetRemoteTexture(server.Url(path), [&](auto texture) { received.push_back(texture->Pixels()); });
    };

    get("/icon.png");
    get("/missing.png");
    // The first image must have arrived and been stored before it is asked for again.
    Frames(2);
    get("/icon.png");
    // No frame runs after the last request, so the second image was handed over during the call,
    // from the cache. The missing one never reaches the callback.
    EXPECT_THAT(received, ElementsAre(image, image));
    EXPECT_THAT(Files(), ElementsAre("textures_cache/" + TextureDownloader::GetHashString(server.Url("/icon.png"))));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[EVENTS] Error receiving image ")));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Utils
