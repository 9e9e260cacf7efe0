#pragma once

#include "consent/GDPRData.h"
#include "core/ui/PopUpBase.h"
#include "platform/math/Color.h"

class Button;
class Text;

namespace NuGDPR::UI {

/// Asks for privacy consent. Agreeing takes a tick first, and leads to a note on how to revoke it.
class PopUpGDPR : public NuCore::UI::PopUpBase {
public:
    static void Describe(Fields<PopUpGDPR>& fields);

    void Configure(std::shared_ptr<const GDPR::GDPRData> data);
    void OnTickPressed();
    /// Stores the answer and sends it to the back end.
    void OnAgreePressed(bool agreed);
    void OnLinkPressed(const std::string& link);

private:
    void OnCreate() override;
    Handle<Text> AddText(Text& model, bool useModel, const std::string& key);
    void ShowRevokeNote();

    Handle<Text> m_title;
    Handle<Text> m_body;
    Handle<Text> m_link;
    Handle<Text> m_footer;
    Handle<SceneObject> m_textGroup;
    Handle<SceneObject> m_tick;
    Handle<Button> m_ok;
    Handle<Text> m_textOk;
    Handle<SceneObject> m_acceptGroup;
    Handle<SceneObject> m_revokeGroup;
    Handle<SceneObject> m_noThanks;

    std::shared_ptr<const GDPR::GDPRData> m_data;
    Color m_textOkStartColor;
    /// What goes when the player agrees.
    std::vector<Handle<Text>> m_text;
};

} // namespace NuGDPR::UI
