/*
 * Fits text into a rectangle and paints it there. Fit breaks the letters into lines measured in
 * ems, then lowers the font size until the block fits the room; FitTo keeps recent results, and
 * both measuring and drawing go through it. A block's size has to be multiplied by the fitted size
 * to become canvas units.
 */
#include "platform/ui/Text.h"

#include "platform/content/Fields.h"
#include "platform/ui/layout/Placement.h"

namespace {

constexpr float SHRINK_STEP = 0.94f;
constexpr float SMALLEST_WRAPPED_SIZE = 8;
// In the room's units. The last step of Fit scales away an excess this small without another
// break.
constexpr float HEIGHT_TOLERANCE = 0.5f;

} // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>()
        .Add("text", &Text::m_text)
        .Add("size", &Text::m_size)
        .Enum("align", &Text::m_align, {"left", "center", "right"})
        .Add("wrap", &Text::m_wrap)
        .Add("rich", &Text::m_rich)
        .Add("lettering", &Text::m_lettering);
}

Text::Fitted Text::Fit(const Request& request) {
    const std::vector<Letter> letters = ReadLetters(request.text, request.rich);
    const auto breakAt = [&](float size) {
        return TextBlock::Break(letters, request.wrap ? request.room.x / size : INFINITY, request.spacing);
    };
    Fitted fitted{request, breakAt(request.size), request.size};
    // A smaller size lets more letters onto a line, so the text is broken again after each step:
    // 48, then 45.12, then about 42.4.
    while (request.wrap && fitted.size > SMALLEST_WRAPPED_SIZE &&
           fitted.block.Size().y * fitted.size > request.room.y + HEIGHT_TOLERANCE) {
        fitted.size *= SHRINK_STEP;
        fitted.block = breakAt(fitted.size);
    }
    // Whatever still sticks out is scaled down with the line breaks kept. Text without width would
    // divide by zero here.
    if (const Vector2 ems = fitted.block.Size(); ems.x > 0)
        fitted.size = std::min({fitted.size, request.room.x / ems.x, request.room.y / ems.y});
    return fitted;
}

const Text::Fitted& Text::FitTo(Vector2 room) const {
    const Request request{m_text, room, m_size, m_lettering.Spacing(), m_wrap, m_rich};
    for (const Fitted& fitted : m_recent)
        if (fitted.request == request)
            return fitted;
    // The older result goes first. The returned reference stays good until a later call that finds
    // no match.
    if (m_recent.size() > 1)
        m_recent.erase(m_recent.begin());
    return m_recent.emplace_back(Fit(request));
}

Vector2 Text::ContentSize(Vector2 room) const {
    const Fitted& fitted = FitTo(room);
    return fitted.block.Size() * fitted.size;
}

void Text::Draw(QuadList& quads, const Placement& placement) const {
    const Fitted& fitted = FitTo(placement.area.Size());
    // Gives 0, 0.5 or 1, which relies on the order of Align's values.
    const float align = static_cast<float>(m_align) / 2;
    const Vector3 origin{placement.area.x + placement.area.width * align, placement.area.Centre().y, 0};
    m_lettering.Paint(quads, fitted.block, placement.toScreen * Affine::From(origin, {}, Vector3::ONE * fitted.size),
                      align, GetColor().WithAlpha(GetColor().a * placement.alpha));
}
