// Fixed-length sets of component ids: which types an entity, an archetype or a query holds.
// Words live inline, so sets are copied and compared without touching the heap.
//
//   BitSet set = BitSetFactory::CreateComponentBitSet();   // as long as the registry needs
//   set.SetBit(ComponentInfo<CarComp>::Id());
//   for (int id : set.Iterate()) Log::Info("{0}", ComponentIdManager::GetComponentType(id).name);
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "platform/log/assert.h"

namespace Korvan::Ecs {

class BitSet {
public:
    static constexpr int SetBitLenght = 32;
    // Room for 255 component types; the registry refuses more.
    static constexpr int kMaxSets = 8;

    // No words: a slot that has not received its set yet.
    BitSet() = default;
    explicit BitSet(int numberOfSets);

    int NumberOfSets() const { return numberOfSets_; }

    [[nodiscard]] bool IsBitSet(int componentPoolIdx) const {
        KORVAN_ASSERT(InRange(componentPoolIdx), "bit index beyond the bit set");
        return (sets[static_cast<std::size_t>(componentPoolIdx / SetBitLenght)] >>
                (componentPoolIdx % SetBitLenght)) &
               1u;
    }
    void SetBit(int componentPoolIdx) {
        KORVAN_ASSERT(InRange(componentPoolIdx), "bit index beyond the bit set");
        sets[static_cast<std::size_t>(componentPoolIdx / SetBitLenght)] |=
            1u << (componentPoolIdx % SetBitLenght);
    }
    void ClearBit(int componentPoolIdx) {
        KORVAN_ASSERT(InRange(componentPoolIdx), "bit index beyond the bit set");
        sets[static_cast<std::size_t>(componentPoolIdx / SetBitLenght)] &=
            ~(1u << (componentPoolIdx % SetBitLenght));
    }
    void ClearAll() { sets.fill(0); }
    // Sets every bit of other too.
    void Add(const BitSet& other) {
        KORVAN_ASSERT(numberOfSets_ == other.numberOfSets_, "bit sets of different lengths");
        for (int w = 0; w < numberOfSets_; ++w)
            sets[static_cast<std::size_t>(w)] |= other.sets[static_cast<std::size_t>(w)];
    }

    [[nodiscard]] bool IsSame(const BitSet& other) const {
        KORVAN_ASSERT(numberOfSets_ == other.numberOfSets_, "bit sets of different lengths");
        for (int w = 0; w < numberOfSets_; ++w)
            if (sets[static_cast<std::size_t>(w)] != other.sets[static_cast<std::size_t>(w)])
                return false;
        return true;
    }
    [[nodiscard]] bool IsSubsetOf(const BitSet& other) const {
        KORVAN_ASSERT(numberOfSets_ == other.numberOfSets_, "bit sets of different lengths");
        for (int w = 0; w < numberOfSets_; ++w)
            if (sets[static_cast<std::size_t>(w)] & ~other.sets[static_cast<std::size_t>(w)])
                return false;
        return true;
    }
    [[nodiscard]] bool AnyMatchingBits(const BitSet& other) const {
        KORVAN_ASSERT(numberOfSets_ == other.numberOfSets_, "bit sets of different lengths");
        for (int w = 0; w < numberOfSets_; ++w)
            if (sets[static_cast<std::size_t>(w)] & other.sets[static_cast<std::size_t>(w)])
                return true;
        return false;
    }

    BitSet Clone() const { return *this; }

    // The set bits in ascending order, read from the words as the walk goes.
    class Iterator {
    public:
        Iterator(const BitSet* set, int word) : set_(set), word_(word) { Settle(); }
        int operator*() const { return word_ * SetBitLenght + std::countr_zero(bits_); }
        Iterator& operator++() {
            bits_ &= bits_ - 1;
            if (bits_ == 0) {
                ++word_;
                Settle();
            }
            return *this;
        }
        bool operator==(const Iterator& other) const { return word_ == other.word_; }

    private:
        void Settle() {
            while (word_ < set_->numberOfSets_) {
                bits_ = set_->sets[static_cast<std::size_t>(word_)];
                if (bits_ != 0) return;
                ++word_;
            }
            bits_ = 0;
        }
        const BitSet* set_;
        int word_;
        std::uint32_t bits_ = 0;
    };
    struct Range {
        const BitSet* set;
        Iterator begin() const { return Iterator(set, 0); }
        Iterator end() const { return Iterator(set, set->numberOfSets_); }
    };
    Range Iterate() const { return Range{this}; }

    [[nodiscard]] int NumberOfSetBits() const {
        int n = 0;
        for (int w = 0; w < numberOfSets_; ++w)
            n += std::popcount(sets[static_cast<std::size_t>(w)]);
        return n;
    }

    // The OR of all words: archetype buckets and mask hashes start from it.
    static int Hash(const BitSet& bitSet) {
        std::uint32_t h = 0;
        for (int w = 0; w < bitSet.numberOfSets_; ++w)
            h |= bitSet.sets[static_cast<std::size_t>(w)];
        return static_cast<int>(h);
    }

    // Words beyond NumberOfSets() stay 0, so they never affect a comparison.
    std::array<std::uint32_t, kMaxSets> sets{};

private:
    bool InRange(int i) const { return i >= 0 && i < numberOfSets_ * SetBitLenght; }

    int numberOfSets_ = 0;
};

// A well-mixed 32-bit hash of one value, and the combination of two.
std::uint32_t MixHash(std::uint32_t value);
std::uint32_t CombineHash(std::uint32_t first, std::uint32_t second);

class BitSetFactory {
public:
    // -1 until first use, then the word count of every component bit set. It follows the
    // registry: a re-initialised registry with more types recomputes it.
    static inline int singleMaskLength = -1;

    static int ComponentNumberOfSets();
    static BitSet CreateComponentBitSet() { return BitSet(ComponentNumberOfSets()); }

    // Words needed for ids 0 .. numberOfComponents - 1.
    static constexpr int NumberOfSetsFor(int numberOfComponents) {
        return numberOfComponents / BitSet::SetBitLenght +
               (numberOfComponents % BitSet::SetBitLenght != 0 ? 1 : 0);
    }
};

}  // namespace Korvan::Ecs
