/*
 * Describes the consent text and the scene hook to the content loader, and registers the consent
 * components. The descriptions nest: the hook refers to the text, which holds a list of body
 * links.
 */
#include "consent/GDPRInterface.h"
#include "consent/PopUpGDPR.h"
#include "platform/content/ComponentTypes.h"

using NuGDPR::GDPR::GDPRData;
using NuGDPR::Interface::GDPRInterface;

// The names are part of the data format, so they must agree with the assets.
void GDPRData::BodyLink::Describe(Fields<BodyLink>& fields) {
    fields.Add("bodyKey", &BodyLink::bodyKey).Add("linkKey", &BodyLink::linkKey).Add("link", &BodyLink::link);
}

void GDPRData::Describe(Fields<GDPRData>& fields) {
    fields.Add("revokeConsentIosKey", &GDPRData::revokeConsentIosKey)
        .Add("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey)
        .Add("titleKey", &GDPRData::titleKey)
        .Add("footerKey", &GDPRData::footerKey)
        .Add("bodyLinks", &GDPRData::bodyLinks)
        .Add("version", &GDPRData::version)
        .Add("acceptButton", &GDPRData::acceptButton)
        .Add("privacyPolicyVersion", &GDPRData::privacyPolicyVersion);
}

void GDPRInterface::Describe(Fields<GDPRInterface>& fields) {
    fields.Add("gdprData", &GDPRInterface::m_gdprData)
        .Add("popUp", &GDPRInterface::m_popUp)
        .Add("projectOverrideGDPRShow", &GDPRInterface::m_projectOverrideGDPRShow);
}

void RegisterConsentComponents() {
    // Only components are registered; GDPRData and BodyLink are plain structs reached through the
    // fields of GDPRInterface.
    ComponentTypes::Register<GDPRInterface, NuGDPR::UI::PopUpGDPR>();
}
