// A missing text shows as its token and a missing sound is silent, so play alone would not notice them. These tests
// read the names out of the game's sources instead; the names that the game data implies are checked with that data.
#include "LocalizationFile.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace runevale {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// Their names are those of stores and of the workbook's sheets.
const Names FILES_WITHOUT_ASSET_NAMES{"Constants.h", "DefSheets.h", "MySharedObject.cpp"};
/// What clips call their animations.
const Names CLIP_ANIMATIONS{"drop_idle_{}", "enemy_attack_bite", "enemy_attack_hit", "idle_{}", "monster_death"};

fs::path programFolder() {
    return engine::StageDriver::defaultOptions().resourceDirectory;
}

struct Pack {
    Pack() {
        const std::string texts = engine::readTextFile(programFolder() / LocalizationFile::PATH);
        for (const LocalizationFile::Record& record : LocalizationFile::parse(texts))
            tokens.insert(record.Token);
        for (const fs::path& file : fs::recursive_directory_iterator(programFolder() / "assets")) {
            if (file.extension() == ".mp3")
                sounds.insert(file.stem());
            else if (file.extension() == ".png")
                pictures.insert(file.stem());
            else if (file.filename().string().ends_with("_data.xml"))
                addNamesIn(file, pictures);
            else if (file.parent_path().filename() == "skelrig")
                addNamesIn(file, everything);
            everything.insert(file.stem());
        }
        for (const Names* kind : {&tokens, &sounds, &pictures})
            everything.insert(kind->begin(), kind->end());
    }

    static void addNamesIn(const fs::path& xml, Names& names) {
        for (const std::string& rest : engine::split(engine::readTextFile(xml), " name=\""))
            names.insert(rest.substr(0, rest.find('"')));
    }

    Names tokens, sounds, pictures, everything;
};

struct Literal {
    std::string text;
    /// The function whose whole first argument it is, if any.
    std::string function;
    std::string place;
};

void addLiteralsOfLine(const std::string& line, const std::string& place, std::vector<Literal>& literals) {
    static const std::regex LITERAL(R"re((?:(\w+)\()?"((?:[^"\\]|\\.)*)"([,)])?)re");
    for (std::sregex_iterator match(line.begin(), line.end(), LITERAL), end; match != end; ++match)
        literals.push_back({match->str(2), (*match)[3].matched ? match->str(1) : "", place});
}

std::vector<Literal> literalsOfTheGame() {
    std::vector<Literal> literals;
    for (const fs::path& file : fs::recursive_directory_iterator(programFolder() / RUNEVALE_SOURCES_FROM_PROGRAM)) {
        if ((file.extension() != ".cpp" && file.extension() != ".h") ||
            FILES_WITHOUT_ASSET_NAMES.contains(file.filename()))
            continue;
        int number = 0;
        for (const std::string& line : engine::split(engine::readTextFile(file), "\n")) {
            ++number;
            if (engine::contains(line, "\"") && !line.starts_with('#') && !engine::contains(line, "// ") &&
                !engine::contains(line, "setName("))
                addLiteralsOfLine(line, file.filename().string() + ":" + std::to_string(number), literals);
        }
    }
    return literals;
}

/// Whether a name is the text itself or is put together from it: as a format, as its stem or as its ending.
bool hasNameMadeFrom(const Names& names, const std::string& text) {
    if (names.contains(text))
        return true;
    static const std::regex FIELD(R"(\{[^}]*\})");
    const std::regex pattern((text.starts_with('_') ? ".*" : "") + std::regex_replace(text, FIELD, ".*") +
                             (text.ends_with('_') ? ".*" : "([_0-9].*)?"));
    const std::string start = text.starts_with('_') ? "" : text.substr(0, text.find('{'));
    for (auto name = names.lower_bound(start); name != names.end() && name->starts_with(start); ++name)
        if (std::regex_match(*name, pattern))
            return true;
    return false;
}

TEST(FixedNames, WhatTheCodeAsksForByNameIsInThePackAndOfThatKind) {
    const Pack pack;
    const std::vector<Literal> literals = literalsOfTheGame();
    for (const auto& [function, names] : {std::pair{"Localize", &pack.tokens},
                                          {"playSound", &pack.sounds},
                                          {"getTexture", &pack.pictures},
                                          {"themePicture", &pack.pictures}}) {
        int numCalls = 0;
        for (const Literal& literal : literals) {
            if (literal.function == function) {
                ++numCalls;
                EXPECT_TRUE(names->contains(literal.text)) << literal.place << " asks for " << literal.text;
            }
        }
        EXPECT_GT(numCalls, 0) << function;
    }
}

// Most names reach the pack through a table or a helper; only their spelling tells them from other texts.
TEST(FixedNames, EveryTextSpelledLikeAnAssetNamesSomethingInThePack) {
    const Pack pack;
    const std::regex spelledLikeAnAsset(R"((?=.*[a-z])(?=.*_)([a-z0-9_]|\{[^}]*\})+)");
    int numNames = 0;
    for (const Literal& literal : literalsOfTheGame()) {
        if (!CLIP_ANIMATIONS.contains(literal.text) && std::regex_match(literal.text, spelledLikeAnAsset)) {
            ++numNames;
            EXPECT_TRUE(hasNameMadeFrom(pack.everything, literal.text))
                << literal.place << ": no text, picture, sound or file is named " << literal.text;
        }
    }
    EXPECT_GT(numNames, 0);
}

} // namespace
} // namespace runevale
