/*
 * On start, asks the cross-promotion service for an ambient ad, passing the authored parent or,
 * when that is empty, the component's own object.
 */
#include "gameplay/widgets/AdWidgets.h"

#include "crosspromotion/CrossPromotionAccess.h"
#include "platform/content/Fields.h"

namespace NuGameplay {

void TryShowAmbientAd::Describe(Fields<TryShowAmbientAd>& fields) {
    fields.Add("parent", &TryShowAmbientAd::m_parent);
}

void TryShowAmbientAd::OnStart() {
    Darivezu::CrossPromotion()->TryShowCrossPromotionAmbient(m_parent ? m_parent : Object());
}

} // namespace NuGameplay
