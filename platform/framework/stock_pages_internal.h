// The stock pages' classes (platform-internal); each starts with the one reference its
// IPropertyPage hands out.
#pragma once

class COlePropertyPage;

namespace vx {

COlePropertyPage* NewColorPage();
COlePropertyPage* NewFontPage();
COlePropertyPage* NewPicturePage();

}  // namespace vx
