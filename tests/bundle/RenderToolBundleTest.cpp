// zarnet-render with Zarnet.so, as a new user meets it: the program list with
// categories, programs chosen by name or index, the empty slot and unknown
// names; and the reading of categories from the bank chunk, damaged chunks
// included.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "patch/ZrnChunkHeader.h"
#include "platform/vst/host/VstHost.h"
#include "tests/vst/ToolRun.h"
#include "tools/zarnet-render/ProgramList.h"
#include "tests/PrivateFolder.h"

namespace {

namespace fs = std::filesystem;

// Splits text at newlines; a final newline adds no empty line, so the count of lines equals the
// count of printed programs.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Reads the whole file as raw bytes, so two renders can be compared byte for byte.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own private folder for the files it renders; SetUp stops the test if no
// folder could be made.
struct RenderZarnet : ::testing::Test {
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    }
    // Builds the arguments in a fixed order (plugin, a quarter second of length, the caller's
    // options), with the output path always last.
    ToolRun render(const std::string& out, std::vector<std::string> options) {
        std::vector<std::string> args = {"--plugin", ZARNET_BUNDLE_PATH, "--seconds", "0.25"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back((dir / out).string());
        return runTool(args);
    }
    PrivateFolder folder{"zarnet-render-bundle"};
    fs::path dir;
};

TEST_F(RenderZarnet, ListShowsEveryProgramWithItsCategory) {
    ToolRun run = runTool({"--plugin", ZARNET_BUNDLE_PATH, "--list"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> all = lines(run.output);
    // One line per program, indices 0 to 353.
    ASSERT_EQ(all.size(), 354u);
    EXPECT_EQ(all.front(), "0\tAssorted FX\tAlpha Double");
    EXPECT_EQ(all.back(), "353\tVibrato\tVibrato 2");
    // The empty slot still gets its line, with both tabs and nothing in either field.
    EXPECT_EQ(all[326], "326\t\t");  // the slot no factory preset fills

    // Every other line is index, category, name; a category is one run of
    // programs, and there are 24 of them.
    std::set<std::string> seen;
    std::string previous;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Skipped because its empty category and name would fail the checks below.
        if (i == 326) continue;
        const std::string& line = all[i];
        // If the line has no tab, tab1 is npos, tab1 + 1 wraps to 0 and the second find also gives
        // npos, so the assert below catches both missing tabs.
        const auto tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, tab1), std::to_string(i));
        const std::string category = line.substr(tab1 + 1, tab2 - tab1 - 1);
        EXPECT_FALSE(category.empty()) << line;
        EXPECT_GT(line.size(), tab2 + 1) << line;
        // A category met again after a different one fails the insert, so each category must
        // appear as one unbroken run.
        if (category != previous) {
            EXPECT_TRUE(seen.insert(category).second) << line;
        }
        previous = category;
    }
    EXPECT_EQ(seen.size(), 24u);
}

TEST_F(RenderZarnet, NameAndIndexRenderTheSameBytesAndTheSummaryNamesTheProgram) {
    const ToolRun byName = render("name.wav", {"--program", "Alpha Double"});
    const ToolRun byIndex = render("index.wav", {"--program", "0"});
    const ToolRun byDefault = render("default.wav", {});
    const ToolRun other = render("other.wav", {"--program", "Vibrato 2"});
    for (const ToolRun* run : {&byName, &byIndex, &byDefault, &other})
        ASSERT_EQ(run->exitCode, 0) << run->output;
    // A host shows program 0 first; so does the tool without --program.
    for (const ToolRun* run : {&byName, &byIndex, &byDefault})
        EXPECT_NE(run->output.find(": program 0 \"Alpha Double\", peak "), std::string::npos)
            << run->output;
    EXPECT_NE(other.output.find(": program 353 \"Vibrato 2\", peak "), std::string::npos)
        << other.output;

    const std::string name = fileBytes(dir / "name.wav");
    // Larger than a 44-byte header plus 11025 frames of two 4-byte samples; 11025 frames is 0.25 s
    // at 44100 Hz.
    EXPECT_GT(name.size(), 44u + 2u * 4u * 11025u);
    // Name, index and no option all pick program 0, so the rendered files must match exactly;
    // another program must differ.
    EXPECT_EQ(name, fileBytes(dir / "index.wav"));
    EXPECT_EQ(name, fileBytes(dir / "default.wav"));
    EXPECT_NE(name, fileBytes(dir / "other.wav"));
}

TEST_F(RenderZarnet, EmptySlotWarnsAndUnknownNamesAreUsageErrors) {
    // An empty slot is still rendered and exits with 0, but warns first and prints an empty quoted
    // name in the summary.
    const ToolRun empty = render("empty.wav", {"--program", "326"});
    EXPECT_EQ(empty.exitCode, 0) << empty.output;
    EXPECT_NE(empty.output.find("warning: program 326 is an empty slot: it has no name and no "
                                "category"),
              std::string::npos)
        << empty.output;
    EXPECT_NE(empty.output.find(": program 326 \"\", peak "), std::string::npos) << empty.output;

    // A name that is none of the programs', or the beginning of several
    // ("Random" of nine), or an index past the bank.
    for (const char* program : {"No Such Program", "Random", "354"}) {
        // Every case is a usage error: exit code 2, a message that begins with the tool and option
        // name, no render summary and no output file.
        const ToolRun run = render("none.wav", {"--program", program});
        EXPECT_EQ(run.exitCode, 2) << program << "\n" << run.output;
        EXPECT_EQ(run.output.rfind("zarnet-render: --program: ", 0), 0u) << run.output;
        EXPECT_EQ(run.output.find("peak"), std::string::npos) << run.output;
        // Each run fails before writing, so none.wav never exists, even after earlier cases in the
        // loop.
        EXPECT_FALSE(fs::exists(dir / "none.wav"));
    }
}

// The categories come from the effect's own bank chunk; a chunk that is not
// a whole, sound one gives none, and nothing is read out of its bounds.
TEST(BankChunkCategories, ReadsTheBankAndRefusesDamagedChunks) {
    std::string error;
    // Loads the effect directly, without the tool, to read its bank chunk.
    auto plugin = VstPlugin::load(ZARNET_BUNDLE_PATH, {}, &error);
    ASSERT_NE(plugin, nullptr) << error;
    // chunk(false) gives the bank, which must be exactly kBankChunkSize bytes; chunk(true) gives
    // the program chunk that is refused below.
    const std::vector<unsigned char> bank = plugin->chunk(false);
    ASSERT_EQ(bank.size(), static_cast<std::size_t>(kBankChunkSize));
    const std::vector<std::string> categories = bankChunkCategories(bank, kNumPrograms);
    ASSERT_EQ(categories.size(), static_cast<std::size_t>(kNumPrograms));
    EXPECT_EQ(categories[0], "Assorted FX");
    EXPECT_EQ(categories[353], "Vibrato");
    EXPECT_EQ(listPrograms(*plugin)[164].category, "Limiter");

    // Copies the bank and writes value big-endian at offset, most significant byte first;
    // 0x41424344 becomes bytes 41 42 43 44.
    auto withWord = [&](std::size_t offset, uint32_t value) {
        std::vector<unsigned char> b = bank;
        for (int i = 0; i < 4; ++i)
            b[offset + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
        return b;
    };
    // Fills every category field with 'x' and no terminator; the reader must stop at the field's
    // end, giving exactly kCategoryNameSize characters.
    std::vector<unsigned char> unterminated = bank;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kNumPrograms); ++k)
        for (int i = 0; i < kCategoryNameSize; ++i)
            unterminated[kChunkHeaderSize + k * sizeof(ZrnPreset) +
                         offsetof(ZrnPreset, categorySav) + i] = 'x';
    const std::vector<std::string> full = bankChunkCategories(unterminated, kNumPrograms);
    ASSERT_EQ(full.size(), static_cast<std::size_t>(kNumPrograms));
    EXPECT_EQ(full[0], std::string(kCategoryNameSize, 'x'));

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int programs;
    };
    // Each damaged chunk, wrong program count or program chunk must yield an empty list rather
    // than partial categories; the case names say which header word each offset rewrites.
    const Case refused[] = {
        {"cut by a byte", std::vector<unsigned char>(bank.begin(), bank.end() - 1), kNumPrograms},
        {"header only", std::vector<unsigned char>(bank.begin(), bank.begin() + 44), kNumPrograms},
        {"empty", {}, kNumPrograms},
        {"another magic", withWord(0, 0x41424344u), kNumPrograms},
        {"one record fewer", withWord(12, kNumPrograms - 1), kNumPrograms},
        {"records too short for a category", withWord(16, 2404u), kNumPrograms},
        {"a header of 4 GB", withWord(8, 0xFFFFFFFFu), kNumPrograms},
        {"records of 4 GB", withWord(16, 0xFFFFFFFFu), kNumPrograms},
        {"a plug-in with other program counts", bank, 353},
        {"a program chunk", plugin->chunk(true), kNumPrograms},
    };
    for (const Case& c : refused)
        EXPECT_TRUE(bankChunkCategories(c.bytes, c.programs).empty()) << c.what;
}

}  // namespace
