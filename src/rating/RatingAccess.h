#pragma once

#include "core/facade/Darivezu.h"

namespace NuRating::Rating {
class RatingsManager;
}

/// The rate-us prompt.
class NuCore::Darivezu::RatingAccess : public Tracked {
public:
    explicit RatingAccess(NuRating::Rating::RatingsManager& ratingsManager) : m_ratingsManager(ratingsManager) {}

    /// Opens the prompt when it is due.
    void TryShowRatingPopUp();

private:
    NuRating::Rating::RatingsManager& m_ratingsManager;
};
