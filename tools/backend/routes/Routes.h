#pragma once

#include "../Route.h"

#include <span>

namespace Backend {

/// Where the game posts its batches of analytics records.
inline constexpr std::string_view ANALYTICS_BATCH_PATH = "analytics-batch";

/// Every path the service answers.
std::span<const Route> Routes();

/// Makes a player and issues its creation key.
Document CreatePlayer(const Call& call);
/// The caller's own player record.
Document GetPlayer(const Call& call);
/// Changes the fields of the caller's record that a client may set.
Document UpdatePlayer(const Call& call);

/// The settings document of the assets.
Document GetSettings(const Call& call);
/// The level list of the assets.
Document GetLevels(const Call& call);

/// The caller's consent decisions, which come back with the player too.
Document ConsentRecordOf(const Call& call);
/// Keeps the latest decision for each consent id.
Document UpdateConsent(const Call& call);

/// The house ads of the assets, with their locations.
Document GetCrossPromotion(const Call& call);
/// The economy's catalogues, from the assets.
Document GetCurrencies(const Call& call);
Document GetInventoryItems(const Call& call);
Document GetProducts(const Call& call);
/// The caller's balances, which start with each currency's gift, and the caller's items.
Document GetBank(const Call& call);
Document GetInventory(const Call& call);
/// Applies the changes of an upload that are new, all or none, and acknowledges the highest index applied.
Document TakeLedger(const Call& call);

/// Appends each named event to "analytics_events.jsonl".
Document TakeAnalyticsEvents(const Call& call);
/// Appends each record of a batch to "analytics_records.jsonl".
Document TakeAnalyticsBatch(const Call& call);

} // namespace Backend
