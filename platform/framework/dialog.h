// CDialog: the class-library object of a dialog made from a template resource of the current
// module, modal (DoModal) or modeless (Create, as property pages are). It moves values between
// its members and its controls with DoDataExchange (framework/dataexchange.h) and handles OK
// and Cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/wnd.h"
#include "window/dialog.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    // A template given as bytes, for dialogs of the platform's own.
    explicit CDialog(std::vector<BYTE> dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog and returns what EndDialog was given (-1 when it could not be made).
    INT_PTR DoModal();
    // Makes the dialog without running it (hidden unless its template says WS_VISIBLE).
    BOOL CreateModeless(HWND parent);
    void EndDialog(int result);

    // Runs DoDataExchange to the members (TRUE: save and validate) or to the controls (FALSE);
    // FALSE when a validation refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    [[nodiscard]] HWND GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCSTR text);
    [[nodiscard]] std::string GetDlgItemText(int id) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    static const vx::MessageMap* GetThisMessageMap();

protected:
    // Loads the controls (UpdateData(FALSE)); TRUE lets the system place the focus.
    virtual BOOL OnInitDialog();
    // Saves (UpdateData(TRUE)) and ends with IDOK when that succeeds.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    // WM_COMMAND: a click on IDOK or IDCANCEL runs OnOK or OnCancel. TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    const vx::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    [[nodiscard]] std::span<const BYTE> TemplateBytes() const;
    // Set while UpdateData(FALSE) loads the controls, so that the notifications the controls
    // send meanwhile are not taken for the user's changes.
    BOOL m_bLoadingControls = FALSE;

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    LRESULT HandleCommand(WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate = 0;
    std::vector<BYTE> m_template;  // when given as bytes
    CWnd* m_pParentWnd;
};
