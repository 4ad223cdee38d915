#include "DesktopGame.h"

#include "platform/BackendServer.h"

#include <malloc.h>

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
    // Pixel buffers are large and short-lived. Left to itself the allocator would keep their memory for good.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    settings().open(options.data / "settings.plist");
    assets().setRoot(options.assets);
    director().setFrameSize(options.size);
    BackendServer::sharedBackend().setBaseURL(options.backend);
    auto layer = std::make_shared<DesktopJavaLayer>(std::move(store), options.documents, std::move(shell));
    java::install(layer);
    return layer;
}

} // namespace aror
