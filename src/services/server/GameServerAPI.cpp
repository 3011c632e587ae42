/*
 * Looks for a server by pinging the configured addresses one after another, and then sends forms
 * to the one that answered. Init starts the search, and a success stores the base address, opens
 * PostAPI and triggers the anonymous sign-in. Pings and posts both go through Request, which turns
 * the completion callback of Http into something a routine can await, with a time limit.
 */
#include "services/server/GameServerAPI.h"

#include "engine/core/Time.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/core/Persistent.h"
#include "foundation/defines/GameDefines.h"
#include "services/server/OnlinePlayerProfile.h"

using namespace engine;

GameServerAPI* GameServerAPI::Instance() {
    Weak<GameServerAPI>& instance = InstanceSlot<GameServerAPI>();
    // The slot holds the component weakly, so it is created on first use and again if it has been
    // destroyed.
    if (!instance) instance = &CreatePersistent<GameServerAPI>("GameServerAPI");
    return instance;
}

void GameServerAPI::Init() {
    m_initialized = false;
    StartRoutine(TestConnection(0));
}

Routine GameServerAPI::TestConnection(size_t idx) {
    const std::vector<std::string> addresses = GameDefines::ROOT_URLS();
    // Past the last address the search ends, and m_initialized stays false. An empty setting ends
    // here at index 0.
    if (idx >= addresses.size()) co_return;
    m_testedCount = idx;
    const std::string url = addresses[idx] + "/ping";
    HttpResponse response;
    co_await Request(url, std::nullopt, &response);
    if (!response.error.empty()) {
        LoggerUtils::Log(response.error + " " + url);
        // Each failure starts a new routine for the next address, so the addresses are tried one
        // at a time and in their order.
        StartRoutine(TestConnection(idx + 1));
    } else if (m_baseAddress.empty()) {
        m_initialized = true;
        m_baseAddress = addresses[idx];
        LoggerUtils::Log("USE: " + m_baseAddress);
        // This has to come after the two assignments above, because the sign-in posts through
        // PostAPI, which refuses while m_initialized is false.
        OnlinePlayerProfile::Instance()->SigninAnonymous();
    }
}

void GameServerAPI::PostAPI(const std::string& link, const Http::Form& form, Callback cb) {
    if (m_initialized) {
        StartRoutine(IPostAPI(m_baseAddress + "/" + link, form, std::move(cb)));
    } else if (cb) {
        cb("Not initialize yet", "");
    }
}

Routine GameServerAPI::IPostAPI(std::string url, Http::Form form, Callback cb) {
    LoggerUtils::Log("PostAPI " + url);
    HttpResponse response;
    co_await Request(url, form, &response);
    const std::string text = response.error.empty() ? response.body : std::string();
    LoggerUtils::Log(text);
    if (cb) cb(response.error, text);
}

Routine GameServerAPI::Request(std::string url, std::optional<Http::Form> form, HttpResponse* response) {
    // Shared, since the answer may come after this routine has been stopped.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    // Holds its own share of the answer and not the routine's `response` pointer, which may dangle
    // by the time a reply arrives.
    const Http::Completion keep = [answer](const HttpResponse& arrived) { *answer = arrived; };
    const Http::RequestId request = form ? Http::PostForm(url, *form, 0, keep) : Http::Get(url, 0, keep);
    float waited = 0;
    // Checks once a frame. The wait ends with the first frame that brings the total above TIMEOUT,
    // and the fallback below then reports an error.
    while (!*answer && waited <= TIMEOUT) {
        co_await NextFrame{};
        waited += Time::Delta();
    }
    Http::Abort(request);
    *response = answer->value_or(HttpResponse{"Request aborted", 0, ""});
}
