// One script run's state: the clean world, the module, the form's controls and where
// observations are printed. Commands work on it.
#pragma once

#include <filesystem>
#include <ostream>

#include "script/value_parser.h"
#include "world/clean_world.h"

namespace vxhost {

struct SessionOptions {
    std::filesystem::path scriptFolder;  // relative paths in the script start here
};

class Session {
public:
    Session(const SessionOptions& options, std::ostream& out);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    std::ostream& out() { return out_; }
    const ValueContext& values() const { return values_; }
    // A path as the script wrote it, resolved against the script's folder.
    std::filesystem::path Resolve(const std::filesystem::path& path) const;
    CleanWorld& world() { return world_; }

private:
    std::ostream& out_;
    CleanWorld world_;
    ValueContext values_;
};

}  // namespace vxhost
