/*
 * Turns one set of consent texts into a dialog and records the player's answer. Configure has to
 * run before a press is handled, because the handlers take the version and the revoke text from
 * m_data. Both answers take the same route, first to the save store and then to the server, and
 * part only afterwards, when refusal closes the dialog and agreement rebuilds its content in
 * place.
 */
#include "consent/PopUpGDPR.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "consent/StoredConsent.h"
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "platform/content/Fields.h"
#include "platform/device/Links.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "server/requests/GDPRServer.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuGDPR::UI {

using namespace NuAnalytics;

namespace {

// Reads the settings afresh on every call, so they must be loaded, with their gdpr block, before
// the dialog is configured.
bool MayRefuse() {
    return Darivezu::GameSettings()->GetGameSettings()->gdpr->allowNoConsent;
}

} // namespace

void PopUpGDPR::Describe(Fields<PopUpGDPR>& fields) {
    fields.Base<PopUpBase>()
        .Add("title", &PopUpGDPR::m_title)
        .Add("body", &PopUpGDPR::m_body)
        .Add("link", &PopUpGDPR::m_link)
        .Add("footer", &PopUpGDPR::m_footer)
        .Add("textGroup", &PopUpGDPR::m_textGroup)
        .Add("tick", &PopUpGDPR::m_tick)
        .Add("ok", &PopUpGDPR::m_ok)
        .Add("textOk", &PopUpGDPR::m_textOk)
        .Add("acceptGroup", &PopUpGDPR::m_acceptGroup)
        .Add("revokeGroup", &PopUpGDPR::m_revokeGroup)
        .Add("noThanks", &PopUpGDPR::m_noThanks)
        .Action("OnTickPressed", &PopUpGDPR::OnTickPressed)
        .Action("OnAgreePressed", &PopUpGDPR::OnAgreePressed);
}

void PopUpGDPR::OnCreate() {
    CreateSchema();
    // The scene's colour is kept before any tick can change it, so that unticking can bring it
    // back.
    m_textOkStartColor = m_textOk->GetColor();
}

void PopUpGDPR::Configure(std::shared_ptr<const GDPR::GDPRData> data) {
    m_data = std::move(data);
    m_title->SetText(Nuvora::GetLocalisedText(m_data->titleKey));
    for (const GDPR::GDPRData::BodyLink& entry : m_data->bodyLinks) {
        // This compares addresses, so entry must stay a reference. A copy would never match the
        // front element, and even the first text would become a clone.
        const bool first = &entry == &m_data->bodyLinks.front();
        if (!entry.bodyKey.empty())
            AddText(*m_body, first, entry.bodyKey);
        if (!entry.linkKey.empty()) {
            const auto button = AddText(*m_link, first, entry.linkKey)->GetComponent<Button>();
            // The link is captured by value, so the handler does not depend on the entry it came
            // from.
            button->Clicked.Add(this, [this, link = entry.link] { OnLinkPressed(link); });
        }
    }
    m_noThanks->SetActive(MayRefuse());
    m_footer->Object().SetActive(MayRefuse());
    Darivezu::Analytics()->SendEvent(Events::GDPR_POPUP_SHOWN, Params::NO_CONSTENT_ALLOWED, MayRefuse());
}

Handle<Text> PopUpGDPR::AddText(Text& model, bool useModel, const std::string& key) {
    const Handle<Text> text =
        useModel ? Handle(&model) : Instantiate(model.Object(), m_textGroup)->GetComponent<Text>();
    text->SetText(Nuvora::GetLocalisedText(key));
    // The body text is left out of the list because ShowRevokeNote writes into it after destroying
    // the rest. With two entries that have both keys, the list ends up with three texts: the link
    // model, the cloned body and the cloned link.
    if (text != m_body)
        m_text.push_back(text);
    return text;
}

void PopUpGDPR::OnTickPressed() {
    // The tick object's own active state is the only record of the choice; the button and its
    // colour are derived from it.
    const bool ticked = !m_tick->IsActiveSelf();
    m_tick->SetActive(ticked);
    m_ok->SetInteractable(ticked);
    m_textOk->SetColor(ticked ? Color::WHITE : m_textOkStartColor);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    // One timestamp serves both records, so the device and the server hold the same time for this
    // answer.
    const int64_t now = NuCore::Utils::TimeUtils::GetEpochTimeMills();
    // The version is the key, so an answer to one version of the text does not count for another.
    GDPR::StoredConsent{m_data->version}.Store(agreed, now);
    NuServer::GDPRServer().UpdateGDPRAgreed(m_data->version, agreed, now);
    if (const auto schema = GetSchema())
        schema->SetCloseType(agreed ? "Agree" : "No Thanks");
    if (agreed) {
        ShowRevokeNote();
        Darivezu::Analytics()->SendEvent(Events::GDPR_I_AGREE_OK_PRESSED, Params::NO_CONSTENT_ALLOWED, MayRefuse());
    } else {
        Darivezu::Analytics()->SendEvent(Events::GDPR_NO_THANKS_PRESSED);
        Close();
    }
}

void PopUpGDPR::ShowRevokeNote() {
    // The member is emptied before the objects go, so no handles to destroyed texts stay behind in
    // it.
    for (const Handle<Text>& text : std::exchange(m_text, {}))
        text->Object().Destroy();
    m_body->SetText(Nuvora::GetLocalisedText(m_data->revokeConsentAndroidKey));
    m_footer->Object().SetActive(false);
    m_acceptGroup->SetActive(false);
    m_noThanks->SetActive(false);
    m_revokeGroup->SetActive(true);
}

void PopUpGDPR::OnLinkPressed(const std::string& link) {
    Darivezu::Analytics()->SendEvent(Events::GDPR_LINK_PRESSED,
                                     {{Params::VERSION, m_data->version}, {Params::NO_CONSTENT_ALLOWED, MayRefuse()}});
    Links::Open(link);
}

} // namespace NuGDPR::UI
