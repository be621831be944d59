// Loading, saving, import and the account settings.

#include "framework/PlayerDataManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "MySharedObject.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/audio/SoundManager.h"
#include "engine/data/AmfReader.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Uuid.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Storage.h"
#include "framework/DefDataManager.h"
#include "framework/ResolutionType.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/data/SaveAudit.h"
#include "game/data/SavePayload.h"
#include "game/data/updates/GameSaveUpdates.h"
#include "game/ui/dialogs/DialogConfirmChoiceLongMessage.h"
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"
#include "game/ui/popups/PopupShowTextInfo.h"

#include <fmt/format.h>

namespace runevale {
namespace {

// Account and slots are stored together as one byte array under this name. Loading, checking and
// writing share it, so a changed name would make existing profiles look corrupt.
constexpr const char* PAYLOAD_MEMBER = "GameSaves";
constexpr int FIRST_VERSION_WITH_THREE_SLOTS = 5;

/// A profile that only disagrees with the game data is suspect, not corrupt: the data may be what changed, and
/// starting afresh would destroy it.
/// `audit` compares the profile with the game data; before that has loaded, a profile that decodes is sound.
MySharedObject::Health judgeStoredProfile(const AmfObject& stored, bool audit) {
    const AmfValue* member = stored.find(PAYLOAD_MEMBER);
    // A stored object without the member, or with something other than bytes in it, has nothing to
    // decode. An exception from the decoding below is not caught here and goes to whoever asked
    // for the judgement.
    if (!member || !member->bytes())
        return MySharedObject::Health::Corrupt;
    const SavePayload payload = SavePayload::decode(*member->bytes());
    const auto fault = audit ? findSaveFault(payload) : std::nullopt;
    if (!fault)
        return MySharedObject::Health::Sound;
    Utils::logWarning("PlayerDataManager - the stored profile has a " + *fault);
    return MySharedObject::Health::Suspect;
}

// The form that `initialize` hands over: by then the game data is loaded, so the full audit can
// run.
MySharedObject::Health checkStoredProfile(const AmfObject& stored) {
    return judgeStoredProfile(stored, true);
}

std::string newProfileId() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(Utils::randomIntFromRange(0, 256));
    return uuidText(bytes);
}

// Slot 2 of the profile `abc` becomes `abc_2`, so slots of one profile share a prefix and still
// differ.
std::string slotId(const std::string& profileId, int slotIndex) {
    return fmt::format("{}_{}", profileId, slotIndex);
}

void showDialog(DisplayObject* dialog) {
    ModalDialogManager::getInstance().showDialog(dialog, true, PopupTweenType::GROW);
}

// The on/off switches, the window modes and the analytics choice stay as they are on this device.
// The rest of the account, the volumes and unlocks among them, comes from the import.
void keepDeviceSettings(DataAccount& imported, const DataAccount& current) {
    imported.MusicOn = current.MusicOn;
    imported.SoundOn = current.SoundOn;
    imported.ResolutionMode = current.ResolutionMode;
    imported.WindowedResolutionMode = current.WindowedResolutionMode;
    imported.AllowAnalytics = current.AllowAnalytics;
}

} // namespace

// Constructor and destructor are defined here because the header merely declares `MySharedObject`
// and `SavePayload`, and a `unique_ptr` needs the complete type to delete what it owns.
PlayerDataManager::PlayerDataManager() = default;
PlayerDataManager::~PlayerDataManager() = default;

DataAccount PlayerDataManager::foreseeAccount(Storage& storage) {
    try {
        const MySharedObject::Stored stored = MySharedObject::readBest(
            storage, Constants::GAME_SAVES_DATA_NAME,
            [](const AmfObject& object) { return judgeStoredProfile(object, false); }, false);
        if (const AmfValue* member = stored.Data.find(PAYLOAD_MEMBER))
            return SavePayload::decode(*member->bytes()).Account;
    } catch (const std::exception&) {
        // The load proper says what is wrong with it.
    }
    // Reached when the member is absent and after an exception alike. The arguments must match
    // those in `initialize`, or the forecast for a new player would differ from the account then
    // created.
    DataAccount fresh;
    fresh.init(Constants::GAME_SAVE_VERSION, true, true);
    return fresh;
}

void PlayerDataManager::initialize() {
    Utils::logInfo("PlayerDataManager initialized");
    // The clock has to run before the load, because the play time booked at the end of this method
    // is measured from here, unless new slots are created and restart it.
    restartPlayClock();
    mSharedObject = MySharedObject::getLocal(Constants::GAME_SAVES_DATA_NAME, checkStoredProfile);

    SavePayload stored;
    if (const AmfValue* member = mSharedObject->Data.find(PAYLOAD_MEMBER))
        stored = SavePayload::decode(*member->bytes());
    else
        stored.Account.init(Constants::GAME_SAVE_VERSION, true, true);

    // Settled before `writeProfile` runs at the end, which consults the flag. A newer profile is
    // still adopted, so the account and `ActiveGameSave` are filled in for code that reads them.
    SaveDataNewerThanGameSaveVersion = stored.isNewerVersion();
    if (SaveDataNewerThanGameSaveVersion)
        Utils::logInfo(fmt::format("Read save data at version {} but this version of the game is only at version {} so "
                                   "can't play, user must update to a new version of the game!",
                                   stored.Account.SaveFileVersion, Constants::GAME_SAVE_VERSION));
    adopt(stored);

    // Not `saveGame`: its play time could complete an achievement, and nothing exists yet to announce one.
    if (const auto seconds = takePlayedSeconds())
        ActiveGameSave->StatsData.modifyValue(GameStatType::PLAY_TIME, *seconds);
    writeProfile();
}

/// Makes the payload the live profile, at the current version and in step with the game data, with slot 0 active.
void PlayerDataManager::adopt(const SavePayload& payload) {
    mAccountData = payload.Account;
    // This copies shared pointers, not slots: the migration below changes the very objects that
    // the payload holds.
    mGameSaves = payload.Slots;
    if (mGameSaves.empty())
        createDefaultSaveData();
    else if (payload.hasSingleSlot())
        expandSingleSlot();
    // The list must have its full set of slots by now, so that each is migrated. The game data is
    // compared afterwards, on slots already in the current layout.
    GameSaveUpdates::Update(mAccountData, mGameSaves, Constants::GAME_SAVE_VERSION);
    checkDefChanges();
}

// One random id serves the whole profile and each slot adds its index. The clock restarts so that
// the time before the profile existed is not counted as play.
void PlayerDataManager::createDefaultSaveData() {
    restartPlayClock();
    const std::string profileId = newProfileId();
    for (int index = 0; index < Constants::NUM_SAVE_SLOTS; ++index)
        mGameSaves.emplace_back(std::make_shared<GameSave>())->initWithDefaults(slotId(profileId, index), index);
}

void PlayerDataManager::expandSingleSlot() {
    Utils::logInfo(fmt::format("PlayerDataManager.initialize - found only one save file, so updating to three save "
                               "files, currently account data is save file version {}",
                               gameSaveVersion()));
    // Read before it is overwritten two lines down, since the new slots are named after it too: a
    // single save `abc` becomes `abc_0`, and its new neighbours `abc_1` and `abc_2`.
    const std::string profileId = mGameSaves[0]->UniqueId;
    mGameSaves[0]->SaveSlotIndex = 0;
    mGameSaves[0]->UniqueId = slotId(profileId, 0);
    // Brings the old save to version 5 while it is still alone in the list. The new slots start
    // from defaults, and `adopt` then takes them all on to the current version.
    GameSaveUpdates::Update(mAccountData, mGameSaves, FIRST_VERSION_WITH_THREE_SLOTS);

    for (int index = 1; index < Constants::NUM_SAVE_SLOTS; ++index) {
        // Active while it is built, so that the premium unlock check inside looks at this slot.
        ActiveGameSave = mGameSaves.emplace_back(std::make_shared<GameSave>());
        ActiveGameSave->initWithDefaults(slotId(profileId, index), index);
    }
}

// Missing states are added to every slot, not just the active one, and before a slot is activated,
// because activation reads the story difficulties.
void PlayerDataManager::checkDefChanges() {
    for (const auto& slot : mGameSaves)
        slot->addMissingStates();
    setActiveGameSave(0);
}

// The one place that moves the active slot and the quest tracker together; assigning
// `ActiveGameSave` alone would leave the tracker counting for the old slot. The tracker is created
// by the first call, so methods that go through `tracker()` must not run before it.
void PlayerDataManager::setActiveGameSave(int saveSlotIndex) {
    ActiveGameSave = GetGameSave(saveSlotIndex);
    if (mQuestAndAchievementManager)
        mQuestAndAchievementManager->setActiveGameSave(ActiveGameSave);
    else
        mQuestAndAchievementManager = std::make_unique<QuestAndAchievementManager>(ActiveGameSave);
    findHighestStoryDifficultyUnlocked();
}

void PlayerDataManager::findHighestStoryDifficultyUnlocked() {
    // The walk ends at the first difficulty that is locked or beyond the limit. With a limit of 1,
    // an unlocked entry 2 is ignored and the result stays 1, which is also the answer when there
    // are no entries.
    int highest = 1;
    for (const auto& [id, difficulty] : ActiveGameSave->StoryDifficultyData) {
        if (id > Constants::MAX_DIFFICULTY_AVAILABLE || !difficulty.IsUnlocked)
            break;
        highest = id;
    }
    mHighestStoryDifficultyDefUnlocked = &Globals::GameData->getStoryDifficultyDef(highest);
}

// `at` throws on an index without a slot. `resetSaveData` relies on that: it calls this before it
// writes to the list by plain index.
std::shared_ptr<GameSave> PlayerDataManager::GetGameSave(int saveSlotIndex) const {
    return mGameSaves.at(saveSlotIndex);
}

// The slot keeps its id, and the account record is left alone. Activating the new object is needed
// even if this slot was active already, as `ActiveGameSave` and the tracker still hold the old
// one. The clock restarts before saving, so that time played on the old slot is not booked on the
// new one.
void PlayerDataManager::resetSaveData(int slotIndex) {
    const auto fresh = std::make_shared<GameSave>();
    fresh->initWithDefaults(GetGameSave(slotIndex)->UniqueId, slotIndex);
    mGameSaves[slotIndex] = fresh;
    setActiveGameSave(slotIndex);
    restartPlayClock();
    saveGame();
}

void PlayerDataManager::saveGame() {
    Utils::logInfo("PlayerDataManager - saving game");
    // Play time goes through `modifyStat`, so it can move quests and achievements. The write comes
    // last and takes in whatever they changed.
    if (const auto seconds = takePlayedSeconds()) {
        modifyStat(GameStatType::PLAY_TIME, *seconds);
        Utils::logInfo(
            fmt::format("Total play time: {}", ActiveGameSave->StatsData.readValue(GameStatType::PLAY_TIME)));
    }
    writeProfile();
}

void PlayerDataManager::reportStorageTrouble() {
    mSharedObject->reportOpening();
}

void PlayerDataManager::writeProfile() {
    if (SaveDataNewerThanGameSaveVersion)
        return;
    // Whatever asks for the save, the last one written before the error is the one that stands.
    if (Constants::MAIN_CLASS && Constants::MAIN_CLASS->hasFailed()) {
        Utils::logInfo("PlayerDataManager - not saving, since an error has ended play");
        return;
    }
    // The whole profile is encoded each time, all slots and not just the active one.
    mSharedObject->Data.set(PAYLOAD_MEMBER, SavePayload{mAccountData, mGameSaves}.encode());
    mSharedObject->flush();
}

void PlayerDataManager::resetGameTimer() {
    // The app can be activated before a profile is loaded; there is no play time to correct then.
    if (!ActiveGameSave)
        return;
    restartPlayClock();
    Utils::logInfo(
        "PlayerDataManager.resetGameTimer - app has been ACTIVATEd after being DEACTIVATEd, so resetting game timer");
}

void PlayerDataManager::restartPlayClock() {
    mPrevTime = runtime().host().milliseconds();
}

/// Restarts the play clock and gives its whole seconds; nothing for a slot that has never been chosen.
std::optional<int> PlayerDataManager::takePlayedSeconds() {
    // A reading of 5000 after one of 2000 gives 3 seconds. The clock restarts even when nothing is
    // returned, so time spent before a slot is first used is dropped and not booked later.
    const double previous = mPrevTime;
    restartPlayClock();
    if (!ActiveGameSave || !ActiveGameSave->flagIsSet(FlagType::SAVE_FILE_HAS_BEEN_USED))
        return std::nullopt;
    return toInt((mPrevTime - previous) / 1000);
}

Bytes PlayerDataManager::getExportSaveData() const {
    return SavePayload{mAccountData, mGameSaves}.encodeExport();
}

// `holdImport` does the checking and this method puts its answer into a dialog. For a file that
// passes, the two buttons lead to `confirmImportSaveDataCB` and `denyImportSaveDataCB`, and the
// live profile stays untouched until the first of them runs.
void PlayerDataManager::importSaveData(ByteView importedData, Callback<> onImportCB) {
    switch (holdImport(importedData, std::move(onImportCB))) {
    case ImportCheck::Failed: return showDialog(make<DialogMessageWithOkayButton>(Localize("save_import_failed")));
    case ImportCheck::NewerVersion:
        return showDialog(make<DialogMessageWithOkayButton>(Localize("save_import_newer_version")));
    case ImportCheck::Held:
        return showDialog(make<DialogConfirmChoiceLongMessage>(
            DialogBase::PressCallback{this, &PlayerDataManager::confirmImportSaveDataCB},
            Localize("confirm_save_file_import"),
            DialogBase::PressCallback{this, &PlayerDataManager::denyImportSaveDataCB}));
    }
}

PlayerDataManager::ImportCheck PlayerDataManager::holdImport(ByteView importedData, Callback<> onImportCB) {
    // An earlier import still waiting is dropped first, so after a failed check there is nothing
    // left that a confirmation could adopt.
    forgetImport();
    try {
        SavePayload payload = SavePayload::decodeExport(importedData);
        if (payload.isNewerVersion())
            return ImportCheck::NewerVersion;
        // A single slot is expanded when it comes from the stored profile, but refused in an
        // import.
        if (payload.hasSingleSlot())
            throw Error("no game saves found");
        if (const auto fault = findSaveFault(payload))
            throw Error(*fault);
        // Held after the last check has passed; the callback follows below, so it is never kept
        // for a refused file.
        mTempImport = std::make_unique<SavePayload>(std::move(payload));
    } catch (const Error& error) {
        Utils::logInfo(fmt::format("PlayerDataManager.importSaveData - {}", error.what()));
        return ImportCheck::Failed;
    }
    Utils::logInfo(fmt::format("PlayerDataManager.importSaveData found valid import data at game save version {}",
                               mTempImport->Account.SaveFileVersion));
    mOnImportCB = std::move(onImportCB);
    return ImportCheck::Held;
}

void PlayerDataManager::confirmImportSaveDataCB() {
    // A confirmation with nothing held, such as a second one, ends here.
    if (!mTempImport)
        return;
    Utils::logInfo("PlayerDataManager - the player accepted the import");
    // Payload and callback are taken out before `forgetImport` clears both members. From here on
    // the import counts as used, whether or not it can be adopted.
    SavePayload imported = std::move(*mTempImport);
    const Callback<> onImportCB = mOnImportCB;
    forgetImport();

    // Must come before the adoption, which overwrites `mAccountData`, the source of these
    // settings.
    keepDeviceSettings(imported.Account, mAccountData);
    if (!tryToAdopt(imported)) {
        // A popup, because the confirmation is still open and there can be only one dialog.
        const auto message =
            std::make_shared<PopupDataShowTextInfo>(Localize("save_import_failed"), PopupTweenType::GROW);
        PopupManager::getInstance().showPopup(make<PopupShowTextInfo>(message), true);
        return;
    }
    // Time played on the replaced profile must not be booked on the imported slot. The callback
    // runs after the save and is skipped when the adoption fails.
    restartPlayClock();
    saveGame();
    onImportCB();
}

/// Leaves the live profile as it was when the payload cannot be brought up to date.
bool PlayerDataManager::tryToAdopt(const SavePayload& payload) {
    // Copying the slot pointers is enough for a way back: `adopt` replaces the list and works on
    // the payload's objects, not on these. The slot index is kept as well, because `adopt`
    // activates slot 0.
    const SavePayload previous{mAccountData, mGameSaves};
    const int previousSlot = ActiveGameSave->SaveSlotIndex;
    try {
        adopt(payload);
        // Audited a second time, since the check in `holdImport` saw the slots before they were
        // migrated.
        if (const auto fault = findSaveFault({mAccountData, mGameSaves}))
            throw Error(*fault);
        return true;
    } catch (const std::exception& error) {
        Utils::logWarning(fmt::format("PlayerDataManager - the import could not be migrated: {}", error.what()));
        mAccountData = previous.Account;
        mGameSaves = previous.Slots;
        // Restoring the list is not enough: `ActiveGameSave` and the tracker may already point
        // into the rejected import.
        setActiveGameSave(previousSlot);
        return false;
    }
}

void PlayerDataManager::denyImportSaveDataCB() {
    Utils::logInfo("PlayerDataManager - the player declined the import");
    forgetImport();
}

void PlayerDataManager::forgetImport() {
    mTempImport.reset();
    mOnImportCB = {};
}

void PlayerDataManager::setMusicVolume(double volume) {
    mAccountData.MusicVolume = volume;
    if (Globals::CurSong)
        Globals::CurSong->setVolume(volume);
}

void PlayerDataManager::setResolutionMode(ResolutionType mode, bool calledDuringStartup) {
    const int value = static_cast<int>(mode);
    if (mode < ResolutionType::WINDOWED_SMALL || mode > ResolutionType::FULLSCREEN)
        Utils::logError(fmt::format("PlayerDataManager.setResolutionMode has an invalid ResolutionType of {}", value));

    // The old mode is needed by both branches after the new one has been stored.
    const int previous = std::exchange(mAccountData.ResolutionMode, value);
    if (mode == ResolutionType::FULLSCREEN) {
        // Going from a windowed mode to full screen remembers that mode for the way back. Without
        // the test, a repeated full-screen call would store full screen as the windowed mode.
        if (previous != value)
            mAccountData.WindowedResolutionMode = previous;
        Constants::MAIN_CLASS->enterFullscreen(calledDuringStartup);
    } else {
        mAccountData.WindowedResolutionMode = value;
        Constants::MAIN_CLASS->resizeWindow(mode, previous == value);
        Utils::logInfo(fmt::format("PlayerDataManager.setResolutionMode - the windowed mode is now {}", value));
    }
}

// Sets the saved choice and the running flag together. `PlatformServices::startAnalytics` reads
// the flag, and nothing here starts the service.
void PlayerDataManager::setAllowAnalytics(bool allow) {
    Utils::logInfo(fmt::format("Gather analytics is now {}", allow ? "enabled" : "disabled"));
    mAccountData.AllowAnalytics = allow;
    Constants::LOG_ANALYTICS = allow;
}

// Bindings belong to the slot, so the answer can change with the active one.
int PlayerDataManager::getKeyBinding(KeyBinding binding) const {
    return ActiveGameSave->KeyBindings.at(static_cast<std::size_t>(binding));
}

} // namespace runevale
