/*
 * Follows currency and item changes through the ledger: a change gets a numbered record in the
 * preferences, counts towards the shown balance at once, is uploaded when due and is dropped when
 * the back end acknowledges its number. The tests compare three views, which are the stored text,
 * the balance on the device and what the back end holds. Settle lets pending traffic finish, so
 * checks before it see waiting records and checks after it see the result. Some tests work on a
 * MutationHistoryManager of their own, and others span several runs that share the same
 * preferences and back end.
 */
#include "market/MarketEvents.h"
#include "market/MarketTest.h"
#include "platform/net/Reachability.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/economy/Economy.h"

#include <climits>
#include <random>

using namespace NuMarket;
using namespace NuServer;

namespace {

constexpr const char* NEXT_INDEX = "transhist_transaction_id";
constexpr const char* LAST_INDEX = "last_transhist_transaction_id";

// Doubled braces are how fmt writes a single literal one. The defaults give a valid coin record; a
// test changes objectType or type to make one that cannot be used.
std::string Record(int index, int amount, int objectType = 0, const char* type = "transaction") {
    return fmt::format(
        R"({{"mutationIndex":{},"amount":{},"type":"{}","description":"","objectType":{},"objectKey":"coin"}})", index,
        amount, type, objectType);
}

class Ledger : public MarketTest {
public:
    static int StoredAmount(int index) { return Json::Parse(Stored(index))["amount"].AsInt(); }

    /// What the back end itself holds, asked for afresh.
    template <class T>
    static std::map<std::string, int> Held(decltype(Economy::GetBank) fetch) {
        // The answer comes in a later frame, so frames are run until the callback has filled this
        // in. With no answer the check fails and an empty map is returned, which reads as a
        // balance of 0.
        std::shared_ptr<T> record;
        fetch({}, CacheSearchCriteria::For<T>(), {}, {},
              [&](const Response& answer) { record = answer->GetHitFromIndex<T>(0); }, {});
        EXPECT_TRUE(RunUntil([&] { return record != nullptr; }));
        return record ? record->balances : std::map<std::string, int>();
    }
    static int BankedCoins() { return Held<Bank>(Economy::GetBank)["coin"]; }
};

} // namespace

TEST_F(Ledger, StoresAGainAtOnceAndCountsItOnceWhenAcknowledged) {
    Start();
    EXPECT_EQ(Coins(), GIFT);
    int updates = 0;
    MarketEvents::CurrencyUpdated.Add(this, [&] { ++updates; });

    // A change of zero writes no record and raises no event: the next change still gets index 1,
    // and updates ends at 1.
    AddCoins(0);
    AddCoins(10);
    EXPECT_EQ(
        Stored(1),
        R"({"mutationIndex":1,"amount":10,"type":"transaction","description":"none","objectType":0,"objectKey":"coin"})");
    EXPECT_EQ(Coins(), GIFT + 10);
    EXPECT_EQ(updates, 1);

    Settle();
    EXPECT_EQ(LastUpload(), Json::Parse(R"([{"mutation_index": 1, "object_type": "bank", "parameters":
        {"type": "transaction", "amount": 10, "description": "none", "currency_code": "coin"}}])"));
    EXPECT_EQ(Stored(1), "");
    EXPECT_EQ(Preferences::GetInt(LAST_INDEX), 1);
    // The new bank balance and the removal of the record have to take effect together. Counting
    // both would show GIFT + 20, and counting neither would show GIFT.
    EXPECT_EQ(Coins(), GIFT + 10);
}

TEST_F(Ledger, FoldsGainsUntilASpendTheCountOrTheTimeMakesAnUploadDue) {
    backend.Override("Configs/GameSettings",
                     R"({"mutationHistorySettings": {"defaultTimeOut": 3000, "defaultPositiveMutationsCount": 12}})");
    InEarlierRun([this] { Start(); });
    Start();
    AddCoins(1); // The first change is always overdue.
    Settle();
    SkipTime(2000);

    // The three gains share record 2, as 5 + 3 + 2 = 10. The descriptions are joined, and the
    // empty one adds nothing. Only 2000 of the 3000 have passed, so nothing is sent yet.
    AddCoins(5, "race");
    AddCoins(3, "bonus");
    AddCoins(2);
    Settle();
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_EQ(StoredAmount(2), 10);
    EXPECT_EQ(Json::Parse(Stored(2))["description"], Json("race;bonus;"));
    // A spend gets its own record and is due at once, and it takes the waiting gain with it, hence
    // two records.
    AddCoins(-4);
    Settle();
    EXPECT_EQ(LastUpload().AsList().size(), 2u);

    // Grants of the same item are not folded, so each makes a record and the twelfth reaches the
    // count set above.
    for (int record = 1; record <= 12; ++record)
        Legacy().DoInventoryTransaction(Legacy().GetInventoryItemWithCode("foam_sticker"), 1);
    Settle();
    EXPECT_EQ(Uploads(), 3u);
    EXPECT_EQ(LastUpload().AsList().size(), 12u);
    EXPECT_EQ(LastUpload().AsList().at(0)["parameters"],
              Json::Parse(R"({"type": "transaction", "amount": 1, "description": null, "item_code": "foam_sticker"})"));

    // This is past the time-out of 3000, so a single small gain is enough to make an upload due.
    SkipTime(10000);
    AddCoins(1);
    Settle();
    EXPECT_EQ(Uploads(), 4u);
}

TEST_F(Ledger, NeverFoldsAGainIntoARecordThatWasSent) {
    Start();
    AddCoins(1);
    Settle();
    Reachability::Force(false);
    AddCoins(-1); // Due, but it has to wait.
    Reachability::Force(true);
    AddCoins(5); // Goes out with it.
    // Record 3, with the gain of 5, is already on its way. Adding 7 to it would lose the 7 once
    // that number is acknowledged, so it starts record 4.
    AddCoins(7);
    Settle();
    EXPECT_EQ(StoredAmount(4), 7);
    EXPECT_EQ(Coins(), GIFT + 12);
}

TEST_F(Ledger, FloorsOnlyTheShownBalanceAndNeverOverflows) {
    Start();
    AddCoins(-GIFT - 50);
    AddCoins(30);
    // The true sum is 250 - 300 + 30 = -20, shown as 0. The debt is still remembered, so the next
    // 30 shows 10 and not 30.
    EXPECT_EQ(Coins(), 0);
    AddCoins(30);
    EXPECT_EQ(Coins(), 10);

    AddCoins(INT_MAX);
    EXPECT_EQ(StoredAmount(2), 60);
    // Adding this to the 60 in record 2 would overflow an int, so the gain gets a record of its
    // own.
    EXPECT_EQ(StoredAmount(3), INT_MAX);
    EXPECT_EQ(Coins(), INT_MAX);
    SkipTime(11000);
    AddCoins(INT_MAX);
    EXPECT_EQ(Coins(), INT_MAX);
    Settle();
    EXPECT_EQ(BankedCoins(), INT_MAX);
}

TEST_F(Ledger, SendsWhatItCanReadOfTheStoredRecordsAtStart) {
    InEarlierRun([this] {
        Start();
        // Record 1 lies at or below the last acknowledged index, 3 cannot be parsed, 4 has an
        // unknown object type and 5 an empty type. That leaves 1 + 2 = 3 coins. The amounts of
        // 1000 make a wrongly accepted record obvious.
        const std::string records[] = {Record(1, 1000),    Record(2, 1),           "{damaged",
                                       Record(4, 1000, 7), Record(5, 1000, 0, ""), Record(6, 2)};
        for (int index = 1; index <= 6; ++index)
            Preferences::SetString("transhist_transaction_" + std::to_string(index), records[index - 1]);
        Preferences::SetInt(LAST_INDEX, 1);
        // The next index is 8 though nothing is stored for 7, so a gap in the range has to be
        // passed over as well.
        Preferences::SetInt(NEXT_INDEX, 8);
    });
    Boot();
    EXPECT_EQ(Coins(), GIFT + 3) << "the cached bank and the ledger";
    Settle();
    EXPECT_EQ(LastUpload().AsList().size(), 2u);
    EXPECT_EQ(BankedCoins(), GIFT + 3);
    EXPECT_EQ(Coins(), GIFT + 3);
}

TEST_F(Ledger, StartsFromTheStoredRecordsAloneHoweverFarApartTheirIndexesAre) {
    Boot();
    Preferences::SetInt(LAST_INDEX, 0);
    // The range now spans some two billion indexes, so looking up each in turn would take far too
    // long; the records have to be found from the stored keys.
    Preferences::SetInt(NEXT_INDEX, INT_MAX);
    for (const int index : {2, INT_MAX - 1})
        Preferences::SetString("transhist_transaction_" + std::to_string(index), Record(index, index == 2 ? 3 : 4));
    // Not records of this range: a number beyond it, one with a leading zero, one with a sign.
    for (const char* stray :
         {"transhist_transaction_2147483647", "transhist_transaction_02", "transhist_transaction_+2"})
        Preferences::SetString(stray, Record(2, 100));

    // The game's own ledger was loaded during Boot, before these records were written, so a new
    // one is needed to read them.
    MutationHistoryManager ledger;
    ledger.Initialise();
    EXPECT_EQ(ledger.GetBankMutation("coin"), 7);
}

TEST_F(Ledger, IgnoresAnAcknowledgementBeyondItsNextIndex) {
    Boot();
    MutationHistoryManager ledger;
    ledger.DoBankTransaction("coin", 5, "");
    // A spend is not folded into the gain before it, so the two changes take indexes 1 and 2.
    ledger.DoBankTransaction("coin", -6, "");
    // The next index is 3.
    for (const int ignored : {-3, 4, INT_MAX}) {
        // INT_MAX is also the value for which an index plus one would overflow.
        ledger.ClearQueue(ignored);
        EXPECT_EQ(Preferences::GetInt(LAST_INDEX), 0) << ignored;
    }
    ledger.DoBankTransaction("coin", -1, "");
    ledger.DoBankTransaction("coin", -2, "");
    // All four records still count: 5 - 6 - 1 - 2 = -4.
    EXPECT_EQ(ledger.GetBankMutation("coin"), -4);
    EXPECT_EQ(StoredAmount(4), -2);

    // The next index itself: the back end applied indexes that a crash took from the store, and numbering goes on.
    ledger.ClearQueue(5);
    ledger.DoBankTransaction("coin", 7, "");
    EXPECT_EQ(StoredAmount(6), 7);
    MutationHistoryManager reloaded;
    reloaded.Initialise();
    // After a reload just the 7 is left, so the acknowledged records are gone from the store and
    // not merely from memory.
    EXPECT_EQ(reloaded.GetBankMutation("coin"), 7);
}

TEST_F(Ledger, IsAppliedOnceThoughItsAnswerIsLostAndNotAtAllWhenPartOfItIsRefused) {
    Start();
    backend.LoseAnswer(UPLOAD, true);
    AddCoins(-10);
    Settle();
    // The upload was applied but its answer never arrived, so it is sent again with the same
    // index. The back end recognises the index and takes the 10 coins once.
    EXPECT_GT(Uploads(), 1u);
    EXPECT_NE(Stored(1), "");
    EXPECT_EQ(BankedCoins(), GIFT - 10);
    backend.ClearFaults();

    // This request bypasses the ledger to put a valid record beside one of an unknown type. Had
    // the valid one been applied alone, the bank would hold GIFT - 5.
    Request upload{.method = "POST", .endpoint = UPLOAD};
    upload.requestData.args.Set("queue", Json::Parse(R"([
        {"mutation_index": 2, "object_type": "bank", "parameters": {"amount": 5, "currency_code": "coin"}},
        {"mutation_index": 3, "object_type": "vault", "parameters": {"amount": 5}}])"));
    Json code;
    SendRequest(upload, {}, [&](const JsonTable& error) { code = error.Get("code"); }, {});
    Settle();
    EXPECT_EQ(code, Json(400));
    EXPECT_EQ(BankedCoins(), GIFT - 10);
    EXPECT_EQ(Coins(), GIFT - 10);
}

/// What a run does before it is killed, and what the next one does: the back end and the device must agree with both.
struct KilledRun {
    const char* name;
    int killedCoins, killedStickers;
    bool answerLost;
};

class AfterAKill : public Ledger, public testing::WithParamInterface<KilledRun> {
public:
    static void Change(int coins, int stickers) {
        // An amount of zero is skipped, so the parameters can describe a run that changes just one
        // of the two. Items come before coins, as in a purchase.
        if (stickers != 0)
            Legacy().DoInventoryTransaction(Legacy().GetInventoryItemWithCode("foam_sticker"), stickers);
        if (coins != 0)
            AddCoins(coins);
    }
};

TEST_P(AfterAKill, TheNextRunsChangesAreAppliedAndKept) {
    const KilledRun& run = GetParam();
    InEarlierRun([&] {
        Start();
        if (run.answerLost)
            backend.LoseAnswer(UPLOAD, true);
        Change(run.killedCoins, run.killedStickers);
        Settle();
        // The exit status tells whether a check failed in this process.
        _exit(HasFailure()); // as a kill would end it, with neither a pause nor a quit
    });
    backend.ClearFaults();
    Start();
    AddCoins(30);
    SkipTime(11000);
    Change(-5, 3);
    Settle();
    // The 25 is the 30 gained less the 5 spent in this run. For "Bought" that makes 250 - 10 + 25
    // = 265 coins and 1 + 3 = 4 stickers.
    const int coins = GIFT + run.killedCoins + 25, stickers = run.killedStickers + 3;
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(BankedCoins(), coins);
    EXPECT_EQ(Held<Inventory>(Economy::GetInventory)["foam_sticker"], stickers);
}

INSTANTIATE_TEST_SUITE_P(, AfterAKill,
                         testing::Values(KilledRun{"Spent", -10, 0, false}, KilledRun{"Granted", 0, 2, false},
                                         KilledRun{"Bought", -10, 1, false}, KilledRun{"AnswerLost", -10, 1, true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Ledger, WaitsToUploadUntilItsNumbersCanReachTheDisk) {
    Start();
    const size_t uploads = Uploads();
    const std::filesystem::path store = options.dataDirectory / "preferences.json";
    std::filesystem::remove(store);
    // If an index went out without being saved, the next run could give the same index to another
    // change, and the back end would take that change as already applied.
    std::filesystem::create_directory(store); // in the way of the store's rename
    AddCoins(-10);
    Settle();
    EXPECT_EQ(Uploads(), uploads) << "numbers that the disk lacks went out";
    EXPECT_EQ(BankedCoins(), GIFT);

    std::filesystem::remove(store);
    // This save succeeds, so the held-back spend goes out as well: 250 - 10 + 5 = 245.
    AddCoins(5);
    Settle();
    EXPECT_EQ(BankedCoins(), GIFT - 5);
    EXPECT_EQ(Coins(), GIFT - 5);
}

class LedgerRun : public Ledger, public testing::WithParamInterface<unsigned> {
public:
    enum Action { GAIN, SPEND, GRANT, WAIT, SKIP, FLIP_NETWORK, DROP, LOSE, REFUSE };
    struct Step {
        Action action;
        int amount;
    };

    // The amount means coins, stickers, frames of 0.05 seconds or thousands passed to SkipTime,
    // depending on the action. The network and fault actions ignore it.
    void Play(Step step) {
        switch (step.action) {
        case GAIN:
            return AddCoins(step.amount);
        case SPEND:
            return AddCoins(-step.amount);
        case GRANT:
            return Legacy().DoInventoryTransaction(Legacy().GetInventoryItemWithCode("foam_sticker"), step.amount);
        case WAIT:
            return RunFrames(step.amount, 0.05f);
        case SKIP:
            return SkipTime(step.amount * 1000);
        case FLIP_NETWORK:
            return Reachability::Force(!Reachability::IsOnline());
        case DROP:
            return backend.Drop(UPLOAD);
        case LOSE:
            return backend.LoseAnswer(UPLOAD);
        case REFUSE:
            return backend.Answer(UPLOAD, 500);
        }
    }
};

TEST_P(LedgerRun, EndsWithTheDeviceTheBackEndAndAPlainSumAgreeing) {
    // Repeating an action makes it likelier: a gain has 5 chances in 21 and a dropped upload has
    // 1.
    constexpr Action MIX[] = {GAIN, GAIN, GAIN, GAIN, GAIN, SPEND,        SPEND,        GRANT, GRANT, WAIT,  WAIT,
                              WAIT, WAIT, WAIT, WAIT, SKIP, FLIP_NETWORK, FLIP_NETWORK, DROP,  LOSE,  REFUSE};
    std::mt19937 random(GetParam());
    int coins = GIFT, stickers = 0;
    InEarlierRun([this] { Start(); });
    for (int launch = 0; launch < 5; ++launch) {
        // The steps and the plain sums are worked out here and not inside the run, because a run
        // has its own process and its changes to local variables would not come back.
        std::vector<Step> steps(60);
        for (Step& step : steps) {
            // Braces evaluate from left to right, so the action takes the first random number and
            // the amount, from 1 to 20, the second. The same seed therefore replays the same
            // steps.
            step = {MIX[random() % std::size(MIX)], static_cast<int>(random() % 20 + 1)};
            coins += step.action == GAIN ? step.amount : step.action == SPEND ? -step.amount : 0;
            stickers += step.action == GRANT ? step.amount : 0;
        }
        InEarlierRun([&] {
            Boot();
            for (const Step& step : steps)
                Play(step);
        });
    }

    // The last launch may have ended with faults set or records waiting, so a clean start has to
    // deliver the rest before anything is compared.
    backend.ClearFaults();
    Start();
    // Every index handed out has been acknowledged.
    EXPECT_EQ(Preferences::GetInt(LAST_INDEX), Preferences::GetInt(NEXT_INDEX) - 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(BankedCoins(), coins);
    EXPECT_EQ(Held<Inventory>(Economy::GetInventory)["foam_sticker"], stickers);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LedgerRun, testing::Values(1u, 2u, 3u));
