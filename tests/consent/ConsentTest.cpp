/*
 * Boots the game against a local back end and checks when the player is asked for consent, which
 * answers reach the server and what the ads mediation is told. BootIn sets the region and starts
 * the check, the tests then answer or dismiss the pop-up, and Uploads and ToldToAds read the
 * outcome from the recorded requests and SDK calls. The last test needs no pop-up: it hands server
 * records straight to a manager of its own and compares them with a stored answer.
 */
#include "consent/GDPRAccess.h"
#include "consent/GDPRInterface.h"
#include "consent/StoredConsent.h"
#include "core/ui/PopUpBase.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "platform/sdk/ads/AdvertisingId.h"
#include "platform/storage/Files.h"
#include "settings/GameSettingsEvents.h"
#include "support/Pointer.h"
#include "support/app/OnlineAppTest.h"

using namespace NuGDPR::GDPR;
using NuCore::UI::PopUpBase;

namespace {

class ConsentTest : public OnlineAppTest {
protected:
    void BootIn(const char* region) {
        JsonTable configuration = Json::Parse(*Files::Read(backend.ConfigFile())).AsTable();
        configuration.Set("region", region);
        Configure(configuration);
        Boot();
        Settle();
        Darivezu::GDPR()->CheckGPDR();
    }

    // A failed ASSERT leaves this function alone, so the calling test runs on and its later checks
    // fail as well.
    static void Agree() {
        ASSERT_TRUE(Tap("Accept/Row"));
        ASSERT_TRUE(Tap("Agree"));
        ASSERT_TRUE(Tap("Done"));
        RunSeconds(3);
    }

    /// The statuses that the back end has accepted for the consent text, in order.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> statuses;
        for (const Json& request : backend.Requests("gdpr/consent")) {
            // The request body is JSON whose request_data is itself JSON text, hence the two
            // parses.
            const Json data = Json::Parse(Json::Parse(request["body"].AsString())["request_data"].AsString());
            const Json& decision = data["args"]["consent_list"].AsList().at(0);
            // A request that was answered with anything but 200 does not count, so an upload that
            // failed and was repeated appears once.
            if (request["status"] == 200 && decision["consent_id"] == "1")
                statuses.push_back(decision["status"].AsString());
        }
        return statuses;
    }

    // Searches from the newest call backwards, so an earlier SetConsent does not hide a later one;
    // with no such call the result is empty.
    static std::string ToldToAds() {
        const auto calls = StandIn::Calls("Mediation");
        const auto last =
            std::find_if(calls.rbegin(), calls.rend(), [](auto& c) { return c.starts_with("SetConsent"); });
        return last == calls.rend() ? "" : *last;
    }
};

TEST_F(ConsentTest, InTheRegionItAsksOnceHoldsTheGameAndPassesTheAnswerOn) {
    // Lower case here and DE below: the region has to match in either spelling.
    BootIn("de");
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    Agree();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Uploads().back(), "consented");
    EXPECT_EQ(ToldToAds(), "SetConsent(true)");

    // The stored answer stays yes, but the device's own tracking switch now forbids it, so the ads
    // are told false without a second question.
    AdvertisingId::SetTrackingEnabled(false);
    Pause();
    Resume();
    Darivezu::GDPR()->CheckGPDR();
    RunSeconds(3);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_EQ(ToldToAds(), "SetConsent(false)");
}

TEST_F(ConsentTest, OutsideTheRegionItNeverAsksAndAllowsTracking) {
    BootIn("US");
    RunSeconds(1);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_EQ(ToldToAds(), "SetConsent(true)");
}

TEST_F(ConsentTest, AnAnswerGivenOfflineArrivesAfterTheNextLaunch) {
    InEarlierRun([this] {
        Reachability::Force(false);
        BootIn("DE");
        Agree();
    });
    EXPECT_TRUE(Uploads().empty());
    BootIn("DE");
    Settle();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_THAT(Uploads(), testing::Contains("consented"));
}

TEST_F(ConsentTest, TheBackKeyLeavesItUnansweredButARefusalIsAnAnswer) {
    InEarlierRun([this] {
        BootIn("DE");
        TapBack();
        RunSeconds(1);
    });
    BootIn("DE");
    // The tap succeeds only if the pop-up is open again, which proves that the back key stored no
    // answer.
    ASSERT_TRUE(Tap("NoThanks"));
    RunSeconds(3);
    EXPECT_TRUE(StoredConsent{"1"}.IsAnswered());
    EXPECT_EQ(Uploads().back(), "refused");
    EXPECT_EQ(ToldToAds(), "SetConsent(false)");
}

TEST_F(ConsentTest, TheDevicesAnswerIsUploadedOnlyWhenItIsNewerAndARevocationWins) {
    struct Case {
        const char* onServer;
        int64_t serverTime;
        std::size_t uploads;
        bool agreedAfter;
    };
    BootIn("US");
    Settle();
    GDPRManager manager;
    manager.Initialise(SceneObject::FindFirst<NuGDPR::Interface::GDPRInterface>());
    NuGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    Settle();
    // The device said yes at 2000. A refusal at 1000 is older, so the yes is uploaded; one at 3000
    // is newer, so nothing is sent, yet the local yes still stands. An equal answer needs no
    // upload, and admin_revoked wins although 1000 is older.
    for (const Case& each : {Case{"refused", 1000, 1, true}, Case{"refused", 3000, 0, true},
                             Case{"consented", 1000, 0, true}, Case{"admin_revoked", 1000, 0, false}}) {
        StoredConsent{"1"}.Store(true, 2000);
        // Uploads covers the whole test, so each case is measured as a difference.
        const std::size_t before = Uploads().size();
        const auto record = std::make_shared<NuServer::GDPRConsentRecord>();
        record->ParseResponse(
            {{"consents",
              JsonList{JsonTable{{"consent_id", "1"}, {"status", each.onServer}, {"device_time", each.serverTime}}}}});
        manager.SetConsentRecord(record);
        Settle();
        EXPECT_EQ(Uploads().size() - before, each.uploads) << each.onServer;
        EXPECT_EQ(manager.HasGivenConsent(), each.agreedAfter) << each.onServer;
    }
}

} // namespace
