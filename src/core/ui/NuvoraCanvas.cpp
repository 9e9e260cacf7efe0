/*
 * Sets up a canvas on start: it shows or hides the background and insets the canvas's rectangle to
 * the safe area at the top and bottom.
 */
#include "core/ui/NuvoraCanvas.h"

#include "platform/content/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/UIRect.h"
#include "platform/window/Screen.h"

namespace NuCore::UI {

void NuvoraCanvas::Describe(Fields<NuvoraCanvas>& fields) {
    fields.Add("canvas", &NuvoraCanvas::m_canvas)
        .Add("backgroundImage", &NuvoraCanvas::m_backgroundImage)
        .Add("bgSprite", &NuvoraCanvas::m_bgSprite)
        .Add("useTopSafeArea", &NuvoraCanvas::m_useTopSafeArea)
        .Add("useBottomSafeArea", &NuvoraCanvas::m_useBottomSafeArea);
}

void NuvoraCanvas::OnStart() {
    if (m_canvas)
        m_rect = m_canvas->GetComponent<UIRect>();
    if (m_backgroundImage && m_bgSprite)
        m_backgroundImage->SetPicture(m_bgSprite);
    else if (m_backgroundImage)
        m_backgroundImage->Object().SetActive(false);
    FitSafeArea();
}

void NuvoraCanvas::FitSafeArea() {
    // m_rect is set only when m_canvas is, so this check also covers the uses of m_canvas below.
    if (!m_rect)
        return;
    const Rect safe = Screen::SafeArea();
    // Dividing by the scale turns screen pixels into canvas units. With height 2000, a safe area
    // from 100 to 1850 and scale 2, bottom is 50 and top 75, so the height changes by -125 and the
    // centre shifts by -12.5.
    const float bottom = m_useBottomSafeArea ? safe.y / m_canvas->Scale() : 0;
    const float top = m_useTopSafeArea ? (static_cast<float>(Screen::Height()) - safe.Max().y) / m_canvas->Scale() : 0;
    m_rect->SetAnchor(UIRect::Anchor::FILL);
    m_rect->SetSize({0, -(bottom + top)});
    m_rect->SetAnchoredPosition({0, (bottom - top) / 2});
}

} // namespace NuCore::UI
