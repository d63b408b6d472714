/*
 * Wraps the rectangle helpers of gdi/geometry.h in functions that take pointers and return BOOL.
 * Pointers are checked before use, so a null argument gives a defined result and writes nothing.
 */
#include "gdi/rect.h"

#include "gdi/geometry.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (!rect) {
        return FALSE;
    }
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dest, const RECT* source)
{
    if (!dest || !source) {
        return FALSE;
    }
    *dest = *source;
    return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy)
{
    if (!rect) {
        return FALSE;
    }
    vx::Inflate(*rect, dx, dy);
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    if (!rect) {
        return FALSE;
    }
    vx::Offset(*rect, dx, dy);
    return TRUE;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b)
{
    if (!dest || !a || !b) {
        return FALSE;
    }
    *dest = vx::Intersection(*a, *b);
    // The result is stored before it is tested, so dest is overwritten even when this returns
    // FALSE.
    return vx::IsEmpty(*dest) ? FALSE : TRUE;
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b)
{
    if (!dest || !a || !b) {
        return FALSE;
    }
    *dest = vx::Union(*a, *b);
    return vx::IsEmpty(*dest) ? FALSE : TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) { return rect && vx::Contains(*rect, point) ? TRUE : FALSE; }

// Null counts as empty, so this answers TRUE where the other functions answer FALSE.
BOOL IsRectEmpty(const RECT* rect) { return !rect || vx::IsEmpty(*rect) ? TRUE : FALSE; }

BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b ? TRUE : FALSE; }
