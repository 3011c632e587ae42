#pragma once

#include <string_view>
#include <vector>

#include "engine/core/NameMap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

/// The pictures under "sprites/", by their names inside that folder. Every answer, an empty one too, is looked up once
/// and stays valid for as long as the game runs.
class SpriteResourceManager : public engine::Component {
public:
    /// Null when there is none.
    static const engine::Picture* GetSprite(std::string_view spriteName);
    /// All in a sub-folder, sorted by name. The folder may end in a slash.
    static const std::vector<const engine::Picture*>& GetSprites(std::string_view folder);
    static const engine::Picture* GetDiceSprite(int val);

private:
    static SpriteResourceManager& Instance();

    engine::NameMap<const engine::Picture*> m_cachedSprites;
    engine::NameMap<std::vector<const engine::Picture*>> m_cachedFolferSprites;
};
