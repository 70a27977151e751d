#include "remote_assignment/VantroPluginLudra.h"

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/Messages.h"
#include "remote_assignment/RequestSigner.h"

namespace brivolt::QZ {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

/// Set before the first scene, when there is no client yet.
struct NetworkSwitch {
    bool enabled = true;
};

}  // namespace

struct VantroPluginLudra::UidFetch {
    bool finished = false;
    int64_t uid = 0;
    std::string error = "Uid request did not complete.";
};

void VantroPluginLudra::OnCreate() {
    Scene::KeepAcrossScenes(Object());
    RandomGenerator::Instance();
    _config = Service<Config>().assignment;
    _currentGameName = kDevelopmentBuild || _config.forceDevGameName ? _config.gameDevName : _config.gameName;
}

bool VantroPluginLudra::IsNetworkEnabled() {
    return PerWorld<NetworkSwitch>().enabled;
}

void VantroPluginLudra::SetNetworkEnabled(bool enabled) {
    PerWorld<NetworkSwitch>().enabled = enabled;
}

bool VantroPluginLudra::CanUseServer() const {
    const auto endpointHas = [&](const char* part) {
        return _config.endpoint.find(part) != std::string::npos;
    };
    return IsNetworkEnabled() && endpointHas("http") && endpointHas(".") && !_currentGameName.empty() &&
           !_config.accessKey.empty();
}

std::string VantroPluginLudra::WhyServerIsUnusable() const {
    return IsNetworkEnabled() ? "Server configuration is invalid." : "Vantro network access is disabled.";
}

Routine VantroPluginLudra::SendRequestRoutine(std::string requestJson, ResponseCallback callback) {
    if (!CanUseServer()) {
        if (callback) callback({}, WhyServerIsUnusable());
        co_return;
    }

    const RequestSigner signer(_config, Service<Clock>());
    std::future<HttpResponse> pending =
        Service<Http>().Post(CreateRequest(signer.PackData(RequestSigner::CompactSignedJson(requestJson))));
    do {
        co_await NextFrame();
    } while (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready);

    if (!callback) co_return;
    if (const HttpResponse response = pending.get(); response.succeeded()) {
        callback(response.text, {});
    } else {
        callback({}, BuildRequestError(response));
    }
}

HttpRequest VantroPluginLudra::CreateRequest(std::string body) const {
    return {.url = _config.endpoint,
            .headers = {{"Content-Type", "application/octet-stream"}, {"Vantro", "*"}},
            .body = std::move(body),
            .timeout = kServerTimeout};
}

std::string VantroPluginLudra::BuildRequestError(const HttpResponse& response) {
    std::string error = response.failure;
    if (response.status != 0) error += fmt::format(": HTTP {}", response.status);
    for (const std::string_view part : {std::string_view(response.errorMessage), Trim(response.text)}) {
        if (!part.empty()) error.append(": ").append(part);
    }
    return error;
}

Routine VantroPluginLudra::EnsureUidRoutine(UidCallback callback) {
    if (!callback) callback = [](int64_t, const std::string&) {};
    if (const int64_t uid = LoadUid(); uid > 0) co_return callback(uid, {});
    if (!CanUseServer()) co_return callback(0, WhyServerIsUnusable());

    // A first start asks for its options and its first level in one frame. With a uid each, the options
    // would fall outside the player's graph and never be credited.
    std::shared_ptr<UidFetch> fetch = _uidFetch.lock();
    if (!fetch || fetch->finished) {
        _uidFetch = fetch = std::make_shared<UidFetch>();
        co_await FetchUidRoutine(fetch);
    }
    while (!fetch->finished) co_await NextFrame();
    callback(fetch->uid, fetch->error);
}

Routine VantroPluginLudra::FetchUidRoutine(std::shared_ptr<UidFetch> fetch) {
    const auto onAnswer = [&](const std::string& response, const std::string& error) {
        if (const auto uid = TryParseUidResponse(response)) {
            SaveUid(*uid);
            fetch->uid = *uid;
            fetch->error.clear();
        } else {
            fetch->error = error.empty() ? "Server returned an invalid uid response." : error;
        }
    };
    co_await SendRequestRoutine(BuildUidRequestJson(), onAnswer);
    fetch->finished = true;
}

int64_t VantroPluginLudra::LoadUid() const {
    return ParseInteger<int64_t>(Service<Preferences>().GetString(kUidKey)).value_or(0);
}

void VantroPluginLudra::SaveUid(int64_t uid) {
    Preferences& preferences = Service<Preferences>();
    preferences.SetString(kUidKey, fmt::to_string(uid));
    preferences.Flush();
}

void VantroPluginLudra::ResetUid() {
    Preferences& preferences = Service<Preferences>();
    preferences.DeleteKey(kUidKey);
    preferences.Flush();
    _regEventsInFlight.clear();
    _endEventsInFlight.clear();
}

void VantroPluginLudra::ClearGraph(std::string_view graphId) {
    const std::string normalizedId = NormalizeGraphId(graphId);
    Preferences& preferences = Service<Preferences>();
    preferences.DeleteKey(AssignmentStore::GetAssignmentStorageKey(normalizedId));
    preferences.DeleteKey(ActivationStore::GetGraphStorageKey(normalizedId));
    preferences.Flush();
    ClearInFlightTelemetry(normalizedId);
}

}  // namespace brivolt::QZ
