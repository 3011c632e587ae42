/*
 * Builds an object tree from expanded JSON in two passes. `Fill` walks the nodes, sets each
 * object's properties, adds its components and then descends into the children, while the
 * components' fields are only queued. `Build` then reads the queued fields over the finished tree.
 * Throughout, `m_current` points to the object being worked on, for the error message.
 */
#include "engine/scene/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Registry.h"
#include "engine/scene/TemplateSource.h"

namespace engine {
namespace {

/// "#2" lets a key stand twice in one JSON object.
std::string WithoutSuffix(const std::string& key) {
    // Turns "Image#2" into "Image"; without a '#', `find` gives `npos` and the whole key stays.
    return key.substr(0, key.find('#'));
}

/// A named point of a rectangle, or [x, y].
Vec2 ReadShare(const FieldValue& value) {
    if (!value.IsText()) return value.AsVec2();
    const int index = value.AsChoice(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom: "left" is 3, giving (0, 1) / 2 = (0, 0.5),
    // and "top-right" is 8, giving (1, 1).
    return Vec2{index % 3, index / 3} / 2.0F;
}

void SetAnchors(Object& object, const FieldValue& value) {
    if (value.IsText() && value.AsText() == "fill") {
        object.anchorMin = Vec2{0};
        object.anchorMax = Vec2{1};
    } else if (value.IsList() && value.Items().size() == 4) {
        // Four numbers are the lower anchor's x and y, then the upper one's.
        const auto shares = value.Items();
        object.anchorMin = {shares[0].AsNumber(), shares[1].AsNumber()};
        object.anchorMax = {shares[2].AsNumber(), shares[3].AsNumber()};
    } else {
        // Equal anchors mean no stretching, so `size` is then the whole size.
        object.anchorMin = object.anchorMax = ReadShare(value);
    }
}

}  // namespace

std::unique_ptr<Object> TemplateBuilder::Build(const std::string& path, const Json& expanded) {
    auto root = std::make_unique<Object>(path.substr(path.rfind('/') + 1));
    TemplateBuilder builder;
    try {
        builder.Fill(*root, expanded);
        // The queue points into `expanded`, which therefore has to outlive this loop.
        for (const auto& [component, fields] : builder.m_pending) {
            builder.m_current = &component->Owner();
            component->Info().Read(component, FieldValue(*fields, component->Owner()));
        }
    } catch (const std::exception& error) {
        throw Error("{}.json at {}: {}", path, builder.m_current->Path(), error.what());
    }
    return root;
}

void TemplateBuilder::Fill(Object& object, const Json& node) {
    m_current = &object;
    for (const auto& [key, value] : node.items()) {
        if (IsComponentKey(key)) {
            AddComponent(object, key, value);
        } else if (!IsChildKey(key) && key != "margin") {
            SetProperty(object, key, value);
        }
    }
    if (node.contains("margin")) {  // last, because it depends on the pivot
        // With "fill", a centred pivot and margins of 10, the size becomes -10 - 10 = -20 and the
        // position 0, so a parent 100 wide gives a width of 80.
        const Margins margin = FieldValue(node["margin"], object).AsMargins();
        object.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    }
    // Children come last because filling one moves `m_current`, which must name this object while
    // its own keys are read.
    for (const auto& [key, value] : node.items()) {
        if (IsChildKey(key)) Fill(object.Adopt(std::make_unique<Object>(WithoutSuffix(key.substr(1)))), value);
    }
}

void TemplateBuilder::AddComponent(Object& object, const std::string& key, const Json& fields) {
    const TypeInfo* type = Shared<Registry>().Find(WithoutSuffix(key));
    if (!type) throw Error("there is no component type \"{}\"", WithoutSuffix(key));
    m_pending.push_back({&object.Add(*type), &fields});
}

void TemplateBuilder::SetProperty(Object& object, const std::string& key, const Json& json) {
    const FieldValue value(json, object);
    if (key == "pos") {
        object.position = value.AsVec2();
    } else if (key == "size") {
        object.size = value.AsVec2();
    } else if (key == "anchor") {
        SetAnchors(object, value);
    } else if (key == "pivot") {
        object.pivot = ReadShare(value);
    } else if (key == "scale") {
        object.scale = value.AsVec2();
    } else if (key == "rotation") {
        object.rotation = static_cast<float>(value.AsNumber());
    } else if (key == "tag") {
        object.tag = value.AsText();
    } else if (key == "active") {
        // Sets the own flag only; `SetActive` is not needed, as the tree lies outside the scene.
        object.m_activeSelf = value.AsBool();
    } else if (key == "persistent") {
        object.m_persistent = value.AsBool();
    } else {
        throw Error("objects have no property \"{}\"", key);
    }
}

}  // namespace engine
