// The automation error a property accessor raises: it unwinds to the dispatch layer, which
// fills the caller's EXCEPINFO and returns DISP_E_EXCEPTION.
#pragma once

#include <string>

#include "base/hresult.h"
#include "com/dispatch.h"

class COleDispatchException {
public:
    COleDispatchException(SCODE scode, std::string description, DWORD helpContext, std::string helpFile,
                          std::string source)
        : scode_(scode), description_(std::move(description)), helpContext_(helpContext),
          helpFile_(std::move(helpFile)), source_(std::move(source)) {}

    SCODE scode() const { return scode_; }
    const std::string& description() const { return description_; }
    DWORD helpContext() const { return helpContext_; }

    // Fills an EXCEPINFO the caller passed (the caller frees its strings).
    void FillExcepInfo(EXCEPINFO* info) const;

private:
    SCODE scode_;
    std::string description_;
    DWORD helpContext_;
    std::string helpFile_;
    std::string source_;
};
