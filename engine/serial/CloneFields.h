#pragma once

#include "engine/serial/FieldTraits.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

// Original object -> its copy, for the references inside a cloned subtree.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Copies listed fields from one record or component to another of the same
// type, then (Fixup) gives the copy its own nested records and points its
// references into the cloned subtree. Shared assets stay shared.
class CloneFields {
public:
    template <class T>
    static void Copy(T& destination, const T& source) {
        std::vector<const void*> fields;
        Collector collector{fields};
        const_cast<T&>(source).Fields(collector);
        Assigner assigner{fields};
        destination.Fields(assigner);
    }

    template <class T>
    static void Fixup(T& clone, const CloneMap& map) {
        Fixer fixer{map};
        clone.Fields(fixer);
    }

private:
    struct Collector {
        std::vector<const void*>& fields;
        template <class F>
        void Field(const char*, F& value) {
            fields.push_back(&value);
        }
    };

    struct Assigner {
        const std::vector<const void*>& fields;
        size_t next = 0;
        template <class F>
        void Field(const char*, F& value) {
            value = *static_cast<const F*>(fields[next++]);
        }
    };

    struct Fixer {
        const CloneMap& map;

        template <class F>
        void Field(const char*, F& value) {
            Fix(value);
        }

        template <class F>
        void Fix(F& value) {
            if constexpr (IsRef<F>) {
                if (auto* target = value.Get()) {
                    auto it = map.find(target);
                    if (it != map.end()) value = static_cast<typename F::element_type*>(it->second);
                }
            } else if constexpr (IsVector<F>) {
                if constexpr (!std::is_same_v<typename F::value_type, bool>)
                    for (auto& element : value) Fix(element);
            } else if constexpr (IsStringMap<F>) {
                for (auto& entry : value) Fix(entry.second);
            } else if constexpr (IsOptional<F>) {
                if (value) Fix(*value);
            } else if constexpr (IsSharedPtr<F>) {
                if (value) {
                    value = std::make_shared<typename F::element_type>(*value);
                    Fix(*value);
                }
            } else if constexpr (HasFieldList<F, Fixer>) {
                value.Fields(*this);
            }
        }
    };
};

} // namespace engine
