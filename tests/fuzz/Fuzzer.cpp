// The libFuzzer targets for the four files that the game reads from outside itself. `tests/fuzz/run` starts them.
//
// Each input is tried twice: as the whole file, and as the contents of a well-formed envelope, since no mutation would
// ever get past a digest or a checksum. Refusing an input with an `Error` is fine; anything else is a finding.

#include "Constants.h"
#include "Globals.h"
#include "WordList.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Sha256.h"
#include "engine/data/Zlib.h"
#include "engine/runtime/Storage.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/data/SavePayload.h"
#include "tests/support/game/GameDriver.h"

#include <zlib.h>

namespace runevale {
namespace {

// Keeps files in a map, so that saves stay off the disk. A missing name throws an Error, which the
// fuzz loop accepts as a refusal.
class MemoryStorage : public Storage {
public:
    MemoryStorage() : Storage("memory") {}

    bool exists(const std::string& name) const override { return mFiles.contains(name); }
    Bytes read(const std::string& name) const override {
        return exists(name) ? mFiles.at(name) : throw Error(name + " is missing");
    }
    void write(const std::string& name, ByteView bytes) override { mFiles[name].assign(bytes.begin(), bytes.end()); }
    void replace(const std::string& name, ByteView bytes) override { write(name, bytes); }

private:
    std::map<std::string, Bytes> mFiles;
};

// The seed is bare contents and envelop() wraps it, so the two must fit: a seed passed through
// envelop() has to be a well-formed file for read().
struct Target {
    std::string_view name;
    Bytes (*seed)();
    Bytes (*envelop)(const Bytes& contents);
    void (*read)(const Bytes& file);
};

// Needs loaded player data, so it can run only once the game is up. The export's envelope is taken
// off, leaving the payload that the save and import targets each wrap in their own way.
Bytes currentProfile() {
    return SavePayload::decodeExport(Globals::PlayerData->getExportSaveData()).encode();
}

Bytes packedGameData() {
    return zlibDecompress(readFile(runtime().resourcePath("assets/data/bgamedata.bin")), "game data");
}

Bytes fewWords() {
    return writeAmf(AmfValue(std::string("MOUSE#1@a small rodent|2@to hunt©MICE#_@{mouse=1}©MOUSING#2@<mouse=2>©X")));
}

Bytes asSaveFile(const Bytes& payload) {
    return writeAmf(AmfObject{"", {{"GameSaves", payload}}});
}

// The digest covers the raw payload, before its AMF encoding, and comes first in the file. It is
// computed afresh for each input, so a mutated payload still matches it.
Bytes asExportFile(const Bytes& payload) {
    const auto digest = sha256(payload);
    Bytes file = writeAmf(Bytes(digest.begin(), digest.end()));
    appendAmf(file, payload);
    return file;
}

// compressBound() gives an upper limit for the buffer, compress2() puts the real size into length,
// and the resize cuts off the unused tail. At this level the input bytes are stored as they are,
// with a matching checksum.
Bytes asZlibStream(const Bytes& contents) {
    uLongf length = compressBound(contents.size());
    Bytes stream(length);
    compress2(stream.data(), &length, contents.data(), contents.size(), Z_NO_COMPRESSION);
    stream.resize(length);
    return stream;
}

void visitEverySlot() {
    for (int slot = 0; slot < Constants::NUM_SAVE_SLOTS; ++slot) {
        Globals::PlayerData->setActiveGameSave(slot);
    }
}

// A new storage for each input keeps an earlier save from leaking into this one. The file must be
// in it before loadPlayerData() runs.
void readSave(const Bytes& file) {
    runtime().setStorage(std::make_shared<MemoryStorage>());
    runtime().storage().write(Constants::GAME_SAVES_DATA_NAME, file);
    Globals::loadPlayerData();
    visitEverySlot();
}

void readImport(const Bytes& file) {
    try {
        if (Globals::PlayerData->holdImport(file, {}) == PlayerDataManager::ImportCheck::Held) {
            Globals::PlayerData->confirmImportSaveDataCB();
            // What was accepted must load at the next start.
            Globals::loadPlayerData();
            visitEverySlot();
        }
    } catch (const Error& error) {
        // LLVMFuzzerTestOneInput catches only Error, so one that comes out of an import is
        // rethrown as another type to get through and count as a finding. A bad import has to be
        // refused through the returned check instead.
        throw std::logic_error(std::string("An import must never stop the game: ") + error.what());
    }
}

void readGameData(const Bytes& file) {
    Globals::loadGameData(file);
}

void readWordList(const Bytes& file) {
    // The cap bounds the time spent on one input. The std::min below is needed as well, since
    // first() requires a count no larger than the span.
    constexpr std::size_t MAX_WORDS_LOOKED_UP = 50;
    Globals::initWordList(file);
    Globals::initWordListWithDefinitions(file);
    const std::vector<std::string_view>& words = Globals::WordList->words();
    for (const std::string_view word : std::span(words).first(std::min(words.size(), MAX_WORDS_LOOKED_UP))) {
        Globals::getWordDefinition(word);
    }
}

constexpr Target TARGETS[] = {{"save", currentProfile, asSaveFile, readSave},
                              {"import", currentProfile, asExportFile, readImport},
                              {"gamedata", packedGameData, asZlibStream, readGameData},
                              {"words", fewWords, asZlibStream, readWordList}};

const Target* s_target = nullptr;
std::optional<GameDriver> s_game;

} // namespace
} // namespace runevale

using namespace runevale;

/// The corpus folder, given first, is named after the target.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The last part of the path picks the target: corpus/save gives "save", while corpus/save/ has
    // an empty filename and matches none.
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    for (const Target& target : TARGETS) {
        s_target = corpus.filename() == target.name ? &target : s_target;
    }
    if (!s_target) {
        throw Error("The first argument is a corpus folder named save, import, gamedata or words");
    }
    // The game has to be up before seed() is called below, since currentProfile() and
    // packedGameData() use its player data and runtime.
    s_game.emplace(GameOptions{.configure = [] { runtime().setStorage(std::make_shared<MemoryStorage>()); }});
    // Exit handlers run in reverse order with the destructors of statics, so the game is torn down
    // while statics constructed before this call still exist.
    std::atexit([] { s_game.reset(); });
    writeFile(corpus / "seed", s_target->seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, data + size);
    for (const Bytes& file : {input, s_target->envelop(input)}) {
        // The try block is inside the loop, so a refusal of the whole file does not keep the
        // enveloped one from being read.
        try {
            s_target->read(file);
        } catch (const Error&) {
        }
    }
    // One game serves all inputs, so trace lines and unreferenced objects would pile up over a
    // long run if they were not dropped after each.
    s_game->traceLines().clear();
    Object::freeUnreferenced();
    return 0;
}
