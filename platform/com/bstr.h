// BSTR: length-prefixed 16-bit strings, as Automation defines them. The 32-bit byte length
// stands just before the characters; the characters end with a NUL that the length excludes.
#pragma once

#include "base/types.h"

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
// A literal of OLECHARs.
#define OLESTR(text) u##text

BSTR SysAllocString(LPCOLESTR text);
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);  // text may be null: uninitialised characters
BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length);
INT SysReAllocString(BSTR* target, LPCOLESTR text);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);      // 0 for null
UINT SysStringByteLen(BSTR text);  // 0 for null

#include "portable/com/ole_string.h"
