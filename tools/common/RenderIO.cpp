/*
 * Supplies the audio the rendering tools feed to the effect and writes and measures what comes
 * back. openInput picks the source, either a libsndfile reader or the synthetic TestSignal, and
 * fixes the rate and frame count. The tool then pulls blocks through Source::read. WavWriter
 * interleaves each block of separate channels, writes it and adds every sample to its Stats. Those
 * stats feed summaryLine once writing is done. A WavWriter must be opened before write and is
 * finished by close or its destructor.
 */
#include "tools/common/RenderIO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <system_error>

namespace zarnet::tools {

namespace {

// Used only when no file fixes the rate or length.
constexpr double kDefaultRate = 44100.0;
constexpr double kDefaultSeconds = 4.0;

// A deterministic stereo mix: an exponential sine sweep over the whole
// length, a triangle bass line on the beat at 120 BPM, and short noise bursts
// on every eighth note, panned alternately left and right.
class TestSignal : public Source {
public:
    // The length is kept as a double for the sweep's position fraction.
    TestSignal(double rate, std::size_t total) : rate(rate), total(static_cast<double>(total)) {}

    bool read(float* left, float* right, std::size_t n) override {
        // Four frequencies cycled one per beat.
        static const double kBass[4] = {110.0, 130.8127826502993, 164.8137784564349, 97.99885899};
        // At 120 BPM an eighth note lasts 0.25 s, so at 44100 Hz it spans 11025 frames.
        const double eighth = rate * 0.25;
        for (std::size_t i = 0; i < n; ++i, ++pos) {
            const double t = static_cast<double>(pos) / rate;
            // Sweep from 55 Hz to 7040 Hz.
            const double frac = total > 1.0 ? static_cast<double>(pos) / (total - 1.0) : 0.0;
            // The frequency rises as 55 · 128^frac, from 55 Hz at frac 0 to 7040 Hz at frac 1,
            // about 622 Hz halfway. Accumulating phase rather than computing sin(f·t) keeps the
            // wave continuous as f changes.
            sweepPhase += 2.0 * std::numbers::pi * 55.0 * std::pow(128.0, frac) / rate;
            // Wrapping keeps the phase small, so the double keeps its precision over long renders.
            if (sweepPhase > 2.0 * std::numbers::pi) sweepPhase -= 2.0 * std::numbers::pi;
            const double sweep = 0.25 * std::sin(sweepPhase);
            // Bass: one note per beat, decaying.
            const double beatTime = std::fmod(t, 0.5);
            // Beats are 0.5 s long, so t = 1.3 s is beat 2 and plays kBass[2].
            const int note = static_cast<int>(t / 0.5) % 4;
            const double cycle = std::fmod(t * kBass[note], 1.0);
            // Cycle 0 gives +1, 0.5 gives -1 and 1 gives +1 again: a unit triangle.
            const double triangle = 4.0 * std::fabs(cycle - 0.5) - 1.0;
            // exp(-6 · 0.5) ≈ 0.05, so each note has faded to about 5 % by the next beat.
            const double bass = 0.2 * triangle * std::exp(-6.0 * beatTime);
            // Noise bursts of 40 ms on the eighths.
            const std::size_t inEighth = pos % static_cast<std::size_t>(eighth);
            double noise = 0.0;
            // At 44100 Hz a burst lasts the first 1764 frames of each eighth.
            if (inEighth < static_cast<std::size_t>(rate * 0.04)) {
                // A linear congruential step that wraps modulo 2^32 through uint32_t arithmetic;
                // the fixed starting seed makes every run give the same noise.
                seed = seed * 1664525u + 1013904223u;
                // seed >> 8 is a 24-bit value, so dividing by 2^23 and subtracting 1 gives white
                // noise in [-1, 1).
                const double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
                // The decay's time constant is 10 ms of frames.
                noise = 0.3 * white * std::exp(-static_cast<double>(inEighth) / (rate * 0.01));
            }
            // Even eighths put 0.8 of the burst left and 0.2 right; odd eighths swap them.
            const bool burstLeft = (pos / static_cast<std::size_t>(eighth)) % 2 == 0;
            const double mid = sweep + bass;
            left[i] = static_cast<float>(mid + noise * (burstLeft ? 0.8 : 0.2));
            right[i] = static_cast<float>(mid + noise * (burstLeft ? 0.2 : 0.8));
        }
        // The signal never fails and never ends; openInput's frame count bounds it.
        return true;
    }

private:
    double rate;
    double total;
    std::size_t pos = 0;
    double sweepPhase = 0.0;
    uint32_t seed = 0x2545F491u;
};

class FileSource : public Source {
public:
    FileSource(SNDFILE* file, int channels) : file(file), channels(channels) {}
    // The reader owns the libsndfile handle from openInput and closes it when destroyed.
    ~FileSource() override { sf_close(file); }

    bool read(float* left, float* right, std::size_t n) override {
        // Holds n interleaved frames of every channel in the file; channels past the second are
        // read and dropped.
        buffer.resize(n * static_cast<std::size_t>(channels));
        std::size_t got = 0;
        if (!ended) {
            sf_count_t r = sf_readf_float(file, buffer.data(), static_cast<sf_count_t>(n));
            // A negative count is a read error and the only failure; reaching the end is not one.
            if (r < 0) return false;
            got = static_cast<std::size_t>(r);
            // A short read marks the end, and later calls read nothing and return silence.
            if (got < n) ended = true;
        }
        for (std::size_t i = 0; i < got; ++i) {
            const float* frame = &buffer[i * static_cast<std::size_t>(channels)];
            left[i] = frame[0];
            right[i] = channels > 1 ? frame[1] : frame[0];  // mono feeds both inputs
        }
        // Zero-fills the rest, so a file shorter than the requested length is padded with silence.
        std::fill(left + got, left + n, 0.0f);
        std::fill(right + got, right + n, 0.0f);
        return true;
    }

private:
    SNDFILE* file;
    int channels;
    bool ended = false;
    std::vector<float> buffer;
};

}  // namespace

bool openInput(const std::string& tool, const std::string& input, std::optional<double> askedRate,
               std::optional<double> seconds, InputAudio* audio, std::string* error) {
    // The default rate stands only until a file supplies its own.
    audio->rate = askedRate.value_or(kDefaultRate);
    audio->frames = 0;
    // Cleared first, so every failing return leaves no source behind.
    audio->source.reset();
    if (!input.empty()) {
        const int fd = openForReading(input, error);
        // A negative descriptor returns here without openInput setting *error.
        if (fd < 0) return false;
        SF_INFO info;
        std::memset(&info, 0, sizeof info);
        // With SF_TRUE, sf_close on the handle also closes the descriptor.
        SNDFILE* in = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
        if (!in) {
            *error = "reading " + input + ": not a sound file libsndfile reads (" + sf_strerror(nullptr) + ")";
            return false;
        }
        if (info.channels < 1 || info.samplerate <= 0 || info.frames < 0) {
            sf_close(in);
            *error = "reading " + input + ": it holds no usable audio";
            return false;
        }
        // The effect refuses rates outside those of --rate: a file at such a
        // rate would render at another rate than its own.
        if (info.samplerate < kMinRate || info.samplerate > kMaxRate) {
            sf_close(in);
            *error = input + " is at " + std::to_string(info.samplerate) + " Hz; " + tool + " renders from " +
                     std::to_string(static_cast<int>(kMinRate)) + " to " +
                     std::to_string(static_cast<int>(kMaxRate)) + " Hz";
            return false;
        }
        if (info.channels > 2)
            std::fprintf(stderr, "%s: %s has %d channels; the first two are used\n", tool.c_str(),
                         input.c_str(), info.channels);
        // The rate given with --rate must match the file exactly: asking for 48000 with a 44100 Hz
        // file fails, since nothing resamples.
        if (askedRate && *askedRate != info.samplerate) {
            sf_close(in);
            *error = input + " is at " + std::to_string(info.samplerate) + " Hz but --rate asks for " +
                     std::to_string(static_cast<long>(*askedRate)) + " Hz; " + tool +
                     " does not resample";
            return false;
        }
        audio->rate = info.samplerate;
        audio->frames = static_cast<std::size_t>(info.frames);
        audio->source = std::make_unique<FileSource>(in, info.channels);
    }
    // `seconds` overrides the file's length; 2.5 s at 48000 Hz gives 120000 frames, and FileSource
    // pads any frames past the file's end with silence.
    if (seconds)
        audio->frames = static_cast<std::size_t>(std::llround(*seconds * audio->rate));
    else if (input.empty())
        audio->frames = static_cast<std::size_t>(std::llround(kDefaultSeconds * audio->rate));
    // Made only after the frame count is final, so the sweep spans the whole render.
    if (!audio->source) audio->source = std::make_unique<TestSignal>(audio->rate, audio->frames);
    return true;
}

void Stats::add(const float* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const double v = x[i];
        ++samples;
        // Non-finite samples count in `samples` but not in peak or sumSquares, which lowers the
        // RMS that summaryLine computes.
        if (!std::isfinite(v)) {
            ++nonFinite;
            continue;
        }
        const double a = std::fabs(v);
        peak = std::max(peak, a);
        sumSquares += v * v;
        // Only magnitudes strictly above 1.0 count as clipped; a sample of exactly 1.0 does not.
        if (a > 1.0) ++clipped;
    }
}

std::string decibels(double x) {
    // Zero and negative values have no logarithm and print as "-inf"; 0.5 prints as "-6.02".
    if (x <= 0.0) return "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 20.0 * std::log10(x));
    return text;
}

WavWriter::~WavWriter() {
    if (file) sf_close(file);
}

bool WavWriter::open(const std::string& target, double rate, int channels, bool pcm24, std::string* error) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    // The rate is truncated to whole hertz.
    info.samplerate = static_cast<int>(rate);
    info.channels = channels;
    // Float samples in a WAVE_FORMAT_EXTENSIBLE header: a plain WAV header
    // written for float has a 16-byte format chunk, which readers such as
    // sox warn about, as a format other than PCM should say how long its
    // extension is. 24-bit PCM keeps the plain header everyone reads.
    info.format = pcm24 ? SF_FORMAT_WAV | SF_FORMAT_PCM_24 : SF_FORMAT_WAVEX | SF_FORMAT_FLOAT;
    const int fd = openForWriting(target, error);
    if (fd < 0) return false;
    file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!file) {
        *error = "writing " + target + ": " + sf_strerror(nullptr);
        return false;
    }
    path = target;
    channelCount = channels;
    // Makes libsndfile clip float samples beyond full scale when converting to 24-bit, instead of
    // letting them wrap.
    if (pcm24) sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // No peak chunk: it carries the time of writing, and the same render
    // should give the same bytes.
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    return true;
}

// Needs a successful open, and channelCount buffers of n samples each.
bool WavWriter::write(const float* const* channels, std::size_t n, std::string* error) {
    const auto count = static_cast<std::size_t>(channelCount);
    interleaved.resize(n * count);
    for (std::size_t c = 0; c < count; ++c) {
        // Statistics see the samples before conversion, so clipping counts values past full scale
        // even when 24-bit output clips them.
        statistics.add(channels[c], n);
        for (std::size_t i = 0; i < n; ++i) interleaved[i * count + c] = channels[c][i];
    }
    // sf_writef_float returns the frames it wrote; any short count is an error.
    if (sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n)) {
        *error = "writing " + path + ": " + sf_strerror(file);
        return false;
    }
    return true;
}

bool WavWriter::close(std::string* error) {
    SNDFILE* closing = file;
    // The handle is cleared before closing, so the destructor never closes it again, even after a
    // failed close, and a second close returns true.
    file = nullptr;
    if (closing && sf_close(closing) != 0) {
        if (error) *error = "writing " + path + ": closing it failed";
        return false;
    }
    return true;
}

std::string programLabel(long index, const std::string& name) {
    return "program " + std::to_string(index) + " \"" + name + "\"";
}

void warnAboutUnnamedProgram(long index, const std::string& name, bool categories, const std::string& category) {
    if (!name.empty()) return;
    const std::string program = "program " + std::to_string(index);
    // An empty slot is reported only when the module has categories and this program has no
    // category.
    if (categories && category.empty())
        warn(program + " is an empty slot: it has no name and no category");
    else
        warn(program + " has no name");
}

std::string summaryLine(const std::string& output, const std::string& what, const Stats& stats,
                        std::size_t frames, double rate, double processSeconds) {
    // Guards against dividing by zero when nothing was written.
    const double rms = stats.samples ? std::sqrt(stats.sumSquares / stats.samples) : 0.0;
    const double audioSeconds = static_cast<double>(frames) / rate;
    char realtime[32];
    // For example, 4 s of audio processed in 0.5 s prints "8.0x"; zero elapsed time prints "inf".
    if (processSeconds > 0.0)
        std::snprintf(realtime, sizeof realtime, "%.1fx", audioSeconds / processSeconds);
    else
        std::snprintf(realtime, sizeof realtime, "inf");
    // snprintf truncates the line rather than overrun the 512 bytes.
    char text[512];
    std::snprintf(text, sizeof text,
                  ", peak %.4f (%s dBFS), rms %.4f (%s dBFS), clipped %zu, realtime %s, %.2f s at %d Hz\n",
                  stats.peak, decibels(stats.peak).c_str(), rms, decibels(rms).c_str(), stats.clipped,
                  realtime, audioSeconds, static_cast<int>(rate));
    return output + ": " + what + text;
}

}  // namespace zarnet::tools
