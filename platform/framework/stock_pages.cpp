/*
 * Maps the three stock page class IDs to new page objects and adopts the reference each one starts
 * with; any other ID yields an empty pointer.
 */
#include "framework/stock_pages.h"

#include "framework/olepropertypage.h"
#include "framework/stock_pages_internal.h"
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
