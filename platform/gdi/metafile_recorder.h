// Collects the records a metafile DC writes and assembles the finished metafile (internal).
#pragma once

#include "gdi/gdi_types.h"
#include "gdi/wmf_format.h"

#include <optional>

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
    // A brush or pen selected into the metafile DC: recorded as created in the lowest free slot
    // of the object table and selected; the one it replaces is deleted from the table.
    void SelectBrush(const LOGBRUSH& brush);
    void SelectPen(const LOGPEN& pen);

    // The whole metafile: header, records, end record.
    [[nodiscard]] std::vector<BYTE> Finish() const;
    [[nodiscard]] const std::string& FileName() const { return fileName_; }

private:
    WORD CreateSlot();
    void Replace(std::optional<WORD>& current, WORD slot);

    std::string fileName_;
    std::vector<bool> slots_;
    std::optional<WORD> brushSlot_;
    std::optional<WORD> penSlot_;
    std::vector<BYTE> records_;
    DWORD maxRecordWords_ = 3;
    WORD objects_ = 0;
};

} // namespace vx
