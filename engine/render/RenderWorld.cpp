/*
 * Keeps the static lists of live render components. Cameras, lights and settings are searched on
 * adding and removing and keep their order, while a renderer stores its own position and needs no
 * search. Each Add also registers Reset with StaticReset, which empties the lists.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Renderer.h"
#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

std::vector<Camera*> RenderWorld::cameras;
std::vector<Light*> RenderWorld::lights;
std::vector<RenderSettings*> RenderWorld::settings;
std::vector<Renderer*> RenderWorld::renderers;

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveKeepingOrder(std::vector<T*>& list, T* item) {
    // Order matters to readers: RenderSettings::Current falls back on the first entry, and cameras
    // of equal depth draw in list order.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// Every component has left by the time the runtime resets statics; this
// only drops what a crashed test may have left behind.
void RenderWorld::Reset() {
    cameras.clear();
    lights.clear();
    settings.clear();
    renderers.clear();
}

void RenderWorld::Add(Camera* camera) {
    StaticReset::Register(&Reset);
    AddOnce(cameras, camera);
}

void RenderWorld::Remove(Camera* camera) { RemoveKeepingOrder(cameras, camera); }

void RenderWorld::Add(Light* light) {
    StaticReset::Register(&Reset);
    AddOnce(lights, light);
}

void RenderWorld::Remove(Light* light) { RemoveKeepingOrder(lights, light); }

void RenderWorld::Add(RenderSettings* entry) {
    StaticReset::Register(&Reset);
    AddOnce(settings, entry);
}

void RenderWorld::Remove(RenderSettings* entry) { RemoveKeepingOrder(settings, entry); }

void RenderWorld::Add(Renderer* renderer) {
    StaticReset::Register(&Reset);
    // An index of 0 or more means it is already listed.
    if (renderer->registryIndex >= 0) return;
    renderer->registryIndex = static_cast<int>(renderers.size());
    renderers.push_back(renderer);
}

void RenderWorld::Remove(Renderer* renderer) {
    int index = renderer->registryIndex;
    // The slot must hold this very renderer, so removing one that is not listed does nothing.
    if (index < 0 || index >= static_cast<int>(renderers.size()) || renderers[index] != renderer) return;
    Renderer* last = renderers.back();
    // Removing B from A, B, C, D gives A, D, C, and D's index becomes 1.
    renderers[index] = last;
    last->registryIndex = index;
    renderers.pop_back();
    // Must come after the swap: when the renderer is itself the last, the lines above write its
    // old index back.
    renderer->registryIndex = -1;
}

} // namespace engine
