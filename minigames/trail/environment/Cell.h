#pragma once
// A board cell of the flock-trail path: integer (x, y) standing at world (x, 0, y). Also used
// for the four unit directions.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Brooktail {

struct Cell {
    int32_t x = 0;
    int32_t y = 0;

    static constexpr Cell Zero() { return {0, 0}; }
    static constexpr Cell Up() { return {0, 1}; }
    static constexpr Cell Down() { return {0, -1}; }
    static constexpr Cell Left() { return {-1, 0}; }
    static constexpr Cell Right() { return {1, 0}; }

    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
    constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y}; }
    constexpr Cell operator-() const { return {-x, -y}; }
    constexpr Cell operator*(int k) const { return {x * k, y * k}; }
    constexpr Cell& operator+=(Cell o) { x += o.x; y += o.y; return *this; }
    constexpr Cell& operator-=(Cell o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Cell&) const = default;
};

struct CellHash {
    size_t operator()(Cell c) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
                                     static_cast<uint32_t>(c.y));
    }
};

}  // namespace Brooktail
