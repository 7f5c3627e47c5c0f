/*
 * Reads Bullet's contact manifolds after a step into pairs of touching colliders sorted by key,
 * then compares them with the sorted pairs of the step before to report begin, stay and end.
 * Collect has to run before Dispatch, which reports from the current list and then makes it the
 * previous one. Collect tries one pair per manifold first and falls back to CollectByPoint when
 * that does not fit. Pairs refer to their contact points by a start index and count into one
 * shared array, so the two must be rebuilt together.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsFilter.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Solid colliders count as touching a little before they meet, so that a
// resting contact does not flicker; triggers only while they overlap.
constexpr float ContactOffset = 0.01f;

} // namespace

// One manifold point as a contact of two of our colliders, ordered by id with
// the normal pointing from the second to the first; false when the point is not
// one (a foreign object, a body touching itself, or not close enough).
bool ContactTracker::ReadPoint(const btPersistentManifold& manifold, int index, Key& key, PhysicsCollider*& a,
                               PhysicsCollider*& b, ContactPoint& point) {
    const btManifoldPoint& mp = manifold.getContactPoint(index);
    PhysicsCollider* c0 = PhysicsFilter::ColliderOf(manifold.getBody0(), mp.m_index0);
    PhysicsCollider* c1 = PhysicsFilter::ColliderOf(manifold.getBody1(), mp.m_index1);
    if (!c0 || !c1 || c0 == c1) return false;
    bool trigger = c0->trigger || c1->trigger;
    // With a gap of 0.005 two solid colliders count as touching, while a pair with a trigger needs
    // a distance of zero or less.
    if (mp.getDistance() > (trigger ? 0.0f : ContactOffset)) return false;
    // Bullet's normal points from body 1 to body 0.
    Vector3 normal = FromBullet(mp.m_normalWorldOnB);
    // The lower id goes first, so a pair gets the same key whichever order Bullet holds its bodies
    // in. Swapping the sides means the normal must be flipped too, or it would point from A to B.
    if (c0->id > c1->id) {
        std::swap(c0, c1);
        normal = -normal;
    }
    // The trigger flag is part of the key, so the same two colliders read first as solid and later
    // as trigger end one contact and begin another.
    key = {c0->id, c1->id, trigger};
    a = c0;
    b = c1;
    point = {FromBullet((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f), normal, mp.getDistance(),
             mp.getAppliedImpulse()};
    return true;
}

bool ContactTracker::Read(const btPersistentManifold& manifold, Record& record) {
    Pair& pair = record.pair;
    // Taken before any point is added: the pair's points then lie in one run from here.
    pair.first = static_cast<uint32_t>(points.size());
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        Key key;
        PhysicsCollider* c0 = nullptr;
        PhysicsCollider* c1 = nullptr;
        ContactPoint point;
        if (!ReadPoint(manifold, p, key, c0, c1, point)) continue;
        if (pair.count == 0) {
            pair.key = key;
            pair.a = c0;
            pair.b = c1;
        } else if (key != pair.key) {
            // Points already added stay behind in the shared array; the caller must discard them,
            // which CollectByPoint does by clearing it.
            return false;
        }
        points.push_back(point);
        ++pair.count;
        // Normals point towards A, so the sum is the impulse A received.
        pair.impulse += point.normal * point.impulse;
    }
    return true;
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    // The last step's records and points are kept aside, since sleeping manifolds copy from them
    // below.
    records.swap(previousRecords);
    points.swap(previousPoints);
    records.clear();
    points.clear();
    current.clear();
    int manifolds = dispatcher.getNumManifolds();
    size_t touching = 0;
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        Record& record = records.emplace_back();
        record.manifold = manifold;
        record.asleep = !manifold->getBody0()->isActive() && !manifold->getBody1()->isActive();
        const Record* before = static_cast<size_t>(m) < previousRecords.size() ? &previousRecords[m] : nullptr;
        // Both steps must show the same manifold asleep at the same index. One that fell asleep
        // during this step may still have changed, so it is read again.
        if (record.asleep && before && before->asleep && before->manifold == manifold) {
            // Slept through the step: Bullet did not touch it.
            record.pair = before->pair;
            // The points are packed anew each step, so the start index has to be reset: a pair
            // that began at 6 begins at 4 if only four points precede it now.
            record.pair.first = static_cast<uint32_t>(points.size());
            points.insert(points.end(), previousPoints.begin() + before->pair.first,
                          previousPoints.begin() + before->pair.first + before->pair.count);
        } else if (!Read(*manifold, record)) {
            CollectByPoint(dispatcher);
            return;
        }
        touching += record.pair.count > 0;
    }
    // The order of the step before holds while the same manifolds hold the same pairs.
    bool same = order.size() == touching;
    // The touching count equals the size of the order, and its indices are distinct, so matching
    // each of them shows that no touching record is left out.
    for (size_t i = 0; same && i < order.size(); ++i) {
        uint32_t r = order[i];
        same = r < records.size() && r < previousRecords.size() && records[r].pair.count > 0 &&
               previousRecords[r].pair.count > 0 && records[r].pair.key == previousRecords[r].pair.key;
    }
    if (!same) {
        order.clear();
        for (size_t r = 0; r < records.size(); ++r)
            if (records[r].pair.count > 0) order.push_back(static_cast<uint32_t>(r));
        std::sort(order.begin(), order.end(),
                  [&](uint32_t x, uint32_t y) { return records[x].pair.key < records[y].pair.key; });
        // After sorting, equal keys are neighbours. Two manifolds with one pair would otherwise
        // give two entries for it, and Dispatch expects keys to be unique.
        for (size_t i = 1; i < order.size(); ++i)
            if (records[order[i]].pair.key == records[order[i - 1]].pair.key) {
                CollectByPoint(dispatcher);
                return;
            }
    }
    for (uint32_t r : order) current.push_back(records[r].pair);
}

void ContactTracker::CollectByPoint(btDispatcher& dispatcher) {
    // Nothing of this step is carried into the next.
    records.clear();
    // With no records and no order left, the next Collect reads each manifold afresh and sorts
    // again if something touches.
    order.clear();
    entries.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            Entry e;
            if (!ReadPoint(*manifold, p, e.key, e.a, e.b, e.point)) continue;
            e.order = static_cast<uint32_t>(entries.size());
            entries.push_back(e);
        }
    }
    // std::sort may reorder equal elements, so the reading order breaks ties and keeps the points
    // of a pair in a steady sequence.
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    points.clear();
    current.clear();
    for (const Entry& e : entries) {
        // Sorting has put the entries of a pair together, so a changed key starts a new pair at
        // the current end of the points.
        if (current.empty() || current.back().key != e.key)
            current.push_back({e.key, e.a, e.b, static_cast<uint32_t>(points.size()), 0, {}});
        Pair& pair = current.back();
        points.push_back(e.point);
        ++pair.count;
        pair.impulse += e.point.normal * e.point.impulse;
    }
}

// The points span views the array of the current step, so it may be requested only for pairs of
// that step. A collider without a body counts as having zero velocity.
ContactPair ContactTracker::MakePair(const Pair& pair, bool withPoints) const {
    ContactPair out;
    out.colliderA = pair.a;
    out.colliderB = pair.b;
    out.bodyA = pair.a->body;
    out.bodyB = pair.b->body;
    if (withPoints) {
        out.points = std::span<const ContactPoint>(points.data() + pair.first, pair.count);
        out.impulse = pair.impulse;
    }
    Vector3 va = out.bodyA ? out.bodyA->preStepVelocity : Vector3{};
    Vector3 vb = out.bodyB ? out.bodyB->preStepVelocity : Vector3{};
    out.relativeVelocity = va - vb;
    return out;
}

// Walks both sorted lists together like a merge. If the previous keys are 1-2 and 1-5 and the
// current ones 1-5 and 2-3, then 1-2 ends, 1-5 stays and 2-3 begins.
void ContactTracker::Dispatch(PhysicsContactListener* listener) {
    if (listener) {
        // A collider disabled or destroyed by an earlier callback of this
        // dispatch takes no further part in it.
        auto live = [](const Pair& p) {
            return !p.a->destroyed && !p.b->destroyed && p.a->enabled && p.b->enabled;
        };
        size_t i = 0, j = 0;
        while (i < previous.size() || j < current.size()) {
            bool ended = j == current.size() || (i < previous.size() && previous[i].key < current[j].key);
            bool begun = !ended && (i == previous.size() || current[j].key < previous[i].key);
            const Pair& pair = ended ? previous[i] : current[j];
            if (live(pair)) {
                ContactPair event = MakePair(pair, !ended);
                if (pair.key.trigger) {
                    if (ended) listener->OnTriggerEnd(event);
                    else if (begun) listener->OnTriggerBegin(event);
                    else listener->OnTriggerStay(event);
                } else {
                    if (ended) listener->OnCollisionEnd(event);
                    else if (begun) listener->OnCollisionBegin(event);
                    else listener->OnCollisionStay(event);
                }
            }
            if (ended) ++i;
            else if (begun) ++j;
            else ++i, ++j;
        }
    }
    // Done without a listener as well, so that a listener supplied later is compared against the
    // latest step.
    std::swap(previous, current);
    current.clear();
}

void ContactTracker::Forget(const PhysicsCollider* collider) {
    auto involves = [collider](const Pair& p) { return p.a == collider || p.b == collider; };
    // remove_if keeps the remaining pairs in order, which the merge in Dispatch depends on. The
    // points are left alone, so the start indices of those pairs remain valid.
    previous.erase(std::remove_if(previous.begin(), previous.end(), involves), previous.end());
    current.erase(std::remove_if(current.begin(), current.end(), involves), current.end());
    // Its manifolds go with it; none of its records may be carried forward.
    for (Record& r : records)
        if (r.pair.count > 0 && involves(r.pair)) r = Record{};
}

} // namespace engine
