#pragma once

#include "Picture.h"

#include <map>
#include <memory>
#include <pugixml.hpp>

namespace bake {

// An SVG file of definitions, styles and pictures. It reports the faults that the renderer would pass over in
// silence, and cuts each picture out together with just the definitions that it uses.
class SvgSource {
public:
    using List = std::vector<std::unique_ptr<SvgSource>>;

    // `shared` holds the files whose definitions and styles this one may use. Null if the file has a fault.
    static std::unique_ptr<SvgSource> load(const Path& file, const List& shared);

    // The files of a folder that serve all the others.
    static List loadShared(const Path& folder);

    std::optional<double> resolution() const;
    std::vector<Picture> pictures(const List& shared) const;

private:
    bool parse(const Path& file);
    bool checkElements(const List& shared) const;
    bool checkFonts(pugi::xml_node element) const;
    bool checkTopLevel() const;
    bool failAt(pugi::xml_node node, std::string_view message) const;

    pugi::xml_node root() const { return m_document.document_element(); }
    pugi::xml_node find(const std::string& id, const List& shared) const;
    std::string standAlone(pugi::xml_node picture, const List& shared) const;

    Path m_file;
    std::string m_text;
    pugi::xml_document m_document;
    std::vector<pugi::xml_node> m_styles;
    std::map<std::string, pugi::xml_node> m_elementsById;
};

} // namespace bake
