/*
 * Serves the economy's catalogues from assets and keeps a bank, an inventory and a mutation
 * history for each player. Own finds or creates such a record. TakeLedger loads the three, lets
 * ApplyQueue change the copies in memory and saves them in one transaction, so that the balances
 * and the highest applied index move together.
 */
#include "Routes.h"

#include <algorithm>
#include <climits>

namespace Backend {
namespace {

constexpr const char* BANK = "bank";
constexpr const char* INVENTORY = "base_inventory";
constexpr const char* HISTORY = "mutation_history_data";
constexpr const char* APPLIED_INDEX = "current_mutation_index";
constexpr const char* CURRENCIES_ASSET = "Configs/Economy/Currencies";

// The record's own type and id form its key in the store, so both must be set before this call.
Document Save(const Call& call, const Document& record) {
    return call.site.Records().Save(record.at("object_type"), record.at("object_id"), record);
}

/// The caller's one record of a type, which starts out as `fields`.
Document Own(const Call& call, const std::string& type, Document fields) {
    const std::string id = type + "_" + call.playerId;
    if (const auto stored = call.site.Records().Find(type, id))
        return *stored;
    fields["object_id"] = id;
    fields["object_type"] = type;
    return Save(call, fields);
}

Document OwnBank(const Call& call) {
    const Document currencies = call.site.Asset(CURRENCIES_ASSET);
    // The gifts count only when the bank is first made: Own ignores them for a player who has one,
    // so a later change to the asset leaves existing balances alone. A currency without a gift
    // starts at 0.
    Document gifts = Document::object();
    for (const Document& currency : currencies.at("hits"))
        gifts[currency.at("code").get<std::string>()] = currency.value("gifted_at_registration", 0);
    return Own(call, BANK, {{"balances", gifts}});
}

Document OwnInventory(const Call& call) {
    return Own(call, INVENTORY, {{"balances", Document::object()}, {"player_id", call.playerId}});
}

// The range is checked as a double because an unsigned value such as 2^63 would turn negative as
// an int64_t. Doubles hold each 32-bit integer exactly. A value written as 1.0 is refused too, not
// being an integer type.
int64_t Int32(const Document& value) {
    if (!value.is_number_integer() || value.get<double>() < INT_MIN || value.get<double>() > INT_MAX)
        throw Refusal(400, "Not a 32-bit integer");
    return value.get<int64_t>();
}

/// Balances stay within the 32 bits that clients read.
void Adjust(Document& record, const std::string& code, const Document& amount) {
    Document& balances = record["balances"];
    // Added in 64 bits, so the sum cannot overflow before it is clamped: 2147483647 plus 5 stays
    // 2147483647. An unknown code counts from 0, and a balance may go negative: 100 less 250 is
    // -150.
    balances[code] = std::clamp<int64_t>(balances.value(code, 0) + Int32(amount), INT_MIN, INT_MAX);
}

/// An upload repeats, in order, all that its device has not seen acknowledged, so the highest index applied is enough
/// to tell old changes from new.
void ApplyQueue(const Call& call, Document& history, Document& bank, Document& inventory) {
    for (const Document& change : call.args.at("queue")) {
        const int64_t index = Int32(change.at("mutation_index"));
        // With 7 applied, an upload of 6, 7 and 8 changes the balances for 8 alone. As the index
        // advances inside the loop, a repeat within one upload is skipped as well.
        if (index <= history[APPLIED_INDEX].get<int64_t>())
            continue;
        const Document& parameters = change.at("parameters");
        if (change.at("object_type") == BANK)
            Adjust(bank, parameters.at("currency_code"), parameters.at("amount"));
        else if (change.at("object_type") == INVENTORY)
            Adjust(inventory, parameters.at("item_code"), parameters.at("amount"));
        else
            throw Refusal(400, "Unknown object type");
        // Advanced after the change succeeds. A refusal anywhere in the queue leaves through the
        // transaction, so the changes before it are not kept either.
        history[APPLIED_INDEX] = index;
    }
}

} // namespace

Document GetCurrencies(const Call& call) {
    return call.site.AssetAnswer(CURRENCIES_ASSET);
}

Document GetInventoryItems(const Call& call) {
    return call.site.AssetAnswer("Configs/Economy/Items");
}

Document GetProducts(const Call& call) {
    return call.site.AssetAnswer("Configs/Economy/Products");
}

Document GetBank(const Call& call) {
    return OneHit(OwnBank(call));
}

Document GetInventory(const Call& call) {
    return OneHit(OwnInventory(call));
}

Document TakeLedger(const Call& call) {
    const Document wanted = call.args.value("returned_object_types", Document::array());
    Document answer;
    call.site.Records().InTransaction([&] {
        // Loaded inside the transaction, so that records created here are rolled back too when the
        // queue is refused.
        Document history = Own(call, HISTORY, {{APPLIED_INDEX, 0}});
        Document bank = OwnBank(call);
        Document inventory = OwnInventory(call);
        ApplyQueue(call, history, bank, inventory);

        // The history is the hit that acknowledges the upload. Both balances are saved in any
        // case, but go into the answer only if the client named their types.
        answer = OneHit(Save(call, history));
        for (const Document& record : {Save(call, bank), Save(call, inventory)})
            if (std::count(wanted.begin(), wanted.end(), record.at("object_type")) > 0)
                answer["helper_objects"][record.at("object_id").get<std::string>()] = record;
    });
    // Reached after the commit; a failed one throws, so nothing is acknowledged that was not kept.
    return answer;
}

} // namespace Backend
