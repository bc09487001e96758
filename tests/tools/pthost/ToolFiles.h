// What the tool tests read back: WAV files as channels, whole files as
// bytes, and the built-in signal both rendering tools play.
#pragma once

#include <gtest/gtest.h>

#include <sndfile.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/common/RenderIO.h"

struct Wav {
    int channels = 0;
    int rate = 0;
    std::vector<std::vector<float>> samples;   // per channel
};

// Channels stay empty when the file cannot be read.
inline Wav readWav(const std::filesystem::path& path) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    Wav wav;
    if (!file) return wav;
    wav.channels = info.channels;
    wav.rate = info.samplerate;
    std::vector<float> interleaved(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    wav.samples.assign(static_cast<size_t>(info.channels), std::vector<float>(static_cast<size_t>(info.frames)));
    for (size_t i = 0; i < static_cast<size_t>(info.frames); ++i) {
        for (size_t c = 0; c < wav.samples.size(); ++c) wav.samples[c][i] = interleaved[i * wav.samples.size() + c];
    }
    return wav;
}

// The built-in signal the tools render, left and right.
inline std::vector<std::vector<float>> builtInSignal(double seconds, double rate) {
    zarnet::tools::InputAudio audio;
    std::string error;
    EXPECT_TRUE(zarnet::tools::openInput("test", "", rate, seconds, &audio, &error)) << error;
    std::vector<std::vector<float>> channels(2, std::vector<float>(audio.frames));
    audio.source->read(channels[0].data(), channels[1].data(), audio.frames);
    return channels;
}

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
