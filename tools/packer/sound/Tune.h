#pragma once

#include "tools/packer/sound/Waveform.h"

namespace packer {

inline constexpr const char* SOUND_FONT_FILE = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// A tune in ABC notation, played with the sound font.
struct Tune {
    /// In stereo, running on past the last bar while the notes die away.
    Waveform sound;
    /// Up to the end of the last bar.
    double writtenSeconds = 0;

    /// A whole file, whose faults name their own line and whose bars must add up.
    static Tune playScore(const std::string& abc, const Place& file);

    /// Notes without a header. `instrument` is a General MIDI program or "drums".
    static Tune playPhrase(const std::string& instrument, double tempo, const std::string& notes, const Place& place);
};

} // namespace packer
