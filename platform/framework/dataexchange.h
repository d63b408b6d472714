// Dialog data exchange: moving a dialog's members to its controls (load) and back (save and
// validate), with the classic DDX_ and DDV_ operations. A text that is not a number, or a value
// out of range, shows the platform's message, puts the focus on the control and stops the
// exchange (CUserException, which UpdateData turns into FALSE).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/types.h"

class CDialog;

// Thrown to stop an exchange whose validation refused; the user has been told.
struct CUserException {};

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control about to be exchanged; it gets the focus when a validation fails.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
    // What a save holds back until every control is read (a property page's assignments, made
    // by DDP_PostProcessing): an exchange that a validation refused takes them with it.
    std::vector<std::function<void()>> m_deferred;
};

// Text: integers in decimal, floats with 6 significant digits, strings unchanged. Saving
// refuses a text that is not a plain decimal number (digits, a sign, a point, an exponent; no
// "nan", "inf" or hexadecimal forms) with "Please enter an integer." or "Please enter a
// number.". A LONG member takes the int form here and the long form on Windows, where LONG is
// long; either holds 32-bit values.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, std::string& value);
// A check box's state: 0 clear, 1 set.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A list's selected position: loading selects that entry (nothing when there is none), saving
// gives the selected position or -1.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Saving only: refuses a value outside [minimum, maximum] with "Please enter an integer
// between MIN and MAX.".
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);

namespace vx {

// The texts the exchange writes: "%d", "%ld" and the float form "%.6g".
[[nodiscard]] std::string FormatDialogFloat(float value);

}  // namespace vx
