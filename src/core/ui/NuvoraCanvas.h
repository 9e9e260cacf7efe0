#pragma once

#include "platform/scene/Component.h"

class Canvas;
class Image;
class Texture;
class UIRect;

namespace NuCore::UI {

/// Keeps a canvas's rectangle clear of the notch and the system bar, and gives it its background.
class NuvoraCanvas : public Component {
public:
    static void Describe(Fields<NuvoraCanvas>& fields);

private:
    void OnStart() override;
    /// The window can be resized at any moment.
    void OnFrame() override { FitSafeArea(); }
    void FitSafeArea();

    Handle<Canvas> m_canvas;
    Handle<Image> m_backgroundImage;
    std::shared_ptr<Texture> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    Handle<UIRect> m_rect;
};

} // namespace NuCore::UI
