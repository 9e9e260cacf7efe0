// The client's start-up and life cycle. Its queue is in queue/ServerQueue.cpp, its answers in queue/ServerAnswers.cpp.

#include "server/Server.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Application.h"
#include "core/utils/EmbededCoreConfig.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/storage/Preferences.h"
#include "server/ServerRecordTypes.h"
#include "server/cache/DiffVersions.h"
#include "server/player/PlayersRequest.h"

namespace NuServer {

using namespace NuCore::Utils;

namespace {

// Stores the enum's number, so reordering ServerEnviromentID would change what existing installs
// read back.
constexpr const char* ENVIROMENT_KEY = "currentServerEnviroment";
const std::vector<std::string> OBJECT_TYPES_TO_KEEP_IN_CACHE = {"base_inventory", "bank"};

} // namespace

const std::string& Server::S3URL() {
    return EmbededCoreConfig::CLOUDFRONT_URL();
}

// The routines run on CoroutineHelper's host, so without the stop they could resume on a destroyed
// server.
Server::~Server() {
    for (const RoutineHandle& routine : m_routines)
        routine.Stop();
}

void Server::Initialise(Handle<IDelegate> del) {
    m_delegate = del;
    // An install that once stepped down to an environment of no address would send nothing ever after.
    const auto stored = static_cast<ServerEnviromentID>(Preferences::GetInt(ENVIROMENT_KEY));
    // A stored environment without an address is kept only if LIVE has none either, as falling
    // back would then gain nothing.
    const bool isUsable = !AddressOf(stored).empty() || AddressOf(ServerEnviromentID::LIVE).empty();
    SetEnviroment(stored != ServerEnviromentID::UNKNOWN && isUsable ? stored : ServerEnviromentID::LIVE);

    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty())
        NewInstall();

    // Both registrations come before InitialiseCache, so the record types are known by the time
    // the cache is loaded.
    if (m_delegate)
        m_delegate->RegisterServerObjects();
    RegisterFrameworkRecords();

    Run(QueueTicker());
    InitialiseCache();
    PlayersRequest::SetNewUserCreatedServerCallback(
        Guard(this, [this](const Response& handler) { SaveNewPlayerCreatedAuthDetails(handler); }));
}

void Server::SetEnviroment(ServerEnviromentID enviroment) {
    m_currentEnviroment = enviroment;
    Preferences::SetInt(ENVIROMENT_KEY, static_cast<int>(enviroment));
    SetURLForEnviroment();
}

void Server::SetURLForEnviroment() {
    m_baseURI = AddressOf(m_currentEnviroment);
}

// Every value but LIVE gets the UAT address, STAGING and UNKNOWN included.
const std::string& Server::AddressOf(ServerEnviromentID enviroment) {
    return enviroment == ServerEnviromentID::LIVE ? EmbededCoreConfig::TARVO_LIVE_URL()
                                                  : EmbededCoreConfig::TARVO_UAT_URL();
}

void Server::NewInstall() {
    // A random value of 0.25 gives the id 25000000.
    m_authDetails.initAuthInstallId(Math::ToInt(Random::Shared().Value() * 100'000'000.0));
    m_authDetails.authGameEditionId = EmbededCoreConfig::AUTH_GAME_EDITION_ID_ANDROID;
    m_authDetails.SaveToPlayerPreferences();
}

void Server::InitialiseCache() {
    const std::string running = Application::GetApplicationVersion(), stored = m_authDetails.authGameEditionVersion;
    if (stored == running) {
        m_serverCache.LoadCache();
        return;
    }
    m_isNewVersion = true;
    m_isNewInstallation = stored.empty();
    // Keeps the first version known for this install. A new install writes the running one; an
    // update from 1.2 to 1.3 writes 1.2 if the key is missing and otherwise leaves it alone.
    if (m_isNewInstallation || !Preferences::HasKey(INSTALLED_ON_VERSION_KEY))
        Preferences::SetString(INSTALLED_ON_VERSION_KEY, m_isNewInstallation ? running : stored);

    m_serverCache.CleanAndLoadCache(OBJECT_TYPES_TO_KEEP_IN_CACHE, DiffVersionsAfter(stored));
    // The new version is saved only after the cache was cleaned, so a run that ends before this
    // point cleans again at the next start.
    m_authDetails.authGameEditionVersion = running;
    m_authDetails.SaveToPlayerPreferences();
}

RoutineHandle Server::Run(Routine routine) {
    const RoutineHandle handle = CoroutineHelper::Instance()->Run(std::move(routine));
    // Dropping ended handles at each start keeps the list from growing with every routine ever
    // run.
    std::erase_if(m_routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    return m_routines.emplace_back(handle);
}

// Needs Initialise first, since InitialiseCache sets the flag.
void Server::Start() const {
    if (m_isNewInstallation)
        Darivezu::Analytics()->SendEvent(NuAnalytics::Events::NEW_GAME_INSTALLATION);
}

void Server::DoOnApplicationPause(bool pause) {
    if (!pause)
        return;
    // The write is not threaded, so it is asked for and done with before the queue is sent.
    WriteOutCache(false);
    CheckQueue();
}

bool Server::IsMisdated(int64_t epochTimeMills) const {
    constexpr int64_t DAY = 86'400'000;
    // Exactly one day ahead still passes, and one millisecond more does not. Past times give a
    // negative difference and are never misdated. Saturation keeps extreme times from wrapping
    // round.
    return Math::SaturatingSubtract(epochTimeMills, GetServerAdjustedEpochTimeMills()) > DAY;
}

int64_t Server::GetServerAdjustedEpochTimeMills() const {
    // Until an offset is learnt it is 0, and this is the device's own clock.
    return Math::SaturatingAdd(TimeUtils::GetEpochTimeMills(), m_lastServerTimeOffset);
}

} // namespace NuServer
