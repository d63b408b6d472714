/*
 * Parses a DIALOG statement into a DialogTemplate and has BuildDialogTemplate turn that into
 * bytes. The token stream is read strictly forward: the rectangle, then the optional statements
 * until a token matches none of them, then the CONTROL lines between BEGIN and END. Faults are
 * raised through the stream's Fail.
 */
#include "dialog_statement.h"

#include "window/dialog_template.h"

namespace vx::rc {
namespace {

constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD kDefaultControlStyle = WS_CHILD | WS_VISIBLE;

// Keeps the low 16 bits and reads them as signed, so 0xFFFFFFFF, a negated 1 in DWORD arithmetic,
// becomes -1.
SHORT Coordinate(DWORD value) { return static_cast<SHORT>(static_cast<WORD>(value)); }

DialogItemTemplate ParseControl(TokenStream& in) {
    DialogItemTemplate item;
    // A quoted text is stored as text; otherwise the field must be a number, which is kept as an
    // ordinal.
    if (in.Peek().kind == Token::String) item.text.text = in.String("the control's text");
    else item.text.ordinal = static_cast<WORD>(in.Number("the control's text"));
    in.ExpectMark(",");
    item.id = static_cast<WORD>(in.Number("the control's id"));
    in.ExpectMark(",");
    if (in.Peek().kind == Token::String) in.Fail(in.Peek(), "name the control's class by its atom (0x80 to 0x85)");
    item.classAtom = static_cast<WORD>(in.Number("the control's class"));
    in.ExpectMark(",");
    // Control styles build on the default, whereas the dialog's STYLE below starts from 0 and so
    // replaces its default.
    item.style = in.Style(kDefaultControlStyle, "the control's style");
    in.ExpectMark(",");
    const std::vector<DWORD> box = in.Numbers(4, "the control's rectangle");
    item.x = Coordinate(box[0]);
    item.y = Coordinate(box[1]);
    item.cx = Coordinate(box[2]);
    item.cy = Coordinate(box[3]);
    if (in.TakeMark(",")) item.exStyle = in.Style(0, "the control's extended style");
    return item;
}

}  // namespace

std::vector<BYTE> ParseDialog(TokenStream& in, const Token& keyword) {
    DialogTemplate dialog;
    const std::vector<DWORD> box = in.Numbers(4, "the dialog's rectangle");
    dialog.x = Coordinate(box[0]);
    dialog.y = Coordinate(box[1]);
    dialog.cx = Coordinate(box[2]);
    dialog.cy = Coordinate(box[3]);
    dialog.style = kDefaultDialogStyle;
    bool hasFont = false;
    bool hasCaption = false;
    // Each statement may repeat, and the last one wins.
    while (true) {
        if (in.TakeKeyword("STYLE")) {
            dialog.style = in.Style(0, "the dialog's style");
        } else if (in.TakeKeyword("EXSTYLE")) {
            dialog.exStyle = in.Style(0, "the dialog's extended style");
        } else if (in.TakeKeyword("CAPTION")) {
            dialog.title = in.String("the caption");
            hasCaption = true;
        } else if (in.TakeKeyword("FONT")) {
            dialog.pointSize = static_cast<WORD>(in.Number("the font's size"));
            in.ExpectMark(",");
            dialog.faceName = in.String("the font's face");
            hasFont = true;
        } else {
            break;
        }
    }
    // Blames the DIALOG keyword, since the current token is only where the optional statements
    // ended.
    if (!hasFont) in.Fail(keyword, "a DIALOG needs a FONT statement");
    // Added after the loop, so a STYLE that follows CAPTION cannot wipe it out: CAPTION "A" and
    // then STYLE WS_POPUP still gives a caption.
    if (hasCaption) dialog.style |= WS_CAPTION;
    in.ExpectBegin();
    while (!in.TakeEnd()) {
        if (!in.TakeKeyword("CONTROL")) in.Fail(in.Peek(), "expected CONTROL or END");
        dialog.items.push_back(ParseControl(in));
    }
    return BuildDialogTemplate(dialog);
}

}  // namespace vx::rc
