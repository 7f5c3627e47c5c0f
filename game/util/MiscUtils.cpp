/*
 * Gathers stateless helpers for text, angles, random picks, the object hierarchy, the clipboard
 * and timed waits. The id comparison splits off a trailing number and falls back to a character
 * ordering built from weights. The rotation and path helpers reuse other functions here, and the
 * two waits are coroutines that count down frame by frame.
 */
#include "game/util/MiscUtils.h"

#include "engine/device/Clipboard.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"

#include <cmath>
#include <optional>

namespace game {

namespace {

// Gives the text after the last underscore, or the whole id when it has none: "item_10" yields
// "10". The view points into the caller's text, so it must not outlive it.
std::string_view LastPiece(std::string_view id) {
    size_t underscore = id.rfind('_');
    return underscore == std::string_view::npos ? id : id.substr(underscore + 1);
}

std::string RemoveAll(std::string_view text, std::string_view fragment) {
    std::string result;
    // An empty fragment would match at every position without advancing, so the loop would never
    // end.
    if (fragment.empty()) return std::string(text);
    size_t at = 0;
    for (size_t found; (found = text.find(fragment, at)) != std::string_view::npos; at = found + fragment.size())
        result.append(text.substr(at, found - at));
    result.append(text.substr(at));
    return result;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The order of text as people read it: punctuation, then digits, then
// letters alphabetically whatever their case.
int Weight(char c) {
    // The unsigned cast keeps bytes above 127 from turning negative.
    const unsigned char u = static_cast<unsigned char>(Lower(c));
    // The bases keep the groups apart: letters start at 609, digits span 432 to 441, and anything
    // else stays at 255 or below.
    if (u >= 'a' && u <= 'z') return 512 + u;
    if (u >= '0' && u <= '9') return 384 + u;
    return u;
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// A culture-style comparison: letters first by their alphabetical place, and
// only when everything else is equal lower case before upper case.
int CompareText(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (Weight(a[i]) != Weight(b[i])) return Sign(Weight(a[i]) - Weight(b[i]));
    // When one text is the beginning of the other, the shorter comes first.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only for texts equal apart from case; the first difference decides, so "ab" comes
    // before "Ab".
    for (size_t i = 0; i < common; ++i) {
        const bool upperA = a[i] >= 'A' && a[i] <= 'Z';
        const bool upperB = b[i] >= 'A' && b[i] <= 'Z';
        if (upperA != upperB) return upperA ? 1 : -1;
    }
    return 0;
}

} // namespace

// Picks the unit and the number of decimals by size, so the text stays short: 9999 keeps its
// digits, 12500 becomes "12.5k" and 1500000 becomes "1.5M". Negative numbers all take the first
// branch and are never shortened.
std::string MiscUtils::FormatNumber(int num) {
    if (num < 10000) return engine::NumberFormat::Format(static_cast<long long>(num), "#,0");
    const float value = static_cast<float>(num);
    if (num < 100000) return engine::NumberFormat::Format(value / 1000.0f, "0.##k");
    if (num < 1000000) return engine::NumberFormat::Format(value / 1000.0f, "0.#k");
    if (num < 100000000) return engine::NumberFormat::Format(value / 1000000.0f, "0.##M");
    return engine::NumberFormat::Format(value / 1000000.0f, "0.#M");
}

// Ids with the same stem are ordered by number, so "item_2" comes before "item_10", which plain
// text order would reverse. If either last piece is not a number, or the stems differ beyond case,
// the full ids are compared as text.
int MiscUtils::CompareIds(std::string_view id1, std::string_view id2) {
    const std::string_view last1 = LastPiece(id1);
    const std::string_view last2 = LastPiece(id2);
    const std::optional<int> number1 = engine::NumberText::ParseInt(last1);
    const std::optional<int> number2 = engine::NumberText::ParseInt(last2);
    if (number1 && number2 && engine::TextCase::EqualsIgnoreCase(RemoveAll(id1, last1), RemoveAll(id2, last2)))
        return *number1 < *number2 ? -1 : (*number1 > *number2 ? 1 : 0);
    return CompareText(id1, id2);
}

// Adds or takes off at most one full turn before clamping, so -370 becomes -10, which a range of
// -45 to 45 leaves as it is. The minimum is applied last and wins if the limits are crossed.
float MiscUtils::ClampAngle(float currentAngle, float minAngle, float maxAngle) {
    if (currentAngle < -360.0f) currentAngle += 360.0f;
    if (currentAngle > 360.0f) currentAngle -= 360.0f;
    if (currentAngle > maxAngle) currentAngle = maxAngle;
    if (currentAngle < minAngle) currentAngle = minAngle;
    return currentAngle;
}

float MiscUtils::RandomInVec(engine::Vector2 limits) { return engine::Random::Shared().Range(limits.x, limits.y); }

// Clamping t keeps the result within the limits: for 10 and 20, a t of 0.25 gives 12.5 and a t of
// 3 gives 20.
float MiscUtils::LerpVec(engine::Vector2 limits, float t) {
    return limits.x + (limits.y - limits.x) * engine::Mathf::Clamp01(t);
}

int MiscUtils::GetRandom(int min, int max, int except) {
    engine::Random& random = engine::Random::Shared();
    // The retries are bounded so that a range holding nothing but except still ends; the draw
    // after them is returned unchecked.
    for (int draw = 0; draw < 10; ++draw) {
        int value = random.Range(min, max);
        if (value != except) return value;
    }
    return random.Range(min, max);
}

// Treats each axis separately: component / w is the tangent of half the angle, so it is turned
// into degrees, clamped to plus or minus the bound and turned back. For x 0.5 and w 0.866 the
// angle is 60; a bound of 45 gives tan(22.5), about 0.414. The components are ratios to w, which
// is why the result is built with w as 1.
engine::Quaternion MiscUtils::ClampQuaternion(engine::Quaternion q, engine::Vector3 bounds) {
    auto clampAxis = [&](float component, float bound) {
        float angle = 2.0f * engine::Mathf::Rad2Deg * std::atan(component / q.w);
        angle = engine::Mathf::Clamp(angle, -bound, bound);
        return std::tan(0.5f * engine::Mathf::Deg2Rad * angle);
    };
    return engine::Quaternion(clampAxis(q.x, bounds.x), clampAxis(q.y, bounds.y), clampAxis(q.z, bounds.z), 1.0f);
}

void MiscUtils::ClampLocalRotation(engine::Transform& transform, engine::Vector3 bounds) {
    transform.SetLocalRotation(ClampQuaternion(transform.LocalRotation(), bounds));
}

// Compares squared distances, which order the same as real ones without a square root. Null
// entries are skipped, the earlier point wins a tie, and null comes back when there is no point at
// all.
engine::Transform* MiscUtils::FindClosestPoint(const std::vector<engine::Transform*>& points, engine::Vector3 center) {
    engine::Transform* closest = nullptr;
    float best = 0.0f;
    for (engine::Transform* point : points) {
        if (!point) continue;
        const float distance = (point->Position() - center).SqrMagnitude();
        if (!closest || distance < best) {
            closest = point;
            best = distance;
        }
    }
    return closest;
}

// Walks up from obj's parent, so any depth counts but an object is not a child of itself.
bool MiscUtils::IsChildOf(const engine::Transform* obj, const engine::Transform* parent) {
    if (!obj || !parent) return false;
    for (const engine::Transform* up = obj->Parent(); up; up = up->Parent())
        if (up == parent) return true;
    return false;
}

// Searches depth first, testing each child before its descendants and stopping at the first match.
// The starting parent itself is not tested.
engine::GameObject* MiscUtils::FindInChildren(const engine::Transform& parent,
                                              const Condition<engine::GameObject*>& condition) {
    for (engine::Transform* child : parent.Children()) {
        engine::GameObject* object = &child->GetGameObject();
        if (condition(object)) return object;
        if (engine::GameObject* found = FindInChildren(*child, condition)) return found;
    }
    return nullptr;
}

std::vector<engine::Transform*> MiscUtils::GetAllChildrenAndRename(engine::Transform& parent, std::string_view name) {
    // A vector of its own holding the direct children only; deeper descendants keep their names.
    // Numbering follows child order from 0, as in "name_0", "name_1".
    std::vector<engine::Transform*> children = parent.Children();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->GetGameObject().SetName(engine::TextFormat::Format("{0}_{1}", name, i));
    return children;
}

engine::GameObject* MiscUtils::Spawn(const engine::GameObject& original, engine::Transform* parent) {
    return engine::Object::Instantiate(original, parent);
}

// Changes only the alpha and hands the same image back, so calls can be chained; null passes
// straight through.
engine::Image* MiscUtils::SetAlpha(engine::Image* image, float alpha) {
    if (!image) return image;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    return image;
}

void MiscUtils::CopyToClipboard(std::string_view text) { engine::Clipboard::SetText(text); }

std::string MiscUtils::PasteFromClipboard() { return engine::Clipboard::GetText(); }

// Takes the first content root and cuts out every "StreamingAssets" in it, so
// "game/StreamingAssets" becomes "game/". Without roots the result is empty.
std::string MiscUtils::GetPathToAssets() {
    const auto& roots = engine::Runtime::Current().Content().Roots();
    if (roots.empty()) return {};
    return RemoveAll(roots.front().string(), "StreamingAssets");
}

// Counts scaled time, so the wait stands still while the time scale is 0. A stop request is
// noticed at the next frame's check, and a time of zero or less finishes without waiting.
engine::Routine MiscUtils::WaitGameTime(float timeSec, std::stop_token token) {
    float remaining = timeSec;
    while (!token.stop_requested() && remaining > 0.0f) {
        remaining -= engine::Time::DeltaTime();
        co_await engine::Wait::NextFrame();
    }
}

engine::Routine MiscUtils::WaitGameTime(int timeMs, std::stop_token token) {
    int remaining = timeMs;
    while (!token.stop_requested() && remaining > 0) {
        // Counts in whole milliseconds: a frame of 0.0167 seconds takes off 16.
        remaining -= static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
        co_await engine::Wait::NextFrame();
    }
}

} // namespace game
