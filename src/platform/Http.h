#pragma once

#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace brivolt {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, from the name look-up to the last byte.
    std::chrono::milliseconds timeout{};
};

struct HttpResponse {
    /// The kind of failure, such as "ConnectionError"; empty on success.
    std::string failure;
    /// 0 when no status line arrived.
    int status = 0;
    std::string errorMessage;
    std::string text;

    bool succeeded() const { return failure.empty(); }
};

class Http {
public:
    static constexpr size_t kMaxAnswerBytes = 1 << 20;

    virtual ~Http() = default;

    /// Never blocks: poll the result once a frame. Only http and https are spoken and certificates are
    /// verified. An error status, a redirect and an answer above kMaxAnswerBytes are all failures.
    virtual std::future<HttpResponse> Post(HttpRequest request) = 0;
};

}  // namespace brivolt
