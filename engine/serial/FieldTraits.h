/*
 * Compile-time tests that let the JSON reader and writer choose a branch from a field's static
 * type. Each variable template is false by default and has a partial specialisation that turns it
 * true for one family of types.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Declarations are enough here, because the tests match on the template name and need no complete
// type.
template <class T>
class Ref;
template <class T>
class AssetRef;

// Type tests shared by the field visitors.
template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class T>
inline constexpr bool IsAssetRef = false;
template <class T>
inline constexpr bool IsAssetRef<AssetRef<T>> = true;

template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool IsStringMap = false;
// Only maps keyed by std::string match, since JSON object keys are strings; comparator and
// allocator may be anything.
template <class T, class C, class A>
inline constexpr bool IsStringMap<std::map<std::string, T, C, A>> = true;

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// A record lists its fields through a member template Fields(V&).
template <class T, class V>
concept HasFieldList = requires(T& t, V& v) { t.Fields(v); };

} // namespace engine
