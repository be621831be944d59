#pragma once

#include "engine/data/Bytes.h"

#include <string>

namespace engine {

/// The bytes of an MP3 file that has been checked from end to end. It is decoded while it plays, never held as samples.
class SoundData {
public:
    /// Safe on any thread. Raises an error naming the file when it is cut short or not MP3.
    SoundData(Bytes mp3, const std::string& name);

    ByteView bytes() const { return mBytes; }
    double seconds() const { return mSeconds; }

private:
    Bytes mBytes;
    double mSeconds = 0;
};

} // namespace engine
