#pragma once

#include "platform/content/Template.h"
#include "platform/math/Random.h"
#include "server/cache/ServerCache.h"
#include "server/player/AuthDetails.h"
#include "server/queue/QueueItem.h"
#include "server/records/ServerObjectFactory.h"

namespace HTTP {
class Request;
class Response;
} // namespace HTTP

namespace NuServer {

/// The client of the back end: the device's identity, the environment, the request queue and the object cache.
/// Main thread only.
class Server : public Tracked {
public:
    /// What the client needs from the scene.
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// Registers the project's record types, ahead of the framework's.
        virtual void RegisterServerObjects() = 0;
        virtual Template GetForceUpgradePopUp() const = 0;
        virtual Template GetForceABSystemTemplate() const = 0;
    };

    enum class ServerEnviromentID { UNKNOWN, STAGING, UAT, LIVE, NUM };

    using RequestQueue = OrderedMap<std::shared_ptr<QueueItem>>;

    static constexpr const char* INSTALLED_ON_VERSION_KEY = "installed_on_version_key";

    /// The base address to which the paths of pictures are appended.
    static const std::string& S3URL();

    Server() = default;
    Server(const Server&) = delete;
    ~Server() override;

    /// Loads the identity and the cache and starts the queue. The delegate may be empty.
    void Initialise(Handle<IDelegate> del);
    /// Tells analytics of a new installation, when this run is one.
    void Start() const;
    /// A pause writes the cache file and sends what is queued.
    void DoOnApplicationPause(bool pause);
    /// Nothing is left to do: a pause comes before the quit.
    void DoOnApplicationQuit() {}

    /// The mode in which a tester picks the A/B groups is not part of this game.
    void TryInitialiseForceABSystem() {}
    bool IsForceABTestMode() const { return false; }

    /// Answers a request and returns its queue key. A cached answer younger than `cacheTimeout` milliseconds goes to
    /// `finishedCallback` at once, and nothing is sent. An older one goes to `cacheCallback`, and the request is queued
    /// or joins an identical one that is pending. Without a player, or during a freeze, it is dropped in silence unless
    /// its flags say otherwise. `responseTimeout` is in real seconds.
    std::string QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                             ResponseCallback finishedCallback, ResponseCallback cacheCallback, int64_t cacheTimeout,
                             float responseTimeout);
    /// One tick: sends all that is due, if the device is online and the queue is not paused.
    void CheckQueue();
    void FlushQueue() { CheckQueue(); }
    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    /// The items by queue key. Ended ones stay until a tick finds nothing to do.
    const RequestQueue& GetRequestQueue() const { return m_requestQueue; }

    static bool CheckStatusCodeSuccess(int code);
    /// Whether the request goes to the back end, and not to an address of its own.
    static bool IsTarvoRequest(const Request& request) { return request.urlOverride.empty(); }

    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    /// Takes the base address from the environment.
    void SetURLForEnviroment();
    const std::string& BaseURI() const { return m_baseURI; }
    void SetBaseURI(std::string baseURI) { m_baseURI = std::move(baseURI); }

    AuthDetails& GetAuthPlayer() { return m_authDetails; }
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    /// Whether this run is the first after an install or a version change.
    bool IsNewVersion() const { return m_isNewVersion; }
    /// Stores the identity from the answer that created the player.
    void SaveNewPlayerCreatedAuthDetails(const Response& handler) { m_authDetails.SaveAuth(*handler); }

    /// The back end's clock minus the device's, in milliseconds, as last learnt.
    int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    /// The back end's clock, in milliseconds since the Unix epoch.
    int64_t GetServerAdjustedEpochTimeMills() const;
    /// Whether a time lies more than a day ahead of that clock, and so cannot be believed.
    bool IsMisdated(int64_t epochTimeMills) const;

    ServerCache& GetServerCache() { return m_serverCache; }
    void WriteOutCache(bool threaded) { m_serverCache.WriteOutSerializeCache(threaded); }
    void ClearCache() { m_serverCache.Clear(); }
    void NukeLocalCache() { m_serverCache.NukeLocalCache(); }
    void RemoveServerObject(const ServerObjectDocument& document) { m_serverCache.RemoveObject(document.objectID); }
    void SetCacheItemImportant(const std::string& key, bool important) {
        m_serverCache.SetCacheItemImportant(key, important);
    }

    /// The cached record of an id, fully parsed; null when there is none or it is no T.
    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(Filled(m_serverCache.GetObject(key)));
    }
    /// Makes and caches a temporary record.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }
    /// Makes a type string known as a plain document, of which only the identity is read.
    static void RegisterProjectServerObject(const std::string& typeName) {
        ServerObjectFactory::RegisterType<ServerObjectDocument>(typeName);
    }

private:
    using Item = std::shared_ptr<QueueItem>;

    /// The base address of an environment; empty when the configuration gives it none.
    static const std::string& AddressOf(ServerEnviromentID enviroment);
    void SetEnviroment(ServerEnviromentID enviroment);
    void NewInstall();
    void InitialiseCache();
    /// Runs a routine on the framework's host until it ends or this object goes.
    RoutineHandle Run(Routine routine);

    Routine QueueTicker();
    bool AnswerFromCache(QueueItem& item);
    bool IsHeldByFreeze(const Request& request) const;
    void AuthRequest(const Item& item);
    static Routine TimeoutRequest(Item item);
    void RetryQueueItem(QueueItem& item, bool forceRetry);
    static void QueueItemError(QueueItem& item, const JsonTable& error, QueueStatus status = QueueStatus::ERROR);
    static void QueueItemFinished(QueueItem& item, const Response& handler);

    void ProcessResponseRecieved(const HTTP::Request& request, const Item& item);
    bool CheckServerKnownErrors(int status, QueueItem& item);
    Routine ProcessingPauseTicker(float seconds);
    bool ProcessRedirect();
    void ProcessUpdateAvailable();
    Routine ProcessEnvelope(HTTP::Response response, Item item);
    std::optional<JsonTable> ProcessInnerEnvelope(const JsonTable& envelope, QueueItem& item);

    RequestQueue m_requestQueue;
    std::string m_baseURI;
    ServerCache m_serverCache{*this};
    bool m_queuePaused = false;
    int64_t m_lastServerTimeOffset = 0;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::UNKNOWN;
    AuthDetails m_authDetails;
    Handle<IDelegate> m_delegate;
    std::vector<RoutineHandle> m_routines;
    int m_maintenanceAnswers = 0; ///< In a row; the pause after each grows with them.
    Random m_jitter{static_cast<std::uint64_t>(NuCore::Utils::TimeUtils::GetEpochTimeMills())};
};

} // namespace NuServer
