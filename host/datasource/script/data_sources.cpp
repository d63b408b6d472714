/*
 * Finds sources by name and, on destruction, disconnects their sinks before the map releases its
 * references.
 */
#include "datasource/script/data_sources.h"

namespace vxhost {

DataSources::~DataSources() {
    for (auto& [name, cursor] : sources_) cursor->DisconnectSinks();
}

SqliteCursor* DataSources::Find(const std::string& name) const {
    const auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : it->second.Get();
}

}  // namespace vxhost
