/*
 * Checks that a settings write which is cut short leaves the earlier values readable, and that
 * storing an unchanged value writes nothing. The fixture first stores a known quality and frame on
 * a disk that can be made to fail, then empties the write log so that each test sees only its own
 * writes.
 */
#include "framework/DesktopSettings.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopSettingsOnDisk : public testing::Test {
protected:
    static inline const std::string FILE = Constants::DESKTOP_SETTINGS_NAME;
    static constexpr WindowFrame FRAME{.top = 24, .left = 3, .bottom = 3, .right = 3};

    DesktopSettingsOnDisk() {
        runtime().setStorage(disk);
        DesktopSettings::setTextureQuality(DesktopSettings::MIN_TEXTURE_QUALITY);
        DesktopSettings::setWindowFrame(FRAME);
        disk->writes.clear();
    }

    StageDriver driver;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
};

TEST_F(DesktopSettingsOnDisk, AWriteCutAnywhereKeepsWhatWasStored) {
    const std::size_t size = disk->files.at(FILE).size();
    // The cuts allow nothing, half the stored file and all but one byte of it.
    for (const std::size_t cut : {std::size_t{0}, size / 2, size - 1}) {
        disk->bytesLeft = cut;
        EXPECT_FALSE(DesktopSettings::setTextureQuality(DesktopSettings::MAX_TEXTURE_QUALITY)) << "cut at " << cut;
        EXPECT_EQ(DesktopSettings::textureQuality(), DesktopSettings::MIN_TEXTURE_QUALITY) << "cut at " << cut;
        EXPECT_EQ(DesktopSettings::windowFrame(*disk), FRAME) << "cut at " << cut;
    }
    disk->bytesLeft = size;
    EXPECT_TRUE(DesktopSettings::setTextureQuality(DesktopSettings::MAX_TEXTURE_QUALITY));
    EXPECT_EQ(DesktopSettings::textureQuality(), DesktopSettings::MAX_TEXTURE_QUALITY);
}

TEST_F(DesktopSettingsOnDisk, WritesOnlyWhatChanged) {
    DesktopSettings::setTextureQuality(DesktopSettings::MIN_TEXTURE_QUALITY);
    DesktopSettings::setWindowFrame(FRAME);
    EXPECT_THAT(disk->writes, IsEmpty());

    // Only top is given, so this differs from FRAME. Each of the two changes writes the same file
    // once.
    DesktopSettings::setWindowFrame({.top = 30});
    DesktopSettings::setTextureQuality(DesktopSettings::DEFAULT_TEXTURE_QUALITY);
    EXPECT_THAT(disk->writes, ElementsAre(FILE, FILE));
}

} // namespace
} // namespace runevale
