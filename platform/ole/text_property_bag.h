// TextPropertyBag: an IPropertyBag over "Name = value" lines, the saved sets people read and
// diff (the value forms are in bag_value_text.h).
//
// Reading: blanks around '=' are allowed, blank lines and lines beginning with '#' are skipped.
// What cannot be used is collected as a problem with its line and the rest stays readable:
// a line that is no "Name = value", a name given a second time (the first value counts), a
// value that does not read as the type asked for (the property then takes its default), and,
// once the control has loaded, every name nobody asked for. Names compare without case.
//
// Writing: one line per Write, in order; writing a name again replaces its value in place.
//
// One bag is one control's set. A file holding several (a form) cuts its text into the parts
// of each control and parses each with the line number where it starts, so that reports point
// into the whole file; text_bag_sections.h gives the sectioned layout the host uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/object.h"
#include "ole/persist.h"

namespace vx {

class TextPropertyBag final : public ComObject<TextPropertyBag, IPropertyBag> {
public:
    // An empty bag, to save into.
    TextPropertyBag() = default;
    // A bag holding `text`'s properties. Reports name `source` and count lines from
    // `firstLine` (the line of `text`'s first line in its file).
    TextPropertyBag(std::string_view text, std::string source, int firstLine = 1);

    // Absent name: E_INVALIDARG. A value that does not read as value->vt: that error, and a
    // problem. value->vt VT_DISPATCH asks for a font or a picture, which the text names.
    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) override;
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) override;

    // "Name = value\n" per property, in the order written.
    std::string Text() const;
    // "source:line: message" per problem, in line order, names nobody read included.
    std::vector<std::string> Problems() const;

private:
    struct Entry {
        std::string name;
        std::string value;
        int line = 0;
        bool read = false;
    };
    struct Problem {
        int line;
        std::string message;
    };

    Entry* Find(std::string_view name);
    void Report(int line, std::string message) { problems_.push_back(Problem{line, std::move(message)}); }

    std::vector<Entry> entries_;
    std::vector<Problem> problems_;
    std::string source_;
};

}  // namespace vx
