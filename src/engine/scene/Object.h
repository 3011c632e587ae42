#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// Whether a search also looks at objects that are switched off.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene tree: a named rectangle that owns its components and its children. A plain pointer to one is
/// good while both sides belong to one template or one scene; anything that may outlive its target keeps a `Weak`.
class Object final : public Tracked, public Placement {
public:
    std::string name;
    std::string tag;

    /// An object outside the scene; `Create` makes one inside it.
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    /// An empty, active object, at the scene's top level when there is no parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A deep copy named "...(Clone)", with the same placement in `parent`. Of components it copies the described
    /// fields.
    Object& Clone(Object* parent = nullptr) const;
    /// Switches the subtree off and empties all handles to it at once; the memory lasts until the frame ends.
    void Destroy();
    /// The object and its children then survive scene changes.
    void MakePersistent() { m_persistent = true; }

    /// The object's own flag.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// It and all its ancestors are switched on, and it is in the scene.
    bool IsActive() const { return m_active; }
    /// The components' callbacks run inside this call.
    void SetActive(bool active);

    /// Null at the top level.
    Object* Parent() const { return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr; }
    /// Makes it the last child of `parent`, or top-level, with the same placement relative to that.
    void SetParent(Object* parent);
    /// The same, but it stays where it is in the world, and as large.
    void SetParentInPlace(Object* parent);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& ChildAt(int index) const { return *m_children.at(index); }
    /// A snapshot, so the children may be moved or destroyed while it is walked.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;

    /// The descendant, active or not, at a path such as "Frame/lblScore"; null when there is none.
    Object* Find(std::string_view path) const;
    /// The same, but throws when there is none.
    Object& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Require<T>();
    }
    /// The names from the top level down, joined by "/".
    std::string Path() const;
    /// Compares whole names only.
    bool PathEndsWith(std::string_view tail) const;

    /// On an active object the component's `OnCreate` and `OnEnable` run inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeInfo::Of<T>()));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, but throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    /// Looks at the object itself, then at its ancestors.
    template <class T>
    T* GetInParent() const {
        T* component = Get<T>();
        return component || !m_parent ? component : m_parent->GetInParent<T>();
    }

    /// Looks at the object itself, then depth first. `ActiveOnly` skips descendants whose own flag is off.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : m_children) {
            if (include == Include::ActiveOnly && !child->m_activeSelf) continue;
            if (T* found = child->GetInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) {
        std::vector<T*> found;
        Visit(include, [&](const Object& object) {
            for (const auto& component : object.m_components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// Calls `visit(Object&)` in the same order. It must not change the tree.
    template <class Visitor>
    void Visit(Include include, const Visitor& visit) {
        visit(*this);
        for (const auto& child : m_children) {
            if (include == Include::Inactive || child->m_activeSelf) child->Visit(include, visit);
        }
    }

    /// The rectangle in the object's own space, with stretching applied.
    Rect LocalRect() const { return RectIn(Stretches() ? ParentRect() : Rect{}); }
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return AnchorIn(ParentRect()) + position; }
    void SetLocalPosition(Vec2 point) { position = point - AnchorIn(ParentRect()); }
    /// From the object's own space to the world.
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const { return WorldMatrix().origin; }
    void SetWorldPosition(Vec2 point);
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

private:
    friend class TemplateBuilder;
    friend class World;

    Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect{}; }
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CopyTree(CloneMap& clones) const;
    void CopyFieldsTo(Object& copy, const CloneMap& clones) const;
    /// Brings the subtree's "active in the tree" up to date, then lets its components answer.
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    /// Makes the callbacks of the components from `first` on, and takes those off the stack.
    static void Settle(std::vector<Component*>& stack, size_t first);
    void Dispose();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_persistent = false;
    bool m_isSceneRoot = false;
    bool m_dying = false;
};

}  // namespace engine
