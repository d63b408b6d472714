// A running form rendered without a window: as the PNG of what the window would show, or as
// a Windows Metafile in which the form's own face is one picture and each control draws
// itself as a container asks for a metafile picture of it.
#pragma once

#include <filesystem>

#include "app/running_form.h"

namespace vxhost {

// False when the file cannot be written.
bool RenderFormPng(RunningForm& form, const std::filesystem::path& file);
bool RenderFormMetafile(RunningForm& form, const std::filesystem::path& file);

}  // namespace vxhost
