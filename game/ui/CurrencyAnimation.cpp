/*
 * Plays a burst of coins that fly from a spawn point to a target. AddAnim only schedules: it
 * queues one delayed SpawnCoin per coin on the invoker that Awake looked up. SpawnCoin builds a
 * root object with a canvas and a child picture, then starts Fly, which animates that child
 * through four stages and destroys the root at the end. Each coin has its own objects and routine,
 * so bursts may overlap.
 */
#include "game/ui/CurrencyAnimation.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AudioSourceHandler.h"
#include "game/util/DelayedMethodInvoker.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Eases in and out: 0.25 gives about 0.16 and 0.5 gives 0.5. The clamp lets callers pass a time
// that ran past the end and still get exactly 1.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void CurrencyAnimation::Awake() { delayedMethodInvoker = engine::Object::FindObjectOfType<DelayedMethodInvoker>(); }

// With a limit of 20, 50 calls give 20 coins and 0 calls give 1. The lower bound is applied last,
// so even a limit of 0 leaves one coin.
int CurrencyAnimation::CoinsFor(int callsCount) const { return std::max(1, std::min(callsCount, maxCallsCount)); }

void CurrencyAnimation::AddAnim(engine::Vector3 spawnPosition, int callsCount) {
    if (audioAdd) audioAdd->PlayOnce();
    if (!delayedMethodInvoker) {
        engine::Log::Error("[CurrencyAnimation] No DelayedMethodInvoker in the scene: no coins.");
        return;
    }
    const int n = CoinsFor(callsCount);
    // The delayed calls can come due after this component is destroyed, so they hold a checked
    // reference instead of the bare pointer.
    engine::Ref<CurrencyAnimation> self(this);
    // Counting from 1 makes the first coin wait too: three coins at the default delay appear after
    // 0.25, 0.5 and 0.75 seconds.
    for (int k = 1; k <= n; ++k)
        delayedMethodInvoker->StartMethodDelayed([self, spawnPosition] {
            if (self) self->SpawnCoin(spawnPosition);
        }, static_cast<float>(k) * spawnDelay);
}

void CurrencyAnimation::SpawnCoin(engine::Vector3 spawn) {
    engine::Random& random = engine::Random::Shared();
    const float ox = random.Range(-spawnOffset, spawnOffset), oy = random.Range(-spawnOffset, spawnOffset);
    engine::GameObject* coin = engine::GameObject::Create("CurrencyEffect");
    engine::Canvas* canvas = coin->AddComponent<engine::Canvas>();
    if (!engine::Camera::Main()) engine::Log::Error("canvas.worldCamera == null");
    int order = sortingOrder;
    const int spread = static_cast<int>(sortingRejection);
    // Moves the coin in front of or behind the base order at random: order 2 with level 3 becomes
    // -1 or 5. Default leaves the order alone.
    if (spread >= 1 && spread <= 3) order += random.Range(0, 2) == 0 ? -spread : spread;
    canvas->SetSortingOrder(order);
    engine::GameObject* picture = engine::GameObject::Create("Coin");
    picture->GetTransform().SetParent(&coin->GetTransform(), false);
    auto* rect = picture->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({targetSize / 5.0f, targetSize / 5.0f});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    image->SetSprite(currencySprite);
    const engine::Vector3 start{spawn.x + ox, spawn.y + oy, 0.0f};
    picture->GetTransform().SetPosition(start);
    // The lower bound is in y and the upper in x, so the default pair (90, -90) means -90 to 90
    // degrees.
    picture->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, random.Range(randomRotation.y, randomRotation.x)));
    // Starts at zero size so that nothing shows before Fly's first step.
    picture->GetTransform().SetLocalScale({0, 0, 0});
    StartCoroutine(Fly(engine::Ref<engine::GameObject>(coin), start));
}

engine::Routine CurrencyAnimation::Fly(engine::Ref<engine::GameObject> coin, engine::Vector3 start) {
    // Guards the divisions below against a zero or negative speed. At the default 2 the stages
    // take 0.5, 0.25, 0.75 and 0.25 seconds.
    const float s = speed > 0.0f ? speed : 1.0f;
    // Looked up afresh after each wait, because the coin may be destroyed between frames; a null
    // result ends the routine.
    auto picture = [&]() -> engine::Transform* {
        if (!coin) return nullptr;
        engine::Transform& root = coin->GetTransform();
        return root.ChildCount() > 0 ? root.GetChild(0) : nullptr;
    };
    // Appear.
    const float appear = 1.0f / s;
    for (float elapsed = 0.0f; elapsed < appear;) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::DeltaTime();
        engine::Transform* t = picture();
        if (!t) co_return;
        const float k = 0.75f * SmoothStep(elapsed / appear);
        t->SetLocalScale({k, k, 1.0f});
    }
    // Shrink.
    for (float progress = 0.0f; progress < 0.5f;) {
        co_await engine::Wait::NextFrame();
        progress += engine::Time::DeltaTime() * s;
        engine::Transform* t = picture();
        if (!t) co_return;
        const float k = engine::Mathf::Lerp(0.75f, 0.25f, SmoothStep(progress / 0.5f));
        t->SetLocalScale({k, k, 1.0f});
    }
    // Fly along an arc to the target, read every frame so a moving target is followed.
    const float bulge = engine::Random::Shared().Range(-pathHeight, pathHeight);
    const float journey = 1.5f / s;
    for (float p = 0.0f; p < 1.0f;) {
        co_await engine::Wait::NextFrame();
        p += engine::Time::DeltaTime() / journey;
        engine::Transform* t = picture();
        if (!t) co_return;
        finiteEndPositionCorrection = endPositionCorrection;
        const engine::Vector3 target = targetTransform ? targetTransform->Position() : start;
        const float ex = target.x + finiteEndPositionCorrection.x, ey = target.y + finiteEndPositionCorrection.y;
        const float q = std::clamp(p, 0.0f, 1.0f);
        // The sine is zero at both ends and one halfway, so the bulge bends only the middle. From
        // (0, 0) to (4, 2) with bulge 1, the midpoint is (2, 2).
        t->SetPosition({start.x + (ex - start.x) * q, start.y + (ey - start.y) * q + bulge * std::sin(3.14159265f * p), 0.0f});
    }
    // Arrive: a last jump down to nothing while it fades.
    if (audioAccrual) audioAccrual->PlayOnce();
    const float fade = 0.5f / s;
    engine::Transform* first = picture();
    engine::Image* image = first ? first->GetGameObject().GetComponent<engine::Image>() : nullptr;
    // Read once before the loop, so each step scales the original alpha instead of the already
    // faded one.
    const float alpha = image ? image->GetColor().a : 1.0f;
    for (float elapsed = 0.0f; elapsed < fade;) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::DeltaTime();
        engine::Transform* t = picture();
        if (!t) co_return;
        const float k = std::clamp(elapsed / fade, 0.0f, 1.0f);
        // The flight ends at scale 0.25; this starts near targetJumpSizeEnd and falls evenly to 0,
        // which makes the jump.
        const float size = targetJumpSizeEnd * (1.0f - k);
        t->SetLocalScale({size, size, 1.0f});
        if (image) {
            engine::Color c = image->GetColor();
            c.a = alpha * (1.0f - k);
            image->SetColor(c);
        }
    }
    if (coin) engine::Object::Destroy(coin.Get());
}

} // namespace game
