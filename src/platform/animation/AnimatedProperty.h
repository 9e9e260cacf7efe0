#pragma once

#include "platform/animation/AnimationTrack.h"
#include "platform/scene/SceneObject.h"

/// Something in the scene that a track writes to.
class AnimatedProperty {
public:
    /// `name` is "path:property". The path starts at `root` and may be empty. The property is "position", "rotation",
    /// "scale", "active", "Component.enabled" or "Component.field"; ".x", ".y" or ".z" (".a" for a colour's opacity)
    /// after it picks one axis. Throws `AssetError`.
    AnimatedProperty(SceneObject& root, const std::string& name);

    /// How many numbers a value of it has.
    std::size_t Width() const { return m_axis < 0 ? m_width : 1; }
    /// The value it had when it was looked up.
    const AnimationValue& Rest() const { return m_rest; }
    /// Like `Blend`, but angles take the short way round.
    AnimationValue Mix(AnimationValue from, const AnimationValue& to, float t) const;
    /// Does nothing once the target is destroyed.
    void Write(const AnimationValue& value) const;

private:
    /// The kinds from `Enabled` on belong to a component; `Flag`, `Whole` and `Floats` are one of its fields.
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Flag, Whole, Floats };

    void BindToComponent(std::string_view typeName, std::string_view fieldName);
    AnimationValue ReadWhole() const;
    void WriteWhole(const AnimationValue& value) const;

    Handle<SceneObject> m_object;
    Handle<Component> m_component;
    void* m_field = nullptr;
    Kind m_kind = Kind::Floats;
    std::size_t m_width = 1;
    int m_axis = -1;
    AnimationValue m_rest{};
    /// The angles beside a keyed one. Reading them back from the rotation would flip them past 90 degrees.
    AnimationValue m_restWhole{};
};
