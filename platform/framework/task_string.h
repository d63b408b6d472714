// A text handed out in task memory as the receiver frees it (CoTaskMemFree).
#pragma once

#include <cstring>
#include <string_view>

#include "com/bstr.h"
#include "com/task_memory.h"

namespace vx {

inline LPOLESTR TaskStringFromAnsi(std::string_view ansi) {
    const vx::OleString wide = WidenAnsi(ansi);
    auto* out = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    std::memcpy(out, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
    return out;
}

}  // namespace vx
