#pragma once

#include "Common.h"
#include "engine/data/AmfValue.h"
#include "engine/runtime/WriteFault.h"

#include <filesystem>
#include <functional>

namespace engine {
class Storage;
}

namespace runevale {

/// Keeps one object in a file and in a backup copy. The copy is complete on the disk before the file is touched, so
/// wherever a run is cut off, one of the two is whole. The first failed write turns saving off for the rest of the run.
/// Where neither file can be read, both are kept aside under names of their own before anything is written, unless
/// they hold no save at all.
class MySharedObject {
public:
    /// The owner's verdict on a stored object. A `Suspect` one is used only when the other file is no better.
    enum class Health { Corrupt, Suspect, Sound };
    /// The files have no checksum, and most damage still decodes as something: only the owner can tell.
    using Check = std::function<Health(const AmfObject&)>;

    /// Empty when neither file could be read.
    AmfObject Data;

    /// The name of the backup copy of the file of that name.
    static std::string backupOf(const std::string& fileName);
    /// The name that a damaged file of that name is kept under: the first of these that nothing has yet, counted
    /// from 1.
    static std::string damagedCopyOf(const std::string& fileName, int count);

    /// What one of the two files holds, as the owner judges it.
    struct Stored {
        Health Verdict = Health::Corrupt;
        Bytes Contents;
        AmfObject Data;
        /// The file itself is no better than its backup.
        bool FromBackup = false;
    };
    /// Reads the file of that name where it is sound, and otherwise the backup where that is better, as opening the
    /// store does. `report` says so in the log and to analytics; a look ahead before the game runs keeps quiet.
    static Stored readBest(engine::Storage& storage, const std::string& fileName, const Check& check, bool report);

    static std::unique_ptr<MySharedObject> getLocal(const std::string& fileName, const Check& check);
    MySharedObject(const std::string& fileName, const Check& check);

    /// Raises nothing: a failure is shown to the player, in words that fit its cause.
    void flush();
    /// Tells the player what opening found, or a write that failed, while there was no theme to do it in, as while
    /// the game loads.
    void reportOpening();

private:
    void keepDamagedFilesAside();
    /// Whether the file holds no save at all, judged by the disk as it was before any file was kept aside.
    bool isNoSave(const std::string& file, bool normalFileStands) const;
    void internalFlush(ByteView contents, bool fileOnly);
    void fail(const std::string& file, int failure);
    void showErrorPopup();
    std::string failureMessage() const;
    std::string earlierSaves() const;
    std::string keptAside() const;

    std::string mNormalFile;
    std::string mBackupFile;
    bool mErrorPopupShowing = false;
    /// What stopped the write that turned saving off.
    engine::WriteFault mFault;
    /// The disk holds a save from before the write that failed: one was read, or one was written in this run.
    bool mHoldsEarlierSave = false;
    /// Where the files that could not be read were kept, in this run.
    std::vector<std::filesystem::path> mKeptAside;
};

} // namespace runevale
