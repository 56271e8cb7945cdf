// Memory kept for reuse: a freed block waits for the next object of the same size, so tween
// chains built again and again allocate nothing once as many have been alive at once as will
// ever be. Main thread only, like everything that builds or plays tweens.
//
//   void* block = RecycledBlocks<sizeof(Step)>::Take();   // a freed block, or a new one
//   RecycledBlocks<sizeof(Step)>::Give(block);
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace Korvan::Tween {

template <std::size_t Size>
class RecycledBlocks {
public:
    static void* Take() {
        std::vector<void*>& blocks = Free();
        if (blocks.empty()) return ::operator new(Size);
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }
    static void Give(void* block) { Free().push_back(block); }
    static int FreeCount() { return static_cast<int>(Free().size()); }

private:
    // Never destroyed: a tween released during the program's static tear-down still has a
    // list to go back to.
    static std::vector<void*>& Free() {
        static auto* blocks = new std::vector<void*>();
        return *blocks;
    }
};

// Objects of T built into recycled blocks.
template <class T>
class Recycled {
public:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned type");
    using Blocks = RecycledBlocks<sizeof(T)>;

    template <class... Args>
    static T* New(Args&&... args) {
        void* block = Blocks::Take();
        try {
            return ::new (block) T(std::forward<Args>(args)...);
        } catch (...) {
            Blocks::Give(block);
            throw;
        }
    }
    static void Delete(T* item) {
        item->~T();
        Blocks::Give(item);
    }
};

// An allocator over recycled blocks, for the shared owners' bookkeeping of pooled objects.
template <class T>
struct RecycledAllocator {
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(RecycledBlocks<sizeof(T)>::Take());
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        RecycledBlocks<sizeof(T)>::Give(p);
    }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const {
        return true;
    }
};

}  // namespace Korvan::Tween
