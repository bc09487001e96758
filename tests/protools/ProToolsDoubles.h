// Test doubles for the product's effect hosting: an effect record that
// records every request it gets, and a process that records what the host
// callback asks of it.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/vst/VstAbi.h"
#include "protools/VstCallBack.h"
#include "protools/VstInterface.h"

struct RecordedRequest {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    void* ptr;
    float opt;
};

// An AEffect whose entries record their calls. The test owns it; effClose
// only marks it closed.
class RecordingEffect {
public:
    RecordingEffect() {
        record.magic = kEffectMagic;
        record.dispatcher = &RecordingEffect::dispatchEntry;
        record.setParameter = &RecordingEffect::setParameterEntry;
        record.getParameter = &RecordingEffect::getParameterEntry;
        record.processReplacing = &RecordingEffect::processEntry;
        record.numParams = 3;
        record.uniqueID = 0x5A726E70;
        record.object = this;
    }

    AEffect record{};
    audioMasterCallback host = nullptr;
    std::vector<RecordedRequest> requests;
    VstIntPtr answer = 0;
    // What effEditGetRect reports (null: no editor rectangle).
    ERect* rectToReport = nullptr;
    float parameters[3] = {0.0f, 0.25f, 1.0f};
    std::vector<std::pair<VstInt32, float>> parameterWrites;
    std::vector<VstInt32> processedFrames;
    float** lastInputs = nullptr;
    float** lastOutputs = nullptr;
    // Runs inside processReplacing after the call was recorded (it may
    // write the outputs).
    std::function<void(float** inputs, float** outputs, VstInt32 frames)> onProcess;
    // Runs inside the effect's effClose, as an effect's own clean-up would.
    std::function<void()> onClose;
    // When set, answers every dispatcher request in place of `answer` (after
    // it was recorded); it may write through the request's ptr.
    std::function<VstIntPtr(const RecordedRequest&)> reply;
    // Editor pictures asked for (drawPicture), and the colour they fill
    // their buffer with; 0 refuses them.
    int pictures = 0;
    uint32_t pictureColour = 0x102030FFu;

    int count(VstInt32 opcode) const {
        int n = 0;
        for (const RecordedRequest& r : requests) n += r.opcode == opcode;
        return n;
    }

    // The effect that the next makeRecordingEffect hands out (null: none).
    static inline RecordingEffect* next = nullptr;
    static AEffect* make(audioMasterCallback audioMaster) {
        if (!next) return nullptr;
        next->host = audioMaster;
        return &next->record;
    }
    // The picture function paired with make: counts the call on the
    // record's effect and fills the whole buffer.
    static bool drawPicture(AEffect* e, uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
        RecordingEffect* self = of(e);
        ++self->pictures;
        if (self->pictureColour == 0) return false;
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
            for (int32_t x = 0; x < width; ++x) row[x] = self->pictureColour;
        }
        return true;
    }

private:
    static RecordingEffect* of(AEffect* e) { return static_cast<RecordingEffect*>(e->object); }
    static VstIntPtr dispatchEntry(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                   void* ptr, float opt) {
        RecordingEffect* self = of(e);
        self->requests.push_back({opcode, index, value, ptr, opt});
        if (opcode == effEditGetRect && ptr) *static_cast<ERect**>(ptr) = self->rectToReport;
        if (opcode == effClose && self->onClose) self->onClose();
        return self->reply ? self->reply(self->requests.back()) : self->answer;
    }
    static void setParameterEntry(AEffect* e, VstInt32 index, float value) {
        of(e)->parameterWrites.emplace_back(index, value);
    }
    static float getParameterEntry(AEffect* e, VstInt32 index) {
        return index >= 0 && index < 3 ? of(e)->parameters[index] : 0.0f;
    }
    static void processEntry(AEffect* e, float** inputs, float** outputs, VstInt32 frames) {
        RecordingEffect* self = of(e);
        self->lastInputs = inputs;
        self->lastOutputs = outputs;
        self->processedFrames.push_back(frames);
        if (self->onProcess) self->onProcess(inputs, outputs, frames);
    }
};

// make with its picture function, as the module's own source pairs them.
inline constexpr VstEffectSource kRecordingEffectSource{&RecordingEffect::make, &RecordingEffect::drawPicture};

// A process with eight controls (the bypass and seven parameters) that
// records the callback's requests. Its control value mapping rounds as the
// host's does for the range 0..1.
class RecordingProcess : public IVstCallBackProcess {
public:
    int32_t sampleRate = 44100;
    int32_t tempo = 0;  // 0: the host reports none
    int32_t controlCount = 8;
    int tempoRequests = 0;
    // Every control set the callback asked for, guarded or not.
    std::vector<std::pair<int32_t, int32_t>> setRequests;
    // The controls as they stand (index 1..controlCount).
    std::vector<int32_t> controls = std::vector<int32_t>(9, INT32_MIN);
    std::vector<int32_t> touched, released;

    int32_t SampleRateForEffect() override { return sampleRate; }
    bool TempoForEffect(int32_t* out) override {
        ++tempoRequests;
        *out = tempo > 0 ? tempo : 0;
        return tempo > 0;
    }
    int32_t ControlValueForParameter(double value) override {
        const double x = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
        return static_cast<int32_t>(std::floor(x * 4294967295.0 - 2147483648.0 + 0.5));
    }
    void SetControlFromEffect(int32_t index, int32_t value) override {
        setRequests.emplace_back(index, value);
        if (index >= 1 && index <= controlCount) controls[index] = value;
    }
    void TouchControlFromEffect(int32_t index) override { touched.push_back(index); }
    void ReleaseControlFromEffect(int32_t index) override { released.push_back(index); }
};
