// Effect processes shaped like the product's (control 1 the on/off master
// bypass 'bypa', then seven linear level controls 0.0 to 1.0 with the
// numeric IDs 2 to 8), a variant with a discrete control of its own, a
// bypass-only one, and one with three meters whose readings the test sets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "host/process/ProcessGroup.h"
#include "host/effect/EffectProcess.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "platform/FourCC.h"
#include "platform/mac/MacToolbox.h"

inline constexpr uint32_t kBypassControlID = fourCC("bypa");

class ProductShapedProcess : public CEffectProcess {
public:
    explicit ProductShapedProcess(bool withParameters = true, bool withDiscrete = false) {
        AddControl(new CPluginControl_OnOff(static_cast<int32_t>(kBypassControlID), "Master Bypass\nMBypass", 0,
                                            true));
        for (int32_t id = 2; withParameters && id <= 8; ++id) {
            AddControl(new CPluginControl_LinearLevel(id, "Parameter", 0.0, 1.0, 0.0001, 0.1 * id, true,
                                                      &gUnitPrefixes[5], &gUnitPrefixes[kUnitPrefixCount - 1]));
        }
        if (withDiscrete) AddControl(new CPluginControl_Discrete(fourCC("Mode"), "Mode", 0, 5, 1, true));
        for (int32_t i = 1; i <= controls.Count(); ++i) GetControl(i)->SetValue(GetControl(i)->GetDefaultValue());
        bypassTaken = SetMasterBypassControl(1);
    }

    CPluginControl_Continuous& level(int32_t index) { return *AsContinuous(GetControl(index)); }
    void setLevel(int32_t index, double value) { level(index).SetValue(level(index).ContinuousToControl(value)); }
    int32_t value(int32_t index) { return GetControl(index)->GetValue(); }
    using CEffectProcess::AddPluginString;

    bool bypassTaken = false;
};

// Three meters L, R, L whose readings and clips the test sets; counts the
// process's meter updates.
class MeteredProcess : public ProductShapedProcess {
public:
    void SetUpProcess() override {
        MeterCache().AddMeter("Left", 'L', 'a');
        MeterCache().AddMeter("Right", 'R', 'b');
        MeterCache().AddMeter("Left 2", 'L', 'c');
        meterCount = 3;
    }
    void UpdateMeters() override {
        ++updates;
        for (int32_t i = 0; i < meterCount; ++i) {
            meterValues[static_cast<size_t>(i)] = readings[static_cast<size_t>(i)];
            clipFlags[static_cast<size_t>(i)] = clips[static_cast<size_t>(i)];
        }
    }

    std::array<int32_t, 3> readings{};
    std::array<uint8_t, 3> clips{};
    int updates = 0;
};

// A settings chunk in a byte buffer of its own.
struct ChunkBytes {
    explicit ChunkBytes(int32_t size) : bytes(static_cast<size_t>(size < 56 ? 56 : size)) {}
    protools::SFicPlugInChunk* header() { return reinterpret_cast<protools::SFicPlugInChunk*>(bytes.data()); }
    std::vector<uint8_t> bytes;
};

// Keeps the test clock and the view switch as the tests found them.
class EffectLayerTest : public testing::Test {
protected:
    void SetUp() override {
        tick = 1000;
        previousTicks = mac::setTickSource(&testClock);
        previousViews = gCustomViewDisabled;
        SetCustomViewDisabled(1);
    }
    void TearDown() override {
        mac::setTickSource(previousTicks);
        gCustomViewDisabled = previousViews;
    }

    static uint32_t testClock() { return tick; }
    static inline uint32_t tick = 1000;
    mac::TickSource previousTicks = nullptr;
    bool previousViews = false;
};
