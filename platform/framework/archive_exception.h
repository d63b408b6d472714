// CArchiveException: stored property data that cannot be read. The picture exchange throws it
// while loading a picture whose stored bytes are damaged (or name no picture format), so a
// control can catch it around that one step, give the holder an empty picture and load on:
//
//     try { PX_Picture(px, "Picture", picPicture); }
//     catch (const CArchiveException&) { picPicture.CreateEmpty(); }
//
// Nothing else in the exchange throws it. If it escapes DoPropExchange, IPersistStreamInit::Load
// and IPersistPropertyBag::Load return its m_hr and the set stays partly loaded.
#pragma once

#include <exception>
#include <string>

#include "base/hresult.h"

class CArchiveException : public std::exception {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    CArchiveException(int cause, std::string propertyName, HRESULT hr)
        : m_cause(cause), m_strFileName(std::move(propertyName)), m_hr(hr),
          message_("unreadable stored data for property " + m_strFileName) {}

    const char* what() const noexcept override { return message_.c_str(); }

    int m_cause;
    std::string m_strFileName;  // the property whose data could not be read
    HRESULT m_hr;               // what the reader reported, e.g. CTL_E_INVALIDPICTURE

private:
    std::string message_;
};
