#pragma once

#include "engine/serial/JsonValue.h"

#include <string>

namespace engine {

class AssetStore;
class ObjectStore;

// Builds the objects of a scene file into the scene being built.
//
//   { "objects": [ {
//       "name": "Car", "id": 1, "active": true, "layer": 0, "tag": "Untagged",
//       "position": {"x":0,"y":0,"z":0}, "euler": {"x":0,"y":90,"z":0}, "scale": {"x":1,"y":1,"z":1},
//       "components": [ {"type": "CarView", "id": 2, "enabled": true, "fields": { ... } } ],
//       "children": [ ... ] } ] }
//
// Every key is optional but a component's "type" (its registered name);
// "rotation" (a quaternion) may stand for "euler". Ids are numbers unique in
// the file; a reference field holds the id of an object (meaning its
// component of the field's type) or of a component. Shared assets are
// referred to by name. Bad entries are logged and skipped; the rest loads.
class SceneLoader {
public:
    // Objects nested deeper than this ("children" of "children" ...) make the
    // file unloadable: building and activating a hierarchy recurse per level.
    static constexpr int MaxNesting = 100;

    // Why the document cannot be built at all; empty when it can.
    static std::string Check(const JsonValue& document);

    static void Build(const JsonValue& document, const std::string& sceneName, ObjectStore& objects,
                      AssetStore& assets);
};

} // namespace engine
