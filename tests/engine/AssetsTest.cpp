/*
 * Looks up, loads and plays assets from a temporary folder, and checks what remains when they are
 * missing, malformed or unloaded. The fixture's log collects warnings and errors, so a failure is
 * expected to show up there once while the scene draws nothing in its place. The audio tests run
 * the same steps once for each of two drivers, which shows that callers need not know whether
 * sound can be played.
 */
#include "EngineTest.h"

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AssetsTest = EngineTest;

TEST_F(AssetsTest, ANameIsLookedUpInTheSearchFolderThenTheRootAndNowhereElse)
{
    std::filesystem::create_directories(folder / "root/HD");
    // Each file holds its own path, so the text read back tells which folder it came from.
    for (const char* file : {"secret", "root/both", "root/common", "root/HD/both"})
        replaceFile(folder / file, file);
    assets().setRoot(folder / "root");
    assets().setSearchFolder("HD");
    EXPECT_EQ(assets().read("both"), "root/HD/both");
    EXPECT_EQ(assets().read("common"), "root/common");
    // None of these may be found: paths that climb out of the root, an absolute path, an empty
    // name and an overlong one. The name with a null inside would match the existing file both if
    // it were cut at the null.
    for (const std::string& name :
         {std::string("../secret"), std::string("HD/../../secret"), (folder / "secret").string(),
          std::string("both\0x", 6), std::string(), std::string(9000, 'x')})
        EXPECT_FALSE(assets().find(name)) << name;
}

TEST_F(AssetsTest, AMissingOrMalformedAssetGivesOneLogLineAndAnEmptyNode)
{
    const struct {
        std::string ending;
        std::function<Ref<Node>(const std::string&)> load;
    } kinds[] = {
        {".png", [](const auto& file) { return Sprite::create(file); }},
        {".jpg", [](const auto& file) { return ProgressBar::create(file); }},
        {".fnt", [](const auto& file) { return Label::bitmap("text", file); }},
        {"-puff.plist", [](const auto& file) { return ParticleSystem::create(file); }},
        {"-sheet.plist",
         [](const auto& file) {
             frameCache().addSheet(file);
             return Node::create();
         }},
    };
    // The cut file is a bare PNG signature without data, and the array is a valid property list
    // that lacks the dictionary at its top.
    const std::pair<std::string, const char*> contents[] = {
        {"absent", nullptr}, {"empty", ""}, {"cut", "\x89PNG\r\n\x1a\n"}, {"array", "<plist><array/></plist>"}};
    for (const auto& [ending, load] : kinds) {
        for (const auto& [name, content] : contents) {
            if (content)
                replaceFile(folder / (name + ending), content);
            scene->add(load(name + ending), {50, 50});
            // The second load repeats the first, yet the log must gain only one line, so a failure
            // has to be remembered by name.
            scene->add(load(name + ending), {50, 50});
            EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr(name + ending)));
        }
    }
    // Gives the particle systems time in which they could emit.
    wait(0.1);
    EXPECT_TRUE(director().draw().getBatches().empty());
    // Malformed files count as missing too: 5 kinds times 4 contents is 20.
    EXPECT_EQ(assets().getMissing().size(), std::size(kinds) * std::size(contents));
}

TEST_F(AssetsTest, AMissingFontTableOrABrokenFontGivesOneLogLineEach)
{
    scene->add(Label::trueType("text", "first", 12), {50, 50});
    // The table appears only after the first label failed for want of it, and must still be picked
    // up. It does not list the second font, so that one falls back to the broken file.
    replaceFile(folder / "fonts.plist", writePropertyList(Value::dictionary({{"fallback", "broken.ttf"}})));
    replaceFile(folder / "broken.ttf", "not a font");
    scene->add(Label::trueType("text", "second", 12), {50, 50});
    EXPECT_TRUE(director().draw().getBatches().empty());
    EXPECT_THAT(log, ElementsAre(HasSubstr("fonts.plist"), HasSubstr("broken.ttf")));
}

TEST_F(AssetsTest, APictureHasOneSizeInPointsAndOutlivesItsSheet)
{
    useBakedAssets(1);
    frameCache().addSheet("items.plist");
    const auto small = scene->add(Sprite::create("item-teddy.png"), {50, 50});
    frameCache().removeSheet("items.plist");
    // The sprite still holds its frame and texture, so it draws on after both caches have let go.
    textureCache().remove("items.png");
    EXPECT_FALSE(frameCache().has("item-teddy.png"));
    EXPECT_EQ(director().draw().getBatches().size(), 1U);

    useBakedAssets(2);
    frameCache().addSheet("items.plist");
    const auto large = Sprite::create("item-teddy.png");
    // The size in points stays the same while the HD texture behind it has more pixels.
    EXPECT_EQ(large->getContentSize(), small->getContentSize());
    EXPECT_GT(large->getFrame().texture->getWidth(), small->getFrame().texture->getWidth());
}

TEST_F(AssetsTest, ABackgroundLoadAnswersInALaterFrameWhetherItWorkedOrNot)
{
    Image::filled(3, 2, {}).savePng(folder / "dot.png");
    for (const char* file : {"dot.png", "dot.png", "absent.png"}) {
        textureCache().loadAsync(file, note("done"));
        textureCache().waitForLoads();
        // The load has finished, but its callback waits for the next frame. This holds for the
        // second dot.png as well, which is already cached.
        EXPECT_EQ(noted(), "");
        wait();
        EXPECT_EQ(noted(), "done");
    }
    EXPECT_EQ(textureCache().describe(), "dot.png 3 x 2\n");
    EXPECT_THAT(log, ElementsAre(HasSubstr("absent.png")));
}

// The parameter is SDL's audio driver: one that plays to nowhere, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    AudioTest()
    {
        // SDL reads the variable when audio is opened, so it must be set first.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        std::filesystem::copy(AROR_ASSETS "/Coin.ogg", folder);
        replaceFile(folder / "noise.ogg", "not a sound");
        audio().open();
    }

    // Runs before the base destructor, so audio closes while the folder and the log listener still
    // exist.
    ~AudioTest() override { audio().close(); }
};

TEST_P(AudioTest, EffectsGoByBaseNameAndMayBeStoppedOrUnloadedAtAnyTime)
{
    std::set<int> ids;
    // More than there are channels.
    for (int count = 0; count < 40; ++count)
        ids.insert(audio().playEffect(count % 2 ? "Coin.caf" : "Coin.mp3", true));
    EXPECT_EQ(ids.size(), 40U);
    EXPECT_FALSE(ids.contains(Audio::NoEffect));
    audio().stopEffect(*ids.begin());
    audio().unloadEffect("Coin.caf");
    audio().stopEffect(audio().playEffect("absent.caf"));
    audio().stopAllEffects();
    EXPECT_THAT(log, ElementsAre(HasSubstr("absent.caf")));
}

TEST_P(AudioTest, MusicPausesResumesAndIsReplaced)
{
    audio().playMusic("Coin.mp3");
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Playing the current music again after a pause resumes it.
    audio().playMusic(audio().getMusic());
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().playMusic("absent.mp3");
    // The absent file has already replaced the paused music, so there is nothing left to resume.
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    log.clear();

    const bool hasDevice = std::string_view(GetParam()) == "dummy";
    audio().playEffect("noise.caf");
    audio().playMusic("noise.mp3");
    // Without a device the file is never decoded: the music counts as playing and nothing is
    // logged. With one, the effect and the music fail with a line each.
    EXPECT_EQ(audio().isMusicPlaying(), !hasDevice);
    EXPECT_EQ(log.size(), hasDevice ? 2U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& driver) { return driver.param; });

} // namespace
} // namespace engine
