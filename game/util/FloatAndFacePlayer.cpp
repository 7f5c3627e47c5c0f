/*
 * Start caches the random phase, the squared distances and the original alpha; Update then moves,
 * turns and fades the marker from them. Start has to run first, as Fade compares against the
 * cached squares.
 */
#include "game/util/FloatAndFacePlayer.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

void FloatAndFacePlayer::On() { GetGameObject().SetActive(true); }

void FloatAndFacePlayer::Off() { GetGameObject().SetActive(false); }

void FloatAndFacePlayer::Start() {
    engine::Random& random = engine::Random::Shared();
    // A random phase within one full sine cycle keeps markers from bobbing in unison.
    baseOffset = random.Range(0.0f, 2.0f * engine::Mathf::PI);
    _frameOffset = random.Range(0, 4);
    // Squared once to avoid square roots later; changing minDistance or maxDistance after Start
    // has no effect on the fade.
    _minDistanceSqr = minDistance * minDistance;
    _maxDistanceSqr = maxDistance * maxDistance;
    spriteRenderer = GetComponent<engine::MeshRenderer>();
    if (spriteRenderer) initialAlpha = spriteRenderer->GetMaterial(0)->MainColor().a;
}

void FloatAndFacePlayer::Update() {
    if (!isInUse || !target || !player) return;
    const int64_t every = std::max<int64_t>(1, updateEveryNthFrame);
    // With every at 2, an offset of 1 runs on odd frames and an offset of 0 on even ones. The max
    // above prevents a modulo by zero.
    if ((engine::Time::FrameCount() + _frameOffset) % every != 0) return;

    engine::Transform& self = GetTransform();
    const float bob = floatAmplitude * std::sin(baseOffset + engine::Time::GameTime() * floatFrequency);
    self.SetPosition(target->Position() + engine::Vector3(0.0f, floatHeight + bob, 0.0f));

    engine::Vector3 toPlayer = player->Position() - self.Position();
    toPlayer.y = 0.0f;
    // A player straight above or below leaves no ground direction to look along, so the rotation
    // is kept.
    if (toPlayer.SqrMagnitude() > 0.001f)
        self.SetRotation(engine::Quaternion::Slerp(self.Rotation(), engine::Quaternion::LookRotation(toPlayer),
                                                   engine::Time::DeltaTime() * faceSmoothSpeed));
    if (spriteRenderer) Fade(engine::Vector3::SqrDistance(self.Position(), player->Position()));
}

void FloatAndFacePlayer::Fade(float distanceSqr) {
    if (distanceSqr < _minDistanceSqr) {
        spriteRenderer->SetEnabled(false);
        return;
    }
    spriteRenderer->SetEnabled(true);
    const float range = _maxDistanceSqr - _minDistanceSqr;
    // The fade is linear in squared distance: with limits 2 and 15, a distance of 10 gives (100 -
    // 4) / 221, about 0.43, leaving 57 percent of the alpha. Equal limits give no fade.
    const float f = range > 0.0f ? engine::Mathf::Clamp01((distanceSqr - _minDistanceSqr) / range) : 0.0f;
    const float alpha = initialAlpha * (1.0f - f);
    // Skips material writes for invisible changes; _lastAlpha starts at -1 so that the first alpha
    // is written.
    if (std::fabs(alpha - _lastAlpha) <= 0.001f) return;
    engine::Material* material = spriteRenderer->GetMaterial(0);
    engine::Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
    _lastAlpha = alpha;
}

} // namespace game
