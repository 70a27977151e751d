/*
 * Runs HTTP posts on one background thread that drives libcurl's multi interface. Post wraps the
 * request in a Transfer, queues it with the Worker under a mutex and returns a future at once. The
 * thread adopts queued transfers, moves them all forward together and fulfils each promise when
 * its transfer ends. Destroying the Worker completes whatever is left as aborted, so no future is
 * left without an answer.
 */
#include "platform/desktop/CurlHttp.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/Assert.h"

namespace brivolt {
namespace {

constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;
constexpr int kIdleWaitMilliseconds = 60'000;

// One request with its libcurl handle, its answer so far and its promise. libcurl holds a pointer
// to it for Receive, so it must stay at one address, which is why it is passed around by
// unique_ptr.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        BRIVOLT_ASSERT(_easy);
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        _headers = curl_slist_append(_headers, "Expect:");  // a long body is sent without asking first

        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // Must come before the body is set: COPYPOSTFIELDS copies this many bytes, and without a
        // size it would stop at the first NUL.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // libcurl takes 0, the default of `timeout`, as no limit at all.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Otherwise a transfer that times out still waits for the system's resolver to give up.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // On a kept connection that turns out dead, libcurl would post the same report a second time.
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle goes first, since it refers to the header list without owning a copy.
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* easy() const { return _easy; }
    // May be called once only; a promise gives out a single future.
    std::future<HttpResponse> result() { return _promise.get_future(); }

    void Complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .text = std::move(_text)};
        // This is how a refusal by Receive comes back. The partial text is dropped, but the status
        // is kept.
        if (code == CURLE_WRITE_ERROR) {
            response = {
                .failure = "DataError", .status = response.status, .errorMessage = "Answer too large"};
        } else if (code != CURLE_OK) {
            response.failure = "ConnectionError";
            response.errorMessage = curl_easy_strerror(code);
        } else if (status >= kFirstRedirectStatus) {
            // Redirects are not followed, as libcurl does so only on request. A 302 therefore ends
            // here as "Redirect not followed" and a 404 as "Error status", both with the text that
            // came along.
            response.failure = "StatusError";
            response.errorMessage = status >= kFirstErrorStatus ? "Error status" : "Redirect not followed";
        }
        _promise.set_value(std::move(response));
    }

private:
    static size_t Receive(char* data, size_t, size_t count, void* self) {
        std::string& text = static_cast<Transfer*>(self)->_text;
        // Taking fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR. An answer of
        // exactly 1048576 bytes still fits.
        if (text.size() + count > Http::kMaxAnswerBytes) return 0;
        text.append(data, count);
        return count;
    }

    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _text;
    std::promise<HttpResponse> _promise;
};

}  // namespace

class CurlHttp::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        BRIVOLT_ASSERT(_multi);
        // Started last, because Run uses `_multi` at once.
        _thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // Set before the wake-up; the other way round, the thread could see the old value and
        // sleep for up to another minute.
        _stopping = true;
        curl_multi_wakeup(_multi);
        // From here on the thread is gone, so this one may touch `_multi` and `_running`, which
        // are otherwise used without a lock.
        _thread.join();
        // Transfers posted after the thread's last round are taken in too, so that the loop below
        // answers them as well.
        AdoptPosted();
        while (!_running.empty()) Finish(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(_multi);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(_mutex);
        _posted.push_back(std::move(transfer));
        // A wake-up that comes while the thread is not waiting makes its next poll return at once,
        // so a new transfer is not left lying.
        curl_multi_wakeup(_multi);
    }

private:
    void Run() {
        while (!_stopping) {
            AdoptPosted();
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                // Finish makes `message` invalid by removing the handle, so it gets copies of both
                // fields.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
    }

    void AdoptPosted() {
        const std::scoped_lock lock(_mutex);
        for (auto& transfer : std::exchange(_posted, {})) {
            CURL* easy = transfer->easy();
            // Entered before libcurl gets the handle, since Finish looks it up here if adding
            // fails.
            _running[easy] = std::move(transfer);
            if (curl_multi_add_handle(_multi, easy) != CURLM_OK) Finish(easy, CURLE_FAILED_INIT);
        }
    }

    void Finish(CURL* easy, CURLcode code) {
        // The handle must leave `_multi` before the Transfer is destroyed, which happens at the
        // end of the next statement.
        curl_multi_remove_handle(_multi, easy);
        _running.extract(easy).mapped()->Complete(code);
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;  // guards _posted
    std::vector<std::unique_ptr<Transfer>> _posted;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::future<HttpResponse> CurlHttp::Post(HttpRequest request) {
    if (!_worker) _worker = std::make_unique<Worker>();
    auto transfer = std::make_unique<Transfer>(request);
    // Taken before Add, after which the worker may complete and destroy the transfer at any
    // moment.
    auto result = transfer->result();
    _worker->Add(std::move(transfer));
    return result;
}

}  // namespace brivolt
