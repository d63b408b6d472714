// Message maps: a window class lists the messages it handles as a table of entries, each
// binding a message to a member function through a cracker that unpacks the message's
// parameters the classic way. A message goes to the first matching entry of the class's own
// map, then of its base class's map, and so on; without one it gets default processing.
//
//   const vx::MessageMap* CMyWnd::GetMessageMap() const {
//       static constexpr vx::MessageMapEntry entries[] = {
//           vx::MapMessage<WM_LBUTTONDOWN, &CMyWnd::OnLButtonDown>(),
//           vx::MapMessage<WM_PAINT, &CMyWnd::OnPaint>(),
//       };
//       static const vx::MessageMap map{COleControl::GetThisMessageMap(), entries};
//       return &map;
//   }
//
// Handler shapes, by message (other messages: vx::MapRawMessage, LRESULT (WPARAM, LPARAM)):
//   mouse messages                      void (UINT flags, POINT point)
//   key and character messages          void (UINT nChar, UINT nRepCnt, UINT nFlags)
//   WM_SETFOCUS, WM_KILLFOCUS,
//   WM_PALETTECHANGED, WM_CAPTURECHANGED void (CWnd* other)
//   WM_CREATE                           int (LPCREATESTRUCTA)
//   WM_SETCURSOR                        BOOL (CWnd* window, UINT hitTest, UINT message)
//   WM_ERASEBKGND                       BOOL (CDC* dc)
//   WM_ACTIVATE                         void (UINT state, CWnd* other, BOOL minimized)
//   WM_TIMER                            void (UINT_PTR id)
//   WM_WINDOWPOSCHANGED                 void (WINDOWPOS* position)
//   WM_SIZE                             void (UINT type, int cx, int cy)
//   WM_ENABLE                           void (BOOL enable)
//   WM_NCHITTEST                        LRESULT (POINT screen)
//   WM_QUERYNEWPALETTE                  BOOL ()
//   WM_PAINT, WM_DESTROY, WM_CANCELMODE,
//   WM_SYSCOLORCHANGE                   void ()
// A CWnd* argument is the window's class-library object, or null for a window without one.
#pragma once

#include <span>

#include "base/types.h"
#include "framework/cdc.h"
#include "window/window.h"

class CWnd;

namespace vx {

struct MessageMapEntry {
    UINT message;
    LRESULT (*handler)(CWnd* self, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* base;
    std::span<const MessageMapEntry> entries;
};

// The class-library object of a window, or null.
CWnd* PermanentWindowObject(HWND window);

namespace detail {

template <class F>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};

template <auto Handler>
auto* Self(CWnd* wnd) {
    return static_cast<typename MemberClass<decltype(Handler)>::type*>(wnd);
}

inline POINT PointOf(LPARAM lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

inline CWnd* WndOf(WPARAM wParam) { return PermanentWindowObject(reinterpret_cast<HWND>(wParam)); }

struct MouseShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM lp) {
        (Self<H>(w)->*H)(static_cast<UINT>(wp), PointOf(lp));
        return 0;
    }
};
struct KeyShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM lp) {
        auto bits = static_cast<std::uintptr_t>(lp);
        (Self<H>(w)->*H)(static_cast<UINT>(wp), LOWORD(bits), HIWORD(bits));
        return 0;
    }
};
struct OtherWindowShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM) {
        (Self<H>(w)->*H)(WndOf(wp));
        return 0;
    }
};
// WM_CAPTURECHANGED names the other window in lParam.
struct CaptureChangedShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM lp) {
        (Self<H>(w)->*H)(WndOf(static_cast<WPARAM>(lp)));
        return 0;
    }
};
struct CreateShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM lp) {
        return (Self<H>(w)->*H)(reinterpret_cast<LPCREATESTRUCTA>(lp));
    }
};
struct SetCursorShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM lp) {
        auto bits = static_cast<std::uintptr_t>(lp);
        return (Self<H>(w)->*H)(WndOf(wp), LOWORD(bits), HIWORD(bits));
    }
};
struct EraseShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM) {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wp));
        LRESULT result = (Self<H>(w)->*H)(&dc);
        dc.Detach();
        return result;
    }
};
struct ActivateShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM lp) {
        (Self<H>(w)->*H)(LOWORD(wp), WndOf(static_cast<WPARAM>(lp)), HIWORD(wp) != 0);
        return 0;
    }
};
struct TimerShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM) {
        (Self<H>(w)->*H)(static_cast<UINT_PTR>(wp));
        return 0;
    }
};
struct WindowPosShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM lp) {
        (Self<H>(w)->*H)(reinterpret_cast<WINDOWPOS*>(lp));
        return 0;
    }
};
struct SizeShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM lp) {
        auto bits = static_cast<std::uintptr_t>(lp);
        (Self<H>(w)->*H)(static_cast<UINT>(wp), LOWORD(bits), HIWORD(bits));
        return 0;
    }
};
struct EnableShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM wp, LPARAM) {
        (Self<H>(w)->*H)(wp ? TRUE : FALSE);
        return 0;
    }
};
struct HitTestShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM lp) {
        return (Self<H>(w)->*H)(PointOf(lp));
    }
};
struct ResultShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM) {
        return (Self<H>(w)->*H)();
    }
};
struct PlainShape {
    template <auto H>
    static LRESULT Call(CWnd* w, WPARAM, LPARAM) {
        (Self<H>(w)->*H)();
        return 0;
    }
};

template <UINT Message>
struct ShapeOf;
#define VX_MESSAGE_SHAPE(message, shape) \
    template <>                          \
    struct ShapeOf<message> {            \
        using type = shape;              \
    }
VX_MESSAGE_SHAPE(WM_MOUSEMOVE, MouseShape);
VX_MESSAGE_SHAPE(WM_LBUTTONDOWN, MouseShape);
VX_MESSAGE_SHAPE(WM_LBUTTONUP, MouseShape);
VX_MESSAGE_SHAPE(WM_LBUTTONDBLCLK, MouseShape);
VX_MESSAGE_SHAPE(WM_RBUTTONDOWN, MouseShape);
VX_MESSAGE_SHAPE(WM_RBUTTONUP, MouseShape);
VX_MESSAGE_SHAPE(WM_RBUTTONDBLCLK, MouseShape);
VX_MESSAGE_SHAPE(WM_MBUTTONDOWN, MouseShape);
VX_MESSAGE_SHAPE(WM_MBUTTONUP, MouseShape);
VX_MESSAGE_SHAPE(WM_MBUTTONDBLCLK, MouseShape);
VX_MESSAGE_SHAPE(WM_KEYDOWN, KeyShape);
VX_MESSAGE_SHAPE(WM_KEYUP, KeyShape);
VX_MESSAGE_SHAPE(WM_CHAR, KeyShape);
VX_MESSAGE_SHAPE(WM_SYSKEYDOWN, KeyShape);
VX_MESSAGE_SHAPE(WM_SYSKEYUP, KeyShape);
VX_MESSAGE_SHAPE(WM_SYSCHAR, KeyShape);
VX_MESSAGE_SHAPE(WM_SETFOCUS, OtherWindowShape);
VX_MESSAGE_SHAPE(WM_KILLFOCUS, OtherWindowShape);
VX_MESSAGE_SHAPE(WM_PALETTECHANGED, OtherWindowShape);
VX_MESSAGE_SHAPE(WM_CAPTURECHANGED, CaptureChangedShape);
VX_MESSAGE_SHAPE(WM_CREATE, CreateShape);
VX_MESSAGE_SHAPE(WM_SETCURSOR, SetCursorShape);
VX_MESSAGE_SHAPE(WM_ERASEBKGND, EraseShape);
VX_MESSAGE_SHAPE(WM_ACTIVATE, ActivateShape);
VX_MESSAGE_SHAPE(WM_TIMER, TimerShape);
VX_MESSAGE_SHAPE(WM_WINDOWPOSCHANGED, WindowPosShape);
VX_MESSAGE_SHAPE(WM_SIZE, SizeShape);
VX_MESSAGE_SHAPE(WM_ENABLE, EnableShape);
VX_MESSAGE_SHAPE(WM_NCHITTEST, HitTestShape);
VX_MESSAGE_SHAPE(WM_QUERYNEWPALETTE, ResultShape);
VX_MESSAGE_SHAPE(WM_PAINT, PlainShape);
VX_MESSAGE_SHAPE(WM_DESTROY, PlainShape);
VX_MESSAGE_SHAPE(WM_CANCELMODE, PlainShape);
VX_MESSAGE_SHAPE(WM_SYSCOLORCHANGE, PlainShape);
#undef VX_MESSAGE_SHAPE

}  // namespace detail

template <UINT Message, auto Handler>
constexpr MessageMapEntry MapMessage() {
    return MessageMapEntry{Message, &detail::ShapeOf<Message>::type::template Call<Handler>};
}

// Any message, handled with its raw parameters: LRESULT (WPARAM, LPARAM).
template <UINT Message, auto Handler>
constexpr MessageMapEntry MapRawMessage() {
    return MessageMapEntry{Message, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {
                               return (detail::Self<Handler>(w)->*Handler)(wp, lp);
                           }};
}

}  // namespace vx
