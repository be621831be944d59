#include "MySharedObject.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "engine/data/AmfReader.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Storage.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/popups/PopupShowTextInfo.h"

#include <fmt/format.h>

#include <optional>

namespace runevale {
namespace {

using Health = MySharedObject::Health;

using Stored = MySharedObject::Stored;

std::string nativePath(const std::string& file) {
    return runtime().storage().pathOf(file).string();
}

void warnAnalytics(std::string_view text) {
    if (Constants::LOG_ANALYTICS)
        FloxLog::logWarning(text);
}

Stored readStored(Storage& storage, const std::string& file, const MySharedObject::Check& check, bool report) {
    if (!storage.exists(file))
        return {};
    try {
        Bytes contents = storage.read(file);
        const AmfValue value = readAmf(contents, file);
        const Health verdict = value.object() ? check(*value.object()) : Health::Corrupt;
        if (verdict != Health::Corrupt)
            return {verdict, std::move(contents), *value.object()};
    } catch (const Error& error) {
        if (report)
            Utils::logInfo(fmt::format("MySharedObject - reading [{}] failed: {}", file, error.what()));
    }
    if (report) {
        Utils::logWarning("MySharedObject -> EOFError end of file error encountered when attempting to read object "
                          "from FileStream - save data was somehow corrupted");
        Utils::logInfo("Will attempt to read from backup save file...");
        warnAnalytics(fmt::format("Save file [{}] was corrupt", storage.pathOf(file).string()));
    }
    return {};
}

/// None where the file was written, and otherwise the system's number for what went wrong, 0 where it gave none.
std::optional<int> writeStored(const std::string& file, ByteView contents) {
    try {
        runtime().storage().write(file, contents);
        return std::nullopt;
    } catch (const Error& error) {
        const char* step = dynamic_cast<const FileOpenError*>(&error) ? "opening" : "writing";
        Utils::logInfo(fmt::format("Error when {} file {} in MySharedObject, ID: {} Message: {} Name: Error", step,
                                   nativePath(file), error.id(), error.what()));
        warnAnalytics(
            fmt::format("MySharedObject - error {} save file {} in path: {} - device is possibly out of memory?", step,
                        file, nativePath(file)));
        return error.id();
    }
}

/// One to a line, or to a paragraph, where a long path that wraps would otherwise run into the next.
std::string listed(const std::vector<std::filesystem::path>& paths, std::string_view between) {
    std::string text;
    for (const std::filesystem::path& path : paths) {
        if (!text.empty())
            text += between;
        text += path.string();
    }
    return text;
}

/// The copies lie side by side, and their long paths would otherwise break inside their names.
std::string damageNotice(const std::vector<std::filesystem::path>& keptAside) {
    std::vector<std::filesystem::path> names;
    for (const std::filesystem::path& copy : keptAside)
        names.push_back(copy.filename());
    // The folder goes in last, so that a marker in its name is not taken for one of the text's own.
    return Localize(keptAside.size() == 1 ? "save_damaged_copy_kept_aside" : "save_damaged_copies_kept_aside",
                    {{"[files]", listed(names, "\n")}, {"[folder]", keptAside.front().parent_path().string()}});
}

/// The text that tells of a fault, and its marker for the paths to mend, if it names any.
struct FailureText {
    const char* token;
    const char* marker = nullptr;
};

FailureText failureText(const WriteFault& fault) {
    const bool one = fault.paths.size() == 1;
    switch (fault.cause) {
    case WriteFault::Cause::NoSpace: return {"release_build_error_message_low_memory"};
    case WriteFault::Cause::FileInTheWay: return {"release_build_error_message_blocked", "[file]"};
    case WriteFault::Cause::FolderInTheWay:
        return one ? FailureText{"release_build_error_message_folder_in_the_way", "[folder]"}
                   : FailureText{"release_build_error_message_folders_in_the_way", "[folders]"};
    case WriteFault::Cause::ReadOnlyFolder: return {"release_build_error_message_read_only", "[folder]"};
    case WriteFault::Cause::ReadOnlyFiles:
        return one ? FailureText{"release_build_error_message_read_only_file", "[file]"}
                   : FailureText{"release_build_error_message_read_only_files", "[files]"};
    case WriteFault::Cause::Other: break;
    }
    return {"release_build_error_message_write_failed"};
}

bool isEmptyFile(const Storage& storage, const std::string& file) {
    try {
        return storage.read(file).empty();
    } catch (const Error&) {
        return false;
    }
}

} // namespace

std::string MySharedObject::backupOf(const std::string& fileName) {
    return fileName + "_bak";
}

std::string MySharedObject::damagedCopyOf(const std::string& fileName, int count) {
    return count == 1 ? fileName + ".damaged" : fmt::format("{}.damaged-{}", fileName, count);
}

std::unique_ptr<MySharedObject> MySharedObject::getLocal(const std::string& fileName, const Check& check) {
    Utils::logInfo(fmt::format("MySharedObject.getLocal opening [{}]", fileName));
    return std::make_unique<MySharedObject>(fileName, check);
}

MySharedObject::Stored MySharedObject::readBest(Storage& storage, const std::string& fileName, const Check& check,
                                                bool report) {
    Stored normal = readStored(storage, fileName, check, report);
    if (normal.Verdict == Health::Sound)
        return normal;

    const std::string backupFile = backupOf(fileName);
    if (report)
        Utils::logWarning(
            fmt::format("MySharedObject constructor - could not read file [{}], attempting to read backup file [{}]...",
                        fileName, backupFile));
    Stored backup = readStored(storage, backupFile, check, report);
    if (backup.Verdict <= normal.Verdict)
        return normal;
    backup.FromBackup = true;
    return backup;
}

MySharedObject::MySharedObject(const std::string& fileName, const Check& check)
    : mNormalFile(fileName), mBackupFile(backupOf(fileName)) {
    const Stored stored = readBest(runtime().storage(), mNormalFile, check, true);
    Data = stored.Data;
    mHoldsEarlierSave = stored.Verdict != Health::Corrupt;
    if (!mHoldsEarlierSave)
        keepDamagedFilesAside();
    if (!stored.FromBackup)
        return;

    warnAnalytics("Save file was either not found or was corrupt, but backup file was successfully read");
    // The next save overwrites the backup first, so the file has to be whole again before then.
    internalFlush(stored.Contents, true);
}

/// The new profile would otherwise write over what may be the player's only copy of a long game, which someone may
/// still mend. Where a file cannot be kept, saving goes off, so that nothing writes over it.
void MySharedObject::keepDamagedFilesAside() {
    Storage& storage = runtime().storage();
    const bool normalFileStands = storage.exists(mNormalFile);
    for (const std::string& file : {mNormalFile, mBackupFile}) {
        if (!storage.exists(file) || isNoSave(file, normalFileStands))
            continue;
        int count = 1;
        while (storage.exists(damagedCopyOf(file, count)))
            ++count;
        const std::string copy = damagedCopyOf(file, count);
        try {
            storage.renameToNewName(file, copy);
        } catch (const Error& error) {
            Utils::logInfo(fmt::format("MySharedObject - could not keep [{}] aside: {}", file, error.what()));
            return fail(copy, error.id());
        }
        Utils::logWarning(fmt::format("MySharedObject - [{}] could not be read, so it is kept as [{}]", file, copy));
        mKeptAside.push_back(storage.pathOf(copy));
    }
}

/// A folder holds no save, and a failed first write, which the backup gets first, leaves it empty and no file beside
/// it: the player never had a game to lose. Saving tells of the folder once it cannot write past it.
bool MySharedObject::isNoSave(const std::string& file, bool normalFileStands) const {
    const Storage& storage = runtime().storage();
    if (storage.factsOf(storage.pathOf(file)).isFolder)
        return true;
    return file == mBackupFile && !normalFileStands && isEmptyFile(storage, file);
}

void MySharedObject::flush() {
    internalFlush(writeAmf(Data), false);
}

void MySharedObject::internalFlush(ByteView contents, bool fileOnly) {
    if (Globals::SavesDisabledDueToLowMemory) {
        Utils::logInfo(fmt::format("MySharedObject.internalFlush called for file {} but there was a previous issue "
                                   "saving save data, so doing nothing",
                                   mNormalFile));
        showErrorPopup();
        return;
    }
    Storage& storage = runtime().storage();
    if (Constants::PLATFORM_TYPE == PlatformType::IOS)
        storage.setExcludedFromBackup(mNormalFile, false);

    for (const std::string* file : {fileOnly ? nullptr : &mBackupFile, &mNormalFile}) {
        if (!file)
            continue;
        const bool isNew = !storage.exists(*file);
        if (const std::optional<int> failure = writeStored(*file, contents)) {
            // What a write cut short made holds nothing of the player's, and the next start would take a first save
            // cut short for a damaged one.
            if (isNew)
                storage.remove(*file);
            return fail(*file, *failure);
        }
    }
    mHoldsEarlierSave = true;
}

void MySharedObject::fail(const std::string& file, int failure) {
    mFault = WriteFault::find(runtime().storage(), file, failure, {mNormalFile, mBackupFile});
    showErrorPopup();
}

void MySharedObject::reportOpening() {
    if (Globals::SavesDisabledDueToLowMemory)
        return showErrorPopup();
    if (mKeptAside.empty() || !Globals::Theme)
        return;
    const auto options = std::make_shared<PopupDataShowTextInfo>(damageNotice(mKeptAside), PopupTweenType::GROW);
    PopupManager::getInstance().showPopup(make<PopupShowTextInfo>(options), true);
}

void MySharedObject::showErrorPopup() {
    Globals::SavesDisabledDueToLowMemory = true;
    // Loading saves before there is a theme to show the popup in; `reportOpening` shows it once there is.
    if (mErrorPopupShowing || !Globals::Theme)
        return;
    PopupManager::getInstance().showFatalMessage(failureMessage(), false);
    mErrorPopupShowing = true;
    Globals::ShowingSavesDisabledPopup = true;
}

/// What the player is told of the write that failed: what to mend, where the system's reason and the disk tell it,
/// before the paths that it concerns.
std::string MySharedObject::failureMessage() const {
    const FailureText told = failureText(mFault);
    std::string text = fillPlaceholders(Localize(told.token), {{"[earlier]", earlierSaves()}, {"[kept]", keptAside()}});
    // The paths go in last, so that a marker in a folder's name is not taken for one of the text's own.
    return told.marker ? fillPlaceholders(std::move(text), {{told.marker, listed(mFault.paths, "\n\n")}}) : text;
}

/// What the failure leaves of the saves from before it, to stand before the advice, or nothing where that is nothing.
std::string MySharedObject::earlierSaves() const {
    // A file where the folder should be may stand where the saves were.
    if (!mHoldsEarlierSave || mFault.cause == WriteFault::Cause::FileInTheWay)
        return "";
    return Localize("save_earlier_progress_safe") + " ";
}

/// Where the copies that could not be read were kept this run, told again after the paths to mend.
std::string MySharedObject::keptAside() const {
    return mKeptAside.empty() ? "" : "\n\n" + damageNotice(mKeptAside);
}

} // namespace runevale
