/*
 * Keeps the two ids of the player in the store and exchanges them with the server. Creating the
 * component loads them, so they are ready before a sign-in sends them. A successful reply goes
 * through LoadOnline, which updates memory and store together, and m_bEmpty turns false only
 * there.
 */
#include "services/server/OnlinePlayerProfile.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Store.h"
#include "foundation/core/Persistent.h"
#include "platform/Device.h"
#include "services/JsonText.h"
#include "services/server/GameServerAPI.h"

using namespace engine;

OnlinePlayerProfile* OnlinePlayerProfile::Instance() {
    Weak<OnlinePlayerProfile>& instance = InstanceSlot<OnlinePlayerProfile>();
    if (!instance) instance = &CreatePersistent<OnlinePlayerProfile>("OnlinePlayerProfile");
    return instance;
}

void OnlinePlayerProfile::LoadLocal() {
    // Only a store without a local id gets a new one, so the device keeps the same id from one
    // start to the next.
    if (Store::GetString(LOCAL_ID_TAG).empty()) Store::SetString(LOCAL_ID_TAG, platform::Device::NewGuid());
    // The third member is left out and so takes its default: m_bEmpty is true until a sign-in
    // succeeds.
    m_dataInfo = {Store::GetString(LOCAL_ID_TAG), Store::GetString(ONLINE_ID_TAG)};
}

void OnlinePlayerProfile::SigninAnonymous() {
    const Http::Form form{{LOCAL_ID_TAG, m_dataInfo.m_localId}, {ONLINE_ID_TAG, m_dataInfo.m_onlineId}};
    GameServerAPI::Instance()->PostAPI(
        "signinAnonymous", form, [self = Weak(this)](const std::string& error, const std::string& text) {
            if (!self || !error.empty()) return;
            const Json reply = ParseForeignJson(text);
            const auto data = reply.find("data");
            // find() also gives end() when the reply is not an object, so a malformed answer stops
            // here too. Success is compared as text, in the form that MemberText returns.
            if (MemberText(reply, "success") != "true" || data == reply.end() || !data->is_object()) return;
            self->LoadOnline(*data);
        });
}

void OnlinePlayerProfile::LoadOnline(const Json& jData) {
    // A reply without the device's own id must not wipe it.
    const std::string localId = MemberText(jData, LOCAL_ID_TAG).value_or("");
    if (!localId.empty()) m_dataInfo.m_localId = localId;
    // Unlike the local id, an online id missing from the reply is stored as empty.
    m_dataInfo.m_onlineId = MemberText(jData, ONLINE_ID_TAG).value_or("");
    m_dataInfo.m_bEmpty = false;
    Store::SetString(LOCAL_ID_TAG, m_dataInfo.m_localId);
    Store::SetString(ONLINE_ID_TAG, m_dataInfo.m_onlineId);
}
