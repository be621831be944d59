/*
 * Sets up a new account by replacing the whole record, so a field that init does not name goes
 * back to its default from the header.
 */
#include "game/data/DataAccount.h"

#include "Constants.h"
#include "framework/ResolutionType.h"

namespace runevale {

void DataAccount::init(int saveFileVersion, bool musicOn, bool soundOn) {
    *this = {.SaveFileVersion = saveFileVersion,
             .MusicOn = musicOn,
             .SoundOn = soundOn,
             .ResolutionMode = static_cast<int>(
                 Constants::DESKTOP_DEFAULT_FULLSCREEN ? ResolutionType::FULLSCREEN : ResolutionType::WINDOWED_MEDIUM)};
}

} // namespace runevale
