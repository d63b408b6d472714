// COlePropertyPage: a property page a module serves, a modeless child dialog that edits the
// properties of the objects a frame selected. The page is its own COM object (IPropertyPage);
// the frame gives it a site, the selected objects, a place and its Apply.
//
// Change tracking: a control's notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE) marks that
// control changed and the page modified, except for controls excluded with IgnoreApply and
// while the page loads its controls. Saving (UpdateData(TRUE)) assigns the properties of the
// marked controls to every selected object (framework/propertypage_exchange.h).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "com/unknown.h"
#include "framework/dialog.h"
#include "framework/module_state.h"
#include "ole/property_page.h"

class COlePropertyPage : public CDialog {
public:
    // The template and the tab caption are resources of the current module.
    COlePropertyPage(UINT templateId, UINT captionId);
    // A page of the platform's own: template bytes and caption text.
    COlePropertyPage(std::vector<BYTE> dialogTemplate, std::string caption);
    ~COlePropertyPage() override;

    // The page's IPropertyPage, holding no new reference.
    IUnknown* GetControllingUnknown();

    // The selected objects' automation interfaces, in the frame's order.
    IDispatch* const* GetObjectArray(ULONG* count);
    // Tells the frame whether the page holds changes not yet applied.
    void SetModifiedFlag(BOOL modified = TRUE);
    [[nodiscard]] BOOL IsModified() const { return m_bDirty; }
    void SetControlStatus(UINT id, BOOL changed);
    [[nodiscard]] BOOL GetControlStatus(UINT id) const;
    // Notifications of this control never mark the page changed.
    void IgnoreApply(UINT id);
    void SetHelpInfo(LPCSTR docString, LPCSTR helpFile = nullptr, DWORD helpContext = 0);

    static const vx::MessageMap* GetThisMessageMap();

protected:
    // The frame's Help button: TRUE when the page gave the help itself.
    virtual BOOL OnHelp(LPCSTR helpDir);
    // The selection changed while the page is active (after the new objects are loaded).
    virtual void OnObjectsChanged() {}
    // WM_SHOWWINDOW.
    virtual void OnShowWindow(BOOL show, UINT status);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Every message is handled under the page's module state (its resources, its help file).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A page neither ends on Enter nor on Escape: the frame has the OK and Cancel buttons.
    void OnOK() override {}
    void OnCancel() override {}
    const vx::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    struct PagePart;
    friend struct PagePart;
    LRESULT HandleShowWindow(WPARAM wParam, LPARAM lParam);
    SIZE TemplateSizeInPixels();

    ULONG m_refs = 1;
    AFX_MODULE_STATE* m_pModuleState;
    std::unique_ptr<PagePart> m_part;
    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IDispatch>> m_objects;
    std::vector<IDispatch*> m_objectArray;
    UINT m_captionId = 0;
    std::string m_caption;
    std::string m_docString;
    std::string m_helpFile;
    DWORD m_helpContext = 0;
    BOOL m_bDirty = FALSE;
    std::set<UINT> m_changed;
    std::set<UINT> m_ignored;
};
