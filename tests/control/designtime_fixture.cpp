/*
 * Sets up a test's registry, buttons and property frame, and drives the page's controls as a user
 * would. The constructor registers the module and starts recording message boxes and modal
 * dialogs; the destructor undoes this in an order that lets go of the frame before the buttons.
 * AddButton must come before OpenPage, which hands the frame the buttons present at that moment.
 * The control helpers look in the page the frame is showing, so they need an open frame. Get and
 * Put go to a button directly, past the page.
 */
#include "designtime_fixture.h"

#include "com/invoke.h"
#include "propframe/stock_pages.h"
#include "VXCmdLib.h"
#include "ole/object.h"
#include "ole/persist.h"
#include "system/help.h"
#include "system/registry.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/window.h"

namespace vxtest {

PageTest::PageTest() {
    // The registry file must be switched first, because RegisterServer writes to whichever
    // registry is current.
    vx::SetRegistryFile(registryFolder.path() / "registry.ini");
    EXPECT_EQ(module.RegisterServer(), S_OK);
    vx::SetMessageBoxObserver([this](const std::string& text, const std::string&, UINT) {
        messages.push_back(text);
        return IDOK;
    });
    // Pressing the default button ends the modal loop; without it a dialog would wait for a user
    // and the test would hang.
    vx::SetModalDialogObserver([this](HWND dialog, const std::string& title) {
        dialogs.push_back(title);
        vx::PressDefaultButton(dialog);
    });
    vx::ClearHelpRequests();
}

PageTest::~PageTest() {
    // The frame was given the buttons' unknowns, so it goes first. Each button then loses its site
    // before its last reference here is released. The observers capture this object and must be
    // cleared before it is gone.
    frame.reset();
    for (CVXCmdCtrl* button : buttons_) {
        ComPtr<IOleObject> object;
        button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
        if (object) object->SetClientSite(nullptr);
        object.Reset();
        button->ExternalRelease();
    }
    vx::SetModalDialogObserver({});
    vx::SetMessageBoxObserver({});
    vx::ResetWindows();
    vx::SetRegistryFile({});
}

CVXCmdCtrl* PageTest::AddButton(int width, int height) {
    // The reference that comes with the new button is kept through buttons_ and given back by
    // ExternalRelease in the destructor.
    auto* button = new CVXCmdCtrl;
    auto site = vx::MakeCom<FakeSite>(log_);
    ComPtr<IOleObject> object;
    button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    // The site is set before InitNew, so the ambients, such as the display name, are there to be
    // read during the reset.
    object->SetClientSite(site.Get());
    // Pixels to hundredths of a millimetre at 96 per inch, where adding 48 rounds to nearest: 100
    // pixels give 254048 / 96 = 2646, and 120 give 3175.
    SIZEL extent{(width * 2540 + 48) / 96, (height * 2540 + 48) / 96};
    object->SetExtent(DVASPECT_CONTENT, &extent);
    ComPtr<IPersistStreamInit> persist;
    button->ExternalQueryInterface(uuidof<IPersistStreamInit>(), persist.PutVoid());
    persist->InitNew();
    sites_.push_back(site);
    buttons_.push_back(button);
    return button;
}

void PageTest::OpenPage(std::vector<CLSID> stock) {
    std::vector<ComPtr<IUnknown>> objects;
    for (CVXCmdCtrl* button : buttons_) objects.emplace_back(button->GetControllingUnknown());
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module.GetClassObject(VXCmdLib::CLSID_VXCmdPropPage, IID_IClassFactory, factory.PutVoid()), S_OK);
    // The General page takes slot 0, so the stock pages start at index 1. A failed ASSERT here
    // leaves only OpenPage, not the test that called it.
    std::vector<ComPtr<IPropertyPage>> pages(1);
    ASSERT_EQ(factory->CreateInstance(nullptr, IPropertyPage::kIID, pages[0].PutVoid()), S_OK);
    for (const CLSID& clsid : stock) pages.push_back(vx::CreateStockPropertyPage(clsid));
    frame = std::make_unique<vx::PropertyFrame>("Button1", std::move(objects), std::move(pages));
    ASSERT_TRUE(frame->Open(nullptr));
    ASSERT_NE(frame->PageWindow(), nullptr);
}

vx::Variant PageTest::Get(CVXCmdCtrl* button, const char* property) {
    ComPtr<IDispatch> dispatch;
    button->ExternalQueryInterface(IID_IDispatch, dispatch.PutVoid());
    DISPID id = 0;
    // EXPECT, not ASSERT, because a fatal assertion can only be used in a function returning void.
    EXPECT_EQ(vx::GetIDOfName(dispatch.Get(), std::string_view(property), &id), S_OK) << property;
    vx::Variant value;
    EXPECT_EQ(vx::GetProperty(dispatch.Get(), id, value.Put(), nullptr), S_OK) << property;
    return value;
}

void PageTest::Put(CVXCmdCtrl* button, const char* property, const vx::Variant& value) {
    ComPtr<IDispatch> dispatch;
    button->ExternalQueryInterface(IID_IDispatch, dispatch.PutVoid());
    DISPID id = 0;
    ASSERT_EQ(vx::GetIDOfName(dispatch.Get(), std::string_view(property), &id), S_OK) << property;
    ASSERT_EQ(vx::PutProperty(dispatch.Get(), id, *value.Get(), nullptr), S_OK) << property;
}

HWND PageTest::Item(int id) {
    // Looked up anew on each call, so after SelectPage the same helper finds the controls of the
    // newly shown page.
    HWND item = GetDlgItem(frame->PageWindow(), id);
    EXPECT_NE(item, nullptr) << id;
    return item;
}

std::string PageTest::Text(int id) {
    char text[256] = {};
    GetWindowTextA(Item(id), text, sizeof text);
    return text;
}

int PageTest::Checked(int id) { return static_cast<int>(SendMessageA(Item(id), BM_GETCHECK, 0, 0)); }
int PageTest::Selection(int id) { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }

std::vector<std::string> PageTest::Entries(int id) {
    std::vector<std::string> entries;
    HWND list = Item(id);
    const auto count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char entry[256] = {};
        SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        entries.emplace_back(entry);
    }
    return entries;
}

void PageTest::Type(int id, const std::string& text) { ASSERT_TRUE(vx::UserTypes(Item(id), text)) << id; }
void PageTest::Click(int id) { ASSERT_TRUE(vx::UserClicks(Item(id))) << id; }
// The position is a list index, not the property's value: in the mouse pointer list, position 16
// is the entry "99 - Custom".
void PageTest::Pick(int id, int position) { ASSERT_TRUE(vx::UserPicks(Item(id), position)) << id; }

}  // namespace vxtest
