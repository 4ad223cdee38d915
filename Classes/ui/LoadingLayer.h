#pragma once

#include "Prelude.h"

namespace aror {

// The dark cover with a spinner that takes every touch while a purchase runs.
class LoadingLayer : public ColorLayer {
public:
    static Ref<LoadingLayer> create();
    void init();

    void show();
    void hide();
    void setText(std::string_view text) { textLabel->setText(text); }

    bool onTouchBegan(const Touch&) override { return true; }

private:
    Ref<Label> textLabel;
};

} // namespace aror
