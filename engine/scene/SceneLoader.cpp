/*
 * Turns a parsed scene document into live objects in two passes. The first walks the object tree,
 * creates each GameObject with its components, records ids and queues the components' "fields";
 * the second reads the queued fields once the ids are all known, so a field may refer to an object
 * that comes later in the file. Problems are logged with the scene's name and the bad part is
 * skipped while the rest still loads. Build recurses into children without measuring depth itself,
 * so Check has to run first to bound it.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/Transform.h"
#include "engine/serial/JsonReader.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Points into the JSON document, which must stay alive and unchanged until ReadFields has run.
struct PendingFields {
    Component* component;
    const JsonValue* fields;
};

// Serves one Build call: it keeps references to the scene name and the stores, and its ids belong
// to that one document.
class Builder {
public:
    Builder(const std::string& sceneName_, ObjectStore& objects_, AssetStore& assets_)
        : sceneName(sceneName_), objects(objects_), assets(assets_) {}

    // Calls Object for each entry, which calls back here for its children. A null parent makes
    // root objects.
    void Objects(const JsonValue& list, Transform* parent) {
        if (!list.is_array()) {
            Report("\"objects\" and \"children\" must be arrays");
            return;
        }
        for (const JsonValue& entry : list) Object(entry, parent);
    }

    // Call once, after the whole tree is built; run earlier, it would miss ids not yet registered.
    void ReadFields() {
        ReadContext context(&assets);
        context.SetIds(&ids);
        for (const PendingFields& pending : fields) {
            const ComponentType& type = pending.component->Type();
            if (!type.readFields) continue;
            context.Push(pending.component->GetName());
            context.Push(type.name);
            // The context gathers errors across components, so the count taken before marks the
            // new ones: with 2 before and 3 after, only index 2 is reported.
            size_t before = context.Errors().size();
            type.readFields(*pending.component, *pending.fields, context);
            ReportSince(context, before);
            context.Pop();
            context.Pop();
        }
    }

private:
    void Report(const std::string& problem) const { Log::Error("Scene \"" + sceneName + "\": " + problem); }
    // The errors the context recorded after the first `before` ones.
    void ReportSince(const ReadContext& context, size_t before) const {
        for (size_t i = before; i < context.Errors().size(); ++i) Report(context.Errors()[i]);
    }

    // True only when the key is present and was read without a new error. A missing key is not an
    // error, so callers simply keep their default.
    template <class T>
    bool Read(const JsonValue& entry, const char* key, T& value, const std::string& objectName) {
        auto it = entry.find(key);
        if (it == entry.end()) return false;
        size_t before = scratch.Errors().size();
        scratch.Push(objectName);
        scratch.Push(key);
        JsonReader::ReadValue(*it, value, scratch);
        scratch.Pop();
        scratch.Pop();
        ReportSince(scratch, before);
        return scratch.Errors().size() == before;
    }

    // Objects and components share one set of ids. A repeated id is reported and goes on naming
    // its first holder, since emplace does not overwrite.
    void Register(const JsonValue& entry, engine::Object* target, const std::string& objectName) {
        auto it = entry.find("id");
        if (it == entry.end()) return;
        if (!it->is_number_integer()) {
            Report("the id of " + objectName + " must be an integer");
            return;
        }
        auto id = it->get<int64_t>();
        if (!ids.emplace(id, target).second)
            Report("id " + std::to_string(id) + " is used twice");
    }

    void Object(const JsonValue& entry, Transform* parent) {
        if (!entry.is_object()) {
            Report("an object entry must be a JSON object");
            return;
        }
        std::string name = "GameObject";
        Read(entry, "name", name, name);
        GameObject* object = objects.CreateGameObject(name, parent);
        Register(entry, object, name);

        bool active = true;
        if (Read(entry, "active", active, name)) object->SetActive(active);
        int layer = 0;
        if (Read(entry, "layer", layer, name)) object->SetLayer(layer);
        std::string tag;
        if (Read(entry, "tag", tag, name)) object->SetTag(tag);

        Transform& t = object->GetTransform();
        // Starting from the current values lets an entry give only a position or only a rotation
        // and leave the other as it was.
        Vector3 position = t.LocalPosition();
        Quaternion rotation = t.LocalRotation();
        Vector3 euler, scale = t.LocalScale();
        bool moved = Read(entry, "position", position, name);
        if (Read(entry, "rotation", rotation, name)) moved = true;
        // Read after "rotation", so "euler" wins when an entry has both.
        if (Read(entry, "euler", euler, name)) {
            rotation = Quaternion::Euler(euler);
            moved = true;
        }
        if (moved) t.SetLocalPositionAndRotation(position, rotation);
        if (Read(entry, "scale", scale, name)) t.SetLocalScale(scale);

        if (auto list = entry.find("components"); list != entry.end()) {
            if (!list->is_array()) {
                Report("\"components\" of " + name + " must be an array");
            } else {
                for (const JsonValue& componentEntry : *list) Component(componentEntry, *object);
            }
        }
        // Children are built after the object's own components, so a parent's components are added
        // before those of its descendants.
        if (auto children = entry.find("children"); children != entry.end()) Objects(*children, &t);
    }

    void Component(const JsonValue& entry, GameObject& object) {
        const std::string& objectName = object.GetName();
        std::string typeName;
        // A "type" that is present but cannot be read as a string also ends here, after Read has
        // logged its own error.
        if (!entry.is_object() || !Read(entry, "type", typeName, objectName) || typeName.empty()) {
            Report("a component of " + objectName + " has no \"type\"");
            return;
        }
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            Report("unknown component type \"" + typeName + "\" on " + objectName);
            return;
        }
        // Inside Builder the plain name Component means this method, hence the engine:: prefix on
        // the class.
        engine::Component* component = object.AddComponent(*type);
        if (!component) {
            Report("component type \"" + typeName + "\" cannot be added");
            return;
        }
        Register(entry, component, objectName);
        bool enabled = true;
        if (Read(entry, "enabled", enabled, objectName)) component->SetEnabled(enabled);
        if (auto f = entry.find("fields"); f != entry.end()) {
            // Only queued here, because the ids these fields mention may not be registered yet.
            if (f->is_object())
                fields.push_back({component, &*f});
            else
                Report("\"fields\" of " + typeName + " on " + objectName + " must be an object");
        }
    }

    const std::string& sceneName;
    ObjectStore& objects;
    AssetStore& assets;
    std::unordered_map<int64_t, engine::Object*> ids;
    std::vector<PendingFields> fields;
    ReadContext scratch;
};

} // namespace

// Returns an empty string when the depth is acceptable, otherwise the problem. Malformed parts are
// passed over without a word, as Build reports them when it reaches them.
std::string SceneLoader::Check(const JsonValue& document) {
    if (!document.is_object()) return {};
    auto list = document.find("objects");
    if (list == document.end()) return {};
    // Walked with a list of its own, not by recursion, whatever the depth.
    std::vector<std::pair<const JsonValue*, int>> open{{&*list, 1}};
    while (!open.empty()) {
        auto [objects, depth] = open.back();
        open.pop_back();
        if (!objects->is_array()) continue;
        for (const JsonValue& entry : *objects) {
            if (!entry.is_object()) continue;
            auto children = entry.find("children");
            // An empty "children" array adds no level.
            if (children == entry.end() || !children->is_array() || children->empty()) continue;
            // Root objects are at depth 1. If MaxNesting were 3, an object at depth 3 with a
            // non-empty "children" array would be refused, since its children would be at depth 4.
            if (depth >= MaxNesting)
                return "objects are nested deeper than " + std::to_string(MaxNesting) + " levels";
            open.emplace_back(&*children, depth + 1);
        }
    }
    return {};
}

// A document without "objects" builds an empty scene and logs nothing; one that is not a JSON
// object is an error and creates nothing.
void SceneLoader::Build(const JsonValue& document, const std::string& sceneName, ObjectStore& objects,
                        AssetStore& assets) {
    if (!document.is_object()) {
        Log::Error("Scene \"" + sceneName + "\": the file must hold a JSON object");
        return;
    }
    Builder builder(sceneName, objects, assets);
    if (auto list = document.find("objects"); list != document.end()) builder.Objects(*list, nullptr);
    builder.ReadFields();
}

} // namespace engine
