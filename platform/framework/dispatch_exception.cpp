#include "framework/dispatch_exception.h"

#include "com/bstr.h"
#include "com/dispatch.h"

void COleDispatchException::FillExcepInfo(EXCEPINFO* info) const {
    *info = EXCEPINFO{};
    info->scode = scode_;
    info->dwHelpContext = helpContext_;
    info->bstrDescription = SysAllocStringFromAnsi(description_);
    if (!source_.empty()) info->bstrSource = SysAllocStringFromAnsi(source_);
    if (!helpFile_.empty()) info->bstrHelpFile = SysAllocStringFromAnsi(helpFile_);
}
