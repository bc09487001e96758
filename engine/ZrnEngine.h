// The signal engine. Each block it walks the eight rows of the current
// record sample by sample, sums what the rows send to the two outputs, and
// passes the sum through normalising, a peak limiter and a hard clip.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>

#include "patch/ZrnPreset.h"
#include "engine/ProcessKernels.h"

constexpr int kDelayMemorySize = 1048576;
// Delay line i starts i * kDelayLinePad floats after the end of line i - 1,
// so that lines whose length is a large power of two do not all map to the
// same cache sets (sixteen lines written at the same offset every sample).
// The allocation holds that slack beyond kDelayMemorySize.
constexpr int kDelayLinePad = 16;
constexpr int kDelayMemoryAlloc = kDelayMemorySize + kNumRows * kNumChannels * kDelayLinePad;
// Highest sample rate the engine is built for; the pitch tracker's scratch
// holds one sum per lag of a 25 ms window at this rate.
constexpr int kMaxEngineSampleRate = 192000;
constexpr int kMaxAmdfLag = kMaxEngineSampleRate / 40;  // 0.025 s
// The pitch analyses of all rows together may take this many difference
// terms per second of audio (see analysisBudget): about 16500 per sample at
// 44.1 kHz, 3800 at 192 kHz. The tracker rows of the factory bank need at
// most about a hundred per sample at any rate; one stereo row analysing at
// every sample of 512-sample blocks at 44.1 kHz, about 15700.
constexpr int64_t kAnalysisWorkPerSecond = 730000000;

// The pitch search sums eight lags to a vector where the processor has AVX,
// four otherwise; both give the same bits. Tests turn the wide path off to
// check the narrow one (any thread, but not while a block renders).
void zrnUseWideLanes(bool on);

// Everything the engine carries from sample to sample and block to block
// that a restart must clear: what rows have sent each other, the counts of
// the current block's routing, filter and tracker histories, the common
// write position of the delay lines and the restart flag. The effect owns it
// and hands it to the engine; plain data, cleared with memset.
struct ZrnEngineState {
    int16_t resetRequest;
    float delayModSum[kNumRows][kNumChannels];
    float mixSum[kNumRows][kNumChannels];
    float outBus[kNumChannels];
    float ampProduct[kNumRows][kNumChannels];
    int32_t writePos;
    float pitchDelaySum[kNumRows][kNumChannels];
    int16_t lineFilled[kNumRows][kNumChannels];
    float envLevel[kNumRows][kNumChannels];
    float filterFreqModSum[kNumRows][kNumChannels];
    float pitchFilterSum[kNumRows][kNumChannels];
    float filterQModSum[kNumRows][kNumChannels];
    float freqModSum[kNumRows][kNumChannels];
    float modModSum[kNumRows][kNumChannels][2];
    int16_t delayModCount[kNumRows][kNumChannels];
    int16_t pitchDelayModCount[kNumRows][kNumChannels];
    int16_t mixCount[kNumRows][kNumChannels];
    int16_t modModCount[kNumRows][kNumChannels][2];
    float outCount[kNumChannels];
    float outNorm[kNumChannels];
    int16_t panCount[kNumRows][kNumChannels];
    int16_t powerModCount[kNumRows][kNumChannels];
    float panSum[kNumRows][kNumChannels];
    float phaseModSum[kNumRows][kNumChannels];
    float pitchFreqSum[kNumRows][kNumChannels];
    float powerModSum[kNumRows][kNumChannels];
    float heldValue[kNumRows][kNumChannels];
    float holdCountdown[kNumRows][kNumChannels];
    int32_t lagHistory[5][kNumRows][kNumChannels];
    int32_t medianHistory[3][kNumRows][kNumChannels];
    int32_t smoothHistory[3][kNumRows][kNumChannels];
    double filterY1[kNumRows][kNumChannels];
    double filterY2[kNumRows][kNumChannels];
};

class ZrnEngine {
public:
    explicit ZrnEngine(ZrnEngineState* state);
    // Host thread, between blocks: starts the run over from the state reset
    // the caller has made. The next block begins at write position 0 and
    // treats every delay line as silent until the write position has gone
    // once round (no line is cleared: the next block stays as cheap as any
    // other, whatever the lines' length).
    void restart();
    ~ZrnEngine();
    ZrnEngine(const ZrnEngine&) = delete;
    ZrnEngine& operator=(const ZrnEngine&) = delete;

    // Resizes the row buffers to n samples. True when the size changed
    // (the buffers then hold undefined samples until clear()); false when n
    // equals the current size or n <= 0 (refused, nothing changes).
    bool setBlockSize(int n);
    // Zeroes the row buffers and the whole delay memory (host thread).
    void clear();

    // Renders one block (engine/BlockLoop.cpp). inputs and outputs hold
    // channelCount (at most 2) arrays of sampleCount samples; the host's input
    // buffers are only read. A block longer than blockSize is rendered in
    // sub-blocks of at most blockSize samples; without row buffers the block is
    // silent. A sampleRate that is not a positive finite number is replaced
    // by the last valid one.
    void process(const float* const* inputs, float* const* outputs, int channelCount,
                 uint32_t sampleCount, float sampleRate, bool replacing);
    // Input samples into the row buffers and the whole-block process path of
    // unmodulated input rows (engine/InputRows.cpp).
    void processInputRows(uint32_t sampleCount, int channelCount, const float* const* inputs,
                          float sampleRate);
    // Moves an oscillator's phase by one sample (engine/Sources.cpp).
    float advancePhase(int process, int row, int channel, float phaseFactor);
    // The process step of row r, channel c at sample j (engine/Processes.cpp):
    // takes M, returns the new M; W receives the tracked frequency of a
    // PitchTrack row (engine/PitchTracker.cpp) for the row's modulation steps.
    float processStep(int r, int c, uint32_t j, float M, float& W);

    // ---- Process steps, pitch tracker and input-row block path ----------
    // (engine/Processes.cpp, engine/PitchTracker.cpp, engine/InputRows.cpp)
    // Which column of the shared time-base table a step reads.
    enum class TimeBase { Delay, SampHold, PitchTrack };
    // The next delay, hold or analysis interval of (r, c): base B combined
    // with the time modulation that reached the row; clears what it uses. For Delay,
    // *offset receives the modulation part (the result minus B).
    float timeBase(int r, int c, float B, TimeBase column, float* offset = nullptr);
    // Start of the delay line of (r, c), or nullptr when the row has none or
    // its line would not lie wholly inside the delay memory (a stale slice,
    // or more lines in use than the last split provided for).
    float* lineOf(int r, int c) const;

private:
    // processStep with the row's process and delay line (lineOf) given.
    float processSample(int process, int r, int c, uint32_t j, float M, float& W, float* line);
    float delayStep(int r, int c, uint32_t j, float M, float* line);
    float sampleHoldStep(int r, int c, float M);
    float filterStep(int r, int c, int process, float M);
    float pitchTrackStep(int r, int c, uint32_t j, float M, float& W, float* line);
    // One analysis of the pitch tracker over lags lo .. hi-1 with window N;
    // returns the raw lag.
    int32_t searchLag(const float* line, int r, int c, int32_t N, int32_t lo, int32_t hi);
    void blockPathRow(int r, uint32_t sampleCount, int channelCount, float sampleRate);
    void blockDelay(int r, int c, uint32_t sampleCount);

    // The stretch of a line the pitch analysis reads, unwrapped: the newest
    // N + 1 samples preceded by as many older ones as the longest lag needs.
    float amdfHistory[2 * kMaxAmdfLag + 2] = {};
    // The same stretch backwards (with room for the widest fine batch), and
    // every fourth sample of it arranged for the coarse pass.
    float amdfReversed[2 * kMaxAmdfLag + 2 + 8] = {};
    float amdfCoarse[2 * (kMaxAmdfLag / 4 + 1) + 64] = {};
public:
    // ---- end of process-step block ----------------------------------------

    // Per-block values of the preamble, read by the per-sample steps.
    float sampleRate = 44100.0f;
    float inverseRate = 0.0f;
    float twoOverRate = 0.0f;
    float phaseFactor = 0.0f;

    // Owned memory.
    std::unique_ptr<float[]> delayMemory;  // kDelayMemoryAlloc floats
    float* rowBuffers[kNumRows][kNumChannels] = {};
    // blockSize values per row and channel for planBlockSource.
    std::unique_ptr<double[]> sourceValues;
    // blockSize values per row and channel for planDelayReads: the delay of
    // every sample, and what the row reads from its line at that delay.
    std::unique_ptr<float[]> delayTimes;
    std::unique_ptr<float[]> delayReads;
    // blockSize values: the first sample after which the reads of sample j
    // can be worked out (planDelayReads).
    std::unique_ptr<int32_t[]> readSafeFrom;
    // The write index of the block's first sample.
    int32_t blockWritePos = 0;

    // The last Raise to Pwr result of each row (a cache: no result depends
    // on it).
    zrn::PowerMemo powerMemo[kNumRows];
    // The last modulated exponent of each row (a cache as well).
    zrn::ExponentMemo exponentMemo[kNumRows];
    int32_t inputRowMode[kNumRows] = {};
    float envGain[kNumRows] = {};
    int32_t blockSize = 0;
    int32_t lineLength = 0;
    float maxDelay = 0.0f;
    float writePosF = 0.0f;
    int32_t minLag[kNumRows] = {};
    int32_t maxLag[kNumRows] = {};
    // Raised by the limiter and the clip on the audio thread, cleared by the
    // effect from the host's thread.
    std::atomic<int32_t> clipped{0};
    std::atomic<int32_t> clipIndicatorOn{0};
    float currentFreq = 0.0f;
    int32_t delayMask = 1;
    float* delayLines[kNumRows][kNumChannels] = {};
    float mixNorm[kNumRows] = {};
    double filterC1[kNumRows][kNumChannels] = {};
    double filterC2[kNumRows][kNumChannels] = {};
    double filterC3[kNumRows][kNumChannels] = {};
    double filterGain[kNumRows][kNumChannels] = {};
    int32_t filterCountdown[kNumRows][kNumChannels] = {};
    int32_t amdfWindow = 0;
    // What is left of this block's pitch-analysis work, in difference terms:
    // kAnalysisWorkPerSecond for the block's duration at its start. An analysis
    // that would overdraw it waits for a later sample, so that no record's
    // intervals, window or lag range can stall the audio thread.
    int64_t analysisBudget = 0;
    // True from a restart until the shared write position first wraps:
    // positions of a line ahead of the write position have not been written
    // since the restart and read as silence.
    bool freshLap = false;
    ZrnPreset* preset = nullptr;
    ZrnEngineState* state = nullptr;
    int32_t blockDone = 0;

    // Limiter. The threshold is set from other threads (a slider, a field
    // edit); the block reads it once.
    std::atomic<float> limiterThreshold{0.7f};
    float attackCoef;
    float attackComplement;
    float releaseCoef;
    float clipMax;
    float clipMin;
    float limiterEnvelope;
    float peak;
    float limiterGain;
    int32_t holdLength;
    int32_t holdCounter;

    // Delay crossfades.
    float delayInUse[kNumRows] = {};
    float delayOffset[kNumRows] = {};
    // Set between blocks when a row's delay time jumped; taken by the next
    // block, which crossfades to the new time.
    std::atomic<uint8_t> delayChanged[kNumRows] = {};
    uint8_t delayChangedPrev[kNumRows] = {};
    float invBlockLen = 0.0f;
    uint32_t samplesLeft = 0;

    // ---- Block loop, sources, modulation and output stage ----

    // Recomputes the limiter's coefficients and hold for a sample rate and
    // restarts its envelope (the effect's state reset calls it with the
    // record's rate). A rate that is not a positive finite number is not used:
    // fallbackRate is taken instead, or, when that is no rate either, the
    // host rate of the latest block (44100 before the first block).
    void resetLimiter(double rate, double fallbackRate = 0.0);

    // ---- What the effect changes between blocks ---------------------------
    // Row `row`'s delay time jumped: the next block crossfades to it.
    void markDelayChanged(int row) {
        if (row >= 0 && row < kNumRows) delayChanged[row].store(1, std::memory_order_relaxed);
    }
    bool isDelayChangePending(int row) const {
        return row >= 0 && row < kNumRows && delayChanged[row].load(std::memory_order_relaxed) != 0;
    }
    // The limiter threshold; one that is not a positive finite number is
    // kept but never used (the last usable one stays in force).
    void setLimiterThreshold(float t) { limiterThreshold.store(t, std::memory_order_relaxed); }
    float limiterThresholdSetting() const { return limiterThreshold.load(std::memory_order_relaxed); }
    // The delay memory's layout: every line index is taken AND `mask`.
    void setDelayMask(int32_t mask) { delayMask = mask; }
    // The delay times the lines start from after a reset (no crossfade).
    void startDelayTimes(const float (&times)[kNumRows]) {
        for (int r = 0; r < kNumRows; ++r) delayInUse[r] = times[r];
    }
    // Clip state. The block raises `clipped`; the effect lights its
    // indicator once per clip and clears both on a reset.
    bool takeNewClip() {
        if (clipped.load(std::memory_order_relaxed) != 1) return false;
        int32_t off = 0;
        return clipIndicatorOn.compare_exchange_strong(off, 1, std::memory_order_relaxed);
    }
    void setClipIndicator() { clipIndicatorOn.store(1, std::memory_order_relaxed); }
    void clearClip() {
        clipIndicatorOn.store(0, std::memory_order_relaxed);
        clipped.store(0, std::memory_order_relaxed);
    }

    // The waveform of an oscillator source at phase p (radians, [0, 2pi]).
    // freqField is the row's own `freq` field, which picks hard or rounded
    // edges for square and saw. "Noise" and "Sine LFO" are not waveforms of
    // the phase and give 0 here, as do the non-oscillator sources.
    static float waveValue(int wave, float freqField, float p);

    // One draw of the noise source: uniform over 2^31 integer steps, scaled
    // to [-1, 1]. A small deterministic generator per engine; it never locks
    // or allocates.
    float nextNoise();
    uint64_t noiseState = 0x853c49e6748fea9bULL;


private:
    void freeRowBuffers();
    // Works out the block's routing: who sends what to whom, output
    // normalisers and each row's delay line (engine/Routing.cpp).
    void prepareRouting(int channelCount);
    std::unique_ptr<float[]> amdfSums;     // kMaxAmdfLag + 1 floats
    float attackTime;
    float releaseTime;
    float chanOut[kNumChannels] = {};
    // The host's input sample s of the current block as the rows see it: the
    // host value plus the alternating offset +1e-15 (even sample) / -1e-15
    // (odd sample) that keeps silent input away from denormals. The host's
    // buffers themselves are never written. A missing channel reads as 0.
    float inputSample(const float* channel, uint32_t s) const {
        if (!channel) return 0.0f;
        return ((s + inputOffsetParity) & 1u) ? channel[s] - 1e-15f : channel[s] + 1e-15f;
    }
    // n samples of one host input channel into a row buffer, each as
    // inputSample gives it.
    void copyInput(float* rowBuffer, const float* channel, uint32_t n) const {
        for (uint32_t s = 0; s < n; ++s) rowBuffer[s] = inputSample(channel, s);
    }
    // Parity of the first sample of the block being rendered within the host
    // block (a host block longer than blockSize is rendered in sub-blocks).
    uint32_t inputOffsetParity = 0;

    // The limiter threshold actually in use: `limiterThreshold` whenever that
    // holds a positive finite value, else the last such value.
    float activeThreshold = 0.7f;

    // The decisions the sample loop takes for a row, taken from the record
    // and the block's routing once per block (none of them changes within a
    // block). Levels and amounts are still read sample by sample.
    struct RowPlan;
    // One sample of a row, all channels: source, mix, amp, process,
    // modulation and output steps. Process fixes the row's process at
    // compile time, or is kAnyProcess to read it from the plan. SlotsLive:
    // both modulation slots send something (no slot is checked for None).
    static constexpr int kAnyProcess = 0;
    template <int Process, bool SlotsLive>
    void rowSample(const RowPlan& plan, int r, uint32_t j, int channelCount, float* bus);
    // rowSample<Process, SlotsLive> of engine e, with every step taken inline.
    template <int Process, bool SlotsLive>
    static void rowSampleOf(ZrnEngine& e, const RowPlan& plan, int r, uint32_t j, int channelCount, float* bus);
    using RowSampleFn = void (*)(ZrnEngine&, const RowPlan&, int, uint32_t, int, float*);
    template <bool SlotsLive>
    static RowSampleFn rowSampleFor(int process);

    struct RowPlan {
        RowSampleFn sample;  // rowSample for the row's process and slots
        int wave;
        int process;
        int channels;     // channels computed: 1 for a row that only feeds the left output
        bool runProcess;  // the process step runs per sample (not on the block path)
        // Something may fill the row's accumulators during the block: a live
        // slot of a row that is on aims at it, or it is a Sine LFO (which adds
        // to its own delay time). Otherwise they stay empty once cleared.
        bool receives;
        float mixNorm;
        int16_t mixCount[kNumChannels];
        int16_t panCount[kNumChannels];
        bool out[kNumChannels];
        float* line[kNumChannels];  // lineOf the row's channels
        // The row's source values of this block, worked out before the
        // sample loop (see planBlockSource), or nullptr where the source step
        // runs per sample. For a Sine LFO row they are the sweeps it adds to
        // its delay time. Both channels may share one array.
        const double* blockSource[kNumChannels];
        // A Delay row's reads of the block, worked out ahead of the samples
        // (see planDelayReads), or nullptr where the process step reads the
        // line itself.
        const float* delayRead[kNumChannels];
        float blockFreq;  // the frequency every phase step of such a row takes
        // What a modulation slot sends, with its destination checked (None
        // for a slot aimed at no row that is on) and the sending row's
        // process taken into account.
        enum class Send : uint8_t {
            None, Ampl, Ring, Mix, Pan, Freq, PitchFreq, Delay, PitchDelay,
            Phase, Power, FilterFreq, PitchFilter, FilterQ, ModA, ModB,
        };
        struct Slot {
            Send send;
            int dest;
            int16_t modCount[kNumChannels];  // Mod A / Mod B senders to this slot
        } slot[2];
        // Something reaches the row's accumulators that none of its steps
        // takes: discardUnreadSums runs after every sample, not only the
        // first.
        bool discardEach;
        static constexpr uint32_t bitOf(Send send) { return 1u << static_cast<int>(send); }
    };
    // The sends (RowPlan::bitOf bits) whose accumulators the steps of the
    // row read and clear at every sample of the block.
    uint32_t takenEachSample(const RowPlan& plan, int r, int channelCount) const;
    void planRow(RowPlan& plan, int r, int channelCount) const;
    // Whether a slot of a row that is on aims at row r with modulation kind
    // `kind` (any kind but No Mod for -1). Rows that are off receive
    // nothing, so r is taken to be on. Read from the table noteAims made at
    // the start of the block (processInputRows), so that the rows' plans
    // do not walk every slot of the record for every row they ask about.
    bool aimedAt(int r, int kind) const {
        if (kind < 0) return aimedByAny[r];
        return kind < 32 && ((aimedKinds[r] >> kind) & 1u) != 0;
    }
    // Fills the table aimedAt reads, from the record's slots: one pass.
    void noteAims(const ZrnPreset& p);
    // Per row, the modulation kinds (bit k for kind k below 32) that a slot
    // of a row that is on aims at it, and whether any kind but No Mod does.
    uint32_t aimedKinds[kNumRows] = {};
    bool aimedByAny[kNumRows] = {};
    // Works out the source values of the whole block for an oscillator row
    // whose phase nothing modulates (the phase then runs on by itself, and
    // its values do not depend on the other rows), with the same phase and
    // wave steps as the sample loop. Channels that start from the same
    // phase share their values. A row that nothing modulates at all also
    // takes its process there when that process depends on M and its own
    // state only (plan.runProcess is then false). Fills plan.blockSource.
    void planBlockSource(RowPlan& plan, int r, int channelCount, uint32_t sampleCount);
    // A Delay row whose delay nothing but its own sweep moves knows the
    // delay of every sample of the block, and its reads take samples that
    // were written some time before. planDelayReads works out those delays
    // and, in safeFrom[j], the first sample after which the read of sample
    // j can be taken (the largest over such rows); it sets plan.delayRead,
    // or leaves it nullptr where the row does not qualify (false).
    // readDelayLines then takes the reads of samples j0 .. j1 - 1 in one go,
    // with the same arithmetic as the process step.
    bool planDelayReads(RowPlan& plan, int r, uint32_t sampleCount, int32_t* safeFrom);
    void readDelayLines(const RowPlan& plan, int r, uint32_t j0, uint32_t j1);
    // The process step of a Delay row whose reads are worked out: writes M
    // into the line and returns the read of sample j.
    float preparedDelayStep(const RowPlan& plan, int c, uint32_t j, float M) {
        plan.line[c][state->writePos & delayMask] = zrn::boundLineSample(M);
        return plan.delayRead[c][j];
    }
    // The source step of a row whose values planBlockSource worked out.
    float blockSourceStep(const RowPlan& plan, int r, int c, uint32_t j);

    // One block of at most blockSize samples: the preamble, the sample loop
    // and the block end.
    void renderBlock(const float* const* inputs, float* const* outputs, int channelCount,
                     uint32_t sampleCount, bool replacing);
    void sampleLoop(float* const* outputs, int channelCount, uint32_t sampleCount, bool replacing);
    // Per-sample steps of one row and channel (engine/Sources.cpp,
    // engine/Modulation.cpp).
    float sourceStep(int r, int c, uint32_t j, int wave, int process);
    // The sweep a Sine LFO row adds to its own delay time at phase p (double).
    static double lfoSweep(float depth, float p) {
        return static_cast<double>(depth) * std::sin(static_cast<double>(p));
    }
    float mixStep(const RowPlan& plan, int r, int c, float M);
    float ampStep(int r, int c, float M);
    void modulationStep(const RowPlan& plan, int r, int c, int k, float M, float W);
    // What a slot of kind `kind` on a row of process `process` sends.
    static RowPlan::Send sendOf(int kind, int process);
    // Adds the row's share of the channel outputs to bus (the state's outBus
    // while the sample loop runs).
    void outputStep(const RowPlan& plan, int r, int c, float M, int channelCount, float* bus);
    // Clears what is left in the accumulators of (r, c) that are read before
    // its modulation steps, once their reading point has passed: a value no
    // reader took this sample would never be taken.
    void discardUnreadSums(int r, int c);
    // The output stage of sample j (engine/Output.cpp), from the channel sums
    // in bus, which it clears.
    void outputStage(float* bus, float* const* outputs, int channelCount, uint32_t j, bool replacing);
};
