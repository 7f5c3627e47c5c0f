#pragma once

#include "engine/log/Log.h"
#include "game/util/KeyText.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// An ordered list of key-value pairs as authored, turned into a dictionary
// for lookups at run time. Keys match when neither orders before the other.
// Only Add refuses a repeated key; the lookups see the earliest pair, and the
// conversions to a dictionary throw std::invalid_argument on a repeated key.
template <class TKey, class TValue>
class DictList {
public:
    using Dictionary = std::unordered_map<TKey, TValue>;

    struct IdValuePair {
        TKey key{};
        TValue value{};

        IdValuePair() = default;
        IdValuePair(TKey key_, TValue val) : key(std::move(key_)), value(std::move(val)) {}

        template <class V>
        void Fields(V& v) {
            v.Field("key", key);
            v.Field("value", value);
        }
    };

    std::vector<IdValuePair> pairs;
    // Held at run time only; unset until cached or set by a caller.
    std::optional<Dictionary> CachedDictionary;

    DictList() = default;
    explicit DictList(int count) { pairs.reserve(count > 0 ? static_cast<size_t>(count) : 0); }

    int Count() const { return static_cast<int>(pairs.size()); }

    // Appends the pair unless a pair with a matching key is there (which is logged).
    void Add(TKey k, TValue v) {
        for (const IdValuePair& pair : pairs) {
            if (Matches(pair.key, k)) {
                engine::Log::Info("Already Contains " + KeyText(k));
                return;
            }
        }
        pairs.emplace_back(std::move(k), std::move(v));
    }

    // The value of the first pair whose key matches, else the default value.
    TValue FindValue(const TKey& key) const {
        for (const IdValuePair& pair : pairs)
            if (Matches(pair.key, key)) return pair.value;
        return TValue{};
    }

    // The value of the first pair whose key satisfies the predicate.
    TValue FindValuePredicate(const std::function<bool(const TKey&)>& predicate) const {
        for (const IdValuePair& pair : pairs)
            if (predicate(pair.key)) return pair.value;
        return TValue{};
    }

    // The key of the first pair whose value equals val.
    TKey FindKey(const TValue& val) const {
        for (const IdValuePair& pair : pairs)
            if (pair.value == val) return pair.key;
        return TKey{};
    }

    Dictionary ConvertToDictionary() const {
        Dictionary dictionary;
        Fill(dictionary);
        return dictionary;
    }

    // Refills the cached dictionary (made when unset) and returns it. On a
    // repeated key the pairs before it stay in the cache.
    Dictionary& CacheToInternalDictionary() {
        if (CachedDictionary)
            CachedDictionary->clear();
        else
            CachedDictionary.emplace();
        Fill(*CachedDictionary);
        return *CachedDictionary;
    }

    // One pair per entry in the dictionary's order, without a duplicate test.
    template <class Map>
    void AddFromDictionary(const Map& dictionary) {
        pairs.reserve(pairs.size() + dictionary.size());
        for (const auto& [key, value] : dictionary) pairs.emplace_back(key, value);
    }

    // Removes every pair; the cached dictionary stays.
    void Clear() { pairs.clear(); }

    // Keeps copies of the last x pairs, the last one first. Throws
    // std::out_of_range unless 0 <= x <= Count().
    void LeaveLastX(int x) {
        if (x < 0 || x > Count()) throw std::out_of_range("LeaveLastX: count out of range");
        std::vector<IdValuePair> kept;
        kept.reserve(static_cast<size_t>(x));
        for (int i = 0; i < x; ++i) kept.push_back(pairs[pairs.size() - 1 - static_cast<size_t>(i)]);
        pairs = std::move(kept);
    }

    template <class Map>
    static DictList FromDictionary(const Map& dictionary) {
        DictList list(static_cast<int>(dictionary.size()));
        list.AddFromDictionary(dictionary);
        return list;
    }
    template <class Map>
    static DictList MakeFromDictionary(const Map& dictionary) {
        return FromDictionary(dictionary);
    }

    template <class V>
    void Fields(V& v) {
        v.Field("pairs", pairs);
    }

private:
    static bool Matches(const TKey& a, const TKey& b) { return !(a < b) && !(b < a); }

    void Fill(Dictionary& dictionary) const {
        dictionary.reserve(pairs.size());
        for (const IdValuePair& pair : pairs) {
            if (!dictionary.emplace(pair.key, pair.value).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            KeyText(pair.key));
        }
    }
};

} // namespace game
