#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/controls/PointerHandler.h"

/// What buttons and toggles share: a press selects it and squeezes it, also while the game is frozen.
/// One that is not interactable still swallows presses.
class Control : public PointerHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// What the `Image` on the same object shows while this is not interactable; may be empty.
    const std::shared_ptr<Texture>& DisabledPicture() const { return m_disabledPicture; }
    /// The scale at which it is drawn now. It does not change where presses land.
    float Squeeze() const;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() final;

protected:
    /// A click while it is interactable.
    virtual void Activate() = 0;

private:
    void OnDisable() override { m_pressed = false; }
    void SetPressed(bool pressed);

    bool m_interactable = true;
    std::shared_ptr<Texture> m_disabledPicture;
    float m_pressedScale = 0.92f;
    bool m_pressed = false;
    std::optional<double> m_changedAt;
};
