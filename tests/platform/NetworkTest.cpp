/*
 * Runs the real HTTP and UDP clients against small local peers that can be told to misbehave. A
 * peer is given its behaviour, a request is sent, and the outcome must be a plain failure value
 * rather than an exception or an endless wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/SocketUdp.h"
#include "support/AssignmentPeer.h"
#include "support/TimePeer.h"

namespace brivolt {
namespace {

using namespace std::chrono_literals;
using Behaviour = AssignmentPeer::Behaviour;

HttpRequest UidRequest(std::string url, std::chrono::milliseconds timeout = 20s) {
    return {.url = std::move(url), .body = "{\"q\":\"uid\"}\ndigest", .timeout = timeout};
}

TEST(CurlHttp, OnlyAWholeAnswerOfSensibleSizeIsASuccess) {
    AssignmentPeer peer;
    CurlHttp http;
    const HttpResponse answer = http.Post(UidRequest(peer.url())).get();
    EXPECT_TRUE(answer.succeeded());
    EXPECT_EQ(answer.text, "[4200]");

    // Huge and HangUp arrive with status 200, so the status alone must not decide about success.
    const std::pair<Behaviour, int> failures[] = {{Behaviour::ErrorStatus, 503},
                                                  {Behaviour::Redirect, 307},
                                                  {Behaviour::Huge, 200},
                                                  {Behaviour::HangUp, 200}};
    for (const auto& [behaviour, status] : failures) {
        peer.SetBehaviour(behaviour);
        const HttpResponse response = http.Post(UidRequest(peer.url())).get();
        EXPECT_FALSE(response.succeeded()) << static_cast<int>(behaviour);
        EXPECT_EQ(response.status, status);
    }
    // One good request and four failing ones make five; a retry or a followed redirect would add
    // more.
    EXPECT_EQ(peer.Requests().size(), 5u) << "nothing is retried or followed";

    for (const std::string& url :
         {AssignmentPeer::DeadUrl(), std::string("file:///dev/null"), std::string()}) {
        EXPECT_FALSE(http.Post(UidRequest(url)).get().succeeded()) << url;
    }
}

TEST(CurlHttp, TheTimeOutCoversTheWholeExchangeAndQuittingDoesNotWaitForIt) {
    AssignmentPeer peer;
    std::future<HttpResponse> abandoned;
    {
        CurlHttp http;
        // Drip is there because a limit on idle time alone might never expire while bytes keep
        // arriving; the 150 ms must count from the start.
        for (const Behaviour behaviour : {Behaviour::Drip, Behaviour::Silent}) {
            peer.SetBehaviour(behaviour);
            EXPECT_THAT(http.Post(UidRequest(peer.url(), 150ms)).get().errorMessage,
                        testing::HasSubstr("Timeout"));
        }
        // The future outlives the client. Destroying the client must settle it with a failed
        // response, as waiting would take an hour and a broken promise would make get() throw.
        abandoned = http.Post(UidRequest(peer.url(), 1h));
    }
    EXPECT_FALSE(abandoned.get().succeeded());
}

TEST(SocketUdp, ReturnsTheAnswerOrNothing) {
    const Udp::Datagram request{1, 2, 3};
    const TimePeer answering(Udp::Datagram{4, 5});
    const TimePeer silent(std::nullopt);
    SocketUdp udp;

    EXPECT_EQ(udp.Exchange("localhost", answering.port(), request, 5s), (Udp::Datagram{4, 5}));
    EXPECT_THAT(answering.Requests(), testing::ElementsAre(request));
    // No answer, a port without a peer and a name that cannot be resolved all end in an empty
    // result.
    EXPECT_FALSE(udp.Exchange("127.0.0.1", silent.port(), request, 50ms));
    EXPECT_FALSE(udp.Exchange("127.0.0.1", 1, request, 50ms));
    EXPECT_FALSE(udp.Exchange("not..a.name", answering.port(), request, 50ms));
}

}  // namespace
}  // namespace brivolt
