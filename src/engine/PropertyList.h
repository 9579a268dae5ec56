#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using StringList = std::vector<std::string>;
using Dictionary = std::map<std::string, StringList, std::less<>>;

/// The arrays of strings in an XML property list, by key. Empty when the text is malformed.
Dictionary parsePropertyList(std::string_view xml);

} // namespace engine
