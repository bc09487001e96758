// How the effect answers a host: identity, capabilities, pins, program
// names, parameter texts and the private opcodes.
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/effect/CommaLocale.h"
#include "tests/effect/RecordingEditor.h"
#include "tests/effect/EffectFixture.h"

namespace {

// Each test edits the effect's current preset in place through record(), so the effect reads those
// edits on its next call; hostText reads answers back the way a host would, through the
// dispatcher.
struct VstFace : EffectFixture {
    ZrnPreset& record() { return *effect->getCurrentPreset(); }
    // Makes slider s used, with a caption and a value.
    void useSlider(int s, const char* caption, float value = 0.0f) {
        // A control number in the slider's first marked entry makes the slider count as used;
        // FreeSliderTexts sets that entry to 0 to mark a slider free.
        record().panel.marked[s][0] = static_cast<int16_t>(AZrn::controlNumber(0, 8));
        // Clearing the whole caption first keeps no bytes of an earlier, longer caption; copying
        // at most kCaptionSize bytes with no terminator lets a caption fill the field exactly, as
        // the 32-character case needs.
        std::memset(record().panel.kDescS[s], 0, kCaptionSize);
        std::memcpy(record().panel.kDescS[s], caption, strnlen(caption, kCaptionSize));
        record().panel.sliderCurrent[s] = value;
    }
    // The '#' fill makes an answer the effect leaves unterminated show up as trailing '#' in the
    // string, and strnlen stops at 256 so a missing NUL never reads past the buffer.
    std::string hostText(VstInt32 opcode, VstInt32 index = 0) {
        char buffer[256];
        std::memset(buffer, '#', sizeof buffer);
        effect->dispatcher(opcode, index, 0, buffer, 0.0f);
        return std::string(buffer, strnlen(buffer, sizeof buffer));
    }
};

TEST_F(VstFace, IdentityAnswers) {
    EXPECT_EQ(hostText(effGetEffectName), "Zarnet");
    EXPECT_EQ(hostText(effGetProductString), "Zarnet");
    EXPECT_EQ(hostText(effGetVendorString), "Orvelbox, Inc.");
    EXPECT_EQ(effect->dispatcher(effGetVendorVersion, 0, 0, nullptr, 0.0f), 0x10103);
    EXPECT_EQ(effect->dispatcher(effGetPlugCategory, 0, 0, nullptr, 0.0f), kPlugCategEffect);
}

TEST_F(VstFace, CanDoComparesExactly) {
    const struct {
        const char* text;
        VstIntPtr answer;
    } cases[] = {{"receiveVstEvents", 1},   {"receiveVstMidiEvent", 1}, {"receiveVstEventsx", -1},
                 {"ReceiveVstEvents", -1},  {"receivevstmidievent", -1}, {"", -1},
                 {"sendVstMidiEvent", -1}};
    for (const auto& c : cases) {
        char text[64];
        // dispatcher takes a writable pointer, so each text is copied into a local buffer. The
        // cases show the match is exact and case-sensitive: a trailing 'x' or a changed letter
        // case answers -1.
        std::strcpy(text, c.text);
        EXPECT_EQ(effect->dispatcher(effCanDo, 0, 0, text, 0.0f), c.answer) << c.text;
    }
}

TEST_F(VstFace, PinsAreAStereoPair) {
    VstPinProperties pin{};
    ASSERT_EQ(effect->dispatcher(effGetInputProperties, 1, 0, &pin, 0.0f), 1);
    EXPECT_STREQ(pin.label, "Zarnet input 2");
    EXPECT_STREQ(pin.shortLabel, "in 2");
    EXPECT_EQ(pin.flags, kVstPinIsActive | kVstPinIsStereo);
    ASSERT_EQ(effect->dispatcher(effGetOutputProperties, 0, 0, &pin, 0.0f), 1);
    EXPECT_STREQ(pin.label, "Zarnet output 1");
    EXPECT_STREQ(pin.shortLabel, "out 1");
    // With one stereo pair per direction, only indices 0 and 1 are valid. For 2 and -1 both calls
    // must return false and leave the struct's label empty.
    for (VstInt32 index : {2, -1}) {
        VstPinProperties untouched{};
        EXPECT_FALSE(effect->getInputProperties(index, &untouched));
        EXPECT_FALSE(effect->getOutputProperties(index, &untouched));
        EXPECT_EQ(untouched.label[0], 0);
    }
}

TEST_F(VstFace, FreeSliderTexts) {
    record().panel.marked[4][0] = 0;
    EXPECT_EQ(hostText(effGetParamName, 4), "---");
    EXPECT_EQ(hostText(effGetParamLabel, 4), "");
    EXPECT_EQ(hostText(effGetParamDisplay, 4), " ");
}

TEST_F(VstFace, CaptionSplitsAtItsLastBlank) {
    const struct {
        const char* caption;
        const char* name;
        const char* label;
    } cases[] = {{"Freq Hz", "Freq", "Hz"},
                 {"Delay Time ms", "Delay Time", "ms"},
                 {"Depth ", "Depth", ""},
                 {" Depth", " Depth", " "},
                 {"Mix", "Mix", " "},
                 {"", "", " "}};
    // For example, "Delay Time ms" splits at its last blank into "Delay Time" and "ms", while
    // "Depth " gives an empty label. A caption with no blank, or whose only blank leads, gets the
    // label " ".
    for (const auto& c : cases) {
        useSlider(2, c.caption);
        char name[64], label[64];
        effect->getParameterName(2, name);
        effect->getParameterLabel(2, label);
        EXPECT_STREQ(name, c.name) << '"' << c.caption << '"';
        EXPECT_STREQ(label, c.label) << '"' << c.caption << '"';
    }
    // A caption that fills all 32 bytes without a NUL is read as 32 characters.
    std::memset(record().panel.kDescS[2], 'a', kCaptionSize);
    char name[64];
    effect->getParameterName(2, name);
    EXPECT_EQ(std::string(name), std::string(32, 'a'));
}

TEST_F(VstFace, DisplayShowsTwoDecimalsInEveryLocale) {
    useSlider(0, "Gain dB", 2.0f);
    useSlider(1, "Time ms", -1234.567f);
    char text[64];
    effect->getParameterDisplay(0, text);
    EXPECT_STREQ(text, "2.00");
    effect->getParameterDisplay(1, text);
    // -1234.567 rounds to two decimals as -1234.57.
    EXPECT_STREQ(text, "-1234.57");
    // Through the host the text is cut to what the interface allows.
    EXPECT_LE(hostText(effGetParamDisplay, 1).size(), 7u);

    // useCommaLocale switches LC_NUMERIC to a locale whose decimal mark is a comma, so a display
    // that used the locale would give "2,00".
    const char* found = zarnet::test::useCommaLocale();
    ASSERT_NE(found, nullptr) << "no locale with a decimal comma could be had (is localedef installed?)";
    effect->getParameterDisplay(0, text);
    // The "C" locale is restored before the check, so later tests never run with the comma locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_STREQ(text, "2.00") << found;
}

TEST_F(VstFace, ProgramNamesKeepSixtyThreeCharacters) {
    const std::string longName(70, 'n');
    std::vector<char> name(longName.begin(), longName.end());
    name.push_back(0);
    // A 70-character name is kept as its first 63 characters in nameSav, in the text posted to the
    // editor and in getProgramName.
    effect->setProgramName(name.data());
    EXPECT_EQ(std::string(effect->getCurrentPreset()->nameSav), std::string(63, 'n'));
    char posted[kPresetNameSize];
    EXPECT_EQ(editorOf(*effect).postedPresetName(posted), 0);
    EXPECT_EQ(std::string(posted), std::string(63, 'n'));
    // Idle time takes the posted name, so a second read answers -1.
    effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(editorOf(*effect).postedPresetName(posted), -1);
    char text[256];
    effect->getProgramName(text);
    EXPECT_EQ(std::string(text), std::string(63, 'n'));
    char indexed[256] = "untouched";
    // Only the second argument is checked: 99 in the first is accepted, while 354 or -1 in the
    // second return false and leave the buffer unchanged.
    EXPECT_TRUE(effect->getProgramNameIndexed(99, 0, indexed));
    EXPECT_EQ(std::string(indexed), std::string(63, 'n'));
    char refused[16] = "untouched";
    EXPECT_FALSE(effect->getProgramNameIndexed(0, 354, refused));
    EXPECT_FALSE(effect->getProgramNameIndexed(0, -1, refused));
    EXPECT_STREQ(refused, "untouched");
    // A host receives what its buffer holds: 23 characters and the NUL.
    EXPECT_EQ(hostText(effGetProgramName), std::string(23, 'n'));
}

TEST_F(VstFace, HostRatesAndBlockSizesAreChecked) {
    for (float rate : {0.0f, -44100.0f, std::nanf(""), 1.0e9f}) {
        effect->dispatcher(effSetSampleRate, 0, 0, nullptr, rate);
        // A rate of zero, a negative rate, NaN or 1e9 is refused and the rate stays 44100; 384000
        // is accepted.
        EXPECT_EQ(effect->getSampleRate(), 44100.0f) << rate;
    }
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, 384000.0f);
    EXPECT_EQ(effect->getSampleRate(), 384000.0f);

    // A huge block is given buffers of the largest size; the rest is rendered
    // in pieces.
    effect->dispatcher(effSetBlockSize, 0, 1 << 24, nullptr, 0.0f);
    EXPECT_EQ(effect->getBlockSize(), 16384);
    EXPECT_EQ(effect->getEngine()->blockSize, 16384);
    std::vector<float> in(20000, 0.1f), outL(20000, 9.0f), outR(20000, 9.0f);
    // Since 20000 is larger than the 16384-sample buffers, the last output sample changes only if
    // the remaining 3616 samples are rendered in a further piece.
    renderBlock(*effect, in.data(), in.data(), outL.data(), outR.data(), 20000);
    EXPECT_NE(outL.back(), 9.0f);
}

TEST_F(VstFace, PrivateOpcodes) {
    RecordingEditor* editor = &editorOf(*effect);
    // Opcode -13 answers the editor's lastClicked value, which is 0 before any click and 3 after
    // it is stored.
    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 0);
    editor->lastClicked.store(3);
    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 3);

    EXPECT_EQ(effect->dispatcher(-2, 10, 20, nullptr, 0.0f), 1);  // a click is always handled
    // Unused opcodes, and every one below -13, answer 0 and reach nothing,
    // whatever `ptr` holds.
    uint32_t scratch[16] = {};
    for (VstInt32 opcode : {-4, -7, -8, -9, -10, -14, -1000}) {
        EXPECT_EQ(effect->dispatcher(opcode, 1, 1, scratch, 1.0f), 0) << opcode;
    }
    // Neither a picture nor a redraw reached the editor, and the scratch words stay zero, so none
    // of these opcodes wrote through ptr.
    EXPECT_EQ(editor->pictures.load(), 0);
    EXPECT_EQ(editor->redraws.load(), 0);
    for (uint32_t word : scratch) EXPECT_EQ(word, 0u);
    // The engine's clip flag is set, but with the window closed opcodes -5 and -6 answer 0 and
    // post no clip light.
    effect->setClipIndicator();
    EXPECT_EQ(effect->dispatcher(-5, 0, 0, nullptr, 0.0f), 0);  // closed window shows nothing
    EXPECT_EQ(effect->dispatcher(-6, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(editor->postedClipLight(), 0);
    EXPECT_EQ(effect->getEngine()->clipIndicatorOn, 1);

    // Label text: handed out by address, readable after the call.
    useSlider(5, "Rate Hz", 1.0f);
    char* reply = nullptr;
    // Opcode -12 writes into *ptr the address of the label text, "Hz" for slider 5's caption "Rate
    // Hz".
    EXPECT_EQ(effect->dispatcher(-12, 5, 0, &reply, 0.0f), 0);
    ASSERT_NE(reply, nullptr);
    EXPECT_STREQ(reply, "Hz");
    char* refused = nullptr;
    effect->dispatcher(-12, 7, 0, &refused, 0.0f);
    // Both calls hand out the same buffer, so the reply for unused slider 7 overwrites the earlier
    // text: the first pointer now reads "".
    EXPECT_EQ(refused, reply);
    EXPECT_STREQ(refused, "");
    EXPECT_EQ(effect->dispatcher(-11, 0, 0, nullptr, 0.5f), 0);  // no place for the address
}

}  // namespace
