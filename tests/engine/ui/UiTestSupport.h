#pragma once

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineHarness.h"

#include <string>

namespace engine::test {

// Small UI trees built in code, and pointer input fed through the input state.
struct UiBuilder {
    // A canvas over the default 1280 x 720 screen, one canvas unit a pixel.
    static Canvas* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* object = GameObject::Create(name);
        return object->AddComponent<Canvas>();
    }

    // An element centred on its anchors (the parent's centre by default).
    static RectTransform* MakeElement(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&parent.GetTransform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static Image* MakeImage(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
        return MakeElement(parent, name, position, size)->GetGameObject().AddComponent<Image>();
    }
};

// Pointer gestures, one frame per step.
struct Pointer {
    EngineHarness& harness;
    int finger = 0;

    void Down(Vector2 at) {
        Input::State().BeginTouch(finger, at);
        harness.Step();
    }
    void MoveTo(Vector2 at) {
        Input::State().MoveTouch(finger, at);
        harness.Step();
    }
    void Up() {
        Input::State().EndTouch(finger);
        harness.Step();
    }
    void Tap(Vector2 at) {
        Down(at);
        Up();
    }
};

} // namespace engine::test
