// The stock pages' classes (platform-internal); each starts with the one reference its
// IPropertyPage hands out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class COlePropertyPage;

namespace vx {

// Fills the page's drop-down list `listId` with the first selected object's properties of the
// type-library type `typeName`, selects the first, and returns the names in list order.
std::vector<std::string> FillPropertyList(COlePropertyPage& page, int listId, std::string_view typeName);
// The name the list `listId` has selected among `names` (as FillPropertyList returned them);
// empty when none is.
std::string SelectedProperty(COlePropertyPage& page, int listId, const std::vector<std::string>& names);

COlePropertyPage* NewColorPage();
COlePropertyPage* NewFontPage();
COlePropertyPage* NewPicturePage();

}  // namespace vx
