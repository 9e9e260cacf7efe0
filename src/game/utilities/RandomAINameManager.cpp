/*
 * Reads the racer names once, on first use, and deals them from two shuffled tables. Both tables
 * and their common place live in one static Tables, so every caller advances the same sequence.
 */
#include "game/utilities/RandomAINameManager.h"

#include "core/utils/ListExtensions.h"
#include "platform/content/Fields.h"

namespace {

using Names = std::vector<std::string>;

struct Tables {
    Tables() {
        const Json file = Resources::ReadJson("Configs/RacerNames");
        // The restricted table starts as a copy of the general one and then gains the names that
        // only it may deal.
        restricted = general = ReadValue<Names>(file["names"]);
        ListExtensions::Concatenate(restricted, ReadValue<Names>(file["restrictedOnly"]));
    }

    /// The place may have come from the other table, so each wraps it by its own length.
    std::string Deal(const Names& names) {
        // With next at 6 and 5 names, the place is 1 and next becomes 2. The table must not be
        // empty, since its length is the divisor.
        const size_t place = next % names.size();
        next = (place + 1) % names.size();
        return names[place];
    }

    Names general;
    Names restricted;
    size_t next = 0;
};

Tables& Get() {
    static Tables s_tables;
    return s_tables;
}

} // namespace

// Zero or a negative seed leaves the generator as it is. The place is not reset, so dealing goes
// on from where it was, in the new order.
void RandomAINameManager::ShuffleList(int newSeed) {
    if (newSeed > 0)
        Random::Shared().Seed(newSeed);
    ListExtensions::Shuffle(Get().general);
    ListExtensions::Shuffle(Get().restricted);
}

std::string RandomAINameManager::GetRandomName() {
    return Get().Deal(Get().general);
}

std::string RandomAINameManager::GetRandomNameRestricted() {
    return Get().Deal(Get().restricted);
}
