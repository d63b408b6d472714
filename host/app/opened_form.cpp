#include "app/opened_form.h"

#include <iostream>
#include <algorithm>

#include "app/class_registration.h"
#include "session.h"
#include "system/clock.h"
#include "system/file_io.h"
#include "world/host_error.h"

namespace vxhost {

OpenedForm::OpenedForm(FormFile file, const std::filesystem::path& folder, std::ostream& events) {
    // A person's form runs on the real clock, in the user's own registry and profile files.
    vx::SetClockReal();
    const std::string source = file.source;
    form_ = std::make_unique<RunningForm>(std::move(file), events, std::cerr);
    const FormProperties& properties = form_->properties();
    if (properties.dataFile.empty()) return;
    // A form only reads its data; a file it names that is not there is not made.
    const std::filesystem::path database = folder / properties.dataFile;
    if (std::error_code ec; !std::filesystem::exists(database, ec)) {
        std::cerr << source << ':' << properties.dataFileLine << ": no database " << database.string() << '\n';
        return;
    }
    std::string error;
    data_ = FormData::Bind(*form_, database, properties.dataTable, error);
    if (!data_) std::cerr << source << ": the data source " << properties.dataFile << " cannot be used: " << error << '\n';
}

OpenedForm::~OpenedForm() {
    data_.reset();
    form_.reset();
}

std::unique_ptr<OpenedForm> OpenFormText(std::string_view text, const std::string& source,
                                         const std::filesystem::path& folder, std::ostream& events) {
    FormFile file = ParseFormFile(text, source);
    // The button's class comes with vxhost; any other class is the user's to register.
    const bool usesButton = std::any_of(file.items.begin(), file.items.end(),
                                        [](const FormItem& item) { return item.className == kControlProgId; });
    if (usesButton) {
        if (const auto problem = EnsureClassRegistered(kControlProgId)) std::cerr << "vxhost: " << *problem << '\n';
    }
    try {
        return std::make_unique<OpenedForm>(std::move(file), folder, events);
    } catch (const HostError& error) {
        std::cerr << "vxhost: " << error.what() << '\n';
        return nullptr;
    }
}

std::unique_ptr<OpenedForm> OpenFormFile(const std::filesystem::path& path, std::ostream& events) {
    const auto text = vx::ReadFileBytes(path);
    if (!text) {
        std::cerr << "vxhost: cannot read " << path.string() << '\n';
        return nullptr;
    }
    // Relative as the user named the form, so that reports name its data file the same way.
    return OpenFormText(*text, path.string(), path.parent_path(), events);
}

}  // namespace vxhost
