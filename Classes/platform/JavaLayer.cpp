/*
 * Gives the game one route to the Java methods. call(), ask() and fetch() each pack a name, its
 * arguments and the wanted result into a JavaCall, and invoke() hands that to the layer kept by
 * install(). They differ only in how they read the optional that comes back.
 */
#include "platform/JavaLayer.h"

namespace aror {
namespace {

std::optional<JavaResult> invoke(const JavaCall& call, java::IfMissing ifMissing)
{
    const auto layer = singleton<Ref<JavaLayer>>();
    auto result = layer ? layer->invoke(call) : std::nullopt;
    if (!result && ifMissing == java::IfMissing::Log)
        logWarning("failed to find {} method", call.method);
    return result;
}

} // namespace

std::string JavaCall::signature() const
{
    constexpr const char* Text = "Ljava/lang/String;";
    // Both tables are indexed by position, so their order must follow the alternatives of
    // JavaArgument and the values of Returns. A null and an int with a boolean result give
    // "(Ljava/lang/String;I)Z".
    constexpr std::array ArgumentTypes{Text, Text, "I", "Z"};
    constexpr std::array ResultTypes{"V", "Z", Text};
    std::string types = "(";
    for (const JavaArgument& argument : arguments)
        types += ArgumentTypes[argument.index()];
    return types + ')' + ResultTypes[static_cast<int>(returns)];
}

void java::install(Ref<JavaLayer> layer)
{
    singleton<Ref<JavaLayer>>() = std::move(layer);
}

bool java::call(std::string method, JavaArguments arguments, IfMissing ifMissing)
{
    return invoke({std::move(method), std::move(arguments)}, ifMissing).has_value();
}

bool java::ask(std::string method, IfMissing ifMissing)
{
    // An empty optional or a result of another type compares unequal to true, so either one gives
    // false.
    return invoke({std::move(method), {}, JavaCall::Returns::Boolean}, ifMissing) == JavaResult(true);
}

std::optional<std::string> java::fetch(std::string method, JavaArguments arguments)
{
    auto result = invoke({std::move(method), std::move(arguments), JavaCall::Returns::String}, IfMissing::Log);
    auto* text = result ? std::get_if<std::string>(&*result) : nullptr;
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

} // namespace aror
