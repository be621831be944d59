#pragma once

#include "engine/core/Object.h"
#include "engine/data/Bytes.h"

#include <string>

namespace engine {

class SoundData;

/// A loaded sound effect or piece of music.
class Sound : public Object {
public:
    explicit Sound(std::shared_ptr<const SoundData> data) : mData(std::move(data)) {}

    const std::shared_ptr<const SoundData>& data() const { return mData; }

private:
    std::shared_ptr<const SoundData> mData;
};

} // namespace engine
