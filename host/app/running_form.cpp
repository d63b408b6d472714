/*
 * Turns a parsed form file into live windows and back into text. The constructor sizes the screen,
 * makes and subclasses the form window, then creates the items in file order, reporting and
 * skipping what fails. FormProc finds the object through the window's user data and hands it
 * painting and field notifications. The mode switch, the record-action check, the editing calls
 * and Save all work on items_, and the edits set modified_. The controls are held by form_, so an
 * Item only borrows its control's pointer, looked up by name.
 */
#include "app/running_form.h"

#include <algorithm>

#include "app/static_text.h"
#include "com/variant_value.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/rect.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "ole/control_site.h"
#include "ole/dispids.h"
#include "ole/inplace.h"
#include "ole/persist.h"
#include "session.h"
#include "window/capture_focus.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"
#include "world/host_error.h"
#include "world/hresult_text.h"

namespace vxhost {
namespace {

// OLE_COLOR to COLORREF: a system colour by its index, else the RGB value itself.
COLORREF ColourOf(DWORD colour) {
    // For example 0x8000000F asks for system colour 15, while 0x00FF8040 is used as it stands. Any
    // other high byte is masked off.
    return (colour & 0xFF000000) == 0x80000000 ? GetSysColor(static_cast<int>(colour & 0xFF)) : colour & 0xFFFFFF;
}

constexpr LONG kGridStep = 8;  // design mode's dots, in pixels

// The form window's procedure as the running form subclasses it: the form paints its own
// background and hears its fields; everything else goes to the window's own procedure.
LRESULT FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null once the destructor has cleared the user data; messages then take the default
    // procedure.
    auto* form = reinterpret_cast<RunningForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (form && message == WM_ERASEBKGND) return 1;  // the paint fills the background itself
    if (form && message == WM_COMMAND) {
        form->Command(wParam, lParam);
        return 0;
    }
    if (form && message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        form->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    return form ? CallWindowProcA(form->windowProc(), window, message, wParam, lParam)
                : DefWindowProcA(window, message, wParam, lParam);
}

// Null when the object has no in-place interface, so users of Item::window have to test it.
HWND WindowOfControl(IUnknown* object) {
    HWND window = nullptr;
    if (const auto inPlace = ComPtr<IUnknown>(object).As<IOleInPlaceObject>()) inPlace->GetWindow(&window);
    return window;
}

std::string Where(const FormItem& item, const std::string& source) {
    return source + ':' + std::to_string(item.line) + ": ";
}

}  // namespace

// An item without a size gives an empty rectangle at its position.
RECT ItemRect(const RunningForm::Item& item) {
    const SIZE size = item.item.size.value_or(SIZE{0, 0});
    return {item.item.at.x, item.item.at.y, item.item.at.x + size.cx, item.item.at.y + size.cy};
}

// The screen size is settled first because it can be refused, and the throw then comes before any
// window exists. Everything after it reports to `problems` and carries on.
RunningForm::RunningForm(FormFile file, std::ostream& events, std::ostream& problems)
    : properties_(std::move(file.form)), notes_(std::move(file.formNotes)), itemFont_(CreateFormItemFont()) {
    // The screen is the form's client area.
    if (!vx::SetScreenSize(properties_.size.cx, properties_.size.cy)) {
        throw HostError(file.source + ": the form is too large: " + std::to_string(properties_.size.cx) + " x " +
                        std::to_string(properties_.size.cy) + " pixels, where a window holds at most " +
                        std::to_string(vx::kMaxSurfacePixels));
    }
    form_ = std::make_unique<Form>(events);
    window_ = form_->window().handle();
    SetWindowTextA(window_, properties_.caption.c_str());
    // The pointer goes in before the procedure, so FormProc finds its form from the first message
    // on. The procedure it replaces is kept for the messages FormProc passes along and for the
    // destructor to put back.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    windowProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormProc)));

    for (const std::string& problem : file.problems) problems << problem << '\n';
    for (const std::string& problem : file.formBag->Problems()) problems << problem << '\n';
    for (FormItem& formItem : file.items) {
        Item item{std::move(formItem)};
        if (!PlacedRect(item.item.at, item.item.size.value_or(SIZE{0, 0}))) {
            problems << Where(item.item, file.source) << item.item.name << " reaches past the largest coordinate; it is left out\n";
            continue;
        }
        // CreateControl reports its own failure and the item is dropped. A field whose window
        // could not be made is kept, with a null window.
        if (item.item.IsControl() && !CreateControl(item, file.source, problems)) continue;
        if (!item.item.IsControl()) item.window = CreateItemWindow(item.item);
        for (const std::string& problem : item.item.bag->Problems()) problems << problem << '\n';
        items_.push_back(std::move(item));
    }
    InvalidateRect(window_, nullptr, TRUE);
}

// The members, form_ among them, are destroyed after this body. Unhooking first keeps any message
// the window gets during that time from reaching a RunningForm whose items_ are already gone.
RunningForm::~RunningForm() {
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc_));
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
}

// Creates the control from its saved property bag, then brings its size in line with the file.
// False means that nothing was made and the reason was reported; a refused size is reported too,
// but the control stays.
bool RunningForm::CreateControl(Item& item, const std::string& source, std::ostream& problems) {
    const ComPtr<vx::TextPropertyBag> bag = item.item.bag;
    const auto load = [&bag](IUnknown* object) {
        const auto persist = ComPtr<IUnknown>(object).As<IPersistPropertyBag>();
        return persist ? persist->Load(bag.Get(), nullptr) : E_NOINTERFACE;
    };
    // The size stored with the control stands unless the file asks for another.
    const HRESULT hr = form_->New(item.item.name, item.item.className, Placement{std::nullopt, item.item.at}, load);
    if (FAILED(hr)) {
        problems << Where(item.item, source) << item.item.name << " (" << item.item.className << ") "
                 << (hr == REGDB_E_CLASSNOTREG ? "is no registered control" : "cannot be created: " + HresultText(hr))
                 << "; it is left out\n";
        return false;
    }
    item.control = form_->Find(item.item.name);
    item.window = WindowOfControl(item.control->object());
    SIZE size = {};
    HRESULT sized = S_OK;
    // SetSize is called only on a difference: a control that loaded at 100 x 30 is left alone if
    // the file says 100 x 30, and resized if the file says 120 x 30. A control that cannot tell
    // its size is sized as well.
    if (item.item.size && (FAILED(item.control->GetSize(size)) || size.cx != item.item.size->cx ||
                           size.cy != item.item.size->cy)) {
        sized = item.control->SetSize(*item.item.size);
    }
    if (FAILED(sized)) {
        problems << Where(item.item, source) << item.item.name << " cannot be " << item.item.size->cx << " x "
                 << item.item.size->cy << " pixels (" << HresultText(sized) << "); it keeps its own size\n";
    }
    // The item records what the control really has, which may differ from what was asked, so that
    // ItemRect matches the screen. This also fills in the size when the file gave none.
    if (SUCCEEDED(item.control->GetSize(size))) item.item.size = size;
    AnswerQueryMethod(item.item.name);
    return true;
}

HWND RunningForm::CreateItemWindow(const FormItem& item) {
    const RECT rect = {item.at.x, item.at.y, item.at.x + item.size.value_or(SIZE{0, 0}).cx,
                       item.at.y + item.size.value_or(SIZE{0, 0}).cy};
    if (item.className == kLabelClass) return CreateLabelWindow(window_, rect, item.text, ColourOf(properties_.backColor));
    vx::RegisterDialogControlClasses();
    // Read-only until a data source gives it a row to edit.
    HWND field = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY,
                                 rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, window_, nullptr,
                                 nullptr, nullptr);
    if (field) SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(itemFont_.get()), FALSE);
    return field;
}

// Sets the control's answer to QueryMethod: Cancel becomes 1 to stop the action and 0 to let it
// run. The handler captures the name and not the Item, because the item is moved into items_ only
// later, and items_ moves its elements as it grows.
void RunningForm::AnswerQueryMethod(const std::string& name) {
    HostedControl* control = form_->Find(name);
    if (!control) return;
    control->handlers().Answer("QueryMethod", "Cancel", [this, name] {
        return vx::Variant(static_cast<std::int16_t>(AllowRecordAction(name) ? 0 : 1));
    });
}

// The guard is asked first, so the user sees no question about an action that is already refused.
// A name with no item is allowed, and so is an item without a Confirm text.
bool RunningForm::AllowRecordAction(const std::string& name) {
    const auto item = std::find_if(items_.begin(), items_.end(), [&](const Item& each) { return each.item.name == name; });
    if (item == items_.end()) return true;
    if (actionGuard_ && !actionGuard_(*item)) return false;
    const std::string confirm = item->item.confirm;  // the box may outlive nothing of the item's
    return confirm.empty() ||
           MessageBoxA(window_, confirm.c_str(), properties_.caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// For a control's notification, the high word of wParam is the code and lParam the sending window.
// The class check keeps an EN_CHANGE that comes from a hosted control away from the field
// listener.
void RunningForm::Command(WPARAM wParam, LPARAM lParam) {
    HWND field = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) != EN_CHANGE || !fieldListener_) return;
    if (const Item* item = ItemOf(field); item && item->item.className == kFieldClass) fieldListener_(field);
}

// Child windows count too, since the focus may sit in a window inside the control. The pointer
// leads into items_ and is void once an item is added or removed.
RunningForm::Item* RunningForm::ItemOf(HWND window) {
    for (Item& item : items_) {
        if (item.window && (item.window == window || IsChild(item.window, window))) return &item;
    }
    return nullptr;
}

void RunningForm::SetUserMode(bool userMode) {
    userMode_ = userMode;
    InvalidateRect(window_, nullptr, TRUE);  // the grid comes or goes
    // Every site answers the new mode before any control hears of it.
    for (Item& item : items_) SetUserModeAmbient(item);
    for (Item& item : items_) NotifyUserMode(item);
}

void RunningForm::SetUserModeAmbient(Item& item) const {
    if (item.control) item.control->site().ambients().Set(DISPID_AMBIENT_USERMODE, vx::Variant(userMode_));
}

// The call carries only the property's id, and the control asks its site for the value.
// SetUserModeAmbient therefore has to run first.
void RunningForm::NotifyUserMode(Item& item) {
    if (!item.control) return;
    if (const auto control = ComPtr<IUnknown>(item.control->object()).As<IOleControl>())
        control->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
}

RunningForm::Item* RunningForm::AddButton(POINT at, std::ostream& problems) {
    std::string name;
    // Takes the lowest free number: with Command1 and Command3 on the form, the new button is
    // Command2.
    for (int number = 1; name.empty(); ++number) {
        const std::string candidate = "Command" + std::to_string(number);
        if (std::none_of(items_.begin(), items_.end(), [&](const Item& item) { return item.item.name == candidate; }))
            name = candidate;
    }
    Item item;
    item.item.name = name;
    item.item.className = kControlProgId;
    item.item.at = at;
    const HRESULT hr = form_->New(name, kControlProgId, Placement{std::nullopt, at});
    if (FAILED(hr)) {
        problems << "vxhost: a new button cannot be made: " << HresultText(hr) << '\n';
        return nullptr;
    }
    item.control = form_->Find(name);
    item.window = WindowOfControl(item.control->object());
    if (SIZE size{}; SUCCEEDED(item.control->GetSize(size))) item.item.size = size;
    // SetUserMode reached only the items that existed then, so a new control has to be told the
    // current mode here.
    SetUserModeAmbient(item);
    NotifyUserMode(item);
    AnswerQueryMethod(name);
    items_.push_back(std::move(item));
    modified_ = true;
    // Valid only until items_ next changes.
    return &items_.back();
}

// The rectangle is read while the item still exists, and the entry is erased last because its name
// or window is needed to destroy what it stands for. Later items move down by one, so indices and
// Item pointers taken before the call no longer fit. An index past the end does nothing.
void RunningForm::Remove(std::size_t index) {
    if (index >= items_.size()) return;
    const RECT rect = ItemRect(items_[index]);
    InvalidateRect(window_, &rect, TRUE);
    if (items_[index].control) {
        form_->Destroy(items_[index].item.name);
        form_->ReleaseDestroyed();
    } else if (items_[index].window) {
        DestroyWindow(items_[index].window);
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    modified_ = true;
}

void RunningForm::Resize(SIZE size) {
    if (size.cx == properties_.size.cx && size.cy == properties_.size.cy) return;
    // The screen is asked before anything is stored, so a refused size leaves the form unchanged
    // and unmodified.
    if (!vx::SetScreenSize(size.cx, size.cy)) return;
    properties_.size = size;
    modified_ = true;
    form_->window().FitScreen();
}

void RunningForm::Place(Item& item, const RECT& rect) {
    item.item.at = {rect.left, rect.top};
    modified_ = true;
    if (item.control) {
        // The site is moved without changing its size, and the control is then asked to take the
        // new one. A site at (16, 16, 116, 46) placed at (24, 40) is offset by 8 and 24 to (24,
        // 40, 124, 70). The size read back is the one the control settled on.
        RECT site = item.control->site().rect();
        OffsetRect(&site, rect.left - site.left, rect.top - site.top);
        item.control->site().SetRect(site);
        item.control->SetSize({rect.right - rect.left, rect.bottom - rect.top});
        SIZE size = {};
        if (SUCCEEDED(item.control->GetSize(size))) item.item.size = size;
    } else {
        item.item.size = SIZE{rect.right - rect.left, rect.bottom - rect.top};
        if (item.window) MoveWindow(item.window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
}

void RunningForm::Paint(HDC dc) const {
    const COLORREF colour = ColourOf(properties_.backColor);
    const GdiHandle<HBRUSH> background(CreateSolidBrush(colour));
    const RECT all = {0, 0, properties_.size.cx, properties_.size.cy};
    FillRect(dc, &all, background.get());
    if (userMode_) return;
    // A dot that reads on the background: black on a light one, white on a dark one.
    const bool light = GetRValue(colour) + GetGValue(colour) + GetBValue(colour) > 3 * 0x80;
    const GdiHandle<HBRUSH> dot(CreateSolidBrush(light ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF)));
    // Starts one step in, so the top and left edges stay free: a 40 x 24 form gets dots at x 8,
    // 16, 24, 32 and y 8, 16.
    for (LONG y = kGridStep; y < properties_.size.cy; y += kGridStep) {
        for (LONG x = kGridStep; x < properties_.size.cx; x += kGridStep) {
            const RECT point = {x, y, x + 1, y + 1};
            FillRect(dc, &point, dot.get());
        }
    }
}

// The host's keys and the control's properties go into one bag per item. The control is asked for
// all its properties, not just the changed ones, and clears its own dirty flag, while modified_
// stays set until Saved is called. The sections point at notes inside items_, which must not
// change before the text is formatted.
std::string RunningForm::Save() const {
    std::vector<SavedSection> sections;
    for (const Item& item : items_) {
        const ComPtr<vx::TextPropertyBag> bag = ItemKeys(item.item);
        if (item.control) {
            if (const auto persist = ComPtr<IUnknown>(item.control->object()).As<IPersistPropertyBag>())
                persist->Save(bag.Get(), TRUE, TRUE);
        }
        sections.push_back({item.item.name, bag->Text(), &item.item.notes});
    }
    return FormatFormFile(properties_, notes_, sections);
}

}  // namespace vxhost
