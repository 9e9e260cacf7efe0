#pragma once

#include "platform/render/Material.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

/// A perspective camera that looks along its object's +z. Screen points are pixels and viewport points run
/// 0..1, both from the bottom left; their z is the distance ahead of the camera, negative behind it.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The one that is drawn: of those active and enabled, the last to become so.
    static Handle<Camera> Main();

    /// Degrees from the bottom of the picture to its top, on a picture at least as wide as the minimum aspect.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Width over height. On a narrower picture the camera sees as far to the sides as it would at this ratio,
    /// and further up and down instead, so that a tall phone shows more around the subject and not less. 0 is none.
    float MinAspect() const { return m_minAspect; }
    void SetMinAspect(float aspect) { m_minAspect = aspect; }
    /// Shows where there is no sky.
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    /// The share of the screen that it fills.
    Rect Viewport() const { return m_viewport; }
    void SetViewport(Rect viewport) { m_viewport = viewport; }
    /// Also draws the depth of what is solid into a picture for the shaders.
    void SetRendersDepthTexture(bool renders) { m_rendersDepthTexture = renders; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// What it sees from its interpolated pose. For drawing, and for what must stick to something drawn.
    View DrawView() const { return ViewFrom(Object().DrawTransform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    View ViewFrom(const Affine& pose) const;

    float m_fieldOfView = 60;
    float m_minAspect = 0;
    float m_nearClip = 0.5f;
    float m_farClip = 1000;
    Color m_backgroundColor{0.72f, 0.89f, 1, 1};
    Rect m_viewport{0, 0, 1, 1};
    bool m_rendersDepthTexture = false;
    /// Becomes the scene's sky when this camera is switched on.
    std::shared_ptr<Material> m_sky;
};
