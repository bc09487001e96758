#include "platform/mac/MacAlerts.h"

#include <atomic>
#include <cstdio>

namespace mac {

namespace {

std::atomic<ScriptedAlerts*> installedScript{nullptr};

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

int32_t defaultAlertAnswer(const AlertSpec& spec) { return spec.cancelText ? kAlertCancel : kAlertOK; }

int32_t runStandardAlert(const AlertSpec& spec, AlertWindow* window) {
    if (ScriptedAlerts* script = installedScript.load(std::memory_order_acquire)) return script->take(spec);
    if (window) return window->runModalAlert(spec);
    // No window to show it in: the text goes to the error stream.
    std::fprintf(stderr, "%s%s%s%s\n%s\n", spec.type == AlertType::Caution ? "caution: " : "",
                 spec.title ? spec.title : "", spec.title ? ": " : "", spec.message ? spec.message : "",
                 spec.informative ? spec.informative : "");
    return defaultAlertAnswer(spec);
}

ScriptedAlerts::ScriptedAlerts() { installedScript.store(this, std::memory_order_release); }

ScriptedAlerts::~ScriptedAlerts() {
    ScriptedAlerts* self = this;
    installedScript.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

int32_t ScriptedAlerts::take(const AlertSpec& spec) {
    alerts.push_back({spec.type, textOf(spec.title), textOf(spec.message), textOf(spec.informative),
                      spec.cancelText != nullptr});
    if (next < script.size()) return script[next++];
    return defaultAlertAnswer(spec);
}

}  // namespace mac
