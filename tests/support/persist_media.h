// A control's property set saved and loaded the way a container does it, through
// IPersistStreamInit over a memory stream and IPersistPropertyBag over a text bag.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "com/unknown.h"
#include "ole/memory_stream.h"
#include "ole/persist.h"
#include "ole/text_property_bag.h"

namespace vx::testing {

inline std::vector<BYTE> SaveStream(IUnknown* control, BOOL clearDirty = TRUE) {
    ComPtr<IStream> stream;
    vx::CreateMemoryStream({}, stream.Put());
    EXPECT_EQ(ComPtr<IUnknown>(control).As<IPersistStreamInit>()->Save(stream.Get(), clearDirty), S_OK);
    return vx::StreamBytes(stream.Get());
}

inline HRESULT LoadStream(IUnknown* control, std::span<const BYTE> bytes) {
    ComPtr<IStream> stream;
    vx::CreateMemoryStream(bytes, stream.Put());
    return ComPtr<IUnknown>(control).As<IPersistStreamInit>()->Load(stream.Get());
}

inline std::string SaveBag(IUnknown* control, BOOL clearDirty = TRUE) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>();
    EXPECT_EQ(ComPtr<IUnknown>(control).As<IPersistPropertyBag>()->Save(bag.Get(), clearDirty, TRUE), S_OK);
    return bag->Text();
}

// The bag after the load, for its problems; `hr` receives Load's result when asked for.
inline ComPtr<vx::TextPropertyBag> LoadBag(IUnknown* control, std::string_view text, HRESULT* hr = nullptr) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>(text, "F.txt");
    const HRESULT loaded = ComPtr<IUnknown>(control).As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
    if (hr) *hr = loaded;
    else EXPECT_EQ(loaded, S_OK);
    return bag;
}

}  // namespace vx::testing
