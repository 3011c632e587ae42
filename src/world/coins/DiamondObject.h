#pragma once

#include "run/BaseObject.h"

class CoinTextEffect;

namespace engine {
class Template;
}

/// A coin. It is taken once, by a touch or by a magnet; from then on its animation moves it and the scroll does not.
class DiamondObject : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);

    void SetMapPos(engine::Vec2 mapPos) override;
    void OnGameStep(float dtTime) override;
    /// Takes it by magnet: it flies to where `playerPos` is now.
    void AbsorbByPlayer(engine::Object* playerPos);

    /// Nothing to do: its spin plays by itself.
    void InitAnim() {}

    int groupId() const { return m_groupId; }
    void SetGroupId(int value) { m_groupId = value; }
    bool HasGone() const { return m_hasGone; }
    void SetHasGone(bool value) { m_hasGone = value; }

private:
    void OnSwitchedOff() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Take(int value);
    /// Counts it for its group, and pays the extra, `extraFactor` times, when it was the last.
    void CompleteGroup(int extraFactor);
    void PopAndVanish();
    CoinTextEffect& SpawnText(const engine::Template& text, engine::Vec2 offset) const;
    void ShowPlusBubble(int value) const;
    void ShowPerfectText() const;

    const engine::Template* bubleText = nullptr;
    const engine::Template* perfectText = nullptr;
    engine::Object* glow = nullptr;
    int m_groupId = 0;
    bool m_hasGone = false;
};
