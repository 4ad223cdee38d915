#pragma once

#include "Prelude.h"

namespace aror {

// The front page that announces the elections. It lies on the HUD, outside the popup stack, until the first touch.
class NewsPaperClipping : public Layer {
public:
    static constexpr int ZOrder = 1000;

    static Ref<NewsPaperClipping> create();
    void init();

    void setOnEnd(Callback callback) { onEnd = std::move(callback); }
    // Closes it without the end operation.
    void hidePaperClipping();

    bool onTouchBegan(const Touch&) override;

private:
    Callback onEnd;
};

} // namespace aror
