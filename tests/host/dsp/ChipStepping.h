// Simulated chips that follow the DSP objects of a test: while a ChipStepping
// is alive, every direct-mode HostPortPause of any DSP object attaches the
// object's register block to its chip (the first time) and steps the chip,
// so the chip sees each access in order, from whichever thread pauses. A
// test may script a chip to answer once it has seen the end of a message.
// The tick clock advances by one at every reading, so that 30-tick waits on
// a chip that never answers run out at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "host/dsp/DSPObject.h"
#include "platform/mac/MacToolbox.h"
#include "platform/protools/sim/SimControl.h"

// The lines of a transcript that say what the chip took or gave ("command",
// "word", "reply"), joined by single spaces; the same in both access modes.
inline std::string chipEvents(const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string line, events;
    while (std::getline(lines, line)) {
        if (line.rfind("command ", 0) == 0 || line.rfind("word ", 0) == 0 || line.rfind("reply ", 0) == 0) {
            events += (events.empty() ? "" : " ") + line;
        }
    }
    return events;
}

// While alive, every direct-mode register store of any DSP object is
// reported to the object's simulated chip, so the chip sees a store of the
// value a register holds already.
class ChipWriteReports {
public:
    explicit ChipWriteReports(const protools::sim::DSIControl* control) {
        dsi().store(control);
        previousHook = CDSP::SetHostPortWriteHook(&onWrite);
    }
    ~ChipWriteReports() {
        CDSP::SetHostPortWriteHook(previousHook);
        dsi().store(nullptr);
    }
    ChipWriteReports(const ChipWriteReports&) = delete;
    ChipWriteReports& operator=(const ChipWriteReports&) = delete;

private:
    static std::atomic<const protools::sim::DSIControl*>& dsi() {
        static std::atomic<const protools::sim::DSIControl*> instance{nullptr};
        return instance;
    }
    static void onWrite(CDSP& object, const void* address) {
        const protools::sim::DSIControl* control = dsi().load();
        if (control && object.GetDSP()) control->noteHostWrite(object.GetDSP(), address);
    }

    CDSP::HostPortWriteHook previousHook = nullptr;
};

class ChipStepping {
public:
    explicit ChipStepping(const protools::sim::DSIControl* control) : writes(control) {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.dsi = control;
        s.attached.clear();
        s.answers.clear();
        previousHook = CDSP::SetHostPortPauseHook(&onPause);
        previousTicks = mac::setTickSource(&advancingTicks);
    }
    ~ChipStepping() {
        CDSP::SetHostPortPauseHook(previousHook);
        mac::setTickSource(previousTicks);
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.dsi = nullptr;
        s.attached.clear();
        s.answers.clear();
    }
    ChipStepping(const ChipStepping&) = delete;
    ChipStepping& operator=(const ChipStepping&) = delete;

    // Once the chip's events end with `events`, it queues `replies` (direct
    // mode, where a reply queued earlier would be presented too soon).
    void answerAfter(protools::DSIDSPRecord* chip, const std::string& events, std::vector<int32_t> replies) {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.answers.push_back({chip, events, std::move(replies)});
    }
    // Pauses seen so far (all objects).
    static int64_t pauses() { return state().pauses.load(); }

private:
    struct Answer {
        protools::DSIDSPRecord* chip;
        std::string events;
        std::vector<int32_t> replies;
    };
    struct State {
        std::mutex lock;
        const protools::sim::DSIControl* dsi = nullptr;
        std::map<protools::DSIDSP, uint8_t*> attached;
        std::vector<Answer> answers;
        std::atomic<int64_t> pauses{0};
        std::atomic<uint32_t> ticks{1000};
    };
    static State& state() {
        static State instance;
        return instance;
    }
    static uint32_t advancingTicks() { return state().ticks.fetch_add(1); }
    static void onPause(CDSP& object) {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.pauses.fetch_add(1);
        protools::DSIDSP chip = object.GetDSP();
        if (!s.dsi || !chip || !object.GetHostPort()) return;
        uint8_t*& block = s.attached[chip];
        if (block != object.GetHostPort()) {
            block = object.GetHostPort();
            s.dsi->attachHostPort(chip, block);
        }
        s.dsi->stepChip(chip);
        for (auto answer = s.answers.begin(); answer != s.answers.end(); ++answer) {
            if (answer->chip != chip) continue;
            const std::string events = chipEvents(s.dsi->transcript(chip));
            const std::string& tail = answer->events;
            if (events.size() < tail.size() || events.compare(events.size() - tail.size(), tail.size(), tail) != 0) {
                continue;
            }
            for (int32_t reply : answer->replies) s.dsi->queueReply(chip, reply);
            s.answers.erase(answer);
            break;
        }
    }

    ChipWriteReports writes;
    CDSP::HostPortPauseHook previousHook = nullptr;
    mac::TickSource previousTicks = nullptr;
};
