#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    std::string body;

    bool Succeeded() const { return error.empty() && status < 400; }
};

/// Requests that never stall a frame. The URL is sent as given and TLS peers are verified. The completion runs once, on
/// the main thread and in a later frame; an answer of more than 4 MB is an error.
namespace Http {

using Completion = std::function<void(const HttpResponse&)>;
using Form = std::vector<std::pair<std::string, std::string>>;
using RequestId = int;

/// A time-out of 0 seconds waits for ever.
RequestId Get(const std::string& url, float timeout, Completion completion);
RequestId PostForm(const std::string& url, const Form& form, float timeout, Completion completion);
/// Drops a request that is under way; its completion never runs.
void Abort(RequestId request);

bool IsBusy();
/// For the `App`.
void Poll();

}  // namespace Http
}  // namespace engine
