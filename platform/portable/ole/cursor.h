// The OLE controls data-binding interfaces: a data source hands a bound control an ICursor; the
// control moves it (ICursorMove), edits through it (ICursorUpdateARow) and hears of its changes
// through an INotifyDBEvents sink advised on the cursor's connection point.
//
// Interface identifiers, member order and constants are the published ones.
#pragma once

#include "com/unknown.h"
#include "com/variant.h"

// --- Column identifiers and bindings -----------------------------------------------------

inline constexpr DWORD DBCOLKIND_GUID_NAME = 0;
inline constexpr DWORD DBCOLKIND_GUID_NUMBER = 1;
inline constexpr DWORD DBCOLKIND_NAME = 2;

struct DBCOLUMNID {
    GUID guid;
    DWORD dwKind;
    union {
        LONG lNumber;
        LPOLESTR lpdbsz;
    } name;
};

// The bookmark column: GUID and number, number 0.
inline constexpr GUID DBCOLUMNGUID_BOOKMARK = {0xF6304BB0, 0xD188, 0x11CD, {0xAD, 0x48, 0x00, 0xAA, 0x00, 0x3C, 0x9C, 0xB6}};
inline constexpr DBCOLUMNID CURSOR_COLUMN_BMKTEMPORARY = {DBCOLUMNGUID_BOOKMARK, DBCOLKIND_GUID_NUMBER, {0}};

inline bool IsBookmarkColumn(const DBCOLUMNID& column) {
    return column.guid == DBCOLUMNGUID_BOOKMARK && column.dwKind == DBCOLKIND_GUID_NUMBER && column.name.lNumber == 0;
}

// Data types of a binding (the VARIANT types they share their numbers with).
inline constexpr DWORD DBTYPE_VARIANT = 12;

inline constexpr DWORD DBBINDING_DEFAULT = 0;
inline constexpr DWORD DBBINDING_VARIANT = 1;

struct DBCOLUMNBINDING {
    DBCOLUMNID columnID;
    ULONG obData;
    ULONG cbMaxLen;
    ULONG obVarDataLen;
    ULONG obInfo;
    DWORD dwBinding;
    DWORD dwDataType;
};

struct DBBINDPARAMS {
    ULONG cbMaxLen;
    DWORD dwBinding;
    DWORD dwDataType;
    ULONG cbVarDataLen;
    DWORD dwInfo;
    void* pData;
};

struct DBFETCHROWS {
    ULONG cRowsRequested;
    DWORD dwFlags;
    void* pData;
    void* pVarData;
    ULONG cbVarData;
    ULONG cRowsReturned;
};

// --- Special bookmarks, edit modes, result codes ------------------------------------------

// One-byte bookmarks, each passed with a bookmark size of 1.
inline constexpr BYTE DBBMK_CURRENT = 1;
inline constexpr BYTE DBBMK_BEGINNING = 2;
inline constexpr BYTE DBBMK_END = 3;

// ICursorUpdateARow::GetEditMode.
inline constexpr DWORD DBEDITMODE_NONE = 1;
inline constexpr DWORD DBEDITMODE_UPDATE = 2;
inline constexpr DWORD DBEDITMODE_ADD = 3;

// ICursorUpdateARow::BeginUpdate.
inline constexpr DWORD DB_UPDATE_CURRENT = 1;
inline constexpr DWORD DB_UPDATE_ADD = 3;

// A success code: the move ended past the last or before the first row (no row there).
inline constexpr HRESULT CURSOR_DB_S_ENDOFCURSOR = 0x00040EC3;

inline constexpr HRESULT CURSOR_DB_E_BADBOOKMARK = static_cast<HRESULT>(0x80040E01);
inline constexpr HRESULT CURSOR_DB_E_CANTLOCK = static_cast<HRESULT>(0x80040E0B);
inline constexpr HRESULT CURSOR_DB_E_DATACHANGED = static_cast<HRESULT>(0x80040E0D);
inline constexpr HRESULT CURSOR_DB_E_NOTSUPPORTED = static_cast<HRESULT>(0x80040E0F);
inline constexpr HRESULT CURSOR_DB_E_ROWDELETED = static_cast<HRESULT>(0x80040E11);
inline constexpr HRESULT CURSOR_DB_E_SCHEMAVIOLATION = static_cast<HRESULT>(0x80040E13);
inline constexpr HRESULT CURSOR_DB_E_UPDATEINPROGRESS = static_cast<HRESULT>(0x80040E15);
// GetBookmark: the bookmark does not fit the buffer given.
inline constexpr HRESULT CURSOR_DB_E_BOOKMARKTOOLONG = static_cast<HRESULT>(0x80040E1B);

// --- Notifications -------------------------------------------------------------------------

// What changed (the event kind of every INotifyDBEvents call), a bit each.
inline constexpr DWORD DBEVENT_CURRENT_ROW_CHANGED = 0x1;
inline constexpr DWORD DBEVENT_CURRENT_ROW_DATA_CHANGED = 0x2;
inline constexpr DWORD DBEVENT_SET_OF_ROWS_CHANGED = 0x20;

// Why it changed.
inline constexpr DWORD DBREASON_DELETED = 1;
inline constexpr DWORD DBREASON_INSERTED = 2;
inline constexpr DWORD DBREASON_MODIFIED = 3;
inline constexpr DWORD DBREASON_MOVE = 6;
inline constexpr DWORD DBREASON_ADDNEW = 20;
inline constexpr DWORD DBREASON_CANCELUPDATE = 29;
inline constexpr DWORD DBREASON_EDIT = 31;

struct DBNOTIFYREASON {
    DWORD dwReason;
    VARIANT arg1;
    VARIANT arg2;
};

// --- Interfaces ------------------------------------------------------------------------------

struct ICursor : IUnknown {
    static constexpr IID kIID = {0x9F6AA700, 0xD188, 0x11CD, {0xAD, 0x48, 0x00, 0xAA, 0x00, 0x3C, 0x9C, 0xB6}};
    virtual HRESULT STDMETHODCALLTYPE GetColumnsCursor(REFIID iid, IUnknown** columnsCursor, ULONG* rows) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetBindings(ULONG columns, DBCOLUMNBINDING* bindings, ULONG rowLength,
                                                  DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBindings(ULONG* columns, DBCOLUMNBINDING** bindings, ULONG* rowLength) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextRows(LONGLONG rowsToSkip, DBFETCHROWS* fetch) = 0;
    virtual HRESULT STDMETHODCALLTYPE Requery() = 0;

protected:
    ~ICursor() = default;
};

struct ICursorMove : ICursor {
    static constexpr IID kIID = {0xACFF0690, 0xD188, 0x11CD, {0xAD, 0x48, 0x00, 0xAA, 0x00, 0x3C, 0x9C, 0xB6}};
    using Base = ICursor;
    // Moves `offset` rows from the row `bookmark` names; `fetch` may be null.
    virtual HRESULT STDMETHODCALLTYPE Move(ULONG bookmarkSize, const BYTE* bookmark, LONGLONG offset,
                                           DBFETCHROWS* fetch) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBookmark(const DBCOLUMNID* column, ULONG maxSize, ULONG* size,
                                                  BYTE* bookmark) = 0;
    // A new cursor over the same rows with a position of its own, starting where this one stands.
    virtual HRESULT STDMETHODCALLTYPE Clone(DWORD flags, REFIID iid, IUnknown** clone) = 0;

protected:
    ~ICursorMove() = default;
};

struct ICursorUpdateARow : IUnknown {
    static constexpr IID kIID = {0xD14216A0, 0xD188, 0x11CD, {0xAD, 0x48, 0x00, 0xAA, 0x00, 0x3C, 0x9C, 0xB6}};
    virtual HRESULT STDMETHODCALLTYPE BeginUpdate(DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params, DWORD* flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEditMode(DWORD* mode) = 0;
    // Writes the row being edited; when the three out parameters are given, the new row's
    // bookmark comes back in a block the caller frees with CoTaskMemFree.
    virtual HRESULT STDMETHODCALLTYPE Update(DBCOLUMNID* bookmarkType, ULONG* bookmarkSize, BYTE** bookmark) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE Delete() = 0;

protected:
    ~ICursorUpdateARow() = default;
};

struct INotifyDBEvents : IUnknown {
    static constexpr IID kIID = {0xDB526CC0, 0xD188, 0x11CD, {0xAD, 0x48, 0x00, 0xAA, 0x00, 0x3C, 0x9C, 0xB6}};
    virtual HRESULT STDMETHODCALLTYPE OKToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancelled(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE SyncBefore(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE AboutToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE FailedToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE SyncAfter(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;
    virtual HRESULT STDMETHODCALLTYPE DidEvent(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) = 0;

protected:
    ~INotifyDBEvents() = default;
};
