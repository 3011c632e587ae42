/*
 * Steps through a list of sprites by accumulated, scaled time and writes each one to the object's
 * Image. Choosing a new name restarts at the first frame but leaves the loop count alone, so after
 * a finished run SetLoop must be called too before anything plays.
 */
#include "shell/widgets/MAnim.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/sprites/SpriteResourceManager.h"

using namespace engine;

namespace {

constexpr float FRAME_SECONDS = 0.1F;

}  // namespace

void MAnim::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("_spritesSequence", &MAnim::_spritesSequence).Field("m_loop", &MAnim::m_loop);
    type.Field("m_bPauseAtEnd", &MAnim::m_bPauseAtEnd).Field("m_localSpeed", &MAnim::m_localSpeed);
}

void MAnim::SetSpritesSequence(const std::string& name) {
    if (name == m_currentAnim) return;
    m_currentAnim = name;
    _spritesSequence = SpriteResourceManager::GetSprites(name);
    _curFrame = 0;
    m_localSpeed = 1;
    m_bIsAnimOver = false;
    SetSprite(_spritesSequence.empty() ? nullptr : _spritesSequence.front());
}

void MAnim::SetLoop(int loop, bool bPauseAtEnd) {
    m_loop = loop;
    m_bPauseAtEnd = bPauseAtEnd;
}

void MAnim::SetSprite(const Picture* sprite) const {
    auto& image = Owner().Require<Image>();
    if (!sprite) {
        image.color = {0, 0, 0, 0};
    } else if (!image.picture) {
        image.color = {};
    }
    image.picture = sprite;
    image.SetNativeSize();
}

const Picture* MAnim::GetCurrentSprite() const {
    return Owner().Require<Image>().picture;
}

void MAnim::Update() {
    if (_spritesSequence.empty() || m_loop == 0) return;
    // Steps are paid from earlier time before this frame's is added: a stored 0.25 s gives two
    // steps and leaves 0.05. Without the m_loop test, a leftover step would wrap to frame 0 and
    // replace the final picture.
    for (; _curTime >= FRAME_SECONDS && m_loop != 0; _curTime -= FRAME_SECONDS) NextFrame();
    _curTime += Time::Delta() * m_localSpeed;
}

void MAnim::NextFrame() {
    if (++_curFrame >= _spritesSequence.size()) {
        // With m_loop at 2, the first pass lowers it to 1 and wraps, and the second lowers it to 0
        // and ends. A negative count is not lowered, so it repeats without end.
        if (m_loop > 0 && --m_loop == 0) {
            m_bIsAnimOver = true;
            SetSprite(m_bPauseAtEnd ? _spritesSequence.back() : nullptr);
            return;
        }
        _curFrame = 0;
    }
    SetSprite(_spritesSequence[_curFrame]);
}
