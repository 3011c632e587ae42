#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
struct Picture;
}

/// Plays a folder of sprites on its object's image, ten to the second.
class MAnim : public engine::Component {
public:
    static constexpr int FOREVER = -1;

    static void Describe(engine::TypeInfo& type);

    const std::string& SpritesSequence() const { return m_currentAnim; }
    /// Starts on the first sprite of that folder below "sprites/", unless it is the present one.
    void SetSpritesSequence(const std::string& name);
    /// `loop` counts the passes still to come. After the last the image is empty, unless it is to pause at the end.
    void SetLoop(int loop, bool bPauseAtEnd);
    void SetLocalSpeed(float speed) { m_localSpeed = speed; }
    bool IsAnimOver() const { return m_bIsAnimOver; }

    /// The object takes the sprite's size; null makes the image transparent.
    void SetSprite(const engine::Picture* sprite) const;
    const engine::Picture* GetCurrentSprite() const;

private:
    void Update() override;
    void NextFrame();

    std::vector<const engine::Picture*> _spritesSequence;
    int m_loop = FOREVER;
    bool m_bPauseAtEnd = false;
    bool m_bIsAnimOver = false;
    std::string m_currentAnim;
    float m_localSpeed = 1;
    size_t _curFrame = 0;
    float _curTime = 0;
};
