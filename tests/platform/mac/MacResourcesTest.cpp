/*
 * Tests resource lookup in resource maps opened from bundles. The TwoMaps fixture opens map A,
 * then map B, which makes B current. UseResFile switches the current map, and closing the current
 * map falls back to the one opened before it. Get1 lookups search only the current map, while
 * GetResource searches it and then older maps. The tests also cover ResError codes after failures,
 * repeated lookups returning one handle, and handles that are released, detached or were never
 * resources.
 */
#include "platform/mac/MacResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/mac/MacBundles.h"

namespace {

using namespace mac;

// The URL is released once the bundle exists; the caller releases the returned bundle.
CFBundleRef bundleAt(const char* path) {
    CFURLRef url = CFURLCreateWithFileSystemPath(path);
    CFBundleRef bundle = CFBundleCreate(nullptr, url);
    CFRelease(url);
    return bundle;
}

// A null handle gives an empty vector, so a failed lookup never equals expected content.
std::vector<unsigned char> bytesOf(Handle handle) {
    if (!handle) return {};
    return {*handle, *handle + GetHandleSize(handle)};
}

// Builds a Pascal string, a length byte followed by the characters: "Meters" becomes 6 and then
// the six letters. The buffer is static, so each call overwrites the last result, which must be
// used before the next call.
const unsigned char* pstr(const char* text) {
    static unsigned char buffer[256];
    buffer[0] = static_cast<unsigned char>(std::strlen(text));
    std::memcpy(buffer + 1, text, buffer[0]);
    return buffer;
}

// Maps A and B open for the length of a test; A opened first.
struct TwoMaps : ::testing::Test {
    void SetUp() override {
        a = bundleAt(TEST_BUNDLE_A);
        b = bundleAt(TEST_BUNDLE_B);
        ASSERT_TRUE(a && b);
        refA = CFBundleOpenBundleResourceMap(a);
        refB = CFBundleOpenBundleResourceMap(b);
        ASSERT_GT(refA, 0);
        ASSERT_GT(refB, 0);
        ASSERT_NE(refA, refB);
    }
    void TearDown() override {
        // Tests that close a map themselves set its ref to -1, so only maps still open are closed
        // here, B before A.
        if (refB > 0) CFBundleCloseBundleResourceMap(b, refB);
        if (refA > 0) CFBundleCloseBundleResourceMap(a, refA);
        CFRelease(a);
        CFRelease(b);
    }
    CFBundleRef a = nullptr, b = nullptr;
    ResFileRefNum refA = -1, refB = -1;
};

TEST_F(TwoMaps, NamedLookupIsExactAndCaseSensitiveInTheCurrentMapOnly) {
    EXPECT_EQ(CurResFile(), refB);   // the last map opened is current
    // B's "Meters" holds the single byte 42, while A's lowercase "meters" is invisible while B is
    // current.
    EXPECT_EQ(bytesOf(Get1NamedResource(fourCC("TEXT"), pstr("Meters"))), std::vector<unsigned char>{42});
    EXPECT_EQ(Get1NamedResource(fourCC("TEXT"), pstr("meters")), nullptr);   // only in A
    EXPECT_EQ(ResError(), resNotFound);

    UseResFile(refA);
    EXPECT_EQ(CurResFile(), refA);
    Handle meters = Get1NamedResource(fourCC("TEXT"), pstr("Meters"));
    EXPECT_EQ(bytesOf(meters), (std::vector<unsigned char>{1, 2, 3}));
    // A repeated lookup returns the handle already made, not a fresh copy.
    EXPECT_EQ(Get1NamedResource(fourCC("TEXT"), pstr("Meters")), meters);   // the same handle
    EXPECT_EQ(bytesOf(Get1NamedResource(fourCC("TEXT"), pstr("meters"))), std::vector<unsigned char>{9});
    // A prefix, a trailing blank, other case and the empty name all miss, because names must match
    // exactly.
    for (const char* miss : {"Meter", "Meters ", "METERS", ""}) {
        EXPECT_EQ(Get1NamedResource(fourCC("TEXT"), pstr(miss)), nullptr) << miss;
    }
    EXPECT_EQ(Get1NamedResource(fourCC("PgTL"), pstr("Meters")), nullptr);   // other type
    EXPECT_EQ(Get1NamedResource(fourCC("TEXT"), nullptr), nullptr);
    EXPECT_EQ(Get1NamedResource(fourCC("BkCS"), pstr("Only\xa5")), nullptr);  // only in B

    UseResFile(999);   // not open: nothing changes
    EXPECT_EQ(ResError(), resFNotFound);
    EXPECT_EQ(CurResFile(), refA);
}

TEST_F(TwoMaps, IndexScanCoversOneTypeAndRefusesIndicesOutsideIt) {
    UseResFile(refA);
    ASSERT_EQ(Count1Resources(fourCC("TEXT")), 3);
    EXPECT_EQ(Count1Resources(fourCC("BkCS")), 0);
    const ResID expected[] = {128, 129, 130};
    // Indices run from 1, and here they yield the resources in ID order 128, 129, 130.
    for (int16_t i = 1; i <= 3; ++i) {
        Handle h = Get1IndResource(fourCC("TEXT"), i);
        ASSERT_NE(h, nullptr) << i;
        ResID id = 0;
        ResType type = 0;
        // Only the first byte is preset to 0xee, so name[0]==0 later shows that GetResInfo wrote
        // an empty name.
        unsigned char name[256] = {0xee};
        GetResInfo(h, &id, &type, name);
        EXPECT_EQ(id, expected[i - 1]);
        EXPECT_EQ(type, fourCC("TEXT"));
        if (i == 1) {
            EXPECT_EQ(std::memcmp(name, "\x06Meters", 7), 0);
        }
        if (i == 3) {
            EXPECT_EQ(name[0], 0);   // unnamed, and an empty resource
            EXPECT_EQ(GetHandleSize(h), 0);
        }
    }
    // Zero, negative indices and anything past the count of 3 all return nullptr.
    for (int16_t bad : {0, -1, 4, INT16_MIN, INT16_MAX}) {
        EXPECT_EQ(Get1IndResource(fourCC("TEXT"), bad), nullptr) << bad;
    }
    UseResFile(refB);
    EXPECT_EQ(Count1Resources(fourCC("TEXT")), 1);
    EXPECT_EQ(Count1Resources(fourCC("BkCS")), 1);
}

TEST_F(TwoMaps, ClosingTheCurrentMapFallsBackToTheOneOpenedBefore) {
    CFBundleCloseBundleResourceMap(b, refB);
    refB = -1;
    // Closing B makes A current again, so A's "Page" resource is found.
    EXPECT_EQ(CurResFile(), refA);
    EXPECT_NE(Get1NamedResource(fourCC("PgTL"), pstr("Page")), nullptr);
    CFBundleCloseBundleResourceMap(a, refA);
    refA = -1;
    // With no map open, CurResFile is 0 and lookups find nothing.
    EXPECT_EQ(CurResFile(), 0);
    EXPECT_EQ(Get1NamedResource(fourCC("PgTL"), pstr("Page")), nullptr);
    EXPECT_EQ(Count1Resources(fourCC("PgTL")), 0);
}

// GetResource looks through the current map and then the ones opened
// before it, never the ones opened after.
TEST_F(TwoMaps, GetResourceSearchesTheCurrentMapThenTheOlderOnes) {
    Handle fromA = GetResource(fourCC("PgTL"), 1000);   // current is B; only A has it
    ASSERT_NE(fromA, nullptr);
    EXPECT_EQ(ResError(), 0);
    EXPECT_EQ(bytesOf(fromA), (std::vector<unsigned char>{0xff, 0xfe, 0x00, 0x07}));
    // Get1Resource looks only in B, which has no PgTL 1000.
    EXPECT_EQ(Get1Resource(fourCC("PgTL"), 1000), nullptr);
    LoadResource(fromA);
    EXPECT_EQ(ResError(), 0);
    EXPECT_NE(GetResource(fourCC("BkCS"), 201), nullptr);
    UseResFile(refA);
    EXPECT_EQ(GetResource(fourCC("BkCS"), 201), nullptr);   // B was opened after A
    EXPECT_EQ(ResError(), resNotFound);
    Handle plain = NewHandle(1);
    // LoadResource on a handle that belongs to no resource sets resNotFound.
    LoadResource(plain);
    EXPECT_EQ(ResError(), resNotFound);
    DisposeHandle(plain);
}

TEST_F(TwoMaps, ReleasedAndDetachedHandles) {
    Handle first = Get1NamedResource(fourCC("BkCS"), pstr("Only\xa5"));
    ASSERT_NE(first, nullptr);
    // first must not be used after the release; the next lookup builds a new handle with the same
    // bytes.
    ReleaseResource(first);
    EXPECT_EQ(ResError(), 0);
    Handle again = Get1NamedResource(fourCC("BkCS"), pstr("Only\xa5"));   // made anew
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bytesOf(again), (std::vector<unsigned char>{7, 7}));
    DetachResource(again);
    ResID id = 5;
    // After detaching, GetResInfo fails with resNotFound and leaves id at 5.
    GetResInfo(again, &id, nullptr, nullptr);   // no longer a resource
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(id, 5);
    CFBundleCloseBundleResourceMap(b, refB);   // must not free the detached handle
    refB = -1;
    // The detached handle keeps its bytes after its map closes, and disposing of it is up to the
    // caller.
    EXPECT_EQ(bytesOf(again), (std::vector<unsigned char>{7, 7}));
    DisposeHandle(again);

    Handle plain = NewHandle(4);
    ReleaseResource(plain);   // not a resource: left alone
    EXPECT_TRUE(IsValidHandle(plain));
    DisposeHandle(plain);
}

TEST(MacResources, ABundleWithoutATableHasNoMap) {
    // The running test executable serves as a bundle with no resource table.
    CFURLRef url = CFURLCreateWithFileSystemPath("/proc/self/exe");
    CFBundleRef self = CFBundleCreate(nullptr, url);
    CFRelease(url);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(CFBundleOpenBundleResourceMap(self), -1);
    EXPECT_EQ(ResError(), resFNotFound);
    // A null bundle also yields -1.
    EXPECT_EQ(CFBundleOpenBundleResourceMap(nullptr), -1);
    CFRelease(self);
}

}  // namespace
