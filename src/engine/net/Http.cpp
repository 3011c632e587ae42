/*
 * Runs HTTP transfers side by side on one libcurl multi handle, without blocking the caller. `Get`
 * and `PostForm` pass a URL to the shared `Client`, which sets up an easy handle and keeps it in a
 * list. Nothing moves until `Poll` is called: it lets curl do what work is ready, takes finished
 * requests off the list and then runs their completions. `Abort` takes a request off the same list
 * early.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>

#include "engine/core/Shared.h"

namespace engine::Http {
namespace {

constexpr size_t LARGEST_BODY = size_t{4} << 20U;
constexpr long MAX_REDIRECTS = 5;

struct Request {
    RequestId id = 0;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response;
    Completion completion;
};

// A return value other than the size handed in makes curl fail the transfer, and `Poll` then
// reports that as the response's error. A body of exactly 4194304 bytes still passes.
size_t Receive(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size * count > LARGEST_BODY) return 0;
    body.append(data, size * count);
    return size * count;
}

// Percent-encodes, so that a "&" or "=" inside a name or value cannot split the form: "a b&c"
// becomes "a%20b%26c".
std::string Escape(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

class Client {
public:
    ~Client() {
        // Easy handles must leave the multi handle before it is cleaned up; the list frees them
        // afterwards.
        for (const Request& request : m_requests) curl_multi_remove_handle(m_multi, request.handle.get());
        curl_multi_cleanup(m_multi);
    }

    bool IsBusy() const { return !m_requests.empty(); }

    RequestId Start(const std::string& url, const std::string* postBody, float timeout, Completion completion) {
        if (!m_multi) m_multi = curl_multi_init();
        Request& request = m_requests.emplace_back();
        // Ids start at 1, so 0 never names a request.
        request.id = ++m_lastId;
        request.completion = std::move(completion);
        CURL* handle = request.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        // Otherwise curl would resolve "/../" and "/./" in the path before sending it.
        curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Or a time-out would wait for the name lookup's thread.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.response.body);
        // The body is a local string of `PostForm`, so curl has to take a copy.
        if (postBody) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        curl_multi_add_handle(m_multi, handle);
        return request.id;
    }

    void Abort(RequestId id) {
        const auto request = std::ranges::find(m_requests, id, &Request::id);
        if (request == m_requests.end()) return;
        curl_multi_remove_handle(m_multi, request->handle.get());
        m_requests.erase(request);
    }

    void Poll() {
        if (!IsBusy()) return;
        int count = 0;
        curl_multi_perform(m_multi, &count);
        // Completions run from a separate list, so they may start or abort requests without
        // disturbing the loop over `m_requests`.
        std::list<Request> finished;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            const auto request = std::find_if(m_requests.begin(), m_requests.end(), [&](const Request& each) {
                return each.handle.get() == message->easy_handle;
            });
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            request->response.status = static_cast<int>(status);
            // An HTTP status such as 404 is a completed transfer for curl and leaves the error
            // empty.
            if (message->data.result != CURLE_OK) request->response.error = curl_easy_strerror(message->data.result);
            // Removing the handle invalidates `message`, so its result is read first.
            curl_multi_remove_handle(m_multi, message->easy_handle);
            finished.splice(finished.end(), m_requests, request);
        }
        for (const Request& request : finished) {
            if (request.completion) request.completion(request.response);
        }
    }

private:
    CURLM* m_multi = nullptr;
    // A list, because curl holds a pointer to each response's body, and neither adding nor
    // splicing moves an element.
    std::list<Request> m_requests;
    RequestId m_lastId = 0;
};

}  // namespace

RequestId Get(const std::string& url, float timeout, Completion completion) {
    return Shared<Client>().Start(url, nullptr, timeout, std::move(completion));
}

RequestId PostForm(const std::string& url, const Form& form, float timeout, Completion completion) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return Shared<Client>().Start(url, &body, timeout, std::move(completion));
}

void Abort(RequestId request) {
    Shared<Client>().Abort(request);
}

bool IsBusy() {
    return Shared<Client>().IsBusy();
}

void Poll() {
    Shared<Client>().Poll();
}

}  // namespace engine::Http
