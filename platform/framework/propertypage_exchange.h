// Property exchange of property pages (DDP_): between a page's members and the properties of
// its selected objects, reached by name through each object's IDispatch. Each DDP_ call goes
// with the DDX_ call of the same control.
//
// Loading reads the property of the first selected object into the member (before the DDX_
// call shows it). Saving notes the property when its control is marked changed; once every
// control is read, DDP_PostProcessing assigns each noted property from its member to every
// selected object and clears the marks. A save that a validation refuses assigns nothing and
// keeps the marks, so the next save assigns each marked property once. A refused assignment
// shows the object's error description.
#pragma once

#include <string>

#include "framework/dataexchange.h"

// A LONG member (a colour) takes the int form here and the long form on Windows, where LONG is
// long.
void DDP_Text(CDataExchange* dx, int id, int& member, LPCSTR property);
void DDP_Text(CDataExchange* dx, int id, long& member, LPCSTR property);
void DDP_Text(CDataExchange* dx, int id, float& member, LPCSTR property);
void DDP_Text(CDataExchange* dx, int id, std::string& member, LPCSTR property);
// 1 when the property is non-zero; saved as 1 or 0.
void DDP_Check(CDataExchange* dx, int id, int& member, LPCSTR property);
void DDP_CBIndex(CDataExchange* dx, int id, int& member, LPCSTR property);
void DDP_PostProcessing(CDataExchange* dx);
