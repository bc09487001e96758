#include "tests/presets/CategorySuite.h"

#include <algorithm>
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
        {.name = "Third Party", .fill = fillThirdPartyPresets, .first = 274, .count = 19,
         .unitsCodeTwo = {278}},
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
