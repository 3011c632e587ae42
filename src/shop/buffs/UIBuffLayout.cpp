/*
 * Keeps a row of selectable items whose count labels double as its working state. InitItem fills
 * the slots from the stock and clears the selection. A click then goes to SelectBuffSlot, which
 * moves the id into or out of selectedBuff and changes the label, but not the player's stock.
 */
#include "shop/buffs/UIBuffLayout.h"

#include <array>

#include "engine/audio/UiSound.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"

using namespace engine;

namespace {

/// By ConsumeType.
constexpr std::array NAMES{"Human Pack", "X2 Monsters", "Bonus + 10s", "Coins Bomb", "Coins Car"};

void ShowCount(const Object& slot, int count) {
    slot.At<Text>("lblNum").text = fmt::format("x{}", count);
}

int ShownCount(const Object& slot) {
    // Drops the leading x, so "x3" gives 3; a remainder that is no number counts as 0.
    return ParseInt(std::string_view(slot.At<Text>("lblNum").text).substr(1)).value_or(0);
}

}  // namespace

void UIBuffLayout::InitItem(const std::vector<int>& buffIndex, const std::vector<const Picture*>& buffSprite) {
    const std::vector<int>& stock = LocalPlayerProfile::Instance()->gameData().consumeObjects();
    for (int position = 0; position < std::ssize(buffIndex); ++position) {
        const int id = buffIndex[position];
        Object& slot = Owner().ChildAt(position);
        if (id >= 0 && id < std::ssize(NAMES)) slot.At<Text>("lblName").text = NAMES[id];
        slot.At("select").SetActive(false);
        ShowCount(slot, stock.at(id));
        slot.At<Image>("IconBuff").picture = buffSprite.at(position);

        Button& button = *slot.At("IconBuff").GetInChildren<Button>();
        button.interactable = stock[id] > 0;
        // InitItem can run again on the same slots, and a second listener would undo each click at
        // once. The ids bound by the first call stay, so later calls must pass the same ids in the
        // same order.
        if (!hasAddListener) button.onClick.Add(this, [this, &slot, id] { SelectBuffSlot(slot, id); });
    }
    hasAddListener = true;
    selectedBuff.clear();
}

void UIBuffLayout::SelectBuffSlot(Object& slot, int index) {
    Object& mark = slot.At("select");
    const int count = ShownCount(slot);
    // The mark is tested before the count, since selecting the last item shows x0 and it must
    // still be possible to let it go.
    if (mark.IsActiveSelf()) {
        UiSound::Play("sfxClose");
        std::erase(selectedBuff, index);
        mark.SetActive(false);
        ShowCount(slot, count + 1);
    } else if (count > 0) {
        UiSound::Play("sfxSelect");
        selectedBuff.push_back(index);
        mark.SetActive(true);
        ShowCount(slot, count - 1);
    }
}
