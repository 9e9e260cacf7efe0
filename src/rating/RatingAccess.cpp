/*
 * Passes the facade's rating request on to the ratings manager.
 */
#include "rating/RatingAccess.h"

#include "rating/RatingsManager.h"

void Darivezu::RatingAccess::TryShowRatingPopUp() {
    m_ratingsManager.TryShowRatingsPopUp();
}
