#pragma once

#include "engine/data/Bytes.h"

#include <string>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a PNG file a few rows at a time, so that a large picture never has to lie in memory whole. Every failure is
/// an Error naming the file.
class PngReader {
public:
    /// Reads the header. `file` must outlive the reader.
    PngReader(ByteView file, std::string name);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int rowsLeft() const { return mRowsLeft; }

    /// The next `count` rows, or as many as are left, in the layout of a `Bitmap`.
    Bytes readRows(int count);

private:
    struct Library {
        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;

        ~Library();
    };

    template <class Step>
    void attempt(Step step);

    ByteView mUnread;
    std::string mName;
    std::string mFailure;
    Library mLibrary;
    int mWidth = 0;
    int mHeight = 0;
    int mRowsLeft = 0;
};

} // namespace engine
