#pragma once

#include "Prelude.h"

namespace aror {

class ConfirmationPopup;

enum class BlockType { NoNetwork = 0, UpdateRequired = 1, ReplicationFailed = 2 };

// A scene pushed over the game when it can't go on. It says why, and offers the one thing that may help.
class AppBlockLayer : public Layer {
public:
    static Ref<Scene> sceneWithType(BlockType type);
    static Ref<AppBlockLayer> create(BlockType type);
    void init(BlockType type);

    BlockType getBlockType() const { return blockType; }

private:
    void setupScreen();
    void showAlert(const std::string& title, const std::string& message, void (AppBlockLayer::*action)());
    void checkInternet();
    void updateApp();
    void restartTouchDB();
    // Takes the screen away.
    void startGame();

    Ref<ConfirmationPopup> popup;
    BlockType blockType = BlockType::NoNetwork;
};

} // namespace aror
