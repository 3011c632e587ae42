#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A row of the market that opens on a tap, to show its big layer in place of the small one.
class CollapsibleEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Opens or closes the row; ignored while it still moves.
    void OnCollapse();

protected:
    static constexpr float CLOSED_HEIGHT = 160;

    /// `growth` is how much higher the row is when open.
    explicit CollapsibleEntry(float growth = 100) : m_growth(growth) {}

    /// Closes the row at once.
    void ResetCollapse();
    /// From 0, closed, to 1.
    virtual void SetOpening(float share);
    void SetPrices(const std::string& small, const std::string& big);

    engine::Image* m_iconImage = nullptr;
    engine::Text* m_nameText = nullptr;
    engine::Text* m_descText = nullptr;

private:
    void ShowLayers();

    float m_growth;
    // A bird's row has no prices and no small layer.
    engine::Text* m_priceSmallText = nullptr;
    engine::Text* m_priceBigText = nullptr;
    engine::Object* m_smallLayer = nullptr;
    engine::Object* m_bigLayer = nullptr;
    bool m_bCollaped = true;
    bool m_bBusy = false;
};
