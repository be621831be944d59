/*
 * Runs the packer from the command line. main hands the words to run, which takes the content
 * folder and the command's name and passes the rest on to build, drawSheet or playSounds. They all
 * eat from one Arguments object, so the order of taking matters: options must be gone before the
 * operands behind them are read. Faults travel as exceptions up to main, which prints them and
 * sets the exit code.
 */
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "tools/packer/Steps.h"
#include "tools/packer/art/ContactSheet.h"
#include "tools/packer/core/Deflate.h"
#include "tools/packer/sound/SoundStep.h"

#include <algorithm>

namespace packer {
namespace {

constexpr const char* USAGE = R"(usage: packer build OUT_FOLDER CACHE_FOLDER [--densities 1,1.5,2,3,4]
       packer sheet OUT.png WHAT... [--zoom 3] [--over '#colour'|PICTURE] [--width 1600] [--boxes]
       packer sound OUT_FOLDER FILE...
--content FOLDER names the sources, which are otherwise taken from ./content; its README.md describes them.)";

// Lets parseNumber report bad options like faults in a file: "--zoom x" fails with "command
// line:1: 'x' is not a number".
const Place COMMAND_LINE{"command line"};

/// The command line. Options are taken out one by one, which leaves the operands.
class Arguments {
public:
    Arguments(int count, char** values) : mWords(values + 1, values + count) {}

    // Removes every repetition of the flag.
    bool takeFlag(const std::string& name) { return std::erase(mWords, name) > 0; }

    std::optional<std::string> takeOption(const std::string& name) {
        const auto option = std::find(mWords.begin(), mWords.end(), name);
        // The distance is 0 when the option is absent and 1 when it is the last word with no value
        // after it. In the second case the word stays, and takeOperand answers it with the usage
        // text.
        if (mWords.end() - option < 2)
            return std::nullopt;
        const std::string value = option[1];
        mWords.erase(option, option + 2);
        return value;
    }

    double takeNumber(const std::string& name, double fallback) {
        const std::optional<std::string> text = takeOption(name);
        return text ? parseNumber(*text, COMMAND_LINE) : fallback;
    }

    std::string takeOperand() {
        // A word that still starts with "--" here is an option that nobody took: it is unknown,
        // lacks its value or stands where the command does not look for it.
        if (mWords.empty() || mWords.front().starts_with("--"))
            throw engine::Error(USAGE);
        const std::string operand = mWords.front();
        mWords.erase(mWords.begin());
        return operand;
    }

    /// At least one.
    std::vector<std::string> takeOperands() {
        std::vector<std::string> operands{takeOperand()};
        while (!mWords.empty())
            operands.push_back(takeOperand());
        return operands;
    }

private:
    std::vector<std::string> mWords;
};

void build(Settings settings, Arguments& arguments) {
    if (const std::optional<std::string> densities = arguments.takeOption("--densities")) {
        // The given list replaces the defaults instead of adding to them.
        settings.densities.clear();
        for (const std::string& density : splitWords(*densities, ","))
            settings.densities.push_back(parseNumber(density, COMMAND_LINE));
    }
    const std::filesystem::path output = arguments.takeOperand();
    Cache cache(arguments.takeOperand());
    Pack pack(cache);
    // Everything is made before install touches the output, so an exception here leaves the
    // earlier pack in place.
    packEverything(settings, pack);
    // A trailing slash is dropped, "out/pack/" becoming "out/pack", because install appends to the
    // folder's name to find its record. Nothing is printed when no file had to be copied.
    if (const int copied = pack.install(output.has_filename() ? output : output.parent_path()))
        fmt::print("{} files of the pack updated, {} pieces made anew\n", copied, cache.madeCount());
}

void drawSheet(const Settings& settings, Arguments& arguments) {
    ContactSheet sheet;
    // The sheet's own values serve as defaults. All options go first, since the subjects take up
    // every word that is left.
    sheet.zoom = arguments.takeNumber("--zoom", sheet.zoom);
    sheet.width = int(arguments.takeNumber("--width", sheet.width));
    sheet.background = arguments.takeOption("--over").value_or(sheet.background);
    sheet.outlineBoxes = arguments.takeFlag("--boxes");
    const std::string output = arguments.takeOperand();
    sheet.subjects = arguments.takeOperands();
    engine::writeFile(output, engine::asBytes(toPng(sheet.draw(ArtLibrary(settings.content)))));
}

void playSounds(Arguments& arguments) {
    const std::string folder = arguments.takeOperand();
    previewSounds(arguments.takeOperands(), folder);
}

void run(Arguments arguments) {
    Settings settings;
    settings.content = arguments.takeOption("--content").value_or(settings.content);
    // Checked before the command is known, so every command needs the folder, "sound" included.
    if (!std::filesystem::is_directory(settings.content))
        throw engine::Error(fmt::format("there is no folder '{}'\n{}", settings.content.string(), USAGE));
    const std::string command = arguments.takeOperand();
    if (command == "build")
        build(settings, arguments);
    else if (command == "sheet")
        drawSheet(settings, arguments);
    else if (command == "sound")
        playSounds(arguments);
    else
        throw engine::Error(USAGE);
}

} // namespace
} // namespace packer

int main(int argc, char** argv) {
    try {
        packer::run({argc, argv});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A message may hold several lines, such as the collected failures of parallelFor; each
        // gets its own prefix.
        for (const std::string& line : packer::splitWords(error.what(), "\n"))
            fmt::print(stderr, "error: {}\n", line);
        return EXIT_FAILURE;
    }
}
