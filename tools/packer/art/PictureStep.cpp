/*
 * Turns the packed frames of the art folder into atlases, loose pictures and a table of faces.
 * packPictures wraps the work in one cached group, and inside it the frames are composed to SVG,
 * given keys and searched for marks before anything is added. Atlas frames pass through the cache
 * twice: parallel jobs store their rasters, then each atlas reads them back to arrange its page.
 * Atlases and jobs point into the one vector of pictures, so it must not grow or be reordered once
 * they exist.
 */
#include "tools/packer/art/PictureStep.h"

#include "engine/data/Files.h"
#include "tools/packer/art/AtlasPage.h"
#include "tools/packer/art/Expression.h"
#include "tools/packer/art/Marks.h"
#include "tools/packer/art/Raster.h"
#include "tools/packer/art/SvgComposer.h"
#include "tools/packer/art/SvgSource.h"
#include "tools/packer/core/Deflate.h"
#include "tools/packer/core/Parallel.h"

#include <algorithm>
#include <set>

namespace packer {
namespace {

namespace fs = std::filesystem;

// These texts go into the cache keys. When the code makes something different from the same
// sources, its text has to change too, or results stored under the old key would still be found.
constexpr std::string_view RECIPE = "pictures 1";
constexpr std::string_view MARKS_RECIPE = "marks 6";
constexpr std::string_view FACE_TABLE_RECIPE = "face table 2";
constexpr int MAX_ATLAS_SIDE = 8192;
constexpr double HIGHEST_DENSITY = 4;

/// A frame that is ready to render.
struct Picture {
    const Frame* frame = nullptr;
    std::string svg;
    Key key;
    PictureMarks marks;

    const Drawing& drawing() const { return *frame->drawing; }
    Place place() const { return placeOf(drawing().element); }
    // The form keeps the cached raster and the finished PNG of one picture at one density apart.
    Key keyAt(double density, std::string_view form) const { return makeKey({form, key, shortNumber(density)}); }

    engine::Bitmap render(double density) const {
        return renderSvg(svg, drawing().width * density, drawing().height * density, place());
    }
};

/// One atlas at one density.
class Atlas {
public:
    Atlas(fs::path home, std::vector<const Picture*> pictures, double density)
        : mHome(std::move(home)), mPictures(std::move(pictures)), mDensity(density) {
        // Marks are gathered apart from the rest because they appear in the frame list but not in
        // the image. A change of marks alone gives a new list key and leaves the image key as it
        // was.
        std::string contents;
        std::string marks;
        for (const Picture* picture : mPictures) {
            contents += picture->frame->name + pivotAttributes(picture->drawing()) + picture->key;
            marks += markAttributes(picture->marks);
        }
        mImageKey = makeKey({mHome.string(), shortNumber(density), contents});
        // The list holds positions on the page, so its key builds on the image key.
        mListKey = makeKey({"frame list", mImageKey, marks});
    }

    /// Queues the rendering of this atlas's frames, unless the cache has the whole atlas.
    void planRendering(Cache& cache, std::map<Key, std::function<std::string()>>& jobs) const {
        // Both must be there, since making either one calls arrange, which reads the raster of
        // every frame.
        if (cache.has(mImageKey) && cache.has(mListKey))
            return;
        for (const Picture* picture : mPictures) {
            // Pictures with equal SVG, size and trimming share a key, and emplace ignores the
            // repeat, so they are rendered once. The job captures the picture and the density but
            // not the atlas, which may have moved by the time the job runs.
            jobs.emplace(picture->keyAt(mDensity, "raster"), [picture, density = mDensity] {
                engine::Bitmap whole = picture->render(density);
                return (picture->drawing().trim ? Raster::trimmed(whole) : Raster{std::move(whole)}).serialise();
            });
        }
    }

    void addTo(Pack& pack) const {
        // The page is arranged on first demand and shared by both callbacks, so an atlas found in
        // the cache costs no arranging. The callbacks refer to these locals and have to run before
        // addTo returns.
        std::vector<Raster> rasters;
        std::optional<AtlasPage> page;
        const auto arranged = [&]() -> const AtlasPage& {
            if (!page)
                page = arrange(pack.cache(), rasters);
            return *page;
        };
        const std::string stem = pictureFolder(mDensity) / mHome;
        pack.add(stem + ".png", mImageKey, [&] { return toPng(arranged().bitmap); });
        // The rasters go in by reference, so frameList sees them filled even if that argument is
        // evaluated before arranged() has run.
        pack.add(stem + "_data.xml", mListKey, [&] { return frameList(arranged(), rasters); });
    }

private:
    AtlasPage arrange(const Cache& cache, std::vector<Raster>& rasters) const {
        std::vector<const engine::Bitmap*> bitmaps;
        // Pointers to the bitmaps are taken while the vector fills. Without the reserve, a
        // reallocation would leave them dangling.
        rasters.reserve(mPictures.size());
        for (const Picture* picture : mPictures) {
            rasters.push_back(Raster::deserialise(cache.read(picture->keyAt(mDensity, "raster"))));
            bitmaps.push_back(&rasters.back().bitmap);
        }
        // In proportion, so that a pack without the highest density still shows that an atlas has outgrown it.
        const int maxSide = int(MAX_ATLAS_SIDE * std::max(mDensity, HIGHEST_DENSITY - 1) / HIGHEST_DENSITY);
        std::optional<AtlasPage> page = AtlasPage::arrange(bitmaps, maxSide);
        if (!page) {
            // Bitmaps and pictures share their order, so the position of the largest bitmap also
            // finds its picture. There is at least one, since a home is listed only once it has a
            // frame.
            const auto largest = std::max_element(bitmaps.begin(), bitmaps.end(),
                                                  [](auto* a, auto* b) { return a->pixels.size() < b->pixels.size(); });
            mPictures[largest - bitmaps.begin()]->place().fail(
                fmt::format("{} is overfull (over {} pixels a side at density {}); this is its largest picture",
                            mHome.string(), MAX_ATLAS_SIDE, HIGHEST_DENSITY));
        }
        // Relies on fail not returning, as there would be no page to move from.
        return std::move(*page);
    }

    std::string pivotAttributes(const Drawing& drawing) const {
        if (!drawing.pivot)
            return "";
        // The pivot is scaled to the atlas's pixels: 10.5 at density 2 is written as 21. The
        // leading space lets the result follow another attribute directly.
        return fmt::format(R"( pivotX="{}" pivotY="{}")", shortNumber((*drawing.pivot)[0] * mDensity),
                           shortNumber((*drawing.pivot)[1] * mDensity));
    }

    /// In points, so that every density's list has the same.
    static std::string markAttributes(const PictureMarks& marks) {
        std::string attributes;
        for (const auto& [name, boxes] : {std::pair{"faces", &marks.faces}, std::pair{"words", &marks.words}}) {
            if (!boxes->empty())
                attributes += fmt::format(R"( {}="{}")", name, boxNumbers(*boxes));
        }
        return attributes;
    }

    std::string frameList(const AtlasPage& page, const std::vector<Raster>& rasters) const {
        std::string xml = fmt::format("<atlas image=\"{}.png\">\n", mHome.filename().string());
        for (std::size_t i = 0; i < mPictures.size(); ++i) {
            // Index i means the same frame in the pictures, the rasters and the page's spots, so
            // none of the three may be sorted alone.
            const auto& [bitmap, offsetX, offsetY] = rasters[i];
            const Drawing& drawing = mPictures[i]->drawing();
            xml += fmt::format(R"(<frame name="{}" x="{}" y="{}" width="{}" height="{}")", mPictures[i]->frame->name,
                               page.spots[i].x, page.spots[i].y, bitmap.width, bitmap.height);
            // True for trimmed frames, and also for an untrimmed one with a fractional box: a
            // width of 10.5 at density 1 gives a bitmap 11 wide, and the list then states the full
            // 10.5.
            if (bitmap.width != drawing.width * mDensity || bitmap.height != drawing.height * mDensity)
                xml += fmt::format(R"( offsetX="{}" offsetY="{}" fullWidth="{}" fullHeight="{}")", offsetX, offsetY,
                                   shortNumber(drawing.width * mDensity), shortNumber(drawing.height * mDensity));
            xml += pivotAttributes(drawing) + markAttributes(mPictures[i]->marks) + "/>\n";
        }
        return xml + "</atlas>\n";
    }

    fs::path mHome;
    std::vector<const Picture*> mPictures;
    double mDensity;
    Key mImageKey;
    Key mListKey;
};

std::vector<Picture> composePictures(const ArtLibrary& library) {
    std::vector<Picture> pictures;
    for (const Frame& frame : library.frames()) {
        if (frame.packed)
            pictures.push_back({&frame});
    }
    // The order of names decides the order within each atlas and thereby its keys. Frames of the
    // same name stay in the library's order.
    std::stable_sort(pictures.begin(), pictures.end(), [](auto& a, auto& b) { return a.frame->name < b.frame->name; });
    // Each round writes to its own element alone, so no lock is needed.
    parallelFor(pictures.size(), [&](std::size_t index) {
        Picture& picture = pictures[index];
        const Drawing& drawing = picture.drawing();
        picture.svg = composeSvg(*picture.frame, library);
        // The composed SVG has the view box but neither the picture's size nor its trimming, so
        // the key adds them.
        picture.key =
            makeKey({RECIPE, picture.svg, fmt::format("{} {} {}", drawing.width, drawing.height, drawing.trim)});
    });
    return pictures;
}

void addAtlases(const std::vector<Picture>& pictures, const Settings& settings, Pack& pack) {
    // Members keep the order by name that composePictures gave them.
    std::map<fs::path, std::vector<const Picture*>> byHome;
    for (const Picture& picture : pictures) {
        if (picture.frame->inAtlas())
            byHome[picture.frame->home].push_back(&picture);
    }
    std::vector<Atlas> atlases;
    std::map<Key, std::function<std::string()>> planned;
    // The densest take longest, so they start first.
    for (auto density = settings.densities.rbegin(); density != settings.densities.rend(); ++density) {
        for (const auto& [home, members] : byHome)
            atlases.emplace_back(home, members, *density).planRendering(pack.cache(), planned);
    }
    // The map has dropped the repeats; a vector gives parallelFor access by index.
    const std::vector<std::pair<Key, std::function<std::string()>>> jobs(planned.begin(), planned.end());
    parallelFor(jobs.size(), [&](std::size_t index) { pack.cache().ensure(jobs[index].first, jobs[index].second); });
    // Has to wait until the jobs above are done, because arrange reads their rasters from the
    // cache.
    parallelFor(atlases.size(), [&](std::size_t index) { atlases[index].addTo(pack); });
}

void addLoosePictures(const std::vector<Picture>& pictures, const Settings& settings, Pack& pack) {
    struct Job {
        const Picture* picture;
        double density;
        std::string path;
    };
    std::vector<Job> jobs;
    for (const Picture& picture : pictures) {
        const fs::path path = picture.frame->home / (picture.frame->name + ".png");
        // Matches a frame named icon with an empty home. It is made once, at the highest density
        // and outside the density folders, whether or not it is in an atlas.
        if (path == "icon.png") {
            jobs.push_back({&picture, HIGHEST_DENSITY, path});
        } else if (!picture.frame->inAtlas()) {
            for (const double density : settings.densities)
                jobs.push_back({&picture, density, pictureFolder(density) / path});
        }
    }
    parallelFor(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        // Loose pictures keep their whole box; trimming applies to atlas frames only.
        pack.add(job.path, job.picture->keyAt(job.density, "png"),
                 [&] { return toPng(job.picture->render(job.density)); });
    });
}

/// Rendered once for all densities, and kept apart from the pixels, since it changes only with the SVG.
void markPictures(std::vector<Picture>& pictures, Cache& cache) {
    parallelFor(pictures.size(), [&](std::size_t index) {
        Picture& picture = pictures[index];
        // Such a picture keeps its empty marks and costs no search.
        if (!hasMarkedParts(picture.svg))
            return;
        const Key key = makeKey({MARKS_RECIPE, picture.key});
        cache.ensure(key, [&] {
            return findMarks(picture.svg, picture.drawing().width, picture.drawing().height, picture.place())
                .serialise();
        });
        picture.marks = PictureMarks::deserialise(cache.read(key));
    });
}

/// For the tour's layout check: the faces of the pictures that come without a frame list, which carries the marks of
/// an atlas's frames.
void addFaces(const std::vector<Picture>& pictures, Pack& pack) {
    // Frames that look alike may share a name.
    std::set<std::string_view> named;
    std::string table;
    for (const Picture& picture : pictures) {
        // The name is claimed last, so a frame without faces cannot keep a later namesake out of
        // the table.
        if (!picture.frame->inAtlas() && !picture.marks.faces.empty() && named.insert(picture.frame->name).second)
            table += picture.frame->name + "\t" + boxNumbers(picture.marks.faces) + "\n";
    }
    pack.add("exclude_from_package/faces.txt", table);
}

} // namespace

void packPictures(const Settings& settings, Pack& pack) {
    const fs::path& folder = settings.content;
    std::string sources;
    for (const char* extension : {".svg", ".anim"}) {
        // The relative path is part of the key, so renaming a file counts as a change, while
        // moving the whole folder does not.
        for (const fs::path& file : findSources(folder, extension))
            sources += makeKey({file.lexically_relative(folder).string(), engine::readTextFile(file)});
    }

    // The key must cover all that the callback's results depend on. A new setting or kind of
    // source used in there has to be added here as well.
    pack.addGroup(makeKey({RECIPE, MARKS_RECIPE, FACE_TABLE_RECIPE,
                           fmt::format("{}", fmt::join(settings.densities, " ")), sources}),
                  [&](Pack& group) {
                      // The library has to outlive the pictures, which point to its frames. Marks
                      // come before the atlases, whose constructors put them into the list key.
                      const ArtLibrary library(folder);
                      std::vector<Picture> pictures = composePictures(library);
                      markPictures(pictures, group.cache());
                      addAtlases(pictures, settings, group);
                      addLoosePictures(pictures, settings, group);
                      addFaces(pictures, group);
                  });
}

} // namespace packer
