/*
 * Turns a failed call's HRESULT and optional exception record into one printable line, and frees
 * the strings such a record carries.
 */
#include "automation/automation_error.h"

#include <cstdio>

#include "script/lexer.h"

namespace vxhost {

// The caller of Invoke owns these strings; SysFreeString accepts null, so a record that was never
// filled needs no check.
ExceptionInfo::~ExceptionInfo() {
    SysFreeString(info_.bstrSource);
    SysFreeString(info_.bstrDescription);
    SysFreeString(info_.bstrHelpFile);
}

std::string AutomationErrorLine(HRESULT hr, const EXCEPINFO* info) {
    SCODE scode = hr;
    std::string description;
    if (hr == DISP_E_EXCEPTION && info) {
        // A non-zero scode takes precedence over wCode. With only wCode 13 the code becomes
        // 0x800A000D, and its low 16 bits print as 13.
        if (info->scode) scode = info->scode;
        else if (info->wCode) scode = static_cast<SCODE>(0x800A0000u | info->wCode);  // a Basic error number
        description = AnsiFromBstr(info->bstrDescription);
    }
    char head[48];
    std::snprintf(head, sizeof head, "error 0x%08X %u ", static_cast<unsigned>(scode),
                  static_cast<unsigned>(scode) & 0xFFFFu);
    return head + QuoteString(description);
}

void PrintAutomationError(std::ostream& out, HRESULT hr, const EXCEPINFO* info) {
    out << AutomationErrorLine(hr, info) << '\n';
}

}  // namespace vxhost
