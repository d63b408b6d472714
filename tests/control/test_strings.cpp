// The module's resources registered for the test program, as the module registers them for
// itself at load: error messages, the INI file, section and key names, the type library.
#include <gtest/gtest.h>

#include "resources/module_resources.h"

namespace {

class ControlResources : public ::testing::Environment {
public:
    void SetUp() override { registration_ = RegisterVXCmdResources(nullptr); }
    void TearDown() override { registration_ = vx::ResourceRegistration(); }

private:
    vx::ResourceRegistration registration_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ControlResources);

}  // namespace
