// What z3udump prints.
#pragma once

#include <string>

namespace nt::z3udump {

// One line per top-level chunk (kind, id, parent id, name, size), then the
// number of nodes in each of the loader's lists.
void ListScene(const std::string& path);
// "vertices N", "indices N" and one "x y z nx ny nz" line per vertex of the
// object as the closing scene imports it; "no object NAME" and false when the
// file has no such object. A name that is not in the file as typed is also
// tried in Latin-1, the file's code page.
bool PrintObject(const std::string& path, const std::string& name);

}  // namespace nt::z3udump
