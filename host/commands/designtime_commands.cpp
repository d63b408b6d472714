// Design time: the control's property frame driven as a user would drive it (`page ...`), and
// the answers the control gives property browsers (`browse ...`).
#include <cstring>

#include "automation/automation_error.h"
#include "commands/command.h"
#include "commands/control_access.h"
#include "com/task_memory.h"
#include "gdi/image/png_codec.h"
#include "gdi/surface.h"
#include "ole/browsing.h"
#include "script/lexer.h"
#include "script/value_format.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/paint.h"
#include "script/script_error.h"
#include "world/host_error.h"

namespace vxhost {
namespace {

// Throws instead of returning null, so callers can use the frame without a test.
vx::PropertyFrame& OpenFrame(Session& session) {
    vx::PropertyFrame* frame = session.design().frame();
    if (!frame) throw ScriptError("no property page is open");
    return *frame;
}

// Looks the id up in the frame's page window at the moment of the call, so a window handle is not
// kept from one command to the next.
HWND PageItem(Session& session, LONG id) {
    HWND item = GetDlgItem(OpenFrame(session).PageWindow(), static_cast<int>(id));
    if (!item) throw ScriptError("the page has no control " + std::to_string(id));
    return item;
}

std::string TextOf(HWND window) {
    // The extra character is for the terminating null that GetWindowTextA writes; the resize then
    // trims to the length it returns. For "OK" the buffer holds 3 and ends at 2.
    std::string text(static_cast<std::size_t>(std::max(GetWindowTextLengthA(window), 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Takes one or more control names and opens a single frame over all of their objects. A name that
// is not found ends the command with nothing opened.
void PageOpen(Session& session, Arguments& args) {
    std::vector<ComPtr<IUnknown>> objects;
    std::string caption;
    do {
        const std::string name = args.Word("NAME");
        HostedControl* control = ControlNamed(session, name);
        if (!control) return;
        // The frame's caption is the first name given.
        if (caption.empty()) caption = name;
        objects.emplace_back(control->object());
    } while (!args.AtEnd());
    // Only the first object is asked for its pages; the frame gets that list together with all the
    // objects.
    const auto pages = ComPtr<IUnknown>(objects.front().Get()).As<ISpecifyPropertyPages>();
    CAUUID ids{0, nullptr};
    const HRESULT hr = pages ? pages->GetPages(&ids) : E_NOINTERFACE;
    if (FAILED(hr)) {
        PrintAutomationError(session.out(), hr);
        return;
    }
    // The array comes in task memory that the caller must free, so the class IDs are copied out
    // first. The empty CAUUID above makes a control that reports no pages give an empty list.
    std::vector<CLSID> classes(ids.pElems, ids.pElems + ids.cElems);
    CoTaskMemFree(ids.pElems);
    auto frame = std::make_unique<vx::PropertyFrame>(caption, std::move(objects), classes);
    // The session receives the frame only after it has opened; one that fails is destroyed here.
    if (!frame->Open(nullptr)) {
        PrintAutomationError(session.out(), E_FAIL);
        return;
    }
    session.design().Open(std::move(frame));
}

void PageGet(Session& session, Arguments& args) {
    const LONG id = args.Integer("ID");
    args.End();
    // Found before any output, so that a missing item does not leave half a line printed.
    HWND item = PageItem(session, id);
    std::ostream& out = session.out();
    out << "page " << id << " = ";
    // A check box prints its state number (0 cleared, 1 checked, 2 indeterminate) and a drop list
    // its selected index, -1 when nothing is selected. Everything else prints its text in quotes.
    switch (vx::KindOfDialogControl(item)) {
    case vx::DialogControlKind::checkBox: out << SendMessageA(item, BM_GETCHECK, 0, 0) << '\n'; break;
    case vx::DialogControlKind::dropList: out << SendMessageA(item, CB_GETCURSEL, 0, 0) << '\n'; break;
    default: out << QuoteString(TextOf(item)) << '\n'; break;
    }
}

void PageList(Session& session, Arguments& args) {
    const LONG id = args.Integer("ID");
    args.End();
    HWND item = PageItem(session, id);
    // An error answer of -1 runs the loop zero times, so nothing is listed.
    const auto count = static_cast<int>(SendMessageA(item, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Room for the entry and its terminating null. A negative length, which reports an error,
        // is raised to 0 so that the buffer is never empty.
        std::string entry(static_cast<std::size_t>(std::max<LRESULT>(SendMessageA(item, CB_GETLBTEXTLEN, i, 0), 0)) + 1,
                          '\0');
        const LRESULT length = SendMessageA(item, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
        entry.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
        session.out() << "page " << id << ": " << QuoteString(entry) << '\n';
    }
}

void PageSet(Session& session, Arguments& args) {
    const LONG id = args.Integer("ID");
    vx::Variant value = args.Value("VALUE");
    args.End();
    HWND item = PageItem(session, id);
    // Stays FALSE for a kind of control not handled below, for a value that cannot be converted
    // and for an action that fails; all three end in the same error.
    BOOL taken = FALSE;
    switch (vx::KindOfDialogControl(item)) {
    case vx::DialogControlKind::edit:
        if (SUCCEEDED(value.ChangeType(VT_BSTR))) taken = vx::UserTypes(item, AnsiFromBstr(value.Get()->bstrVal));
        break;
    case vx::DialogControlKind::checkBox:
        if (SUCCEEDED(value.ChangeType(VT_I4))) {
            const bool wanted = value.Get()->lVal != 0;
            // The box is clicked only when its state has to change. Asking for 1 on a checked box
            // succeeds without a click; asking for 0 on it clicks once.
            taken = wanted == (SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED) || vx::UserClicks(item);
        }
        break;
    case vx::DialogControlKind::dropList:
        if (SUCCEEDED(value.ChangeType(VT_I4))) taken = vx::UserPicks(item, value.Get()->lVal);
        break;
    default: break;
    }
    if (!taken) throw ScriptError("the page's control " + std::to_string(id) + " does not take that value");
}

void PageClick(Session& session, Arguments& args) {
    const LONG id = args.Integer("ID");
    args.End();
    if (!vx::UserClicks(PageItem(session, id))) throw ScriptError("the page's control " + std::to_string(id) + " cannot be clicked");
}

void PageRender(Session& session, Arguments& args) {
    const std::string file = args.Text("FILE");
    args.End();
    HWND page = OpenFrame(session).PageWindow();
    // Pending painting is done first so that the picture shows what earlier commands changed.
    vx::PaintInvalidWindows();
    const auto image = vx::ComposeWindow(page);
    if (!image) throw HostError("the page cannot be drawn");
    const auto memory = image->Memory();
    const std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(memory.data()), memory.size() * 4);
    // A row takes four bytes a pixel with no padding: a page 100 pixels wide has a stride of 400.
    if (!vx::WritePng(session.Resolve(file), image->Width(), image->Height(), static_cast<std::size_t>(image->Width()) * 4,
                      bytes))
        throw HostError("cannot write " + file);
}

void Page(Session& session, Arguments& args) {
    static constexpr std::string_view kActions[] = {"open", "close", "get",  "list",    "set",
                                                    "click", "apply", "help", "changed", "render"};
    const std::string action = args.Choice("ACTION", kActions);
    // These actions read further arguments themselves, so they are dispatched before the End call
    // that closes the line for the rest.
    if (action == "open") return PageOpen(session, args);
    if (action == "get") return PageGet(session, args);
    if (action == "list") return PageList(session, args);
    if (action == "set") return PageSet(session, args);
    if (action == "click") return PageClick(session, args);
    if (action == "render") return PageRender(session, args);
    args.End();
    // Handled before OpenFrame, which would throw when no page is open.
    if (action == "close") return session.design().Close();
    vx::PropertyFrame& frame = OpenFrame(session);
    if (action == "apply") {
        frame.Apply();
    } else if (action == "help") {
        frame.Help();
    } else {
        // Only "changed" is left here, since Choice was given the full list; the enabled Apply
        // button is what tells of unapplied changes.
        session.out() << "page changed " << (frame.ApplyEnabled() ? "True" : "False") << '\n';
    }
}

// --- browse ---------------------------------------------------------------------------------

ComPtr<IPerPropertyBrowsing> BrowsingOf(Session& session, HostedControl& control) {
    auto browsing = ComPtr<IUnknown>(control.object()).As<IPerPropertyBrowsing>();
    if (!browsing) PrintAutomationError(session.out(), E_NOINTERFACE);
    return browsing;
}

// Null for a page that is not one of these three, which Browse prints as "none", just as when the
// control names no page.
const char* StockPageName(const CLSID& page) {
    if (page == CLSID_CColorPropPage) return "colour";
    if (page == CLSID_CFontPropPage) return "font";
    if (page == CLSID_CPicturePropPage) return "picture";
    return nullptr;
}

void Browse(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    static constexpr std::string_view kQuestions[] = {"display", "strings", "value", "page"};
    const std::string question = args.Choice("QUESTION", kQuestions);
    const LONG dispid = args.Integer("DISPID");
    // Only "value" has a cookie on its line; for the other questions the 0 is not used.
    const LONG cookie = question == "value" ? args.Integer("COOKIE") : 0;
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const auto browsing = BrowsingOf(session, *control);
    if (!browsing) return;
    std::ostream& out = session.out();
    const std::string prefix = "browse " + name + " " + question + " " + std::to_string(dispid);
    if (question == "display") {
        BSTR text = nullptr;
        // Compared with S_OK and not with SUCCEEDED, so that S_FALSE also prints "none".
        if (browsing->GetDisplayString(dispid, &text) == S_OK) {
            out << prefix << " = " << QuoteString(AnsiFromBstr(text)) << '\n';
        } else {
            out << prefix << " none\n";
        }
        // Runs on both paths; SysFreeString accepts the null left when no string was given.
        SysFreeString(text);
    } else if (question == "strings") {
        // Two parallel arrays: string i belongs to cookie i. Both start out empty, so the loop and
        // the frees below do nothing when the control leaves them alone.
        CALPOLESTR strings{0, nullptr};
        CADWORD cookies{0, nullptr};
        if (browsing->GetPredefinedStrings(dispid, &strings, &cookies) != S_OK || strings.cElems == 0) {
            out << prefix << " none\n";
        }
        for (ULONG i = 0; i < strings.cElems; ++i) {
            out << prefix << ": " << cookies.pElems[i] << ' ' << QuoteString(NarrowAnsi(strings.pElems[i])) << '\n';
            // Each string is its own task allocation and must go before the array that holds its
            // pointer.
            CoTaskMemFree(strings.pElems[i]);
        }
        CoTaskMemFree(strings.pElems);
        CoTaskMemFree(cookies.pElems);
    } else if (question == "value") {
        vx::Variant value;
        // Takes a cookie such as "strings" prints and gives the property value the control has for
        // it.
        if (browsing->GetPredefinedValue(dispid, static_cast<DWORD>(cookie), value.Put()) == S_OK) {
            out << prefix << ' ' << cookie << " = " << FormatValue(*value.Get()) << '\n';
        } else {
            out << prefix << ' ' << cookie << " none\n";
        }
    } else {
        CLSID page{};
        const char* stock = browsing->MapPropertyToPage(dispid, &page) == S_OK ? StockPageName(page) : nullptr;
        out << prefix << (stock ? std::string(" = ") + stock : std::string(" none")) << '\n';
    }
}

constexpr Command kCommands[] = {
    {"page", Page},
    {"browse", Browse},
};

}  // namespace

// The table holds just two commands; their actions and questions are told apart inside Page and
// Browse.
std::span<const Command> DesignTimeCommands() { return kCommands; }

}  // namespace vxhost
