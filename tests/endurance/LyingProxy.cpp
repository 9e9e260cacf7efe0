/*
 * Forks a process that relays the game's requests to the local back end and changes the answers on
 * their way back. The test steers it through a block of shared memory, where it sets the seed, the
 * lying flag and the revision that Rewrite reads for each answer. The real request is made first,
 * so the back end sees the same traffic whether or not lies are told.
 */
#include "endurance/LyingProxy.h"

#include "endurance/Launches.h"
#include "platform/storage/Files.h"
#include "support/WaitFor.h"

#include <httplib.h>

#include <sys/prctl.h>
#include <sys/wait.h>

// The order of the members matters: the base path is cut using the origin, and the fork comes
// last, so that the child has all the others. The search for a slash starts behind the scheme,
// whose own slashes would end the origin too early.
LyingProxy::LyingProxy(const LocalBackend& backend, Lie lie)
    : m_configuration(Json::Parse(Files::Read(backend.ConfigFile()).value()).AsTable()),
      m_backendOrigin(backend.Url().substr(0, backend.Url().find('/', std::strlen("https://")))),
      m_basePath(backend.Url().substr(m_backendOrigin.size())), m_lie(std::move(lie)), m_shared(MakeShared<Shared>()),
      m_process(fork()) {
    if (m_process == 0) {
        Serve();
        _exit(0);
    }
    if (m_process < 0 || !WaitFor([this] { return m_shared.isListening.load(); }))
        throw std::runtime_error("The proxy did not start");
}

LyingProxy::~LyingProxy() {
    // Serve sees the flag and returns, and waitpid then collects the process. Launches made by
    // InChild leave by _exit, so their copies of the proxy do not end it.
    m_shared.isEnding = true;
    waitpid(m_process, nullptr, 0);
}

JsonTable LyingProxy::Configuration() const {
    JsonTable configuration = m_configuration;
    configuration.Set("liveUrl", m_shared.origin + m_basePath);
    configuration.Remove("uatUrl");
    return configuration;
}

void LyingProxy::TellLies(int seed) {
    // The seed is set before the flag, so that no answer is spoilt with the seed of an earlier
    // call.
    m_shared.seed = seed;
    m_shared.isLying = true;
    ++m_shared.revision;
}

void LyingProxy::TellTheTruth() {
    m_shared.isLying = false;
    // The truth must look newer than the lies: an "updated_on" of 1000 goes out as 1001 after a
    // first TellLies, and as 1002 after this.
    ++m_shared.revision;
}

void LyingProxy::Serve() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const LoopbackServer server(std::bind_front(&LyingProxy::Relay, this));
    // One byte is left over, so that the zeroed memory ends the text. The flag follows, as the
    // constructor waits for it before anyone reads the origin.
    server.Url("").copy(m_shared.origin, sizeof m_shared.origin - 1);
    m_shared.isListening = true;
    // A wait that times out just starts again.
    while (!WaitFor([this] { return m_shared.isEnding.load(); })) {
    }
}

LoopbackServer::Answer LyingProxy::Relay(const LoopbackServer::Request& request) {
    httplib::Request relayed;
    relayed.method = request.method;
    relayed.path = httplib::append_query_params(request.path, {request.query.begin(), request.query.end()});
    relayed.body = request.body;
    if (const auto type = request.headers.find("content-type"); type != request.headers.end())
        relayed.set_header("Content-Type", type->second);

    httplib::Client client(m_backendOrigin);
    client.set_ca_cert_path(m_configuration.Get("caFile").AsString());
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes(1));
    const httplib::Result result = client.send(relayed);
    if (!result)
        return {.status = 502};
    // The min keeps substr from throwing on a path shorter than the base; the lie then sees an
    // empty path.
    return Rewrite(request.path.substr(std::min(m_basePath.size(), request.path.size())), result->status, result->body);
}

LoopbackServer::Answer LyingProxy::Rewrite(const std::string& path, int status, const std::string& body) {
    const Json envelope = Json::TryParse(body).value_or(Json());
    // Anything without a text in "response" passes unchanged, even while lying.
    if (!envelope["response"].IsString())
        return {status, body};
    Told told{path, status, Json::Parse(envelope["response"].AsString())};
    // Done before the lie, which can therefore still overwrite these dates.
    VisitAll(told.answer, [this](const std::string& key, Json& value) {
        if (key == "updated_on")
            value = value.AsLong() + m_shared.revision;
    });
    if (m_shared.isLying)
        m_lie(told, m_shared.seed);
    // The envelope is built anew, so its other members are not passed on.
    const Json lied = told.answer.IsNull() ? JsonTable() : JsonTable{{"response", told.answer.Dump()}};
    return {told.status, lied.Dump()};
}

void VisitAll(Json& value, const std::function<void(const std::string& key, Json& inner)>& visit) {
    const auto enter = [&](const std::string& key, Json& inner) {
        // Going inside first means that a value put in by `visit` is not itself visited. The
        // outermost value is never passed to `visit`.
        VisitAll(inner, visit);
        visit(key, inner);
    };
    if (value.IsList())
        for (Json& item : value.AsList())
            enter("", item);
    if (value.IsTable())
        for (const JsonTable::Member& member : value.AsTable())
            enter(member.first, *value.AsTable().Find(member.first));
}
