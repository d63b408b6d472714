// The stock picture page: pick one of the objects' picture properties, then name a picture
// file or clear it; Apply assigns the new picture to every object.
#include <map>
#include <optional>

#include "framework/dataexchange.h"
#include "framework/dispatch_property.h"
#include "framework/olepropertypage.h"
#include "propframe/stock_page_layout.h"
#include "propframe/stock_pages_internal.h"
#include "ole/picture.h"
#include "window/message_box.h"

namespace vx {
namespace {

constexpr WORD kPropertyList = 401;
constexpr WORD kFileEdit = 402;
constexpr WORD kClearButton = 403;

// Clearing assigns a real picture object of type PICTYPE_NONE instead of a null pointer.
// OleCreatePictureIndirect needs the structure size filled in.
ComPtr<IPictureDisp> EmptyPicture() {
    PICTDESC none{};
    none.cbSizeofstruct = sizeof none;
    none.picType = PICTYPE_NONE;
    ComPtr<IPictureDisp> picture;
    OleCreatePictureIndirect(&none, uuidof<IPictureDisp>(), TRUE, picture.PutVoid());
    return picture;
}

// Edits are collected in chosen_ under the property selected at the time, so several properties
// can be changed before one Apply. OnCommand only records; the objects are touched when
// DoDataExchange runs in its saving direction and calls ApplyChosen.
class PicturePage final : public COlePropertyPage {
public:
    PicturePage()
        : COlePropertyPage(stock::PageTemplate({stock::Label(6, 8, 60, "&Property Name:"),
                                                stock::DropList(kPropertyList, 70, 6, 110, 80),
                                                stock::Label(6, 26, 60, "&File:"), stock::Edit(kFileEdit, 70, 24, 170),
                                                stock::Button(kClearButton, 70, 44, 50, "&Clear")}),
                           "Picture") {}

protected:
    void DoDataExchange(CDataExchange* dx) override {
        if (dx->m_bSaveAndValidate) {
            ApplyChosen();
            return;
        }
        // names_ is replaced together with the list's contents, because Selected() maps the list
        // index through it.
        names_ = FillPropertyList(*this, kPropertyList, "IPictureDisp");
    }

    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // Notifications that arrive while the controls are being loaded are not the user's edits
        // and must not mark the page as modified.
        if (m_bLoadingControls) return FALSE;
        const std::string name = Selected();
        if (name.empty()) return FALSE;
        if (LOWORD(wParam) == kFileEdit && HIWORD(wParam) == EN_CHANGE) {
            // Runs at every change of the text, so the last text wins. Typing "a.bmp" and then
            // pressing Clear leaves nullopt for that property, and Apply clears it; typing again
            // after Clear puts a file name back.
            chosen_[name] = GetDlgItemText(kFileEdit);
            SetModifiedFlag(TRUE);
            return TRUE;
        }
        if (LOWORD(wParam) == kClearButton && HIWORD(wParam) == BN_CLICKED) {
            chosen_[name] = std::nullopt;
            SetModifiedFlag(TRUE);
            return TRUE;
        }
        return FALSE;
    }

private:
    std::string Selected() { return SelectedProperty(*this, kPropertyList, names_); }

    // A file that cannot be read as a picture is refused with a message; nothing is assigned.
    void ApplyChosen() {
        ULONG count = 0;
        IDispatch* const* objects = GetObjectArray(&count);
        // A file that fails to load skips only its own property; the other entries are still
        // applied.
        for (const auto& [name, file] : chosen_) {
            ComPtr<IPictureDisp> picture;
            if (file) {
                ComPtr<IPicture> loaded;
                if (FAILED(LoadPictureFromFile(*file, loaded.Put())) || !loaded) {
                    MessageBoxA(m_hWnd, ("The picture " + *file + " cannot be loaded.").c_str(), nullptr,
                                MB_ICONEXCLAMATION | MB_OK);
                    continue;
                }
                // QueryInterface gives `picture` a reference of its own, so the picture outlives
                // `loaded`, which is released at the end of this block.
                loaded->QueryInterface(uuidof<IPictureDisp>(), picture.PutVoid());
            } else {
                picture = EmptyPicture();
            }
            // The file is loaded once, and all selected objects are handed the same picture
            // object.
            for (ULONG i = 0; i < count; ++i)
                PutPropertyByName(m_hWnd, objects[i], name, Variant(static_cast<IDispatch*>(picture.Get())));
        }
        // Without this the next Apply would load and assign the same pictures again.
        chosen_.clear();
    }

    std::vector<std::string> names_;
    std::map<std::string, std::optional<std::string>> chosen_;  // nothing: cleared
};

}  // namespace

COlePropertyPage* NewPicturePage() { return new PicturePage; }

}  // namespace vx
