// What a process uses of its plug-in window's view tree. The tree itself
// (views built from dialog resources and view descriptions, drawing, editing)
// belongs to the plug-in window views; a process reaches it only through the
// operations below, and makes its root view through a factory the window
// views install. While no factory is installed no root view can be made.
//
// Host main thread only. Views own their subviews: deleting a view deletes
// its subtree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/protools/ProToolsAbi.h"

class CProcess;

// Highlight texts are C strings of at most this many bytes, NUL included.
constexpr size_t kHighlightTextCapacity = 256;
// The ID of a view that was given none; it never matches a search.
constexpr uint32_t kNoViewID = fourCC("NONE");

class CPlugInView {
public:
    CPlugInView() = default;
    CPlugInView(const CPlugInView&) = delete;
    CPlugInView& operator=(const CPlugInView&) = delete;
    virtual ~CPlugInView() = default;

    // Builds the view's contents from its resources; may throw CDAEError.
    virtual void Initialize() = 0;
    // Draws the part of the view inside `area` (null: all of it); nothing
    // without a window port.
    virtual void Update(const mac::Rect* area) = 0;
    // A click, handed to the deepest clickable view under it; answers 0.
    virtual int32_t MouseDown(const mac::EventRecord& event) = 0;
    // A key for the focused subview; `handled` says whether one took it.
    virtual int32_t KeyDown(const mac::EventRecord& event, uint8_t* handled) = 0;
    virtual mac::Rect GetRect() const = 0;
    // The window port (null when the window closes), for the whole subtree.
    virtual void SetGrafPort(mac::CGrafPtr port) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Moves the view with its subviews so its top-left corner is at the point.
    virtual void MoveTo(int16_t horizontal, int16_t vertical) = 0;

    // Tree queries. FindViewAtPoint: null when the point is outside; else the
    // deepest view containing it. FindSubviewByID searches below this view
    // only (direct subviews first, then their subtrees); kNoViewID never matches.
    virtual CPlugInView* FindViewAtPoint(mac::Point point) = 0;
    virtual CPlugInView* FindSubviewByID(uint32_t id) = 0;
    virtual CPlugInView* GetSuperview() const = 0;
    virtual CPlugInView* GetFirstSubview() const = 0;
    virtual CPlugInView* GetNextSibling() const = 0;
    virtual uint32_t GetID() const = 0;
    virtual bool IsClickable() const = 0;
    // The 1-based control index an editor is bound to; a plain view leaves
    // `index` as it is.
    virtual void GetControlIndex(int32_t* index) const = 0;
    // Highlight state: a control view's own, else its superview's (off at
    // the root, where only `second` (0) and `text` ("") are written).
    // `text` receives at most kHighlightTextCapacity bytes.
    virtual bool IsHighlighted() const = 0;
    virtual void GetHighlightInfo(int16_t* first, int16_t* second, char* text) const = 0;
};

// A view that shows one control's value through its editors.
class CControlView : public CPlugInView {
public:
    // Each redraws the editors when something changed. The text is copied
    // (at most kHighlightTextCapacity - 1 characters).
    virtual void SetHighlighted(bool on) = 0;
    virtual void SetHighlightInfo(int16_t first, int16_t second, const char* text) = 0;
    // Every editor refreshes itself from the bound control.
    virtual void UpdateEditors() = 0;
};

// A control view bound to a control of a process while the window is open.
class CProcessControlView : public CControlView {
public:
    // Binds the view to `process`'s control `index` (null and 0 unbind);
    // with a process it takes the control's value, and with `refresh` it
    // then updates its editors.
    virtual void AttachToProcess(CProcess* process, int32_t index, bool refresh) = 0;
    // The control index the view is bound to; 0 when unbound.
    virtual int32_t GetAttachedIndex() const = 0;
};

// The root view of a process window, built from a dialog resource.
class CDialogView : public CPlugInView {
public:
    static constexpr int16_t kDefaultDLOGID = 1;
    // The dialog resource the view builds its items from (kDefaultDLOGID
    // unless set); takes effect at Initialize.
    virtual void SetDLOGID(int16_t id) = 0;
};

// Makes a new root view (the caller owns it), or null.
using DialogViewFactory = CDialogView* (*)();
// Installs the factory (null: none) and answers the one installed before.
DialogViewFactory SetDialogViewFactory(DialogViewFactory factory);
// A new root view from the installed factory; null without one.
CDialogView* NewDialogView();
