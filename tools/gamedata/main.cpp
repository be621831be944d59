// Turns the pack's workbook into the serialised game data, refusing data that the game could not be played on.
//
//     gamedata ASSETS_FOLDER

#include "Constants.h"
#include "Globals.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "framework/Workbook.h"
#include "tools/gamedata/Checks.h"

#include <fmt/format.h>

namespace runevale::gamedata {
namespace {

namespace fs = std::filesystem;

// Reports faults in two ways: rule violations come back in Problems, while failures such as a file
// that cannot be read are left to main as exceptions.
Problems convert(const fs::path& assets) {
    const fs::path workbookPath = assets / "exclude_from_package/data/gamedata.xml";
    const XmlDocument workbook(readFile(workbookPath), workbookPath.filename());
    Globals::initLocalizationData(readFile(assets / "data/localizations.eng.csv"));
    DefDataManager data;
    data.initialize(workbook);

    // Each round of checks counts on the ones before it.
    Problems problems;
    checkCells(Workbook::parseXmlDefData(workbook), data, problems);
    if (!problems.lines().empty())
        return problems;
    // Runs only on data whose cells have passed, and before checkRules and checkContent, which get
    // the finished data.
    data.finalInit();
    checkRules(data, problems);
    if (!problems.lines().empty())
        return problems;
    checkContent(data, assets, problems);

    const fs::path output = assets / "data" / Constants::BINARY_GAME_DATA_FILE_NAME;
    // Rewrites the file only if its bytes changed, so an unchanged one keeps its modification
    // time. exists is tested first so that a missing file is not read.
    if (const Bytes file = data.serialize(); !fs::exists(output) || readFile(output) != file)
        replaceFile(output, file);
    return problems;
}

} // namespace
} // namespace runevale::gamedata

// Exits with 0 when there is nothing to report, 1 for problems or an exception, and 2 for a wrong
// call.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: gamedata ASSETS_FOLDER\n");
        return 2;
    }
    try {
        const runevale::gamedata::Problems problems = runevale::gamedata::convert(argv[1]);
        for (const std::string& line : problems.lines())
            fmt::print(stderr, "error: game data: {}\n", line);
        return problems.lines().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: game data: {}\n", error.what());
        return 1;
    }
}
