#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

/// The player's anonymous identity with the game's own server: an id made on the device, and one that the server gave.
class OnlinePlayerProfile : public engine::Component {
public:
    /// These name the ids in the store, in the form and in the reply.
    static constexpr const char* LOCAL_ID_TAG = "localId";
    static constexpr const char* ONLINE_ID_TAG = "onlineId";

    struct DataInfo {
        std::string m_localId;
        std::string m_onlineId;
        /// Until the server has answered a sign-in.
        bool m_bEmpty = true;

        void Reset() { *this = {}; }
    };

    /// The first call reads the identity, or makes one.
    static OnlinePlayerProfile* Instance();

    const DataInfo& dataInfo() const { return m_dataInfo; }
    /// Any reply but a success with data leaves the identity as it is.
    void SigninAnonymous();

private:
    void OnCreate() override { LoadLocal(); }
    void LoadLocal();
    void LoadOnline(const engine::Json& jData);

    DataInfo m_dataInfo;
};
