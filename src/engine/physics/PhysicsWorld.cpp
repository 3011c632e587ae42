/*
 * Keeps a Box2D world in step with the running colliders and reads velocities and touching pairs
 * back from it. `Simulate` copies poses, shapes and masses in, steps, writes the velocities back,
 * and then compares the touching pairs with those of the previous step to report ends before
 * begins. `Cast` does the same copying but sweeps a box over the fixtures instead of stepping.
 * Colliders under one rigid body share its Box2D body, while a collider without one has a body of
 * its own. Lengths are divided by `m_unit` on the way in and multiplied by it on the way out.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float GRAVITY = -9.81F;
constexpr int VELOCITY_ITERATIONS = 8;
/// Box2D's corrections of position would be thrown away.
constexpr int POSITION_ITERATIONS = 0;
/// In world units: rounding moves an outline by less than this, and that must not cost it its fixtures.
constexpr float OUTLINE_TOLERANCE = 0.05F;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

// Relies on the pointer that `Rebuild` stores; `Detach` destroys the fixtures before a collider
// leaves the world.
Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

const PhysicsLayer& LayerOf(const Collider& collider) {
    return collider.layer ? *collider.layer : PhysicsLayer::Get("Default");
}

// Outlines with different numbers of points differ. `isLine` is not compared, since it is fixed by
// the collider's class.
bool AreAlike(const Collider::Outline& a, const Collider::Outline& b) {
    const auto close = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) < OUTLINE_TOLERANCE; };
    return std::abs(a.radius - b.radius) < OUTLINE_TOLERANCE && std::ranges::equal(a.points, b.points, close);
}

b2PolygonShape Hull(std::span<const b2Vec2> corners) {
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

/// Calls `use(shape)` for each of the shapes that make up an outline. Box2D cannot hold a box of no area, so that has
/// none.
template <class Use>
void ForEachShape(const Collider::Outline& outline, float unit, const Use& use) {
    const auto point = [&](size_t i) { return ToBox2D(outline.points[i] / unit); };
    // Guards against edges and sides too short for Box2D, whose tolerance is `b2_linearSlop`.
    const auto apart = [&](size_t i, size_t j) { return b2Distance(point(i), point(j)) > 4 * b2_linearSlop; };
    const size_t count = outline.points.size();
    // Lines become edges, and two distinct points a capsule. One point, or two that coincide, make
    // a circle, and four make a box. The outline must not be empty, which `Rebuild` ensures.
    if (outline.isLine || (count == 2 && apart(0, 1))) {
        for (size_t i = 1; i < count; ++i) {
            if (!apart(i - 1, i)) continue;
            b2EdgeShape edge;
            edge.SetTwoSided(point(i - 1), point(i));
            // The skin keeps what rests exactly on the surface in touch with it.
            edge.m_radius = outline.radius / unit + b2_linearSlop;
            if (outline.isLine) {
                use(edge);
                continue;
            }
            // Edges do not meet edges, so a capsule is a sliver of a box with a thick skin.
            b2PolygonShape sliver;
            // The sliver is centred between the points and turned along them: {0, -2} and {0, 2}
            // in Box2D units give a half length of 2 and an angle of 90 degrees.
            const b2Vec2 along = point(1) - point(0);
            sliver.SetAsBox(along.Length() / 2, b2_linearSlop, 0.5F * (point(0) + point(1)), b2Atan2(along.y, along.x));
            sliver.m_radius = outline.radius / unit;
            use(sliver);
        }
    } else if (count <= 2) {
        b2CircleShape circle;
        circle.m_p = point(0);
        circle.m_radius = outline.radius / unit;
        use(circle);
    } else if (apart(0, 1) && apart(1, 2)) {
        use(Hull(std::array{point(0), point(1), point(2), point(3)}));
    }
}

/// The share of `travel` at which a shape first touches one of the fixture's, or a negative number.
float Sweep(const b2Shape& moving, const b2Transform& start, b2Vec2 travel, b2Fixture& fixture) {
    const b2Transform& place = fixture.GetBody()->GetTransform();
    // A cheap test first: the bounds of the whole path, from start to end, must overlap those of
    // the fixture.
    b2AABB path{};
    b2AABB target{};
    moving.ComputeAABB(&path, start, 0);
    path.Combine({path.lowerBound + travel, path.upperBound + travel});
    fixture.GetShape()->ComputeAABB(&target, place, 0);
    if (!b2TestOverlap(path, target)) return -1;
    // `b2ShapeCast` reports no hit for shapes that overlap from the start, so that case is
    // answered here.
    if (b2TestOverlap(&moving, 0, fixture.GetShape(), 0, start, place)) return 0;

    b2ShapeCastInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&moving, 0);
    input.transformA = place;
    input.transformB = start;
    input.translationB = travel;
    b2ShapeCastOutput output{};
    return b2ShapeCast(&output, &input) ? output.lambda : -1;
}

}  // namespace

void Physics::Simulate(float seconds) {
    Shared<PhysicsWorld>().Simulate(seconds);
}

CastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // A ray is a box of no size, so it shares the rules for filtering and for starting inside.
    return BoxCast(origin, Vec2{0}, direction, distance, layers);
}

CastHit Physics::BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    return Shared<PhysicsWorld>().Cast(center, size, direction, distance, layers);
}

// `m_unit` is declared before `m_world` and so is ready when the gravity is computed from it.
PhysicsWorld::PhysicsWorld()
    : m_unit(Resources::ReadJson("Config/Engine.json").at("physics").at("unit")),
      m_world(std::make_unique<b2World>(b2Vec2{0, GRAVITY / m_unit})) {
    // Box2D leaves sleeping bodies out of its contact updates, but here objects can be moved from
    // outside at any time.
    m_world->SetAllowSleeping(false);
    // Continuous collision corrects positions, and the next sync puts each body back at its object
    // anyway.
    m_world->SetContinuousPhysics(false);
}

// Defined here because `b2World` is an incomplete type in the header.
PhysicsWorld::~PhysicsWorld() = default;

// Fixtures are not made here: the empty `m_built` makes the next `Sync` build them. Uses count
// from 1, so 0 can stand for a collider that is not running.
void PhysicsWorld::Add(Collider& collider) {
    collider.m_use = ++m_lastUse;
    m_colliders.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.m_use = 0;
    std::erase(m_colliders, &collider);
    Detach(collider);
}

// `m_use` stays the same, so a contact that persists across the move is reported neither as ended
// nor as begun.
void PhysicsWorld::Rehome(Collider& collider) {
    if (collider.Owner().GetInParent<RigidBody>() == collider.m_rigidBody) return;
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld::Attach(Collider& collider) {
    auto* rigidBody = collider.m_rigidBody = collider.Owner().GetInParent<RigidBody>();
    b2BodyDef definition;
    // Rotation is worked into the outline's points by `Sync`, so the body itself must never turn.
    definition.fixedRotation = true;
    // The first collider of a rigid body creates the Box2D body and later ones join it.
    // `m_colliderCount` tells `Detach` when the last has left.
    collider.m_body = rigidBody && rigidBody->m_body ? rigidBody->m_body : m_world->CreateBody(&definition);
    if (!rigidBody) return;
    rigidBody->m_body = collider.m_body;
    ++rigidBody->m_colliderCount;
}

void PhysicsWorld::Detach(Collider& collider) {
    // An empty outline makes `Rebuild` destroy the fixtures and create none. This has to come
    // before `m_body` is cleared.
    collider.m_built.points.clear();
    Rebuild(collider);
    RigidBody* rigidBody = std::exchange(collider.m_rigidBody, nullptr);
    b2Body* body = std::exchange(collider.m_body, nullptr);
    if (rigidBody && --rigidBody->m_colliderCount > 0) return;
    if (rigidBody) rigidBody->m_body = nullptr;
    m_world->DestroyBody(body);
}

void PhysicsWorld::SyncBody(RigidBody& rigidBody) {
    // Returns at once if another collider of this body has already synced it in this round.
    if (std::exchange(rigidBody.m_syncedAt, m_sync) == m_sync) return;
    b2Body& body = *rigidBody.m_body;
    // Kinematic and frozen bodies are dynamic to Box2D, so they are held by giving them no
    // velocity and no gravity.
    const bool moves = rigidBody.kind == RigidBody::Kind::Dynamic && !rigidBody.frozen;
    rigidBody.m_matrix = rigidBody.Owner().WorldMatrix();
    // Box2D's own kinematic bodies would not meet the scenery.
    body.SetType(rigidBody.kind == RigidBody::Kind::Static ? b2_staticBody : b2_dynamicBody);
    body.SetTransform(ToBox2D(rigidBody.m_matrix.origin / m_unit), 0);
    body.SetLinearVelocity(ToBox2D(moves ? rigidBody.velocity / m_unit : Vec2{0}));
    body.SetGravityScale(moves ? rigidBody.gravityScale : 0);
}

void PhysicsWorld::Sync(Collider& collider) {
    RigidBody* rigidBody = collider.m_rigidBody;
    if (rigidBody) SyncBody(*rigidBody);
    const bool isOnBodysObject = rigidBody && &rigidBody->Owner() == &collider.Owner();
    Affine matrix = isOnBodysObject ? rigidBody->m_matrix : collider.Owner().WorldMatrix();
    // Scenery is moved just when its position has changed, which spares Box2D needless updates.
    if (const b2Vec2 place = ToBox2D(matrix.origin / m_unit); !rigidBody && place != collider.m_body->GetPosition()) {
        collider.m_body->SetTransform(place, 0);
    }
    // Makes the outline relative to the body. With the body at {10, 0} and the collider's object
    // at {13, 4}, the origin becomes {3, 4}; for scenery it becomes zero.
    matrix.origin -= rigidBody ? rigidBody->m_matrix.origin : matrix.origin;

    m_traced.radius = 0;
    m_traced.isLine = false;
    collider.Trace(m_traced);
    // The offset is added before the matrix is applied, so it turns and scales with the object.
    for (Vec2& point : m_traced.points) point = matrix * (point + collider.offset);
    m_traced.radius *= glm::length(matrix.x);

    // One fixture can speak for all, since `Rebuild` makes them from the same definition.
    const b2Fixture* fixture = collider.m_fixtures.empty() ? nullptr : collider.m_fixtures.front();
    const bool isStale = fixture && (fixture->IsSensor() != collider.isTrigger ||
                                     (collider.layer && fixture->GetFilterData().categoryBits != collider.layer->bit));
    if (isStale || !AreAlike(m_traced, collider.m_built)) {
        collider.m_built = m_traced;
        Rebuild(collider);
    }
    // Box2D recomputes the mass when fixtures are destroyed or the body's type changes, so the
    // game's value is put back when it differs.
    if (rigidBody && collider.m_body->GetMass() != rigidBody->mass) {
        const b2MassData mass{rigidBody->mass, b2Vec2_zero, 0};
        collider.m_body->SetMassData(&mass);
    }
}

void PhysicsWorld::Rebuild(Collider& collider) const {
    for (b2Fixture* fixture : collider.m_fixtures) collider.m_body->DestroyFixture(fixture);
    collider.m_fixtures.clear();
    if (collider.m_built.points.empty()) return;

    b2FixtureDef definition;
    definition.friction = 0;
    definition.isSensor = collider.isTrigger;
    definition.filter.categoryBits = LayerOf(collider).bit;
    definition.filter.maskBits = LayerOf(collider).meets;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    ForEachShape(collider.m_built, m_unit, [&](const b2Shape& shape) {
        // `CreateFixture` clones the shape, so a temporary one will do.
        definition.shape = &shape;
        collider.m_fixtures.push_back(collider.m_body->CreateFixture(&definition));
    });
}

void PhysicsWorld::Simulate(float seconds) {
    ++m_sync;
    for (Collider* collider : m_colliders) Sync(*collider);
    m_world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    ReadVelocities();
    FindTouching();
    // Calls are made after `Step` has returned, because Box2D forbids creating or destroying
    // bodies and fixtures during it.
    Report(m_touchedBefore, m_touching, /*begins=*/false);
    Report(m_touching, m_touchedBefore, /*begins=*/true);
}

void PhysicsWorld::ReadVelocities() {
    for (const Collider* collider : m_colliders) {
        RigidBody* rigidBody = collider->m_rigidBody;
        // A kinematic body keeps the velocity that the game gave it.
        if (!rigidBody || rigidBody->kind == RigidBody::Kind::Kinematic) continue;
        rigidBody->velocity = rigidBody->frozen ? Vec2{0} : FromBox2D(rigidBody->m_body->GetLinearVelocity()) * m_unit;
    }
}

void PhysicsWorld::FindTouching() {
    m_touchedBefore.swap(m_touching);
    m_touching.clear();
    for (b2Contact* contact = m_world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider* first = &OwnerOf(*contact->GetFixtureA());
        Collider* second = &OwnerOf(*contact->GetFixtureB());
        b2WorldManifold manifold{};
        contact->GetWorldManifold(&manifold);
        Vec2 normal = FromBox2D(manifold.normal);
        // Box2D's order of fixtures is arbitrary. Ordering by use gives a pair the same key in
        // each step, and the normal is flipped to match.
        if (first->m_use > second->m_use) {
            std::swap(first, second);
            normal = -normal;
        }
        m_touching.push_back(
            {{first->m_use, second->m_use}, first, second, normal, first->isTrigger || second->isTrigger});
    }
    // Sorting puts the duplicates from colliders with several fixtures side by side for `unique`,
    // and `Report` depends on the order too.
    std::ranges::sort(m_touching, {}, &Pair::uses);
    const auto isSame = [](const Pair& a, const Pair& b) { return a.uses == b.uses; };
    m_touching.erase(std::unique(m_touching.begin(), m_touching.end(), isSame), m_touching.end());
}

// Walks both sorted lists together. With pairs (1,2) and (1,5) against (1,2) and (3,4), the first
// is skipped and (1,5) is reported.
void PhysicsWorld::Report(const std::vector<Pair>& pairs, const std::vector<Pair>& others, bool begins) {
    auto other = others.begin();
    for (const Pair& pair : pairs) {
        while (other != others.end() && other->uses < pair.uses) ++other;
        if (other != others.end() && other->uses == pair.uses) continue;
        const Vec2 normal = begins ? pair.normal : Vec2{0};
        Deliver(pair.first, pair.uses.first, pair.second, -normal, pair.isTrigger, begins);
        Deliver(pair.second, pair.uses.second, pair.first, normal, pair.isTrigger, begins);
    }
}

void PhysicsWorld::Deliver(Collider* own, std::uint64_t use, Collider* other, Vec2 normal, bool isTrigger,
                           bool begins) {
    // A collider that was disabled or restarted since the touch hears nothing, but its partner
    // still gets the end call while the collider exists.
    if (!own || !other || own->m_use != use) return;
    const Contact contact{*own, *other, normal};
    const auto tell = [&](const Object& object) {
        // A call may change the component list or stop the collider, so the size and the use are
        // checked again each time round.
        for (size_t i = 0; i < object.Components().size() && own->m_use == use; ++i) {
            Component& component = *object.Components()[i];
            if (!component.IsRunning()) continue;
            if (isTrigger) {
                begins ? component.OnTriggerEnter(*other) : component.OnTriggerExit(*other);
            } else {
                begins ? component.OnContactBegin(contact) : component.OnContactEnd(contact);
            }
        }
    };
    tell(own->Owner());
    if (own->m_rigidBody && &own->m_rigidBody->Owner() != &own->Owner()) tell(own->m_rigidBody->Owner());
}

CastHit PhysicsWorld::Cast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    b2PolygonShape box;
    box.SetAsBox(size.x / m_unit / 2, size.y / m_unit / 2);
    const b2Transform start(ToBox2D(center / m_unit), b2Rot(0));
    // Normalizing a zero vector would give NaN. Without a direction the cast finds what overlaps
    // the box at its start.
    const Vec2 travel = direction == Vec2{0} ? Vec2{0} : glm::normalize(direction) * distance;

    // Objects may have moved since the last sync, so bodies must be placed afresh.
    ++m_sync;
    CastHit nearest;
    for (Collider* collider : m_colliders) {
        if ((LayerOf(*collider).bit & layers) == 0) continue;
        Sync(*collider);
        for (b2Fixture* fixture : collider->m_fixtures) {
            const float share = Sweep(box, start, ToBox2D(travel / m_unit), *fixture);
            // With a distance of 8, a share of 0.25 is a hit at 2. On a tie the earlier find
            // stays.
            if (share < 0 || (nearest && share * distance >= nearest.distance)) continue;
            nearest = {collider, share * distance, center + travel * share};
        }
    }
    return nearest;
}

}  // namespace engine
