// The editor's standard alerts. They go to a presenter that the window
// system supplies; until one is drawn, alerts are written to the error
// stream. Tests install a recording presenter. UI thread only.
#pragma once

#include <cstdint>

enum class AlertKind : int32_t { Note = 1, Caution = 2 };

struct AlertRequest {
    AlertKind kind = AlertKind::Note;
    const char* title = nullptr;        // null: no window title
    const char* message = nullptr;
    const char* informative = nullptr;  // the smaller text below the message
    bool withCancel = false;            // an OK and a Cancel button, else OK only
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert until it is dismissed; answers 1 for OK, 2 for Cancel.
    virtual int32_t present(const AlertRequest& request) = 0;
};

// Installs `presenter` (not owned; null: the default) and answers the one
// installed before.
AlertPresenter* setAlertPresenter(AlertPresenter* presenter);

// A note alert with an OK button; answers the presenter's answer.
int32_t showAlert(const char* title, const char* message, const char* informative);
// A note alert with OK and Cancel: 1 for OK, anything else means Cancel.
int32_t askOkCancel(const char* title, const char* message, const char* informative);
// The caution shown when the editor's pictures could not be loaded.
void showOutOfMemoryAlert();
