#pragma once

#include "Common.h"
#include "engine/data/AmfValue.h"

#include <functional>

namespace engine {
class Storage;
}

namespace runevale {

/// Keeps one object in a file and in a backup copy. The copy is complete on the disk before the file is touched, so
/// wherever a run is cut off, one of the two is whole. The first failed write turns saving off for the rest of the run.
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
    /// Shows the popup of a write that failed while there was no theme to show it in, as while the game loads.
    void reportFailure();

private:
    void internalFlush(ByteView contents, bool fileOnly);
    void showErrorPopup();

    std::string mNormalFile;
    std::string mBackupFile;
    bool mErrorPopupShowing = false;
    /// The system's number for what went wrong in the write that turned saving off.
    int mFailure = 0;
};

} // namespace runevale
