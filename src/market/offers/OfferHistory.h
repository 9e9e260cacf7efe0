#pragma once

#include "server/economy/ProductSpecialOffer.h"

/// The saved record of which offers were shown, and when.
namespace NuMarket::OfferHistory {

/// Counts a showing and starts the offer's cool-downs.
void RecordShowing(const NuServer::ProductSpecialOffer& offer);

/// Whether the offer has a showing left and all its cool-downs are over.
bool MayShowAgain(const NuServer::ProductSpecialOffer& offer);

/// Milliseconds since any offer was last shown; since the epoch when none was.
int64_t TimeSinceLastOffer();

} // namespace NuMarket::OfferHistory
