#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <vector>

namespace packer {

/// What a pack is made from.
struct Settings {
    std::filesystem::path content = "content";
    std::vector<double> densities{1, 1.5, 2, 3, 4};
};

/// The pack's folder for the pictures of one density, such as "img/1.5x".
inline std::filesystem::path pictureFolder(double density) {
    return fmt::format("img/{}x", density);
}

} // namespace packer
