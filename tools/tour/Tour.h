#pragma once

#include "tests/support/game/GameDriver.h"
#include "tools/tour/LayoutCheck.h"

namespace runevale {

/// Takes the pictures of one stop, in one edition and at one size.
class Camera {
public:
    /// Every picture's path begins with `prefix`.
    Camera(GameOptions options, std::filesystem::path prefix, const FaceTable& faces)
        : mOptions(std::move(options)), mPrefix(std::move(prefix)), mLayoutCheck(faces) {}

    /// How to start the game that is to be photographed.
    GameOptions options(std::function<void()> configure = {}) const;
    bool isDesktop() const { return mOptions.edition == Edition::Desktop; }
    /// Raises an error when a text on the screen is missing or has a placeholder left, and notes what the layout check
    /// finds, so that one run shows every picture.
    void snap(GameDriver& game, std::string_view name, double delaySeconds) const;
    /// As `snap`, once the screen has come to rest and the banners have passed.
    void shoot(GameDriver& game, std::string_view name, double settleSeconds = 0.6) const;
    /// Each names its picture.
    const std::vector<std::string>& layoutFaults() const { return mLayoutFaults; }
    /// The texts that a frame cuts, which are no fault; each names its picture.
    const std::vector<std::string>& cutTexts() const { return mCutTexts; }

private:
    GameOptions mOptions;
    std::filesystem::path mPrefix;
    LayoutCheck mLayoutCheck;
    mutable std::vector<std::string> mLayoutFaults;
    mutable std::vector<std::string> mCutTexts;
};

// Each stop starts a game of its own and walks through one part of it.
void visitLocations(const Camera& camera);
void visitHud(const Camera& camera);
void visitStars(const Camera& camera);
void visitEncounters(const Camera& camera);
void visitModes(const Camera& camera);
void visitDialogs(const Camera& camera);
void visitPopups(const Camera& camera);
void visitSaving(const Camera& camera);
void visitTutorials(const Camera& camera);
void visitMenus(const Camera& camera);
void visitScreens(const Camera& camera);
void visitMap(const Camera& camera);
void visitResults(const Camera& camera);
void visitShop(const Camera& camera);

} // namespace runevale
