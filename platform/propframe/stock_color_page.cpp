// The stock colour page: pick one of the objects' OLE_COLOR properties, type its colour (hex
// "0x8000000F" or decimal); Apply assigns every colour typed to every object.
#include <cstdio>
#include <cstdlib>
#include <map>

#include "framework/dataexchange.h"
#include "framework/dispatch_property.h"
#include "framework/propexchange.h"
#include "framework/olepropertypage.h"
#include "propframe/stock_page_layout.h"
#include "propframe/stock_pages_internal.h"

namespace vx {
namespace {

constexpr WORD kPropertyList = 201;
constexpr WORD kColorEdit = 202;

// Colours typed but not yet applied wait in typed_ under their property's name, so choosing
// another property and coming back shows the typed value again.
class ColorPage final : public COlePropertyPage {
public:
    ColorPage()
        : COlePropertyPage(stock::PageTemplate({stock::Label(6, 8, 60, "&Property Name:"),
                                                stock::DropList(kPropertyList, 70, 6, 110, 80),
                                                stock::Label(6, 26, 60, "&Color:"), stock::Edit(kColorEdit, 70, 24, 60)}),
                           "Color") {}

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // Saving sends only the typed colours; loading refills the list and the field and leaves
        // typed_ alone.
        if (dx->m_bSaveAndValidate) {
            ApplyTyped();
            return;
        }
        names_ = FillPropertyList(*this, kPropertyList, "OLE_COLOR");
        ShowSelected();
    }

    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // SetDlgItemText raises EN_CHANGE too; without this test, merely showing a colour would
        // record it as typed and mark the page modified.
        if (m_bLoadingControls) return FALSE;
        if (LOWORD(wParam) == kPropertyList && HIWORD(wParam) == CBN_SELCHANGE) {
            ShowSelected();
            return TRUE;
        }
        if (LOWORD(wParam) == kColorEdit && HIWORD(wParam) == EN_CHANGE) {
            const std::string name = Selected();
            if (name.empty()) return TRUE;
            const std::string text = GetDlgItemText(kColorEdit);
            char* end = nullptr;
            // Base 0 takes the base from the prefix: "0x" is hex, a leading 0 octal, anything else
            // decimal. It runs on each edit, so typing "0x80" stores 0, 0, 8 and finally 128.
            const unsigned long value = std::strtoul(text.c_str(), &end, 0);
            // Text without a number, such as an emptied field, keeps the value stored before.
            if (end == text.c_str()) return TRUE;
            typed_[name] = static_cast<OLE_COLOR>(value);
            SetModifiedFlag(TRUE);
            return TRUE;
        }
        return FALSE;
    }

private:
    std::string Selected() { return SelectedProperty(*this, kPropertyList, names_); }

    // The selected property's colour: the one typed, else the first object's.
    void ShowSelected() {
        // The old value is put back at the end instead of FALSE, so a caller that was already
        // loading stays so.
        const BOOL wasLoading = std::exchange(m_bLoadingControls, TRUE);
        const std::string name = Selected();
        std::string text;
        if (auto typed = typed_.find(name); typed != typed_.end()) {
            text = Hex(typed->second);
        } else if (!name.empty()) {
            ULONG count = 0;
            IDispatch* const* objects = GetObjectArray(&count);
            Variant value;
            // With no objects, or a value that cannot be read as an integer, the field is left
            // blank.
            if (count && SUCCEEDED(GetPropertyByName(objects[0], name, value)) && SUCCEEDED(value.ChangeType(VT_I4)))
                text = Hex(static_cast<OLE_COLOR>(value.Get()->lVal));
        }
        SetDlgItemText(kColorEdit, text.c_str());
        m_bLoadingControls = wasLoading;
    }

    static std::string Hex(OLE_COLOR color) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
        return text;
    }

    // Two typed properties and three objects make six assignments. Clearing the map keeps the next
    // Apply from sending them again.
    void ApplyTyped() {
        ULONG count = 0;
        IDispatch* const* objects = GetObjectArray(&count);
        for (const auto& [name, color] : typed_)
            for (ULONG i = 0; i < count; ++i)
                PutPropertyByName(m_hWnd, objects[i], name, Variant(static_cast<std::int32_t>(color)));
        typed_.clear();
    }

    std::vector<std::string> names_;
    std::map<std::string, OLE_COLOR> typed_;
};

}  // namespace

COlePropertyPage* NewColorPage() { return new ColorPage; }

}  // namespace vx
