/*
 * Resolves an anchor, a position and a size against a parent's rectangle. Each anchor is a row in
 * a table of spans, where an extent of 0 means a point on that axis and 1 the parent's full
 * length. AreaWithin places the result of SizeWithin, which may ask the object's SizedContent for
 * one side.
 */
#include "platform/ui/layout/UIRect.h"

#include "platform/content/Fields.h"

namespace {

// Finite on purpose: a Layout passes its room on to SizeWithin, where a point anchor multiplies it
// by zero, and infinity would give NaN.
constexpr float UNLIMITED = 1e6f;

struct AnchorRow {
    const char* name;
    /// In shares of the parent.
    Rect span;
};

// The order must match UIRect::Anchor, which SpanOf uses as an index.
constexpr AnchorRow ANCHORS[] = {
    {"center", {0.5f, 0.5f, 0, 0}}, {"top", {0.5f, 1, 0, 0}},      {"bottom", {0.5f, 0, 0, 0}},
    {"left", {0, 0.5f, 0, 0}},      {"right", {1, 0.5f, 0, 0}},    {"top-left", {0, 1, 0, 0}},
    {"top-right", {1, 1, 0, 0}},    {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 0, 0}},
    {"fill", {0, 0, 1, 1}},         {"fill-x", {0, 0.5f, 1, 0}},   {"fill-y", {0.5f, 0, 0, 1}},
    {"fill-top", {0, 1, 1, 0}},     {"fill-bottom", {0, 0, 1, 0}}, {"screen", {0, 0, 1, 1}},
};

const Rect& SpanOf(UIRect::Anchor anchor) {
    return ANCHORS[static_cast<int>(anchor)].span;
}

} // namespace

void UIRect::Describe(Fields<UIRect>& fields) {
    std::vector<std::string> anchorNames;
    for (const AnchorRow& row : ANCHORS)
        anchorNames.emplace_back(row.name);
    fields.Enum("anchor", &UIRect::m_anchor, anchorNames)
        .Add("pos", &UIRect::m_pos)
        .Add("size", &UIRect::m_size)
        .Add("pivot", &UIRect::m_pivot)
        .Enum("fit", &UIRect::m_fit, {"none", "width", "height"})
        .Add("floating", &UIRect::m_floating);
}

// The fitted side drops the parent's share and becomes the content plus m_size; the other side is
// settled first and limits the content. Negative results become 0.
Vector2 UIRect::SizeWithin(Vector2 parentSize) const {
    Vector2 size = Vector2::Scale(parentSize, SpanOf(m_anchor).Size()) + m_size;
    const Handle<SizedContent> content = m_fit == Fit::NONE ? nullptr : GetComponent<SizedContent>();
    if (content && m_fit == Fit::WIDTH)
        size.x = m_size.x + content->ContentSize({UNLIMITED, size.y}).x;
    else if (content)
        size.y = m_size.y + content->ContentSize({size.x, UNLIMITED}).y;
    return {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect UIRect::AreaWithin(const Rect& parent) const {
    const Rect& span = SpanOf(m_anchor);
    // The pivot picks a point within the span. For a filled axis from 0 to 200, a size of -20 and
    // a pivot of 0.5, the anchor is 100, the size 180 and the area 10 to 190.
    const Vector2 anchor =
        parent.Min() + Vector2::Scale(parent.Size(), span.Min() + Vector2::Scale(span.Size(), m_pivot));
    const Vector2 size = SizeWithin(parent.Size());
    const Vector2 min = anchor + m_pos - Vector2::Scale(size, m_pivot);
    return {min.x, min.y, size.x, size.y};
}
