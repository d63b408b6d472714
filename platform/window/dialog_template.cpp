/*
 * Converts a DialogTemplate to the bytes of a classic Windows dialog resource and back. The writer
 * appends to one growing buffer, and the parser walks a ByteCursor through the same field order,
 * so a change to the layout has to be made on both sides. The parser accepts less than the format
 * allows: a menu, a custom dialog class or an item class given by text makes it return nothing.
 */
#include "window/dialog_template.h"

#include "com/bstr.h"
#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

class TemplateWriter {
public:
    // Low byte first, whatever the host's byte order: 0x1234 is written as 34 12.
    void U16(WORD value) {
        bytes_.push_back(static_cast<BYTE>(value));
        bytes_.push_back(static_cast<BYTE>(value >> 8));
    }
    void U32(DWORD value) {
        U16(static_cast<WORD>(value));
        U16(static_cast<WORD>(value >> 16));
    }
    void Text(std::string_view text) {
        for (char16_t unit : WidenAnsi(text)) U16(unit);
        U16(0);
    }
    // An ordinal wins over any text. An empty text becomes a single zero word, which is also how
    // "none" is written.
    void Name(const TemplateName& name) {
        if (name.ordinal) {
            U16(0xFFFF);
            U16(*name.ordinal);
        } else {
            Text(name.text);
        }
    }
    // Counts from the start of the buffer, so the template's header must be the first thing
    // written.
    void AlignToDword() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    // Moves the buffer out, so this has to be the last call on a writer.
    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    std::vector<BYTE> bytes_;
};

// A zero-terminated UTF-16 text whose first unit may already have been read.
std::optional<std::string> ReadText(ByteCursor& cursor, std::optional<WORD> first = std::nullopt) {
    std::u16string text;
    for (WORD unit = first ? *first : cursor.U16();; unit = cursor.U16()) {
        // Tested before the unit is used, so a text cut off before its zero ends the loop with a
        // failure.
        if (!cursor.ok()) return std::nullopt;
        if (unit == 0) return NarrowAnsi(text);
        text.push_back(static_cast<char16_t>(unit));
    }
}

// 0x0000: none; 0xFFFF: an ordinal; else a text.
std::optional<TemplateName> ReadName(ByteCursor& cursor) {
    const WORD first = cursor.U16();
    if (!cursor.ok()) return std::nullopt;
    if (first == 0xFFFF) {
        const WORD ordinal = cursor.U16();
        if (!cursor.ok()) return std::nullopt;
        return TemplateName{{}, ordinal};
    }
    // The word already read is the text's first unit and is passed on; if it is zero, the result
    // is an empty text.
    auto text = ReadText(cursor, first);
    if (!text) return std::nullopt;
    return TemplateName{std::move(*text), std::nullopt};
}

// At position 30 this skips 2 bytes; at 32 the outer remainder turns 4 into 0.
void AlignToDword(ByteCursor& cursor) { cursor.Skip((4 - cursor.position() % 4) % 4); }

}  // namespace

std::vector<BYTE> BuildDialogTemplate(const DialogTemplate& dialog) {
    TemplateWriter out;
    // The flag is forced on because the point size and face name are written below in every case,
    // and a reader expects them only when it is set.
    out.U32(dialog.style | DS_SETFONT);
    out.U32(dialog.exStyle);
    out.U16(static_cast<WORD>(dialog.items.size()));
    for (SHORT v : {dialog.x, dialog.y, dialog.cx, dialog.cy}) out.U16(static_cast<WORD>(v));
    out.U16(0);  // no menu
    out.U16(0);  // the dialog class
    out.Text(dialog.title);
    out.U16(dialog.pointSize);
    out.Text(dialog.faceName);
    for (const DialogItemTemplate& item : dialog.items) {
        out.AlignToDword();
        out.U32(item.style);
        out.U32(item.exStyle);
        for (SHORT v : {item.x, item.y, item.cx, item.cy}) out.U16(static_cast<WORD>(v));
        out.U16(item.id);
        // The class goes out as an ordinal, the one form ParseDialogTemplate accepts for an item.
        out.U16(0xFFFF);
        out.U16(item.classAtom);
        out.Name(item.text);
        out.U16(0);  // no creation data
    }
    return out.Take();
}

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const BYTE> bytes) {
    ByteCursor in(bytes);
    DialogTemplate dialog;
    // The fixed fields are read unchecked; the ok() test inside ReadName is the first to turn down
    // input that is too short.
    dialog.style = in.U32();
    dialog.exStyle = in.U32();
    const WORD count = in.U16();
    dialog.x = in.S16();
    dialog.y = in.S16();
    dialog.cx = in.S16();
    dialog.cy = in.S16();
    const auto menu = ReadName(in);
    const auto windowClass = ReadName(in);
    if (!menu || !windowClass || menu->ordinal || !menu->text.empty() || windowClass->ordinal ||
        !windowClass->text.empty())
        return std::nullopt;
    auto title = ReadText(in);
    if (!title) return std::nullopt;
    dialog.title = std::move(*title);
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.U16();
        auto face = ReadText(in);
        if (!face) return std::nullopt;
        dialog.faceName = std::move(*face);
    } else {
        // Without the flag the bytes hold no font, so any defaults in the DialogTemplate are
        // wiped.
        dialog.faceName.clear();
        dialog.pointSize = 0;
    }
    for (WORD i = 0; i < count; ++i) {
        AlignToDword(in);
        DialogItemTemplate item;
        item.style = in.U32();
        item.exStyle = in.U32();
        item.x = in.S16();
        item.y = in.S16();
        item.cx = in.S16();
        item.cy = in.S16();
        item.id = in.U16();
        const auto itemClass = ReadName(in);
        if (!itemClass || !itemClass->ordinal) return std::nullopt;
        item.classAtom = *itemClass->ordinal;
        auto text = ReadName(in);
        if (!text) return std::nullopt;
        item.text = std::move(*text);
        // The word read gives the number of bytes to pass over; their content is dropped and does
        // not survive a rebuild.
        in.Skip(in.U16());  // creation data
        // Checked before the item is stored, so a truncated item fails the whole parse and is not
        // added half-read.
        if (!in.ok()) return std::nullopt;
        dialog.items.push_back(std::move(item));
    }
    if (!in.ok()) return std::nullopt;
    return dialog;
}

}  // namespace vx
