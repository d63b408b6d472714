/*
 * Builds a metafile in memory, record by record. Each record passes through Add, which appends it
 * to records_ and tracks the largest size. Selecting a brush or pen takes a slot, writes the
 * create record, then has Replace select the new object and delete the old. Finish puts the header
 * before the collected bytes and the end record after them.
 */
#include "gdi/metafile_recorder.h"

#include <algorithm>

namespace vx {

void MetafileRecorder::Add(wmf::Function function, std::span<const BYTE> parameters)
{
    // Sizes count 16-bit words: three for the size and function fields, then the parameters
    // rounded up. A brush's 8 bytes give 3 + 4 = 7.
    const DWORD words = static_cast<DWORD>(3 + (parameters.size() + 1) / 2);
    wmf::Writer w;
    w.U32(words);
    w.U16(function);
    w.Bytes(parameters);
    if (parameters.size() % 2 != 0) {
        w.Out().push_back(0);
    }
    records_.insert(records_.end(), w.Out().begin(), w.Out().end());
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void MetafileRecorder::AddWords(wmf::Function function, std::initializer_list<int> words)
{
    wmf::Writer w;
    for (const int v : words) {
        w.S16(v);
    }
    Add(function, w.Out());
}

// Create records carry no slot number. A player fills the lowest free slot, so this search must
// pick the same one.
WORD MetafileRecorder::CreateSlot()
{
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    const auto slot = static_cast<WORD>(free - slots_.begin());
    if (free == slots_.end()) {
        slots_.push_back(true);
    } else {
        *free = true;
    }
    objects_ = std::max<WORD>(objects_, static_cast<WORD>(slots_.size()));
    return slot;
}

void MetafileRecorder::Replace(std::optional<WORD>& current, WORD slot)
{
    // Select before delete, so the old object is out of use when its delete record plays.
    AddWords(wmf::META_SELECTOBJECT, {slot});
    if (current) {
        AddWords(wmf::META_DELETEOBJECT, {*current});
        slots_[*current] = false;
    }
    current = slot;
}

void MetafileRecorder::SelectBrush(const LOGBRUSH& brush)
{
    const WORD slot = CreateSlot();
    wmf::Writer w;
    w.U16(static_cast<WORD>(brush.lbStyle));
    w.U32(brush.lbColor);
    w.U16(static_cast<WORD>(brush.lbHatch));
    Add(wmf::META_CREATEBRUSHINDIRECT, w.Out());
    Replace(brushSlot_, slot);
}

void MetafileRecorder::SelectPen(const LOGPEN& pen)
{
    const WORD slot = CreateSlot();
    wmf::Writer w;
    w.U16(static_cast<WORD>(pen.lopnStyle));
    w.S16(pen.lopnWidth.x);
    w.S16(pen.lopnWidth.y);
    w.U32(pen.lopnColor);
    Add(wmf::META_CREATEPENINDIRECT, w.Out());
    Replace(penSlot_, slot);
}

std::vector<BYTE> MetafileRecorder::Finish() const
{
    // The final 3 is the end record; with no records the total is 9 + 3 = 12 words.
    const DWORD totalWords = static_cast<DWORD>((wmf::kHeaderBytes + records_.size()) / 2 + 3);
    wmf::Writer w;
    w.U16(fileName_.empty() ? wmf::kMemoryMetafile : wmf::kDiskMetafile);
    w.U16(wmf::kHeaderWords);
    w.U16(wmf::kVersion);
    w.U32(totalWords);
    w.U16(objects_);
    w.U32(maxRecordWords_);
    w.U16(0);
    w.Bytes(records_);
    w.U32(3);
    w.U16(wmf::META_EOF);
    return std::move(w.Out());
}

} // namespace vx
