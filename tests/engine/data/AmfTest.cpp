/*
 * Tests the AMF reader and writer byte by byte, then the field tables that turn records into AMF
 * values and back. A record goes through toAmf and writeAmf, and returns through readAmf and
 * fromAmf. References run through it all: strings, objects and class descriptions are numbered as
 * they appear, and later mentions give the number, so one miscount would spoil what follows. Bad
 * input must end in an Error that names its source.
 */
#include "engine/data/AmfReader.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood : int { Calm, Cross };

// The defaults matter: a field missing from the stored data keeps them, so an Age of -1 shows that
// nothing was read.
struct Pet {
    std::string Name;
    int Age = -1;
    Mood Temper = Mood::Calm;

    static const FieldTable<Pet>& fields();
};

struct Home {
    std::map<int, std::shared_ptr<Pet>> Pets;
    std::vector<std::shared_ptr<Pet>> Awake;
    std::optional<std::vector<int>> Meals;
    std::map<Mood, bool> Seen;
    IntVector Counts;
    Bytes Photo;
    Pet Visitor;
    double Size = 0.5;

    static const FieldTable<Home>& fields();
};

RECORD_FIELDS(Pet, Name, Age, Temper)
RECORD_FIELDS(Home, Awake, Pets, Meals, Seen, Counts, Photo, Visitor, Size)

TEST(Amf, EncodesAsThePublishedFormatSays) {
    // Used twice below. The array is object 0 and this is object 1, so its second appearance is
    // written as 10, 2: the index shifted left by one, with a clear low bit marking a reference.
    // The object between them repeats just the class description, as reference 0.
    const AmfValue shared = AmfObject{"P", {{"a", 1}}};
    // Integers carry seven bits a byte, and eight in a fourth byte, 29 in all: 128 becomes 0x81,
    // 0. The range ends at -0x10000000 below and just short of 0x10000000 above, which therefore
    // goes out as a double. Lengths are shifted left with the low bit set, so four items give 9.
    // In the string case the final 6, 2 means entry 1, "x", because the key "k" took entry 0.
    const std::pair<AmfValue, Bytes> cases[] = {
        {127, {4, 0x7F}},
        {128, {4, 0x81, 0}},
        {0x4000, {4, 0x81, 0x80, 0}},
        {0x200000, {4, 0x80, 0xC0, 0x80, 0}},
        {-1, {4, 0xFF, 0xFF, 0xFF, 0xFF}},
        {-0x10000000, {4, 0xC0, 0x80, 0x80, 0}},
        {0x10000000, {5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {AmfArray{{"", "x", "", "x"}, {{"k", true}}}, {9, 9, 3, 'k', 3, 1, 6, 1, 6, 3, 'x', 6, 1, 6, 2}},
        {AmfObject{"", {{"b", Bytes{7}}}}, {10, 0x0B, 1, 3, 'b', 12, 3, 7, 1}},
        {IntVector{-2}, {13, 3, 0, 0xFF, 0xFF, 0xFF, 0xFE}},
        {AmfArray{{shared, AmfObject{"P", {{"a", {}}}}, shared}},
         {9, 7, 1, 10, 0x13, 3, 'P', 3, 'a', 4, 1, 10, 1, 1, 10, 2}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(writeAmf(value), bytes);
        EXPECT_EQ(writeAmf(readAmf(bytes, "case")), bytes);
    }
}

TEST(Amf, KindsThatTheGameNeverWritesStillCountAsReferents) {
    const Bytes bytes{9,  13, 1,                          // an array of six:
                      8,  1,  0,   0, 0,   0, 0, 0, 0, 0, // a date,
                      11, 3,  'x',                        // XML,
                      17, 3,  0,   4, 1,   9, 0,          // a dictionary that holds the outer array,
                      16, 1,  0,   3, '*',                // a vector of objects,
                      12, 3,  7,                          // a byte array,
                      12, 10};                            // and that byte array again.
    const AmfValue value = readAmf(bytes, "case");
    // The outer array is 0, the date 1, the XML 2, the dictionary 3, the vector 4 and the byte
    // array 5, so the closing 12, 10 means object 10 / 2 = 5. Had one of those kinds not been
    // numbered, it would point elsewhere.
    EXPECT_EQ(value.array()->dense[5].bytes(), value.array()->dense[4].bytes());
}

TEST(Amf, MalformedInputNamesItsFile) {
    Bytes deep;
    // The header announces 100 items, the first an empty array. Each round adds an array that
    // holds a reference to the one before, so the bytes nest barely at all, yet following the
    // references leads about a hundred levels down.
    Bytes chained{9, 0x81, 0x49, 1, 9, 1, 1};
    for (std::uint8_t i = 1; i < 100; ++i) {
        deep.insert(deep.end(), {9, 3, 1});
        chained.insert(chained.end(), {9, 3, 1, 9, static_cast<std::uint8_t>(0x80 | i >> 6)});
        chained.push_back(i << 1 & 0x7F);
    }
    deep.push_back(1);
    Bytes swollen = writeAmf(AmfArray{std::vector<AmfValue>(2, std::string(1 << 20, 'x'))});
    // The count becomes 0xFF, 0x7F, or 8191 items, and those after the first are two-byte
    // references to one string of 1 MiB. Little more than 1 MB of input would thus ask for about 8
    // GiB of text.
    swollen[1] = 0xFF;
    swollen.insert(swollen.begin() + 2, 0x7F);
    for (int i = 0; i < 8191; ++i)
        swollen.insert(swollen.end(), {6, 0});

    // The short ones are, in order: no data, an unknown marker, references to a string, an object
    // and a class description that never came, an object with a custom encoding, and an array
    // whose length far exceeds the data.
    const Bytes cases[] = {{},
                           {0x12},
                           {6, 0},
                           {10, 2},
                           {10, 5},
                           {10, 7, 1},
                           {9, 0xFF, 0xFF, 0xFF, 0xFF, 1},
                           deep,
                           chained,
                           swollen,
                           {12, 0xFF, 0xFF, 0xFF, 0xFF}};
    for (const Bytes& bytes : cases)
        EXPECT_THAT([&] { readAmf(bytes, "save.bin"); }, ThrowsMessage<Error>(HasSubstr("save.bin")));

    const Bytes whole = writeAmf(toAmf(Home{}));
    // A file cut at whatever byte must be refused, not read as a shorter record.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(readAmf(ByteView(whole).first(size), "cut"), Error);
}

TEST(Records, SurviveARoundTripWithTheirSharing) {
    Home home;
    // The ages are too large for 29 bits and so travel as doubles. The ids leave a gap after 0, so
    // the dense part holds one pet, while 2 and 10 are stored under names.
    for (const int id : {0, 2, 10})
        home.Pets[id] = std::make_shared<Pet>(Pet{"Pip", 2147483647 - id, Mood::Cross});
    home.Awake = {nullptr, home.Pets[10]};
    home.Seen[Mood::Cross] = false;
    home.Counts = {1, -5};
    home.Photo = {1, 2};

    const AmfValue stored = readAmf(writeAmf(toAmf(home)), "home");
    const Home back = fromAmf<Home>(stored, "home");

    EXPECT_EQ(stored.object()->find("Pets")->array()->dense.size(), 1u);
    // Compares pointers: the pet in both containers must come back as one object, not as two equal
    // copies.
    EXPECT_THAT(back.Awake, ElementsAre(nullptr, back.Pets.at(10)));
    EXPECT_EQ(back.Pets.at(2)->Age, 2147483645);
    EXPECT_FALSE(back.Meals);
    EXPECT_EQ(writeAmf(toAmf(back)), writeAmf(toAmf(home)));
}

TEST(Records, TolerateOtherVersionsButNotOtherShapes) {
    const AmfValue pet = AmfObject{"Pet", {{"Wings", AmfArray{}}, {"Name", 5}}};
    const AmfValue stranger = AmfObject{"Weed", {}};
    // The empty slot 0, the foreign object in slot 2 and the key that is no number all fall away,
    // which leaves the pet at 1. Without ForeignObjects::Drop the same value is refused below.
    const AmfValue home = AmfObject{"Home", {{"Pets", AmfArray{{{}, pet, stranger}, {{"note", 1}}}}}};

    const Home read = fromAmf<Home>(home, "home", ForeignObjects::Drop);
    ASSERT_EQ(read.Pets.size(), 1u);
    EXPECT_EQ(read.Pets.at(1)->Name, "5");
    EXPECT_EQ(read.Pets.at(1)->Age, -1);
    EXPECT_EQ(read.Size, 0.5);

    // The last case would make a vector of two billion slots out of a single entry.
    for (const AmfValue& bad : {home, AmfValue(3), AmfValue(AmfObject{"Home", {{"Size", AmfArray{}}}}),
                                AmfValue(AmfObject{"Home", {{"Awake", AmfArray{{}, {{"2000000000", pet}}}}}})})
        EXPECT_THAT([&] { fromAmf<Home>(bad, "home.bin"); }, ThrowsMessage<Error>(HasSubstr("home.bin")));
}

TEST(Records, FieldsByNameConvertToTheirType) {
    Pet pet;
    Pet::fields().set(pet, "Age", -12.9);
    EXPECT_EQ(Pet::fields().number(pet, "Age"), -12);
    Pet::fields().set(pet, "Age", "12abc");
    // Text that is not wholly a number becomes 0; its leading digits are not used.
    EXPECT_EQ(pet.Age, 0);
    Pet::fields().set(pet, "Name", true);
    EXPECT_EQ(pet.Name, "true");
    // Setting an unknown name is an error here, whereas reading a record passes over unknown
    // fields.
    EXPECT_THROW(Pet::fields().set(pet, "Wings", 2), Error);
}

} // namespace
} // namespace engine
