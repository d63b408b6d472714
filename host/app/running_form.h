// A form file brought to life: the form's window, its controls created through the registry,
// loaded from their saved sets and sited in that window, the host's labels and fields (windows
// of their own, so that every item stacks in file order), and saving it all back as a form file.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form_file.h"
#include "app/gdi_handle.h"
#include "form/form.h"

namespace vxhost {

class RunningForm {
public:
    struct Item {
        FormItem item;
        HostedControl* control = nullptr;  // null for the host's labels and fields
        HWND window = nullptr;             // the control's, label's or field's window

        // Tab and the pointer's click give the focus to controls and fields, not to labels.
        [[nodiscard]] bool TakesFocus() const { return control || item.className == kFieldClass; }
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

    // Design mode is ambient UserMode False for every site; the form shows a grid of dots.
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

    // Whether the form changed since it was opened or last saved (Saved): an item placed, added
    // or removed, the form sized, or SetModified after a control's properties changed.
    [[nodiscard]] bool modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    void Saved() { modified_ = false; }

    // Called with a field's window whenever the user changes its text (EN_CHANGE).
    void SetFieldListener(std::function<void(HWND field)> listener) { fieldListener_ = std::move(listener); }
    // Asked before a button's record action runs (its QueryMethod): false cancels the action.
    // The item's Confirm text is asked after it, as a Yes/No message box.
    void SetActionGuard(std::function<bool(Item& button)> guard) { actionGuard_ = std::move(guard); }

    // The form and its items as a form file, with the comments and blank lines it was read with.
    std::string Save() const;

    // The form window's painting: the background, and the grid in design mode.
    void Paint(HDC dc) const;
    // The form window's notifications from its fields.
    void Command(WPARAM wParam, LPARAM lParam);
    // The form window's procedure before the running form took its painting over.
    WNDPROC windowProc() const { return windowProc_; }

private:
    // Creates the item's control, or reports why it cannot be.
    bool CreateControl(Item& item, const std::string& source, std::ostream& problems);
    // The window of a label or a field.
    HWND CreateItemWindow(const FormItem& item);
    // The control answers its QueryMethod through the action guard and its Confirm text.
    void AnswerQueryMethod(const std::string& name);
    bool AllowRecordAction(const std::string& name);
    void SetUserModeAmbient(Item& item) const;
    static void NotifyUserMode(Item& item);

    FormProperties properties_;
    SectionNotes notes_;
    GdiHandle<HFONT> itemFont_;  // the fields' font; before the form, whose windows use it
    std::unique_ptr<Form> form_;
    HWND window_ = nullptr;  // the form's window
    WNDPROC windowProc_ = nullptr;
    std::vector<Item> items_;
    std::function<void(HWND)> fieldListener_;
    std::function<bool(Item&)> actionGuard_;
    bool userMode_ = true;
    bool modified_ = false;
};

// The item's rectangle on the form.
[[nodiscard]] RECT ItemRect(const RunningForm::Item& item);

}  // namespace vxhost
