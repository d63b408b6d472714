// Automation failures as the host prints them: `error SCODE NUMBER "DESCRIPTION"`.
#pragma once

#include <ostream>
#include <string>

#include "com/dispatch.h"

namespace vxhost {

// The exception information of one Invoke, freed when it goes.
class ExceptionInfo {
public:
    ExceptionInfo() = default;
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;
    ~ExceptionInfo();

    EXCEPINFO* get() { return &info_; }
    const EXCEPINFO& info() const { return info_; }

private:
    EXCEPINFO info_ = {};
};

// The line for a failed call: the exception's SCODE and description when the call raised one
// (DISP_E_EXCEPTION), else the call's own HRESULT with no description.
std::string AutomationErrorLine(HRESULT hr, const EXCEPINFO* info = nullptr);
void PrintAutomationError(std::ostream& out, HRESULT hr, const EXCEPINFO* info = nullptr);

}  // namespace vxhost
