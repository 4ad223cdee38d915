#pragma once

#include "DocumentStore.h"
#include "platform/JavaLayer.h"

#include <deque>
#include <map>

namespace aror {

// What stands in for the Android app's Java layer on the desktop: a local document database, a test store that takes
// no money, a social login that always fails, and a journal in place of analytics and notifications.
class DesktopJavaLayer : public JavaLayer {
public:
    using Method = std::function<JavaResult(const JavaArguments&)>;

    // What only the program around the game can do.
    struct Shell {
        std::function<void(const std::string& address)> openAddress;
        Callback askToQuit;
    };

    DesktopJavaLayer(std::unique_ptr<DocumentStore> store, std::filesystem::path documents, Shell shell);

    std::optional<JavaResult> invoke(const JavaCall& call) override;

    // An empty method is a missing one.
    void setMethod(const std::string& name, Method method) { methods[name] = std::move(method); }
    DocumentStore& getStore() { return *store; }
    // The latest analytics calls and scheduled notifications, a line each. They never leave the machine.
    const std::deque<std::string>& getJournal() const { return journal; }

    // Hears every call before it is answered.
    std::function<void(const JavaCall&)> onCall;

private:
    void addDocumentMethods();
    void addDeviceMethods();
    void addServiceMethods();
    void setAction(const std::string& name, std::function<void(const std::string& firstArgument)> action);
    void setAnswer(const std::string& name, const JavaResult& answer);
    void replicate();
    void purchase(const std::string& productId);
    void openAddress(const std::string& address) const;
    void note(const std::string& method, const JavaArguments& arguments);

    std::unique_ptr<DocumentStore> store;
    std::filesystem::path documents;
    Shell shell;
    std::map<std::string, Method> methods;
    std::deque<std::string> journal;
};

// The method's name and its arguments, in one line.
std::string describeCall(const std::string& method, const JavaArguments& arguments);

} // namespace aror
