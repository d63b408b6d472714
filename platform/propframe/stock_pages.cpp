/*
 * Builds a stock page from its class id and runs the property drop-down that such a page can show.
 * FillPropertyList writes the names into the list box and hands the same names back; the page
 * keeps them and passes them to SelectedProperty, which uses the box's selection as an index into
 * them. The two must therefore stay in the same order.
 */
#include "propframe/stock_pages.h"

#include "framework/dispatch_property.h"
#include "window/dialog_controls.h"

#include "framework/olepropertypage.h"
#include "propframe/stock_pages_internal.h"
#include "ole/browsing.h"

namespace vx {

ComPtr<IPropertyPage> CreateStockPropertyPage(REFCLSID clsid) {
    COlePropertyPage* page = nullptr;
    if (clsid == CLSID_CColorPropPage) page = NewColorPage();
    if (clsid == CLSID_CFontPropPage) page = NewFontPage();
    if (clsid == CLSID_CPicturePropPage) page = NewPicturePage();
    if (!page) return {};
    return ComPtr<IPropertyPage>::Adopt(static_cast<IPropertyPage*>(page->GetControllingUnknown()));
}

}  // namespace vx

namespace vx {

std::vector<std::string> FillPropertyList(COlePropertyPage& page, int listId, std::string_view typeName) {
    ULONG count = 0;
    IDispatch* const* objects = page.GetObjectArray(&count);
    page.SendDlgItemMessage(listId, CB_RESETCONTENT);
    // With no object selected the box ends up empty and so does the result.
    std::vector<std::string> names = count ? PropertiesOfType(objects[0], typeName) : std::vector<std::string>{};
    for (const std::string& name : names)
        page.SendDlgItemMessage(listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (!names.empty()) page.SendDlgItemMessage(listId, CB_SETCURSEL, 0);
    return names;
}

std::string SelectedProperty(COlePropertyPage& page, int listId, const std::vector<std::string>& names) {
    const auto index = static_cast<int>(page.SendDlgItemMessage(listId, CB_GETCURSEL));
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, which the signed test turns into an
    // empty name.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "";
}

}  // namespace vx
