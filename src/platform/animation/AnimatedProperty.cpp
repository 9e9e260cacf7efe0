/*
 * Turns a written name such as "Arm:position.y" into a target that is read and written as up to
 * four floats. The constructor does the searching once: it finds the object, takes off the axis,
 * binds to the object or to a component's field, and reads the rest value. From then on `Write`
 * only has to switch on `m_kind`, and a single keyed axis is laid over a whole value first.
 */
#include "platform/animation/AnimatedProperty.h"

#include "platform/content/ComponentTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/TypeName.h"

#include <cstring>

namespace {

AnimationValue ValueOf(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// Takes a trailing ".x", ".y", ".z" or ".a" off `property` and gives its index, or -1.
int TakeAxis(std::string_view& property) {
    // Something must stand before the dot. "position.y" gives 1 and leaves "position"; ".a" gives
    // 3, a colour's fourth float.
    if (property.size() < 3 || property[property.size() - 2] != '.')
        return -1;
    const std::size_t axis = std::string_view("xyza").find(property.back());
    if (axis == std::string_view::npos)
        return -1;
    property.remove_suffix(2);
    return static_cast<int>(axis);
}

Handle<Component> ComponentNamed(const SceneObject& object, std::string_view name) {
    for (const Handle<Component>& component : object.GetComponents<Component>()) {
        const Component& candidate = *component;
        // The "::" in front of both makes the name match whole parts only: "Image" finds `Image`
        // and `UI::Image` but not `RawImage`. The first match wins.
        if (("::" + TypeName(typeid(candidate))).ends_with(fmt::format("::{}", name)))
            return component;
    }
    throw AssetError(fmt::format("the object has no {}", name));
}

/// How many floats a field of that type is made of; 0 for any other type.
std::size_t FloatCount(const std::type_info& type) {
    return type == typeid(float)     ? 1
           : type == typeid(Vector2) ? 2
           : type == typeid(Vector3) ? 3
           : type == typeid(Color)   ? 4
                                     : 0;
}

} // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, const std::string& name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        throw AssetError("a track is named \"path:property\"");
    // An empty path, as in ":active", means the root itself.
    m_object = colon == 0 ? Handle<SceneObject>(root) : root.Find(name.substr(0, colon));
    if (!m_object)
        throw AssetError("there is no such object");

    std::string_view property = std::string_view(name).substr(colon + 1);
    m_axis = TakeAxis(property);
    if (const std::size_t dot = property.find('.'); dot != std::string_view::npos) {
        BindToComponent(property.substr(0, dot), property.substr(dot + 1));
    } else if (property == "position" || property == "rotation" || property == "scale") {
        m_kind = property == "position" ? Kind::Position : property == "rotation" ? Kind::Rotation : Kind::Scale;
        m_width = 3;
    } else if (property == "active") {
        m_kind = Kind::Active;
    } else {
        throw AssetError("an object has no such property");
    }
    // The cast keeps this a signed comparison, so that -1, no axis, passes. "position.a" fails
    // here, since 3 is not below its width of 3.
    if (m_axis >= static_cast<int>(m_width))
        throw AssetError("the property has no such axis");

    // For a single axis the rest value repeats that axis's number in all four places, because
    // `Write` then takes its number from `value[0]`.
    m_rest = m_restWhole = ReadWhole();
    if (m_axis >= 0)
        m_rest.fill(m_restWhole[m_axis]);
}

void AnimatedProperty::BindToComponent(std::string_view typeName, std::string_view fieldName) {
    m_component = ComponentNamed(*m_object, typeName);
    if (fieldName == "enabled") {
        m_kind = Kind::Enabled;
        return;
    }
    const FieldTable::Field* field = ComponentTypes::Of(*m_component).fields().FindField(fieldName);
    if (!field)
        throw AssetError("the component has no such field");
    // `dynamic_cast<void*>` yields the start of the complete object, which need not be where its
    // `Component` part lies.
    m_field = field->locate(dynamic_cast<void*>(m_component.Get()));
    if (*field->type == typeid(bool))
        m_kind = Kind::Flag;
    else if (*field->type == typeid(int))
        m_kind = Kind::Whole;
    else
        m_width = FloatCount(*field->type);
    // Flags and whole numbers keep the default width of 1, so only an unsupported type gets here
    // with 0.
    if (m_width == 0)
        throw AssetError("only numbers, flags, vectors and colours can be keyed");
}

AnimationValue AnimatedProperty::Mix(AnimationValue from, const AnimationValue& to, float t) const {
    // Moves `from` by whole turns until it lies within half a turn of `to`. From 350 to 10 the
    // difference is 20, so `from` becomes -10 and the midpoint is 0, not 180.
    if (m_kind == Kind::Rotation)
        for (std::size_t axis = 0; axis < from.size(); ++axis)
            from[axis] = to[axis] - Math::DeltaAngle(from[axis], to[axis]);
    return Blend(from, to, t);
}

void AnimatedProperty::Write(const AnimationValue& value) const {
    // `m_field` points into the component, so it must not be touched once that handle is empty.
    // The test relies on the order of `Kind`.
    if (!m_object || (m_kind >= Kind::Enabled && !m_component))
        return;
    if (m_axis < 0)
        return WriteWhole(value);
    // The other axes are read afresh, so tracks on "position.x" and "position.y" keep each other's
    // results.
    AnimationValue whole = m_kind == Kind::Rotation ? m_restWhole : ReadWhole();
    whole[m_axis] = value[0];
    WriteWhole(whole);
}

AnimationValue AnimatedProperty::ReadWhole() const {
    switch (m_kind) {
    case Kind::Position:
        return ValueOf(m_object->LocalPosition());
    case Kind::Rotation:
        return ValueOf(m_object->LocalEulerAngles());
    case Kind::Scale:
        return ValueOf(m_object->LocalScale());
    case Kind::Active:
        return {static_cast<float>(m_object->IsActiveSelf())};
    case Kind::Enabled:
        return {static_cast<float>(m_component->IsEnabled())};
    case Kind::Flag:
        return {static_cast<float>(*static_cast<bool*>(m_field))};
    case Kind::Whole:
        return {static_cast<float>(*static_cast<int*>(m_field))};
    case Kind::Floats:
        break;
    }
    AnimationValue value{};
    // Copies only the field's own floats; the remaining places stay 0.
    std::memcpy(value.data(), m_field, m_width * sizeof(float));
    return value;
}

void AnimatedProperty::WriteWhole(const AnimationValue& value) const {
    const Vector3 vector{value[0], value[1], value[2]};
    // A blend passes through fractions, so a flag switches halfway.
    const bool flag = value[0] >= 0.5f;
    switch (m_kind) {
    case Kind::Position:
        m_object->SetLocalPosition(vector);
        break;
    case Kind::Rotation:
        m_object->SetLocalEulerAngles(vector);
        break;
    case Kind::Scale:
        m_object->SetLocalScale(vector);
        break;
    case Kind::Active:
        m_object->SetActive(flag);
        break;
    case Kind::Enabled:
        m_component->SetEnabled(flag);
        break;
    case Kind::Flag:
        *static_cast<bool*>(m_field) = flag;
        break;
    case Kind::Whole:
        *static_cast<int*>(m_field) = Math::RoundToInt(value[0]);
        break;
    case Kind::Floats:
        std::memcpy(m_field, value.data(), m_width * sizeof(float));
        break;
    }
}
