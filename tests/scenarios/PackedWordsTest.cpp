/*
 * Loads the packed word lists from the game's resources and checks which words they accept and how
 * an inflected form is defined.
 */
#include "Globals.h"
#include "WordList.h"
#include "engine/data/Files.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

Bytes packedList(WordList::Format format) {
    return readFile(runtime().resourcePath(WordList::filePath(format)));
}

TEST(PackedWords, TheGameReadsBothListsAndFollowsAnInflectionToItsBase) {
    GameDriver game;
    for (const WordList::Format format : {WordList::Format::Plain, WordList::Format::WithDefinitions}) {
        const WordList list(packedList(format), format);
        EXPECT_TRUE(list.contains("COLOUR"));
        EXPECT_FALSE(list.contains("LONDON"));
    }

    // The lookup uses the list installed here. MICE must give its own note as plural and the
    // meaning of mouse as well.
    Globals::initWordListWithDefinitions(packedList(WordList::Format::WithDefinitions));
    EXPECT_THAT(Globals::getWordDefinition("MICE"), testing::ContainsRegex("noun.*plural of mouse .*small rodents"));
}

} // namespace
} // namespace runevale
