#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Text.h"

#include <concepts>
#include <initializer_list>
#include <memory>
#include <variant>

namespace engine {

// A tree of texts, arrays and dictionaries. Reading never fails: what is absent, or of another kind, reads as the
// empty text, 0, false or an empty list, so `config["a"]["b"].toInt()` needs no tests on the way. Copies are cheap,
// and independent of each other.
class Value {
public:
    using Elements = std::vector<Value>;
    using Members = Dictionary<Value>;

    Value() = default;
    Value(std::string text) : content(std::move(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    // Numbers are stored as text: whole ones in decimal, reals with six decimals.
    template <std::integral Whole>
    Value(Whole number) : content(std::to_string(number))
    {
    }
    Value(double number);
    // A flag has two spellings; choose with flag() or bit().
    Value(bool) = delete;
    // There is no move: a copy costs as little, and leaves its source whole.
    Value(const Value&) = default;
    Value& operator=(const Value& other);

    static Value flag(bool on) { return on ? "true" : "false"; }
    static Value bit(bool on) { return on ? "1" : "0"; }
    static Value array(Elements elements = {});
    static Value dictionary(std::initializer_list<std::pair<std::string, Value>> members = {});

    explicit operator bool() const { return !isNull(); }
    bool isNull() const { return content.index() == 0; }
    bool isText() const { return content.index() == 1; }
    bool isArray() const { return content.index() == 2; }
    bool isDictionary() const { return content.index() == 3; }

    // A temporary answers with copies, so that a range-for over a part of it is safe.
    const Value& operator[](std::string_view key) const&;
    Value operator[](std::string_view key) const&& { return (*this)[key]; }
    const Value& at(int index) const&;
    Value at(int index) const&& { return at(index); }
    const std::string& text() const&;
    std::string text() const&& { return text(); }
    const Elements& elements() const&;
    Elements elements() const&& { return elements(); }
    const Members& members() const&;
    Members members() const&& { return members(); }

    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    // The number of elements or members.
    int size() const;

    int toInt() const { return engine::toInt(text()); }
    std::int64_t toInt64() const { return engine::toInt64(text()); }
    float toFloat() const { return engine::toFloat(text()); }
    double toDouble() const { return engine::toDouble(text()); }
    bool toBool() const { return engine::toBool(text()); }

    // These turn a value of another kind into a dictionary or an array first.
    void set(std::string key, Value value);
    void erase(std::string_view key);
    void append(Value element);

    // The order of a dictionary's members does not matter.
    bool operator==(const Value& other) const;

private:
    template <class Container>
    Container& own();

    std::variant<std::monostate, std::string, std::shared_ptr<Elements>, std::shared_ptr<Members>> content;
};

} // namespace engine
