// Bit sets, masks, the component registry and tags.
#include <gtest/gtest.h>

#include <vector>

#include "ecs_test_support.h"
#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_mask.h"
#include "korvan/ecs/tag.h"
#include "korvan/ecs/type_manager.h"
#include "platform/log/log.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::EcsTest;

// Words hold 32 bits, so every bit must be below 32 * words: bit 33 needs two words and bit 64
// needs three.
BitSet Set(int words, std::initializer_list<int> bits) {
    BitSet s(words);
    for (int b : bits) s.SetBit(b);
    return s;
}

// Keeps the order in which Iterate yields the bits, so comparing the result checks order as well
// as content.
std::vector<int> Bits(const BitSet& s) {
    std::vector<int> out;
    for (int b : s.Iterate()) out.push_back(b);
    return out;
}

TEST(BitSetTest, IteratesSetBitsInAscendingOrderAcrossWords) {
    EXPECT_EQ(Bits(Set(2, {33, 0, 5})), (std::vector<int>{0, 5, 33}));
    EXPECT_EQ(Bits(Set(2, {})), std::vector<int>{});
    EXPECT_EQ(Set(2, {0, 5, 33, 63}).NumberOfSetBits(), 4);
    EXPECT_EQ(Bits(Set(3, {31, 64})), (std::vector<int>{31, 64}));
}

TEST(BitSetTest, SetRelations) {
    // The empty set is a subset of every set, itself included, yet it shares no bit with another.
    // A filter that requires nothing therefore matches, and one that excludes nothing rejects
    // nothing.
    const BitSet empty = Set(2, {});
    EXPECT_TRUE(empty.IsSubsetOf(Set(2, {3})));
    EXPECT_TRUE(empty.IsSubsetOf(empty));
    EXPECT_FALSE(Set(2, {3}).IsSubsetOf(Set(2, {4})));
    EXPECT_TRUE(Set(2, {3, 40}).IsSubsetOf(Set(2, {1, 3, 40})));
    EXPECT_FALSE(empty.AnyMatchingBits(Set(2, {1, 2})));
    EXPECT_TRUE(Set(2, {40}).AnyMatchingBits(Set(2, {1, 40})));
    EXPECT_TRUE(Set(2, {1, 33}).IsSame(Set(2, {33, 1})));
    EXPECT_FALSE(Set(2, {1}).IsSame(Set(2, {33})));
    // Sets of zero words behave like empty ones: equal to and contained in each other, with no bit
    // in common.
    EXPECT_TRUE(BitSet(0).IsSame(BitSet(0)));
    EXPECT_TRUE(BitSet(0).IsSubsetOf(BitSet(0)));
    EXPECT_FALSE(BitSet(0).AnyMatchingBits(BitSet(0)));

    BitSet s = Set(2, {1, 33});
    // Bit 33 lies in the second word; clearing it must leave bit 1 in the first word alone.
    s.ClearBit(33);
    EXPECT_TRUE(s.IsSame(Set(2, {1})));
    s.ClearAll();
    EXPECT_TRUE(s.IsSame(empty));
}

TEST(BitSetTest, EqualSetsHashAlikeAndSetsWithOneHashStayApart) {
    // The hash follows the content, not the order the bits were set in.
    EXPECT_EQ(BitSet::Hash(Set(2, {0, 1, 40})), BitSet::Hash(Set(2, {40, 1, 0})));
    EXPECT_NE(BitSet::Hash(Set(1, {1})), BitSet::Hash(Set(1, {1, 0})));
    // A hash only says where a lookup starts; the comparison it ends with tells apart sets
    // the hash cannot (bit 0 and bit 32 sit at the same place of their words).
    const BitSet low = Set(2, {0});
    const BitSet high = Set(2, {32});
    EXPECT_FALSE(low.IsSame(high));
    EXPECT_TRUE(low.IsSame(Set(2, {0})));
}

TEST(BitSetTest, WordCountCoversEveryId) {
    // Ids 0 .. n: 31 types need 32 ids (one word), 32 types need 33 (two words).
    EXPECT_EQ(BitSetFactory::NumberOfSetsFor(31 + 1), 1);
    EXPECT_EQ(BitSetFactory::NumberOfSetsFor(32 + 1), 2);
    EXPECT_EQ(BitSetFactory::NumberOfSetsFor(52 + 1), 2);
    // Ids 0 to 64 are 65 values, and id 64 is the first bit of a third word.
    EXPECT_EQ(BitSetFactory::NumberOfSetsFor(64 + 1), 3);
}

TEST_F(EcsTest, RegistryGivesDenseIdsInRegistrationOrderAndLogsTheCount) {
    // The fixture has already run Init and captured its log elsewhere. The reset lets Init below
    // do its work again, with its message visible to this capture.
    ComponentIdManager::Reset();
    Platform::Log::Capture log;
    ComponentIdManager::Init();
    const int n = static_cast<int>(TypeManager::GetComponentTypes().size());
    EXPECT_TRUE(log.Contains(fmt::format("Number of Components:{}", n)));
    // Type ids start at 1, so the count that sizes the bit sets is one more than the number of
    // registered types.
    EXPECT_EQ(ComponentIdManager::NumberOfComponents(), n + 1);
    EXPECT_EQ(ComponentInfo<TagComp>::id, 1);
    EXPECT_EQ(ComponentInfo<B>::id, ComponentInfo<A>::id + 1);
    EXPECT_EQ(ComponentIdManager::GetComponentType(ComponentInfo<A>::id).name, "A");

    // A second Init and a second registration of a known type change nothing.
    ComponentIdManager::Init();
    ComponentIdManager::Register<A>();
    EXPECT_EQ(log.Count("Number of Components:"), 1);
    EXPECT_EQ(static_cast<int>(TypeManager::GetComponentTypes().size()), n);

    const BitSet s = BitSetFactory::CreateComponentBitSet();
    // The width follows the registry: a set made before further types are registered may be too
    // narrow for their ids.
    EXPECT_EQ(s.NumberOfSets(), BitSetFactory::NumberOfSetsFor(n + 1));
    EXPECT_EQ(s.NumberOfSetBits(), 0);
}

TEST_F(EcsTest, ComponentNamesKeepTheTrailingComma) {
    const int ids[] = {ComponentInfo<A>::id, ComponentInfo<TagComp>::id};
    // Names come out in the order of the ids given, each followed by a comma; no ids give an empty
    // string.
    EXPECT_EQ(ComponentIdManager::GetComponentNames(ids), "A,TagComp,");
    EXPECT_EQ(ComponentIdManager::GetComponentNames({}), "");
}

TEST(ShortTypeNameTest, DropsNamespacesAndEnclosingScopes) {
    EXPECT_EQ(ShortTypeName<Testing::A>(), "A");
    // Qualifiers inside template arguments stay; only the outer name is shortened.
    EXPECT_TRUE(ShortTypeName<ComponentPool<Testing::A>>().starts_with("ComponentPool<"));
    // A type declared inside a function has that function as its enclosing scope, which must be
    // dropped as well.
    struct Local {};
    EXPECT_EQ(ShortTypeName<Local>(), "Local");
}

TEST_F(EcsTest, MaskCompatibilityEqualityAndClones) {
    const int a = ComponentInfo<A>::id;
    const int b = ComponentInfo<B>::id;
    const int c = ComponentInfo<Testing::C>::id;
    auto set = [](std::initializer_list<int> ids) {
        BitSet s = BitSetFactory::CreateComponentBitSet();
        for (int id : ids) s.SetBit(id);
        return s;
    };
    ComponentMask mask;
    mask.IncludeComponent(a);
    mask.ExcludeComponent(b);
    // The mask asks for a and forbids b. An extra c does no harm, {a, b} fails on the forbidden b,
    // and {c} fails because a is missing. A mask with no conditions accepts even the empty set.
    EXPECT_TRUE(mask.IsCompatible(set({a})));
    EXPECT_TRUE(mask.IsCompatible(set({a, c})));
    EXPECT_FALSE(mask.IsCompatible(set({a, b})));
    EXPECT_FALSE(mask.IsCompatible(set({c})));
    EXPECT_TRUE(ComponentMask().IsCompatible(set({})));

    // Filled in the opposite order, to show that equality and hash depend on the contents only;
    // equal masks must hash alike to be usable as lookup keys.
    ComponentMask same;
    same.ExcludeComponent(b);
    same.IncludeComponent(a);
    EXPECT_TRUE(mask.Equals(same));
    EXPECT_EQ(mask.GetHashCode(), same.GetHashCode());

    // A clone needs bits of its own: adding c to it must not show up in the include set of the
    // mask it came from.
    ComponentMask clone = mask.Clone();
    EXPECT_TRUE(clone.Equals(mask));
    EXPECT_EQ(clone.GetHashCode(), mask.GetHashCode());
    clone.IncludeComponent(c);
    EXPECT_FALSE(clone.Equals(mask));
    EXPECT_FALSE(mask.includeComponentSet.IsBitSet(c));

    // Include and exclude are not interchangeable.
    ComponentMask swapped;
    swapped.IncludeComponent(b);
    swapped.ExcludeComponent(a);
    EXPECT_FALSE(swapped.Equals(mask));
}

TEST(TagTest, NumbersFollowFirstUseAndRestartAfterReset) {
    Tag::Reset();
    EXPECT_EQ(Tag::Hash("A"), 1);
    EXPECT_EQ(Tag::Hash("B"), 2);
    // A known name gets its first number back and does not use up a new one.
    EXPECT_EQ(Tag::Hash("A"), 1);
    EXPECT_EQ(Tag::TagHashToTagName(2), "B");
    // Numbers do not survive a reset: 1 stood for \"A\" before and stands for \"B\" afterwards, so
    // a number kept across a reset would name another tag.
    Tag::Reset();
    EXPECT_EQ(Tag::Hash("B"), 1);
    EXPECT_EQ(Tag::TagHashToTagName(1), "B");
}

}  // namespace
}  // namespace Korvan::Ecs
