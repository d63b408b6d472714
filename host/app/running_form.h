// A form file brought to life: the form's window, its controls created through the registry,
// loaded from their saved sets and sited in that window, the host's static texts, and saving
// it all back as a form file.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form_file.h"
#include "app/static_text.h"
#include "form/form.h"

namespace vxhost {

class RunningForm {
public:
    struct Item {
        FormItem item;
        HostedControl* control = nullptr;  // null for the host's static texts
        HWND window = nullptr;             // the control's window
    };

    // Reports every problem of the file on `problems` ("FILE:LINE: ..."); the controls' events
    // are printed on `events`. The screen becomes the form's size: the form's window covers it.
    // Throws HostError when no window can be that large.
    RunningForm(FormFile file, std::ostream& events, std::ostream& problems);
    RunningForm(const RunningForm&) = delete;
    RunningForm& operator=(const RunningForm&) = delete;
    ~RunningForm();

    HWND window() const { return window_; }
    const FormProperties& properties() const { return properties_; }
    std::vector<Item>& items() { return items_; }
    const std::vector<Item>& items() const { return items_; }
    // The item whose control owns `window`, or null.
    Item* ItemOf(HWND window);

    // Design mode is ambient UserMode False for every site.
    void SetUserMode(bool userMode);
    bool userMode() const { return userMode_; }
    // Moves and sizes an item (form coordinates).
    void Place(Item& item, const RECT& rect);
    // Design mode's editing. A new button, made as a new control and named as a designer names
    // it ("Command1", "Command2" ... the first name no item has), at `at`; null when it cannot
    // be made (the reason on `problems`).
    Item* AddButton(POINT at, std::ostream& problems);
    // Takes the item off the form; its control goes at once.
    void Remove(std::size_t index);
    // The form's client area (and so the screen) takes that size, as the user sizing its
    // window gives it; the size is saved with the form. A size no window can have is ignored.
    void Resize(SIZE size);

    // Where fields find the current row's column values; RefreshFields asks again and repaints.
    void SetFieldSource(std::function<std::string(const std::string& column)> source);
    void RefreshFields();

    // The form and its items as a form file.
    std::string Save() const;

    // The form window's painting: the background and the static texts.
    void Paint(HDC dc) const;
    // The form window's procedure before the running form took its painting over.
    WNDPROC windowProc() const { return windowProc_; }

private:
    // Creates the item's control, or reports why it cannot be.
    bool CreateControl(Item& item, const std::string& source, std::ostream& problems);
    void SetUserModeAmbient(Item& item) const;
    static void NotifyUserMode(Item& item);

    FormProperties properties_;
    std::unique_ptr<Form> form_;
    HWND window_ = nullptr;  // the form's window
    WNDPROC windowProc_ = nullptr;
    std::vector<Item> items_;
    std::function<std::string(const std::string&)> fieldSource_;
    bool userMode_ = true;
};

// The item's rectangle on the form.
[[nodiscard]] RECT ItemRect(const RunningForm::Item& item);

}  // namespace vxhost
