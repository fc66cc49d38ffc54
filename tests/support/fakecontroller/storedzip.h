#pragma once

#include <string>
#include <utility>
#include <vector>

namespace talvex::test {

// A zip archive of the entries (name, content), stored uncompressed: what a
// machine answers for its configuration and saved jobs.
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries);

} // namespace talvex::test
