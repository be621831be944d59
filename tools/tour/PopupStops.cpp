/*
 * Photographs the dialogs, banners and popups that lie over a running game, and what the game
 * shows when its first save fails. The dialogs and popups are opened directly, one after another,
 * over a single game for each function, so state set up early in a function lasts through its
 * later pictures. The saving stop instead starts a new game for each error number, with a storage
 * that refuses every write put in place through the options' configure function.
 */
#include "tools/tour/Tour.h"

#include "Localize.h"
#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Storage.h"
#include "game/ui/dialogs/DialogConfirmChoice.h"
#include "game/ui/dialogs/DialogConfirmChoiceLongMessage.h"
#include "game/ui/dialogs/DialogConfirmPlayStar.h"
#include "game/ui/dialogs/DialogConfirmPurchase.h"
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"
#include "game/ui/dialogs/DialogNoVideosAvailable.h"
#include "game/ui/dialogs/DialogVideoGemReward.h"
#include "game/ui/dialogs/DialogWaitingForSomething.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupQuestCompletion.h"
#include "game/ui/popups/PopupReward.h"
#include "game/ui/popups/PopupScoreBreakdown.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "tests/support/game/PopupGame.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace runevale {

void visitDialogs(const Camera& camera) {
    PopupGame game(camera.options());
    game.startStage(4);
    game.waitForTurn();
    // The array holds a reference to each dialog until the function ends. It is declared after the
    // game, so these references are released before the game is destroyed.
    const std::pair<const char*, Ref<DisplayObject>> dialogs[] = {
        {"choice", make<DialogConfirmChoice>(nullptr, "Delete this profile? Are you sure?")},
        {"long-choice", make<DialogConfirmChoiceLongMessage>(nullptr, Localize("confirm_save_file_import"))},
        {"message", make<DialogMessageWithOkayButton>(Localize("save_import_failed"))},
        {"purchase", make<DialogConfirmPurchase>(nullptr, "Pay to upgrade this weapon to level 3?", 250)},
        {"play-star", make<DialogConfirmPlayStar>(nullptr, nullptr, StageStarType::CHALLENGE)},
        {"waiting", make<DialogWaitingForSomething>(Localize("twitter_pic_waiting"))},
        {"video-reward", make<DialogVideoGemReward>(50)},
        {"no-videos", make<DialogNoVideosAvailable>()},
    };
    for (const auto& [name, dialog] : dialogs) {
        game.ask(dialog);
        camera.shoot(game, name);
        game.dialogs().closeDialog();
    }
    NotificationManager::getInstance().queueQuestCompleteNotification(game.quests()[0]);
    // `shoot` waits until no banner is left, which would lose the very thing to be pictured, so
    // the banners are taken with `snap` after a delay of one second.
    camera.snap(game, "quest-banner", 1);
    game.advance(5);
    NotificationManager::getInstance().queueAchievementCompleteNotification(Globals::GameData->getAchievementDef(9));
    camera.snap(game, "achievement-banner", 1);
}

void visitPopups(const Camera& camera) {
    constexpr auto AT_ONCE = PopupTweenType::NONE;
    constexpr int NUM_COMICS = 7;
    constexpr int NUM_SCORED = 30;
    PopupGame game(camera.options());
    game.equipBook(1, 0, 0);
    // One point short of what the level definition asks for: if that were 100, the book would
    // start with 99.
    game.equipBook(5, 4, Globals::GameData->getBonusBookLevelDef(5).RequiredXp - 1);
    game.equipBook(10, 5, 0);
    game.walk("E1,E1,G");
    game.smite();
    game.waitForTurn();
    game.advance(8);

    game.open<PopupShowTextInfo, PopupDataShowTextInfo>(Localize("boss_defeated"), AT_ONCE);
    camera.shoot(game, "text");
    // Walks the enum by number, both ends included, so a reward type declared between these two
    // gets its picture without a change here. The number is padded to two digits, as in reward-03,
    // which keeps the files in order when sorted by name.
    for (int type = static_cast<int>(RewardType::SHOP_UNLOCK_UPGRADES); type <= static_cast<int>(RewardType::CRYSTALS);
         ++type) {
        game.open<PopupReward, PopupDataReward>(static_cast<RewardType>(type), 1, 2, 1);
        camera.shoot(game, fmt::format("reward-{:02}", type));
    }
    game.open<PopupAwardBookXp>();
    camera.shoot(game, "book-experience", 1.6);
    for (int comic = 1; comic <= NUM_COMICS; ++comic) {
        game.open<PopupComic, PopupDataComic>(comic, false, AT_ONCE);
        camera.shoot(game, fmt::format("comic-{}", comic));
    }
    // Gives each entry a value of its own, equal to its index, so that a number in the picture can
    // be traced to its entry. This must come before the popup is opened to be sure of showing
    // there.
    for (int stat = 0; stat < NUM_SCORED; ++stat)
        game.battle().StatsBeforeGemSack.Data[stat] = stat;
    game.open<PopupScoreBreakdown, PopupDataScoreBreakdown>(AT_ONCE, nullptr);
    camera.shoot(game, "score");
    game.quests()[1]->IsFinished = true;
    game.open<PopupQuestCompletion>();
    camera.shoot(game, "quest-completion", 1.2);
    game.popups().showFatalMessage(Localize("release_build_error_message"));
    camera.shoot(game, "error");
}

namespace {

/// A player's folder where no save can be written, for the reason that the system's error number gives.
class UnwritableFolder : public Storage {
public:
    explicit UnwritableFolder(int failure) : Storage("/home/player/.local/share/runevale"), mFailure(failure) {}

    // No file is ever reported as present, whatever the folder on the disk holds, so the game
    // finds no earlier save here.
    bool exists(const std::string&) const override { return false; }
    void write(const std::string& name, ByteView) override { fail(name); }
    void replace(const std::string& name, ByteView) override { fail(name); }

private:
    [[noreturn]] void fail(const std::string& name) const {
        // The error number goes in twice: as the system's words in the message, and as a code
        // beside it that a handler can tell apart without reading the text.
        throw Error(fmt::format("Cannot write {}: {}", pathOf(name).string(), std::strerror(mFailure)), mFailure);
    }

    int mFailure;
};

} // namespace

void visitSaving(const Camera& camera) {
    constexpr std::pair<int, const char*> FAILURES[] = {{ENOSPC, "full"}, {EROFS, "read-only"}, {EIO, "other"}};
    for (const auto& [failure, name] : FAILURES) {
        // The first save of a new player, which comes while the game loads.
        const int code = failure;
        // The lambda keeps its own copy of the number, because the options store it as a function
        // to be called later. The game lives for one pass of the loop, so the next failure starts
        // with a new one.
        GameDriver game(camera.options([code] { runtime().setStorage(std::make_shared<UnwritableFolder>(code)); }));
        camera.shoot(game, name);
    }
}

} // namespace runevale
