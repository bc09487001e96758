// A DSP object for tests: it keeps the bookkeeping of CDSP and writes every
// card operation to a shared log, one line each ("Attach" for Initialize,
// "Release" for Uninitialize, "Connect-input 2 1 5 9", "PortPair 11 12");
// it talks to no chip. Scripted answers make
// Uninitialize or LoadDSPCode fail. Its shell is a made-up address.
#pragma once

#include <string>

#include "host/core/DAEError.h"
#include "host/dsp/ProcessDSP.h"

class TestDSP final : public CProcessDSP {
public:
    explicit TestDSP(std::string* sharedLog = nullptr, int32_t shellValue = 0x5E11)
        : log(sharedLog), shell(shellValue) {
        ++liveObjects();
    }
    ~TestDSP() override {
        note("Deleted");
        --liveObjects();
    }

    int32_t Initialize(DSPReference reference) override {
        note("Attach");
        SetDSP(reference);
        useCount = 0;
        return 0;
    }
    int32_t Uninitialize() override {
        note("Release");
        if (releaseError) throw CDAEError(releaseError);
        return 0;
    }
    void LoadDSPCode(mac::CFBundleRef*, int16_t codeResourceID) override {
        note("LoadCode " + std::to_string(codeResourceID));
        if (loadError) throw CDAEError(loadError);
    }
    protools::DSIShell GetShell() override { return reinterpret_cast<protools::DSIShell>(shell); }
    int32_t InitShell() override {
        note("InitShell");
        return 0;
    }
    int32_t ConnectInput(int16_t type, int16_t instance, int16_t a, int16_t b) override {
        return command("Connect-input", type, instance, a, b);
    }
    int32_t ConnectOutput(int16_t type, int16_t instance, int16_t a, int16_t b) override {
        return command("Connect-output", type, instance, a, b);
    }
    void DisconnectInput(int16_t type, int16_t instance, int16_t a) override {
        command("Disconnect-input", type, instance, a);
    }
    void DisconnectOutput(int16_t type, int16_t instance, int16_t a) override {
        command("Disconnect-output", type, instance, a);
    }
    void SetSinglePort(int16_t port) override { command("SinglePort", port); }
    void SetPortPair(int16_t first, int16_t second) override { command("PortPair", first, second); }

    // Objects alive in this process.
    static int& liveObjects() {
        static int count = 0;
        return count;
    }

    int32_t releaseError = 0;
    int32_t loadError = 0;

private:
    void note(const std::string& line) {
        if (log) *log += line + "\n";
    }
    template <typename... Values>
    int32_t command(const char* name, Values... values) {
        std::string line = name;
        ((line += " " + std::to_string(values)), ...);
        note(line);
        return 0;
    }

    std::string* log;
    intptr_t shell;
};
