/*
 * Implements a tree whose copies share arrays and dictionaries until one of them is changed. The
 * readers check the kind first and otherwise answer with a shared empty object, so a chain of
 * lookups yields a valid reference at every step. The changing methods set(), erase() and append()
 * go through own(), which makes the container this value's alone, and of the right kind, before it
 * is touched.
 */
#include "engine/base/Value.h"

#include "engine/base/Ref.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// One empty object for each type, static so that the references handed out for absent parts
// outlive the call.
template <class T>
const T& nothing()
{
    static const Immortal<T> empty;
    return empty.value;
}

} // namespace

Value::Value(double number) : content(fmt::format("{:f}", number)) {}

Value& Value::operator=(const Value& other)
{
    // `other` may be a part of this value, which the assignment is about to drop.
    auto copy = other.content;
    content = std::move(copy);
    return *this;
}

Value Value::array(Elements elements)
{
    Value value;
    value.own<Elements>() = std::move(elements);
    return value;
}

Value Value::dictionary(std::initializer_list<std::pair<std::string, Value>> members)
{
    Value value;
    Members& own = value.own<Members>();
    for (const auto& [key, member] : members)
        own.set(key, member);
    return value;
}

const Value& Value::operator[](std::string_view key) const&
{
    const Value* member = members().find(key);
    return member ? *member : nothing<Value>();
}

const Value& Value::at(int index) const&
{
    return index >= 0 && index < std::ssize(elements()) ? elements()[index] : nothing<Value>();
}

const std::string& Value::text() const&
{
    return isText() ? std::get<std::string>(content) : nothing<std::string>();
}

const Value::Elements& Value::elements() const&
{
    return isArray() ? *std::get<Ref<Elements>>(content) : nothing<Elements>();
}

const Value::Members& Value::members() const&
{
    return isDictionary() ? *std::get<Ref<Members>>(content) : nothing<Members>();
}

int Value::size() const
{
    // A text or a null value takes the second branch too, where members() answers the empty
    // dictionary, so its size is 0.
    return isArray() ? static_cast<int>(elements().size()) : members().size();
}

void Value::set(std::string key, Value value)
{
    own<Members>().set(std::move(key), std::move(value));
}

void Value::erase(std::string_view key)
{
    own<Members>().erase(key);
}

void Value::append(Value element)
{
    own<Elements>().push_back(std::move(element));
}

bool Value::operator==(const Value& other) const
{
    // The accessors of other kinds answer empty lists or texts, so one expression serves every
    // kind. Numbers compare by spelling: Value(1) equals Value("1"), but not Value(1.0), which is
    // "1.000000".
    return content.index() == other.content.index() && size() == other.size() && text() == other.text() &&
           elements() == other.elements() && std::all_of(members().begin(), members().end(), [&](const auto& member) {
               return member.second == other[member.first];
           });
}

// Copies share their container until one of them changes it.
template <class Container>
Container& Value::own()
{
    // The copy goes one level deep: nested values still share their containers, and part from them
    // when they are changed in turn.
    const auto* shared = std::get_if<Ref<Container>>(&content);
    if (!shared)
        content = std::make_shared<Container>();
    else if (shared->use_count() > 1)
        content = std::make_shared<Container>(**shared);
    return *std::get<Ref<Container>>(content);
}

} // namespace engine
