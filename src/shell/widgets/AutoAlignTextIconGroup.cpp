/*
 * Keeps a text and an icon side by side as one centred block. SetText stores the new content and,
 * on an active object, starts a routine that calls Align one frame later; Align measures the text,
 * gathers both under a common group object and places them.
 */
#include "shell/widgets/AutoAlignTextIconGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* GROUP_NAME = "AlignGroup";

}  // namespace

void AutoAlignTextIconGroup::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = AutoAlignTextIconGroup;
    type.Field("text", &Self::text).Field("icon", &Self::icon).Field("padding", &Self::padding);
    type.Choice("alignText", &Self::alignText, {"Left", "Right"}).Handler("SetText", &Self::SetText);
}

void AutoAlignTextIconGroup::SetText(std::string content) {
    text->text = std::move(content);
    if (Owner().IsActive()) {
        StartRoutine(AlignInNextFrame());
    } else {
        // No routine is started on an inactive object; the flag records that the layout is still
        // owed.
        isPendingAlign = true;
    }
}

void AutoAlignTextIconGroup::AutoFindUI() {
    text = Owner().GetInChildren<Text>();
    auto images = Owner().GetAllInChildren<Image>();
    // An image on the owner itself is not the icon, so it is taken out before the first one is
    // picked.
    std::erase(images, Owner().Get<Image>());
    icon = images.empty() ? nullptr : images.front();
}

Routine AutoAlignTextIconGroup::AlignInNextFrame() {
    co_await NextFrame{};
    Align();
    isPendingAlign = false;
}

void AutoAlignTextIconGroup::Align() {
    if (!text || !icon) return;
    currentText = text->text;
    // Wrapping goes off before measuring, so the preferred size is that of unwrapped text.
    text->wrap = false;
    text->Owner().size = text->PreferredSize();

    Object* group = text->Owner().Parent();
    // A group made by an earlier call is reused, so repeated calls do not nest groups.
    if (!group || group->name != GROUP_NAME) group = &Object::Create(GROUP_NAME, &Owner());
    const bool textFirst = alignText == AlignTextIconDirection::Right;
    text->align = textFirst ? Text::Align::Right : Text::Align::Left;
    Object& first = textFirst ? text->Owner() : icon->Owner();
    Object& second = textFirst ? icon->Owner() : text->Owner();
    first.SetParent(group);
    second.SetParent(group);

    const Vec2 firstSize = first.size * first.scale;
    const Vec2 secondSize = second.size * second.scale;
    group->size = {firstSize.x + static_cast<float>(padding) + secondSize.x, std::max(firstSize.y, secondSize.y)};
    // Positions are centres measured from the group's middle. With widths 80 and 30 and a padding
    // of 10, the group is 120 wide and the centres lie at -20 and 45, which leaves a gap from 20
    // to 30.
    first.SetLocalPosition({(firstSize.x - group->size.x) / 2, 0});
    second.SetLocalPosition({(group->size.x - secondSize.x) / 2, 0});
}
