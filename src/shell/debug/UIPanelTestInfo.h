#pragma once

#include <array>

#include "foundation/core/Singleton.h"

namespace engine {
class Text;
}

/// A hidden panel for developers, with the times of the run's stars and of its last bonus drop. Its first four children
/// are those texts. It is optional: reach it with `Existing`.
class UIPanelTestInfo : public Singleton<UIPanelTestInfo> {
public:
    void ShowInfo() const;
    /// Of star 1, 2 or 3; other values do nothing.
    void UpdateStarTime(int star) const;
    void UpdateBonusTime(double time) const;

private:
    void OnCreate() override;

    engine::Text* txtOneStar = nullptr;
    engine::Text* txtTwoStar = nullptr;
    engine::Text* txtThreeStar = nullptr;
    engine::Text* txtBonusTime = nullptr;
};
