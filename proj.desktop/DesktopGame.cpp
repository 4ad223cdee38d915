#include "DesktopGame.h"

#include "platform/BackendServer.h"

namespace aror {

Ref<DesktopJavaLayer> prepareDesktopGame(const Options& options, DesktopJavaLayer::Shell shell, std::string& error)
{
    if (std::error_code ignored; !std::filesystem::is_directory(options.assets, ignored)) {
        error = fmt::format("there is no asset folder at {}", options.assets.string());
        return nullptr;
    }
    auto store = DocumentStore::open(options.data, error);
    if (!store)
        return nullptr;
    settings().open(options.data / "settings.plist");
    assets().setRoot(options.assets);
    director().setFrameSize(options.size);
    BackendServer::sharedBackend().setBaseURL(options.backend);
    auto layer = std::make_shared<DesktopJavaLayer>(std::move(store), options.documents, std::move(shell));
    java::install(layer);
    return layer;
}

} // namespace aror
