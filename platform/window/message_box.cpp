/*
 * Passes message boxes to one observer shared by the whole program, whose answer becomes the
 * result. With no observer set, the text goes to stderr and the answer is IDOK. The lookup
 * functions split `type` into its button set and its default position, for code that draws a box
 * itself.
 */
#include "window/message_box.h"

#include <cstdio>
#include <iterator>

namespace {

vx::MessageBoxObserver& Observer() {
    static vx::MessageBoxObserver observer;
    return observer;
}

constexpr vx::MessageBoxButton kOk[] = {{IDOK, "OK"}};
constexpr vx::MessageBoxButton kOkCancel[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
constexpr vx::MessageBoxButton kAbortRetryIgnore[] = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
constexpr vx::MessageBoxButton kYesNoCancel[] = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
constexpr vx::MessageBoxButton kYesNo[] = {{IDYES, "&Yes"}, {IDNO, "&No"}};
constexpr vx::MessageBoxButton kRetryCancel[] = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    if (Observer()) return Observer()(body, title, type);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
    return IDOK;
}

namespace vx {

MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer) {
    // Moved out before the slot is overwritten, so the caller can put the old observer back later.
    MessageBoxObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

std::span<const MessageBoxButton> MessageBoxButtons(UINT type) {
    // The low four bits pick the set: 0x24 gives 4, Yes and No. Unknown values get OK alone. The
    // spans refer to static tables and stay valid.
    switch (type & 0xF) {
    case MB_OKCANCEL: return kOkCancel;
    case MB_ABORTRETRYIGNORE: return kAbortRetryIgnore;
    case MB_YESNOCANCEL: return kYesNoCancel;
    case MB_YESNO: return kYesNo;
    case MB_RETRYCANCEL: return kRetryCancel;
    default: return kOk;
    }
}

int MessageBoxDefaultButton(UINT type) {
    const auto buttons = MessageBoxButtons(type);
    // Counts from zero: 0x103 gives 1, which is No among Yes, No and Cancel. A position past the
    // last button falls back to the first.
    const std::size_t which = (type >> 8) & 0xF;
    return buttons[which < buttons.size() ? which : 0].id;
}

}  // namespace vx
