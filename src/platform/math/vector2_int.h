// A 2D vector of ints: grid cells and pixel sizes; hashable for use as a map key.
//
//   Vector2Int cell{2, 5};
//   Vector2Int ahead = cell + Vector2Int::up();
//   std::unordered_map<Vector2Int, Entity> byCell;   // hashable
#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

// Does exact integer arithmetic on a pair of coordinates and supplies the equality and hash that
// unordered containers need. Both look at x and y alone, so equal cells hash alike.
struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    Vector2Int& operator*=(int s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2Int&) const = default;

    // The sum stays in int: with both components at 32767 it is 2147352578 and fits 32 bits, while
    // at 32768 it overflows.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
};

constexpr Vector2Int operator*(int s, Vector2Int v) {
    return v * s;
}

}  // namespace Platform

template <>
struct std::hash<Platform::Vector2Int> {
    std::size_t operator()(const Platform::Vector2Int& v) const noexcept {
        // Going through unsigned stops sign extension: with a 32-bit int, -1 becomes 4294967295
        // even where size_t is wider.
        auto ux = static_cast<std::size_t>(static_cast<unsigned>(v.x));
        auto uy = static_cast<std::size_t>(static_cast<unsigned>(v.y));
        // x and y are mixed differently, so swapped cells such as (2, 5) and (5, 2) don't collide
        // as they would under a plain x ^ y.
        return ux * 0x9E3779B97F4A7C15ull ^ (uy + 0x7F4A7C15ull + (ux << 6) + (ux >> 2));
    }
};
