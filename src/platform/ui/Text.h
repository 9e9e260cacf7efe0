#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/layout/UIRect.h"
#include "platform/ui/text/Lettering.h"

/// UTF-8 text, centred in the height of its rectangle. It shrinks as far as it must to fit, so it is never cut off.
class Text : public Graphic, public SizedContent {
public:
    enum class Align { LEFT, CENTER, RIGHT };

    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// The height of an em where there is room, in canvas units.
    float FontSize() const { return m_size; }
    void SetFontSize(float size) { m_size = size; }
    /// Whether tags such as <b> are followed; see `ReadLetters`.
    bool IsRich() const { return m_rich; }

    /// The font size at which the text fits that room.
    float FittedSize(Vector2 room) const { return FitTo(room).size; }
    Vector2 ContentSize(Vector2 room) const override;
    void Draw(QuadList& quads, const Placement& placement) const override;

private:
    struct Request {
        std::string text;
        Vector2 room;
        float size;
        float spacing;
        bool wrap;
        bool rich;

        bool operator==(const Request&) const = default;
    };
    struct Fitted {
        Request request;
        TextBlock block;
        float size;
    };

    static Fitted Fit(const Request& request);
    const Fitted& FitTo(Vector2 room) const;

    std::string m_text;
    float m_size = 48;
    Align m_align = Align::CENTER;
    bool m_wrap = false;
    bool m_rich = true;
    Lettering m_lettering;
    /// The last two results: a rectangle that fits its text asks once to measure it and once to draw it.
    mutable std::vector<Fitted> m_recent;
};
