/*
 * Runs a small HTTP server on loopback that answers assignment queries, records them and can spoil
 * its answers on demand. A request passes through `Handle`, which parses it, records it, composes
 * the proper answer and then lets `Misbehave` alter it. The public methods run on the test's
 * thread and share the recorded requests, fixed answers and current behaviour with the server's
 * threads, under one mutex. Configuration and signature check must agree on the same phrases and
 * separators.
 */
#include "support/AssignmentPeer.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/Assert.h"
#include "platform/Cipher.h"
#include "platform/Http.h"

namespace brivolt {

using namespace std::chrono_literals;
using nlohmann::json;

struct AssignmentPeer::Server {
    Server() {
        std::signal(SIGPIPE, SIG_IGN);       // clients hang up on a peer that misbehaves
        setenv("no_proxy", "127.0.0.1", 0);  // whatever proxy the machine has
        http.Post("/", [this](const auto& request, auto& response) { Handle(request, response); });
        // Binding comes before the thread starts, so the port is known as soon as the constructor
        // returns, and clients can be given the address.
        port = http.bind_to_any_port("127.0.0.1");
        BRIVOLT_ASSERT(port > 0);
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();  // stopping it sooner would do nothing
    }

    ~Server() {
        // The flag has to be set first: handlers in `Silent` or `Drip` end only when they see it,
        // and the join would otherwise wait for them without end.
        stopping = true;
        http.stop();
        thread.join();
    }

    // The body is the JSON text, a line feed and the digest. Without a line feed both parts hold
    // the whole body, as `npos` + 1 wraps to 0. Text that is not JSON throws before anything is
    // recorded.
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const size_t lineFeed = request.body.find('\n');
        const std::string text = request.body.substr(0, lineFeed);
        const json query = json::parse(text);

        std::unique_lock lock(mutex);
        requests.push_back({.json = text,
                            .digest = request.body.substr(lineFeed + 1),
                            .kind = query.at("q"),
                            .contentType = request.get_header_value("Content-Type"),
                            .vantroHeader = request.get_header_value("Vantro")});
        response.body = AnswerTo(query);
        const Behaviour now = NextBehaviour();
        // `Silent` can last until the server is destroyed. Were the lock still held,
        // `SetBehaviour` and `Requests` would block the test for as long.
        lock.unlock();
        Misbehave(now, response);
    }

    // The caller holds the mutex. A text from `SetAnswer` wins over the computed answer. Otherwise
    // "uid" yields [4200], then [4201], "var" yields one seed per name in "s", and other kinds
    // yield an empty array. A uid is used up even if the answer is spoiled afterwards.
    std::string AnswerTo(const json& query) {
        const std::string kind = query.at("q");
        if (answers.contains(kind)) return answers[kind];
        json answer = json::array();
        if (kind == "uid") answer.push_back(nextUid++);
        if (kind == "var") {
            // Iterating a lone name yields the name.
            for (const json& name : query.at("s")) answer.push_back(SeedFor(name.get<std::string>()));
        }
        return answer.dump();
    }

    Behaviour NextBehaviour() {
        if (behaviour != Behaviour::Flaky) return behaviour;
        if (dice() % 2 == 0) return Behaviour::Answer;
        // Relies on the order of the enum: 1 + (0 to 5) covers `ErrorStatus` to `HangUp`, which
        // take no time. `Silent`, `Drip` and `Flaky` come after `HangUp` and are left out. A new
        // behaviour must be placed accordingly.
        return static_cast<Behaviour>(1 + dice() % static_cast<unsigned>(Behaviour::HangUp));
    }

    void Misbehave(Behaviour how, httplib::Response& response) {
        switch (how) {
            case Behaviour::Answer:
            case Behaviour::Flaky: break;
            case Behaviour::ErrorStatus:
                response.status = 503;
                response.body = " try later\n";
                break;
            // Status 307 asks the client to repeat the same POST, so one that follows it comes
            // back to this handler.
            case Behaviour::Redirect: response.set_redirect("/", 307); break;
            // The blanks alone fill the limit, so the answer's own characters push it over.
            // Trailing blanks are valid JSON, so only the size is wrong.
            case Behaviour::Huge: response.body.append(Http::kMaxAnswerBytes, ' '); break;
            case Behaviour::DeeplyNested:
                // The brackets balance, 100,001 of each, so the text is valid JSON and only its
                // depth is a problem.
                response.body = "[7," + std::string(100'000, '[') + std::string(100'001, ']');
                break;
            // 0xC3 opens a two-byte sequence, but 0x28 is a plain parenthesis and cannot continue
            // it.
            case Behaviour::NotUtf8: response.body = "[7,\"\xC3\x28\"]"; break;
            case Behaviour::HangUp:
                response.body.clear();
                // Announces 100 bytes, sends 3 and breaks off by returning false. What arrives is
                // complete JSON in itself, so only the length gives the loss away.
                response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                    sink.write("[7]", 3);
                    return false;
                });
                break;
            case Behaviour::Silent:
                while (!stopping) std::this_thread::sleep_for(5ms);
                break;
            case Behaviour::Drip:
                response.body.clear();
                // Something arrives every 20 ms, so a client that limits only the wait for the
                // next byte would go on reading; it takes a limit on the whole exchange to end
                // this.
                response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(20ms);
                    return sink.write(" ", 1) && !stopping;
                });
                break;
        }
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;

    std::mutex mutex;  // guards all below
    Behaviour behaviour = Behaviour::Answer;
    std::map<std::string, std::string> answers;
    std::vector<Request> requests;
    int64_t nextUid = 4200;
    // Seeded by default, so it yields the same sequence for each new server.
    std::mt19937 dice;
};

AssignmentPeer::AssignmentPeer() : _server(std::make_unique<Server>()) {}
// Defined here because the `unique_ptr` needs the complete `Server` to delete it.
AssignmentPeer::~AssignmentPeer() = default;

std::string AssignmentPeer::DeadUrl() {
    return "http://127.0.0.1:1/";
}

Config::Assignment AssignmentPeer::ConfigFor(std::string url) {
    // The key, both phrases and the separators are repeated as literals in `IsSigned`; change them
    // together.
    return {.endpoint = std::move(url),
            .gameName = "peer_game",
            .gameDevName = "peer_game",
            .accessKey = "peer-access-key",
            .prefix = "prefix-phrase",
            .postfix = "ending",
            .separators = "<>[]{}()!"};
}

std::string AssignmentPeer::ConfigTextFor(std::string url) {
    const Config::Assignment config = ConfigFor(std::move(url));
    const json assignment = {{"endpoint", config.endpoint},       {"gameName", config.gameName},
                             {"gameDevName", config.gameDevName}, {"accessKey", config.accessKey},
                             {"prefix", config.prefix},           {"postfix", config.postfix},
                             {"separators", config.separators}};
    return json{{"assignment", assignment}}.dump();
}

uint32_t AssignmentPeer::SeedFor(std::string_view nodeName) {
    // Eight hex digits are 32 bits, so the value fits the return type: "0000000a" would give 10.
    return std::stoul(Cipher::Md5Hex(nodeName).substr(0, 8), nullptr, 16);
}

// The time of signing is not known, so each second of the range is tried, both ends included. An
// empty range gives false.
bool AssignmentPeer::IsSigned(const Request& request, int64_t earliest, int64_t latest) {
    for (int64_t time = earliest; time <= latest; ++time) {
        const auto text =
            fmt::format("prefix-phrase<>{}[]ending{{}}{}()peer-access-key!", request.json, time);
        if (Cipher::Md5Hex(text) == request.digest) return true;
    }
    return false;
}

std::string AssignmentPeer::url() const {
    return fmt::format("http://127.0.0.1:{}/", _server->port);
}

void AssignmentPeer::SetBehaviour(Behaviour behaviour) {
    const std::scoped_lock lock(_server->mutex);
    _server->behaviour = behaviour;
}

void AssignmentPeer::SetAnswer(const std::string& kind, std::string text) {
    const std::scoped_lock lock(_server->mutex);
    // Affects the content only; the current behaviour is still applied to this text.
    _server->answers[kind] = std::move(text);
}

// Returns copies, so the result stays valid while further requests arrive.
std::vector<AssignmentPeer::Request> AssignmentPeer::Requests(std::string_view kind) const {
    const std::scoped_lock lock(_server->mutex);
    std::vector<Request> found;
    for (const Request& request : _server->requests) {
        if (kind.empty() || request.kind == kind) found.push_back(request);
    }
    return found;
}

}  // namespace brivolt
