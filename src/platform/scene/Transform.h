#pragma once

#include "platform/math/Affine.h"
#include "platform/scene/Handle.h"

#include <vector>

class SceneObject;

/// Where a scene object is: relative to its parent ("local") or in the world. A value that is not finite is refused.
class Transform : public Tracked {
public:
    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().origin; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The scale along the object's own axes, its ancestors' included.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vector3::UP; }
    Vector3 Forward() const { return Rotation() * Vector3::FORWARD; }
    /// Faces a direction; a zero one changes nothing.
    void SetForward(Vector3 direction, Vector3 up = Vector3::UP);
    void LookAt(Vector3 point, Vector3 up = Vector3::UP) { SetForward(point - Position(), up); }

    const Affine& LocalToWorld() const {
        if (m_stale)
            UpdateWorld();
        return m_world;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().InverseTransformPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Like `LocalToWorld`, but what the last physics step moved is blended from where it was. For drawing only.
    Affine DrawTransform() const;
    /// Draws this step's move as a jump. For a teleport inside a physics step.
    void SkipInterpolation();

protected:
    Transform();

    /// Marks the world transform of this object and all below it as out of date.
    void Invalidate();

    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    bool m_watched = false;

private:
    /// The value that the physics step numbered `step` changed.
    template <class T>
    struct Before {
        T value;
        std::int64_t step = -1;
    };

    virtual void NotifyMoved() = 0;
    template <class T>
    void Change(T& field, Before<T>& before, T value);
    void UpdateWorld() const;
    bool IsInterpolated() const;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::ONE;
    mutable Affine m_world;
    mutable Quaternion m_worldRotation;
    mutable bool m_stale = true;
    Before<Vector3> m_positionBefore;
    Before<Quaternion> m_rotationBefore;
    std::int64_t m_jumpStep = 0;
};
