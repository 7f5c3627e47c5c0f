/*
 * Teaches an AssetStore to build the renderer's assets from their names. RegisterLoaders installs
 * one function per asset type; these read a file from the store's content, generate a mesh or look
 * up a compute program. A missing file gives null without a log entry here, while one that fails
 * to decode is logged with its asset name and also gives null. The Texture loader goes back
 * through the store for the concrete type, so it relies on the Texture2D and RenderTexture loaders
 * being registered as well.
 */
#include "engine/render/RenderAssets.h"

#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/terrain/SurfaceMap.h"

#include <span>

namespace engine {

namespace {

// The span points into the string without copying, so the string must outlive it; the callers here
// keep theirs in a local until parsing is done.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::shared_ptr<Texture2D> LoadTexture2D(AssetStore& store, const std::string& name) {
    std::optional<std::string> bytes = store.Content().Read(name + ".png");
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    std::string error;
    // The texture is dropped on failure, so a caller gets either a decoded image or null, not a
    // blank texture.
    if (!texture->LoadImage(Bytes(*bytes), &error)) {
        Log::Error("Texture \"" + name + "\": " + error);
        return nullptr;
    }
    texture->name = name;
    return texture;
}

std::shared_ptr<RenderTexture> LoadRenderTexture(AssetStore& store, const std::string& name) {
    std::optional<std::string> text = store.Content().Read(name + ".json");
    if (!text) return nullptr;
    RenderTextureDescriptor descriptor;
    Status status = JsonSerializer::FromText(*text, descriptor);
    if (!status) {
        Log::Error("Render texture \"" + name + "\": " + status.Error());
        return nullptr;
    }
    // Both limits are inclusive: 8192 x 8192 passes, while a side of 0 or 8193 is refused before a
    // RenderTexture is made from the descriptor.
    if (descriptor.width < 1 || descriptor.height < 1 || descriptor.width > 8192 || descriptor.height > 8192) {
        Log::Error("Render texture \"" + name + "\": size " + std::to_string(descriptor.width) + " x " +
                   std::to_string(descriptor.height) + " is outside 1..8192");
        return nullptr;
    }
    auto texture = std::make_shared<RenderTexture>(descriptor);
    texture->name = name;
    texture->Create();
    return texture;
}

std::shared_ptr<Mesh> LoadPrimitive(const std::string& name) {
    static const std::string prefix = "primitives/";
    // Searching backwards from position 0 can match only at the start, so "primitives/Box" passes
    // and "props/primitives/Box" does not.
    if (name.rfind(prefix, 0) != 0) return nullptr;
    const std::string kind = name.substr(prefix.size());
    std::shared_ptr<Mesh> mesh;
    // Kinds match by exact case. An unknown one leaves mesh null, and the Mesh loader then looks
    // for a file of that name.
    if (kind == "Box") mesh = MeshBuilder::Box();
    else if (kind == "Cylinder") mesh = MeshBuilder::Cylinder();
    else if (kind == "Cone") mesh = MeshBuilder::Cylinder(0.5f, 0.0f, 1.0f);
    else if (kind == "Sphere") mesh = MeshBuilder::Sphere();
    else if (kind == "Quad") mesh = MeshBuilder::Quad();
    else if (kind == "Plane") mesh = MeshBuilder::Plane();
    if (mesh) mesh->name = name;
    return mesh;
}

} // namespace

void RenderAssets::RegisterLoaders(AssetStore& store) {
    store.SetLoader<Texture2D>(LoadTexture2D);
    store.SetLoader<RenderTexture>(LoadRenderTexture);
    // Compute programs are code, registered by name (ComputeLibrary).
    store.SetLoader<ComputeShader>([](AssetStore&, const std::string& name) -> std::shared_ptr<ComputeShader> {
        auto program = ComputeLibrary::Find(name);
        // The null check keeps an unknown name from becoming a ComputeShader without a program.
        return program ? std::make_shared<ComputeShader>(program) : nullptr;
    });
    store.SetLoader<Texture>([](AssetStore& s, const std::string& name) -> std::shared_ptr<Texture> {
        // The order decides when both files exist: the image wins and the descriptor is not looked
        // at.
        if (s.Content().Exists(name + ".png")) return s.Load<Texture2D>(name);
        if (s.Content().Exists(name + ".json")) return s.Load<RenderTexture>(name);
        return nullptr;
    });
    store.SetLoader<Mesh>([](AssetStore& s, const std::string& name) -> std::shared_ptr<Mesh> {
        // Generated meshes come first, so a content file at "primitives/Box.mesh" would not be
        // read.
        if (auto primitive = LoadPrimitive(name)) return primitive;
        std::optional<std::string> bytes = s.Content().Read(name + ".mesh");
        if (!bytes) return nullptr;
        auto parsed = MeshFile::Read(Bytes(*bytes));
        if (!parsed) {
            Log::Error("Mesh \"" + name + "\": " + parsed.Error());
            return nullptr;
        }
        parsed.Value()->name = name;
        return parsed.Value();
    });
    store.SetLoader<SurfaceMap>([](AssetStore& s, const std::string& name) -> std::shared_ptr<SurfaceMap> {
        std::optional<std::string> bytes = s.Content().Read(name + ".ground");
        if (!bytes) return nullptr;
        auto parsed = SurfaceMap::Parse(Bytes(*bytes));
        if (!parsed) {
            Log::Error("Surface map \"" + name + "\": " + parsed.Error());
            return nullptr;
        }
        // The parse result is a local about to go away, so the map is moved out of it to avoid a
        // needless copy.
        return std::make_shared<SurfaceMap>(std::move(parsed).Value());
    });
}

} // namespace engine
