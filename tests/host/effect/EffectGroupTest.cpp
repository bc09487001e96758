// The effect group: identity and plug-in path, indexed type IDs, the
// property query, the type search by channels and stems, and the
// manufacturer stamp and check of settings chunks, over the simulated DSP
// interface framework.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/effect/EffectGroup.h"
#include "tests/host/process/GroupFixture.h"
#include "tests/host/effect/EffectLayerFixture.h"

namespace {

// kMaker is passed to SetManufacturer and kProduct to every type the group adds; the chunk test
// reads both back from a chunk header.
constexpr uint32_t kMaker = fourCC("Mkr_");
constexpr uint32_t kProduct = fourCC("ZePr");
// Type IDs of the five types added in CreateEffectTypes; their stem formats, not these codes,
// decide what the channel searches find.
constexpr uint32_t kMonoAS = fourCC("ZaMM");
constexpr uint32_t kMonoStereoAS = fourCC("ZaMS");
constexpr uint32_t kStereoMonoAS = fourCC("ZaSM");
constexpr uint32_t kStereoMonoRT = fourCC("ZrSM");
constexpr uint32_t kMonoStereoRT = fourCC("ZrMS");

// Reads a length-prefixed name: the first byte is the count, so a buffer holding 2 then 'M', 'k'
// gives "Mk".
std::string pascal(const char* text) {
    return std::string(text + 1, static_cast<unsigned char>(text[0]));
}

// Each name holds a long and a short form split by a newline, and the name getters pick the form
// that fits the length asked for: 2 gives "Mk", 31 gives "Maker". Option 12 is what the property
// test reads back as 1 without a type.
class TestEffectGroup : public CEffectGroup {
public:
    TestEffectGroup() {
        SetManufacturer("Maker\nMk", kMaker);
        SetProduct("Product\nProd", 1);
        AddOption(12);
    }
    // Adds three CEffectTypeAS and two CEffectTypeRTAS types, all of kProduct and all built with
    // 8192, which property 21 returns. The pairs are input and output stem formats; the searches
    // treat one channel as 0 and two as 1, so kStereoMonoAS (1, 0) answers two in, one out.
    void CreateEffectTypes() override {
        add(new CEffectTypeAS(kMonoAS, kProduct, 8192), 0, 0);
        add(new CEffectTypeAS(kMonoStereoAS, kProduct, 8192), 0, 1);
        add(new CEffectTypeAS(kStereoMonoAS, kProduct, 8192), 1, 0);
        add(new CEffectTypeRTAS(kStereoMonoRT, kProduct, 8192), 1, 0);
        add(new CEffectTypeRTAS(kMonoStereoRT, kProduct, 8192), 0, 1);
    }

private:
    // Gives the type its stems (third format 0) and a factory that makes a ProductShapedProcess
    // for each new process, then hands the type to the group.
    void add(CEffectType* type, int32_t in, int32_t out) {
        type->SetStemFormats(in, out, 0);
        type->SetProcessFactory([](CEffectType*) { return new ProductShapedProcess; });
        AddProcessType(type);
    }
};

// SetUp installs the new group as gProcessGroup only after the engine and the disabled view switch
// are in place; TearDown deletes the group and clears the global, so no later test reaches freed
// memory through it, then restores the switch.
class EffectGroupTest : public GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        provideEngine();
        previousViews = gCustomViewDisabled;
        SetCustomViewDisabled(1);
        effectGroup = new TestEffectGroup;
        gProcessGroup = effectGroup;
    }
    void TearDown() override {
        delete effectGroup;
        gProcessGroup = nullptr;
        gCustomViewDisabled = previousViews;
        GroupFixture::TearDown();
    }
    // Tests that look types up call this first: the group must initialize with 0 before the types
    // with keys 1 and 3 are enabled.
    void initializeGroup() {
        ASSERT_EQ(effectGroup->Initialize(), 0);
        effectGroup->EnableTypesWithKey(1);
        effectGroup->EnableTypesWithKey(3);
    }
    // A zeroed spec with kProduct and a type ID; the search methods read it as the reference type
    // and write the found type's IDs back into it.
    protools::SFicPlugInSpec record(uint32_t typeID, uint32_t manufacturer = kMaker) {
        protools::SFicPlugInSpec s{};
        s.manufacturerID = manufacturer;
        s.productID = kProduct;
        s.typeID = typeID;
        return s;
    }

    TestEffectGroup* effectGroup = nullptr;
    bool previousViews = false;
};

TEST_F(EffectGroupTest, IdentityNamesAndPlugInPath) {
    char name[256] = {};
    EXPECT_EQ(effectGroup->GetManufacturerName(2, name), 0);
    EXPECT_EQ(pascal(name), "Mk");
    EXPECT_EQ(effectGroup->GetManufacturerName(31, name), 0);
    EXPECT_EQ(pascal(name), "Maker");
    EXPECT_EQ(effectGroup->GetProductName(name, 4), 0);
    EXPECT_EQ(pascal(name), "Prod");
    EXPECT_EQ(effectGroup->GetProductID(), 1);
    EXPECT_EQ(effectGroup->HandleSelector75(), 3);

    char path[CEffectGroup::kPathCapacity];
    effectGroup->GetPlugInPath(path);
    // The long forms of both names and the product ID make the path.
    EXPECT_STREQ(path, "Plug-Ins/Maker/Product/1");
    // Built once: later identity changes leave it.
    effectGroup->SetProduct("Other", 2);
    effectGroup->GetPlugInPath(path);
    EXPECT_STREQ(path, "Plug-Ins/Maker/Product/1");

    TestEffectGroup second;
    second.SetProduct("Product\nProd", 257);
    second.GetPlugInPath(path);
    // A new group with product ID 257 gives the same path as ID 1, so the path does not carry the
    // ID as given.
    EXPECT_STREQ(path, "Plug-Ins/Maker/Product/1");
    // Names are cut to 127 characters each, the path to 255.
    TestEffectGroup longNames;
    const std::string longName(300, 'n');
    longNames.SetManufacturer(longName.c_str(), kMaker);
    longNames.SetProduct(longName.c_str(), 7);
    longNames.GetPlugInPath(path);
    // "Plug-Ins/" takes 9 characters, the manufacturer 127 and the slash 1, so the 255 limit
    // leaves 118 for the product name and nothing for the ID.
    EXPECT_EQ(std::string(path), "Plug-Ins/" + std::string(127, 'n') + "/" + std::string(118, 'n'));
}

TEST_F(EffectGroupTest, IndexedTypeIDsNameTheEffectTypes) {
    initializeGroup();
    uint32_t typeID = 0, productID = 0, manufacturerID = 0;
    // Indexes start at 1; the IDs written out are the group's manufacturer, the type's product and
    // a type ID that finds the same type as index 1.
    EXPECT_EQ(effectGroup->GetIndexedTypeIDs(1, &manufacturerID, &productID, &typeID), 0);
    EXPECT_EQ(productID, kProduct);
    EXPECT_EQ(manufacturerID, kMaker);
    EXPECT_EQ(effectGroup->GetProcessTypeByID(typeID), effectGroup->GetProcessTypeByIndex(1));
    // 0 and 6 lie just outside the five types, -1 and 70000 far outside; each gives -77.
    for (int32_t index : {6, 0, -1, 70000}) {
        EXPECT_EQ(effectGroup->GetIndexedTypeIDs(index, &manufacturerID, &productID, &typeID), -77) << index;
    }
}

TEST_F(EffectGroupTest, PropertiesFromTheGroupBeforeTheType) {
    initializeGroup();
    // Preloaded with a marker so the test shows that property 28 overwrites it: 2 when the ID
    // names no type, 0 for kMonoAS.
    int32_t value = static_cast<int32_t>(fourCC("midi"));
    EXPECT_EQ(effectGroup->GetProperty(fourCC("none"), 28, &value), 0);
    EXPECT_EQ(value, 2);
    value = 5;
    EXPECT_EQ(effectGroup->GetProperty(kMonoAS, 28, &value), 0);
    EXPECT_EQ(value, 0);
    // An option of the group is answered without a type.
    value = 0;
    EXPECT_EQ(effectGroup->GetProperty(fourCC("none"), 12, &value), 0);
    EXPECT_EQ(value, 1);
    // Property 7 needs a real type: the unknown ID gives -7125 while kMonoAS answers 1.
    EXPECT_EQ(effectGroup->GetProperty(fourCC("none"), 7, &value), -7125);
    EXPECT_EQ(effectGroup->GetProperty(kMonoAS, 7, &value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(effectGroup->GetProperty(kMonoAS, 21, &value), 0);
    // 8192 is the number each type was built with.
    EXPECT_EQ(value, 8192);
}

TEST_F(EffectGroupTest, TypeSearchByChannels) {
    initializeGroup();
    // Two in, one out, of the reference type's kind.
    auto s = record(kMonoAS);
    // kMonoAS is of the AS kind, so two in, one out finds kStereoMonoAS (stems 1, 0) and not
    // kStereoMonoRT.
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 2, 1), 0);
    EXPECT_EQ(s.typeID, kStereoMonoAS);
    s = record(kMonoStereoRT);
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 2, 1), 0);
    EXPECT_EQ(s.typeID, kStereoMonoRT);

    // Counts outside 1..2: no search, the record untouched.
    s = record(kMonoAS);
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 3, 1), 0);
    EXPECT_EQ(s.typeID, kMonoAS);
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 1, 0), 0);
    EXPECT_EQ(s.typeID, kMonoAS);

    // -3: the reference type's own counts, the outputs argument as the key.
    s = record(kMonoStereoAS);
    // kMonoStereoAS is one in, two out, so with the RTAS key the match is kMonoStereoRT.
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, -3, protools::kTypeKeyRTAS), 0);
    EXPECT_EQ(s.typeID, kMonoStereoRT);

    // No stereo-to-stereo type: the record names the last type examined.
    s = record(kMonoAS);
    // No type has stems (1, 1); the search fails with -7055 yet still rewrites the record, which
    // keeps kProduct.
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 2, 2), -7055);
    EXPECT_EQ(s.productID, kProduct);
    // A foreign manufacturer, an unknown reference type.
    s = record(kMonoAS, fourCC("Othr"));
    // A record from another manufacturer, or one naming no type of the group, finds nothing even
    // for one in, one out, which kMonoAS itself would satisfy.
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 1, 1), -7055);
    s = record(fourCC("none"));
    EXPECT_EQ(effectGroup->FindTypeForChannels(&s, 1, 1), -7055);
}

TEST_F(EffectGroupTest, TypeSearchByStemsChecksCountsOnlyForAnOpenFormat) {
    initializeGroup();
    auto s = record(kMonoAS);
    // Both stem formats are fixed here (1 and 0), so the counts 9 and 9 are not checked and
    // kStereoMonoAS is found.
    EXPECT_EQ(effectGroup->FindTypeForStems(&s, 1, 9, 9, 1, 0), 0);
    EXPECT_EQ(s.typeID, kStereoMonoAS);
    auto* open = dynamic_cast<CEffectType*>(effectGroup->GetProcessTypeByID(kMonoStereoRT));
    // An input format of -1 opens kMonoStereoRT's input, so its channel counts are now compared:
    // counts 2 and 2 find nothing, 1 and 2 find the opened type.
    open->SetStemFormats(-1, 1, 0);
    s = record(kMonoAS);
    EXPECT_EQ(effectGroup->FindTypeForStems(&s, 3, 2, 2, -1, 1), -7055);
    s = record(kMonoAS);
    EXPECT_EQ(effectGroup->FindTypeForStems(&s, 3, 1, 2, -1, 1), 0);
    EXPECT_EQ(s.typeID, kMonoStereoRT);
}

TEST_F(EffectGroupTest, ChunksCarryTheManufacturerAndOthersAreRefused) {
    initializeGroup();
    auto* type = dynamic_cast<CEffectType*>(effectGroup->GetProcessTypeByID(kMonoAS));
    int32_t processID = 0;
    // The chunk calls below address this process by the ID NewProcess writes.
    ASSERT_EQ(type->NewProcess(&processID), 0);

    int32_t size = 0;
    ASSERT_EQ(effectGroup->GetChunkSize(kMonoAS, processID, kControlsChunkID, &size), 0);
    // ChunkBytes allocates the size the group reported, at least 56 bytes, and the header is
    // written at its start.
    ChunkBytes chunk(size);
    EXPECT_EQ(effectGroup->GetChunk(kMonoAS, processID, kControlsChunkID, chunk.header()), 0);
    // The group stamps version 1, its own manufacturer, the product and the type into the header.
    EXPECT_EQ(chunk.header()->version, 1);
    EXPECT_EQ(chunk.header()->manufacturerID, kMaker);
    EXPECT_EQ(chunk.header()->productID, kProduct);
    EXPECT_EQ(chunk.header()->typeID, kMonoAS);
    EXPECT_EQ(chunk.header()->size, 144);

    uint8_t equal = 0;
    // The chunk just taken matches the process's current settings, and setting it back is
    // accepted.
    EXPECT_EQ(effectGroup->CompareChunk(kMonoAS, processID, chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 1);
    EXPECT_EQ(effectGroup->SetChunk(kMonoAS, processID, kControlsChunkID, chunk.header()), 0);

    // Refused before any type is looked for.
    chunk.header()->manufacturerID = fourCC("Othr");
    EXPECT_EQ(effectGroup->SetChunk(fourCC("none"), processID, kControlsChunkID, chunk.header()), -7157);
    EXPECT_EQ(effectGroup->CompareChunk(fourCC("none"), processID, chunk.header(), &equal), -7157);

    // The process's automation base name is the group's plug-in path.
    char base[256] = {};
    type->GetProcessByID(processID)->GetPlugInBaseName(base);
    EXPECT_STREQ(base, "Plug-Ins/Maker/Product/1");
}

}  // namespace
