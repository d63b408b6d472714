// A stored binary property set is outside input: any bytes must load or be refused without
// reading out of bounds, and whatever a control loaded must save to a set that loads back
// into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../tests/platform/persist_test_control.h"
#include "ole/memory_stream.h"

namespace {

std::vector<BYTE> Save(const persist_test::ControlRef& control) {
    ComPtr<IStream> stream;
    vx::CreateMemoryStream({}, stream.Put());
    if (control.As<IPersistStreamInit>()->Save(stream.Get(), TRUE) != S_OK) __builtin_trap();
    return vx::StreamBytes(stream.Get());
}

HRESULT Load(const persist_test::ControlRef& control, std::span<const BYTE> bytes) {
    ComPtr<IStream> stream;
    vx::CreateMemoryStream(bytes, stream.Put());
    return control.As<IPersistStreamInit>()->Load(stream.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    persist_test::ControlRef control;
    if (FAILED(Load(control, std::span(data, size)))) return 0;
    std::vector<BYTE> saved = Save(control);
    persist_test::ControlRef again;
    if (Load(again, saved) != S_OK || Save(again) != saved) __builtin_trap();
    return 0;
}
