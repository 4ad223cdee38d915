#pragma once

#include "Prelude.h"

namespace aror {

// A box for tutorial texts: a middle that stretches between two caps. Scaling it scales its pieces, not the box.
class TextBox : public Layer {
public:
    static Ref<TextBox> create();
    void init();

    void setScaleX(float scale);
    void setScaleY(float scale);
    void setColor(Color color) override;

private:
    void readjust();

    Ref<Sprite> middlePiece;
    Ref<Sprite> topCap;
    Ref<Sprite> bottomCap;
};

} // namespace aror
