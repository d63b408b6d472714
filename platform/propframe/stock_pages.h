// The stock property pages the platform serves to every control: colours (the objects'
// OLE_COLOR properties), the font (the Font property's name, size and styles) and pictures
// (the objects' IPictureDisp properties, loaded from a file or cleared).
#pragma once

#include "com/guid.h"
#include "com/unknown.h"
#include "ole/property_page.h"

namespace vx {

// A new stock page for CLSID_CColorPropPage, CLSID_CFontPropPage or CLSID_CPicturePropPage;
// null for any other class.
ComPtr<IPropertyPage> CreateStockPropertyPage(REFCLSID clsid);

}  // namespace vx
