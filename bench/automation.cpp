// The automation surface's speed: a property put and get by DISPID and by name, and a reset
// that reads a full INI section.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "VXCmdLib.h"
#include "com/invoke.h"
#include "com/variant_value.h"
#include "control/control.h"
#include "designtime/defaults.h"
#include "system/paths.h"
#include "system/profile.h"
#include "system/resources.h"

namespace {

namespace dispid = VXCmdLib::_DVXCmd;

// A button without a container, reached through its IDispatch.
class Button {
public:
    // The creation reference belongs to this class and is given back in the destructor; the
    // IDispatch asked for here is a second, separate reference held by dispatch_.
    Button() : control_(new CVXCmdCtrl) {
        control_->ExternalQueryInterface(IID_IDispatch, dispatch_.PutVoid());
        control_->SetControlSize(100, 30);
    }
    ~Button() {
        // The interface goes first, which leaves the creation reference as the last one this class
        // holds. Without the Reset, dispatch_ would keep the control alive past ExternalRelease,
        // until the members are destroyed.
        dispatch_.Reset();
        control_->ExternalRelease();
    }
    // A copy would hold the same raw control_ and release its creation reference a second time.
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    IDispatch* dispatch() const { return dispatch_.Get(); }
    CVXCmdCtrl& control() { return *control_; }

private:
    CVXCmdCtrl* control_;
    ComPtr<IDispatch> dispatch_;
};

void BM_PutByDispid(benchmark::State& state) {
    Button button;
    // Made once outside the loop, so the timing covers the put and not the building of the
    // argument.
    vx::Variant colour(0x00123456);
    for (auto _ : state) benchmark::DoNotOptimize(vx::PutProperty(button.dispatch(), dispid::LightColor, *colour.Get()));
}
BENCHMARK(BM_PutByDispid);

void BM_GetByDispid(benchmark::State& state) {
    Button button;
    vx::Variant result;
    for (auto _ : state) benchmark::DoNotOptimize(vx::GetProperty(button.dispatch(), dispid::BevelWidth, result.Put()));
}
BENCHMARK(BM_GetByDispid);

// A put that moves the caption: the layout pass measures the caption with the real font.
void BM_PutWithLayoutByDispid(benchmark::State& state) {
    Button button;
    // The caption must be set before the loop, because the cost wanted here is that of measuring
    // this text.
    button.control().SetText("&Next record");
    vx::Variant width(3);
    for (auto _ : state) benchmark::DoNotOptimize(vx::PutProperty(button.dispatch(), dispid::BevelWidth, *width.Get()));
}
BENCHMARK(BM_PutWithLayoutByDispid);

void BM_PutByName(benchmark::State& state) {
    Button button;
    vx::Variant colour(0x00123456);
    for (auto _ : state) {
        // The id starts unknown on each pass and the lookup is inside the timed loop, so the
        // difference from BM_PutByDispid is the price of finding the name.
        DISPID id = DISPID_UNKNOWN;
        vx::GetIDOfName(button.dispatch(), std::u16string_view(u"LightColor"), &id);
        benchmark::DoNotOptimize(vx::PutProperty(button.dispatch(), id, *colour.Get()));
    }
}
BENCHMARK(BM_PutByName);

void BM_GetByName(benchmark::State& state) {
    Button button;
    vx::Variant result;
    for (auto _ : state) {
        DISPID id = DISPID_UNKNOWN;
        vx::GetIDOfName(button.dispatch(), std::u16string_view(u"BevelWidth"), &id);
        benchmark::DoNotOptimize(vx::GetProperty(button.dispatch(), id, result.Put()));
    }
}
BENCHMARK(BM_GetByName);

// Ids 2000 and 2001 are the ones handed to CVXCmdDefaults below, and their texts must equal the
// file and section names that the benchmark writes. The key texts must likewise match kFullSection
// letter for letter: 2002 gives BevelWidth, whose value there is 3.
const vx::StringEntry kStoreStrings[] = {
    {2000, "BL4WIN.INI"},      {2001, "VXCmd Settings"}, {2002, "BevelWidth"},      {2004, "ButtonState"},
    {2005, "CaptionPosition"}, {2006, "ChiselText"},     {2007, "MouseFocus"},      {2008, "MultiLine"},
    {2010, "SizePicture"},     {2011, "Toggle"},         {2012, "ZoomFactor"},      {2013, "Style"},
    {2014, "ChiselColor"},     {2015, "BorderColor"},    {2016, "DisabledColor"},   {2017, "LightColor"},
    {2018, "ShadeColor"},      {2019, "BackColor"},      {2020, "ForeColor"},       {2023, "MousePointer"},
    {2026, "Height"},          {2027, "Width"},          {2028, "MS Sans Serif"},   {2029, "Font Bold"},
    {2030, "Font Italic"},     {2031, "Font Name"},      {2032, "Font Size"},       {2033, "Font Strikethru"},
    {2034, "Font Underline"},  {2035, "BorderStyle"},
};

// Every key the store knows, as "Save As Default" writes them.
const std::pair<const char*, const char*> kFullSection[] = {
    {"BevelWidth", "3"},          {"BorderStyle", "2"},         {"ButtonState", "1"},
    {"CaptionPosition", "1"},     {"ChiselText", "1"},          {"MouseFocus", "1"},
    {"MultiLine", "1"},           {"SizePicture", "0"},         {"Toggle", "0"},
    {"ZoomFactor", "1."},         {"Style", "0"},               {"ChiselColor", "-2147483628"},
    {"BorderColor", "-2147483642"}, {"DisabledColor", "-2147483631"}, {"LightColor", "-2147483628"},
    {"ShadeColor", "-2147483632"}, {"BackColor", "-2147483633"}, {"ForeColor", "-2147483630"},
    {"MousePointer", "0"},        {"Font Name", "MS Sans Serif"}, {"Font Size", "8."},
    {"Font Bold", "0"},           {"Font Italic", "0"},         {"Font Underline", "0"},
    {"Font Strikethru", "0"},     {"Height", "30"},             {"Width", "100"},
};

// The order of the setup matters: strings, then the folder, then the INI file, then the store, and
// the button last.
void BM_ResetWithFullIniSection(benchmark::State& state) {
    auto strings = vx::RegisterModuleResources(nullptr, {}, kStoreStrings);
    char pattern[] = "/tmp/vxbench-ini-XXXXXX";
    // mkdtemp writes the final name over the X characters, which is why pattern is a writable
    // array and not a literal.
    const std::filesystem::path folder = mkdtemp(pattern);
    // A profile file named without a path is looked for in the Windows directory, so this has to
    // come before the writes for BL4WIN.INI to land in the temporary folder.
    vx::SetWindowsDirectory(folder);
    for (auto [key, value] : kFullSection) WritePrivateProfileStringA("VXCmd Settings", key, value, "BL4WIN.INI");
    CVXCmdDefaults store(2000, 2001);
    // Set before the button is made, because its constructor already reads Width and Height
    // through this pointer; with 100 and 30 in the section it calls SetInitialSize(100, 30).
    g_pDefaults = &store;
    {
        // The inner block destroys the button while the store is still in place.
        Button button;
        for (auto _ : state) button.control().OnResetState();
    }
    // The store is a local, so the global pointer must be cleared before the function returns, or
    // the next control constructed would read through a dangling pointer.
    g_pDefaults = nullptr;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ResetWithFullIniSection);

}  // namespace
