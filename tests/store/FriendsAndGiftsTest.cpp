/*
 * Tests the list of friends and the popup that claims received gifts. Friends are set directly on
 * the network manager, and the popup builds its rows from them when it opens or is refreshed.
 * Where a gift really has to go out, a local server stands in for the backend and its requests are
 * read back. The gift cases set the pending gifts and the end of the claim on the social manager
 * themselves.
 */
#include "platform/FBManager.h"
#include "platform/LoopbackServer.h"
#include "platform/SocialManager.h"
#include "store/FacebookFriendsPopup.h"
#include "store/ShoppingTest.h"

namespace aror {
namespace {

Value person(const char* id, const char* name)
{
    return Value::dictionary({{"id", id}, {"name", name}});
}

class Friends : public ShoppingTest {
protected:
    // Only Ada has a player id.
    void openFriends()
    {
        begin();
        Dictionary<std::string> playerIds;
        playerIds.set("1", "player-ada");
        // Keyed by the friend's id on the network. Ben has none, so he is listed but cannot be
        // sent a gift.
        network().setPlayerIds(playerIds);
        network().setGameFriends(Value::array({person("1", "Ada"), person("2", "Ben")}));
        network().setNonPlayingFriends(Value::array({person("3", "Cleo")}));
        popup = open(FacebookFriendsPopup::create());
    }

    static FBManager& network() { return FBManager::sharedManager(); }

    Ref<FacebookFriendsPopup> popup;
};

TEST_F(Friends, AGiftGoesToWhomThePromptNamedEvenIfTheRowsChangeMeanwhile)
{
    LoopbackServer server;
    // Has to be set before openFriends(), which starts the game.
    game.setup.backend = server.url();
    openFriends();
    ASSERT_TRUE(play("tap \"GIFT\"@1\nwait-for \"Yes\""));
    // Ada's row disappears while the prompt that names her is open, and Ben becomes the first. The
    // gift must still go to Ada.
    network().setGameFriends(Value::array({person("2", "Ben"), person("4", "Dev")}));
    hud().refreshOverlays();
    // Throws away what the game sent while starting, so that just the gift is counted below.
    server.takeRequests();

    ASSERT_TRUE(play("tap \"Yes\"\nwait 1s"));
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].data(), R"({"gift":{"type":"coins","value":"100"},"to":"player-ada"})"
                                  "\n");
    EXPECT_EQ(wallet().getCoins(), 900);
}

TEST_F(Friends, NoGiftGoesOutWithoutARecipientOrTheCoins)
{
    openFriends();
    // Leaves 99 of 1000 coins, one too few for a gift of 100.
    wallet().canSpendCoins(901);
    EXPECT_TRUE(play(R"(
        tap "GIFT"@2
        wait 1s
        expect-no "Would you like"
        tap "GIFT"@1
        wait-for "Would you like to send Ada 100 coins?"
        press "Yes"
        wait-for "You dont have enough coins to gift!"
    )"));
}

TEST_F(Friends, TheSwitchShowsThoseToInviteAndLoggingOutClosesTheList)
{
    openFriends();
    ASSERT_TRUE(play("expect-no \"Cleo\""));
    popup->friendsToggle(0);
    ASSERT_TRUE(play("expect-no \"Ada\"\nexpect \"Cleo\"\ntap \"INVITE\""));

    // The list notices the logout when it is refreshed, and closes itself.
    network().reset();
    hud().refreshOverlays();
    game.wait(1);
    EXPECT_TRUE(popup->hasEnded());
}

using Gifts = ShoppingTest;

TEST_F(Gifts, AFailedClaimCanBeTriedAgainOrLeftAndAGoodOneCloses)
{
    begin();
    auto& social = SocialManager::sharedManager();
    const auto coins = Value::dictionary({{"value", 100}});
    // The second gift names no sender, and its row must still appear, with the name left blank.
    social.addPendingGifts(Value::array({Value::dictionary({{"id", "a"}, {"sender_alias", "Ada"}, {"gift", coins}}),
                                         Value::dictionary({{"id", "b"}, {"gift", coins}})}));
    hud().showGifts();
    ASSERT_TRUE(play(R"(
        wait-for "Gift from Ada"
        expect "Gift from "
        expect-no control:cid-hirepopup-close
    )"));

    // There is no backend to grant it.
    const auto claim = findTarget("\"CLAIM\"")->node->findAncestor<MenuItem>();
    claim->activate();
    // Off while the claim is under way, so it cannot be sent twice. The failure turns it on again
    // and only then brings the close button.
    EXPECT_FALSE(claim->isEnabled());
    ASSERT_TRUE(play("wait-for control:cid-hirepopup-close 1s"));
    EXPECT_TRUE(claim->isEnabled());

    // Reports success by hand, which must close the popup.
    social.giftsClaimed();
    game.wait(1);
    EXPECT_TRUE(hud().getOverLayArray().empty());
}

} // namespace
} // namespace aror
