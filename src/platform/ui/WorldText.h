#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/text/Lettering.h"

/// Unlit text centred in its object's xy plane and read from the -z side, or turned to the camera.
class WorldText : public Renderer {
public:
    static void Describe(Fields<WorldText>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

protected:
    void Submit(DrawList& list) const override;

private:
    std::string m_text;
    /// The height of an em, in the object's units.
    float m_size = 1;
    bool m_facesCamera = false;
    Lettering m_lettering;
};
