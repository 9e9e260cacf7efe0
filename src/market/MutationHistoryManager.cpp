#include "market/MutationHistoryManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "market/MarketEvents.h"
#include "platform/math/Math.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Preferences.h"
#include "server/ServerAccess.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/economy/PartialOnlineData.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace NuMarket {

using namespace NuServer;
using NuCore::Utils::TimeUtils;

namespace {

std::string KeyOf(int index) {
    return MutationHistoryManager::TRANSACTION + std::to_string(index);
}

/// The index of a record's key; none for any other key, and for digits that `KeyOf` would not have written.
std::optional<int> IndexOf(std::string_view key) {
    const std::string_view digits = key.substr(std::string_view(MutationHistoryManager::TRANSACTION).size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') || index < 1)
        return std::nullopt;
    return index;
}

void Store(const Mutation& mutation) {
    Preferences::SetString(KeyOf(mutation.mutationIndex), mutation.ToJson());
}

} // namespace

void MutationHistoryManager::Initialise() {
    if (const auto limits = Darivezu::GameSettings()->GetGameSettings()->mutationHistorySettings) {
        m_timeOutMax = std::max(limits->defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(limits->defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    LoadMutationTreeFromDisk();
    NuCore::Events::CoreEvents::actSaved.Add(this, [this] { RequestSendToServer(false); });
    RequestSendToServer(true);
}

/// Walks the stored records rather than the range between the two stored indexes, which an odd store may make as wide
/// as the integers.
void MutationHistoryManager::LoadMutationTreeFromDisk() {
    m_currentMutationIndex = Preferences::GetInt(MUTATION_INDEX, 1);
    const int acknowledged = Preferences::GetInt(LAST_MUTATION_INDEX);
    for (const std::string& key : Preferences::KeysStartingWith(TRANSACTION)) {
        const std::optional<int> index = IndexOf(key);
        if (!index || *index <= acknowledged || *index >= m_currentMutationIndex)
            continue;
        const auto mutation = Mutation::FromJson(Preferences::GetString(key));
        if (mutation && mutation->mutationIndex == *index && !mutation->type.empty())
            m_pending[*index] = *mutation;
    }
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, int amount,
                                               const std::string& description) {
    if (amount == 0)
        return false;
    AddMutation({.amount = amount,
                 .type = TYPE_TRANSACTION,
                 .description = description,
                 .objectType = ObjectType::BANK,
                 .objectKey = currencyId});
    MarketEvents::SendEventCurrencyUpdate();
    return true;
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, int amount) {
    if (amount == 0)
        return false;
    AddMutation(
        {.amount = amount, .type = TYPE_TRANSACTION, .objectType = ObjectType::INVENTORY, .objectKey = inventoryCode});
    return true;
}

int MutationHistoryManager::CalculateMutation(const std::string& objectKey, ObjectType type) const {
    int64_t sum = 0;
    for (const auto& [index, mutation] : m_pending)
        if (mutation.objectType == type && mutation.objectKey == objectKey)
            sum += mutation.amount;
    return Math::Saturate(sum);
}

void MutationHistoryManager::AddMutation(Mutation change) {
    const int amount = change.amount;
    if (!TryMerge(change))
        Append(std::move(change));
    CheckIfNeedsSendToServer(amount);
    if (Reachability::IsOnline())
        RequestSendToServer(false);
}

bool MutationHistoryManager::TryMerge(const Mutation& change) {
    if (!m_lastMutationIsValid || change.objectType != ObjectType::BANK || change.amount < 0)
        return false;
    Mutation& last = m_pending.rbegin()->second;
    const int64_t sum = int64_t{last.amount} + change.amount;
    if (last.objectType != ObjectType::BANK || last.objectKey != change.objectKey || sum != Math::Saturate(sum))
        return false;
    last.amount += change.amount;
    last.description = last.description.value_or("") + ";" + change.description.value_or("");
    Store(last);
    return true;
}

void MutationHistoryManager::Append(Mutation change) {
    change.mutationIndex = m_currentMutationIndex;
    if (change.description == "")
        change.description = "none";
    Store(change);
    m_pending[m_currentMutationIndex] = std::move(change);
    SetNextIndex(m_currentMutationIndex + int64_t{1});
    m_lastMutationIsValid = true;
    ++m_positiveMutationCount;
}

void MutationHistoryManager::SetNextIndex(int64_t index) {
    m_currentMutationIndex = Math::Saturate(index);
    Preferences::SetInt(MUTATION_INDEX, m_currentMutationIndex);
}

void MutationHistoryManager::CheckIfNeedsSendToServer(int amount) {
    const bool isLate = TimeUtils::GetEpochTimeMills() - m_timeStamp > m_timeOutMax;
    if (amount >= 0 && m_positiveMutationCount < m_mutationCountMax && !isLate)
        return;
    m_positiveMutationCount = 0;
    m_canSendToServer = true;
    m_lastMutationIsValid = false;
}

void MutationHistoryManager::RequestSendToServer(bool forceSend) {
    const bool isDue = std::exchange(m_canSendToServer, false);
    if (!(isDue || forceSend) || m_pending.empty())
        return;
    // The back end skips every index at or below the highest it has applied, so a kill that took from the disk
    // indexes it had seen would have the next run's first changes dropped. Nothing goes out that the disk lacks, and
    // a record waits for the end of the act that makes it, which saves the act's other changes with it.
    if (Darivezu::Core()->IsInAct() || !Preferences::Save()) {
        m_canSendToServer = true;
        return;
    }
    m_timeStamp = TimeUtils::GetEpochTimeMills();
    // The back end applies an index once, so whatever a sent record gained afterwards would be lost.
    m_lastMutationIsValid = false;

    std::vector<Mutation> records;
    for (const auto& [index, mutation] : m_pending)
        records.push_back(mutation);
    // An error needs no handling: the records stay, and go out with the next upload.
    PartialOnlineData::SendPartialOnlineData(
        {std::move(records), {PartialOnlineData::BANK_OBJECT, PartialOnlineData::INVENTORY_OBJECT}}, {},
        Guard(this, [this](const Response& objHandler) { SendPartialOnlineDataSuccessCallback(objHandler); }));
}

void MutationHistoryManager::SendPartialOnlineDataSuccessCallback(const Response& objHandler) {
    // The new bank and inventory must reach the disk before the records that they include are dropped.
    Darivezu::Server()->WriteOutCache();
    if (const auto acknowledgement = objHandler->GetHitFromIndex<MutationHistoryData>(0)) {
        ClearQueue(acknowledgement->currentMutationIndex);
        Preferences::Save(); // so that the next run does not count again what that cache already holds
        RequestSendToServer(false);
    }
}

void MutationHistoryManager::ClearQueue(int untilMutationIndex) {
    // Numbering on from a larger one would bring the index to its end, where each new record takes the place of the
    // one before.
    if (untilMutationIndex < 0 || untilMutationIndex > m_currentMutationIndex)
        return;
    Preferences::SetInt(LAST_MUTATION_INDEX, untilMutationIndex);
    // A crash may have taken from the store indexes that the back end applied; it would ignore this one next.
    if (untilMutationIndex == m_currentMutationIndex)
        SetNextIndex(untilMutationIndex + int64_t{1});
    while (!m_pending.empty() && m_pending.begin()->first <= untilMutationIndex)
        Preferences::DeleteKey(KeyOf(m_pending.extract(m_pending.begin()).key()));
    if (m_pending.empty())
        m_lastMutationIsValid = false;
}

} // namespace NuMarket
