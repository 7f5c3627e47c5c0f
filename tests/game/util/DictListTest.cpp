/*
 * Tests a list of key-value pairs that can also be turned into a dictionary, and the two comparers
 * for its pair type. Lookups walk the stored pairs, so the list tolerates repeated keys that
 * arrive in bulk or from JSON, but conversion to a dictionary throws on them. The cached
 * dictionary is a separate copy that changes only when caching is asked for again.
 */
#include "game/util/DictList.h"
#include "game/util/PairComparer.h"
#include "game/util/PairEqualityComparer.h"

#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>

using engine::LogCapture;
using engine::LogLevel;
using game::DictList;
using Names = DictList<std::string, std::string>;

namespace {

// Joins the keys in stored order without a separator, so a single string shows order, repeats and
// losses.
std::string Keys(const Names& list) {
    std::string keys;
    for (const auto& pair : list.pairs) keys += pair.key;
    return keys;
}

} // namespace

TEST(DictList, AddRefusesARepeatedKeyWhileTheOtherAddersDoNot) {
    LogCapture log;
    Names list;
    list.Add("car", "Niva");
    // Refused with an Info log entry rather than an exception; the first value stays.
    list.Add("car", "GAZ");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.FindValue("car"), "Niva");
    EXPECT_TRUE(log.Has(LogLevel::Info, "Already Contains car"));

    list.AddFromDictionary(std::map<std::string, std::string>{{"car", "Kirovec"}, {"truck", "GAZ"}});
    // The bulk add skips the repeat check: "car" is stored twice, then "truck" follows in the
    // map's key order.
    EXPECT_EQ(Keys(list), "carcartruck");
    EXPECT_EQ(list.FindValue("car"), "Niva") << "the earliest pair wins";
    // The refused pair car/GAZ left nothing behind, so the only "GAZ" belongs to "truck".
    EXPECT_EQ(list.FindKey("GAZ"), "truck");
    EXPECT_THROW((void)list.ConvertToDictionary(), std::invalid_argument);

    // The cache keeps what went in before the repeated key.
    EXPECT_THROW(list.CacheToInternalDictionary(), std::invalid_argument);
    ASSERT_TRUE(list.CachedDictionary);
    // The first "car" went in, the second threw, and "truck" was not reached, which leaves one
    // entry.
    EXPECT_EQ(list.CachedDictionary->size(), 1u);
}

TEST(DictList, LookupsTestKeysAndGiveDefaultsWhenNothingMatches) {
    Names empty;
    EXPECT_EQ(empty.FindValue("x"), "");
    EXPECT_EQ((DictList<int, int>().FindValue(3)), 0);

    Names list = Names::FromDictionary(std::map<std::string, std::string>{{"a", "apple"}, {"b", "banana"}});
    // Building from a dictionary fills the pairs only; the cache stays unset until it is
    // requested.
    EXPECT_FALSE(list.CachedDictionary);
    EXPECT_EQ(list.FindValuePredicate([](const std::string& key) { return key == "b"; }), "banana");
    EXPECT_EQ(list.FindValuePredicate([](const std::string& key) { return key == "apple"; }), "")
        << "the predicate sees keys, not values";
    EXPECT_EQ(list.FindKey("cherry"), "");
    EXPECT_EQ(Names::MakeFromDictionary(std::map<std::string, std::string>{{"z", "1"}}).FindValue("z"), "1");
}

TEST(DictList, CachingKeepsTheDictionaryAfterTheListIsCleared) {
    Names list;
    list.Add("a", "1");
    list.Add("b", "2");
    Names::Dictionary& cached = list.CacheToInternalDictionary();
    // Clears the pairs but not the cache, so the reference taken above stays valid and keeps both
    // entries.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(cached.at("b"), "2");
    EXPECT_EQ(list.CachedDictionary->size(), 2u);

    // Caching again refills the same dictionary.
    list.Add("c", "3");
    Names::Dictionary& again = list.CacheToInternalDictionary();
    EXPECT_EQ(&again, &cached);
    // The refill starts from an emptied dictionary: "a" and "b" are gone and only "c" is left.
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(list.ConvertToDictionary().at("c"), "3");
}

TEST(DictList, LeaveLastXKeepsTheTailInReverse) {
    Names list;
    for (const char* key : {"A", "B", "C"}) list.Add(key, key);
    // Trimming changes the list in place, so it is done on copies and the original stays at three
    // pairs for the range checks.
    Names two = list;
    two.LeaveLastX(2);
    // The pairs are taken from the end backwards: C first, then B.
    EXPECT_EQ(Keys(two), "CB");
    Names none = list;
    none.LeaveLastX(0);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_THROW(list.LeaveLastX(4), std::out_of_range);
    EXPECT_THROW(list.LeaveLastX(-1), std::out_of_range);
    // A count above the size or below zero throws and leaves the pairs as they were.
    EXPECT_EQ(Keys(list), "ABC");
}

TEST(DictList, PairsAreTheStoredContent) {
    // Parsing fills the pairs directly, without the repeat check that Add makes.
    auto loaded = engine::JsonSerializer::Parse<Names>(R"({"pairs": [{"key": "menu", "value": "Menu"},
                                                                    {"key": "menu", "value": "Again"}]})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Value().Count(), 2) << "authored content may repeat keys";
    EXPECT_EQ(loaded.Value().FindValue("menu"), "Menu");
}

TEST(Pair, ComparersOrderByOneThenTwoAndHashLikeTheGameRuntime) {
    using IntPair = game::Pair<int, int>;
    game::PairComparer comparer;
    // The first member decides, 1 before 2, although 9 is greater than 0; the second member counts
    // only on a tie, as in the next check.
    EXPECT_LT(comparer.Compare(IntPair(1, 9), IntPair(2, 0)), 0);
    EXPECT_GT(comparer.Compare(IntPair(1, 2), IntPair(1, 1)), 0);
    EXPECT_EQ(comparer.Compare(IntPair(1, 1), IntPair(1, 1)), 0);

    game::PairEqualityComparer equality;
    // Pins the exact hash, so a change to the mixing formula fails here even if equal pairs still
    // hash alike.
    EXPECT_EQ(equality.GetHashCode(IntPair(1, 2)), 399);
    EXPECT_TRUE(equality.Equals(IntPair(3, 4), IntPair(3, 4)));
    EXPECT_FALSE(equality.Equals(IntPair(3, 4), IntPair(3, 5)));
    // The one comparer type serves as both hasher and equality test, so the second insert finds
    // the first pair.
    std::unordered_set<IntPair, game::PairEqualityComparer, game::PairEqualityComparer> set;
    set.insert(IntPair(1, 2));
    set.insert(IntPair(1, 2));
    EXPECT_EQ(set.size(), 1u);
}
