// Module controls as the user sees them: the stored fields of the current
// record (Hz, samples, fractions, radians) turned back into display units,
// the frequency of a note, and the caption a new slider gets from its field.
// Nothing here changes the record.
#include <cmath>

#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "patch/ModuleControls.h"
#include "platform/text/TextFormat.h"

namespace {

// Dividing a stored radian value by this gives degrees, so 1.5707963 rad shows as about 90.
constexpr float kDegreesToRadians = 0.017453292f;

// The rate divided by a period in whole samples, as an integer quotient; a
// period of 0 samples shows 0.
float perPeriod(int32_t rate, int32_t period) {
    // A zero period would otherwise divide by zero; a shown 0 marks an unset tracker bound.
    if (period == 0) return 0.0f;
    // The quotient is taken in 64-bit integers and truncated, so at 44100 Hz a period of 441
    // samples gives 100 and one of 440 also gives 100, not 100.23.
    return static_cast<float>(static_cast<int64_t>(rate) / period);
}

// a / b, 0 when b is 0: a display never shows an infinite value.
float quotientOrZero(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Used as a floor: 1 for 1-based menu items, 0 for values that must not show negative.
float atLeast(float value, float floor) { return value < floor ? floor : value; }

// The frequency in the units of `fBtn`.
float displayedFrequency(const ZrnPreset& p, int32_t row, float tempo) {
    // freq is always stored in Hz; BPM is 60 × Hz, and a host-tempo multiple is 60 × Hz / tempo,
    // so 2 Hz at tempo 120 shows 1. Any other fBtn code shows plain Hz.
    switch (p.fBtn[row]) {
        case kUnitsBPM:
            return 60.0f * p.freq[row];
        case kUnitsHostTempo:
            return 60.0f * p.freq[row] / tempo;
        default:
            return p.freq[row];
    }
}

// Column 11: tracker interval in ms, LFO depth in % or start phase in
// degrees.
float phaseColumnValue(const ZrnPreset& p, int32_t row) {
    // pitchTrackInt is a length in samples; rate × 0.001 is samples per ms, so 882 samples at
    // 44100 Hz show 20 ms, and a rate of 0 shows 0.
    if (p.process[row] == kProcPitchTrack) {
        return quotientOrZero(p.pitchTrackInt[row], static_cast<float>(p.rate) * 0.001f);
    }
    // For the sine LFO the field holds a fraction, shown as a percentage: 0.02 shows 2.
    if (p.wave[row] == kWaveSineLFO) return 100.0f * p.initPhase[row];
    return p.initPhase[row] / kDegreesToRadians;
}

// Column 14: highest tracked frequency in Hz, follower threshold in % or
// filter Q.
float secondParameterValue(const ZrnPreset& p, int32_t row) {
    switch (p.process[row]) {
        case kProcPitchTrack:
            // The highest tracked frequency comes from the shortest period, pitchTrackHigh, in
            // samples.
            return perPeriod(p.rate, p.pitchTrackHigh[row]);
        case kProcEnvFollow:
            return 100.0f * p.envFolThresh[row];
        default:
            return p.filterQ[row];
    }
}

}  // namespace

// Gives the value of process parameter 1 in display units, chosen by the row's process; Delay and
// Sample-and-Hold in ms units, Envelope Follow and unknown processes fall through to TC shown in
// ms.
float AZrn::getProcessValue(int32_t row) {
    RecordLock hold(*this);
    const ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return 0.0f;
    switch (p->process[row]) {
        case kProcPitchTrack:
            return perPeriod(p->rate, p->pitchTrackLow[row]);
        case kProcQuantizeFrq:
            return p->quant[row];
        case kProcDCOffset:
            return 100.0f * p->DCoffset[row];
        case kProcPhaseShape:
            return 100.0f * p->phaseDist[row];
        case kProcRaiseToPwr:
            return p->power[row];
        case kProcDelay:
        case kProcSampHold:
            // A host-tempo time is shown as rate × 60 / (tempo × TC): at 44100 Hz, tempo 120 and
            // TC 22050 samples this is 1.
            if (p->timeBtn[row] == kTimeHostTempo) {
                // rate × 60 is formed in 64 bits before the float conversion, so a large rate
                // cannot overflow a 32-bit product.
                const float samplesPerMinute = static_cast<float>(int64_t{p->rate} * 60);
                return quotientOrZero(samplesPerMinute, tempoOrDefault() * p->TC[row]);
            }
            break;
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass:
            return p->filterFreq[row];
        default:
            break;
    }
    // TC is in samples; with no rate stored 44100 is assumed, so 1764 samples show 40 ms.
    const float rate = p->rate != 0 ? static_cast<float>(p->rate) : 44100.0f;
    return (p->TC[row] * 1000.0f) / rate;
}

// text is cleared first, so a missing record, a bad row or an unhandled column leaves an empty
// string; the buffer must hold kControlTextSize bytes. Frequencies get two decimals, the other
// fixed values one.
void AZrn::getControlText(int32_t row, int32_t column, char* text) {
    RecordLock hold(*this);
    if (text == nullptr) return;
    text[0] = 0;
    const ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return;
    const size_t size = kControlTextSize;
    switch (column) {
        case kColumnFrequency:
            formatFixed(displayedFrequency(*p, row, tempoOrDefault()), 2, text, size);
            return;
        case kColumnPhase:
            formatFixed(phaseColumnValue(*p, row), 1, text, size);
            return;
        case kColumnParam1:
            formatFixed(getProcessValue(row), 1, text, size);
            return;
        case kColumnParam2:
            formatFixed(secondParameterValue(*p, row), 1, text, size);
            return;
        case kColumnDestA:
        case kColumnDestB:
            // Row pairs share one case; the column picks index 0 for side A or left, 1 for side B
            // or right.
            formatInteger(p->dest[row][column == kColumnDestA ? 0 : 1], text, size);
            return;
        case kColumnAmountA:
        case kColumnAmountB:
            formatFixed(100.0f * p->modAmp[row][column == kColumnAmountA ? 0 : 1], 1, text, size);
            return;
        case kColumnOutLeft:
        case kColumnOutRight:
            formatInteger(p->chanOutBtn[row][column == kColumnOutLeft ? 0 : 1], text, size);
            return;
        case kColumnLevelLeft:
        case kColumnLevelRight:
            formatFixed(100.0f * p->chanOutAmp[row][column == kColumnLevelLeft ? 0 : 1], 1, text, size);
            return;
        default:
            return;
    }
}

// Returns the number a control shows; menu columns are 1-based items, so they are floored at 1
// even when the stored code is 0 or less.
float AZrn::getControlValue(int32_t row, int32_t column) {
    RecordLock hold(*this);
    const ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return 0.0f;
    switch (column) {
        case kColumnOn: {
            // oscOn is clamped to the 0..1 range of a switch.
            const float on = p->oscOn[row];
            return on < 0.0f ? 0.0f : (on > 1.0f ? 1.0f : on);
        }
        case kColumnSource:
            return atLeast(p->wave[row], 1.0f);
        case kColumnProcess:
            return atLeast(p->process[row], 1.0f);
        case kColumnNoteButton:
            return atLeast(p->panel.kNoteBtnS[row], 1.0f);
        case kColumnNote:
            // note and oct are stored with offsets of -1 and -4 from the menu items, as
            // menuControlChanged writes them; adding them back makes stored octave 0 show as item
            // 4.
            return atLeast(static_cast<float>(p->note[row] + 1), 1.0f);
        case kColumnOctave:
            return atLeast(static_cast<float>(p->oct[row] + 4), 1.0f);
        case kColumnUnitsState:
            return atLeast(p->fBtn[row], 0.0f);
        case kColumnFrequency:
            return atLeast(displayedFrequency(*p, row, tempoOrDefault()), 0.0f);
        case kColumnUnits:
            // Unlike kColumnUnitsState this passes the raw code, without a floor.
            return p->fBtn[row];
        case kColumnPhase:
            // The phase column is not floored: a negative phase or depth shows as it is.
            return phaseColumnValue(*p, row);
        case kColumnParam1:
            return atLeast(getProcessValue(row), 0.0f);
        case kColumnParam2:
            return atLeast(secondParameterValue(*p, row), 0.0f);
        case kColumnModTypeA:
        case kColumnModTypeB:
            return atLeast(p->mod[row][column == kColumnModTypeA ? 0 : 1], 1.0f);
        case kColumnDestA:
        case kColumnDestB:
            return p->dest[row][column == kColumnDestA ? 0 : 1];
        case kColumnAmountA:
        case kColumnAmountB:
            // Amounts and levels are stored as fractions and shown in percent, unfloored, so a
            // negative modulation amount still shows its sign.
            return 100.0f * p->modAmp[row][column == kColumnAmountA ? 0 : 1];
        case kColumnOutLeft:
        case kColumnOutRight:
            return atLeast(p->chanOutBtn[row][column == kColumnOutLeft ? 0 : 1], 0.0f);
        case kColumnLevelLeft:
        case kColumnLevelRight:
            return 100.0f * p->chanOutAmp[row][column == kColumnLevelLeft ? 0 : 1];
        case kColumnTimeUnits:
            return atLeast(p->timeBtn[row], 0.0f);
        default:
            return 0.0f;
    }
}

// Equal-tempered pitch with note 0 of octave 4 at 261.6255 Hz: note 9 of octave 4 gives 2^(9/12) ×
// 261.6255 ≈ 440 Hz, the value menuControlChanged stores along with those choices.
float AZrn::noteFrequency(int32_t row) {
    RecordLock hold(*this);
    const ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return 0.0f;
    const float e = static_cast<float>(p->note[row]) / 12.0f + static_cast<float>(p->oct[row]) - 4.0f;
    // The power is taken in double precision and only the product is narrowed to float.
    return static_cast<float>(std::pow(2.0, static_cast<double>(e)) * 261.62548828125);
}

// Returns a static string literal, or nullptr when no caption applies; the caller must not free or
// change it. Captions follow the same units and process choices as getControlText for the matching
// columns.
const char* AZrn::defaultSliderCaption(int32_t row, int32_t column) {
    RecordLock hold(*this);
    const ZrnPreset* p = currentPreset;
    if (p == nullptr || !isRowIndex(row)) return nullptr;
    const int16_t process = p->process[row];
    switch (column) {
        case 8:
            if (p->fBtn[row] == kUnitsBPM) return "BPM";
            if (p->fBtn[row] == kUnitsHostTempo) return "x Host Tempo";
            return "Freq Hz";
        case 11:
            if (process == kProcPitchTrack) return "PitchTrk Int ms";
            if (p->wave[row] == kWaveSineLFO) return "LFO Mod Depth %";
            return "\xA1 InitPhase";  // degree sign in the captions' character set
        case 13:
            switch (process) {
                case kProcEnvFollow:
                    return "EnvFol Time ms";
                case kProcPitchTrack:
                    return "PitchTrk Lo Hz";
                case kProcQuantizeFrq:
                    return "Quant Semitone";
                case kProcDCOffset:
                    return "DC Offset %";
                case kProcPhaseShape:
                    return "Phase Shape %";
                case kProcRaiseToPwr:
                    return "Raise to power";
                case kProcDelay:
                    // A delay whose time units are neither ms nor host tempo gets no caption.
                    if (p->timeBtn[row] == kTimeMs) return "Delay Time ms.";
                    if (p->timeBtn[row] == kTimeHostTempo) return "x Host Tempo";
                    return nullptr;
                case kProcSampHold:
                    if (p->timeBtn[row] == kTimeMs) return "S/H Time ms";
                    if (p->timeBtn[row] == kTimeHostTempo) return "S/H x Tempo";
                    return nullptr;
                case kProcLowPass:
                    return "Lowpass Freq Hz";
                case kProcHighPass:
                    return "Highpass Freq Hz";
                case kProcBandPass:
                    return "Bandpass Freq Hz";
                default:
                    return nullptr;
            }
        case 14:
            switch (process) {
                case kProcEnvFollow:
                    return "EnvFol Thresh %";
                case kProcPitchTrack:
                    return "PitchTrk Hi Hz";
                case kProcLowPass:
                    return "Lowpass Q";
                case kProcHighPass:
                    return "Highpass Q";
                case kProcBandPass:
                    return "Bandpass Q";
                default:
                    return nullptr;
            }
        case 18:
        case 21:
            // Both modulation amount columns share one caption, as do both output level columns
            // below.
            return "% Mod Amp";
        case 25:
        case 26:
            return "Output Volume";
        default:
            return nullptr;
    }
}
