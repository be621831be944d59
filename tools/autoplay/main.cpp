// Plays the game from a new profile through real input, without a window, and reports how each stage went.

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "framework/PlayerDataManager.h"
#include "tools/autoplay/Campaign.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <limits>

using namespace runevale;

namespace {

constexpr const char* USAGE = R"(usage: autoplay casual|strong SEED [--hurry] [--stages N]
  casual      plays the main road
  strong      goes on to every star and goal, and then plays the main road in expert mode
  --hurry     takes no time to think unless a clock is running
  --stages N  stops after so many stages of the main road
)";

// After a successful parse() persona points into PERSONAS and is not null.
struct Arguments {
    const Persona* persona = nullptr;
    std::uint64_t seed = 0;
    bool hurry = false;
    std::optional<int> stages;
};

std::optional<Arguments> parse(const std::vector<std::string>& words) {
    if (words.size() < 2)
        return std::nullopt;
    Arguments arguments{.persona = std::ranges::find(PERSONAS, words[0], &Persona::name),
                        .seed = static_cast<std::uint64_t>(textToInt(words[1]))};
    if (arguments.persona == std::end(PERSONAS))
        return std::nullopt;
    // The options may come in either order. "--stages" moves the index on to its number, so as the
    // last word it has none and the whole command line is refused.
    for (std::size_t index = 2; index < words.size(); ++index) {
        if (words[index] == "--hurry")
            arguments.hurry = true;
        else if (words[index] == "--stages" && ++index < words.size())
            arguments.stages = textToInt(words[index]);
        else
            return std::nullopt;
    }
    return arguments;
}

/// Returns whether the player reached all that he set out for.
bool playSlot(Hands& game, Fighter& fighter, const Arguments& arguments, bool expert) {
    fmt::print("\n{} player, seed {}, {} mode\n", arguments.persona->name, arguments.seed,
               expert ? "expert" : "normal");
    Campaign campaign(game, fighter);
    campaign.begin(expert);
    bool succeeded = campaign.playMainRoad(arguments.stages.value_or(std::numeric_limits<int>::max()));
    // Stars and goals come only after a main road played to its end in normal mode. collectStars()
    // then decides the result, whereas pursueGoals() has no say in it.
    if (succeeded && arguments.persona->completionist && !expert && !arguments.stages) {
        succeeded = campaign.collectStars();
        campaign.pursueGoals();
    }
    campaign.printStages();
    campaign.printGoals();
    // Brings this slot's report out before a second slot starts, even when the output is buffered
    // into a file.
    std::fflush(stdout);
    // Leaves the game at the title, from where play() may begin the expert slot with the same
    // Hands and Fighter.
    campaign.returnToTitle();
    return succeeded;
}

bool play(Hands& game, const Arguments& arguments) {
    Fighter fighter(game, *arguments.persona, arguments.seed, arguments.hurry);
    const auto start = std::chrono::steady_clock::now();
    bool succeeded = playSlot(game, fighter, arguments, false);
    // Asked only now, because the first slot's progress can decide it. The second slot runs even
    // if the first failed, and &= keeps that failure in the result.
    if (arguments.persona->completionist && Globals::PlayerData->expertModeAllowed())
        succeeded &= playSlot(game, fighter, arguments, true);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Compares the game's clock with the real one: 3600 game seconds in 30 real ones print as 60
    // minutes and 120 times real time.
    fmt::print("\n{:.0f} minutes of play in {:.1f} s: {:.0f} times real time\n", game.seconds() / 60, taken.count(),
               game.seconds() / taken.count());
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse({argv + 1, argv + argc});
    if (!arguments) {
        fmt::print(stderr, "{}", USAGE);
        return EXIT_FAILURE;
    }
    try {
        // The same seed goes to the game here and to the Fighter in play(), so one number sets
        // both.
        Hands game(GameOptions{.seed = arguments->seed});
        return play(game, *arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
