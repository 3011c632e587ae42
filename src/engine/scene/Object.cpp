/*
 * Keeps the tree of objects: each parent owns its children, and each object its components. Adopt
 * and Detach only move ownership; the methods around them call RefreshActive to bring activity up
 * to date. That happens in two steps, first the flags of the whole subtree and then the callbacks,
 * so that a callback finds the flags already settled. Cloning and destroying depend on the same
 * order.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The components that await their callbacks. Nested switches push on top, so that switching allocates nothing.
struct Unsettled {
    std::vector<Component*> stack;
};

Object& OrRoot(Object* parent) {
    return parent ? *parent : World::Root();
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = OrRoot(parent).Adopt(std::make_unique<Object>(std::move(name)));
    // Must follow the adoption, since an object without a parent does not count as active.
    object.RefreshActive();
    return object;
}

Object& Object::Clone(Object* parent) const {
    CloneMap clones;
    auto tree = CopyTree(clones);
    // Needs the complete map, because a field may point to any object of the tree, even one copied
    // after its own. Activation waits until after this, so that OnCreate finds the fields set.
    CopyFieldsTo(*tree, clones);
    tree->name += "(Clone)";
    Object& copy = OrRoot(parent).Adopt(std::move(tree));
    copy.RefreshActive();
    return copy;
}

std::unique_ptr<Object> Object::CopyTree(CloneMap& clones) const {
    auto copy = std::make_unique<Object>(name);
    // Assigns the Placement part alone and leaves the copy's own parent and children untouched.
    static_cast<Placement&>(*copy) = *this;
    copy->tag = tag;
    copy->m_activeSelf = m_activeSelf;
    copy->m_persistent = m_persistent;
    clones.Add(*this, *copy);
    for (const auto& component : m_components) clones.Add(*component, copy->Add(component->Info()));
    for (const auto& child : m_children) copy->Adopt(child->CopyTree(clones));
    return copy;
}

void Object::CopyFieldsTo(Object& copy, const CloneMap& clones) const {
    for (size_t i = 0; i < m_components.size(); ++i) {
        // Source and copy are matched by position, so both must hold the same components in the
        // same order.
        m_components[i]->Info().Copy(m_components[i].get(), copy.m_components[i].get(), clones);
    }
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->CopyFieldsTo(*copy.m_children[i], clones);
}

void Object::Destroy() {
    // A callback below may call Destroy again; the flag turns that into nothing.
    if (std::exchange(m_dying, true)) return;
    // With the dying flag set this switches the subtree off, so OnDisable and OnSwitchedOff come
    // before OnDestroy, while the object still has its parent.
    RefreshActive();
    Dispose();
    World::Bury(Detach());
}

void Object::Dispose() {
    m_dying = true;
    // Callbacks may add components or move children, hence the index here and the copied list of
    // children below.
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Dispose();
    for (Object* child : Children()) child->Dispose();
    MarkDestroyed();
}

void Object::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    auto& stack = Shared<Unsettled>().stack;
    const size_t first = stack.size();
    MarkActive(stack);
    Settle(stack, first);
}

void Object::Settle(std::vector<Component*>& stack, size_t first) {
    // The end is fixed beforehand: entries that a nested switch pushes lie beyond it and are gone
    // when that switch returns. Indexing is needed because such a push may move the stack's
    // memory.
    for (size_t i = first, end = stack.size(); i < end; ++i) stack[i]->Settle();
    stack.resize(first);
}

void Object::MarkActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_active;
    // Activity below depends on this object's, so if it stays the same the whole subtree does and
    // can be skipped.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->MarkActive(affected);
}

void Object::SetParent(Object* parent) {
    Object& target = OrRoot(parent);
    if (&target == m_parent || m_dying) return;
    // IsInside counts the object itself, so this also refuses an object as its own parent.
    if (target.IsInside(*this)) throw Error("{} cannot become its own descendant", Path());
    target.Adopt(Detach());
    Visit(Include::Inactive, [](const Object& object) {
        for (const auto& component : object.m_components) component->OnParentChanged();
    });
    RefreshActive();
}

// Solves for the placement that gives the same world matrix under the new parent. The position
// counts from the anchor: an origin of (80, 20) with the anchor at (50, 0) gives (30, 20).
void Object::SetParentInPlace(Object* parent) {
    const Affine before = WorldMatrix();
    const Affine inParent = OrRoot(parent).WorldMatrix().Inverse() * before;
    scale = inParent.Scale() * glm::sign(scale);
    position = inParent.origin - AnchorIn(OrRoot(parent).LocalRect());
    SetParent(parent);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto slot = m_parent->m_children.begin() + SiblingIndex();
    // Ownership must leave the slot before the erase, which would otherwise delete the object. A
    // caller that drops the result deletes it.
    auto self = std::move(*slot);
    m_parent->m_children.erase(slot);
    m_parent = nullptr;
    return self;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Shifts the siblings in between by one and keeps their order. In A B C D, moving B to 3 gives A C
// D B, and moving D to 1 gives A D B C. An index out of range goes to the nearer end.
void Object::SetSiblingIndex(int index) {
    if (!m_parent) return;
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::MoveToFront() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount() - 1);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

// Takes one step and leaves the rest to the object found: "../Door/Handle" asks the parent for
// "Door/Handle". Among children of the same name the first wins.
Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* next = nullptr;
    if (first == ".") {
        next = const_cast<Object*>(this);
    } else if (first == "..") {
        next = Parent();
    } else {
        const auto child = std::ranges::find_if(m_children, [&](const auto& each) { return each->name == first; });
        if (child != m_children.end()) next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Object& Object::At(std::string_view path) const {
    Object* found = Find(path);
    if (!found) throw Error("{} has no child \"{}\"", Path(), path);
    return *found;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

// Compares whole names from the end: "Bar/Fill" needs the name Fill and a parent Bar, while "ill"
// does not match Fill.
bool Object::PathEndsWith(std::string_view tail) const {
    const auto slash = tail.rfind('/');
    if (slash == std::string_view::npos) return name == tail;
    return name == tail.substr(slash + 1) && Parent() && Parent()->PathEndsWith(tail.substr(0, slash));
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = *m_components.emplace_back(type.Make());
    component.m_owner = this;
    component.m_type = &type;
    // On an active object this runs OnCreate at once, so the owner and type must be set first.
    component.Settle();
    return component;
}

// Worked out anew up to the top on each call, so it cannot be stale but costs more with depth.
Affine Object::WorldMatrix() const {
    return m_parent ? m_parent->WorldMatrix() * MatrixIn(m_parent->LocalRect()) : MatrixIn({});
}

void Object::SetWorldPosition(Vec2 point) {
    SetLocalPosition(m_parent ? m_parent->WorldMatrix().Inverse() * point : point);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}", Path(), ClassName(type));
}

}  // namespace engine
