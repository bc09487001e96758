#include "tests/presets/CategorySuite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "presets/FactoryPresets.h"

std::vector<CategoryCase> builtCategories() {
    return {
        {.name = "Assorted FX", .fill = fillAssortedPresets, .first = 0, .count = 22,
         .rowsInFull = {18},
         .onesPastListEnd = {18},
         .linksIntoOffRows = {11, 12},
         .dryRowsWithFrequency = {9, 10},
         // Loading applies every link, those into off rows too: the gates'
         // "Tempo BPM" (239.99998) and "Transit. Slope" (1000) reach rows 4
         // and 5 of 11 and row 5 of 12.
         .loadChanges = {{11, [](ZrnPreset& e) {
                              e.fBtn[4] = 1;
                              e.freq[4] = 239.99998f * 0.125f;
                              e.modAmp[4][0] = 1000.0f * 0.01f;
                          }},
                         {11, [](ZrnPreset& e) {
                              e.fBtn[5] = 1;
                              e.freq[5] = 239.99998f * 0.0625f;
                              e.modAmp[5][0] = 1000.0f * 0.01f;
                          }},
                         {12, [](ZrnPreset& e) {
                              e.fBtn[5] = 1;
                              e.freq[5] = 239.99998f * 0.0625f;
                              e.modAmp[5][0] = 1000.0f * 0.01f;
                          }}}},
        {.name = "Chorus", .fill = fillChorusPresets, .first = 22, .count = 8},
        {.name = "Delay", .fill = fillDelayPresets, .first = 30, .count = 24,
         .flags0x300 = {31, 41}},
        {.name = "Envelope Follower", .fill = fillEnvelopeFollowerPresets, .first = 54, .count = 13,
         .rowsInFull = {62},
         .onesPastListEnd = {62},
         // EnvRemover's rows 0 and 1 store 50 ms while their slider stands at
         // 50.03: loading moves both rows, every form of their time, to the
         // slider.
         .loadChanges = {{62, [](ZrnPreset& e) {
             const float ms = 50.03f;
             for (int r : {0, 1}) {
                 e.TC[r] = ms * 0.001f * 44100.0f;
                 e.filterFreq[r] = ms;
                 e.DCoffset[r] = ms * 0.01f;
                 e.phaseDist[r] = ms * 0.01f;
                 e.quant[r] = ms;
             }
             e.envFolFract[0] = static_cast<float>(std::exp(std::log(0.5) / static_cast<double>(e.TC[0])));
         }}}},
        {.name = "Flanger", .fill = fillFlangerPresets, .first = 121, .count = 19},
        // Row 7 of 141 has no source: its outputs sit on a dry-mix slider but
        // carry nothing.
        {.name = "FM", .fill = fillFMPresets, .first = 140, .count = 6,
         .codeZeroRowsNotDry = {{141, 7}}},
        {.name = "Limiter", .fill = fillLimiterPresets, .first = 164, .count = 1},
        {.name = "Modular Synth", .fill = fillModularSynthPresets, .first = 165, .count = 9,
         .unitsCode2 = {165, 169}},
        {.name = "Feedback", .fill = fillFeedbackPresets, .first = 67, .count = 11},
        {.name = "Filter Effects", .fill = fillFilterEffectsPresets, .first = 78, .count = 27,
         .onesPastListEnd = {91, 100},
         .sixteenLinkLists = {98, 99, 100, 101},
         // "Feedback" of the C major resonators stands at 85.041 over stored
         // amounts of 0.84999996: loading applies the slider to all eight.
         .loadChanges = {{100, [](ZrnPreset& e) {
                              for (int r = 0; r < kNumRows; ++r) e.modAmp[r][0] = 85.041f * 0.01f;
                          }}}},
        {.name = "Filter Utilities", .fill = fillFilterUtilitiesPresets, .first = 105, .count = 16,
         .rowsInFull = {109},
         .onesPastListEnd = {109},
         .unitsCode2 = {108, 112}},
        // Rows with code 0 that are no dry rows: a slow sine (193) and two
        // No Osc mixing rows (201). Dry rows store quant 0 (loading raises it).
        {.name = "Pan Effects", .fill = fillPanEffectsPresets, .first = 189, .count = 25,
         .unitsCode2 = {208},
         .codeZeroRowsNotDry = {{193, 5}, {201, 4}, {201, 5}},
         .dryRowQuant = 0.0f},
        {.name = "Pitch Shift", .fill = fillPitchShiftPresets, .first = 214, .count = 22,
         .dryRowQuant = 0.0f},
        {.name = "Pitch Sweep", .fill = fillPitchSweepPresets, .first = 236, .count = 11},
        // 248 keeps the factor 1 in the entry that ends slider 4's list only.
        {.name = "Pitch Track", .fill = fillPitchTrackPresets, .first = 247, .count = 11,
         .unitsCode2 = {249, 250, 251},
         .onesInEndEntry = {{248, 4}}},
        {.name = "Random", .fill = fillRandomPresets, .first = 258, .count = 8,
         .onesPastListEnd = {263, 265},
         .sixteenLinkLists = {263},
         .linksIntoOffRows = {262},
         .unitsCode2 = {263},
         // 262: "Freqs Hz" (5.9999995 x 65.5), "Cutoff Freq Hz" (1504 x 0.38031915 = 572)
         // and "Wet Mix" (96) reach row 5, which is off: loading writes them there.
         // 263: rows 5 to 7 are stored with fBtn 2 and rates the "Freqs Hz" links
         // replace; row 3's cut-off becomes 3261.0002. 265: "Raise to Power" (-0.2)
         // replaces four stored exponents.
         .loadChanges = {{262, [](ZrnPreset& e) {
                              e.fBtn[5] = 1;
                              e.freq[5] = 392.99997f;
                              e.TC[5] = 572.0f * 0.001f * 44100.0f;
                              e.filterFreq[5] = 572.0f;
                              e.DCoffset[5] = 572.0f * 0.01f;
                              e.phaseDist[5] = 572.0f * 0.01f;
                              e.quant[5] = 572.0f;
                              e.chanOutAmp[5][0] = 0.96f;
                              e.chanOutAmp[5][1] = 0.96f;
                          }},
                         {263, [](ZrnPreset& e) {
                              e.fBtn[5] = e.fBtn[6] = e.fBtn[7] = 1;
                              e.freq[5] = 34.0f;
                              e.freq[6] = 88.0f;
                              e.freq[7] = 82.0f;
                              e.filterFreq[3] = 3261.0002f;
                          }},
                         {265, [](ZrnPreset& e) {
                              e.power[4] = -0.2f;
                              e.power[1] = 3.6000001f;
                              e.power[5] = 0.3f;
                              e.power[6] = 4.2f;
                          }}}},
        {.name = "Test Tones", .fill = fillTestTonesPresets, .first = 266, .count = 8,
         .onesPastListEnd = {267}},
        {.name = "User Presets", .fill = fillUserPresets, .first = 301, .count = 25},
        // Slot 326 is the empty default program. Row 5 of 330 is a sine with
        // process code 0 (nothing processed), and row 2 of 336 keeps units
        // code 2.
        {.name = "Utilities", .fill = fillUtilitiesPresets, .first = 326, .count = 20,
         .flags0x300 = {326, 333, 335, 339, 341, 342, 344, 345},
         .rowsInFull = {328, 343},
         .unitsCode2 = {336},
         .codeZeroRowsNotDry = {{330, 5}},
         .defaultRecords = {326}},
        {.name = "Vibrato", .fill = fillVibratoPresets, .first = 346, .count = 8},
        {.name = "Granular", .fill = fillGranularPresets, .first = 146, .count = 18,
         .linksIntoOffRows = {161},
         .unitsCode2 = {149, 150, 151, 152, 153, 154, 155, 156},
         .dryRowsWithProcessValue = {163},
         // "Reverse Stutter" links its gate sliders into row 3 as well, which
         // is off and empty: loading writes "Gate Rate Hz" (1.4999999) and
         // "Power (width)" (-2.0000005) into it all the same.
         .loadChanges = {{161, [](ZrnPreset& e) {
             e.fBtn[3] = 1;
             e.freq[3] = 1.4999999f;
             e.TC[3] = -88.20003f;
             e.filterFreq[3] = e.quant[3] = -2.0000005f;
             e.DCoffset[3] = e.phaseDist[3] = -0.020000005f;
         }}}},
        {.name = "Multitap", .fill = fillMultitapPresets, .first = 174, .count = 15,
         .onesPastListEnd = {183},
         // "EchoVerb" stores shorter delays in rows 4 to 6 than its "Delay
         // Time ms" slider gives (416 x 53/23 and 416 x 73/23 ms); "ShroedVerb
         // 1" stores 7015 samples in rows 1 to 5 and feedback amounts below
         // 0.8 times its scalings. Loading applies the sliders.
         .loadChanges = {{175, [](ZrnPreset& e) {
                              e.TC[4] = e.TC[5] = 42274.645f;
                              e.TC[6] = 58227.336f;
                          }},
                         {183, [](ZrnPreset& e) {
                              const float delay[] = {1.117647f, 1.1960784f, 1.3137255f,
                                                     1.3921568f, 1.5294118f};
                              const float feedback[] = {0.95555556f, 0.93333334f, 0.8888889f,
                                                        0.8666667f, 0.82222223f};
                              for (int r = 1; r <= 5; ++r) {
                                  e.TC[r] = 150.0f * delay[r - 1] * 0.001f * 44100.0f;
                                  e.modAmp[r][0] = 80.0f * feedback[r - 1] * 0.01f;
                              }
                          }}}},
        {.name = "Third Party", .fill = fillThirdPartyPresets, .first = 274, .count = 19,
         .unitsCode2 = {278}},
        {.name = "Tremolo", .fill = fillTremoloPresets, .first = 293, .count = 8},
    };
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<ZrnPreset> zeroBank(int records) {
    return std::vector<ZrnPreset>(static_cast<size_t>(records), ZrnPreset{});
}

#define ROW_FIELD(f, per) {#f, offsetof(ZrnPreset, f), sizeof(ZrnPreset::f) / (8 * (per)), (per)}

const std::vector<RowField>& rowFields() {
    static const std::vector<RowField> fields = {
        ROW_FIELD(accPhase, 2),        ROW_FIELD(chanOutAmp, 2),     ROW_FIELD(chanOutBtn, 2),
        ROW_FIELD(DCoffset, 1),        ROW_FIELD(dest, 2),           ROW_FIELD(envFolFract, 1),
        ROW_FIELD(envFolThresh, 1),    ROW_FIELD(fBtn, 1),           ROW_FIELD(filterFreq, 1),
        ROW_FIELD(filterQ, 1),         ROW_FIELD(freq, 1),           ROW_FIELD(initPhase, 1),
        ROW_FIELD(mod, 2),             ROW_FIELD(modAmp, 2),         ROW_FIELD(note, 1),
        ROW_FIELD(numAmpIns, 2),       ROW_FIELD(numFilterPitchIns, 2),
        ROW_FIELD(numPitchIns, 2),     ROW_FIELD(numRpts, 1),        ROW_FIELD(oct, 1),
        ROW_FIELD(oscOn, 1),           ROW_FIELD(phaseDist, 1),      ROW_FIELD(pitch, 2),
        ROW_FIELD(pitchTrackHigh, 1),  ROW_FIELD(pitchTrackInt, 1),  ROW_FIELD(pitchTrackLow, 1),
        ROW_FIELD(power, 1),           ROW_FIELD(process, 1),        ROW_FIELD(quant, 1),
        ROW_FIELD(TC, 1),              ROW_FIELD(wave, 1),
        ROW_FIELD(panel.kOnnS, 1),     ROW_FIELD(panel.kNoteBtnS, 1),
        ROW_FIELD(panel.kFreqBtnS, 1), ROW_FIELD(panel.kLRBtnS, 2),  ROW_FIELD(panel.kHzRptsS, 1),
    };
    return fields;
}

#undef ROW_FIELD

bool rowIsAllZero(const ZrnPreset& p, int row, std::string* firstNonZero) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
    for (const RowField& f : rowFields()) {
        const size_t begin = f.offset + static_cast<size_t>(row) * f.width * f.perRow;
        for (size_t i = 0; i < f.width * f.perRow; ++i) {
            if (bytes[begin + i] != 0) {
                if (firstNonZero) *firstNonZero = f.name;
                return false;
            }
        }
    }
    return true;
}
