/*
 * Maps each id to the node registered last under it and writes the id into the node as well.
 * Lookups try the map first and then search the running scene for that written id, which is how a
 * control is found again after purge has dropped it.
 */
#include "ui/ControlsManager.h"

#include "missions/TutorialManager.h"

namespace aror {

ControlsManager& ControlsManager::defaultManager()
{
    return singleton<ControlsManager>();
}

void ControlsManager::init()
{
    schedule(&ControlsManager::purge, 1);
}

void ControlsManager::registerControl(const Ref<Node>& node, std::string_view id)
{
    if (!node)
        return;
    // The tutorial can no longer reach the former control, so it must not stay disabled.
    if (const auto former = as<MenuItem>(registeredControls.get(id)))
        former->setEnabled(true);
    // Both unregisterControl and the tree search in findControl go by this text, so other code
    // must not overwrite it on a registered node.
    node->setUserText(std::string(id));
    registeredControls.set(std::string(id), node);
    // A control that appears in the middle of the tutorial is put to the tutorial at once.
    if (auto& tutorial = TutorialManager::defaultManager(); tutorial.tutorialActive())
        tutorial.disableTest(node);
}

void ControlsManager::registerControl(const Ref<Node>& node, std::string_view baseId, int row)
{
    registerControl(node, fmt::format("{}-{:02}", baseId, row));
}

void ControlsManager::unregisterControl(const Ref<Node>& node)
{
    if (node)
        registeredControls.erase(node->getUserText());
}

Ref<Node> ControlsManager::findControl(std::string_view id) const
{
    auto found = registeredControls.get(id);
    if (found && found->isShowing())
        return found;
    // A registered node that is not showing does not count. The search visits the whole tree, so
    // of several matches the last one visited wins.
    found = nullptr;
    if (const auto& scene = director().getRunningScene()) {
        scene->forEachInTree([&](Node& node) {
            if (node.getUserText() == id && node.isShowing())
                found = refTo(&node);
        });
    }
    return found;
}

void ControlsManager::purge()
{
    // The test is whether the node is running, not whether it shows: a hidden control that is
    // still in the scene keeps its entry.
    for (const auto& id : registeredControls.keys())
        if (!registeredControls.get(id)->isRunning())
            registeredControls.erase(id);
}

} // namespace aror
