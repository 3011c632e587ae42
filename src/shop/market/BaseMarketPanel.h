#pragma once

#include "engine/scene/Fields.h"

/// One tab of the market: a list whose first row is the pattern of the others.
class BaseMarketPanel : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type) {
        Component::Describe(type);
        type.Field("m_contentHolder", &BaseMarketPanel::m_contentHolder);
    }

    /// Lays the rows out anew, each time that the market opens.
    virtual void Setup() {}
    /// Brings the rows up to date after a purchase.
    virtual void RefreshInfo() {}

protected:
    engine::Object* m_contentHolder = nullptr;
};
