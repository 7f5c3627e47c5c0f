/*
 * Keeps the cargo of one bed in three lists: slots with their items, subscriptions with the
 * pick-up listener and glide tweens, and the items already fixed in place. A detected object
 * enters the first two in AddItemToTrunk and the third in FinishGlide, while
 * AddItemDirectlyToTrunk fills all three at once. A pick-up leads to RemoveItemFromTrunk, which
 * undoes whichever stage was reached. Initialize has to run first, since the bed has no slots
 * before it.
 */
#include "game/vehicles/CarTrunkController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/player/PickableObject.h"
#include "game/util/Clog.h"
#include "game/vehicles/CarTrunkView.h"

#include <algorithm>
#include <cmath>

namespace game {

// The methods reach the view through _viewRef and test it on each use, rather than through the raw
// pointer.
CarTrunkController::CarTrunkController(CarTrunkView* view) : _carTrunkView(view), _viewRef(view) {}

// Shake tweens are not touched here: they capture the item's transform, not this controller. After
// Dispose the subscription list is empty and the loop does nothing.
CarTrunkController::~CarTrunkController() {
    // A controller dropped without Dispose must leave no glide calling back into it.
    for (Subscription& s : _subscriptions) {
        s.move.Kill();
        s.rotate.Kill();
        if (PickableObject* item = s.item.Get()) item->OnPickedUp.Unsubscribe(s.token);
    }
    if (CarTrunkView* view = _viewRef.Get()) view->OnItemDetected.Unsubscribe(_detectedToken);
}

void CarTrunkController::Initialize() {
    CarTrunkView* view = _viewRef.Get();
    if (!view) return;
    _detectedToken = view->OnItemDetected.Subscribe([this](PickableObject* p) { OnItemDetected(p); });
    // Slots keep the order of cargoPositions, which decides what "first free" and a slot index
    // mean. A skipped entry shifts the later ones: points A, B, A, C give slots A, B, C, so C has
    // index 2.
    for (const engine::Ref<engine::Transform>& point : view->cargoPositions) {
        const bool twice = std::any_of(_cargoPositionsOccupancy.begin(), _cargoPositionsOccupancy.end(),
                                       [&](const Slot& s) { return s.point == point; });
        if (twice) {
            Clog::LogError("CarTrunkController", "a cargo slot is listed twice; the second entry is skipped");
            continue;
        }
        _cargoPositionsOccupancy.push_back({point, {}});
    }
}

// Ends the glides and shakes and forgets the cargo without raising OnItemRemoved. Items already
// fixed stay parented to their slots.
void CarTrunkController::Dispose() {
    if (CarTrunkView* view = _viewRef.Get()) view->OnItemDetected.Unsubscribe(_detectedToken);
    _detectedToken = 0;
    for (Subscription& s : _subscriptions) {
        s.move.Kill();
        s.rotate.Kill();
        if (PickableObject* item = s.item.Get()) item->OnPickedUp.Unsubscribe(s.token);
    }
    _subscriptions.clear();
    for (const engine::Ref<PickableObject>& item : _pickableObjects)
        if (PickableObject* p = item.Get()) {
            p->trunkShakeTween.Kill();
            p->trunkShakeTween.Reset();
        }
    _pickableObjects.clear();
    _cargoPositionsOccupancy.clear();
}

// A slot counts as filled from the start of a glide, so the bed can be non-empty while
// PickableObjects() is still empty.
bool CarTrunkController::IsTrunkEmpty() const {
    return std::none_of(_cargoPositionsOccupancy.begin(), _cargoPositionsOccupancy.end(),
                        [](const Slot& s) { return s.item.Get() != nullptr; });
}

engine::Transform* CarTrunkController::GetFirstFreeSlot() const {
    for (const Slot& s : _cargoPositionsOccupancy)
        if (!s.item && s.point) return s.point.Get();
    return nullptr;
}

PickableObject* CarTrunkController::ObjectInSlot(int index) const {
    // Checked while still signed, because a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _cargoPositionsOccupancy[static_cast<size_t>(index)].item.Get();
}

bool CarTrunkController::Holds(const PickableObject* pickableObject) const {
    // Without this test a null argument would match any empty slot, whose item reads as null too.
    if (!pickableObject) return false;
    return std::any_of(_cargoPositionsOccupancy.begin(), _cargoPositionsOccupancy.end(),
                       [&](const Slot& s) { return s.item.Get() == pickableObject; });
}

// Appends to outList without clearing it. Objects still gliding are left out, as they join
// _pickableObjects only in FinishGlide.
void CarTrunkController::GetAttachedCargoRigidbodies(std::vector<engine::Rigidbody*>& outList) {
    for (const engine::Ref<PickableObject>& item : _pickableObjects)
        if (PickableObject* p = item.Get())
            if (engine::Rigidbody* body = p->rb.Get()) outList.push_back(body);
}

void CarTrunkController::OnItemDetected(PickableObject* pickableObject) {
    // An object still in someone's hands is not pulled into the bed when it touches it.
    if (pickableObject && !pickableObject->isHeld) AddItemToTrunk(pickableObject);
}

// The pointer leads into the vector, so it holds only until a subscription is added or erased.
CarTrunkController::Subscription* CarTrunkController::SubscriptionOf(const PickableObject* pickableObject) {
    for (Subscription& s : _subscriptions)
        if (s.item.Get() == pickableObject) return &s;
    return nullptr;
}

// Does not look for an existing entry; both callers rule that out with Holds beforehand.
void CarTrunkController::Subscribe(PickableObject* pickableObject) {
    Subscription s;
    s.item = pickableObject;
    s.token = pickableObject->OnPickedUp.Subscribe([this](PickableObject* p) { OnItemPicked(p); });
    _subscriptions.push_back(s);
}

void CarTrunkController::AddItemToTrunk(PickableObject* pickableObject) {
    if (!pickableObject || Holds(pickableObject)) return;
    const engine::Vector3 from = pickableObject->GetTransform().Position();
    Slot* best = nullptr;
    float bestDistance = 0.0f;
    for (Slot& s : _cargoPositionsOccupancy) {
        if (s.item || !s.point) continue;
        const float d = engine::Vector3::Distance(from, s.point->Position());
        // On a tie the earlier slot stays: distances 1.2, 0.8 and 0.8 choose the second slot.
        if (!best || d < bestDistance) {
            best = &s;
            bestDistance = d;
        }
    }
    // With a full bed the method ends before the object's physics, collider or listeners are
    // touched.
    if (!best) return;

    // Taken now, not when the glide ends.
    best->item = pickableObject;
    engine::Transform* slot = best->point.Get();
    // The tween moves the transform from here on, so forces and body interpolation must not move
    // it as well.
    if (engine::Rigidbody* body = pickableObject->rb.Get()) {
        body->SetKinematic(true);
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    Subscribe(pickableObject);
    engine::Transform& t = pickableObject->GetTransform();
    // Looked up after Subscribe, whose push_back may have moved the stored entries.
    Subscription* sub = SubscriptionOf(pickableObject);
    engine::Ref<PickableObject> item(pickableObject);
    engine::Ref<engine::Transform> slotRef(slot);
    // The goal is read once, so the glide does not follow a slot that moves with the car;
    // FinishGlide sets the exact place. The object or the slot may be gone by the end, hence the
    // test in the callback.
    sub->move = engine::TransformTweens::Move(t, slot->Position(), GlideSeconds)
                    .SetEase(engine::Ease::OutQuad)
                    .OnComplete([this, item, slotRef] {
                        if (item && slotRef) FinishGlide(item.Get(), slotRef.Get());
                    });
    sub->rotate = engine::TransformTweens::Rotate(t, {0, 0, 0}, GlideSeconds).SetEase(engine::Ease::OutQuad);
    if (engine::Collider* first = pickableObject->FirstCollider()) first->SetTrigger(true);
}

void CarTrunkController::FinishGlide(PickableObject* pickableObject, engine::Transform* slot) {
    // The object may have lost its slot since the glide began, and must not be parented to it
    // then.
    if (!Holds(pickableObject)) return;
    engine::Transform& t = pickableObject->GetTransform();
    t.SetParent(slot, true);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    _pickableObjects.emplace_back(pickableObject);
    // Zero forces a new shake tween on the first moving update: the weakest shake is 0.5, which
    // differs from 0 by more than the 0.25 threshold.
    pickableObject->trunkShakeIntensity = 0.0f;
    // Raised last, so listeners find the object parented and listed.
    OnItemAdded.Invoke(pickableObject);
}

// Takes the first free slot in list order, not the nearest, and has no glide. Also returns false
// for an object this bed already holds; a refused object is left unchanged.
bool CarTrunkController::AddItemDirectlyToTrunk(PickableObject* pickableObject) {
    if (!pickableObject || pickableObject->isHeld) return false;
    if (Holds(pickableObject)) return false;
    Slot* free = nullptr;
    for (Slot& s : _cargoPositionsOccupancy)
        if (!s.item && s.point) {
            free = &s;
            break;
        }
    if (!free) return false;
    if (engine::Rigidbody* body = pickableObject->rb.Get()) {
        body->SetKinematic(true);
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    Subscribe(pickableObject);
    engine::Transform& t = pickableObject->GetTransform();
    t.SetParent(free->point.Get(), false);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    free->item = pickableObject;
    _pickableObjects.emplace_back(pickableObject);
    pickableObject->trunkShakeIntensity = 0.0f;
    if (engine::Collider* first = pickableObject->FirstCollider()) first->SetTrigger(true);
    OnItemAdded.Invoke(pickableObject);
    return true;
}

void CarTrunkController::OnItemPicked(PickableObject* pickableObject) { RemoveItemFromTrunk(pickableObject); }

// Works in both stages. An object taken mid-glide has a slot and a subscription but is not yet in
// _pickableObjects, so its slot is freed without an event.
void CarTrunkController::RemoveItemFromTrunk(PickableObject* pickableObject) {
    if (!pickableObject) return;
    for (size_t i = 0; i < _subscriptions.size(); ++i) {
        Subscription& s = _subscriptions[i];
        if (s.item.Get() != pickableObject) continue;
        pickableObject->OnPickedUp.Unsubscribe(s.token);
        // An object taken from the bed mid-glide stops gliding.
        s.move.Kill();
        s.rotate.Kill();
        // The reference s is invalid after this erase, so the loop has to end here.
        _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    pickableObject->trunkShakeTween.Kill();
    pickableObject->trunkShakeTween.Reset();
    const auto carried = std::find_if(_pickableObjects.begin(), _pickableObjects.end(),
                                      [&](const engine::Ref<PickableObject>& r) { return r.Get() == pickableObject; });
    // Remembered before the erase, which invalidates the iterator.
    const bool wasAdded = carried != _pickableObjects.end();
    if (wasAdded) _pickableObjects.erase(carried);
    bool hadSlot = false;
    for (Slot& s : _cargoPositionsOccupancy)
        if (s.item.Get() == pickableObject) {
            // Freed before OnItemRemoved is raised, so a listener already sees the slot as free.
            s.item = nullptr;
            hadSlot = true;
            break;
        }
    // Only an object that was announced as added is announced as removed.
    if (wasAdded) OnItemRemoved.Invoke(pickableObject);
    if (hadSlot || wasAdded)
        if (engine::Collider* first = pickableObject->FirstCollider()) first->SetTrigger(true);
}

void CarTrunkController::UpdateTrunkShake(float carSpeed) {
    // Speed 20 gives a strength of 3; speed 2 gives 0.3, raised to 0.5; speed 60 gives 9, cut to
    // 6.
    const float wanted = engine::Mathf::Clamp(carSpeed * ShakePerSpeed, ShakeMin, ShakeMax);
    for (const engine::Ref<PickableObject>& item : _pickableObjects) {
        PickableObject* p = item.Get();
        if (!p) continue;
        // Standing only pauses the shake, so the same tween can go on when the car moves again.
        if (carSpeed <= StandingSpeed) {
            if (p->trunkShakeTween.IsActive()) p->trunkShakeTween.Pause();
            continue;
        }
        // Rebuilding on each small change of speed would keep restarting the shake. With a tween
        // built at speed 20 (strength 3), speed 21 gives 3.15 and keeps it, while speed 22 gives
        // 3.3 and replaces it.
        if (std::fabs(p->trunkShakeIntensity - wanted) > ShakeRebuildDifference) {
            p->trunkShakeTween.Kill();
            engine::Transform* t = &p->GetTransform();
            // Loops and is not killed on completion, so it lasts until a rebuild, a removal or
            // Dispose kills it.
            p->trunkShakeTween = engine::Tweens::Manager()
                                     .Shake([t] { return t->LocalEulerAngles(); },
                                            [t](engine::Vector3 e) { t->SetLocalEulerAngles(e); }, 1.0f,
                                            engine::Vector3(wanted, wanted, wanted), 10, 90.0f, true)
                                     .SetLoops(-1)
                                     .SetAutoKill(false)
                                     .SetTarget(engine::Ref<engine::Transform>(t));
            p->trunkShakeIntensity = wanted;
        }
        // Resumes a shake that was paused while the car stood and whose strength still fits.
        if (p->trunkShakeTween.IsActive() && !p->trunkShakeTween.IsPlaying()) p->trunkShakeTween.Play();
    }
}

} // namespace game
