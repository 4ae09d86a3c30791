/*
 * Loads YAML from a temporary content folder and checks either the finished objects, with their
 * fields, references and bindings, or the exact error message. Lamp and Dimmer describe their
 * fields to the loader, and room.yaml combines them into the prefab that several tests build on.
 * The fixture's constructor writes these common files, so a test adds its own before loading.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

enum class Mood { Calm, VeryBusy };

struct Prize {
    static void Describe(Fields<Prize>& fields) { FIELDS(Amount); }
    int Amount = 0;
};

struct Lamp : Component {
    // The described names appear in YAML without the underscore and with a small first letter, so
    // _level is level and OnTurn is onTurn. ACTIONS makes Dim available to event bindings, where
    // it keeps its capital.
    static void Describe(Fields<Lamp>& fields) {
        FIELDS(_color, _level);
        ACTIONS(Dim);
    }
    void Dim(int by) { _level -= by; }
    Color _color;
    int _level = 10;
};
COMPONENT(Lamp);

struct Dimmer : Lamp {
    static void Describe(Fields<Dimmer>& fields) {
        // Without this a Dimmer would have neither level nor color in YAML, nor the action Dim.
        fields.Inherit<Lamp>();
        FIELDS(_lamp, _mood, _prizes, _shared, _text, OnTurn, OnPress);
    }
    Ref<Lamp> _lamp;
    Mood _mood = Mood::Calm;
    std::vector<Prize> _prizes;
    std::shared_ptr<Prize> _shared;
    std::string _text;
    Event<int> OnTurn;
    Event<> OnPress;
};
COMPONENT(Dimmer);

// Bases are constructed in the order they are listed, so the folder exists before EngineTest
// receives its path. As a member of ContentFiles it would come too late.
struct WithOwnContent {
    Testing::TemporaryFolder content;
};

class ContentFiles : protected WithOwnContent, public Testing::EngineTest {
protected:
    ContentFiles() : EngineTest(content.Path()) {
        // level is 99 here, 5 in warm and 1 as the room's parameter. The parameter must win over
        // the constant, and the key written beside << over the merged one.
        content.Write("theme.yaml", "red: FF0000\nlevel: 99\nwarm: {color: $red, level: 5}");
        content.Write("prize.yaml", "amount: 12");
        content.Write("room.yaml", R"(
params: {level: 1, press: ~}
name: Room
Dimmer: {lamp: Lamp, onTurn: Lamp.Dim, onPress: $press, shared: prize.yaml, mood: veryBusy}
children:
  - {name: Lamp, Lamp: {<<: $warm, level: $level}}
)");
    }
};

TEST_F(ContentFiles, PrefabsTakeParametersOverridesReferencesAndBindings) {
    content.Write("house.yaml", R"yaml(
children:
  - room.yaml
  - prefab: room.yaml
    name: Attic
    with: {level: 30, press: [Room/Lamp.Dim(1), Room.SetActive(false)]}
    Dimmer: {level: 4, text: "$0.99", prizes: [{amount: 3}]}
    overrides:
      Lamp: {Lamp: {color: [0000FF, 0.5]}}
)yaml");
    Scene::Current().Load("house.yaml");
    auto &room = Scene::Root().Find("Room")->Require<Dimmer>(), &attic = Scene::Root().Find("Attic")->Require<Dimmer>();

    EXPECT_EQ(room._lamp->_color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(attic._lamp->_color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(attic._level, 4);
    EXPECT_EQ(attic._mood, Mood::VeryBusy);
    EXPECT_EQ(attic._text, "$0.99");
    EXPECT_EQ(attic._prizes.at(0).Amount, 3);
    EXPECT_EQ(attic._shared, room._shared);
    EXPECT_EQ(attic._shared->Amount, 12);

    // The bound action receives the event's 5: 30 - 5 = 25 on the attic's own lamp. OnPress
    // carries no value, so Dim(1) brings its own and takes the other room's lamp from 1 to 0.
    attic.OnTurn.Invoke(5);
    attic.OnPress.Invoke();
    EXPECT_EQ(attic._lamp->_level, 25);
    EXPECT_EQ(room._lamp->_level, 0);
    EXPECT_FALSE(room.Object().ActiveSelf());
}

TEST_F(ContentFiles, ABrokenFileIsRefusedWithFileLineAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lump: {}", "unknown component 'Lump'"},
        {"Lamp: {colour: white}", "Lamp has no field 'colour'"},
        {"Lamp: {level: 1.5}", "expected a whole number in range, not '1.5'"},
        {"Lamp: {level: $high}", "unknown constant or parameter '$high'"},
        {"Lamp: {level: 1, level: 2}", "'level' is given twice"},
        {"Dimmer: {mood: Cross}", "'Cross' is not one of Calm, VeryBusy"},
        {"Dimmer: {lamp: Nowhere}", "there is no object 'Nowhere'"},
        {"Dimmer: {lamp: ..}", "'..' () has no Lamp"},
        {"Dimmer: {onPress: Explode}", "'Top' has no action 'Explode'"},
        {"Dimmer: {onPress: Dim}", "the action 'Dim' needs an argument"},
        {"Dimmer: {lamp: Lamp}\nchildren: [room.yaml, room.yaml]", "'Lamp' is ambiguous under 'Top'"},
        {"children: [cellar.yaml]", "cannot read the content file 'cellar.yaml'"},
        {"children: [{prefab: room.yaml, with: {height: 2}}]", "room.yaml has no parameter 'height'"},
        {"overrides: {Door: {active: false}}", "there is no object 'Door' to override"},
        {"positon: 1", "an object has no property 'positon'"},
        {"Lamp: {level: 1]", "illegal flow end"},
    };
    int number = 0;
    for (const auto& [yaml, problem] : cases) {
        const std::string file = "broken" + std::to_string(++number) + ".yaml";
        content.Write(file, std::string("name: Top\n") + yaml);
        EXPECT_THAT([&] { Prefab::FromFile(file)->Instantiate(Scene::Root()); },
                    ::testing::ThrowsMessage<ContentError>(file + ":2: " + problem));
        EXPECT_TRUE(Scene::Root().Children().empty()) << yaml;
    }
    content.Write("loop.yaml", "children: [loop.yaml]");
    // Reading alone has to find the circle; nothing is instantiated here.
    EXPECT_THROW(Prefab::FromFile("loop.yaml"), ContentError);
}

TEST_F(ContentFiles, OnlyKeptObjectsSurviveASceneLoad) {
    content.Write("scene.yaml", "children: [room.yaml]");
    Scene::Current().Load("scene.yaml");
    // The second load creates another Room, but the old handle must go empty and not pass over to
    // it, while the kept child outlives its parent.
    const Ref<SceneObject> room = Scene::Root().Find("Room"), lamp = room->Find("Lamp");
    lamp->KeepAcrossScenes();
    Scene::Current().Load("scene.yaml");
    EXPECT_FALSE(room);
    EXPECT_TRUE(lamp);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
