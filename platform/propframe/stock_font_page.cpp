// The stock font page: the Font property's face name, size in points and four styles; Apply
// sets them on every object's font.
#include "framework/dataexchange.h"
#include "framework/dispatch_property.h"
#include "framework/olepropertypage.h"
#include "propframe/stock_page_layout.h"
#include "propframe/stock_pages_internal.h"

namespace vx {
namespace {

constexpr WORD kNameEdit = 301;
constexpr WORD kSizeEdit = 302;
struct Style {
    WORD id;
    const char* label;
    const char* property;  // of the font object
};
// The position in this table is also the index into FontPage's styles_, so order and length tie
// the two together.
constexpr Style kStyles[] = {
    {303, "&Bold", "Bold"}, {304, "&Italic", "Italic"}, {305, "&Underline", "Underline"},
    {306, "&Strikeout", "Strikethrough"},
};

std::vector<DialogItemTemplate> FontItems() {
    std::vector<DialogItemTemplate> items{stock::Label(6, 8, 40, "&Font:"), stock::Edit(kNameEdit, 50, 6, 120),
                                          stock::Label(6, 26, 40, "Si&ze:"), stock::Edit(kSizeEdit, 50, 24, 40)};
    // The check boxes go at y 44, 58, 72 and 86, under the two edit rows.
    SHORT y = 44;
    for (const Style& style : kStyles) {
        items.push_back(stock::Check(style.id, 50, y, 80, style.label));
        y += 14;
    }
    return items;
}

// Gives null when the object has no readable Font property or it is not an object; Load and Store
// both accept that.
ComPtr<IDispatch> FontOf(IDispatch* object) {
    Variant font;
    if (FAILED(GetPropertyByName(object, "Font", font)) || font.Type() != VT_DISPATCH) return {};
    return ComPtr<IDispatch>(font.Get()->pdispVal);
}

class FontPage final : public COlePropertyPage {
public:
    FontPage() : COlePropertyPage(stock::PageTemplate(FontItems()), "Font") {}

protected:
    // The DDX calls serve both directions, so the order matters: when loading, Load fills the
    // members before they go to the controls; when saving, the controls fill the members before
    // Store sends them out. The page shows the first object's font, but saving writes all six
    // values to every object.
    void DoDataExchange(CDataExchange* dx) override {
        ULONG count = 0;
        IDispatch* const* objects = GetObjectArray(&count);
        if (!dx->m_bSaveAndValidate && count) Load(FontOf(objects[0]).Get());
        DDX_Text(dx, kNameEdit, name_);
        DDX_Text(dx, kSizeEdit, size_);
        for (std::size_t i = 0; i < std::size(kStyles); ++i) DDX_Check(dx, kStyles[i].id, styles_[i]);
        if (!dx->m_bSaveAndValidate) return;
        for (ULONG i = 0; i < count; ++i) Store(FontOf(objects[i]).Get());
    }

private:
    // Each property is read on its own, and one that fails leaves its member as it was, at first 8
    // points and no styles.
    void Load(IDispatch* font) {
        if (!font) return;
        Variant value;
        if (SUCCEEDED(GetPropertyByName(font, "Name", value)) && SUCCEEDED(value.ChangeType(VT_BSTR)))
            name_ = NarrowAnsi(value.Get()->bstrVal ? value.Get()->bstrVal : u"");
        if (SUCCEEDED(GetPropertyByName(font, "Size", value)) && SUCCEEDED(value.ChangeType(VT_R4)))
            size_ = value.Get()->fltVal;
        // An automation true is -1; it is turned into 1, the checked state of a check box.
        for (std::size_t i = 0; i < std::size(kStyles); ++i)
            if (SUCCEEDED(GetPropertyByName(font, kStyles[i].property, value)) && SUCCEEDED(value.ChangeType(VT_BOOL)))
                styles_[i] = value.Get()->boolVal ? 1 : 0;
    }

    // Changes the font object in place; the owner's Font property itself is not assigned.
    void Store(IDispatch* font) {
        if (!font) return;
        PutPropertyByName(m_hWnd, font, "Name", Variant(std::string_view(name_)));
        PutPropertyByName(m_hWnd, font, "Size", Variant(size_));
        for (std::size_t i = 0; i < std::size(kStyles); ++i)
            PutPropertyByName(m_hWnd, font, kStyles[i].property, Variant(styles_[i] != 0));
    }

    std::string name_;
    float size_ = 8.0f;
    int styles_[std::size(kStyles)] = {};
};

}  // namespace

COlePropertyPage* NewFontPage() { return new FontPage; }

}  // namespace vx
