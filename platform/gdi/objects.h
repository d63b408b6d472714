// Handle-level operations common to every GDI object: selection, deletion, stock objects and
// the description of an object.
#pragma once

#include "gdi/gdi_types.h"

// Selects a bitmap, brush, pen or font into a DC; returns the object it replaces, or null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a bitmap, brush, pen, font or palette. Fails for an object selected into a DC;
// succeeds without effect for a stock object.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
// Copies the object's description (BITMAP, LOGBRUSH, LOGPEN, LOGFONTA, or a palette's WORD
// entry count) into buffer; with a null buffer, returns the size it needs.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);
// The object of the given OBJ_ type currently selected into the DC.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
