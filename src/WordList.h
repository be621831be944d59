#pragma once

#include "Common.h"
#include "engine/data/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runevale {

/// The words that may be played, in upper case, and their definitions where the edition has them.
/// Everything handed out is a view into the one inflated file, valid as long as the list.
class WordList {
public:
    enum class Format { Plain, WithDefinitions };

    /// Where the list lies in the asset pack, and its name once loaded.
    static std::string filePath(Format format);
    static std::string assetName(Format format);

    /// Reads a word-list file; throws an `Error` naming it when it is damaged.
    WordList(ByteView file, Format format);
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    bool contains(std::string_view word) const;
    /// The meanings of a word as the file has them; none for an unknown word and in the plain list.
    std::optional<std::string_view> definitions(std::string_view word) const;
    /// Every word, in the order of the file.
    const std::vector<std::string_view>& words() const { return mWords; }

private:
    void split(std::string_view text);
    void buildIndex();
    std::size_t findSlot(std::string_view word) const;

    Format mFormat;
    Bytes mBuffer;
    std::vector<std::string_view> mWords;
    std::vector<std::string_view> mDefinitions;
    /// An open-addressed hash table of word numbers, counted from 1 so that 0 marks a free slot.
    std::vector<std::uint32_t> mSlots;
};

} // namespace runevale
