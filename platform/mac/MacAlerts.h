// Standard alerts: a window title, a main message, a smaller informative text
// below it and an OK button, with or without a Cancel button. The caller
// names the window to show the alert in; a test's script, while one is
// installed, takes every alert instead. UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mac {

enum class AlertType : int32_t { Note = 1, Caution = 2 };

// The answers: the button hit.
constexpr int32_t kAlertOK = 1;
constexpr int32_t kAlertCancel = 2;

struct AlertContent {
    AlertType type = AlertType::Note;
    const char* title = nullptr;  // window title; null for none
    const char* message = nullptr;
    const char* informative = nullptr;
    const char* okText = "OK";
    const char* cancelText = nullptr;  // null: no Cancel button
};

// A window that can show an alert and wait for its answer (the editor's).
class AlertWindow {
public:
    virtual int32_t runModalAlert(const AlertContent& alert) = 0;

protected:
    ~AlertWindow() = default;
};

// What an alert answers when no one can answer it: OK, or Cancel when it
// has a Cancel button (so that a question changes nothing).
int32_t defaultAlertAnswer(const AlertContent& alert);

// Shows the alert and answers the button hit: through the installed script,
// else in `window`, else (no window) the default answer at once, the texts
// going to the error stream.
int32_t runStandardAlert(const AlertContent& alert, AlertWindow* window);

// Test double: while one exists, every alert is recorded and answered from
// its script in order, with the default answer once the script runs out.
// One at a time; the constructor installs it, the destructor removes it.
class ScriptedAlerts {
public:
    struct Shown {
        AlertType type;
        std::string title, message, informative;
        bool withCancel;
    };

    ScriptedAlerts();
    ~ScriptedAlerts();
    ScriptedAlerts(const ScriptedAlerts&) = delete;
    ScriptedAlerts& operator=(const ScriptedAlerts&) = delete;

    void answerNext(int32_t answer) { script.push_back(answer); }
    const std::vector<Shown>& shown() const { return alerts; }
    void clear() {
        alerts.clear();
        script.clear();
        next = 0;
    }

private:
    friend int32_t runStandardAlert(const AlertContent& alert, AlertWindow* window);
    int32_t take(const AlertContent& alert);

    std::vector<Shown> alerts;
    std::vector<int32_t> script;
    size_t next = 0;
};

}  // namespace mac
