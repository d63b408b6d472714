// Value-type helpers over RECT, POINT and SIZE: copying forms ([[nodiscard]], named for what they
// return) beside in-place forms (named for what they do).
#pragma once

#include "base/types.h"

#include <algorithm>

// Equality where the types live, so that it is found for RECT, POINT and SIZE anywhere.
[[nodiscard]] constexpr bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
[[nodiscard]] constexpr bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
[[nodiscard]] constexpr bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }

namespace vx {

[[nodiscard]] constexpr LONG Width(const RECT& r) { return r.right - r.left; }
[[nodiscard]] constexpr LONG Height(const RECT& r) { return r.bottom - r.top; }
[[nodiscard]] constexpr SIZE SizeOf(const RECT& r) { return {Width(r), Height(r)}; }
[[nodiscard]] constexpr bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
[[nodiscard]] constexpr bool Contains(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

[[nodiscard]] constexpr RECT MakeRect(POINT origin, SIZE size)
{
    return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

// Grows by dx on the left and right and dy on the top and bottom (negative values shrink).
constexpr void Inflate(RECT& r, LONG dx, LONG dy)
{
    r.left -= dx;
    r.top -= dy;
    r.right += dx;
    r.bottom += dy;
}
[[nodiscard]] constexpr RECT Inflated(RECT r, LONG dx, LONG dy)
{
    Inflate(r, dx, dy);
    return r;
}
constexpr void Shrink(RECT& r, LONG by) { Inflate(r, -by, -by); }
[[nodiscard]] constexpr RECT Shrunk(const RECT& r, LONG by) { return Inflated(r, -by, -by); }

constexpr void Offset(RECT& r, LONG dx, LONG dy)
{
    r.left += dx;
    r.top += dy;
    r.right += dx;
    r.bottom += dy;
}
[[nodiscard]] constexpr RECT Offsetted(RECT r, LONG dx, LONG dy)
{
    Offset(r, dx, dy);
    return r;
}
[[nodiscard]] constexpr POINT Offsetted(POINT p, LONG dx, LONG dy) { return {p.x + dx, p.y + dy}; }

// The common part; {0, 0, 0, 0} when the rectangles do not overlap.
[[nodiscard]] constexpr RECT Intersection(const RECT& a, const RECT& b)
{
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? RECT{0, 0, 0, 0} : r;
}
// The smallest rectangle holding both; an empty rectangle adds nothing.
[[nodiscard]] constexpr RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmpty(a)) {
        return IsEmpty(b) ? RECT{0, 0, 0, 0} : b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace vx
