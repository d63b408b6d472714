// The data sources a script has made, by name. When the table goes (at the end of a run) every
// source drops its sinks, as a closing data source does, so the controls bound to it can go.
#pragma once

#include <map>
#include <string>

#include "datasource/sqlite_cursor.h"

namespace vxhost {

class DataSources {
public:
    DataSources() = default;
    DataSources(const DataSources&) = delete;
    DataSources& operator=(const DataSources&) = delete;
    ~DataSources();

    void Add(const std::string& name, ComPtr<SqliteCursor> cursor) { sources_[name] = std::move(cursor); }
    // The source of that name, or null.
    SqliteCursor* Find(const std::string& name) const;

private:
    std::map<std::string, ComPtr<SqliteCursor>> sources_;
};

}  // namespace vxhost
