// The ambient properties a site offers its control, with the values a fresh site starts with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/variant_value.h"

namespace vxhost {

class Ambients {
public:
    // UserMode True, UIDead False, DisplayAsDefault False, DisplayName `name`, BackColor 0x8000000F.
    explicit Ambients(const std::string& displayName);

    // The DISPID of an ambient the host offers, by its script name, or nothing.
    static std::optional<DISPID> IdOf(std::string_view name);
    // Converts to the ambient's type; false (nothing changed) when the value does not convert.
    bool Set(DISPID id, const vx::Variant& value);
    const vx::Variant* Find(DISPID id) const;
    // BackColor as the colour it stands for now (0x00BBGGRR), system colours looked up.
    COLORREF BackColorRgb() const;

private:
    struct Entry {
        DISPID id;
        vx::Variant value;
    };
    std::vector<Entry> entries_;
};

}  // namespace vxhost
