/*
 * Answers the consent manager's questions from fields that the scene fills in.
 */
#pragma once

#include "consent/GDPRManager.h"

namespace NuGDPR::Interface {

/// The scene's hook for the consent manager.
class GDPRInterface : public Component, public GDPR::GDPRManager::IDelegate {
public:
    static void Describe(Fields<GDPRInterface>& fields);

    std::shared_ptr<const GDPR::GDPRData> GetGDPRData() const override { return m_gdprData; }
    Template GetGDPRPopUpTemplate() const override { return m_popUp; }
    bool ProjectOverrideGDPRShow() const override { return m_projectOverrideGDPRShow; }

private:
    std::shared_ptr<const GDPR::GDPRData> m_gdprData;
    Template m_popUp;
    // When true, the manager does not open the pop-up by itself at start or on resume; something
    // has to call CheckGPDR.
    bool m_projectOverrideGDPRShow = false;
};

} // namespace NuGDPR::Interface
