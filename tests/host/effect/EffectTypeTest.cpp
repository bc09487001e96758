// Effect types: options and property values, names, stem formats and the
// channel counts they give, the page-table name, chunk stamping and the
// product check, and process creation through the product's factory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/core/DAEError.h"
#include "tests/host/effect/EffectLayerFixture.h"

namespace {

constexpr uint32_t kProduct = fourCC("ZePr");
constexpr int32_t kCategory = 8192;

// Reads the length byte, then that many characters after it.
std::string pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

class EffectTypeTest : public EffectLayerTest {
protected:
    static int32_t property(CEffectType& type, int32_t selector) {
        // -99 shows when GetProperty leaves the value unwritten.
        int32_t value = -99;
        EXPECT_EQ(type.GetProperty(selector, &value), 0);
        return value;
    }
    // gtest builds a new fixture for each test, so every test starts with a fresh type of each
    // kind.
    CEffectTypeAS audioSuite{fourCC("ZeAS"), kProduct, kCategory};
    CEffectTypeRTAS realTime{fourCC("ZeRT"), kProduct, kCategory};
};

TEST_F(EffectTypeTest, NewTypesAnswerTheirConstructionValues) {
    for (CEffectType* type : {static_cast<CEffectType*>(&audioSuite), static_cast<CEffectType*>(&realTime)}) {
        EXPECT_EQ(property(*type, 7), 1);
        EXPECT_EQ(property(*type, 8), 0);
        // Selector 21 returns the category given to the constructor.
        EXPECT_EQ(property(*type, 21), kCategory);
        EXPECT_EQ(property(*type, 32), 1);
        EXPECT_EQ(property(*type, 29), 0);
        // Selector 32 starts at 1; SetSelector32Value replaces it.
        type->SetSelector32Value(6);
        EXPECT_EQ(property(*type, 32), 6);
    }
    int32_t key = 0;
    audioSuite.GetTypeKey(&key);
    // The AudioSuite type's key is 1 and the real-time type's key is 3.
    EXPECT_EQ(key, 1);
    realTime.GetTypeKey(&key);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(audioSuite.GroupCode(), fourCC("grID"));
}

TEST_F(EffectTypeTest, StemFormatsGiveTheChannelCounts) {
    // The first format is the input slot and the second is the output slot: format 0 gives one
    // channel and format 1 gives two.
    audioSuite.SetStemFormats(0, 1, 0);
    int16_t channels = 0;
    audioSuite.GetNumInputs(-1, &channels);
    EXPECT_EQ(channels, 1);
    audioSuite.GetNumOutputs(-1, &channels);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(property(audioSuite, 29), 1);
    protools::SFicPlugInStemFormats formats{};
    EXPECT_EQ(audioSuite.GetStemFormats(&formats), 0);
    EXPECT_EQ(formats.formats[0], 0);
    EXPECT_EQ(formats.formats[1], 1);
    EXPECT_EQ(formats.formats[2], 0);

    // -1 leaves the inputs.
    audioSuite.SetStemFormats(-1, 0, 0);
    EXPECT_EQ(audioSuite.InputChannels(), 1);
    EXPECT_EQ(audioSuite.OutputChannels(), 1);
    EXPECT_EQ(audioSuite.StemFormats().formats[0], -1);

    // A format without a channel count is stored, then refused.
    try {
        // The bad format is stored before the -7401 error is thrown, as the check after the catch
        // shows.
        audioSuite.SetStemFormats(99, 1, 0);
        ADD_FAILURE() << "no error thrown";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7401);
    }
    EXPECT_EQ(audioSuite.StemFormats().formats[0], 99);
}

TEST_F(EffectTypeTest, Option41BringsThirtyAndOnRealTimeTypesAlso38) {
    audioSuite.AddOption(41);
    // Option 41 also sets property 30 on both types, while property 38 is set only on the
    // real-time type.
    realTime.AddOption(41);
    EXPECT_EQ(property(audioSuite, 41), 1);
    EXPECT_EQ(property(audioSuite, 30), 1);
    EXPECT_EQ(property(audioSuite, 38), 0);
    EXPECT_EQ(property(realTime, 41), 1);
    EXPECT_EQ(property(realTime, 30), 1);
    EXPECT_EQ(property(realTime, 38), 1);
}

TEST_F(EffectTypeTest, Property5IsTheExtraInputsNumber) {
    audioSuite.SetStemFormats(0, 0, 0);
    EXPECT_EQ(property(audioSuite, 5), 0);
    audioSuite.AddOption(5);
    EXPECT_EQ(property(audioSuite, 5), 2);
    realTime.SetStemFormats(1, 1, 0);
    // Format 1 gives two inputs, so the extra input number is 2 + 1 = 3, as with 1 + 1 = 2 above.
    realTime.AddOption(5);
    EXPECT_EQ(property(realTime, 5), 3);
}

TEST_F(EffectTypeTest, NamesFitTheWidthAndThePageTableNameStandsForTheID) {
    // The text before the newline is the long name and the text after it is the short name.
    audioSuite.SetNames("Long Name\nShrt");
    // A width of 9 or more takes the 9-character long name, 4 takes the short name, 3 cuts the
    // short name to three characters, and 0 gives nothing.
    const std::pair<int32_t, const char*> cases[] = {{9, "Long Name"}, {40, "Long Name"}, {4, "Shrt"}, {3, "Shr"},
                                                     {0, ""}};
    for (const auto& [width, expected] : cases) {
        unsigned char name[256] = {};
        EXPECT_EQ(audioSuite.GetTypeName(width, reinterpret_cast<char*>(name)), 0);
        EXPECT_EQ(pascal(name), expected) << width;
    }
    unsigned char id[256] = {};
    // With no page-table name set, the type's own ID is written as text.
    audioSuite.GetTypeIDPString(id);
    EXPECT_EQ(pascal(id), "ZeAS");
    audioSuite.SetPageTableName("MonoPageTables");
    audioSuite.GetTypeIDPString(id);
    EXPECT_EQ(pascal(id), "MonoPageTables");
}

TEST_F(EffectTypeTest, ChunksAreStampedAndOtherProductsRefused) {
    ProductShapedProcess* process = nullptr;
    audioSuite.SetProcessFactory([&](CEffectType*) { return process = new ProductShapedProcess; });
    int32_t id = 0;
    ASSERT_EQ(audioSuite.NewProcess(&id), 0);

    // The nonzero name length shows that GetChunk resets the name.
    ChunkBytes chunk(144);
    chunk.header()->name[0] = 9;
    // Going through the type, the chunk is also stamped with the product and type IDs.
    EXPECT_EQ(audioSuite.GetChunk(id, kControlsChunkID, chunk.header()), 0);
    EXPECT_EQ(chunk.header()->productID, kProduct);
    EXPECT_EQ(chunk.header()->typeID, fourCC("ZeAS"));
    EXPECT_EQ(chunk.header()->chunkID, kControlsChunkID);
    EXPECT_EQ(chunk.header()->name[0], 0);
    EXPECT_EQ(chunk.header()->size, 144);

    uint8_t equal = 0;
    EXPECT_EQ(audioSuite.CompareChunk(id, chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 1);
    EXPECT_EQ(audioSuite.SetChunk(id, kControlsChunkID, chunk.header()), 0);
    // No process with that ID, but the product is checked first.
    EXPECT_EQ(audioSuite.SetChunk(id + 5, kControlsChunkID, chunk.header()), -7126);
    chunk.header()->productID = fourCC("Othr");
    // With another product, the chunk is refused before the missing process is even looked up, and
    // CompareChunk does the same.
    EXPECT_EQ(audioSuite.SetChunk(id + 5, kControlsChunkID, chunk.header()), -7157);
    EXPECT_EQ(audioSuite.CompareChunk(id + 5, chunk.header(), &equal), -7157);
    audioSuite.DeleteAllProcesses();
}

TEST_F(EffectTypeTest, ProcessesComeFromTheFactory) {
    int32_t id = 0;
    // With no factory set, no process is made and nothing is counted.
    EXPECT_EQ(audioSuite.NewProcess(&id), kDAENilValue);
    EXPECT_EQ(audioSuite.CountProcesses(), 0);

    CEffectType* askedBy = nullptr;
    // The factory is handed the type that asked for the process.
    audioSuite.SetProcessFactory([&](CEffectType* type) {
        askedBy = type;
        return new ProductShapedProcess;
    });
    ASSERT_EQ(audioSuite.NewProcess(&id), 0);
    EXPECT_EQ(askedBy, &audioSuite);
    // The first process gets ID 1.
    EXPECT_EQ(id, 1);
    EXPECT_NE(dynamic_cast<CEffectProcess*>(audioSuite.GetProcessByID(id)), nullptr);
    EXPECT_EQ(audioSuite.DeleteProcess(id), 0);
    EXPECT_EQ(audioSuite.CountProcesses(), 0);
}

}  // namespace
