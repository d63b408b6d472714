/*
 * Hosts COM property pages in a dialog whose template is built in memory from the page titles and
 * the button table. Open and RunModal pass the frame's pointer to FrameProc, whose WM_INITDIALOG
 * gives the pages their sites and objects, lays the controls out in pixels and selects the first
 * page. A page is activated when it is first selected, then only hidden and shown. Pages report
 * changes through their Site, which enables or disables Apply; OK applies and then ends the
 * dialog. Pages must be deactivated and let go of their objects before the window and the frame
 * go.
 */
#include "propframe/property_frame.h"

#include <algorithm>

#include "com/bstr.h"
#include "com/object.h"
#include "com/task_memory.h"
#include "propframe/page_tabs.h"
#include "system/help.h"
#include "window/capture_focus.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"

namespace vx {
namespace {

constexpr int kMargin = 6;
constexpr int kTitleHeight = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// The title of page i has control id 100 + i, and FrameProc subtracts the base to find the page.
// Button ids must therefore stay outside the range the pages use.
constexpr WORD kFirstTitleId = 100;

struct FrameButton {
    int id;
    const char* text;
    DWORD style;
};
// Listed left to right; Layout walks the table backwards from the right edge.
constexpr FrameButton kButtons[] = {
    {IDOK, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, "Cancel", BS_PUSHBUTTON},
    {ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON},
    {IDHELP, "&Help", BS_PUSHBUTTON},
};

std::string Narrow(LPCOLESTR text) { return text ? NarrowAnsi(text) : std::string(); }

// The page allocates these strings with the task allocator and the receiver frees them. Clearing
// the structure afterwards leaves no stale pointers behind.
void FreePageInfo(PROPPAGEINFO& info) {
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
    info = PROPPAGEINFO{};
}

}  // namespace

// What a page sees of its frame. A page may keep its reference to the site longer than the frame
// lives, so `frame` is a plain pointer that the frame's destructor nulls; status calls after that
// do nothing.
struct PropertyFrame::Site final : ComObject<Site, IPropertyPageSite> {
    explicit Site(PropertyFrame* owner) : frame(owner) {}
    PropertyFrame* frame;
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) override {
        if (frame) frame->UpdateApplyButton();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* lcid) override {
        if (!lcid) return E_POINTER;
        *lcid = 0x0409;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown** container) override {
        if (container) *container = nullptr;
        return E_NOTIMPL;
    }
    // S_FALSE tells the page that the frame did not use the keystroke.
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
};

PropertyFrame::PropertyFrame(std::string caption, std::vector<ComPtr<IUnknown>> objects,
                             std::vector<ComPtr<IPropertyPage>> pages)
    : caption_(std::move(caption)), objects_(std::move(objects)) {
    for (auto& page : pages) {
        if (!page) continue;
        Page entry;
        entry.page = std::move(page);
        entry.site = MakeCom<Site>(this);
        // Asked before any window exists, because BuildTemplate needs the titles and Layout the
        // sizes.
        entry.page->GetPageInfo(&entry.info);
        pages_.push_back(std::move(entry));
    }
}

namespace {
// A bare {} would fit both the vector and the span constructor, so this gives the delegating call
// a definite type.
std::vector<ComPtr<IPropertyPage>> NoPages() { return {}; }
}  // namespace

// Delegates with no pages so that modules_ already exists when CreatePropertyPage hands it the
// modules it loads. Skipped classes leave no gap: page indices count only the pages made.
PropertyFrame::PropertyFrame(std::string caption, std::vector<ComPtr<IUnknown>> objects, std::span<const CLSID> pages)
    : PropertyFrame(std::move(caption), std::move(objects), NoPages()) {
    for (const CLSID& clsid : pages) {
        ComPtr<IPropertyPage> page;
        if (FAILED(CreatePropertyPage(clsid, modules_, page)) || !page) continue;
        Page entry;
        entry.page = std::move(page);
        entry.site = MakeCom<Site>(this);
        entry.page->GetPageInfo(&entry.info);
        pages_.push_back(std::move(entry));
    }
}

PropertyFrame::~PropertyFrame() {
    Close();
    for (Page& page : pages_) {
        page.site->frame = nullptr;
        FreePageInfo(page.info);
    }
    pages_.clear();  // the pages go before the modules that serve them
}

// Items carry no positions, since Layout places them in pixels once the window exists. The titles
// need SS_NOTIFY, as a static control otherwise sends no click.
std::vector<BYTE> PropertyFrame::BuildTemplate() const {
    DialogTemplate frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    frame.cx = 200;
    frame.cy = 150;
    frame.title = caption_ + " Properties";
    for (std::size_t i = 0; i < pages_.size(); ++i)
        frame.items.push_back({SS_CENTER | SS_NOTIFY | WS_VISIBLE, 0, 0, 0, 10, 8, static_cast<WORD>(kFirstTitleId + i),
                               kStaticAtom, {Narrow(pages_[i].info.pszTitle), std::nullopt}});
    for (const FrameButton& button : kButtons)
        frame.items.push_back({button.style | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 10, 10, static_cast<WORD>(button.id),
                               kButtonAtom, {button.text, std::nullopt}});
    return BuildDialogTemplate(frame);
}

INT_PTR CALLBACK PropertyFrame::FrameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        reinterpret_cast<PropertyFrame*>(lParam)->Initialize(dialog);
        return TRUE;
    }
    // Messages that arrive before WM_INITDIALOG find no pointer here and are left to the default
    // handling.
    auto* frame = reinterpret_cast<PropertyFrame*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (!frame) return FALSE;
    // A modal dialog ended by EndDialog reaches its page cleanup here, as does a window destroyed
    // from outside. After Close the pages are already inactive, and their `activated` flags keep
    // Deactivate from running twice.
    if (message == WM_DESTROY) {
        frame->DeactivatePages();
        frame->window_ = nullptr;
        return FALSE;
    }
    if (message == WM_PAINT) {
        frame->PaintTabs();
        return TRUE;
    }
    // A click on a button (BN_CLICKED) or on a page's title (STN_CLICKED, the same code).
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    const WORD id = LOWORD(wParam);
    switch (id) {
    case IDOK: frame->ClickOk(); return TRUE;
    case IDCANCEL: frame->ClickCancel(); return TRUE;
    case ID_APPLY_NOW: frame->Apply(); return TRUE;
    case IDHELP: frame->Help(); return TRUE;
    default:
        // With three pages, ids 100 to 102 pass and become indices 0 to 2.
        if (id < kFirstTitleId || id >= kFirstTitleId + frame->pages_.size()) return FALSE;
        frame->SelectPage(id - kFirstTitleId);
        return TRUE;
    }
}

BOOL PropertyFrame::Open(HWND owner) {
    if (window_) return FALSE;
    const std::vector<BYTE> bytes = BuildTemplate();
    // Set before the dialog is created: WM_INITDIALOG runs inside the create call and activates
    // the first page, which is told whether it is modal.
    modal_ = false;
    HWND dialog = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), owner, FrameProc,
                                             reinterpret_cast<LPARAM>(this));
    if (!dialog) return FALSE;
    ShowWindow(dialog, SW_SHOW);
    return TRUE;
}

// Returns the value given to EndDialog, IDOK or IDCANCEL, or -1 when the dialog could not be made.
INT_PTR PropertyFrame::RunModal(HWND owner) {
    const std::vector<BYTE> bytes = BuildTemplate();
    modal_ = true;
    return DialogBoxIndirectParamA(nullptr, bytes.data(), bytes.size(), owner, FrameProc,
                                   reinterpret_cast<LPARAM>(this));
}

void PropertyFrame::Initialize(HWND dialog) {
    // Comes first because SelectPage and UpdateApplyButton return at once without a window, and
    // Layout finds the controls through it.
    window_ = dialog;
    std::vector<IUnknown*> objects;
    for (auto& object : objects_) objects.push_back(object.Get());
    for (Page& page : pages_) {
        // Site and objects must be in place before SelectPage activates a page, which then fills
        // its controls from those objects.
        page.page->SetPageSite(page.site.Get());
        page.page->SetObjects(static_cast<ULONG>(objects.size()), objects.data());
    }
    Layout();
    if (!pages_.empty()) SelectPage(0);
    UpdateApplyButton();
    // The user starts on the first page's first field rather than on OK.
    if (HWND page = PageWindow(); HWND first = page ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr) SetFocus(first);
}

// Titles along the top, the page area below them as large as the largest page, the buttons
// under it on the right.
void PropertyFrame::Layout() {
    SIZE area{0, 0};
    for (const Page& page : pages_) {
        area.cx = std::max(area.cx, page.info.size.cx);
        area.cy = std::max(area.cy, page.info.size.cy);
    }
    // Four buttons need 4 * (75 + 6) - 6 = 318 pixels, the least width of the page area. Pages of
    // at most 300 by 200 thus get the area {6, 28, 324, 228}.
    const int buttonsWidth = static_cast<int>(std::size(kButtons)) * (kButtonWidth + kMargin) - kMargin;
    area.cx = std::max<LONG>(area.cx, buttonsWidth);
    pageArea_ = {kMargin, kMargin + kTitleHeight + kMargin, kMargin + area.cx, kMargin + kTitleHeight + kMargin + area.cy};
    titles_.clear();
    int x = kMargin;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        HWND title = GetDlgItem(window_, static_cast<int>(kFirstTitleId + i));
        // Estimates the text at seven pixels a character: "Color" gets 5 * 7 + 8 = 43, while
        // "Font" would get 36 and is raised to 40.
        const int width = std::max(40, static_cast<int>(Narrow(pages_[i].info.pszTitle).size()) * 7 + 8);
        MoveWindow(title, x, kMargin, width, kTitleHeight, FALSE);
        titles_.push_back({x, kMargin, x + width, kMargin + kTitleHeight});
        // Each title's tab reaches two pixels past it, so neighbouring tabs touch.
        x += width + 4;
    }
    int right = pageArea_.right;
    const int top = pageArea_.bottom + kMargin;
    // From a right edge of 324, Help lands at x 249, Apply at 168, Cancel at 87 and OK at 6.
    for (auto it = std::rbegin(kButtons); it != std::rend(kButtons); ++it) {
        MoveWindow(GetDlgItem(window_, it->id), right - kButtonWidth, top, kButtonWidth, kButtonHeight, FALSE);
        right -= kButtonWidth + kMargin;
    }
    RECT frame;
    GetWindowRect(window_, &frame);
    MoveWindow(window_, frame.left, frame.top, pageArea_.right + kMargin + 2, top + kButtonHeight + kMargin + 2, FALSE);
}

// IPropertyPage does not hand out its window, so the page's window is found by comparing the
// window list before and after Activate: the first new direct child of the frame is taken. If
// there is none, `window` stays null.
BOOL PropertyFrame::ActivatePage(Page& page) {
    if (page.activated) return TRUE;
    std::vector<HWND> before = AllWindows();
    if (FAILED(page.page->Activate(window_, &pageArea_, modal_ ? TRUE : FALSE))) return FALSE;
    page.activated = true;
    for (HWND each : AllWindows()) {
        if (GetParent(each) == window_ && std::find(before.begin(), before.end(), each) == before.end()) {
            page.window = each;
            break;
        }
    }
    return TRUE;
}

BOOL PropertyFrame::SelectPage(std::size_t index) {
    if (index >= pages_.size() || !window_) return FALSE;
    // The index check above also proves pages_ is not empty, so active_ can be used here.
    // Selecting the shown page again does not hide it.
    if (pages_[active_].activated && active_ != index) pages_[active_].page->Show(SW_HIDE);
    active_ = index;
    const RECT tabs = PageTabsArea(titles_, pageArea_);
    InvalidateRect(window_, &tabs, TRUE);
    if (!ActivatePage(pages_[index])) return FALSE;
    pages_[index].page->Show(SW_SHOW);
    return TRUE;
}

void PropertyFrame::PaintTabs() const {
    PAINTSTRUCT paint;
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(window_, &paint);
    PaintPageTabs(dc, titles_, active_, pageArea_);
    EndPaint(window_, &paint);
}

std::string PropertyFrame::PageTitle(std::size_t index) const {
    return index < pages_.size() ? Narrow(pages_[index].info.pszTitle) : std::string();
}

HWND PropertyFrame::PageWindow() const { return active_ < pages_.size() ? pages_[active_].window : nullptr; }

BOOL PropertyFrame::ApplyEnabled() const {
    HWND apply = window_ ? GetDlgItem(window_, ID_APPLY_NOW) : nullptr;
    return apply && IsWindowEnabled(apply);
}

void PropertyFrame::UpdateApplyButton() {
    if (!window_) return;
    // IsPageDirty answers S_OK for changed and S_FALSE for unchanged. Both count as success, so
    // the test compares with S_OK instead of using SUCCEEDED. Pages not yet activated are not
    // asked.
    const bool dirty = std::any_of(pages_.begin(), pages_.end(),
                                   [](const Page& page) { return page.activated && page.page->IsPageDirty() == S_OK; });
    EnableWindow(GetDlgItem(window_, ID_APPLY_NOW), dirty ? TRUE : FALSE);
}

// Applies the changed pages in order and stops at the first failure, bringing that page forward.
// Pages before it stay applied, those after it keep their changes pending, and the button is
// worked out again either way.
HRESULT PropertyFrame::Apply() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        if (!page.activated || page.page->IsPageDirty() != S_OK) continue;
        const HRESULT hr = page.page->Apply();
        if (FAILED(hr)) {
            SelectPage(i);
            UpdateApplyButton();
            return hr;
        }
    }
    UpdateApplyButton();
    return S_OK;
}

void PropertyFrame::ClickOk() {
    // A failed Apply keeps the frame open on the page that refused.
    if (FAILED(Apply())) return;
    if (modal_) {
        EndDialog(window_, IDOK);
    } else {
        Close();
    }
}

void PropertyFrame::ClickCancel() {
    if (modal_) {
        EndDialog(window_, IDCANCEL);
    } else {
        Close();
    }
}

// Any answer but S_OK from the page, failures included, falls through to the help file; S_FALSE
// means there is none.
HRESULT PropertyFrame::Help() {
    if (active_ >= pages_.size()) return E_UNEXPECTED;
    Page& page = pages_[active_];
    const HRESULT hr = page.page->Help(u"");
    if (hr == S_OK) return hr;
    if (!page.info.pszHelpFile) return S_FALSE;
    return WinHelpA(window_, Narrow(page.info.pszHelpFile).c_str(), HELP_CONTEXT, page.info.dwHelpContext) ? S_OK
                                                                                                        : E_FAIL;
}

// Deactivate comes first, while the page still has its objects and site; the null calls then make
// it release both.
void PropertyFrame::DeactivatePages() {
    for (Page& page : pages_) {
        if (page.activated) page.page->Deactivate();
        page.activated = false;
        page.window = nullptr;
        page.page->SetObjects(0, nullptr);
        page.page->SetPageSite(nullptr);
    }
}

void PropertyFrame::Close() {
    if (!window_) return;
    DeactivatePages();
    // Cleared before DestroyWindow, so a late status change finds no window and a nested Close
    // returns at once. A modal window is not destroyed here, because the dialog's own loop does
    // that after EndDialog.
    HWND window = std::exchange(window_, nullptr);
    if (!modal_) DestroyWindow(window);
}

}  // namespace vx

// The unnamed parameters (position, locale, reserved) are ignored. OK and Cancel both return S_OK;
// E_FAIL means the dialog could not be run.
HRESULT OleCreatePropertyFrame(HWND owner, UINT, UINT, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, CLSID* pages, LCID, DWORD, void*) {
    // A null array is accepted when its count is zero.
    if ((objectCount && !objects) || (pageCount && !pages)) return E_POINTER;
    std::vector<ComPtr<IUnknown>> held;
    for (ULONG i = 0; i < objectCount; ++i) held.emplace_back(objects[i]);
    vx::PropertyFrame frame(caption ? NarrowAnsi(caption) : std::string(), std::move(held),
                            std::span<const CLSID>(pages, pageCount));
    return frame.RunModal(owner) == -1 ? E_FAIL : S_OK;
}
