#pragma once

#include <future>
#include <memory>

#include "platform/Http.h"

namespace brivolt {

/// Runs every transfer on one thread of its own, so that neither a TLS handshake nor a paused game holds
/// the other up. A game that never posts never starts the thread.
class CurlHttp final : public Http {
public:
    CurlHttp();
    /// Fails whatever is still in flight, without waiting for it.
    ~CurlHttp() override;

    std::future<HttpResponse> Post(HttpRequest request) override;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace brivolt
