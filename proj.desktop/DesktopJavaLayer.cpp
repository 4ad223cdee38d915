/*
 * Answers on the desktop the calls that the game makes to Java. The constructor fills a table from
 * method names to handlers, and invoke looks each call up there. Documents and the saved game come
 * from the store, web addresses and the quit question go to the shell, and analytics and
 * notification calls are only noted in the journal. Results that Java would report later go back
 * through the natives functions, some at once and some by way of runOnGameThread.
 */
#include "DesktopJavaLayer.h"

#include "core/JsonHelper.h"
#include "core/SettingKeys.h"
#include "platform/Natives.h"

namespace aror {
namespace {

constexpr std::size_t JournalLines = 1000;

// A call without arguments, or with a first one that is not text, gives an empty string, so
// handlers need not check for either.
std::string firstText(const JavaArguments& arguments)
{
    const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    return text ? *text : "";
}

// Made up at the first start; the game keeps it in the settings from then on.
std::string deviceId()
{
    std::string id = settings().getText(Setting::OpenUdid);
    // An ID of 32 characters or more is kept as it is. A shorter one is filled up with random
    // hexadecimal digits: 30 characters get two more.
    while (id.size() < 32)
        id += fmt::format("{:x}", randomBelow(16));
    return id;
}

} // namespace

DesktopJavaLayer::DesktopJavaLayer(std::unique_ptr<DocumentStore> store, std::filesystem::path documents, Shell shell)
    : store(std::move(store)), documents(std::move(documents)), shell(std::move(shell))
{
    // The handlers hold this object's address, so it must not be moved or copied once they are
    // set.
    addDocumentMethods();
    addDeviceMethods();
    addServiceMethods();
}

std::optional<JavaResult> DesktopJavaLayer::invoke(const JavaCall& call)
{
    const auto method = methods.find(call.method);
    // An unknown name is answered as a missing method, which is not the same as the empty result
    // of a method that returns nothing.
    if (method == methods.end() || !method->second)
        return std::nullopt;
    // The listener hears only of calls that have a handler, and hears of them before the handler
    // runs.
    if (onCall)
        onCall(call);
    return method->second(call.arguments);
}

void DesktopJavaLayer::addDocumentMethods()
{
    setAction("initializeTouchDB", [this](const auto&) { replicate(); });
    setAction("Sreplicate", [this](const auto&) { replicate(); });
    setAction("saveState", [this](const auto& json) { store->save(json); });
    setMethod("getDocumentFromID", [this](const auto& arguments) { return store->document(firstText(arguments)); });
    setMethod("getState", [this](const auto&) { return store->loadSave(); });
    setAction("printState", [this](const auto&) {
        if (isLogged(LogLevel::Debug))
            logDebug("saved game: {}", store->loadSave());
    });
    setAction("clearEvents", [this](const auto&) {
        // Journal lines begin with the method's name, so this removes the tracked events and
        // leaves the other notes.
        std::erase_if(journal, [](const std::string& line) { return line.starts_with("trackEvent"); });
    });
}

void DesktopJavaLayer::addDeviceMethods()
{
    setAnswer("buildVersion", std::string(AROR_VERSION));
    setAnswer("getRegID", std::string("-none-"));
    setAnswer("isNetworkAccessible", true);
    setMethod("getOUDID", [](const auto&) { return deviceId(); });
    setAction("openWeb", [this](const auto& address) { openAddress(address); });
    setAction("openEmailComposer", [this](const auto& address) { openAddress("mailto:" + address); });
    // This returns without an answer; the shell decides when to ask.
    setAction("quitAlertDialog", [this](const auto&) { shell.askToQuit(); });
}

void DesktopJavaLayer::addServiceMethods()
{
    setAction("iappurchase", [this](const auto& productId) { purchase(productId); });
    setAnswer("productsLoaded", true);

    // There is no login here, so it fails at once, before the game's call returns.
    setAction("loginFacebook", [](const auto&) { natives::nativeFbDidFailLogin(); });
    setAction("logoutFacebook", [](const auto&) { natives::nativeFbDidLogout(); });
    for (const char* name : {"isAuthenticated", "isLoggedInAlready", "hasPublishPermissions", "identify"})
        setAnswer(name, false);
    for (const char* name : {"tryconsume", "setPlayerid", "requestPublishPermissions", "requestFriends",
                             "requestLocalUserInfo", "requestPlayingFriends", "postToOpenGraph"})
        setAnswer(name, {});

    for (const char* name :
         {"initAnalytics", "logEvent", "endEvent", "logScreen", "identifyWithID", "setAlias", "setName", "setEmail",
          "setUserAttribute", "trackEvent", "scheduleNotification", "unscheduleAllNotifications"}) {
        // The name is captured as a pointer, which holds because it points to a string literal.
        setMethod(name, [this, name](const auto& arguments) {
            note(name, arguments);
            return JavaResult();
        });
    }
}

void DesktopJavaLayer::setAction(const std::string& name, std::function<void(const std::string&)> action)
{
    // Wraps an action that takes one text and returns nothing, so that it fits the table.
    // Arguments after the first are dropped.
    setMethod(name, [action = std::move(action)](const JavaArguments& arguments) {
        action(firstText(arguments));
        return JavaResult();
    });
}

void DesktopJavaLayer::setAnswer(const std::string& name, const JavaResult& answer)
{
    setMethod(name, [answer](const auto&) { return answer; });
}

// Brings the configuration documents into the store and reports how it went. Success is reported
// before this returns, while a failure is logged and handed to runOnGameThread with its own copy
// of the reason.
void DesktopJavaLayer::replicate()
{
    const auto problem = store->replicate(documents);
    if (!problem)
        return natives::onTouchDBReplicateComplete();
    logError("{}", *problem);
    runOnGameThread([problem] { natives::onTouchDBReplicateFailed(problem); });
}

void DesktopJavaLayer::purchase(const std::string& productId)
{
    for (const auto& [id, product] : JsonHelper::parse(store->document("iaps")).value_or(Value())["data"].members()) {
        // The fields after the first are the coins, the gems and the elves.
        const auto amounts = split(product["price"].text(), '-');
        // The price must have four fields: 1.99-500-20-3 grants 500, 20 and 3, while 1.99-500 is
        // passed over as if the product were not there.
        if (product["productid"] != productId || product["iaptype"] != "iap" || amounts.size() != 4)
            continue;
        // The amounts are reported before the success, so they are in when the game hears that the
        // purchase is done. Returning at the first match keeps a product listed twice from being
        // granted twice.
        return runOnGameThread([productId, amounts] {
            natives::purchaseverified(toInt(amounts[1]), toInt(amounts[2]), toInt(amounts[3]));
            natives::productpurchasesuccess(productId);
        });
    }
    // Reached when no entry fits, so an unknown product still gets an answer.
    runOnGameThread([productId] { natives::productpurchasefail(productId); });
}

void DesktopJavaLayer::openAddress(const std::string& address) const
{
    // Addresses come from documents, and the system's opener would as readily run a file.
    if (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:"))
        shell.openAddress(address);
    else
        logWarning("\"{}\" is not a web or mail address, so it is not opened", address);
}

void DesktopJavaLayer::note(const std::string& method, const JavaArguments& arguments)
{
    journal.push_back(describeCall(method, arguments));
    // The journal holds at most 1000 lines: number 1001 pushes out the oldest.
    if (journal.size() > JournalLines)
        journal.pop_front();
}

std::string describeCall(const std::string& method, const JavaArguments& arguments)
{
    std::string line = method;
    // A call of trackEvent with "tap" and 3 becomes "trackEvent | tap | 3".
    for (const JavaArgument& argument : arguments)
        line += std::visit([](const auto& value) { return fmt::format(" | {}", value); }, argument);
    // A line break inside an argument would split the entry in two, as the journal keeps one call
    // to a line.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace aror
