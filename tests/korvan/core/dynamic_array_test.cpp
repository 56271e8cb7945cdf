#include "korvan/core/dynamic_array.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Korvan::Core::DynamicArray;

namespace {

std::vector<int> Contents(const DynamicArray<int>& a) {
    std::vector<int> out;
    for (int v : a) out.push_back(v);
    return out;
}

}  // namespace

TEST(DynamicArray, AddHandsOutSlotsAndDoublesWhenFull) {
    DynamicArray<int> a(2);
    a.Add() = 10;
    a.Add() = 11;
    EXPECT_EQ(a.items.size(), 2u);
    int& third = a.Add();
    EXPECT_EQ(&third, &a.items[2]);  // the new slot is slot 2 of the grown array
    third = 12;
    EXPECT_EQ(a.items.size(), 4u);
    EXPECT_EQ(Contents(a), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(a.ToString(), "DynamicArray[3]");

    // Slots are reused, not cleared: the caller fills them.
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Add(), 10);

    DynamicArray<int> zero(0);  // still grows
    zero.Add(1);
    zero.Add(2);
    EXPECT_EQ(Contents(zero), (std::vector<int>{1, 2}));
}

TEST(DynamicArray, RemoveAndInsertKeepOrder) {
    DynamicArray<char> a(2);
    for (char c : {'a', 'b', 'c'}) a.Add(c);
    a.RemoveAt(0);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a[0], 'b');
    EXPECT_EQ(a[1], 'c');

    a.Insert(1, 'x');  // b x c
    a.Insert(0, 'y');  // y b x c (grows)
    a.Insert(4, 'z');  // at the end
    std::string s;
    for (char c : a) s += c;
    EXPECT_EQ(s, "ybxcz");

    EXPECT_EQ(a.IndexOf('x'), 2);
    EXPECT_EQ(a.IndexOf('q'), -1);
    EXPECT_TRUE(a.Contains('c'));
    EXPECT_TRUE(a.Remove('b'));
    EXPECT_FALSE(a.Remove('b'));
    a.RemoveAt(a.Count() - 1);
    s.clear();
    for (char c : a) s += c;
    EXPECT_EQ(s, "yxc");

    std::array<char, 5> out{'-', '-', '-', '-', '-'};
    a.CopyTo(out, 1);
    EXPECT_EQ(std::string(out.begin(), out.end()), "-yxc-");
}

TEST(DynamicArray, EnumerationRereadsTheCount) {
    DynamicArray<int> a(1);
    a.Add(1);
    std::vector<int> seen;
    // Growing while walking: the walk reaches the new slots, through the new storage.
    for (int v : a) {
        seen.push_back(v);
        if (v < 4) a.Add(v + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

    // Shrinking while walking stops at the new count.
    seen.clear();
    for (int v : a) {
        seen.push_back(v);
        if (v == 2) a.Clear();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
