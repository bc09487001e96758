/*
 * Shows a standard alert and returns the button hit. An installed ScriptedAlerts answers first,
 * then the caller's window; otherwise the texts go to stderr and the default answer comes back.
 * Installation works through one shared atomic pointer. A ScriptedAlerts sets it on construction
 * and clears it on destruction.
 */
#include "platform/mac/MacAlerts.h"

#include <atomic>
#include <cstdio>

namespace mac {

namespace {

std::atomic<ScriptedAlerts*> installedScript{nullptr};

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

int32_t defaultAlertAnswer(const AlertContent& alert) { return alert.cancelText ? kAlertCancel : kAlertOK; }

int32_t runStandardAlert(const AlertContent& alert, AlertWindow* window) {
    // The script check comes first, so a test answers even when a real window is passed.
    if (ScriptedAlerts* script = installedScript.load(std::memory_order_acquire)) return script->take(alert);
    if (window) return window->runModalAlert(alert);
    // No window to show it in: the text goes to the error stream.
    std::fprintf(stderr, "%s%s%s%s\n%s\n", alert.type == AlertType::Caution ? "caution: " : "",
                 alert.title ? alert.title : "", alert.title ? ": " : "", alert.message ? alert.message : "",
                 alert.informative ? alert.informative : "");
    return defaultAlertAnswer(alert);
}

ScriptedAlerts::ScriptedAlerts() { installedScript.store(this, std::memory_order_release); }

ScriptedAlerts::~ScriptedAlerts() {
    ScriptedAlerts* self = this;
    // The pointer is cleared only if it still holds this instance, so destroying an older script
    // never uninstalls a newer one.
    installedScript.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

int32_t ScriptedAlerts::take(const AlertContent& alert) {
    // Every alert is recorded, even one the script does not answer; null texts are recorded as
    // empty strings.
    alerts.push_back({alert.type, textOf(alert.title), textOf(alert.message), textOf(alert.informative),
                      alert.cancelText != nullptr});
    if (next < script.size()) return script[next++];
    return defaultAlertAnswer(alert);
}

}  // namespace mac
