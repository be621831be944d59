/*
 * Describes and casts spells, of which only the swap spell has an effect; another id is traced and
 * ignored.
 */
#include "game/defs/DefSpell.h"

#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/tiles/TileBoard.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefSpell, DefId, CooldownS)

double DefSpell::actualCooldownS() const {
    // The reduction is read from the active slot on each call: 8 seconds less 2 gives 6.
    return DefId == SWAP_SPELL_ID ? CooldownS - Player::fromActiveSlot().StatSwapSpellCooldownReduction : CooldownS;
}

std::string DefSpell::description() const {
    return fillPlaceholders(textForPace("spell_desc_", DefId), {{"[value]", roundHalfUp(actualCooldownS())}});
}

void DefSpell::useSpell() const {
    if (DefId != SWAP_SPELL_ID) {
        Utils::trace(fmt::format("Trying to process an unknown spell with def ID {}", DefId));
        return;
    }
    CurrentBattle::board().swapLettersClickedCB();
    // The tiles darken only in turn-based play, after the board has handled the click.
    if (!realTime())
        CurrentBattle::board().darkenTiles(true);
}

} // namespace runevale
