#include "editor/ZrnAlerts.h"

#include <atomic>
#include <cstdio>

namespace {

// With no window system to ask, the alert is written out; a question is
// answered with Cancel so that nothing changes.
class StreamPresenter : public AlertPresenter {
public:
    int32_t present(const AlertRequest& r) override {
        std::fprintf(stderr, "%s%s%s%s\n%s\n", r.kind == AlertKind::Caution ? "caution: " : "",
                     r.title ? r.title : "", r.title ? ": " : "", r.message ? r.message : "",
                     r.informative ? r.informative : "");
        return r.withCancel ? 2 : 1;
    }
};

StreamPresenter streamPresenter;
std::atomic<AlertPresenter*> installed{nullptr};

int32_t run(const AlertRequest& request) {
    AlertPresenter* p = installed.load(std::memory_order_acquire);
    return (p ? p : &streamPresenter)->present(request);
}

}  // namespace

AlertPresenter* setAlertPresenter(AlertPresenter* presenter) {
    return installed.exchange(presenter, std::memory_order_acq_rel);
}

int32_t showAlert(const char* title, const char* message, const char* informative) {
    return run({AlertKind::Note, title, message, informative, false});
}

int32_t askOkCancel(const char* title, const char* message, const char* informative) {
    return run({AlertKind::Note, title, message, informative, true});
}

void showOutOfMemoryAlert() {
    run({AlertKind::Caution, nullptr, "Not enough available memory to load Zarnet!",
         "You need more memory available to load the Zarnet plugin.  Try quitting another running app or "
         "installing more physical RAM.",
         false});
}
