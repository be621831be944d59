/*
 * Builds a glow by painting the image sixteen times in one colour, in eight directions at two
 * distances. The image itself is the stamp, so its colour and brightness are changed meanwhile and
 * put back at the end.
 */
#include "engine/controls/Glow.h"

#include "engine/display/Image.h"

#include <array>

namespace engine {
namespace {

// The halo is the image's silhouette, stamped faintly all around it at two distances.
constexpr double DIAGONAL = 0.7071;
constexpr std::array<Point, 8> DIRECTIONS{{{1, 0},
                                           {DIAGONAL, DIAGONAL},
                                           {0, 1},
                                           {-DIAGONAL, DIAGONAL},
                                           {-1, 0},
                                           {-DIAGONAL, -DIAGONAL},
                                           {0, -1},
                                           {DIAGONAL, -DIAGONAL}}};

struct Ring {
    double distance;
    double alpha;
};
constexpr std::array<Ring, 2> RINGS{{{2.8, 0.1}, {1.4, 0.3}}};

} // namespace

void paintGlow(Painter& painter, Image& image, const Matrix& matrix, double alpha, Color color) {
    const Color ownColor = image.color();
    const double ownBrightness = image.brightness();
    image.setColor(color);
    image.setBrightness(1);
    for (const Ring& ring : RINGS) {
        for (const Point& direction : DIRECTIONS) {
            const Matrix shift{.tx = direction.x * ring.distance, .ty = direction.y * ring.distance};
            // The shift applies in the parent's coordinates, after the image's own matrix, so the
            // image's scale or rotation does not alter the halo's reach. With `alpha` 0.5, an
            // outer stamp gets 0.05 and an inner one 0.15.
            image.paint(painter, matrix * shift * image.localMatrix(), alpha * ring.alpha);
        }
    }
    image.setColor(ownColor);
    image.setBrightness(ownBrightness);
}

} // namespace engine
