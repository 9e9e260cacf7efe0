/*
 * Small scene helpers that act through the component callbacks or read the screen's size.
 */
#include "gameplay/utilities/SceneUtilities.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace NuGameplay {

void KillMePlease::Describe(Fields<KillMePlease>& fields) {
    fields.Add("onAwake", &KillMePlease::m_onAwake).Add("killTime", &KillMePlease::m_killTime);
}

// The flag picks one of the two callbacks, so the countdown is set only once.
void KillMePlease::OnCreate() {
    if (m_onAwake)
        Object().DestroyAfter(m_killTime);
}

void KillMePlease::OnStart() {
    if (!m_onAwake)
        Object().DestroyAfter(m_killTime);
}

void HideCursor::OnFrame() {
    Window::ShowCursor(false);
}

void CameraAutoFit::OnStart() {
    constexpr float PICTURE_ASPECT = 0.56097174f;
    // Above 1 the screen is too wide and the bands go left and right. At 1080 by 2400 the ratio is
    // about 0.8, so the picture keeps the full width and 0.8 of the height, with a band of 0.1
    // above and below.
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) / PICTURE_ASPECT;
    const float width = std::min(1 / ratio, 1.0f);
    const float height = std::min(ratio, 1.0f);
    GetComponent<Camera>()->SetViewport({(1 - width) / 2, (1 - height) / 2, width, height});
}

bool CameraUtils::PlayingOnLargeDevice() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) > STANDARD_ASPECT;
}

} // namespace NuGameplay
