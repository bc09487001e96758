// Where the mouse's state comes from while a control tracks a press: the
// X11 back end feeds the live pointer, tests a script of samples. A tracking
// loop reads one sample per pass (one nextLocation call); once the samples
// run out the buttons read as released, so every loop ends.
#pragma once

#include <deque>

#include "platform/gui/GuiTypes.h"

namespace gui {

class MouseSource {
public:
    virtual ~MouseSource() = default;
    // Buttons and modifiers of the next sample; 0 when there is none.
    virtual int32_t buttons() = 0;
    // Takes the next sample and answers its position; without one, the last
    // position again.
    virtual CPoint nextLocation() = 0;
};

// Samples given in advance.
class ScriptedMouse : public MouseSource {
public:
    struct Sample {
        CPoint where;
        int32_t buttons = 0;
    };

    void push(CPoint where, int32_t buttons) { samples.push_back({where, buttons}); }
    void clear() { samples.clear(); }
    size_t pending() const { return samples.size(); }
    int taken() const { return samplesTaken; }

    int32_t buttons() override { return samples.empty() ? 0 : samples.front().buttons; }
    CPoint nextLocation() override {
        if (!samples.empty()) {
            last = samples.front().where;
            samples.pop_front();
            ++samplesTaken;
        }
        return last;
    }

private:
    std::deque<Sample> samples;
    CPoint last;
    int samplesTaken = 0;
};

}  // namespace gui
