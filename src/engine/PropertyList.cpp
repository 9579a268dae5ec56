/*
 * Collects the string arrays of a property list's top dictionary; values of other kinds are
 * skipped.
 */
#include "engine/PropertyList.h"

#include <pugixml.hpp>

namespace engine {

Dictionary parsePropertyList(std::string_view xml) {
    Dictionary dictionary;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        return dictionary;
    }
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        // A key at the very end gets a null node, whose name is empty.
        const pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) == "array") {
            // A repeated key adds to its earlier list; an empty array still makes an entry.
            StringList& list = dictionary[key.text().get()];
            for (const pugi::xml_node element : value.children()) {
                list.emplace_back(element.text().get());
            }
        }
    }
    return dictionary;
}

} // namespace engine
