/*
 * Checks skeletal and frame-by-frame animation through what the nodes draw, without a scene or
 * director. SetUp writes a small atlas, a rig, a figure that includes the rig, and a sprite
 * animation into a temporary folder, then builds a skeleton from them. Tests move time on by
 * calling update themselves and read bone positions, or the quads that drawn collects from a
 * DrawList. Log lines of every level are gathered as well, so a test can demand silence or exactly
 * one complaint.
 */
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Assets.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {
namespace {

// Squares of 2, 4 and 8 units.
constexpr auto Atlas = R"(<plist><dict>
  <key>texture</key><string>squares.png</string><key>pixelsPerUnit</key><string>1</string>
  <key>frames</key><dict>
    <key>two.png</key><dict><key>size</key><string>2 2</string><key>rect</key><string>0 0 2 2</string></dict>
    <key>four.png</key><dict><key>size</key><string>4 4</string><key>rect</key><string>0 0 4 4</string></dict>
    <key>eight.png</key><dict><key>size</key><string>8 8</string><key>rect</key><string>0 0 8 8</string></dict>
  </dict></dict></plist>)";

// The unit of 4 times the scale of 0.25 used in SetUp makes one rig unit one point, so the arm
// rests at y 10. Slots are drawn in the order listed. A list of track values is spread evenly over
// the duration, while an object gives the time of each key.
constexpr auto Rig = R"({
  "unit": 4,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}, {"name": "hand", "parent": "arm", "x": 5}],
  "slots": [{"name": "back", "bone": "root", "follows": "hair"}, {"name": "hair", "bone": "arm"},
            {"name": "glove", "bone": "hand"}, {"name": "other glove", "bone": "root", "repeats": "glove"}],
  "skins": {"default": {"colours": {"wool": "#ff0000"}, "slots": {"hair": {"hair": "two:wool", "long": "four"}}}},
  "animations": {
    "rest": {"duration": 1},
    "slide": {"duration": 2, "bones": {"arm": {"x": [0, 20]}}},
    "leave": {"extends": "slide", "duration": 1, "once": true, "bones": {"arm": {"opacity": [1, 0.5]}}},
    "swing": {"duration": 4, "bones": {"arm": {"rotate": {"1": 0, "2": 90, "3": 90}, "scale": 2}}},
    "toss": {"duration": 3, "slots": {"hair": ["long", "", null]}}
  }})";

// The back slot has a picture only under the name long, so it stays empty until the hair it
// follows shows long. The glove draws two pictures, and the other glove repeats both.
constexpr auto Figure = R"({"include": "rig.json", "skins": {
  "plain": {"colours": {"wool": "#0000ff"}, "slots": {"back": {"long": "eight"}}},
  "gloved": {"extends": "plain", "slots": {"glove": "four two"}}}})";

// Offsets of all and of a part add up and are multiplied by the unit, but the outer x of 30 is
// already in points. At 2 frames a second, jump lasts one second.
constexpr auto Dog = R"({
  "sheet": "squares.atlas", "width": 60, "height": 50, "x": 30, "unit": 2, "fps": 2,
  "parts": [{"name": "head", "picture": "two", "y": 5}],
  "poses": {"sit": {}, "hop": {"all": {"y": 10}, "head": {"x": 1, "picture": "four"}}},
  "sections": {"idle": "sit", "jump": "sit hop"}})";

struct Quad {
    Point centre;
    float width;
    Color color;
};

// Visits the node at (100, 100) and takes that offset off again, so centres are in the node's own
// coordinates. Four vertices make a quad: corners 0 and 2 lie opposite each other, and the
// distance from 0 to 1 is the width even when the quad is rotated.
std::vector<Quad> drawn(Node& node)
{
    const Point margin{100, 100};
    DrawList list;
    list.reset({300, 300});
    node.visit(list, {Transform::place(margin), Color::White});
    std::vector<Quad> quads;
    for (auto corner = list.getVertices().begin(); corner != list.getVertices().end(); corner += 4)
        quads.push_back({(corner[0].position + corner[2].position) / 2 - margin,
                         (corner[1].position - corner[0].position).length(), corner->color});
    return quads;
}

using Widths = std::vector<long>;

// Rounding hides float error, and the order is that of drawing, so a comparison also checks which
// slot lies in front.
Widths widths(Node& node)
{
    Widths all;
    for (const auto& quad : drawn(node))
        all.push_back(std::lround(quad.width));
    return all;
}

class AnimationTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        assets().setRoot(folder);
        Image::filled(8, 8, Color::White).savePng(folder / "squares.png");
        replaceFile(folder / "squares.atlas", Atlas);
        replaceFile(folder / "rig.json", Rig);
        replaceFile(folder / "figure.json", Figure);
        replaceFile(folder / "dog.sam", Dog);
        setLogListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        skeleton = Skeleton::create("figure.json", "squares.atlas", 0.25);
    }

    void TearDown() override
    {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        setLogListener({});
        std::filesystem::remove_all(folder);
    }

    float armX() const { return skeleton->getBonePosition("arm").x; }

    // The process id keeps test processes running side by side out of each other's files.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("aror-animation-{}", getpid());
    std::vector<std::string> log;
    Ref<Skeleton> skeleton;
};

TEST_F(AnimationTest, BonesCarryTheirChildrenAndPicturesAtTheScaleAskedFor)
{
    skeleton = Skeleton::create("figure.json", "squares.atlas", 0.5);
    // Unit 4 times scale 0.5 is 2, so the offsets 5 and 10 become 10 and 20.
    EXPECT_EQ(skeleton->getBonePosition("hand"), (Point{10, 20}));
    EXPECT_EQ(drawn(*skeleton).at(0).centre, (Point{0, 20}));
    EXPECT_EQ(widths(*skeleton), Widths{4});

    // Between two equal keys the arm rests, a quarter turn clockwise and twice as long.
    skeleton->setAnimation("swing", false);
    skeleton->update(2.5);
    // The doubled hand offset, 5 * 2 * 2 = 20, now points straight down from the arm at y 20 and
    // ends at the origin.
    EXPECT_NEAR(skeleton->getBonePosition("hand").x, 0, 1e-3);
    EXPECT_NEAR(skeleton->getBonePosition("hand").y, 0, 1e-3);
    EXPECT_EQ(widths(*skeleton), Widths{8});
}

TEST_F(AnimationTest, SkinsInheritAndSlotsFollowTheirLeaders)
{
    EXPECT_EQ(drawn(*skeleton).at(0).color, (Color{255, 0, 0}));
    skeleton->setSkin("gloved");
    // The plain skin only redefines wool, yet the hair picture inherited from the default skin
    // takes the new colour.
    EXPECT_EQ(drawn(*skeleton).at(0).color, (Color{0, 0, 255}));
    // From back to front: hair 2, glove 4 and 2, then the repeated glove 4 and 2.
    EXPECT_EQ(widths(*skeleton), (Widths{2, 4, 2, 4, 2}));

    skeleton->setAttachment("hair", "long");
    skeleton->setAttachment("glove", "NULL");
    skeleton->setAttachment("no such slot", "long");
    // The long hair brings out the 8 of the back slot behind its own 4. Emptying the glove empties
    // its repeat too, and the unknown slot is ignored without a log line.
    EXPECT_EQ(widths(*skeleton), (Widths{8, 4}));
    EXPECT_EQ(skeleton->getAttachment("hair"), "long");
    EXPECT_EQ(skeleton->getAttachment("glove"), "");

    skeleton->setToSetupPose();
    EXPECT_EQ(widths(*skeleton), (Widths{2, 4, 2, 4, 2}));
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationTest, AnAnimationOnlyBorrowsASlot)
{
    skeleton->setAnimation("toss", true);
    // At 0 s the track shows long, at 1 s the empty name hides the slot, at 2 s null hands it back
    // to its setup picture, and at 3 s the loop starts again.
    for (const auto& expected : {Widths{4}, Widths{}, Widths{2}, Widths{4}}) {
        EXPECT_EQ(widths(*skeleton), expected);
        skeleton->update(1);
    }
    // The last update stopped at 4 s, where the slot is hidden, so clearing has something to
    // restore.
    skeleton->clearAnimation();
    EXPECT_EQ(widths(*skeleton), Widths{2});
}

TEST_F(AnimationTest, TimeRunsOnWhileThePoseLoopsOrHolds)
{
    const struct {
        const char* animation;
        bool loop;
        float x;
    } cases[] = {{"slide", true, 5}, {"slide", false, 20}, {"leave", true, 20}};
    skeleton->setTimeScale(2);
    for (const auto& [animation, loop, x] : cases) {
        skeleton->setAnimation(animation, loop);
        // 1.25 s at double speed is 2.5 s. A looping slide of 2 s is then at 0.5 s, a quarter of
        // the way to 20. The leave animation plays once whatever loop says and holds its last key.
        skeleton->update(1.25);
        EXPECT_FLOAT_EQ(skeleton->getAnimationTime(), 2.5);
        EXPECT_FLOAT_EQ(armX(), x) << animation;
    }

    // The node's colour and opacity combine with the skin's and the bone's.
    skeleton->setOpacity(128);
    skeleton->setColor({128, 255, 255});
    // Alpha is 128 * 0.5 = 64. Colours are multiplied by alpha, so red is 128 * 64 / 255, about
    // 32.
    EXPECT_EQ(drawn(*skeleton).at(0).color, (Color{32, 0, 0, 64}));
    skeleton->setAnimationTime(0.5);
    EXPECT_FLOAT_EQ(armX(), 10);
}

TEST_F(AnimationTest, QueuedAnimationsWaitForTheirDelayOrTheEnd)
{
    skeleton->addAnimation("swing", true, 9);
    skeleton->addAnimation("rest", true, 0.5);
    skeleton->addAnimation("slide", true);
    // With nothing playing, swing starts at once despite its delay of 9. Rest takes over after 0.5
    // s, and slide, given no delay, waits for the full second of rest.
    for (const auto* expected : {"swing", "rest", "rest", "slide"}) {
        EXPECT_EQ(skeleton->getAnimationName(), expected);
        skeleton->update(0.5);
    }

    skeleton->addAnimation("swing", true);
    // Setting an animation drops the queued swing, while the unknown name below only logs and
    // leaves rest playing.
    skeleton->setAnimation("rest", true);
    skeleton->setAnimation("absent", true);
    skeleton->update(5);
    EXPECT_EQ(skeleton->getAnimationName(), "rest");
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(AnimationTest, AMixFadesOneWayOnly)
{
    skeleton->setMix("slide", "rest", 2);
    skeleton->setMix("absent", "slide", 2);
    skeleton->setAnimation("rest", true);
    skeleton->setAnimation("slide", false);
    skeleton->update(1);
    // No mix is set from rest to slide, so the slide counts in full: half of 20 after one of its
    // two seconds.
    EXPECT_FLOAT_EQ(armX(), 10);

    skeleton->setAnimation("rest", true);
    skeleton->update(1);
    EXPECT_FLOAT_EQ(armX(), 10) << "half of the 20 that the slide has reached by now";
    skeleton->update(1);
    EXPECT_FLOAT_EQ(armX(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationTest, ASectionPlaysOnceAndReportsItsEnd)
{
    const auto dog = FrameAnimation::create("dog.sam");
    std::vector<std::string> ended;
    dog->onSectionEnd = [&](const std::string& section) { ended.push_back(section); };
    EXPECT_EQ(dog->getContentSize(), (Size{60, 50}));
    ASSERT_TRUE(dog->playSection("jump"));
    EXPECT_FALSE(dog->playSection("absent"));
    // Still the first pose of jump, as asking for an unknown section changes nothing. The y is 5 *
    // 2.
    EXPECT_EQ(drawn(*dog).at(0).centre, (Point{30, 10}));

    dog->setSpeed(2);
    dog->update(0.25);
    EXPECT_TRUE(ended.empty());
    // Two frames at 2 a second and double speed take 0.5 s, so the end falls here. The long update
    // that follows must not report it again.
    dog->update(0.25);
    dog->update(9);
    EXPECT_EQ(ended, std::vector<std::string>{"jump"});
    // The hop pose gives x 30 + 1 * 2 and y (10 + 5) * 2, and its picture of 4 units is drawn 8
    // wide.
    EXPECT_EQ(drawn(*dog).at(0).centre, (Point{32, 30}));
    EXPECT_EQ(widths(*dog), Widths{8});

    dog->onSectionEnd = [&](const std::string& section) {
        // Starting a section from inside the callback must leave the name passed in intact, as it
        // is recorded only afterwards. Time left over from the finished section is not spent on
        // the new one, so each long update reports one end.
        dog->playSection("idle");
        ended.push_back(section);
    };
    dog->playSection("jump");
    dog->update(9);
    dog->update(9);
    EXPECT_EQ(ended, (std::vector<std::string>{"jump", "jump", "idle"}));
}

TEST_F(AnimationTest, AMalformedFileGivesOneLogLineAndAnEmptyNode)
{
    const struct {
        std::string file, sound, broken, complaint;
    } cases[] = {
        {"syntax.json", R"("unit": 4,)", R"("unit" 4)", "Line 2"},
        {"circle.json", R"("unit": 4)", R"("include": "circle.json")", "circle"},
        {"include.json", R"("unit": 4)", R"("include": "gone.json")", "gone.json"},
        {"parent.json", R"("parent": "root")", R"("parent": "hand")", R"(bone "arm")"},
        {"type.json", R"("y": 10)", R"("y": "high")", R"(bone "arm")"},
        {"leader.json", R"("follows": "hair")", R"("follows": "wig")", "wig"},
        {"picture.json", "two:wool", "three", "three"},
        {"colour.json", "two:wool", "two:silk", "silk"},
        {"slot.json", R"({"hair": {"hair")", R"({"wig": {"hair")", "wig"},
        {"extends.json", R"("extends": "slide")", R"("extends": "leave")", "cannot extend"},
        {"duration.json", R"("duration": 2)", R"("duration": 0)", R"(animation "slide")"},
        {"track.json", R"({"arm": {"x")", R"({"leg": {"x")", "leg"},
        {"key.json", R"(["long")", R"(["short")", "short"},
        {"pose.sam", "sit hop", "sit beg", "beg"},
        {"part.sam", R"("head": {)", R"("paw": {)", "paw"},
        {"frames.sam", "sit hop", "", "no frames"},
        {"sheet.sam", "squares.atlas", "gone.plist", "gone.plist"},
    };
    for (const auto& [file, sound, broken, complaint] : cases) {
        SCOPED_TRACE(file);
        const bool frames = file.ends_with(".sam");
        std::string text = frames ? Dog : Rig;
        // Only the first match is changed, so each sound text has to occur first at the intended
        // place. If it is not found at all, replace throws and the test fails.
        replaceFile(folder / file, text.replace(text.find(sound), sound.size(), broken));
        log.clear();

        Ref<Node> node;
        if (frames) {
            const auto animation = FrameAnimation::create(file);
            EXPECT_FALSE(animation->playSection("idle"));
            node = animation;
        } else {
            node = skeleton = Skeleton::create(file, "squares.atlas", 1);
            // Calls on a skeleton that failed to load must do nothing and stay silent, or the
            // count of one log line below would not hold.
            skeleton->setSkin("plain");
            skeleton->setAttachment("hair", "long");
            skeleton->setAnimation("rest", true);
        }
        node->update(1);
        EXPECT_TRUE(drawn(*node).empty());
        ASSERT_EQ(log.size(), 1U);
        EXPECT_NE(log[0].find(complaint), std::string::npos) << log[0];
    }
}

} // namespace
} // namespace engine
