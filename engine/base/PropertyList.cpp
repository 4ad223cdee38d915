/*
 * Converts between XML property lists and Value trees, using pugixml for the markup. Both
 * directions recurse, one call for each element. Reading is all or nothing: one unknown element or
 * misplaced key makes the whole result empty. Writing produces just dict, array and string
 * elements beside the keys, so an integer element read in does not come back as one.
 */
#include "engine/base/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

constexpr int MaxDepth = 64;

bool isBlank(pugi::xml_node node)
{
    const std::string_view text = node.value();
    return node.type() == pugi::node_pcdata && text.find_first_not_of(" \t\r\n") == text.npos;
}

std::optional<Value> read(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    if (kind == "true" || kind == "false")
        return Value::bit(kind == "true");
    if (kind == "string" || kind == "integer" || kind == "real")
        return Value(element.text().get());
    const bool isDictionary = kind == "dict";
    // The root is at depth 0, so a container at depth 65 is refused, which bounds the recursion.
    if ((!isDictionary && kind != "array") || depth > MaxDepth)
        return std::nullopt;

    Value container = isDictionary ? Value::dictionary() : Value::array();
    // The parser keeps white space that is an element's only content. In a container that text is
    // no member, and reading it would fail the document.
    const bool isEmpty = element.first_child() == element.last_child() && isBlank(element.first_child());
    for (pugi::xml_node child = element.first_child(); child && !isEmpty; child = child.next_sibling()) {
        const pugi::xml_node key = child;
        // Steps from the key to its value, so the loop's own step lands on the next key. A missing
        // key or value leaves a null node, which read() rejects.
        if (isDictionary)
            child = std::string_view(key.name()) == "key" ? key.next_sibling() : pugi::xml_node();
        const auto value = read(child, depth + 1);
        if (!value)
            return std::nullopt;
        if (isDictionary)
            container.set(key.text().get(), *value);
        else
            container.append(*value);
    }
    return container;
}

void write(pugi::xml_node parent, const Value& value)
{
    pugi::xml_node element = parent.append_child(value.isDictionary() ? "dict" : value.isArray() ? "array" : "string");
    if (value.isText())
        element.text() = value.text().c_str();
    for (const Value& each : value.elements())
        write(element, each);
    for (const auto& [key, member] : value.members()) {
        element.append_child("key").text() = key.c_str();
        write(element, member);
    }
}

} // namespace

std::optional<Value> parsePropertyList(std::string_view xml)
{
    pugi::xml_document document;
    // A text of nothing but spaces is kept.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    return read(document.child("plist").first_child(), 0);
}

std::string writePropertyList(const Value& root)
{
    pugi::xml_document document;
    write(document.append_child("plist"), root);
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

} // namespace engine
