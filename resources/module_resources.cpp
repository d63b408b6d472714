#include "resources/module_resources.h"

#include <cstddef>
#include <vector>

#include "resources/dialog_templates.h"
#include "resources/images.h"
#include "resources/string_table.h"
#include "resources/version_info.h"

// The compiled type library, embedded at build time.
extern const unsigned char vx_typelib_VXCmdLib[];
extern const std::size_t vx_typelib_VXCmdLib_size;

namespace {

constexpr WORD kTypeLibId = 1;
constexpr WORD kVersionId = 1;
// The RT_ICON images behind the icon groups.
constexpr WORD kControlIconImage = 1;
constexpr WORD kMakerIconImage = 2;

}  // namespace

vx::ResourceRegistration RegisterVXCmdResources(HINSTANCE module) {
    const std::vector<BYTE> version = BuildVersionResource();
    const std::vector<BYTE> about = AboutBoxTemplate();
    const std::vector<BYTE> page = PropertyPageTemplate();
    const std::vector<BYTE> controlIcon = ControlIconImage();
    const std::vector<BYTE> makerIcon = MakerIconImage();
    const std::vector<BYTE> controlGroup = IconGroup(kControlIconImage, controlIcon.size());
    const std::vector<BYTE> makerGroup = IconGroup(kMakerIconImage, makerIcon.size());
    const std::vector<BYTE> toolbox = ToolboxBitmap();
    const vx::ResourceEntry resources[] = {
        {"TYPELIB", MAKEINTRESOURCEA(kTypeLibId), {vx_typelib_VXCmdLib, vx_typelib_VXCmdLib_size}},
        {RT_VERSION, MAKEINTRESOURCEA(kVersionId), version},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_ABOUTBOX_VXCMD), about},
        {RT_DIALOG, MAKEINTRESOURCEA(IDD_PROPPAGE_VXCMD), page},
        {RT_ICON, MAKEINTRESOURCEA(kControlIconImage), controlIcon},
        {RT_ICON, MAKEINTRESOURCEA(kMakerIconImage), makerIcon},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_CONTROL), controlGroup},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_MAKER), makerGroup},
        {RT_BITMAP, MAKEINTRESOURCEA(IDB_TOOLBOX), toolbox},
    };
    return vx::RegisterModuleResources(module, resources, ModuleStringTable());
}
