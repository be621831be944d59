#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Texture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

class BitmapFont;
class Sound;
class SoundInstance;
class TextureAtlas;
class XmlDocument;
struct AssetFile;

struct AssetOptions {
    /// Empty: the file's name without folder and ending.
    std::string name;
    /// Pixels to a point; 0: the manager's scale factor.
    double scale = 0;
};

/// Loads files on worker threads and keeps them by name.
///
/// The ending decides what a file becomes: ".png" a texture, or an atlas when its "_data.xml" is in the same queue;
/// ".fnt" a font, with the ".png" beside it; ".mp3" a sound; ".xml" a document; anything else bytes. Removing an asset
/// only forgets it: whatever still shows or plays it keeps it alive. Removing what is not there does nothing.
class AssetManager : public Object {
public:
    explicit AssetManager(double scaleFactor);
    ~AssetManager() override;

    double scaleFactor() const { return mScaleFactor; }
    /// Traces each asset that is added or removed.
    void setVerbose(bool verbose) { mVerbose = verbose; }

    /// `path` starts with "assets/".
    void enqueue(std::string path, AssetOptions options = {});
    /// Loads what is queued. `onProgress` gets rising ratios in later frames, and 1 exactly once, also for an empty
    /// queue; it may start another load. A file that is missing or damaged ends the load with an uncaught error that
    /// names it, or with a call of `onFailure` if there is one.
    void loadQueue(Callback<void(double)> onProgress, Callback<void(const std::string& reason)> onFailure = {});
    bool isLoading() const { return !mLoads.empty(); }
    /// What `enqueue` has been given since the last `loadQueue`.
    std::vector<std::string> queuedPaths() const;

    /// Starts reading and decoding files on threads of their own before anything asks for them, such as while the
    /// window opens. A later `loadQueue` of the same file from the same `root` takes over what has been done. Until
    /// then a picture lies in memory, and so decodes only a few megabytes ahead of its upload.
    static void readAhead(const std::filesystem::path& root, const std::vector<std::string>& paths);
    /// A picture outside of any load, whole by the time it is returned: what has been read ahead of it is taken over.
    static Ref<Texture> loadTextureNow(const std::string& path, double scale);

    /// The `get` functions raise an error naming an asset that is not there; the `find` functions give null.
    /// A texture is a loose picture or a frame of any atlas.
    Texture* getTexture(std::string_view name) const;
    Texture* findTexture(std::string_view name) const;
    /// Every texture whose name starts with `prefix`, in name order.
    TextureList getTextures(std::string_view prefix) const;
    TextureAtlas* getTextureAtlas(std::string_view name) const;
    TextureAtlas* findTextureAtlas(std::string_view name) const;
    BitmapFont* getFont(std::string_view name) const;
    Sound* getSound(std::string_view name) const;
    Sound* findSound(std::string_view name) const;
    const XmlDocument& getXml(std::string_view name) const;
    const Bytes& getBytes(std::string_view name) const;

    void removeTexture(std::string_view name);
    void removeTextureAtlas(std::string_view name);
    void removeSound(std::string_view name);
    void removeXml(std::string_view name);
    void removeBytes(std::string_view name);

    /// Plays a loaded sound once, beside whatever else plays. An unknown name is silent and gives null.
    Ref<SoundInstance> playSound(std::string_view name, double volume = 1);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    struct Load;

    void deliverAll();
    void deliver(const std::shared_ptr<Load>& load);
    void store(AssetFile& file);
    template <class T>
    void forget(Table<T>& table, std::string_view name);

    double mScaleFactor;
    bool mVerbose = false;
    std::vector<std::pair<std::string, AssetOptions>> mQueue;
    std::vector<std::shared_ptr<Load>> mLoads;
    Table<Ref<Texture>> mTextures;
    Table<Ref<TextureAtlas>> mAtlases;
    Table<Ref<BitmapFont>> mFonts;
    Table<Ref<Sound>> mSounds;
    Table<std::shared_ptr<XmlDocument>> mDocuments;
    Table<Bytes> mBytes;
};

} // namespace engine
