/*
 * Checks sound from recipe to output: the samples synthesized from YAML, the timing of sources,
 * and the bytes that reach a device. Most tests look at interleaved stereo samples directly and
 * need no device. The last two choose an SDL driver through the environment, which must be set
 * before the device is opened.
 */
#include "engine/async/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int FULL_SCALE = 32767;

class Sounds : public Testing::EngineTest {
protected:
    // The variables belong to the whole process, so any left set would reach the tests that
    // follow.
    ~Sounds() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Takes either a recipe written inline or the path of a clip.
    static Samples Hear(const std::string& yaml) {
        return Synthesize(AudioClip::Load(Node::Parse(yaml, "test.yaml"))->Recipe());
    }

    // The samples must not be empty. Negation happens in int, so the lowest 16-bit sample does not
    // overflow.
    static int Peak(const Samples& samples) {
        return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
    }

    AudioSource& Source(const std::string& fields) { return Create("AudioSource: " + fields).Require<AudioSource>(); }
};

TEST_F(Sounds, ANoteHasItsPitchAndHoldsForItsSteps) {
    const Samples samples = Hear(R"({tempo: 120, length: 8, tracks: [
        {instrument: {overtones: [{ratio: 1}], release: 0.01}, notes: . Bb4 | - .}]})");
    // Eight beats at 120 a minute last 4 seconds, in two channels.
    ASSERT_EQ(samples.size(), 2u * 4 * SAMPLE_RATE);
    int cycles = 0;
    // Counts falls through zero in one channel, one for each cycle. The note lasts two half-second
    // steps and its release of 0.01, which makes about 471 cycles at 466.16 Hz.
    for (std::size_t i = 2; i < samples.size(); i += 2)
        cycles += samples[i - 2] >= 0 && samples[i] < 0;
    EXPECT_NEAR(cycles, 466.16 * 1.01, 2);
    EXPECT_EQ(Peak(Samples(samples.begin(), samples.begin() + SAMPLE_RATE)), 0);
}

TEST_F(Sounds, MistakesInARecipeFailTheLoad) {
    for (const char* track : {"{instrument: {}, notes: H4}", "{instrument: {}, notes: C4++E4}", "{notes: C4}",
                              "{instrument: {}, notes: C4 D4}", "{instrument: {}, notes: C4, start: -1}"})
        EXPECT_THROW(Hear(std::string("{length: 1, tracks: [") + track + "]}"), ContentError) << track;
}

TEST_F(Sounds, EffectsStartAndEndInSilenceAndLeaveRoomForEachOther) {
    for (const char* name : {"tap", "buy", "finish", "upgrade", "unlock", "reward", "coin", "wheel"}) {
        const Samples samples = Hear(std::string("sounds/") + name + ".yaml");
        EXPECT_GT(Peak(samples), 0.1 * FULL_SCALE) << name;
        // Two effects at this limit and the music at its own limit of 0.26 add up to exactly full
        // scale.
        EXPECT_LT(Peak(samples), 0.37 * FULL_SCALE) << name;
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_LT(Peak(Samples(samples.end() - 200, samples.end())), 30) << name;
    }
}

TEST_F(Sounds, TheMusicLoopsWithoutAClickOrAGap) {
    const Samples samples = Hear("sounds/music.yaml");
    EXPECT_GT(samples.size(), 2u * 30 * SAMPLE_RATE);
    EXPECT_LT(Peak(samples), 0.26 * FULL_SCALE);

    // Puts the last 50 stereo frames before the first 50, as a listener hears them when the music
    // loops.
    Samples seam(samples.end() - 100, samples.end());
    seam.insert(seam.end(), samples.begin(), samples.begin() + 100);
    // A silent join would pass the test for clicks below, so it must be audible too.
    EXPECT_GT(Peak(seam), 100);
    // A click is a kink in the wave.
    for (std::size_t i = 4; i < seam.size(); ++i)
        EXPECT_LT(std::abs(seam[i] - 2 * seam[i - 2] + seam[i - 4]), 30) << i;
}

TEST_F(Sounds, ASourceKeepsUnscaledTimeWhenThereIsNoDevice) {
    // Names no driver that SDL has, so opening the device fails and sources have to keep time by
    // themselves.
    setenv("SDL_AUDIODRIVER", "missing", 1);
    AudioDevice::Open();
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Playing without sound")));

    AudioSource& once = Source("{clip: sounds/reward.yaml}");
    AudioSource& looped = Source("{clip: sounds/reward.yaml, loop: true}");
    Time::SetScale(5);
    once.Play();
    looped.Play();
    Run(1);
    once.Pause();
    Run(1);
    // The clip lasts 1.5 seconds. The pause does not count, so this source has played 1.4 after
    // the next run and is over after the one that follows. The looped one has run for 2.6, which
    // is 1.1 into its second lap, whatever the time scale.
    once.Play();
    Run(0.4);
    EXPECT_TRUE(once.IsPlaying());
    Run(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_NEAR(looped.Position(), 2.6 - 1.5, 0.02);
    looped.Object().SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(Sounds, AClipMadeOnAWorkerReachesTheDeviceUnchanged) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "output.raw";
    // SDL's disk driver writes the output to a file instead of playing it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioDevice::Open();
    ASSERT_TRUE(FindService<AudioDevice>());

    AudioSource& source = Source("{clip: sounds/tap.yaml}");
    const Samples expected = Synthesize(source.Clip()->Recipe());
    source.Play();
    Frames(3);

    // The device writes on a thread and by a clock of its own.
    const auto enough = std::filesystem::file_size(file) + 2 * expected.size() + 16384;
    // Sizes are in bytes, two for each sample, with 16384 more as a margin.
    while (std::filesystem::file_size(file) < enough)
        std::this_thread::yield();
    Restart();

    Samples heard(std::filesystem::file_size(file) / 2);
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(heard.data()), 2 * std::ssize(heard));
    // The clip may begin anywhere in the output, but its samples must appear there unbroken and
    // identical.
    EXPECT_FALSE(std::ranges::search(heard, expected).empty());
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
