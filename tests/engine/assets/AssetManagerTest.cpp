/*
 * Checks that queued files become textures, atlases and raw bytes, that a bad file fails the load
 * by its name, and that reading files ahead changes neither result. The fixture starts with an 8 x
 * 8 picture and its frame list in a temporary folder; write adds or replaces files there, and load
 * queues them and runs the driver until the manager is idle. Progress gathers in ratios, where a 1
 * marks a load that finished. The manager is made with a scale of 2, so sizes come out at half the
 * pixels.
 */
#include "engine/assets/AssetManager.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Png.h"
#include "engine/display/TextureAtlas.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>
#include <thread>

namespace engine {
namespace {

class Assets : public testing::Test {
protected:
    Assets() {
        writeFile(folder.path() / "assets/sheet.png", encodePng({8, 8, Bytes(8 * 8 * 4, 255)}));
        // The list belongs to sheet.png by its name and with it becomes the atlas "sheet". Its
        // run_ frames stand in reverse order, and "rung" is there to show that the prefix "run_"
        // is matched whole.
        write("sheet_data.xml", R"(<atlas><frame name="run_0002" x="0" y="0" width="4" height="4"/>
            <frame name="run_0001" x="4" y="0" width="4" height="2" fullWidth="6" fullHeight="6"/>
            <frame name="rung" x="0" y="4" width="4" height="4"/></atlas>)");
    }

    void write(const std::string& name, std::string_view text) {
        writeFile(folder.path() / "assets" / name, asBytes(text));
    }
    void load(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            assets->enqueue(std::string("assets/") + name);
        }
        assets->loadQueue({&driver, [this](double ratio) { ratios.push_back(ratio); }});
        // Loading moves on as the driver steps. A failed load also ends this loop, which the test
        // of bad files relies on.
        while (assets->isLoading()) {
            driver.step();
        }
    }

    // The driver's options take the folder's path, so the folder has to be declared, and thus
    // built, before it.
    TemporaryDirectory folder;
    StageDriver driver{RuntimeOptions{.resourceDirectory = folder.path()}};
    Ref<AssetManager> assets = make<AssetManager>(2);
    std::vector<double> ratios;
};

TEST_F(Assets, APictureAndItsFrameListBecomeAnAtlasWhoseFramesOutliveIt) {
    write("notes.csv", "a,b");
    load({"sheet_data.xml", "sheet.png", "notes.csv"});

    const TextureList frames = assets->getTextures("run_");
    assets->removeTextureAtlas("sheet");
    driver.step();

    ASSERT_EQ(frames.size(), 2u);
    // Sorted by name, the frame listed second comes first. Its width is the fullWidth of 6 halved,
    // not the 4 pixels it takes up in the sheet.
    EXPECT_EQ(frames[0]->name(), "run_0001");
    EXPECT_EQ(frames[0]->width(), 3);
    EXPECT_EQ(assets->findTexture("rung"), nullptr);
    EXPECT_EQ(asText(assets->getBytes("notes")), "a,b");
    EXPECT_EQ(std::count(ratios.begin(), ratios.end(), 1.0), 1);
}

TEST_F(Assets, AnEmptyQueueEndsAndItsCallbackMayLoadAgain) {
    assets->loadQueue({&driver, [this] {
                           assets->enqueue("assets/sheet.png", {.name = "loose"});
                           assets->loadQueue({});
                       }});
    load({});
    // A queue with nothing in it still reports once, with 1.
    EXPECT_THAT(ratios, testing::ElementsAre(1));
    EXPECT_EQ(assets->getTexture("loose")->width(), 4);
}

TEST_F(Assets, ABadFileFailsTheLoadByName) {
    driver.allowErrors();
    write("cut.png", "\x89PNG\r\n");
    write("noise.mp3", std::string(5000, 'x'));
    write("open.xml", "<a><b>");
    write("sheet.fnt", "<font/>");
    // Replaces the fixture's list with a frame that runs from 6 to 10, past the picture's 8
    // pixels.
    write("sheet_data.xml", R"(<atlas><frame name="a" x="6" y="0" width="4" height="4"/></atlas>)");
    for (const char* name : {"absent.bin", "cut.png", "noise.mp3", "open.xml", "sheet.fnt", "sheet_data.xml"}) {
        // The driver keeps the errors of earlier rounds, so the new one is counted from here.
        const std::size_t errorsBefore = driver.errors().size();
        load({name, "sheet.png"});
        ASSERT_EQ(driver.errors().size(), errorsBefore + 1) << name;
        EXPECT_THAT(driver.errors().back().message, testing::HasSubstr(name));
    }
    EXPECT_THAT(ratios, testing::Each(testing::Lt(1)));
}

TEST_F(Assets, FilesReadAheadLoadAsTheyWouldHaveAndFailByName) {
    driver.allowErrors();
    write("notes.csv", "a,b");
    // Read ahead without its frame list, the picture is a loose one and must not be taken for the atlas.
    AssetManager::readAhead(folder.path(), {"assets/sheet.png", "assets/notes.csv", "assets/gone.csv"});

    load({"sheet_data.xml", "sheet.png", "notes.csv"});
    EXPECT_EQ(assets->getTextures("run_").size(), 2u);
    EXPECT_EQ(asText(assets->getBytes("notes")), "a,b");

    load({"gone.csv"});
    // One error in all: the missing file adds none for having been read ahead as well.
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_THAT(driver.errors().back().message, testing::HasSubstr("gone.csv"));
}

TEST_F(Assets, APictureNeededAtOnceIsWholeEvenWhenItCouldNotAllBeReadAhead) {
    constexpr int WIDTH = 1600;
    constexpr int HEIGHT = 1400;
    writeFile(folder.path() / "assets/large.png", encodePng({WIDTH, HEIGHT, Bytes(WIDTH * HEIGHT * 4, 200)}));
    AssetManager::readAhead(folder.path(), {"assets/large.png"});
    // Time for the read-ahead to begin, so that the picture is taken over halfway.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Returns the finished texture without a queue or a driver step: 1600 x 1400 pixels at a scale
    // of 2 make 800 x 700. A missing file throws straight to the caller, where a queued one is
    // reported through the driver.
    const Ref<Texture> picture = AssetManager::loadTextureNow("assets/large.png", 2);

    EXPECT_EQ(picture->width(), WIDTH / 2);
    EXPECT_EQ(picture->height(), HEIGHT / 2);
    EXPECT_THROW(AssetManager::loadTextureNow("assets/absent.png", 2), Error);
}

} // namespace
} // namespace engine
