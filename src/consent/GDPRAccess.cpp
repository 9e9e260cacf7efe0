/*
 * Forwards the facade's consent check to the manager it refers to.
 */
#include "consent/GDPRAccess.h"

#include "consent/GDPRManager.h"

void Darivezu::GDPRAccess::CheckGPDR() {
    m_gdprManager.CheckGPDR();
}
