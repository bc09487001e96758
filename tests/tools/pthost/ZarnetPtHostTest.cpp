// zarnet-pthost on the real Zarnet.so, run as a user runs it: the product's
// settings as the host keeps them, its description, the host frameworks and
// services it needs, and its audio, which must be the VST face's sample for
// sample when both hosts make the same calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/core/ControlValueMapping.h"
#include "platform/FourCC.h"
#include "platform/protools/ProToolsAbi.h"
#include "platform/vst/host/VstHost.h"

// The shared tool runner's default tool is zarnet-render; calls here name
// the tool they run.
#define RENDER_TOOL_PATH PTHOST_TOOL_PATH
#include "tests/PrivateFolder.h"
#include "tests/tools/pthost/ToolFiles.h"
#include "tests/vst/ToolRun.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSeconds = 0.5;

// The chunk header fields as they sit in a settings file (native order).
protools::SFicPlugInChunk headerAt(const std::string& bytes, size_t offset) {
    protools::SFicPlugInChunk header{};
    if (offset + sizeof header <= bytes.size()) std::memcpy(&header, bytes.data() + offset, sizeof header);
    return header;
}

void putWord(std::string& bytes, size_t offset, uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

uint32_t bigEndianAt(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

// Where two renders differ: the count of differing samples, the first frame.
struct Difference {
    size_t samples = 0;
    size_t firstFrame = 0;
};

Difference compare(const Wav& a, const Wav& b) {
    Difference d;
    if (a.channels != b.channels || a.samples.empty() || a.samples[0].size() != b.samples[0].size()) {
        d.samples = SIZE_MAX;
        return d;
    }
    for (size_t c = 0; c < a.samples.size(); ++c) {
        for (size_t i = 0; i < a.samples[c].size(); ++i) {
            // Bit patterns: -0 and NaN must not pass for their neighbours.
            uint32_t x = 0, y = 0;
            std::memcpy(&x, &a.samples[c][i], 4);
            std::memcpy(&y, &b.samples[c][i], 4);
            if (x == y) continue;
            if (d.samples++ == 0 || i < d.firstFrame) d.firstFrame = i;
        }
    }
    return d;
}

std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << d.samples << " samples differ, the first at frame " << d.firstFrame;
}

// The VST face driven as the product drives its effect: the rate, resume,
// then the program; the built-in signal of kSeconds into *out in blocks of
// 512, as zarnet-pthost renders by default. Null when the module does not load.
std::unique_ptr<VstPlugin> renderAsTheProduct(double rate, int program, Wav* out) {
    VstHostConfig config;
    config.recordCalls = false;
    std::string error;
    std::unique_ptr<VstPlugin> vst = VstPlugin::load(ZARNET_BUNDLE_PATH, config, &error);
    EXPECT_NE(vst, nullptr) << error;
    if (!vst) return nullptr;
    vst->setSampleRate(static_cast<float>(rate));
    vst->resume();
    EXPECT_TRUE(vst->setProgram(program));
    const auto input = builtInSignal(kSeconds, rate);
    const size_t frames = input[0].size();
    out->channels = 2;
    out->rate = static_cast<int>(rate);
    out->samples.assign(2, std::vector<float>(frames));
    const float* in[] = {input[0].data(), input[1].data()};
    float* outs[] = {out->samples[0].data(), out->samples[1].data()};
    vst->render(in, outs, frames);
    return vst;
}

class ZarnetPtHost : public ::testing::Test {
protected:
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // zarnet-pthost on Zarnet.so over the built-in signal into `out`.
    ToolRun pthost(const std::vector<std::string>& options, const std::string& out = "pt.wav") {
        return onBundle(PTHOST_TOOL_PATH, options, out);
    }
    // zarnet-render on Zarnet.so, the same way.
    ToolRun render(const std::vector<std::string>& options, const std::string& out = "vst.wav") {
        return onBundle(ZARNET_RENDER_TOOL, options, out);
    }
    // Into `out` of the test's folder, overwritten when a case before made it.
    ToolRun onBundle(const char* tool, const std::vector<std::string>& options, const std::string& out) {
        std::vector<std::string> args = {"--plugin", ZARNET_BUNDLE_PATH, "--seconds", std::to_string(kSeconds),
                                         "--force"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(path(out));
        return runTool(args, tool);
    }
    // Settings saved by an instance made with `options`.
    std::string savedSettings(std::vector<std::string> options, const std::string& name) {
        options.insert(options.end(), {"--save-settings", path(name)});
        const ToolRun run = pthost(options, name + ".wav");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return fileBytes(dir / name);
    }

    PrivateFolder folder{"zarnet-pthost"};
    fs::path dir;
};

// ---- settings ----------------------------------------------------------------------------

constexpr size_t kElckSize = 144, kMidiSize = 76, kZrnpSize = 885100;
constexpr size_t kMidiAt = kElckSize, kZrnpAt = kElckSize + kMidiSize;
// The bank header's byte that the effect draws at random on every save and
// never reads: saved settings agree everywhere else.
constexpr size_t kRandomByte = 42;

std::string withoutRandomByte(std::string settings) {
    if (settings.size() > kZrnpAt + 56 + kRandomByte) settings[kZrnpAt + 56 + kRandomByte] = 0;
    return settings;
}

// The first offset where two byte strings differ (npos: none; a shorter one
// differs where it ends).
size_t firstDifference(const std::string& a, const std::string& b) {
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return x == a.end() && y == b.end() ? std::string::npos : static_cast<size_t>(x - a.begin());
}

// Every listed chunk in list order, each with the header the host gets: the
// controls, the MIDI node's ID and the effect's whole bank with the program
// chosen as its current one.
TEST_F(ZarnetPtHost, SettingsHoldControlsMIDINodeAndTheBankInListOrder) {
    const std::string saved = savedSettings({"--program", "5"}, "p5.settings");
    ASSERT_EQ(saved.size(), 885320u);
    struct Expected {
        size_t offset, size;
        uint32_t id;
    };
    for (const Expected& e : {Expected{0, kElckSize, fourCC("elck")}, Expected{kMidiAt, kMidiSize, fourCC("midi")},
                              Expected{kZrnpAt, kZrnpSize, fourCC("Zrnp")}}) {
        SCOPED_TRACE(e.offset);
        const protools::SFicPlugInChunk h = headerAt(saved, e.offset);
        EXPECT_EQ(h.size, static_cast<int32_t>(e.size));
        EXPECT_EQ(h.version, 1);
        EXPECT_EQ(h.manufacturerID, fourCC("OrvB"));
        EXPECT_EQ(h.productID, fourCC("ZrnQ"));
        EXPECT_EQ(h.typeID, fourCC("Ster"));
        EXPECT_EQ(h.chunkID, e.id);
        EXPECT_EQ(h.name[0], 0);
    }
    const unsigned char midiBody[] = {0x01, 0x01, 0x01, 0x01, 0x6C, 0x5F, 0x4E, 0x6F, 0x64, 0x65,
                                      0x20, 0x49, 0x44, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(saved.substr(kMidiAt + 56, kMidiSize - 56),
              std::string(reinterpret_cast<const char*>(midiBody), sizeof midiBody));

    // The bank: 44-byte header, 354 records of 2500 bytes, program 5 current.
    const std::string bank = saved.substr(kZrnpAt + 56);
    EXPECT_EQ(bigEndianAt(bank, 8), 44u);
    EXPECT_EQ(bigEndianAt(bank, 12), 354u);
    EXPECT_EQ(bigEndianAt(bank, 16), 2500u);
    EXPECT_EQ(bigEndianAt(bank, 20), 5u);
}

// The saved bank is byte for byte the one the VST face hands out after the
// same calls and the same render (the current record keeps its oscillators'
// phases), but for the random byte.
TEST_F(ZarnetPtHost, SavesTheBankTheVstFaceHoldsAfterTheSameRender) {
    std::string bank = savedSettings({"--program", "5"}, "p5.settings").substr(kZrnpAt + 56);
    Wav audio;
    const std::unique_ptr<VstPlugin> vst = renderAsTheProduct(44100.0, 5, &audio);
    ASSERT_NE(vst, nullptr);
    const std::vector<unsigned char> vstChunk = vst->chunk(false);
    std::string vstBank(vstChunk.begin(), vstChunk.end());
    ASSERT_EQ(vstBank.size(), bank.size());
    bank[kRandomByte] = vstBank[kRandomByte] = 0;
    EXPECT_EQ(firstDifference(bank, vstBank), std::string::npos);
    const Difference d = compare(readWav(dir / "p5.settings.wav"), audio);
    EXPECT_EQ(d.samples, 0u) << d;
}

// Settings loaded into a new instance come back byte for byte when it
// saves them, and it sounds like the instance that saved them.
TEST_F(ZarnetPtHost, LoadedSettingsSaveTheSameBytesAndSoundTheSame) {
    const std::string first = savedSettings({"--program", "29", "--param", "2=0.3"}, "first.settings");
    const ToolRun run = pthost({"--load-settings", path("first.settings"), "--save-settings", path("second.settings")},
                               "second.wav");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {"settings: chunk 'elck' 0", "settings: chunk 'midi' 0", "settings: chunk 'Zrnp' 0"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(firstDifference(withoutRandomByte(fileBytes(dir / "second.settings")), withoutRandomByte(first)),
              std::string::npos);
    const Difference d = compare(readWav(dir / "second.wav"), readWav(dir / "first.settings.wav"));
    EXPECT_EQ(d.samples, 0u) << d;
}

// A chunk of another maker or product, or an effect chunk too short for the
// bank, is refused on its own line and changes nothing: the instance saves
// what a new one saves.
TEST_F(ZarnetPtHost, ForeignOrShortChunksAreRefusedAndChangeNothing) {
    const std::string source = savedSettings({"--program", "9", "--param", "0=0.9"}, "source.settings");
    ASSERT_EQ(source.size(), 885320u);
    const std::string fresh = withoutRandomByte(savedSettings({}, "fresh.settings"));
    struct Case {
        const char* name;
        size_t offset, size;   // the chunk of `source` the file holds
        std::function<void(std::string&)> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"the bank from another maker", kZrnpAt, kZrnpSize,
         [](std::string& c) { putWord(c, 8, fourCC("OrvC")); }, "settings: chunk 'Zrnp' -7157"},
        {"the bank for another product", kZrnpAt, kZrnpSize,
         [](std::string& c) { putWord(c, 12, fourCC("ZrnR")); }, "settings: chunk 'Zrnp' -7157"},
        {"the controls for another product", 0, kElckSize,
         [](std::string& c) { putWord(c, 12, fourCC("ZrnR")); }, "settings: chunk 'elck' -7157"},
        {"the controls from another maker", 0, kElckSize,
         [](std::string& c) { putWord(c, 8, fourCC("OrvC")); }, "settings: chunk 'elck' -7157"},
        {"the bank cut to 1000 bytes", kZrnpAt, 56 + 1000,
         [](std::string& c) { putWord(c, 0, 56 + 1000); }, "settings: chunk 'Zrnp' -7157"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string chunk = source.substr(c.offset, c.size);
        c.spoil(chunk);
        std::ofstream(dir / "spoilt.settings", std::ios::binary) << chunk;
        const ToolRun run = pthost({"--load-settings", path("spoilt.settings"), "--save-settings", path("after.settings")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_EQ(firstDifference(withoutRandomByte(fileBytes(dir / "after.settings")), fresh), std::string::npos);
    }
}

// ---- description, frameworks and services -----------------------------------------------

TEST_F(ZarnetPtHost, DescribesTheProductsTypesControlsMetersAndChunks) {
    const ToolRun run = runTool({"--plugin", ZARNET_BUNDLE_PATH, "--describe"}, PTHOST_TOOL_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* expected[] = {
        "manufacturer: Orvelbox\n",
        "types before enabling: count 0 (answer 0), 5 listed\n"
        "type 1: 'AsMo' product 'ZrnQ' manufacturer 'OrvB' name \"Zarnet 1 ch\" (8: \"Zarnet 1\") 1 in 1 out key 1 "
        "property21 8192 property32 6\n"
        "type 2: 'AsSt' product 'ZrnQ' manufacturer 'OrvB' name \"Zarnet 2 ch\" (8: \"Zarnet 2\") 2 in 2 out key 1 "
        "property21 8192 property32 6\n"
        "type 3: 'Mono' product 'ZrnQ' manufacturer 'OrvB' name \"Zarnet\" (8: \"Zarnet\") 1 in 1 out key 3 "
        "property21 8192 property32 6\n"
        "type 4: 'Ster' product 'ZrnQ' manufacturer 'OrvB' name \"Zarnet\" (8: \"Zarnet\") 2 in 2 out key 3 "
        "property21 8192 property32 6\n"
        "type 5: 'MoSt' product 'ZrnQ' manufacturer 'OrvB' name \"Zarnet\" (8: \"Zarnet\") 1 in 2 out key 3 "
        "property21 8192 property32 6\n"
        "types after enabling key 3: count 3 (answer 0), 5 listed\n"
        "type 1: 'Mono'",
        "type 2: 'Ster'",
        "type 3: 'MoSt'",
        "type 4: 'AsMo'",
        "type 5: 'AsSt'",
        "instance of 'Ster', process 1\ncontrols: 8\n"
        "control 1: \"Master Bypass\" steps 2 kind 0 value -2147483648 \"\"\n"
        "control 2: \"Parameter1\" steps 10001 kind 8 value ",
        "control 8: \"Parameter7\" steps 10001 kind 8 value ",
        "meters: 0; meter 1 reads 0 (answer 0)\n"
        "chunks: 3\n"
        "chunk 1: 'elck' \"Complete Controls State\" size 144 (answer 0)\n"
        "chunk 2: 'midi' \"MIDI Connection Data\" size 76 (answer 0)\n"
        "chunk 3: 'Zrnp' \"Zarnet Controls Data\" size 885100 (answer 0)\n",
    };
    for (const char* part : expected) EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

// --describe shows the instance as the options made it: with --program P
// each control holds what the VST face's parameter holds in program P (in
// the host's 32-bit terms). The product names the controls "Parameter1" on
// and joins the effect's value text and unit ("15.00ms" in program 0).
TEST_F(ZarnetPtHost, DescribesTheChosenProgramsControls) {
    std::set<std::string> described;
    for (const int program : {0, 5, 33, 295}) {
        SCOPED_TRACE(program);
        const ToolRun run =
            runTool({"--plugin", ZARNET_BUNDLE_PATH, "--program", std::to_string(program), "--describe"},
                    PTHOST_TOOL_PATH);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        VstHostConfig config;
        config.recordCalls = false;
        std::string error;
        const std::unique_ptr<VstPlugin> vst = VstPlugin::load(ZARNET_BUNDLE_PATH, config, &error);
        ASSERT_NE(vst, nullptr) << error;
        vst->setSampleRate(44100.0f);
        ASSERT_TRUE(vst->setProgram(program));
        EXPECT_NE(run.output.find("\nprogram " + std::to_string(program) + " \"" + vst->programName(program) +
                                  "\"\n"),
                  std::string::npos)
            << run.output;
        std::string controls;
        for (int k = 0; k < 7; ++k) {
            char line[128];
            std::snprintf(line, sizeof line, "\ncontrol %d: \"Parameter%d\" steps 10001 kind 8 value %d \"", k + 2,
                          k + 1, DoubleRangeToLong(vst->getParameter(k), 0.0, 1.0));
            const size_t at = run.output.find(line);
            EXPECT_NE(at, std::string::npos) << line << run.output;
            if (at != std::string::npos) controls += run.output.substr(at, run.output.find('\n', at + 1) - at);
        }
        described.insert(controls);
        if (program == 0) {
            EXPECT_NE(controls.find("\ncontrol 2: \"Parameter1\" steps 10001 kind 8 value -1073741824 \"15.00ms\""),
                      std::string::npos)
                << controls;
        }
    }
    EXPECT_EQ(described.size(), 4u) << "two programs described alike";
}

TEST_F(ZarnetPtHost, NeedsTheHostsFrameworksButNotItsServices) {
    ToolRun run = pthost({"--without", "dsi"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("NewMachOPlugIn answered -9065"), std::string::npos) << run.output;
    run = pthost({"--without", "dae"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("creating a process of type 'Ster' failed: -9064"), std::string::npos) << run.output;

    // Without the automation or the MIDI service the audio is the same.
    const std::vector<std::string> options = {"--program", "60", "--param", "1=0.4", "--automate", "0=0.8@0.2"};
    run = pthost(options, "with.wav");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Wav with = readWav(dir / "with.wav");
    for (const char* service : {"--no-sds", "--no-midi"}) {
        SCOPED_TRACE(service);
        std::vector<std::string> without = options;
        without.push_back(service);
        run = pthost(without, "without.wav");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Difference d = compare(readWav(dir / "without.wav"), with);
        EXPECT_EQ(d.samples, 0u) << d;
    }
}

// ---- audio ------------------------------------------------------------------------------------

// The product renders what the VST face renders, bit for bit, when both get
// the same program, parameter floats (values of 0.002 and up, or 0, pass the
// host's 32-bit mapping unchanged), tempo and blocks: real-time blocks of
// the host's length, offline passes in blocks of 128, 32-frame blocks when
// the host length is not taken; a change during the render falls on the
// same block boundary in both.
TEST_F(ZarnetPtHost, RendersTheVstFacesSamplesAt44100) {
    struct Case {
        const char* name;
        std::vector<std::string> pt, vst;
    };
    const Case cases[] = {
        {"program 0 in blocks of 512", {"--program", "0"}, {"--program", "0"}},
        {"program 5 in blocks of 1024", {"--program", "5", "--block", "1024"}, {"--program", "5", "--block", "1024"}},
        {"program 25 in blocks of 100", {"--program", "25", "--block", "100"}, {"--program", "25", "--block", "100"}},
        {"program 29 offline", {"--type", "AsSt", "--program", "29"}, {"--program", "29", "--block", "128"}},
        {"program 29 in 32-frame blocks", {"--no-vqta", "--program", "29"}, {"--program", "29", "--block", "32"}},
        {"a delay with parameters", {"--program", "33", "--param", "0=0.25", "--param", "3=0.002", "--param", "6=0"},
         {"--program", "33", "--param", "0=0.25", "--param", "3=0.002", "--param", "6=0"}},
        {"granular at tempo 90", {"--program", "150", "--tempo", "90", "--block", "64"},
         {"--program", "150", "--tempo", "90", "--block", "64"}},
        {"pitch shift, offline with a parameter", {"--type", "AsSt", "--program", "220", "--param", "1=0.75"},
         {"--program", "220", "--param", "1=0.75", "--block", "128"}},
        {"pitch track", {"--program", "250"}, {"--program", "250"}},
        {"tremolo automated", {"--program", "295", "--block", "256", "--automate", "1=0.7@0.1", "--automate", "0=0.1@0.3"},
         {"--program", "295", "--block", "256", "--automate", "1=0.7@0.1", "--automate", "0=0.1@0.3"}},
        {"the last program", {"--program", "353", "--block", "333"}, {"--program", "353", "--block", "333"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun run = pthost(c.pt);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
        run = render(c.vst);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Wav pt = readWav(dir / "pt.wav"), vst = readWav(dir / "vst.wav");
        ASSERT_EQ(pt.channels, 2);
        const Difference d = compare(pt, vst);
        EXPECT_EQ(d.samples, 0u) << d;
    }
}

// Every program of the bank, chosen through the product's settings chunk,
// sounds as the VST face's program chosen directly, in the long blocks where
// the first block after the choice reaches past a delay row's time (a delay
// line that starts with a crossfade differs from one that does not). The
// pairs run a few at a time; 0.1 s holds the first blocks and a few more.
TEST_F(ZarnetPtHost, EveryProgramSoundsAsTheVstFacesInLongBlocks) {
    constexpr int kPrograms = 354;
    constexpr int kWorkers = 3;
    const std::vector<std::string> blocks = {"1000", "1024"};
    const int pairs = kPrograms * static_cast<int>(blocks.size());
    std::atomic<int> next{0};
    std::mutex failuresHeld;
    std::vector<std::string> failures;
    auto worker = [&](int id) {
        const std::string pt = "pt" + std::to_string(id) + ".wav", vst = "vst" + std::to_string(id) + ".wav";
        for (int k = next.fetch_add(1); k < pairs; k = next.fetch_add(1)) {
            const std::string program = std::to_string(k % kPrograms);
            const std::string& block = blocks[static_cast<size_t>(k / kPrograms)];
            const std::vector<std::string> options = {"--program", program, "--block", block, "--seconds", "0.1"};
            std::vector<std::string> ptOptions = {"--type", "Ster"};
            ptOptions.insert(ptOptions.end(), options.begin(), options.end());
            const ToolRun a = pthost(ptOptions, pt);
            const ToolRun b = render(options, vst);
            std::string failure;
            if (a.exitCode != 0 || b.exitCode != 0) {
                failure = a.output + b.output;
            } else {
                const Difference d = compare(readWav(dir / pt), readWav(dir / vst));
                if (d.samples != 0) {
                    std::ostringstream text;
                    text << d;
                    failure = text.str();
                }
            }
            if (!failure.empty()) {
                const std::lock_guard<std::mutex> hold(failuresHeld);
                failures.push_back("program " + program + ", block " + block + ": " + failure);
            }
        }
    };
    std::vector<std::thread> workers;
    for (int id = 0; id < kWorkers; ++id) workers.emplace_back(worker, id);
    for (std::thread& t : workers) t.join();
    EXPECT_TRUE(failures.empty()) << failures.size() << " programs differ, the first: " << (failures.empty() ? "" : failures.front());
}

// The one-channel types, which the VST face has no match for, agree with
// each other in blocks of 128: the effect gets one channel in both.
TEST_F(ZarnetPtHost, RendersTheOneChannelTypesAlike) {
    for (const auto& [type, out] : {std::pair{"Mono", "mono.wav"}, std::pair{"AsMo", "asmo.wav"}}) {
        const ToolRun run = pthost({"--type", type, "--program", "29", "--block", "128"}, out);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    const Wav mono = readWav(dir / "mono.wav");
    ASSERT_EQ(mono.channels, 1);
    const Difference d = compare(readWav(dir / "asmo.wav"), mono);
    EXPECT_EQ(d.samples, 0u) << d;
    Wav input;
    input.channels = 1;
    input.samples = {builtInSignal(kSeconds, 44100.0)[0]};
    EXPECT_GT(compare(mono, input).samples, mono.samples[0].size() / 2) << "the input passed through";
}

// A program change by MIDI at frame 0 sounds as the program chosen before
// rendering, which differs from the first program; note-ons and note-offs
// change nothing.
TEST_F(ZarnetPtHost, RendersAProgramChangeByMIDIAsTheProgramAndIgnoresNotes) {
    struct Run {
        const char* out;
        std::vector<std::string> options;
    };
    for (const Run& r : {Run{"program5.wav", {"--program", "5"}}, Run{"change5.wav", {"--midi", "C0 05@0"}},
                         Run{"program0.wav", {}},
                         Run{"notes.wav", {"--midi", "90 40 7F@100", "--midi", "80 40 00@5000", "--midi", "90 3C 60@9000"}}}) {
        const ToolRun run = pthost(r.options, r.out);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    }
    const Wav program5 = readWav(dir / "program5.wav"), program0 = readWav(dir / "program0.wav");
    Difference d = compare(readWav(dir / "change5.wav"), program5);
    EXPECT_EQ(d.samples, 0u) << d;
    d = compare(readWav(dir / "notes.wav"), program0);
    EXPECT_EQ(d.samples, 0u) << d;
    EXPECT_GT(compare(program5, program0).samples, program5.samples[0].size()) << "program 5 sounds as program 0";
}

// At another rate than the records' the order of the calls matters: the
// product tells the effect the rate, resumes it, then restores its bank with
// the program chosen, and a VST host making those calls in that order gets
// the same samples. (zarnet-render chooses the program before it resumes:
// programs 21 and 343 then sound otherwise at 48000.)
TEST_F(ZarnetPtHost, RendersAt48000AsTheVstFaceCalledInTheSameOrder) {
    for (const int program : {0, 21, 29, 250, 343}) {
        SCOPED_TRACE(program);
        const ToolRun run = pthost({"--rate", "48000", "--program", std::to_string(program)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Wav pt = readWav(dir / "pt.wav");
        EXPECT_EQ(pt.rate, 48000);

        Wav expected;
        ASSERT_NE(renderAsTheProduct(48000.0, program, &expected), nullptr);
        const Difference d = compare(pt, expected);
        EXPECT_EQ(d.samples, 0u) << d;
    }
}

}  // namespace
