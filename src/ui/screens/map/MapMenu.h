#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The scrolling sea chart that holds the islands' cards, with drifting water and two layers of clouds.
class MapMenu : public Menu {
public:
    static void Describe(Engine::Fields<MapMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

private:
    void Update(float seconds) override;

    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<Engine::Image> _waterImage;
    Engine::Ref<Engine::RectTransform> _cloudsContainer1, _cloudsContainer2;
    float _waterImageSpeed = 0.02f;
    float _cloudsSpeed1 = 10, _cloudsSpeed2 = 10;
    float _fadeInTime = 0.2f, _fadeOutTime = 0.2f;

    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Vec2 waterOffset{0};
};

} // namespace QuillmereGames::Fernhollow::UserInterface
