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

#include <fmt/format.h>

#include <cerrno>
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

/// What the player is told of a write that failed so: the cause, where the system named one that the player can mend.
std::string failureMessage(int failure) {
    switch (failure) {
    case ENOSPC:
    case EDQUOT: return Localize("release_build_error_message_low_memory");
    case EROFS:
    case EACCES:
    case EPERM:
        return Localize("release_build_error_message_read_only",
                        {{"[folder]", runtime().storage().pathOf("").parent_path().string()}});
    default: return Localize("release_build_error_message_write_failed");
    }
}

} // namespace

std::string MySharedObject::backupOf(const std::string& fileName) {
    return fileName + "_bak";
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
    if (!stored.FromBackup)
        return;

    warnAnalytics("Save file was either not found or was corrupt, but backup file was successfully read");
    // The next save overwrites the backup first, so the file has to be whole again before then.
    internalFlush(stored.Contents, true);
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
    if (Constants::PLATFORM_TYPE == PlatformType::IOS)
        runtime().storage().setExcludedFromBackup(mNormalFile, false);

    std::optional<int> failure = fileOnly ? std::nullopt : writeStored(mBackupFile, contents);
    if (!failure)
        failure = writeStored(mNormalFile, contents);
    if (failure) {
        mFailure = *failure;
        showErrorPopup();
    }
}

void MySharedObject::reportFailure() {
    if (Globals::SavesDisabledDueToLowMemory)
        showErrorPopup();
}

void MySharedObject::showErrorPopup() {
    Globals::SavesDisabledDueToLowMemory = true;
    // Loading saves before there is a theme to show the popup in; `reportFailure` shows it once there is.
    if (mErrorPopupShowing || !Globals::Theme)
        return;
    PopupManager::getInstance().showFatalMessage(failureMessage(mFailure), false);
    mErrorPopupShowing = true;
    Globals::ShowingSavesDisabledPopup = true;
}

} // namespace runevale
