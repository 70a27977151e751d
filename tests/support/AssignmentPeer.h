#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Config.h"

namespace brivolt {

/// A small assignment service on loopback, served from threads of its own. It hands out the uids 4200,
/// 4201, ... and the seeds of `SeedFor`, and keeps every request it was sent.
class AssignmentPeer {
public:
    enum class Behaviour {
        Answer,
        ErrorStatus,  // 503, with " try later\n"
        Redirect,
        Huge,
        DeeplyNested,
        NotUtf8,
        HangUp,  // in the middle of the answer
        Silent,  // never answers
        Drip,    // a blank every 20 ms, without end
        Flaky,   // every other request or so meets one of the failures above that take no time
    };

    struct Request {
        std::string json;
        std::string digest;
        std::string kind;  // the value of "q"
        std::string contentType;
        std::string vantroHeader;
    };

    AssignmentPeer();
    ~AssignmentPeer();

    /// An address on loopback that refuses connections.
    static std::string DeadUrl();
    /// A complete configuration for a client of the service at `url`.
    static Config::Assignment ConfigFor(std::string url);
    /// The same as JSON, for --config.
    static std::string ConfigTextFor(std::string url);
    static uint32_t SeedFor(std::string_view nodeName);
    /// Whether the digest is right for `ConfigFor` at some second from `earliest` to `latest`.
    static bool IsSigned(const Request& request, int64_t earliest, int64_t latest);

    std::string url() const;
    void SetBehaviour(Behaviour behaviour);
    /// From now on, answers every request of that kind with this text.
    void SetAnswer(const std::string& kind, std::string text);

    /// In the order of arrival; of every kind unless one is named.
    std::vector<Request> Requests(std::string_view kind = {}) const;

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

}  // namespace brivolt
