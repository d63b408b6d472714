// The stream medium: a property exchange that collects a saved set as records of the binary
// layout (property_stream_format.h), or loads one from records read before.
#pragma once

#include <string>
#include <vector>

#include "framework/property_stream_format.h"
#include "framework/propexchange.h"

class CStreamPropExchange final : public CPropExchange {
public:
    // Saving: every exchanged property becomes a record, in exchange order.
    CStreamPropExchange() { records_.reserve(64); }
    // Loading from the records of a stored set.
    explicit CStreamPropExchange(std::vector<vx::StoredProperty> stored);

    BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert) override;
    BOOL ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) override;
    BOOL ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) override;
    // Loading throws CArchiveException for a stored picture that cannot be read. A stored
    // "none" loads as an empty picture; an absent name leaves the holder as it is.
    BOOL ExchangePictureProp(LPCSTR name, CPictureHolder& picture) override;

    // The records: the saved set, or the loaded one.
    const std::vector<vx::StoredProperty>& Records() const { return records_; }
    // Loaded records that no exchange asked for, in stored order.
    std::vector<std::string> UnreadNames() const;

private:
    // The first loaded record named `name`, marked as read; null when there is none.
    const vx::StoredProperty* Find(LPCSTR name);
    void Add(LPCSTR name, vx::StreamTag tag, std::vector<BYTE> value);

    std::vector<vx::StoredProperty> records_;
    std::vector<bool> read_;
};
