/*
 * Registers the rating hook and pop-up as component types and binds the hook's prefab field to its
 * content name.
 */
#include "platform/content/ComponentTypes.h"
#include "rating/RatePopUp.h"
#include "rating/RatingInterface.h"

void NuRating::Interface::RatingInterface::Describe(Fields<RatingInterface>& fields) {
    fields.Add("prefabRatingPopUp", &RatingInterface::m_prefabRatingPopUp);
}

void RegisterRatingComponents() {
    ComponentTypes::Register<NuRating::Interface::RatingInterface, NuRating::UI::RatePopUp>();
}
