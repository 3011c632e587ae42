#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct QuestDetail;

/// The row of one quest slot.
class QuestEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// A quest has no text of its own, so the row stays as its template has it. Null stands for an empty slot.
    void SetInfo(const QuestDetail* /*questDetail*/) {}
    /// Finishes the quest in that slot at no cost, and shows the screen anew.
    void SkipMission(int indexQuestDetail);

private:
    engine::Image* m_iconImage = nullptr;
    engine::Text* m_descText = nullptr;
    engine::Text* m_processTxt = nullptr;
    engine::Object* skipObj = nullptr;
    engine::Object* claimObj = nullptr;
    engine::Button* SkipBtn = nullptr;
};
