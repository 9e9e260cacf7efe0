#pragma once

#include "platform/scene/Component.h"

/// Fades an object with all below it, and can let presses pass through them.
class Group : public Component {
public:
    static void Describe(Fields<Group>& fields);

    /// 0..1; groups within groups multiply.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool TakesPresses() const { return m_takesPresses; }

private:
    float m_alpha = 1;
    bool m_takesPresses = true;
};
