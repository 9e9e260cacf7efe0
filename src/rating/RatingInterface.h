#pragma once

#include "rating/RatingsManager.h"

namespace NuRating::Interface {

/// The scene's hook for the ratings manager.
class RatingInterface : public Component, public Rating::RatingsManager::IDelegate {
public:
    static void Describe(Fields<RatingInterface>& fields);

    Template GetRatingPrefabObject() const override { return m_prefabRatingPopUp; }

private:
    Template m_prefabRatingPopUp;
};

} // namespace NuRating::Interface
