#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

/// Shows the objects below it over the world, later ones on top. It covers the screen, and is scaled so that its
/// reference resolution just fits. A canvas inside another only gives its objects a sort order of their own.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);
    /// The active canvases that lie under no other, oldest first.
    static std::vector<Handle<Canvas>> Roots();

    /// Higher orders are drawn over lower ones, and are first to take a press.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    Vector2 ReferenceResolution() const { return m_reference; }
    /// The pixels that a canvas unit takes.
    float Scale() const;
    /// The size of its rectangle, in canvas units.
    Vector2 Size() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_sortOrder = 0;
    Vector2 m_reference{1080, 1920};
};
