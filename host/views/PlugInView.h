// The view tree of a plug-in window. Every view of the window derives from
// CPlugInView: it keeps the tree links (a view owns its subviews), its
// rectangle in the local coordinates of the window's port, colours, flags
// and a four-character ID; it focuses the port for drawing inside
// BeginDrawing / EndDrawing brackets, draws, invalidates, moves, hides and
// shows itself; the root dispatches clicks (hit test, keyboard focus,
// tracking, dragging) and keys (focus moves with Tab and Shift-Tab, commit
// and cancel). A process reaches its tree through the operations marked as
// the process's below, and makes its root with NewDialogView
// (host/views/ItemListView.h).
//
// Host user-interface thread only; nothing is locked. Failures are thrown
// as CDAEError: -7053 when something needed is missing (a port, a region),
// -7400 when a condition does not hold (the port-state stack or the
// pending-update table is full). Every bracket an operation opens is
// closed again when it throws, so the port's state (current port, origin,
// clip) is as it was before the call after any error.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mac/MacTypes.h"
#include "platform/protools/ProToolsAbi.h"

struct DialogItem;

// Highlight texts are C strings of at most this many bytes, NUL included.
constexpr size_t kHighlightTextCapacity = 256;
// The ID of a view that was given none; it never matches a search.
constexpr uint32_t kNoViewID = fourCC("NONE");
// The message of the mouse-down events the program makes itself: a view
// that gets one does not track the mouse.
constexpr uint32_t kSyntheticClickMessage = 0x12345678;
// A view whose left edge is at or beyond kHiddenLeft is hidden; Hide and
// Show move a view right or left by kHideDistance.
constexpr int16_t kHiddenLeft = 8192;
constexpr int16_t kHideDistance = 16384;
// Nested BeginDrawing brackets one view can hold.
constexpr int16_t kPortStateDepth = 4;
// Views whose drawing an open overlay can hold back at once.
constexpr int16_t kMaxPendingUpdates = 128;
// The fore colour of a highlighted (pressed) view.
constexpr mac::RGBColor kHiliteForeColor{0x0000, 0x6666, 0xFFFF};

class CPlugInView {
public:
    // A detached view: rectangle (0, 0, 0, 0), no limit, not clickable,
    // ID kNoViewID, no port.
    CPlugInView();
    CPlugInView(const CPlugInView&) = delete;
    CPlugInView& operator=(const CPlugInView&) = delete;
    // Deletes the subviews (each one unlinked first) and forgets the view's
    // pending updates, so none is ever replayed on a deleted view.
    virtual ~CPlugInView();

    // ---- building ---------------------------------------------------------
    // Builds the view's contents (BuildContents); may throw. The process
    // calls it on the root right after making it.
    virtual void Initialize();
    // The dialog item a view described by text was made from; nothing here.
    virtual void ReadItem(DialogItem* item);
    // Adds `view` (owned from now on; null is ignored). With intoContainer
    // it goes into the first subview whose rectangle encloses its own (equal
    // edges enclose), as deep as such containers go; without, or when no
    // subview encloses it, it is appended to the direct subviews.
    virtual void AddSubview(CPlugInView* view, bool intoContainer);
    // Appends `view` after the last view of this view's sibling list.
    virtual void AppendSibling(CPlugInView* view);
    virtual void SetSuperview(CPlugInView* superview);

    // ---- the process's operations -------------------------------------------
    // Null when the point is outside the rectangle; else the first subview
    // holding it answers (later ones are drawn over it but lose), or the view
    // itself when none holds it.
    virtual CPlugInView* FindViewAtPoint(mac::Point point);
    // Below this view only: the direct subviews are compared first, in
    // order, then each subview's subtree; kNoViewID never matches.
    virtual CPlugInView* FindSubviewByID(uint32_t id);
    virtual CPlugInView* GetSuperview() const;
    virtual CPlugInView* GetFirstSubview() const;
    virtual CPlugInView* GetNextSibling() const;
    virtual uint32_t GetID() const;
    virtual bool IsClickable() const;
    // The 1-based index of the process control the view edits; a plain view
    // writes 0 (none).
    virtual void GetControlIndex(int32_t* index) const;
    virtual bool IsProcessControlView() const;
    // Highlight state: a control view's own, else its superview's (off at
    // the root, where only `second` (0) and `text` ("") are written).
    // `text` receives at most kHighlightTextCapacity bytes.
    virtual bool IsHighlighted() const;
    virtual void GetHighlightInfo(int16_t* first, int16_t* second, char* text) const;
    // Clears, respectively sets, the active flag through the whole subtree;
    // only the root's flag decides whether a click may give the focus.
    virtual void Deactivate();
    virtual void Activate();
    // The window port for the whole subtree. With a port the view records
    // the top-left of the port's bounds as the origin it draws at; with null
    // the focused view (if any) loses its port and its edit is cancelled.
    virtual void SetGrafPort(mac::CGrafPtr port);
    virtual mac::Rect GetRect() const;
    // Moves the view and its subviews so the top-left corner is at the
    // point, invalidating the old and the new place.
    virtual void MoveTo(int16_t horizontal, int16_t vertical);
    // Called on the root. A key for the focused view: Enter (3) commits and
    // keeps the focus, Return (13) commits and Escape (27) cancels and both
    // clear it, Tab (9) commits and moves the focus to the next (with Shift,
    // the previous) sibling that can take it and is clickable, wrapping
    // round; any other key goes to the focused view's HandleKey. `handled`
    // is false when no view has the focus. Needs a port (-7053); answers 0.
    virtual int32_t KeyDown(const mac::EventRecord& event, uint8_t* handled);
    // Called on the root. The click goes to the deepest view under the
    // event's point, or its nearest clickable ancestor; a focused view
    // elsewhere loses the focus (cancelled), and the clicked view takes it
    // when it can and the root is active. Needs a port (-7053); answers 0.
    virtual int32_t MouseDown(const mac::EventRecord& event);
    // Draws the visible part of the view that lies in `area` (null: all of
    // it); nothing without a port or when that part is empty.
    virtual void Update(const mac::Rect* area);

    // ---- showing and moving ------------------------------------------------
    // Hide moves a shown view right by kHideDistance, Show moves a hidden one
    // back, each invalidating both places; otherwise they do nothing.
    virtual void Show();
    virtual void Hide();
    // Moves the rectangles of the view and its subtree; no redraw, and the
    // limit rectangle stays where it is.
    virtual void Offset(int16_t dh, int16_t dv);
    // Notice after a drag moved `subview` one step; nothing here.
    virtual void SubviewMoved(CPlugInView* subview);

    // ---- keyboard focus ----------------------------------------------------
    // A key for the focused view; the base takes none (handled false).
    virtual int32_t HandleKey(int16_t key, uint8_t* handled);
    // The view loses the focus: `accept` commits its edit, false cancels it.
    virtual void EndFocus(bool accept);
    virtual void BeginFocus();
    virtual bool CanFocus();

    // ---- the mouse ---------------------------------------------------------
    // Follows a press on this view until the button goes up, showing the
    // pressed look while the mouse is inside; returns at once for a
    // synthetic click or when the button is already up.
    virtual void TrackMouse(const mac::EventRecord& event, bool synthetic);
    // Moves a draggable subview with the mouse, keeping it one pixel inside
    // this view's rectangle, until the button goes up.
    virtual void DragSubview(const mac::EventRecord& event, CPlugInView* subview);
    // A click on this view: a draggable view is dragged by its superview, a
    // clickable one tracks the mouse, any other does nothing.
    virtual void Click(const mac::EventRecord& event);

    // ---- drawing -------------------------------------------------------------
    // Draws this view and, in order, each subview that meets `area`.
    virtual void Draw(const mac::Rect* area);
    // This view alone; the base erases the area with the background.
    virtual void DrawSelf(const mac::Rect* area);
    // At the root only: erases the area (within the view) with the back
    // colour and pattern, leaving the port's colours as they were.
    virtual void EraseBackground(const mac::Rect* area);
    // Idles each subview, then (with a process group) yields to the host once.
    virtual void Idle(int32_t value);
    // The pressed look; a change redraws the view.
    virtual void SetHilite(bool hilite);
    virtual void SetClickable(bool clickable);
    // The hilite colour while pressed, else the view's fore colour.
    virtual void GetForeColor(mac::RGBColor* color) const;
    // The root's back colour (a view with a superview asks it).
    virtual void GetBackColor(mac::RGBColor* color) const;
    virtual void SetForeColor(const mac::RGBColor& color);
    virtual void SetBackColor(const mac::RGBColor& color);
    // The background pixel pattern of the tree: the root's, none here.
    virtual mac::PixPatHandle GetBackPattern() const;
    // Installs the back pattern in the current port, keeping the port's own
    // to put back (one at a time); without a pattern the background becomes
    // plain white. RestoreBackPattern puts the kept one back.
    virtual void ApplyBackPattern();
    virtual void RestoreBackPattern();
    // The 'ppat' resource `id` of the current resource file as a pixel
    // pattern the caller owns; null when there is none.
    virtual mac::PixPatHandle LoadPixPat(int16_t id);

    // ---- links between views -------------------------------------------------
    // Builds the view from its resources; the base resolves the links of the
    // whole tree when called on the root (subclasses build, then call it).
    virtual void BuildContents();
    // Binds to the views named by IDs, through the whole subtree.
    virtual void ResolveLinks();
    virtual void ReleaseLinks();

    // ---- plain members ---------------------------------------------------------
    mac::CGrafPtr GetGrafPort() const { return port; }
    void SetID(uint32_t id) { viewID = id; }
    bool GetHilite() const { return hilite; }
    void SetDraggable(bool on) { draggable = on; }
    // The rectangle alone: no redraw, subviews stay.
    void SetViewRect(const mac::Rect& r) { rect = r; }
    void GetViewRect(mac::Rect* r) const { *r = rect; }
    void SetLimitRect(const mac::Rect& r) { limitRect = r; }
    bool IsHidden() const { return rect.left >= kHiddenLeft; }
    bool IsActive() const { return active; }
    // The view that has the keyboard focus (kept by the root).
    CPlugInView* GetFocusView() const { return focusView; }
    // How many brackets are open on this view.
    int16_t GetPortStateDepth() const { return portStateDepth; }
    // The part of the view inside its limit rectangle and every ancestor's
    // rectangle and limit; (0, 0, 0, 0) when nothing is left.
    void GetVisibleRect(mac::Rect* r) const;

    // Saves the current port with its origin and clip, makes the view's port
    // current at the recorded origin with patCopy pen and text modes, and
    // clips to the visible rectangle (within `area` when given). While an
    // overlay is open on another port its area is cut out of the clip and
    // the drawing is recorded to be replayed when the overlay closes.
    // -7053 without a port, -7400 when kPortStateDepth brackets are open;
    // on any failure nothing stays pushed.
    void BeginDrawing(const mac::Rect* area);
    // Puts back the port, origin and clip the matching BeginDrawing saved;
    // -7400 when no bracket is open.
    void EndDrawing();
    // Marks the view's rectangle for redrawing in the port's window;
    // nothing without a port.
    void Invalidate();
    // Moves the view and its subtree with invalidation of both places.
    void MoveBy(int16_t dh, int16_t dv);
    // Moves and redraws at once: the view at its new place, then the root
    // over the uncovered part of the old one. Without a port it only moves.
    void MoveAndRedraw(int16_t dh, int16_t dv);
    // Records `area` (local coordinates) to be redrawn when the overlay
    // closes, joined with what is already recorded for this view; -7400 when
    // kMaxPendingUpdates other views are recorded.
    void DeferUpdate(const mac::Rect& area);
    // Opens (a port and its rectangle in the current port's local
    // coordinates) or closes (null, null) the overlay: a popup drawn over the
    // plug-in window. Closing replays the recorded updates, last first.
    static void SetOverlay(mac::CGrafPtr overlayPort, const mac::Rect* overlayRect);
    // The plug-in's resource file made current, answering the one before;
    // RestoreResourceFile undoes it. Throws as UsePlugInResourceFile does.
    int16_t UseResourceFile();
    void RestoreResourceFile(int16_t file);

protected:
    // The view's own active flag alone, for views that keep their subviews'
    // activation apart; with `redraw` the view is drawn again.
    void SetOwnActiveFlag(bool on, bool redraw) {
        active = on;
        if (redraw) Update(nullptr);
    }

private:
    struct PortState {
        mac::CGrafPtr focused;   // the port the bracket made current
        mac::CGrafPtr savedPort;
        mac::Point savedOrigin;
        mac::RgnHandle savedClip;
    };
    class DrawingBracket;

    // Sets the clip of a just-pushed bracket; may throw.
    void ClipForDrawing(const mac::Rect* area);
    // Pops the top bracket and restores what it saved; nothing when none is
    // open. Never throws.
    void PopPortState() noexcept;
    // The click's part of MouseDown, inside its bracket.
    void DispatchClick(const mac::EventRecord& event);
    CPlugInView* Root();

    mac::RGBColor foreColor{0x0000, 0x0000, 0x2222};
    mac::RGBColor backColor{0x8888, 0x8888, 0x8888};
    mac::CGrafPtr port = nullptr;
    CPlugInView* superview = nullptr;
    CPlugInView* focusView = nullptr;
    bool active = false;
    mac::Point portOrigin{0, 0};
    mac::Rect rect{0, 0, 0, 0};
    mac::Rect limitRect{-32000, -32000, 32000, 32000};
    bool clickable = false;
    bool hilite = false;
    bool draggable = false;
    uint32_t viewID = kNoViewID;
    CPlugInView* firstSubview = nullptr;
    CPlugInView* nextSibling = nullptr;
    PortState portStates[kPortStateDepth]{};
    int16_t portStateDepth = 0;
};

// ---- program-wide view state ---------------------------------------------------
// One for the whole plug-in, shared by all trees.
struct SPendingUpdate {
    CPlugInView* view;
    mac::Rect area;   // in the view's local coordinates
};
// The open overlay's port (null: none) and its rectangle in global coordinates.
extern mac::CGrafPtr gOverlayPort;
extern mac::Rect gOverlayRect;
// The drawing an open overlay held back, at most one entry per view.
extern SPendingUpdate gPendingUpdates[kMaxPendingUpdates];
extern int16_t gPendingUpdateCount;
// The port's own background pattern while ApplyBackPattern has replaced it.
extern mac::PixPatHandle gSavedBackPixPat;
// For tests: no overlay, nothing pending, no saved pattern.
void ResetPlugInViewState();
