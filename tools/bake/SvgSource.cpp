/*
 * Reads SVG files of pictures and definitions, checks them, and cuts each picture out as an SVG
 * text that stands alone. Everything rests on parse, which loads the document and gathers the ids
 * and styles that the checks, find and standAlone work with. For each picture, standAlone follows
 * the references from one element to the next and copies in what they lead to, from this file or
 * the shared ones. Nodes are mere handles into the document of their SvgSource, so the shared list
 * has to stay alive while they are used.
 */
#include "SvgSource.h"

#include "SystemFonts.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Node = pugi::xml_node;

bool is(Node node, std::string_view name)
{
    return node.name() == name;
}

// Goes through the elements in document order, a parent before its children, and passes over text
// and comments.
void forEachElement(Node node, const std::function<void(Node)>& visit)
{
    if (node.type() != pugi::node_element)
        return;
    visit(node);
    for (const auto child : node.children())
        forEachElement(child, visit);
}

std::string unquoted(std::string_view text)
{
    // Only the ends are stripped: " 'Open Sans' " becomes "Open Sans". Text made of nothing but
    // these characters becomes empty.
    constexpr auto wrapping = " \t\r\n'\"";
    const auto first = text.find_first_not_of(wrapping);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(wrapping) - first + 1));
}

// Each piece of `text` that follows `opening`, up to one of the closing characters.
std::vector<std::string> piecesAfter(std::string_view text, std::string_view opening, std::string_view closing)
{
    std::vector<std::string> pieces;
    // With "url(" and ")", the text "url(#a) url('#b')" gives "#a" and "#b". A piece that is never
    // closed runs to the end of the text.
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at += opening.size();
        pieces.push_back(unquoted(text.substr(at, text.find_first_of(closing, at) - at)));
    }
    return pieces;
}

// What the element itself points at, as "#id".
std::vector<std::string> references(Node element)
{
    auto targets = piecesAfter(is(element, "style") ? element.text().get() : "", "url(", ")");
    for (const auto attribute : element.attributes()) {
        // This covers both "href" and "xlink:href".
        if (std::string_view(attribute.name()).ends_with("href"))
            targets.emplace_back(attribute.value());
        for (auto& target : piecesAfter(attribute.value(), "url(", ")"))
            targets.push_back(std::move(target));
    }
    return targets;
}

// The definition or picture that the element is, or is a part of.
Node outermost(Node element)
{
    // Climbs until the parent is a <defs> or the root element: a <stop> leads to its gradient, and
    // a shape in a picture to that picture. An empty node comes back empty.
    while (element.parent() && !is(element.parent(), "defs") && element.parent().parent() != element.root())
        element = element.parent();
    return element;
}

template <size_t count>
std::optional<std::array<double, count>> numbers(pugi::xml_attribute attribute)
{
    std::istringstream stream(attribute.value());
    // Succeeds only for exactly `count` numbers of 0 or more with white space between them. "4 4 8
    // 8" passes as four; "10px", "4,4,8,8" and a missing attribute do not.
    std::array<double, count> values{};
    for (auto& value : values)
        if (!(stream >> value) || value < 0)
            return std::nullopt;
    std::string rest;
    return stream >> rest ? std::nullopt : std::optional(values);
}

double positive(pugi::xml_attribute attribute)
{
    // Zero stands for a missing or malformed number as well, so callers need just one test.
    return numbers<1>(attribute).value_or(std::array{0.0})[0];
}

// A picture may be placed in its file for the artist's own overview; that is not part of it.
void appendUnplaced(Node parent, Node element)
{
    auto copy = parent.append_copy(element);
    // The original is asked for its parent, since the copy already has another one. An <svg>
    // inside <defs> keeps its x and y.
    if (is(element, "svg") && !is(element.parent(), "defs")) {
        copy.remove_attribute("x");
        copy.remove_attribute("y");
    }
}

} // namespace

std::unique_ptr<SvgSource> SvgSource::load(const Path& file, const List& shared)
{
    auto source = std::make_unique<SvgSource>();
    // The order matters: the later checks need the document and the ids from parse. A step that
    // fails keeps the following ones from running.
    if (source->parse(file) && source->checkTopLevel() && source->checkElements(shared))
        return source;
    return nullptr;
}

SvgSource::List SvgSource::loadShared(const Path& folder)
{
    List shared;
    for (const auto& file : filesIn(folder, ".svg")) {
        auto source = std::make_unique<SvgSource>();
        if (!source->parse(file))
            continue;
        // Definitions from several shared files can meet in one picture, where equal ids would
        // clash. Comparing with the files loaded so far covers each pair once.
        for (const auto& [id, element] : source->m_elementsById)
            for (const auto& other : shared)
                if (other->m_elementsById.contains(id))
                    source->failAt(element, fmt::format("the id \"{}\" is in {} too", id, other->m_file.string()));
        shared.push_back(std::move(source));
    }
    // Shared files may refer to each other in either direction, so their references can be checked
    // only when all are loaded.
    for (const auto& source : shared)
        source->checkElements(shared);
    return shared;
}

bool SvgSource::parse(const Path& file)
{
    m_file = file;
    // The text is kept because failAt and pictures work out line numbers from it.
    m_text = readFile(file).value_or("");
    // By default pugixml drops text that is only white space, which would lose the space between
    // two <tspan> elements.
    const auto options = pugi::parse_default | pugi::parse_ws_pcdata;
    if (const auto result = m_document.load_buffer(m_text.data(), m_text.size(), options); !result)
        return fail(file, lineAt(m_text, result.offset), result.description());
    if (!is(root(), "svg"))
        return failAt(root(), "the root element must be <svg>");

    bool sound = true;
    forEachElement(root(), [&](Node element) {
        if (is(element, "style"))
            m_styles.push_back(element);
        if (const auto id = element.attribute("id"); id && !m_elementsById.emplace(id.value(), element).second)
            sound = failAt(element, fmt::format("the id \"{}\" is used twice", id.value()));

        // pugixml accepts an attribute that is given twice, so it has to be looked for here.
        std::set<std::string_view> names;
        for (const auto attribute : element.attributes())
            if (!names.insert(attribute.name()).second)
                sound = failAt(element, fmt::format("the attribute {} is given twice", attribute.name()));
    });
    return sound;
}

bool SvgSource::checkTopLevel() const
{
    bool sound = true;
    // A missing attribute gives an empty optional, which does not equal 0 and passes; a malformed
    // one reads as 0 and is reported.
    if (resolution() == 0.0)
        sound = failAt(root(), "data-resolution must be a number above 0");

    for (const auto node : root().children()) {
        if (node.type() != pugi::node_element || is(node, "defs") || is(node, "style") || is(node, "title"))
            continue;
        const std::string_view id = node.attribute("id").value();
        // Empty both when the attribute is missing, which is allowed, and when it is malformed, so
        // its presence is tested separately below. Left and right together must fit the width, top
        // and bottom the height: "8 4 8 4" fits a width of 16 but not of 15.
        const auto slice = numbers<4>(node.attribute("data-slice"));
        const double width = positive(node.attribute("width"));
        const double height = positive(node.attribute("height"));
        if (!is(node, "svg"))
            sound = failAt(node, fmt::format("<{}> belongs in a picture or in <defs>", node.name()));
        else if (id.empty() || id.find('/') != id.npos || width == 0 || height == 0)
            sound = failAt(node, "a picture needs a file name as its id, and numbers as its width and height");
        else if (node.attribute("data-slice") &&
                 (!slice || (*slice)[0] + (*slice)[2] > width || (*slice)[1] + (*slice)[3] > height))
            sound = failAt(node, "data-slice must be four borders, \"L T R B\", that fit in the picture");
    }
    return sound;
}

bool SvgSource::checkElements(const List& shared) const
{
    bool sound = true;
    forEachElement(root(), [&](Node element) {
        if (is(element, "feDropShadow"))
            sound = failAt(element, "feDropShadow cannot be drawn; use feGaussianBlur, feOffset and feMerge");
        for (const auto& target : references(element))
            if (!find(target, shared))
                sound = failAt(element, fmt::format("\"{}\" refers to nothing", target));
        // The call stands on the right of "&=", so fonts are checked even after another fault was
        // found.
        sound &= checkFonts(element);
    });
    return sound;
}

bool SvgSource::checkFonts(Node element) const
{
    const auto* css = is(element, "style") ? element.text().get() : element.attribute("style").value();
    // Only the first family of a list has to be installed: of "font-family: 'Open Sans', serif"
    // just "Open Sans" is looked up.
    auto families = piecesAfter(css, "font-family:", ",;}");
    if (const std::string_view list = element.attribute("font-family").value(); !list.empty())
        families.push_back(unquoted(list.substr(0, list.find(','))));

    return std::all_of(families.begin(), families.end(), [&](const auto& family) {
        return findFont(family) || failAt(element, fmt::format("the font \"{}\" is not installed", family));
    });
}

bool SvgSource::failAt(Node node, std::string_view message) const
{
    // The node must belong to this document, as its offset is looked up in this file's text.
    return fail(m_file, lineAt(m_text, node.offset_debug()), message);
}

Node SvgSource::find(const std::string& id, const List& shared) const
{
    // References to anything but an id, such as another file, are not found, and checkElements
    // reports them.
    if (!id.starts_with('#'))
        return {};
    if (const auto own = m_elementsById.find(id.substr(1)); own != m_elementsById.end())
        return own->second;
    // The file's own ids win over shared ones. The empty list keeps each shared file from
    // searching further than itself.
    for (const auto& source : shared)
        if (const auto element = source->find(id, {}))
            return element;
    return {};
}

std::optional<double> SvgSource::resolution() const
{
    const auto attribute = root().attribute("data-resolution");
    return attribute ? std::optional(positive(attribute)) : std::nullopt;
}

std::vector<Picture> SvgSource::pictures(const List& shared) const
{
    std::vector<Picture> pictures;
    // Relies on checkTopLevel having accepted the ids, sizes and slices.
    for (const auto node : root().children("svg")) {
        const std::string id = node.attribute("id").value();
        // "coin" becomes "coin.png", while "sky.jpg" stays as it is.
        pictures.push_back({.name = id.ends_with(".png") || id.ends_with(".jpg") ? id : id + ".png",
                            .file = m_file,
                            .line = lineAt(m_text, node.offset_debug()),
                            .width = positive(node.attribute("width")),
                            .height = positive(node.attribute("height")),
                            .slice = numbers<4>(node.attribute("data-slice")),
                            .svg = standAlone(node, shared)});
    }
    return pictures;
}

std::string SvgSource::standAlone(Node picture, const List& shared) const
{
    pugi::xml_document document;
    auto top = document.append_child("svg");
    const auto viewBox =
        fmt::format("0 0 {} {}", picture.attribute("width").value(), picture.attribute("height").value());
    top.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    top.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    top.append_attribute("viewBox") = viewBox.c_str();
    top.append_copy(picture.attribute("width"));
    top.append_copy(picture.attribute("height"));
    // Pictures inherit from the root element, for example its fill or its namespaces, so its
    // attributes come along. Those set above are kept, or the root's own size would replace the
    // picture's.
    for (const auto attribute : root().attributes())
        if (!top.attribute(attribute.name()))
            top.append_copy(attribute);

    // Serves both as the queue of elements whose references are still to be followed and as the
    // record of what has been copied.
    std::vector<Node> used;
    // Shared styles come first because, of CSS rules with equal weight, the later one wins; a file
    // can thus override them.
    for (const auto& source : shared)
        used.insert(used.end(), source->m_styles.begin(), source->m_styles.end());
    used.insert(used.end(), m_styles.begin(), m_styles.end());
    for (const auto style : used)
        top.append_copy(style);
    appendUnplaced(top, picture);
    used.push_back(picture);

    // Of two equal ids the renderer takes the first, so the file's own definitions go before the shared ones.
    auto ownDefinitions = top.append_child("defs");
    auto sharedDefinitions = top.append_child("defs");
    // The list grows during the loop, hence the index. If the picture uses gradient "a" and that
    // refers to "b", then "a" is appended, visited in its turn, and brings in "b". Definitions
    // already on the list are skipped, so circular references come to an end.
    for (size_t index = 0; index < used.size(); ++index)
        forEachElement(used[index], [&](Node element) {
            for (const auto& target : references(element)) {
                const auto definition = outermost(find(target, shared));
                if (definition && std::find(used.begin(), used.end(), definition) == used.end()) {
                    used.push_back(definition);
                    appendUnplaced(definition.root() == m_document ? ownDefinitions : sharedDefinitions, definition);
                }
            }
        });

    std::ostringstream text;
    // Raw output adds no indentation, which could show up as spaces within text.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace bake
