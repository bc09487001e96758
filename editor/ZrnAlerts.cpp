/*
 * Draws and answers the editor's in-window alerts, plus the standalone out-of-memory caution.
 * FrameAlerts::runModalAlert adds a ZrnAlertPanel to the frame, makes it the modal view and pumps
 * the frame's events until a click or key sets the panel's answer; it then clears the modal view,
 * removes the panel and deletes it. The panel lays out a title bar, a one-line message, and the
 * informative text wrapped to the panel's width and cut off above the buttons. OK sits at the
 * lower right, with Cancel to its left when cancel text was given.
 */
#include "editor/ZrnAlerts.h"

#include <vector>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

using namespace gui;

namespace {

constexpr CColor kPanelBack{238, 238, 238, 255};
constexpr CColor kTitleBack{127, 127, 127, 255};
constexpr int32_t kMargin = 16;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kButtonWidth = 72;
constexpr int32_t kButtonHeight = 20;
constexpr int32_t kLineHeight = 14;

// Null strings become empty, so a missing title draws nothing and a missing cancel text makes
// hasCancel false.
std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

// `text` broken into lines no wider than `width` in the context's font: at
// its own line breaks, then at the last blank that fits (a word longer than
// the line stands alone).
std::vector<std::string> wrapped(CDrawContext* context, const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= keeps an empty text, or one ending in a newline, producing a final empty line; start
    // = end + 1 then passes size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string rest = text.substr(start, end - start);
        while (context->getStringWidth(rest.c_str()) > width) {
            // Steps back blank by blank until the head fits; with no fitting blank, or only a
            // leading one, the over-wide rest is kept whole.
            size_t cut = rest.rfind(' ');
            while (cut != std::string::npos && cut > 0 &&
                   context->getStringWidth(rest.substr(0, cut).c_str()) > width)
                cut = rest.rfind(' ', cut - 1);
            if (cut == std::string::npos || cut == 0) break;
            lines.push_back(rest.substr(0, cut));
            // Drops the blanks after the cut; a rest of only blanks gives npos here, and erase
            // then clears it.
            rest.erase(0, rest.find_first_not_of(' ', cut));
        }
        lines.push_back(rest);
        start = end + 1;
    }
    return lines;
}

void drawButton(CDrawContext* context, const CRect& r, const std::string& text) {
    context->setFillColor(kWhiteCColor);
    context->fillRect(r);
    context->setFrameColor(kBlackCColor);
    context->drawRect(r);
    context->setFont(kNormalFontSmall);
    context->setFontColor(kBlackCColor);
    context->drawString(text.c_str(), r, true, kCenterText);
}

}  // namespace

void showOutOfMemoryAlert() {
    mac::AlertContent alert;
    alert.type = mac::AlertType::Caution;
    alert.message = "Not enough available memory to load Zarnet!";
    alert.informative =
        "You need more memory available to load the Zarnet plugin.  Try quitting another running app or installing "
        "more physical RAM.";
    mac::runStandardAlert(alert, nullptr);
}

// ---- the panel ---------------------------------------------------------------------------

ZrnAlertPanel::ZrnAlertPanel(const CRect& window, const mac::AlertContent& alert)
    : CView(CRect(0, 0, kWidth, kHeight)),
      title(textOf(alert.title)),
      message(textOf(alert.message)),
      informative(textOf(alert.informative)),
      okText(alert.okText ? alert.okText : "OK"),
      cancelText(textOf(alert.cancelText)) {
    // Centres the panel in the window, e.g. a window 500 wide at left 0 gives left (500 - 380) / 2
    // = 60.
    const int32_t left = window.left + (window.width() - kWidth) / 2;
    const int32_t top = window.top + (window.height() - kHeight) / 2;
    setViewSize(CRect(left, top, left + kWidth, top + kHeight));
    setMouseableArea(getViewSize());
}

CRect ZrnAlertPanel::okRect() const {
    // OK sits 16 px in from the right and 10 px above the bottom; Cancel takes the same row 10 px
    // to its left.
    const int32_t right = size.right - kMargin, bottom = size.bottom - 10;
    return CRect(right - kButtonWidth, bottom - kButtonHeight, right, bottom);
}

CRect ZrnAlertPanel::cancelRect() const {
    if (!hasCancel()) return CRect();
    const CRect ok = okRect();
    return CRect(ok.left - 10 - kButtonWidth, ok.top, ok.left - 10, ok.bottom);
}

void ZrnAlertPanel::draw(CDrawContext* context) {
    context->setFillColor(kPanelBack);
    context->fillRect(size);
    context->setFrameColor(kBlackCColor);
    context->drawRect(size);
    const CRect bar(size.left + 1, size.top + 1, size.right - 1, size.top + kTitleHeight);
    context->setFillColor(kTitleBack);
    context->fillRect(bar);
    context->setFont(kNormalFontSmall);
    context->setFontColor(kWhiteCColor);
    context->drawString(title.c_str(), bar, true, kCenterText);

    const int32_t textLeft = size.left + kMargin, textRight = size.right - kMargin;
    context->setFont(kNormalFont);
    context->setFontColor(kBlackCColor);
    context->drawString(message.c_str(), CRect(textLeft, size.top + 26, textRight, size.top + 44), true, kLeftText);

    context->setFont(kNormalFontSmaller);
    int32_t y = size.top + 50;
    // Text lines stop 4 px above the buttons; a line that would cross that limit and all after it
    // are dropped.
    const int32_t lastLine = okRect().top - 4;
    for (const std::string& line : wrapped(context, informative, textRight - textLeft)) {
        if (y + kLineHeight > lastLine) break;
        context->drawString(line.c_str(), CRect(textLeft, y, textRight, y + kLineHeight), true, kLeftText);
        y += kLineHeight;
    }

    if (hasCancel()) drawButton(context, cancelRect(), cancelText);
    drawButton(context, okRect(), okText);
    setDirty(false);
}

void ZrnAlertPanel::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    // kReadButtons asks the context for the buttons now held; without a context no button counts.
    if (buttons == kReadButtons) buttons = context ? context->getMouseButtons() : 0;
    // Only the first answer counts; later clicks change nothing.
    if (!(buttons & kLButton) || answer != 0) return;
    if (okRect().pointInside(where)) answer = mac::kAlertOK;
    else if (hasCancel() && cancelRect().pointInside(where)) answer = mac::kAlertCancel;
}

int32_t ZrnAlertPanel::onKeyDown(VstKeyCode& key) {
    if (answer == 0) {
        if (key.virt == VKEY_RETURN || key.virt == VKEY_ENTER) answer = mac::kAlertOK;
        else if (key.virt == VKEY_ESCAPE) answer = hasCancel() ? mac::kAlertCancel : mac::kAlertOK;
    }
    return 1;  // a modal alert takes every key
}

// ---- alerts in a frame ----------------------------------------------------------------------

int32_t FrameAlerts::runModalAlert(const mac::AlertContent& alert) {
    // Without a frame or a pump nothing could deliver the clicks, so the default answer is given
    // at once.
    if (!frame || !frame->hasModalPump()) return mac::defaultAlertAnswer(alert);
    // A field being edited commits before the alert takes the keys.
    frame->setFocusView(nullptr);
    // Checked after the focus is cleared: a modal view already in place means this alert cannot
    // take the frame.
    if (frame->getModalView()) return mac::defaultAlertAnswer(alert);
    auto* panel = new ZrnAlertPanel(frame->getViewSize(), alert);
    frame->addView(panel);
    frame->setModalView(panel);
    // On the screen before the first wait, so every pass finds it shown.
    frame->idle();
    while (panel->getAnswer() == 0 && frame->pumpModalEvents()) {
    }
    // A pump that stops before any answer falls back to the alert's default.
    const int32_t answer = panel->getAnswer() != 0 ? panel->getAnswer() : mac::defaultAlertAnswer(alert);
    // The modal view is released before the panel leaves the frame and is deleted.
    frame->setModalView(nullptr);
    frame->removeView(panel);
    delete panel;
    return answer;
}
