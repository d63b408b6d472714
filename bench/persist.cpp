// Persistence costs: saving and loading one button with two 32 x 32 bitmap pictures in the
// binary stream and in the text bag, and loading a form file of 1,000 such buttons through the
// section splitter and one bag per section. Each load makes the button first, as a container
// does (created, then loaded instead of reset).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/control.h"
#include "gdi/bitmap.h"
#include "ole/memory_stream.h"
#include "ole/text_bag_sections.h"
#include "ole/text_property_bag.h"

namespace {

ComPtr<IPictureDisp> MakePicture(std::uint32_t seed) {
    std::vector<std::uint32_t> bits(32 * 32);
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint32_t>((i + seed) * 2654435761u) & 0xFFFFFF;
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = CreateBitmap(32, 32, 1, 32, bits.data());
    ComPtr<IPictureDisp> picture;
    OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, picture.PutVoid());
    return picture;
}

// A new button and the one reference that keeps it.
struct Button {
    Button() : control(new CVXCmdCtrl), unknown(ComPtr<IUnknown>::Adopt(control->GetControllingUnknown())) {}
    CVXCmdCtrl* control;
    ComPtr<IUnknown> unknown;
};

// A reset button with a caption, a tooltip, a bitmap Picture and a PictureDisabled of its own.
void Prepare(Button& button) {
    button.unknown.As<IPersistStreamInit>()->InitNew();
    button.control->SetText("&Next record");
    button.control->SetToolTip("Moves to the next record");
    button.control->SetPicture(MakePicture(1).Get());
    button.control->SetPictureDisabled(MakePicture(2).Get());
}

std::vector<BYTE> SaveStream(IUnknown* button) {
    ComPtr<IStream> stream;
    vx::CreateMemoryStream({}, stream.Put());
    ComPtr<IUnknown>(button).As<IPersistStreamInit>()->Save(stream.Get(), FALSE);
    return vx::StreamBytes(stream.Get());
}

std::string SaveBag(IUnknown* button) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>();
    ComPtr<IUnknown>(button).As<IPersistPropertyBag>()->Save(bag.Get(), FALSE, TRUE);
    return bag->Text();
}

void LoadBag(std::string_view text, int firstLine) {
    Button button;
    auto bag = vx::MakeCom<vx::TextPropertyBag>(text, "form.txt", firstLine);
    button.unknown.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
    benchmark::DoNotOptimize(button.control->nBevelWidth);
}

void BM_SaveStream(benchmark::State& state) {
    Button button;
    Prepare(button);
    for (auto _ : state) benchmark::DoNotOptimize(SaveStream(button.unknown.Get()));
}
BENCHMARK(BM_SaveStream)->Unit(benchmark::kMicrosecond);

void BM_LoadStream(benchmark::State& state) {
    Button saved;
    Prepare(saved);
    const std::vector<BYTE> bytes = SaveStream(saved.unknown.Get());
    for (auto _ : state) {
        Button button;
        ComPtr<IStream> stream;
        vx::CreateMemoryStream(bytes, stream.Put());
        button.unknown.As<IPersistStreamInit>()->Load(stream.Get());
        benchmark::DoNotOptimize(button.control->nBevelWidth);
    }
}
BENCHMARK(BM_LoadStream)->Unit(benchmark::kMicrosecond);

void BM_SaveBag(benchmark::State& state) {
    Button button;
    Prepare(button);
    for (auto _ : state) benchmark::DoNotOptimize(SaveBag(button.unknown.Get()));
}
BENCHMARK(BM_SaveBag)->Unit(benchmark::kMicrosecond);

void BM_LoadBag(benchmark::State& state) {
    Button saved;
    Prepare(saved);
    const std::string text = SaveBag(saved.unknown.Get());
    for (auto _ : state) LoadBag(text, 1);
}
BENCHMARK(BM_LoadBag)->Unit(benchmark::kMicrosecond);

// The creation alone, the floor under every load above.
void BM_CreateButton(benchmark::State& state) {
    for (auto _ : state) {
        Button button;
        benchmark::DoNotOptimize(button.control);
    }
}
BENCHMARK(BM_CreateButton)->Unit(benchmark::kMicrosecond);

void BM_LoadFormOf1000Buttons(benchmark::State& state) {
    Button saved;
    Prepare(saved);
    const std::string bag = SaveBag(saved.unknown.Get());
    std::string form = "# Form saved by vxhost\n";
    for (int i = 0; i < 1000; ++i) form += vx::FormatTextBagSection("Button" + std::to_string(i), bag);
    for (auto _ : state) {
        for (const vx::TextBagSection& section : vx::SplitTextBagSections(form)) {
            if (!section.name.empty()) LoadBag(section.text, section.firstLine);
        }
    }
    state.counters["bytes"] = static_cast<double>(form.size());
}
BENCHMARK(BM_LoadFormOf1000Buttons)->Unit(benchmark::kMillisecond);

}  // namespace
