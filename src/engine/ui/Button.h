#pragma once

#include "engine/ui/Control.h"

namespace QuillmereGames::Fernhollow::Engine {

class Image;
class Sprite;

/// Raises `OnClick` when it is tapped. It shrinks a little while it is held, and can look different while it is not
/// interactable.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// The authored image, or else the one on its own object; null when there is neither.
    Image* TargetImage() const;

    float PaintedScale() const override { return held ? _pressedScale : 1; }

    Event<> OnClick;

protected:
    void OnTap() override { OnClick.Invoke(); }

private:
    void Awake() override { OnInteractableChanged(); }
    void OnInteractableChanged() override;
    void OnPress(Vec2) override { held = true; }
    void OnRelease() override { held = false; }

    Ref<Image> _image;
    std::shared_ptr<Sprite> _disabledSprite;
    float _pressedScale = 0.95f;
    std::shared_ptr<Sprite> usualSprite; ///< Kept while the disabled one shows.
    bool held = false;
};

/// A button that is on or off, and shows its mark while it is on.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    Event<bool> OnValueChanged;

private:
    void Start() override { ShowMark(); }
    void OnTap() override;
    void ShowMark() const;

    bool _isOn = false;
    Ref<SceneObject> _mark;
};

} // namespace QuillmereGames::Fernhollow::Engine
