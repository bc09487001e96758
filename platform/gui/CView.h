// Views, containers and controls. A view has a rectangle in window
// coordinates, a dirty flag and a draw operation; a container holds views and
// draws them in the order they were added; a control adds a value in 0..1, a
// tag and a listener that hears its changes. UI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/GuiTypes.h"
#include "platform/vst/VstAbi.h"

namespace gui {

class CBitmap;
class CDrawContext;
class CFrame;
class CControl;

class CView {
public:
    explicit CView(const CRect& size);
    virtual ~CView();

    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    virtual void draw(CDrawContext* context);
    // Draws what lies behind `rect` (for a container: its background).
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& rect);
    // A press at `where`; buttons kReadButtons reads them from the mouse.
    virtual void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons);
    virtual bool onWheel(CDrawContext* context, const CPoint& where, float distance);
    // Keys: -1 when not handled, 1 when handled.
    virtual int32_t onKeyDown(VstKeyCode& key);
    virtual int32_t onKeyUp(VstKeyCode& key);
    // Typed text as UTF-8; -1 when not handled.
    virtual int32_t onText(const char* utf8);
    virtual void takeFocus() {}
    virtual void looseFocus(CDrawContext* context = nullptr);

    virtual void setDirty(bool value = true) { dirty = value; }
    virtual bool isDirty() const { return dirty; }

    void setTransparency(bool value) { transparent = value; }
    bool getTransparency() const { return transparent; }
    // Whether presses on the view reach it ("takes the mouse").
    void setMouseEnabled(bool value) { mouseEnabled = value; }
    bool getMouseEnabled() const { return mouseEnabled; }

    const CRect& getViewSize() const { return size; }
    virtual void setViewSize(const CRect& rect);
    const CRect& getMouseableArea() const { return mouseableArea; }
    void setMouseableArea(const CRect& rect) { mouseableArea = rect; }

    // The bitmap drawn behind the view (remembered while set).
    virtual void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }

    CFrame* getFrame() const { return frame; }
    CView* getParentView() const { return parent; }
    bool isAttached() const { return parent != nullptr; }
    virtual bool isContainer() const { return false; }

    // Called by the container that takes or gives up the view.
    virtual void attached(CView* newParent, CFrame* newFrame);
    virtual void removed(CView* oldParent);

protected:
    CRect size;
    CRect mouseableArea;
    CFrame* frame = nullptr;
    CView* parent = nullptr;
    CBitmap* background = nullptr;
    bool dirty = false;
    bool transparent = false;
    bool mouseEnabled = true;
};

class CViewContainer : public CView {
public:
    // `frame` is where the container will live (its views see it from the
    // start); `background` may be null.
    CViewContainer(const CRect& size, CFrame* frame, CBitmap* background = nullptr);
    // Deletes every view it holds.
    ~CViewContainer() override;

    // Adds a view on top of the others and marks it dirty; false when it is
    // null or held already (here or in another container).
    virtual bool addView(CView* view);
    // Takes the view out without deleting it; false when not held here.
    virtual bool removeView(CView* view);
    // Takes every view out; deletes them when `deleteViews`.
    void removeAll(bool deleteViews);
    bool isChild(const CView* view) const;
    int32_t getNbViews() const { return static_cast<int32_t>(views.size()); }
    CView* getView(int32_t index) const;

    void setBackColor(const CColor& c) { backColor = c; }
    CColor getBackColor() const { return backColor; }
    void setBackgroundOffset(const CPoint& p) { backgroundOffset = p; }

    void draw(CDrawContext* context) override;
    void drawBackgroundRect(CDrawContext* context, const CRect& rect) override;
    // Draws the background and every view meeting `rect`, in add order,
    // clipped to `rect`; the views drawn are no longer dirty.
    virtual void drawRect(CDrawContext* context, const CRect& rect);
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = kReadButtons) override;
    bool onWheel(CDrawContext* context, const CPoint& where, float distance) override;

    // The view under `where`: the last-added one holding it that takes the
    // mouse; with `deep`, a container found answers with its own view under
    // the point, or itself when it has none. Null when nothing holds it.
    CView* getViewAt(const CPoint& where, bool deep = false) const;

    void setDirty(bool value = true) override;
    bool isDirty() const override;
    bool isContainer() const override { return true; }
    void attached(CView* newParent, CFrame* newFrame) override;

    // Appends the dirty views at or under this container (a dirty container
    // stands for everything in it).
    void collectDirty(std::vector<CView*>& out);
    void clearDirty();

protected:
    std::vector<CView*> views;
    CColor backColor = kBlackCColor;
    CPoint backgroundOffset;
};

class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CDrawContext* context, CControl* control) = 0;
    // A press with modifier keys; non-zero answers that it was handled.
    virtual int32_t controlModifierClicked(CDrawContext* context, CControl* control, int32_t buttons) {
        (void)context, (void)control, (void)buttons;
        return 0;
    }
};

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
             CBitmap* background = nullptr);

    // Stores the value; the control is dirty when it changed.
    virtual void setValue(float value);
    float getValue() const { return value; }
    void setDefaultValue(float v) { defaultValue = v; }
    float getDefaultValue() const { return defaultValue; }
    void setMin(float v) { vmin = v; }
    float getMin() const { return vmin; }
    void setMax(float v) { vmax = v; }
    float getMax() const { return vmax; }
    // Brings the value back into min..max.
    void bounceValue();

    int32_t getTag() const { return tag; }
    void setTag(int32_t t) { tag = t; }
    void setListener(CControlListener* l) { listener = l; }
    CControlListener* getListener() const { return listener; }
    virtual void setBackOffset(const CPoint& p) { backOffset = p; }
    const CPoint& getBackOffset() const { return backOffset; }

    // Lets the host and the frame do their idle work while a press is held.
    void doIdleStuff();

protected:
    CControlListener* listener;
    int32_t tag;
    float value = 0.0f;
    float defaultValue = 0.5f;
    float vmin = 0.0f, vmax = 1.0f;
    CPoint backOffset;
};

}  // namespace gui
