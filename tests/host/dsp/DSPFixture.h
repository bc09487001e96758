// A DSP-capable group with DSP-capable types whose processes record what
// they are asked, over the simulated engine, DSI and DSP manager. DSP objects
// are test DSP objects unless a test asks for the real factory.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/process/DSPProcess.h"
#include "host/process/DSPProcessGroup.h"
#include "host/process/DSPProcessType.h"
#include "platform/protools/host/PtHost.h"
#include "tests/host/process/GroupFixture.h"
#include "tests/host/dsp/TestDSP.h"

// A DSP-capable process that records the base process operations; its
// channel counts, connected inputs, load and set-up failure are the test's.
class TestDSPProcess : public RecordingProcessOn<CDSPProcess> {
public:
    using RecordingProcessOn::RecordingProcessOn;

    // The DSP-capable process's own answers, not the recording ones.
    void Uninitialize() override { CDSPProcess::Uninitialize(); }
    int32_t ConnectInput(int32_t port, intptr_t connection) override {
        return CDSPProcess::ConnectInput(port, connection);
    }
    int32_t ConnectOutput(int32_t port, intptr_t connection) override {
        return CDSPProcess::ConnectOutput(port, connection);
    }
    int32_t DisconnectInput(int32_t port) override { return CDSPProcess::DisconnectInput(port); }
    int32_t DisconnectOutput(int32_t port) override { return CDSPProcess::DisconnectOutput(port); }

    void Initialize() override {
        if (initializeError) throw CDAEError(initializeError);
        RecordingProcessOn::Initialize();
    }
    int32_t GetNumInputs(int16_t* count) override {
        *count = inputs;
        return countError;
    }
    int32_t GetNumOutputs(int16_t* count) override {
        *count = outputs;
        return countError;
    }
    int32_t IsInputConnected(int32_t port, uint8_t* answer) override {
        *answer = connected.count(port) ? 1 : 0;
        return 0;
    }
    int32_t SetParentPlugInSpec(SFicPlugInSpec* plugInSpec) override {
        lastParentSpec = *plugInSpec;
        return RecordingProcessOn::SetParentPlugInSpec(plugInSpec);
    }
    double GetDSPLoad() override { return load; }

    int16_t inputs = 2;
    int16_t outputs = 2;
    int32_t countError = 0;
    int32_t initializeError = 0;
    std::set<int32_t> connected;
    double load = 100;
    // The record the last SetParentPlugInSpec of any test process was given.
    static inline SFicPlugInSpec lastParentSpec{};
};

class TestDSPType : public CDSPProcessType {
public:
    TestDSPType(uint32_t typeID, RecordingProcess::Log* processLog) : id(typeID), log(processLog) {}

    int32_t GetTypeID(uint32_t* typeID) override {
        if (!typeID) return CDSPProcessType::GetTypeID(typeID);
        *typeID = id;
        return 0;
    }
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = outputs;
        return 0;
    }
    int32_t GetProperty(int32_t selector, int32_t* value) override {
        const auto it = properties.find(selector);
        *value = it == properties.end() ? 0 : it->second;
        return 0;
    }
    CDSPProcess* NewProcessObject() override {
        if (factoryAnswersNull) return nullptr;
        auto* process = new TestDSPProcess(log, 0);
        process->initializeError = initializeError;
        return process;
    }
    int32_t GetDSPSetupMode() override { return setupMode; }

    TestDSPProcess* Process(int32_t processID) { return dynamic_cast<TestDSPProcess*>(GetProcessByID(processID)); }
    std::vector<int16_t> ProcessIDs() {
        std::vector<int16_t> ids;
        for (CProcess* process : Processes()) ids.push_back(process->GetProcessID());
        return ids;
    }

    uint32_t id;
    RecordingProcess::Log* log;
    int16_t outputs = 2;
    std::map<int32_t, int32_t> properties;
    bool factoryAnswersNull = false;
    int32_t initializeError = 0;
    int32_t setupMode = 0;
};

class TestDSPGroup : public CDSPProcessGroup {
public:
    int32_t GetIndexedTypeIDs(int32_t index, uint32_t* manufacturerID, uint32_t* productID,
                              uint32_t* typeID) override {
        GetProcessTypeByIndex(static_cast<int16_t>(index))->GetTypeID(typeID);
        *productID = product;
        *manufacturerID = manufacturer;
        return 0;
    }
    int32_t GetProductName(char* name, int32_t maxLength) override {
        static const unsigned char kName[] = "\x0a" "DSP Tester";
        SetPString(maxLength, kName, reinterpret_cast<unsigned char*>(name));
        return 0;
    }
    void CreateProcessTypes() override {
        for (TestDSPType* type : pending) AddProcessType(type);
        pending.clear();
    }
    CProcessDSP* NewDSPObject(int32_t cardType, uint32_t coreType, DSPReference reference) override {
        if (realFactory) return CDSPProcessGroup::NewDSPObject(cardType, coreType, reference);
        return new TestDSP(dspLog);
    }

    int16_t GetDSPCodeResourceID(int16_t) override { return codeResourceID; }

    std::vector<TestDSPType*> pending;
    // The 'SACD' resource every chip is programmed from.
    int16_t codeResourceID = 0;
    uint32_t manufacturer = fourCC("Zrnt");
    uint32_t product = fourCC("ZtPr");
    bool realFactory = false;
    // Outlives the group: DSP objects still log while the group goes.
    std::string* dspLog = nullptr;
};

inline constexpr uint32_t kDSPTypeA = fourCC("DsA_");
inline constexpr uint32_t kDSPTypeB = fourCC("DsB_");

// The group with types A and B, initialised over the simulated frameworks,
// with the host's callback procedure answered by the simulated host.
class DSPFixture : public GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        provideEngine();
        provideManager();
        protools::host::PtModule::clearScript();
        dspGroup = new TestDSPGroup;
        dspGroup->dspLog = &dspLog;
        gProcessGroup = dspGroup;
        typeA = new TestDSPType(kDSPTypeA, &log);
        typeB = new TestDSPType(kDSPTypeB, &log);
        dspGroup->pending = {typeA, typeB};
        dspGroup->SetHostCallbackProc(&protools::host::PtModule::HostCallback);
    }
    void TearDown() override {
        delete dspGroup;
        gProcessGroup = nullptr;
        dspGroup = nullptr;
        gHostCallbackProc.store(nullptr);
        protools::host::PtModule::clearScript();
        GroupFixture::TearDown();
    }

    void initializeDSPGroup() { ASSERT_EQ(dspGroup->Initialize(), 0); }
    // A process of `type` made through the type (no DSP manager involved).
    TestDSPProcess* newProcess(TestDSPType* type) {
        int32_t id = 0;
        EXPECT_EQ(type->NewProcess(&id), 0);
        return type->Process(id);
    }
    // A DSP object in the group's list with a DSP record of its own.
    TestDSP* addDSP(protools::DSIDSPRecord* record, int32_t hostValue = 0x44) {
        auto* dsp = new TestDSP(&dspLog);
        dsp->Initialize(record);
        dsp->SetDriverValue(hostValue);
        dspGroup->DSPList()->push_back(dsp);
        return dsp;
    }
    std::string engineLog() { return engine->script.log(); }

    std::string dspLog;
    TestDSPGroup* dspGroup = nullptr;
    TestDSPType* typeA = nullptr;
    TestDSPType* typeB = nullptr;
};
