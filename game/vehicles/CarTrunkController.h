#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseController.h"
#include "game/vehicles/CarCompanions.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

class CarTrunkView;
class PickableObject;

// The cargo bed's logic, made by its car in Init and run by the car every
// frame. An object that touches the bed glides into the nearest free slot; one
// placed by code jumps into the first free slot; carried objects shake with
// the car's speed; picking one up frees its slot.
//
// A slot is taken for an object when its glide starts, so two objects never
// glide into one slot, and an object the bed already holds (or is gliding in)
// is not taken again.
class CarTrunkController : public BaseController, public CarCargoBed {
public:
    static constexpr float GlideSeconds = 0.5f;
    static constexpr float ShakePerSpeed = 0.15f;
    static constexpr float ShakeMin = 0.5f;
    static constexpr float ShakeMax = 6.0f;
    static constexpr float ShakeRebuildDifference = 0.25f;
    static constexpr float StandingSpeed = 0.1f;

    explicit CarTrunkController(CarTrunkView* view);
    ~CarTrunkController() override;

    // Raised once an object is fixed in its slot, and once it has left it;
    // every cargo objective in the bed and the HUD listen.
    engine::Event<PickableObject*> OnItemAdded;
    engine::Event<PickableObject*> OnItemRemoved;

    void Initialize() override;
    void Execute() override {}
    void Dispose() override;

    bool IsTrunkEmpty() const;
    engine::Transform* GetFirstFreeSlot() const;
    void GetAttachedCargoRigidbodies(std::vector<engine::Rigidbody*>& outList) override;

    void OnItemDetected(PickableObject* pickableObject);
    // The glide into the nearest free slot.
    void AddItemToTrunk(PickableObject* pickableObject);
    // At once into the first free slot; false for none, a held object or a full bed.
    bool AddItemDirectlyToTrunk(PickableObject* pickableObject);
    void OnItemPicked(PickableObject* pickableObject);
    void RemoveItemFromTrunk(PickableObject* pickableObject);
    void UpdateTrunkShake(float carSpeed) override;

    // Read-outs for the HUD and tests.
    const std::vector<engine::Ref<PickableObject>>& PickableObjects() const { return _pickableObjects; }
    int SlotCount() const { return static_cast<int>(_cargoPositionsOccupancy.size()); }
    // The object in the slot (also one still gliding there), or none.
    PickableObject* ObjectInSlot(int index) const;
    // The object holds or is gliding into a slot of this bed.
    bool Holds(const PickableObject* pickableObject) const;

private:
    struct Slot {
        engine::Ref<engine::Transform> point;
        engine::Ref<PickableObject> item;
    };
    struct Subscription {
        engine::Ref<PickableObject> item;
        engine::EventToken token = 0;
        engine::Tween move;
        engine::Tween rotate;
    };

    void Subscribe(PickableObject* pickableObject);
    Subscription* SubscriptionOf(const PickableObject* pickableObject);
    void FinishGlide(PickableObject* pickableObject, engine::Transform* slot);

    CarTrunkView* _carTrunkView = nullptr;
    engine::Ref<CarTrunkView> _viewRef;
    engine::EventToken _detectedToken = 0;
    std::vector<engine::Ref<PickableObject>> _pickableObjects;
    std::vector<Slot> _cargoPositionsOccupancy;
    std::vector<Subscription> _subscriptions;
};

} // namespace game
