/*
 * Feeds hand-made JSON answers into the shared object cache and checks what comes out as hits,
 * helpers and cached records. Answers are built through a handler bound to that one cache, so a
 * later answer can change the records an earlier one hands out. The later tests go through
 * requests and the client instead: a request may be answered from records already held, a clear
 * drops records that nothing needs, and temporary records can join an existing answer.
 */
#include "ServerTest.h"

#include "server/player/Player.h"
#include "server/records/CrossPromotionRecords.h"

using namespace NuServer;
using namespace testing;

namespace {

using Ad = CrossPromotionAd;

class ObjectCache : public ServerTest {
public:
    ObjectCache() { Boot(); }

    // Every record is stamped 1 unless told otherwise, so a second copy with the default stamp
    // does not count as later and leaves the first in place.
    static Json AdObject(const std::string& id, int updatedOn = 1, const std::string& name = "") {
        return JsonTable{
            {"object_id", id}, {"object_type", "cross_promotion_ad"}, {"updated_on", updatedOn}, {"name", name}};
    }
    /// An answer with these hits, in their order.
    static Response Receive(const JsonList& objects) {
        // The table is keyed by object_id, so two objects with the same id would end up as one
        // hit.
        JsonTable hits;
        for (const Json& object : objects)
            hits.Set(object["object_id"].AsString(), object);
        return Parse({{"hits", hits}, {"order", nullptr}});
    }
    static Response Parse(const JsonTable& resources) {
        return std::make_shared<ResponseObjectHandler>(resources, Cache());
    }
};

} // namespace

TEST_F(ObjectCache, AnAnswerKeepsItsOrderAndBuildsWhatItKnows) {
    // The order names an id without a record, a good record and one of a type that has no class. A
    // fourth record is built from nothing in the order, and a fifth lies outside the hits.
    const Response response = Parse({{"hits", JsonTable{{"a", AdObject("a")},
                                                        {"unlisted", AdObject("unlisted")},
                                                        {"odd", Table(R"({"object_type":"odd"})")}}},
                                     {"order", JsonList{"missing", "a", "odd"}},
                                     {"ignored", AdObject("ignored")}});
    // The first count is the length of the order, 3. The second takes in what could be built from
    // it, which is just "a".
    EXPECT_EQ(response->GetNumHits(), 3);
    EXPECT_EQ(response->GetNumHitIDs(), 1);
    EXPECT_NE(response->GetHitFromIndex<Ad>(1), nullptr);
    // Indexes -1 and 3 are out of range, while 0 and 2 are in range but have no record. Both kinds
    // give null instead of an error.
    for (const int index : {-1, 0, 2, 3})
        EXPECT_EQ(response->GetHitFromIndex(index), nullptr) << index;
    EXPECT_EQ(response->GetHit<Player>("a"), nullptr);
    EXPECT_EQ(response->GetHit("unlisted"), nullptr);
    // With hits present, a record beside them at the top level is not taken as a helper.
    EXPECT_EQ(response->GetHelperObject<Ad>(), nullptr);
}

TEST_F(ObjectCache, ANonStandardAnswerIsSortedIntoHitsAndHelpers) {
    // Without a hits table, object_id names the single hit and the other records become helpers.
    const Response response = Parse({{"object_id", "a"},
                                     {"a", AdObject("a")},
                                     {"b", AdObject("b")},
                                     {"settings", JsonTable()},
                                     {"creation_key", "outer"},
                                     {"extra_data", JsonTable{{"creation_key", "s3cret"}}}});
    EXPECT_THAT(response->GetOrder(), ElementsAre("a"));
    EXPECT_EQ(response->GetHelperObject<Ad>()->objectID, "b");
    // The settings table is empty, so its type can come only from the key it stands under.
    EXPECT_EQ(response->GetHelperObject("settings")->objectType, "game");
    // Asking for the base class lists helpers of derived classes too, here "b" and the settings.
    // The dictionary wants the exact class, so for the base class it stays empty.
    EXPECT_EQ(response->GetHelperObjects<ServerObjectDocument>().size(), 2u);
    EXPECT_THAT(response->GetHelperObjectsDictionary<Ad>(), ElementsAre(Key("b")));
    EXPECT_THAT(response->GetHelperObjectsDictionary<ServerObjectDocument>(), IsEmpty());
    // The key inside extra_data wins over the outer one, and the printed form of the answer must
    // not reveal it.
    EXPECT_EQ(response->GetCreationKey(), "s3cret");
    EXPECT_THAT(response->ToString(), Not(HasSubstr("s3cret")));
}

TEST_F(ObjectCache, OnlyAStrictlyLaterCopyReplacesARecordAndEveryAnswerSeesIt) {
    const Response first = Receive({AdObject("a", 5, "first")});
    // The mark is set through the first answer and must survive the replacement of the record by
    // the copy stamped 6.
    first->SetImportant(true);
    // 5 against 5 is not later, so the name stays "first". The copy stamped 6 does replace it, and
    // the older answer shows the new name as well.
    EXPECT_EQ(Receive({AdObject("a", 5, "equal")})->GetHit<Ad>("a")->name, "first");
    Receive({AdObject("a", 6, "later")});
    EXPECT_EQ(first->GetHit<Ad>("a")->name, "later");
    EXPECT_TRUE(Cache().GetObject("a")->isImportant);
}

TEST_F(ObjectCache, AClearKeepsWhatIsNeededAndAnswersFallBackOnWhatTheySaw) {
    const Response response = Receive({AdObject("dropped"), AdObject("important"), AdObject("pending")});
    const auto pending = std::make_shared<QueueItem>();
    Client().SetCacheItemImportant("important", true);
    // An unfinished queue item that depends on the record is enough to keep it through the clear.
    response->GetHit("pending")->SetQueueItemDependancy(pending);
    Client().ClearCache();

    EXPECT_EQ(Client().GetObjectFromCache("dropped"), nullptr);
    EXPECT_NE(Client().GetObjectFromCache<Ad>("important"), nullptr);
    EXPECT_NE(Client().GetObjectFromCache<Ad>("pending"), nullptr);
    // The cache has let go of this record, but the answer that once received it still finds it.
    EXPECT_NE(response->GetHit("dropped"), nullptr);
}

TEST_F(ObjectCache, RecordsAnswerARequestAsOldAsTheOldestOfThem) {
    Receive({AdObject("a", 30, "gold"), AdObject("b", 10, "Gold"), AdObject("c", 20, "gold")});
    // One missing id is enough to leave the request unanswered from the cache, even though "a" is
    // there.
    Ask({.endpoint = "ids", .cacheObjectIDs = {"a", "absent"}});
    EXPECT_THAT(told, IsEmpty());
    Ask({.endpoint = "ids", .cacheObjectIDs = {"c", "a"}});
    EXPECT_THAT(answer->GetOrder(), ElementsAre("c", "a"));
    // The stamps are 30 for "a" and 20 for "c", so the answer counts as made at 20.
    EXPECT_EQ(answer->GetCreationTime(), 20);

    auto gold = CacheSearchCriteria::For<ServerObjectDocument>();
    gold.fieldData = {{"name", "gold"}};
    Ask({.endpoint = "search", .hitCacheSearch = gold, .helperCacheSearch = {CacheSearchCriteria::For<Ad>()}});
    // The search is case-sensitive: "Gold" of record "b" does not match.
    EXPECT_THAT(answer->GetOrder(), ElementsAre("a", "c"));
    EXPECT_EQ(answer->GetHelperObjects<Ad>().size(), 3u);
    // The helpers count towards the age too. They include "b" with stamp 10, which is older than
    // both hits.
    EXPECT_EQ(answer->GetCreationTime(), 10);
}

TEST_F(ObjectCache, AWidenedAnswerGainsAndLosesTemporaryRecords) {
    Json deleted = AdObject("deleted");
    deleted.AsTable().Set("deleted_on", 1);
    const Response response = Receive({AdObject("a"), deleted});
    // The declarators are evaluated from left to right, so the record named late really is the
    // later one.
    const auto early = Client().CreateServerObject<Ad>(), late = Client().CreateServerObject<Ad>();
    EXPECT_EQ(early->objectType, "cross_promotion_ad");

    response->SearchCache(CacheSearchCriteria::For<Ad>(), {});
    // The search also finds "a" and "deleted", which are hits already and are not added twice. The
    // new ones go in front, the latest first.
    EXPECT_THAT(response->GetOrder(), ElementsAre(late->objectID, early->objectID, "a", "deleted"));
    Client().RemoveServerObject(*late);
    // Between them these two calls drop the temporary record that was removed and the hit whose
    // deleted_on is set.
    response->CheckForRemovedObjects();
    response->RemoveDeletedHits();
    EXPECT_THAT(response->GetOrder(), ElementsAre(early->objectID, "a"));
}
