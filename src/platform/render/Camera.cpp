/*
 * Keeps the enabled cameras in the order they were switched on, and turns a camera's settings and
 * a pose into a `View`. The point conversions build a new `View` on each call, so a changed screen
 * size, viewport or pose needs no notice.
 */
#include "platform/render/Camera.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/Graphics.h"
#include "platform/window/Screen.h"

namespace {

// Never freed, so a camera that goes away while statics are being destroyed can still take itself
// off the list.
std::vector<Handle<Camera>>& EnabledCameras() {
    static auto& s_cameras = *new std::vector<Handle<Camera>>;
    return s_cameras;
}

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::m_fieldOfView)
        .Add("nearClip", &Camera::m_nearClip)
        .Add("farClip", &Camera::m_farClip)
        .Add("minAspect", &Camera::m_minAspect)
        .Add("backgroundColor", &Camera::m_backgroundColor)
        .Add("sky", &Camera::m_sky);
}

// When the last camera is switched off, the one enabled before it takes over.
Handle<Camera> Camera::Main() {
    return EnabledCameras().empty() ? Handle<Camera>() : EnabledCameras().back();
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
    if (m_sky)
        Graphics::SetSky(m_sky);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), Handle<Camera>(this));
}

View Camera::ViewFrom(const Affine& pose) const {
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Normalizing takes the object's scale out of the axes.
    View view{pose.origin, pose.right.Normalized(), pose.up.Normalized(), pose.forward.Normalized()};
    // At least one pixel each way, so that a screen of no size does not make the aspect divide by
    // zero.
    view.pixels = {m_viewport.x * width, m_viewport.y * height, std::max(m_viewport.width * width, 1.0f),
                   std::max(m_viewport.height * height, 1.0f)};
    const float aspect = view.pixels.width / view.pixels.height;
    view.halfHeight = std::tan(m_fieldOfView / 2 * Math::DEG_TO_RAD);
    // With a minimum of 1 and a picture of 0.5, the half height doubles and the half width comes
    // out as it would at 1. A minimum of 0 never gets here.
    if (aspect < m_minAspect)
        view.halfHeight *= m_minAspect / aspect;
    view.halfWidth = view.halfHeight * aspect;
    view.nearClip = m_nearClip;
    view.farClip = m_farClip;
    view.wantsDepthTexture = m_rendersDepthTexture;
    return view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ViewFrom(Object().LocalToWorld()).ToViewport(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const View view = ViewFrom(Object().LocalToWorld());
    // Maps 0..1 to -1..1: an x of 0.75 lies halfway from the middle to the right edge. These
    // offsets hold at distance 1, so the sum is scaled by z.
    const Vector3 across = view.right * ((viewport.x * 2 - 1) * view.halfWidth),
                  up = view.up * ((viewport.y * 2 - 1) * view.halfHeight);
    return view.position + (view.forward + across + up) * viewport.z;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewFrom(Object().LocalToWorld()).ToScreen(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Takes off the viewport's corner first: with a left edge at 100 and a width of 400, a screen
    // x of 300 becomes 0.5.
    const Rect pixels = ViewFrom(Object().LocalToWorld()).pixels;
    return ViewportToWorldPoint(
        {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z});
}
