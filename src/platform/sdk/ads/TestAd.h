#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/sdk/ads/MediationSdk.h"

class Image;
class Text;
class UIRect;

/// What the mediation stand-in puts on the screen. A card runs for its `seconds`, pays out and closes, unless its
/// cross or the back key closes it first; a banner has no length and stays.
class TestAd : public Component {
public:
    using Happening = MediationSdk::Console::Happening;

    static void Describe(Fields<TestAd>& fields);

    void Begin(std::function<void(Happening)> report);
    /// Sizes a banner, in canvas units, and puts it at the top or the bottom of the screen.
    void Place(Vector2 size, bool atTop);

private:
    void OnFrame() override;
    void Click();
    void Close();

    float m_seconds = 0;
    Handle<Text> m_countdown;
    Handle<Image> m_progress;
    Handle<UIRect> m_strip;
    float m_watched = 0;
    std::function<void(Happening)> m_report;
};
