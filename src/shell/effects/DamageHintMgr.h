#pragma once

#include <string>
#include <vector>

#include "shell/effects/DamageInfo.h"

namespace engine {
class Template;
}

/// Shows floating texts over the run. Its object, which shares the object holder's origin, also carries the bubbles.
class DamageHintMgr : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    /// Null while the main scene is not loaded.
    static DamageHintMgr* Instance();

    /// At an anchored position.
    void AddDamageInfo(const std::string& damage, engine::Vec2 pos, DamageInfo::DamageType damageType);
    void ClearAll() const;

private:
    void OnCreate() override;
    DamageInfo& TakeFree();

    const engine::Template* m_prototype = nullptr;
    std::vector<DamageInfo*> m_damageInfos;
};
