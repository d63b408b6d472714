// A form file opened to run or render: read, its control class registered for the user if
// need be, the world set up to the form's size, the form running, its data source bound.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/form_data.h"
#include "app/running_form.h"

namespace vxhost {

class OpenedForm {
public:
    // `folder`: where the form's relative paths (its data file) start.
    OpenedForm(FormFile file, const std::filesystem::path& folder, std::ostream& events);
    OpenedForm(const OpenedForm&) = delete;
    OpenedForm& operator=(const OpenedForm&) = delete;
    ~OpenedForm();

    RunningForm& form() { return *form_; }
    // The form's data source, or null when it names none (or it could not be opened).
    FormData* data() { return data_.get(); }

private:
    std::unique_ptr<RunningForm> form_;
    std::unique_ptr<FormData> data_;  // after the form: unbinds before the controls go
};

// Null, with the reason on standard error, when the file cannot be read or its form cannot be
// made (a form too large for a window, the form's window refused); the file's own problems are
// reported and the rest runs.
std::unique_ptr<OpenedForm> OpenFormFile(const std::filesystem::path& path, std::ostream& events);
std::unique_ptr<OpenedForm> OpenFormText(std::string_view text, const std::string& source,
                                         const std::filesystem::path& folder, std::ostream& events);

}  // namespace vxhost
