#pragma once

#include "engine/object/ComponentType.h"
#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"

#include <string>
#include <string_view>

namespace engine {

// Component types by the name scene files use. Process-wide and filled by
// explicit registration functions (the game's and each engine subsystem's),
// never by static initialisers. Registering the same type under the same
// name again does nothing.
class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string name);

    static const ComponentType* Find(std::string_view name);

private:
    static bool Add(std::string name, ComponentType& type);
};

template <class T>
bool ComponentRegistry::Register(std::string name) {
    ComponentType& type = ComponentType::Of<T>();
    if (!Add(std::move(name), type)) return false;
    type.readFields = [](Component& component, const JsonValue& fields, ReadContext& context) {
        JsonReader reader(fields, context);
        static_cast<T&>(component).Fields(reader);
    };
    type.writeFields = [](const Component& component, JsonValue& fields, WriteContext& context) {
        fields = JsonValue::object();
        JsonWriter writer(fields, context);
        const_cast<T&>(static_cast<const T&>(component)).Fields(writer);
    };
    return true;
}

} // namespace engine
