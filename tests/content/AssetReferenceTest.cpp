/*
 * Checks that the files, skins and animations named by the sources, the property lists and the
 * documents exist, once for each scale. The constructor points the assets at one scale's folder
 * and loads its sheets; the tests then collect names and pass them to the require methods, which
 * report a fault with its place and carry on. Files that name others are loaded as well, so that
 * what they lack lands in the set of missing assets, which TearDown wants empty.
 */
#include "ContentTest.h"

#include <regex>

namespace aror {
namespace {

namespace fs = std::filesystem;

// The names are split at single spaces, so a literal that continues on the next line has to end
// with one.
constexpr std::string_view WorkerAnimations =
    "walk-bouncy walk-simple breathing disappear drop jumping sleeping sleeping-2 gum gum-ride sign-board waving-1 "
    "waving-2 waving-exagerated celebrate";
// Asked of the owners on top of the workers' animations, which they need too.
constexpr std::string_view OwnerAnimations =
    "breathing-2 walk-a2 talking-movement disappearing hammering dancing-2 celebrate-3 elf-walk elf-run elf-pop";

// The code looks for these, and does without them.
const std::set<std::string> OptionalFiles{"owners.png"};

// What stands for the braces in each name that the code formats.
const std::map<std::string, std::string_view> FormattedNames{
    {"gift-santa-{}.png", "1 2 3"},
    {"hud-store_tray-{}_button.png", "large small"},
    {"hud-store_tray-{}_button-overlay.png", "large small"},
    {"hud-store_tray-{}_icon.png", "store friends world settings"},
    {"loading-icon{}.png", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
    {"ui-share-{}.png", "facebook twitter sms email"},
    {"ui-stock-popup-list-{}-bar.png", "blue green"},
    {"ui-stock-popup-list-{}-bar-fill.png", "blue green"},
};

// Follows every name of an asset into the baked folder of one scale.
class AssetReferenceTest : public ContentTest, public testing::WithParamInterface<const char*> {
protected:
    // The root and the folder come first, because reading the list of sheets depends on them.
    // Without the sheets a picture that exists only as a frame in one of them would count as
    // missing.
    AssetReferenceTest()
    {
        assets().setRoot(game.setup.assets);
        assets().setSearchFolder(GetParam());
        frameCache().addSheet("splash.plist");
        for (const Value& sheet : assets().readPropertyList("preload.plist")["spritesheets"].elements())
            frameCache().addSheet(sheet.text());
    }

    // What the assets name in their turn: a sheet's texture, a font's page, a particle's picture.
    void TearDown() override { EXPECT_EQ(assets().getMissing(), std::set<std::string>{}); }

    // A name passes as a frame of a loaded sheet or as a file; a font passes if the font list has
    // its stem. Fonts and particle systems are then created once, just to make them load what they
    // refer to.
    static void requireAsset(std::string_view place, const std::string& name)
    {
        fs::path file = name;
        // Sounds are baked to one format, so "bell.caf" and "bell.mp3" are both looked up as
        // "bell.ogg".
        if (name.ends_with(".caf") || name.ends_with(".mp3"))
            file.replace_extension(".ogg");
        const bool exists = name.ends_with(".ttf") ? assets().readPropertyList("fonts.plist").has(file.stem().string())
                                                   : frameCache().has(name) || assets().find(file.string());
        require(exists, place, fmt::format("there is no \"{}\" in {}", name, GetParam()));
        if (name.ends_with(".fnt"))
            Label::bitmap("", name);
        if (name.ends_with(".ttf"))
            Label::trueType("", name, 10);
        if (name.ends_with(".plist") && assets().readPropertyList(name).has("maxParticles"))
            ParticleSystem::create(name);
    }

    // Each skeleton is loaded once per test and kept in the map, so the reference that is returned
    // stays valid for the rest of the test.
    Skeleton& skeleton(const std::string& name)
    {
        if (!skeletons.contains(name))
            skeletons[name] = Skeleton::create(name + ".json", name + ".atlas", 1);
        return *skeletons[name];
    }

    void requireSkins(std::string_view place, const std::string& figure, std::string_view skins)
    {
        for (const std::string& skin : split(skins, ' '))
            require(skeleton(figure).hasSkin(skin), place, fmt::format("{}.json has no skin \"{}\"", figure, skin));
    }

    void requireAnimations(std::string_view place, const std::string& figure, std::string_view animations)
    {
        for (const std::string& name : split(animations, ' '))
            require(skeleton(figure).hasAnimation(name), place,
                    fmt::format("{}.json has no animation \"{}\"", figure, name));
    }

    // In whichever of the two players shows the character.
    void requireMove(std::string_view place, const Value& characterId, const std::string& animation)
    {
        const Value& character = data("characters")[characterId.text()];
        const std::string file = character["animations"].text() + ".sam";
        // A document may leave a move out, and then there is nothing to look for.
        if (animation.empty())
            return;
        // Characters of this kind have a file of their own with named sections; the rest share the
        // owners' skeleton and differ only by skin.
        if (character["animation_type"].text() != "superanim")
            return requireAnimations(place, "owners", animation);
        require(FrameAnimation::create(file)->hasSection(animation), place,
                fmt::format("{} has no section \"{}\"", file, animation));
    }

    // Hands `check` the first group of each match in the game's sources, with its file and line.
    static void scanCode(std::string_view hint, const std::regex& pattern, const auto& check)
    {
        const fs::path classes = (fs::path(AROR_FIXTURES) / "../../Classes").lexically_normal();
        int matches = 0;
        for (const auto& file : fs::recursive_directory_iterator(classes)) {
            int number = 0;
            for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
                ++number;
                // The hint spares most lines the slower pattern. It also has to be tested first: a
                // line that contains it is not blank, so the search for the first character that
                // is no space finds one, whereas on a blank line substr would throw.
                if (line.find(hint) == line.npos || line.substr(line.find_first_not_of(' ')).starts_with("//"))
                    continue;
                // One line can hold several names, and each is checked. A name and the text that
                // the pattern wants around it must stand on the same line to be found.
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end;
                     ++match, ++matches)
                    check(fmt::format("Classes/{}:{}", file.path().lexically_relative(classes).string(), number),
                          match->str(1));
            }
        }
        // A pattern that no longer fits the sources would otherwise let the test pass without
        // checking anything.
        EXPECT_GT(matches, 0);
    }

private:
    std::map<std::string, Ref<Skeleton>> skeletons;
};

TEST_P(AssetReferenceTest, EveryFileThatTheCodeNamesExists)
{
    // Neither quotes nor spaces may occur in the name, so a sentence that mentions a file is not
    // taken for one.
    const std::regex fileName(R"re("([^" ]+\.(png|jpg|fnt|ttf|caf|ogg|mp3|plist|json|atlas|sam))")re");
    scanCode("\"", fileName, [](const std::string& place, const std::string& name) {
        if (OptionalFiles.contains(name))
            return;
        // The sources hold only the pattern of such a name, so it is filled in with each listed
        // word: "ui-share-{}.png" becomes four names, from "ui-share-facebook.png" to
        // "ui-share-email.png". A pattern that is not listed is a fault, since nobody would know
        // what to look for.
        const auto braces = name.find("{}");
        if (braces == name.npos)
            return requireAsset(place, name);
        if (!FormattedNames.contains(name))
            return require(false, place, fmt::format("list what \"{}\" can become in FormattedNames", name));
        for (const std::string& word : split(FormattedNames.at(name), ' '))
            requireAsset(place, std::string(name).replace(braces, 2, word));
    });
    for (const Value& texture : assets().readPropertyList("preload.plist")["textures"].elements())
        requireAsset("preload.plist", texture.text());
}

TEST_P(AssetReferenceTest, TheFiguresHoldWhatTheCodeAsksOfThem)
{
    constexpr auto Place = "content/figures";
    requireSkins(Place, "workers", "darker dark medium light");
    requireAnimations(Place, "workers", WorkerAnimations);
    requireAnimations(Place, "owners", WorkerAnimations);
    requireAnimations(Place, "owners", OwnerAnimations);
    requireSkins(Place, "vehicles", "taxi taxi-back taxi-front");
    requireAnimations(Place, "vehicles", "taxi-parked taxi-moving");
    requireSkins(Place, "buildings", "construction");
    requireAnimations(Place, "buildings", "construction");
    requireAnimations(Place, "random", "appear pulsate");

    // Fits a call such as setAnimation("gum") as well as an assignment such as walkAnimation =
    // "gum". The line does not tell which figure is meant, so it is enough that one of the five
    // has the animation.
    scanCode("Animation", std::regex(R"re(Animation(?:\(| = )"([^"]+)")re"), [&](const auto& place, const auto& name) {
        const bool known = std::ranges::any_of(std::array{"workers", "owners", "vehicles", "buildings", "random"},
                                               [&](const char* figure) { return skeleton(figure).hasAnimation(name); });
        require(known, place, fmt::format("no skeleton has the animation \"{}\"", name));
    });
}

TEST_P(AssetReferenceTest, EveryPictureAndSoundThatADocumentNamesExists)
{
    const std::pair<const char*, const char*> fields[] = {
        {"buildings", "image thumbnail buildingoverlay decorations"},
        {"characters", "sounds"},
        {"elves", "sounds"},
        {"items", "thumbnail"},
        {"listactions", "trigger_emotes target_emotes"},
        {"regionlayers", "sprites"},
        {"regions", "background bgtrack envtrack"},
        {"treedecorations", "image thumbnail"},
        {"treerewards", "thumbnail"},
    };
    // A field can hold one name or a list of them. Emotes are written without an extension, so
    // "happy" is looked up as "happy.png".
    for (const auto& [id, keys] : fields)
        for (const Entry& entry : entries(id))
            for (const std::string& key : split(keys, ' '))
                for (const std::string& name : namesIn(entry, key))
                    requireAsset(entry.place, key.ends_with("emotes") ? name + ".png" : name);
    for (const Value& reminder : document("gameconfig")["localNotifications"]["inactivityNotifications"].elements())
        requireAsset("gameconfig.json, inactivityNotifications", reminder["sound"].text());
}

TEST_P(AssetReferenceTest, EverySkinAndAnimationThatADocumentNamesExists)
{
    for (const Entry& character : entries("characters")) {
        // Only characters drawn with the owners' skeleton name a skin in this field; for the
        // others it is the name of their file.
        if (character["animation_type"].text() != "superanim")
            requireSkins(character.place, "owners", character["animations"].text());
        requireMove(character.place, character.id, "breathing");
    }
    for (const Entry& costume : entries("costumes"))
        requireSkins(costume.place, "owners", costume["skinName"].text());
    for (const Entry& elf : entries("elves"))
        requireSkins(elf.place, "owners", elf["skin"].text());
    for (const Entry& job : entries("listactions"))
        for (const char* key : {"stand_animation", "walk_animation"})
            requireMove(job.place, job["trigger_character"], job[key].text());
    for (const Entry& level : entries("levels")) {
        requireMove(level.place, level["characterRight"], level["animRight"].text());
        requireMove(level.place, level["characterLeft"], level["ainmLeft"].text());
    }
    for (const Entry& building : entries("buildings")) {
        // Each building skin needs two animations that carry its name: "bakery" asks for "bakery"
        // and "bakery-idle".
        for (const std::string& skin : namesIn(building, "anim")) {
            requireSkins(building.place, "buildings", skin);
            requireAnimations(building.place, "buildings", fmt::format("{0} {0}-idle", skin));
        }
    }
}

// The folder name is also the suffix of each test's name, so a failure shows its scale.
INSTANTIATE_TEST_SUITE_P(Scales, AssetReferenceTest, testing::Values("SD", "HD"),
                         [](const auto& scale) { return scale.param; });

} // namespace
} // namespace aror
