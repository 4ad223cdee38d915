/*
 * Builds an XML property list in a single pugixml document, through Dictionary handles that point
 * into it and so must not outlive the PropertyList.
 */
#pragma once

#include "Files.h"

#include <pugixml.hpp>

namespace bake {

// Writes an XML property list of dictionaries and texts.
class PropertyList {
public:
    class Dictionary {
    public:
        explicit Dictionary(pugi::xml_node node) : m_node(node) {}

        void set(const std::string& key, const std::string& text) { add(key, "string").text() = text.c_str(); }
        Dictionary addDictionary(const std::string& key) { return Dictionary(add(key, "dict")); }

    private:
        // A key and its value are siblings in a plist, matched only by their order, so both are
        // appended here together. A key that is set twice gives two entries.
        pugi::xml_node add(const std::string& key, const char* type)
        {
            m_node.append_child("key").text() = key.c_str();
            return m_node.append_child(type);
        }

        pugi::xml_node m_node;
    };

    PropertyList()
    {
        auto list = m_document.append_child("plist");
        list.append_attribute("version") = "1.0";
        list.append_child("dict");
    }

    Dictionary top() { return Dictionary(m_document.child("plist").child("dict")); }
    bool save(const Path& file) const
    {
        return m_document.save_file(file.c_str()) || fail(file, 0, "cannot be written");
    }

private:
    pugi::xml_document m_document;
};

} // namespace bake
