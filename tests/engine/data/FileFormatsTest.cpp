/*
 * Covers file writing and the formats read from files: compressed streams, PNG, XML and CSV, along
 * with hashes and identifiers. Each reader gets input it must keep exactly and input it must
 * refuse, and a refusal has to name the file concerned. The file tests work in temporary folders
 * and also count what is left there, since a replacement goes through a draft file that must not
 * stay behind.
 */
#include "engine/data/Csv.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Png.h"
#include "engine/data/Sha256.h"
#include "engine/data/Uuid.h"
#include "engine/data/Xml.h"
#include "engine/data/Zlib.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Matches a callable that throws an Error whose message contains the name, so an exception of
// another type does not pass.
auto failsNaming(const std::string& name) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(name));
}

TEST(Files, EveryKindOfWriteReplacesTheWholeFile) {
    const TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "new/save";
    for (const auto write : {writeFileDurably, replaceFile, writeFile}) {
        // The parent folder does not exist yet, so the first write has to create it. The second
        // text is shorter, so leftovers of the first would show.
        write(path, asBytes("a long first version"));
        write(path, asBytes("short"));
        EXPECT_EQ(readTextFile(path), "short");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

/// The id of a process that has ended, and so could never finish its draft.
std::string endedProcessId() {
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    // Until it is waited for, an ended child stays in the process table and its id still looks
    // alive, which would make its drafts seem to be in use.
    waitpid(ended, nullptr, 0);
    return std::to_string(ended);
}

TEST(Files, AReplacementClearsTheDraftsThatKilledWritesLeftAndNoOtherFiles) {
    const TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "settings";
    const std::string ended = endedProcessId();
    // A draft of a writer that still runs (the one that started this test), another program's file, and another
    // file's draft.
    const std::vector<std::string> kept{"settings", "settings.runevale-draft-" + std::to_string(getppid()) + ".tmp",
                                        "settings." + ended + ".tmp", "other.runevale-draft-" + ended + ".tmp"};
    for (const std::string& name : kept)
        writeFile(folder.path() / name, asBytes("kept"));
    writeFile(folder.path() / ("settings.runevale-draft-" + ended + ".tmp"), asBytes("cut"));

    // Replacing a file clears drafts of that same file alone, and just those whose process id,
    // part of the draft's name, belongs to no running process.
    replaceFile(path, asBytes("new"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(readTextFile(path), "new");
}

TEST(Files, TheDraftsThatKilledWritesLeftCanBeClearedFromAWholeFolder) {
    const TemporaryDirectory folder;
    const std::string ended = endedProcessId();
    // The last name has nothing before the draft marker, so it is no file's draft and must stay.
    const std::vector<std::string> kept{"settings", "settings.runevale-draft-" + std::to_string(getppid()) + ".tmp",
                                        "settings." + ended + ".tmp", ".runevale-draft-" + ended + ".tmp"};
    for (const std::string& name : kept)
        writeFile(folder.path() / name, asBytes("kept"));
    // The third file's own name contains the marker, so its draft is recognised only if the last
    // marker in the name is the one that counts.
    for (const std::string& file : {"settings", "other", "a.runevale-draft-1"})
        writeFile(folder.path() / (file + ".runevale-draft-" + ended + ".tmp"), asBytes("cut"));

    removeAbandonedDrafts(folder.path());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
    // A folder that does not exist is no error.
    removeAbandonedDrafts(folder.path() / "absent");
}

TEST(Files, FailuresNameTheFile) {
    const TemporaryDirectory folder;
    EXPECT_THAT([&] { readFile(folder.path() / "absent"); }, failsNaming("absent"));
    // This device never ends, so the read must stop at a limit. Writes to /dev/full fail as on a
    // full disk.
    EXPECT_THAT([] { readFile("/dev/zero"); }, failsNaming("/dev/zero"));
    EXPECT_THAT([] { writeFileDurably("/dev/full", asBytes("x")); }, failsNaming("/dev/full"));

    writeFile(folder.path() / "taken/inside", {});
    // A file cannot be renamed over a folder. The count afterwards shows that the failed
    // replacement removed its draft.
    EXPECT_THAT([&] { replaceFile(folder.path() / "taken", asBytes("x")); }, failsNaming("taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Zlib, RefusesCutDamagedAndOversizedStreams) {
    const Bytes data(100'000, 'z');
    Bytes stream = zlibCompress(data);
    EXPECT_EQ(zlibDecompress(stream, "words.bin", data.size()), data);
    EXPECT_EQ(zlibDecompress(zlibCompress({}), "words.bin"), Bytes());
    // The limit is inclusive: exactly data.size() bytes pass above, and a limit one lower is
    // refused.
    EXPECT_THAT([&] { zlibDecompress(stream, "words.bin", data.size() - 1); }, failsNaming("words.bin"));
    for (std::size_t size = 0; size < stream.size(); ++size)
        EXPECT_THAT([&] { zlibDecompress(ByteView(stream).first(size), "words.bin"); }, failsNaming("words.bin"));
    // The stream ends with its checksum, so the data still unpacks in full and the checksum alone
    // gives the damage away.
    stream.back() ^= 1;
    EXPECT_THAT([&] { zlibDecompress(stream, "words.bin"); }, failsNaming("words.bin"));
}

TEST(Png, KeepsEveryPixelAndRefusesBadFiles) {
    // The first pixel is almost transparent. Multiplying its colour by its alpha on the way would
    // lose the 200, 100, 50.
    const Bitmap picture{2, 1, {200, 100, 50, 1, 1, 2, 3, 255}};
    const Bytes file = encodePng(picture);
    const Bitmap back = decodePng(file, "hero.png");
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.pixels, picture.pixels);

    const Bytes tooWide = encodePng({MAX_PNG_SIDE + 1, 1, Bytes(4 * (MAX_PNG_SIDE + 1))});
    // A PNG's closing chunk takes 12 bytes, so cutting 20 reaches into what comes before it. The
    // wide picture is well formed and fails by its side alone, one over the limit.
    for (const ByteView bad : {ByteView(), ByteView(file).first(file.size() - 20), ByteView(tooWide)})
        EXPECT_THAT([&] { decodePng(bad, "hero.png"); }, failsNaming("hero.png"));
}

TEST(Xml, ReadsByLocalNameAndChecksAttributes) {
    const XmlDocument document(
        R"(<a xmlns="urn:x" xmlns:p="urn:x"><p:b p:n="3" half="0.5" odd="1x"> R&amp;D <i>!</i></p:b></a>)",
        "atlas.xml");
    const XmlElement b = document.root().child("b");
    // Each piece of text is trimmed before they are joined, nested elements included, so the space
    // ahead of the inner element disappears.
    EXPECT_EQ(b.text(), "R&D!");
    EXPECT_EQ(b.integer("n"), 3);
    EXPECT_EQ(b.number("absent", 7), 7);
    EXPECT_EQ(b.attributeInNamespace("urn:x", "n"), "3");
    // A default namespace applies to elements but not to attributes without a prefix, so "half" is
    // not found in it.
    EXPECT_EQ(b.attributeInNamespace("urn:x", "half"), "");
    for (const char* name : {"half", "odd", "absent"})
        EXPECT_THAT([&] { b.integer(name); }, failsNaming("atlas.xml"));
}

TEST(Xml, RefusesMalformedAndBottomlessFiles) {
    // The tags balance, so depth alone is the reason to refuse this text; handling it by recursion
    // could exhaust the stack.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), std::string("<a x='1"), deep})
        EXPECT_THAT([&] { XmlDocument(text, "font.fnt"); }, failsNaming("font.fnt"));
}

TEST(Csv, QuotedCellsHoldAnything) {
    const std::vector<CsvRow> rows{{"plain", "", "a,b"}, {"\"said\" \"\"", "two\r\nlines", ""}};
    // The byte order mark and the blank line give no row, a doubled quote stands for one, and a
    // line break within quotes belongs to its cell. The comma before the last line end makes a
    // final empty cell.
    EXPECT_EQ(parseCsv("\xEF\xBB\xBF\r\nplain,,\"a,b\"\n\"\"\"said\"\" \"\"\"\"\",\"two\r\nlines\",\n", "sheet.csv"),
              rows);
    EXPECT_THAT([] { parseCsv("a\nb,\"open", "sheet.csv"); }, failsNaming("sheet.csv, line 2"));
}

TEST(Identifiers, MatchTheirStandards) {
    EXPECT_EQ(sha256Hex(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The version and variant bits are forced: 0xF6 becomes 0x46 for version 4, and 0xF8 becomes
    // 0xB8, its top two bits set to 10.
    EXPECT_EQ(uuidText({0, 1, 2, 3, 4, 5, 0xF6, 7, 0xF8, 9, 10, 11, 12, 13, 14, 15}),
              "00010203-0405-4607-b809-0a0b0c0d0e0f");
}

} // namespace
} // namespace engine
