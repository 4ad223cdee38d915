#include "engine/base/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

constexpr int MaxDepth = 64;

std::optional<Value> read(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    if (kind == "true" || kind == "false")
        return Value::bit(kind == "true");
    if (kind == "string" || kind == "integer" || kind == "real")
        return Value(element.text().get());
    const bool isDictionary = kind == "dict";
    if ((!isDictionary && kind != "array") || depth > MaxDepth)
        return std::nullopt;

    Value container = isDictionary ? Value::dictionary() : Value::array();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node key = child;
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
    if (!document.load_buffer(xml.data(), xml.size()))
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
