/*
 * Takes over the bytes of an MP3 and measures them once, throwing if no length comes out.
 */
#include "engine/audio/SoundData.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/data/Error.h"

namespace engine {

SoundData::SoundData(Bytes mp3, const std::string& name) : mBytes(std::move(mp3)) {
    mSeconds = Mp3Decoder(mBytes).measure();
    if (mSeconds <= 0) {
        throw Error(name + " is not a sound MP3 file");
    }
}

} // namespace engine
