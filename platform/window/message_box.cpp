#include "window/message_box.h"

#include <cstdio>

namespace {

vx::MessageBoxObserver& Observer() {
    static vx::MessageBoxObserver observer;
    return observer;
}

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
    MessageBoxObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

}  // namespace vx
