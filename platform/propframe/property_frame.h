// The property frame: a dialog holding property pages for a set of objects, one page shown at a
// time below a row of page titles drawn as tabs (a click on one shows its page), with OK,
// Cancel, Apply and Help. Apply is enabled only while a page holds changes not yet applied.
// A container (or a control's "Properties" verb) opens it modally with OleCreatePropertyFrame
// (ole/property_page.h); a test container drives an open frame through this class. On Windows
// the system has its own.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "com/guid.h"
#include "com/unknown.h"
#include "ole/property_page.h"
#include "window/dialog.h"
#include "window/message_box.h"

inline constexpr int ID_APPLY_NOW = 0x3021;

namespace vx {

// The stock colour, font and picture pages by their class identifiers, any other page through
// the registry's InprocServer32 of its class (the module stays loaded while `modules` holds it).
class LoadedModules;
HRESULT CreatePropertyPage(REFCLSID clsid, LoadedModules& modules, ComPtr<IPropertyPage>& page);

class LoadedModules {
public:
    LoadedModules() = default;
    LoadedModules(const LoadedModules&) = delete;
    LoadedModules& operator=(const LoadedModules&) = delete;
    ~LoadedModules();
    void Hold(HMODULE module) { modules_.push_back(module); }

private:
    std::vector<HMODULE> modules_;
};

class PropertyFrame {
public:
    PropertyFrame(std::string caption, std::vector<ComPtr<IUnknown>> objects,
                  std::vector<ComPtr<IPropertyPage>> pages);
    // Pages of those classes (a class that cannot be made is left out).
    PropertyFrame(std::string caption, std::vector<ComPtr<IUnknown>> objects, std::span<const CLSID> pages);
    ~PropertyFrame();
    PropertyFrame(const PropertyFrame&) = delete;
    PropertyFrame& operator=(const PropertyFrame&) = delete;

    // Opens the frame modeless, showing the first page.
    BOOL Open(HWND owner);
    // Runs it modally (the modal observer plays the user); IDOK or IDCANCEL.
    INT_PTR RunModal(HWND owner);
    void Close();

    [[nodiscard]] HWND window() const { return window_; }
    [[nodiscard]] std::size_t PageCount() const { return pages_.size(); }
    [[nodiscard]] std::string PageTitle(std::size_t index) const;
    [[nodiscard]] std::size_t ActivePage() const { return active_; }
    BOOL SelectPage(std::size_t index);
    // The shown page's window.
    [[nodiscard]] HWND PageWindow() const;
    [[nodiscard]] BOOL ApplyEnabled() const;

    // The frame's buttons.
    HRESULT Apply();
    void ClickOk();
    void ClickCancel();
    // The shown page's Help; when it gives none, its help file at its help context.
    HRESULT Help();

private:
    struct Site;
    struct Page {
        ComPtr<IPropertyPage> page;
        ComPtr<Site> site;
        PROPPAGEINFO info{};
        HWND window = nullptr;
        bool activated = false;
    };
    static INT_PTR CALLBACK FrameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize(HWND dialog);
    void Layout();
    void PaintTabs() const;
    void UpdateApplyButton();
    void DeactivatePages();
    BOOL ActivatePage(Page& page);
    std::vector<BYTE> BuildTemplate() const;

    std::string caption_;
    std::vector<ComPtr<IUnknown>> objects_;
    LoadedModules modules_;
    std::vector<Page> pages_;
    std::size_t active_ = 0;
    HWND window_ = nullptr;
    bool modal_ = false;
    RECT pageArea_{};
    std::vector<RECT> titles_;  // the page titles' places, as Layout put them
};

}  // namespace vx
