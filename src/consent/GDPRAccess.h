#pragma once

#include "core/facade/Darivezu.h"

namespace NuGDPR::GDPR {
class GDPRManager;
}

/// Privacy consent.
class NuCore::Darivezu::GDPRAccess : public Tracked {
public:
    explicit GDPRAccess(NuGDPR::GDPR::GDPRManager& gdprManager) : m_gdprManager(gdprManager) {}

    /// Opens the consent pop-up when an answer is due.
    void CheckGPDR();

private:
    NuGDPR::GDPR::GDPRManager& m_gdprManager;
};
