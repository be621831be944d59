#include "framework/DesktopSettings.h"
#include "tests/src/ProfileFixture.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <ctime>
#include <functional>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runevale {
namespace {

/// Real files, with a disk that has the kernel kill this process a set time into a chosen write. A kill sent by another
/// process would come too late on a busy machine: a file is empty for only some microseconds.
class FatalDisk : public Storage {
public:
    FatalDisk(const std::filesystem::path& directory, int fatalWrite, long nanoseconds)
        : Storage(directory), mWritesLeft(fatalWrite), mNanoseconds(nanoseconds) {}

    void write(const std::string& name, ByteView bytes) override {
        count();
        Storage::write(name, bytes);
    }
    void replace(const std::string& name, ByteView bytes) override {
        count();
        Storage::replace(name, bytes);
    }

private:
    void count() {
        if (mWritesLeft-- == 0)
            startTimer();
    }

    void startTimer() const {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec delay{{0, 0}, {0, mNanoseconds}};
        timer_t timer;
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
            _exit(EXIT_FAILURE);
    }

    int mWritesLeft;
    long mNanoseconds;
};

class KilledWhileSaving : public ProfileFixture {
protected:
    ~KilledWhileSaving() override {
        munmap(sharedPage, sizeof savedGems);
        std::filesystem::remove_all(folder.pathOf(""));
    }

    /// In memory where the machine offers it: a kill does not lose what the kernel holds, and syncing takes seconds.
    std::filesystem::path fastFolder() const {
        const std::filesystem::path& own = driver.ownStorageDirectory();
        return access("/dev/shm", W_OK) == 0 ? "/dev/shm" / own.filename() : own / "saves";
    }

    /// From 5 to 300 microseconds, more often short.
    static long delayOf(int kill, int kills) { return std::lround(5000 * std::pow(60, 1.0 * kill / kills)); }

    /// Runs `play` in a new process, on a disk that kills it `nanoseconds` into its write numbered `fatalWrite`.
    /// Returns how the process ended.
    int playUntilKilled(int fatalWrite, long nanoseconds, const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            runtime().setStorage(std::make_shared<FatalDisk>(folder.pathOf(""), fatalWrite, nanoseconds));
            play();
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
        return status;
    }

    /// Earns a gem and saves, over and over.
    void saveForEver() noexcept {
        restart();
        while (!Globals::SavesDisabledDueToLowMemory) {
            savedGems = slot().Gems++;
            profile().saveGame();
        }
    }

    /// Switches between the lowest and the highest texture quality, over and over.
    static void chooseTextureQualityForEver() noexcept {
        for (int quality = LOW_QUALITY;; quality = quality == LOW_QUALITY ? HIGH_QUALITY : LOW_QUALITY)
            DesktopSettings::setTextureQuality(quality);
    }

    /// Works on a copy, so that the next process meets the damage too and can be killed while it mends it.
    void loadWhatIsLeft() {
        for (const std::string& file : {SAVE_FILE, BACKUP_FILE})
            disk->files[file] = folder.read(file);
        restart();
    }

    static constexpr int LOW_QUALITY = DesktopSettings::MIN_TEXTURE_QUALITY;
    static constexpr int HIGH_QUALITY = DesktopSettings::MAX_TEXTURE_QUALITY;

    Storage folder{fastFolder()};
    void* sharedPage =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    /// The gems of the last save that the child saw through to its end.
    std::atomic<int>& savedGems = *new (sharedPage) std::atomic<int>(0);
};

TEST_F(KilledWhileSaving, NeverLosesTheProfileNorAFinishedSave) {
    const std::string id = slot().UniqueId;
    for (const auto& [file, bytes] : disk->files)
        folder.write(file, bytes);

    constexpr int KILLS = 200;
    // The writes of loading and those of the first save, each from 5 to 300 microseconds in.
    constexpr int FATAL_WRITES = 4;
    int filesCut = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const int status = playUntilKilled(kill % FATAL_WRITES, delayOf(kill, KILLS), [this] { saveForEver(); });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ", status " << status;

        filesCut += folder.read(SAVE_FILE).empty() || folder.read(BACKUP_FILE).empty();
        loadWhatIsLeft();
        ASSERT_EQ(slot().UniqueId, id) << "kill " << kill;
        ASSERT_THAT(slot().Gems - savedGems, testing::AnyOf(0, 1)) << "kill " << kill;
    }
    RecordProperty("filesCut", filesCut);
}

TEST_F(KilledWhileSaving, NeverLosesTheDesktopSettings) {
    runtime().setStorage(std::make_shared<Storage>(folder.pathOf("")));
    const WindowFrame frame{.top = 24, .left = 3, .bottom = 3, .right = 3};
    DesktopSettings::setWindowFrame(frame);
    DesktopSettings::setTextureQuality(HIGH_QUALITY);

    constexpr int KILLS = 100;
    for (int kill = 0; kill < KILLS; ++kill) {
        const int status = playUntilKilled(0, delayOf(kill, KILLS), [] { chooseTextureQualityForEver(); });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ", status " << status;

        const std::size_t size = folder.read(Constants::DESKTOP_SETTINGS_NAME).size();
        ASSERT_THAT(DesktopSettings::textureQuality(folder), testing::AnyOf(LOW_QUALITY, HIGH_QUALITY))
            << "kill " << kill << " left " << size << " bytes";
        ASSERT_EQ(DesktopSettings::windowFrame(folder), frame) << "kill " << kill << " left " << size << " bytes";
    }
}

} // namespace
} // namespace runevale
