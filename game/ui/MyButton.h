#pragma once

#include "engine/ui/Button.h"
#include "game/ui/ButtonCallback.h"

#include <vector>

namespace game {

// The interface's one button type. Code binds it through its press and
// release lists (ordered, without duplicates); they run only while the
// button's own interactable flag is set, whatever the enclosing groups say.
// A release that ends an accepted press always runs, even when the flag was
// cleared during the hold, so a held control (throttle, rope, fill) always
// stops; for the same reason a hold ends (the release list runs) as soon as
// the flag is cleared or the button is disabled or its object deactivated,
// since the toolkit sends no release to a button that is gone. The toolkit's
// click event works as in Button.
class MyButton : public engine::Button {
public:
    // Appends unless an equal callback is listed.
    void AddOnDown(const ButtonCallback& callback);
    void AddOnUp(const ButtonCallback& callback);
    template <class T, class... Params, class... Args>
    void AddOnDown(T* target, void (T::*method)(Params...), Args&&... args) {
        AddOnDown(ButtonCallback::Of(target, method, std::forward<Args>(args)...));
    }
    template <class T, class... Params, class... Args>
    void AddOnUp(T* target, void (T::*method)(Params...), Args&&... args) {
        AddOnUp(ButtonCallback::Of(target, method, std::forward<Args>(args)...));
    }
    // Removes the first equal entry, if any.
    void RemoveOnDown(const ButtonCallback& callback);
    void RemoveOnUp(const ButtonCallback& callback);
    // Empties both lists (the click event and scene bindings stay).
    void ClearSubscriptions();

    // From an accepted press until the next accepted release.
    bool IsDown() const { return _isDown; }
    // The event of the last accepted press or release.
    const engine::PointerEventData& LastEventData() const { return lastEventData; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        engine::Button::Fields(v);
    }

protected:
    void OnInteractableChanged() override;

private:
    // Ends an accepted hold as its release would, with the press's event.
    void EndHold();
    // Runs a snapshot of the list, so callbacks that change the lists only
    // change the following events. A callback that throws ends the dispatch.
    static void Dispatch(const std::vector<ButtonCallback>& callbacks);

    std::vector<ButtonCallback> _onDownCallbacks;
    std::vector<ButtonCallback> _onUpCallbacks;
    bool _isDown = false;
    engine::PointerEventData lastEventData;
};

} // namespace game
