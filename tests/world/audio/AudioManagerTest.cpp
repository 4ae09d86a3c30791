/*
 * Plays clips through the audio prefab and checks which source takes each one, what the switches
 * silence and where the music goes on. The fixture creates the prefab before anything else,
 * because its remaining members are looked up from it in the order they are declared.
 */
#include "world/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Audio {

namespace {

class AudioChannels : public Testing::EngineTest {
protected:
    static std::shared_ptr<Engine::AudioClip> NewClip() {
        return Engine::AudioClip::Load(Engine::Node::Parse("sounds/reward.yaml", "test"));
    }

    Engine::SceneObject& object = Create("prefab: prefabs/managers/Audio.yaml");
    AudioManager& audio = *AudioManager::Instance();
    Engine::AudioSource& music = object.Find("Music")->Require<Engine::AudioSource>();
    Engine::AudioSource& first = object.Find("Sound1")->Require<Engine::AudioSource>();
};

TEST_F(AudioChannels, AreTakenWhenFreeAndOtherwiseStolenInTurn) {
    auto pool = object.GetAllInChildren<Engine::AudioSource>();
    std::erase(pool, &music);
    // With N sources this plays 2N + 1 sounds: the first N fill the free ones, and the rest must
    // steal from pool[0] onwards, wrapping round twice.
    for (std::size_t i = 0; i <= 2 * pool.size(); ++i) {
        const auto clip = NewClip();
        audio.PlaySound(clip);
        EXPECT_EQ(pool[i % pool.size()]->Clip(), clip) << i;
    }
    // Long enough for the sounds to end, so the next goes to a free source, not to the one whose
    // turn follows pool[0].
    Run(2);
    audio.PlaySound(NewClip());
    EXPECT_TRUE(first.IsPlaying());
}

TEST_F(AudioChannels, EitherSwitchSilencesSounds) {
    for (const auto set : {&AudioManager::SetIsSoundOn, &AudioManager::SetIsAudioEnabled}) {
        audio.PlaySound(NewClip());
        (audio.*set)(false);
        audio.PlaySound(NewClip());
        // A missing clip is not logged while sounds are off; the single entry expected at the end
        // comes from the call after the loop.
        audio.PlaySound(std::shared_ptr<Engine::AudioClip>());
        (audio.*set)(true);
        EXPECT_FALSE(first.IsPlaying());
    }
    audio.PlaySound(std::shared_ptr<Engine::AudioClip>());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Sound missing."});
}

TEST_F(AudioChannels, MusicResumesAfterItsSwitchAndStartsOverAfterAnAd) {
    Run(1);
    audio.SetIsMusicOn(false);
    Run(1);
    audio.SetIsMusicOn(true);
    Run(1);
    // One second before the switch and one after it: the silent second between them does not
    // count.
    EXPECT_NEAR(music.Position(), 2, 0.05);

    for (const bool on : {true, false}) {
        audio.SetIsMusicOn(on);
        audio.SetIsAudioEnabled(false);
        EXPECT_FALSE(music.IsPlaying());
        audio.SetIsAudioEnabled(true);
        EXPECT_EQ(music.IsPlaying(), on);
        EXPECT_EQ(music.Position(), 0);
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Audio
