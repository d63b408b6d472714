// Persistence tests: the fixture's button saved in either medium and loaded into a second
// button in the same container, the way a container creates a control from its saved set
// (sited, then loaded; never reset).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render_fixture.h"

namespace vxtest {

enum class Medium { stream, bag };
inline const char* NameOf(Medium medium) { return medium == Medium::stream ? "stream" : "bag"; }
inline constexpr Medium kBothMedia[] = {Medium::stream, Medium::bag};

// A button made by the class and sited, as loading finds it; it holds one reference.
class LoadedButton {
public:
    explicit LoadedButton(IOleClientSite* site);
    ~LoadedButton();
    LoadedButton(const LoadedButton&) = delete;
    LoadedButton& operator=(const LoadedButton&) = delete;

    HRESULT LoadStream(std::span<const BYTE> bytes);
    // The bag's problems, "F.txt:N: ..." each.
    std::vector<std::string> LoadBag(std::string_view text, HRESULT* hr = nullptr);

    CVXCmdCtrl* operator->() const { return control_; }
    CVXCmdCtrl& operator*() const { return *control_; }
    IUnknown* Unknown() const { return unknown_.Get(); }

private:
    CVXCmdCtrl* control_;
    ComPtr<IUnknown> unknown_;
};

// Every persisted row of a button as "Name=value" lines, the base part included, pictures as
// their kind and their file's format and bytes, so that a failure shows the rows that differ.
std::vector<std::string> PersistedRows(CVXCmdCtrl& control);

// The button painted into a canvas of width x height, bounds at its origin.
std::unique_ptr<Canvas> PaintButton(CVXCmdCtrl& control, int width, int height);
// Every pixel of a canvas, row by row.
std::vector<COLORREF> PixelsOf(const Canvas& canvas);

class PersistenceTest : public RenderTest {
protected:
    IUnknown* Unknown() const { return button->GetControllingUnknown(); }
    // Saves the fixture's button in `medium` and loads the set into `into`.
    void SaveAndLoad(Medium medium, LoadedButton& into);
    // A button of the fixture's container loaded from a text set.
    std::unique_ptr<LoadedButton> LoadText(std::string_view text, std::vector<std::string>* problems = nullptr);
};

}  // namespace vxtest
