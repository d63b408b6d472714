// Collects the records a metafile DC writes and assembles the finished metafile (internal).
#pragma once

#include "gdi/wmf_format.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace vx {

class MetafileRecorder {
public:
    explicit MetafileRecorder(std::string fileName) : fileName_(std::move(fileName)) {}

    // One record: its function and its parameters as little-endian bytes (an even count).
    void Add(wmf::Function function, std::span<const BYTE> parameters);
    // Records taking only 16-bit parameters, written in the order given.
    void AddWords(wmf::Function function, std::initializer_list<int> words);
    // Reserves an object-table slot for a created object and returns its index.
    WORD AddObjectSlot() { return objects_++; }

    // The whole metafile: header, records, end record.
    [[nodiscard]] std::vector<BYTE> Finish() const;
    [[nodiscard]] const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    std::vector<BYTE> records_;
    DWORD maxRecordWords_ = 3;
    WORD objects_ = 0;
};

} // namespace vx
