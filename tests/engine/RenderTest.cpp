/*
 * Draws small scenes into an offscreen window and compares single pixels read back from the frame.
 * Tests build the scene and call expectPixels(), which has the director make its draw list, draws
 * that in the window and reads the result. The window takes its size from the director, so a
 * changed frame size needs a new window. The last two tests open none and look at the batches of
 * the draw list itself.
 */
#include "EngineTest.h"
#include "Window.h"

namespace engine {
namespace {

constexpr Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Clear{0, 0, 0, 0};

constexpr auto GreyStage = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    varying mediump vec2 v_texCoord;
    void main()
    {
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(1.0 / 3.0))), texel.a);
    })";

// A square picture whose quarters are top left, top right, bottom left and bottom right.
Image quarters(std::array<Color, 4> colors, int side = 40)
{
    Image image = Image::filled(side, side, {});
    // Row 0 is the top, and integer division picks the half. With a side of 40, x = 10 and y = 25
    // give 25 * 2 / 40 * 2 + 10 * 2 / 40 = 2, the bottom left colour.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.at(x, y) = colors[y * 2 / side * 2 + x * 2 / side];
    return image;
}

class RenderTest : public EngineTest {
protected:
    void SetUp() override { openWindow(); }

    void openWindow()
    {
        std::string error;
        window.reset();
        window = aror::Window::open(director().getFrameSize(), aror::Window::Kind::Offscreen, error);
        ASSERT_TRUE(window) << error;
    }

    // Draws a frame, and checks the pixels at the places, counted from the bottom left.
    void expectPixels(std::initializer_list<std::pair<Point, Color>> pixels)
    {
        window->draw(director().draw(), director().getViewport());
        const Image image = Renderer::readPixels({{}, director().getFrameSize()});
        for (const auto& [place, wanted] : pixels) {
            // Places count upwards and image rows downwards, so in a frame 200 high y = 30 is row
            // 169.
            const Color seen = image.at(static_cast<int>(place.x), image.height - 1 - static_cast<int>(place.y));
            EXPECT_LE(std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}),
                      2)
                << testing::PrintToString(place) << " is " << testing::PrintToString(seen);
        }
    }

    std::unique_ptr<aror::Window> window;
};

TEST_F(RenderTest, ScissorRectanglesNestAndRestoreInALetterboxedWindow)
{
    director().setFrameSize({300, 200});
    openWindow();
    // The expected pixels put the 100 point screen at twice its size between columns 50 and 250.
    // The outer layer covers columns 70 to 149 and rows 20 to 99, and the inner one, which is
    // wider, is cut off at column 150.
    const auto outer = scene->add(ColorLayer::create(Red, {40, 40}), {10, 10});
    const auto inner = outer->add(ColorLayer::create(Red, {60, 10}), {20, 0});
    outer->setClipsToBounds(true);
    inner->setClipsToBounds(true);
    inner->add(ColorLayer::create(Green), {-50, -50});
    // Lies above the inner rectangle, so it shows only if the outer rectangle is in force again
    // after the inner one.
    outer->add(ColorLayer::create(Blue), {0, 30});
    scene->add(ColorLayer::create(Color::White), {90, 0});
    expectPixels({{{109, 30}, Red},
                  {{110, 30}, Green},
                  {{149, 30}, Green},
                  {{150, 30}, Color::Black},
                  {{120, 40}, Red},
                  {{80, 99}, Blue},
                  {{80, 100}, Color::Black},
                  {{249, 0}, Color::White},
                  {{250, 0}, Color::Black}});
}

TEST_F(RenderTest, StencilsClipByAlphaNestAndLeaveNothingBehind)
{
    // An alpha of 60 is about 0.24, which fails the threshold of 0.5 but passes one of 0. The
    // clear quarter fails both.
    const auto stencil = Sprite::fromImage(quarters({Color::White, Color::White, Color{60, 60, 60, 60}, Clear}));
    stencil->setPosition({20, 20});
    const auto outer = scene->add(ClippingNode::create(stencil, 0.5));
    // The 1 keeps the nested clip above the red layer added after it. Green needs both stencils:
    // {10, 60} is inside the inner one only and stays black.
    outer->add(ClippingNode::create(ColorLayer::create(Color::White, {20, 100})), 1)->add(ColorLayer::create(Green));
    outer->add(ColorLayer::create(Red));
    scene->add(ClippingNode::create(ColorLayer::create(Color::White, {10, 10})), {60, 60})
        ->add(ColorLayer::create(Blue), {-60, -60});
    expectPixels(
        {{{10, 30}, Green}, {{30, 30}, Red}, {{10, 10}, Color::Black}, {{10, 60}, Color::Black}, {{65, 65}, Blue}});
    outer->setAlphaThreshold(0);
    expectPixels({{{10, 10}, Green}, {{30, 10}, Color::Black}});
}

TEST_F(RenderTest, OpacityTintAndBlendFactorsMixWithWhatLiesBelow)
{
    Image::filled(20, 20, {255, 0, 0, 128}).savePng(folder / "glass.png");
    Image::filled(20, 20, Color::White).savePng(folder / "white.png");
    scene->add(ColorLayer::create(Blue));
    scene->add(Sprite::create("glass.png"), {10, 10});
    scene->add(Sprite::create("glass.png"), {30, 10})->setBlend(AdditiveBlend);
    const auto tinted = scene->add(Sprite::create("white.png"), {50, 10});
    tinted->setColor(Green);
    tinted->setOpacity(64);
    // The glass gives 128 of red and leaves 255 - 128 = 127 of the blue, while the additive sprite
    // leaves all 255. The tinted one gives 64 of green over 191 of blue.
    expectPixels({{{10, 10}, {128, 0, 127}}, {{30, 10}, {128, 0, 255}}, {{50, 10}, {0, 64, 191}}});
}

TEST_F(RenderTest, AShaderGreysOnlyItsOwnSpriteAndABrokenOneIsLoggedOnce)
{
    shaderCache().add("grey", {GreyStage});
    shaderCache().add("broken", {"nonsense"});
    Image::filled(20, 20, Red).savePng(folder / "red.png");
    scene->add(Sprite::create("red.png"), {10, 10})->setShader("grey");
    scene->add(Sprite::create("red.png"), {50, 10})->setShader("broken");
    scene->add(Sprite::create("red.png"), {30, 10});
    // Grey is the mean of the channels, 255 / 3 = 85. The second frame would log the broken shader
    // again if its failure were forgotten.
    for (int frame = 0; frame < 2; ++frame)
        expectPixels({{{10, 10}, {85, 85, 85}}, {{30, 10}, Red}});
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(RenderTest, FlipsSlicesAndBarsShowTheRightPartOfAPicture)
{
    quarters({Red, Green, Blue, Color::White}).savePng(folder / "four.png");
    scene->add(Sprite::create("four.png"), {20, 20})->setFlipX(true);
    const auto panel = scene->add(Sprite::create("four.png"), {0, 50}, Anchor::BottomLeft);
    // The picture changes colour 20 pixels from its left and top, inside the 25 that keep their
    // size there. The change therefore falls at x = 20 and y = 80 of the screen, where plain
    // stretching would put it at x = 50.
    panel->setSliceInsets({25, 25, 5, 5});
    panel->stretchTo({100, 50});
    // The bar spans x = 50 to 90, so 75 percent ends at 80. The picture is cut there, not
    // squeezed: its halves still meet at 70.
    scene->add(ProgressBar::create("four.png"), {70, 20})->setPercentage(75);
    expectPixels({{{10, 30}, Green}, {{30, 10}, Blue}});
    expectPixels({{{18, 82}, Red}, {{22, 82}, Green}, {{18, 78}, Blue}, {{98, 52}, Color::White}});
    expectPixels({{{68, 30}, Red}, {{78, 10}, Color::White}, {{82, 10}, Color::Black}});
}

TEST_F(RenderTest, ARenderTextureHoldsItsNodesUprightAndClipped)
{
    scene->add(ColorLayer::create(Blue));
    const auto canvas = scene->add(RenderTexture::create({40, 40}), {20, 20});
    const auto cut = ClippingNode::create(ColorLayer::create(Color::White, {30, 40}));
    const auto top = cut->add(ColorLayer::create(Red, {40, 10}), {0, 30});
    top->setClipsToBounds(true);
    // The strip reaches down the whole canvas, but its parent's bounds leave only the part from y
    // = 30 up. An upside down texture would show it at the bottom.
    top->add(ColorLayer::create(Green, {10, 40}), {0, -30});
    canvas->render({cut});
    top->setColor(Color::White);
    expectPixels({{{5, 35}, Green}, {{20, 35}, Red}, {{35, 35}, Blue}, {{5, 5}, Blue}});
    canvas->render({});
    expectPixels({{{20, 35}, Blue}});
}

TEST_F(RenderTest, EverythingComesBackAfterALostContext)
{
    shaderCache().add("grey", {GreyStage});
    Image::filled(20, 20, Red).savePng(folder / "red.png");
    scene->add(Sprite::create("red.png"), {10, 10});
    scene->add(Sprite::create("red.png"), {30, 10})->setShader("grey");
    scene->add(Sprite::fromImage(Image::filled(20, 20, Green)), {50, 10});
    scene->add(RenderTexture::create({20, 20}), {70, 10})->render({ColorLayer::create(Blue)});
    for (int context = 0; context < 3; ++context) {
        // This texture's name means another one in the next context, and must not be deleted there.
        const auto passing = scene->add(Sprite::fromImage(Image::filled(1, 1, Red)), {90, 90}, context == 0 ? -1 : 1);
        expectPixels({{{10, 10}, Red}, {{30, 10}, {85, 85, 85}}, {{50, 10}, Green}, {{70, 10}, Blue}});
        // The local reference keeps the sprite alive past openWindow(), so its texture can go only
        // when the next context is already there.
        passing->removeFromParent();
        openWindow();
        wait();
    }
}

TEST_F(RenderTest, ABatchMayHoldMoreQuadsThanOneCallCanIndex)
{
    // At four corners a quad, 17000 quads have 68000, more than the 65536 that 16-bit indices
    // reach. The green layer comes last, beyond that limit.
    for (int count = 0; count < 17000; ++count)
        scene->add(ColorLayer::create(Red, {1, 1}));
    scene->add(ColorLayer::create(Green, {1, 1}), {5, 5});
    expectPixels({{{0, 0}, Red}, {{5, 5}, Green}});
}

using BatchTest = EngineTest;

TEST_F(BatchTest, FiveHundredSpritesFromOneSheetAreOneDrawCall)
{
    useBakedAssets();
    frameCache().addSheet("items.plist");
    for (int count = 0; count < 500; ++count) {
        const auto sprite = scene->add(Sprite::create(count % 2 ? "item-teddy.png" : "item-cone.png"), {count / 5, 50});
        // Rotation and opacity differ from sprite to sprite and still must not split the batch.
        sprite->setRotation(static_cast<float>(count));
        sprite->setOpacity(count + 1);
        scene->add(ColorLayer::create(Red), {500, 0});
    }
    const auto& batches = director().draw().getBatches();
    ASSERT_EQ(batches.size(), 1U) << "what lies off the screen must not split the batch";
    EXPECT_EQ(batches[0].quadCount, 500);
}

TEST(DrawList, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap)
{
    const auto texture = Texture::fromImage(Image::filled(1, 1, Red));
    DrawList list;
    list.reset({100, 100});
    // A null texture makes a plain fill. The one from 5 to 15 does not touch the quad at 50, which
    // may join the first batch, but the quad at 12 overlaps it and has to be drawn afterwards.
    const auto addAt = [&](const Ref<Texture>& fill, int x) { list.addQuad(fill, {}, {{x, 0}, {10, 10}}, {}, Red); };
    addAt(texture, 0);
    addAt(nullptr, 5);
    addAt(texture, 50);
    addAt(texture, 12);

    std::vector<std::vector<float>> lefts;
    for (const auto& batch : list.getBatches()) {
        lefts.emplace_back();
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad)
            lefts.back().push_back(list.getVertices()[4 * quad].position.x);
    }
    EXPECT_EQ(lefts, (std::vector<std::vector<float>>{{0, 50}, {5}, {12}}));
}

} // namespace
} // namespace engine
