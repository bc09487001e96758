// A plug-in bundle whose exported Dispatcher keeps what it was asked: it
// answers kind 0 with the routine's address, other kinds with a value the
// test sets, and logs each record ("0 256", "1", "2").
#include <cstdint>
#include <string>

#include "platform/protools/ProToolsAbi.h"

namespace {
std::string gLog;
intptr_t gAnswer = 0;
}  // namespace

#define ZRN_TEST_EXPORT extern "C" __attribute__((visibility("default")))

ZRN_TEST_EXPORT intptr_t Dispatcher(const protools::DispatcherRecord* record) {
    if (!record) return 0;
    gLog += std::to_string(record->kind);
    if (record->kind == protools::kDispatchRoutine) {
        gLog += " " + std::to_string(record->selector) + "\n";
        return record->routine;
    }
    gLog += "\n";
    return gAnswer;
}

ZRN_TEST_EXPORT const char* RecordingDispatcherLog() { return gLog.c_str(); }
ZRN_TEST_EXPORT void RecordingDispatcherReset(intptr_t answer) {
    gLog.clear();
    gAnswer = answer;
}
