// A view tree for tests: plain views and the real control and
// process-control views, with rectangles, IDs and flags set by the test;
// the plain views record what a process does to them. The tree answers
// queries the way the plug-in window views do.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/views/ControlEditor.h"
#include "host/views/ControlView.h"
#include "host/views/ItemListView.h"
#include "host/views/PlugInView.h"

namespace viewdouble {

// What a view of the double records.
struct Record {
    int initializes = 0;
    int updates = 0;
    int clicks = 0;
    int keys = 0;
    int activations = 0;
    int deactivations = 0;
    mac::CGrafPtr port = nullptr;
    int portSets = 0;
};

// The tree links every view of the double has, whatever its interface.
struct Node {
    virtual ~Node() = default;
    virtual CPlugInView* view() = 0;
    Node* up = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

template <class Base>
class ViewOf : public Base, public Node {
public:
    ViewOf(uint32_t id, mac::Rect rect) : id(id), rect(rect) {}

    CPlugInView* view() override { return this; }

    // Adds a subview (owned by this view) and answers it.
    template <class View>
    View* add(std::unique_ptr<View> child) {
        View* raw = child.get();
        raw->up = this;
        children.push_back(std::move(child));
        return raw;
    }

    void Initialize() override {
        ++record.initializes;
        if (initializeError) throw CDAEError(initializeError);
    }
    void Update(const mac::Rect*) override { ++record.updates; }
    int32_t MouseDown(const mac::EventRecord&) override {
        ++record.clicks;
        return 0;
    }
    int32_t KeyDown(const mac::EventRecord&, uint8_t* handled) override {
        ++record.keys;
        *handled = handlesKeys ? 1 : 0;
        return 0;
    }
    mac::Rect GetRect() const override { return rect; }
    void SetGrafPort(mac::CGrafPtr port) override {
        record.port = port;
        ++record.portSets;
        for (auto& child : children) child->view()->SetGrafPort(port);
    }
    void Activate() override { ++record.activations; }
    void Deactivate() override { ++record.deactivations; }
    void MoveTo(int16_t horizontal, int16_t vertical) override {
        const int dv = vertical - rect.top;
        const int dh = horizontal - rect.left;
        rect = {vertical, horizontal, static_cast<int16_t>(rect.bottom + dv), static_cast<int16_t>(rect.right + dh)};
    }
    CPlugInView* FindViewAtPoint(mac::Point point) override {
        if (point.v < rect.top || point.v >= rect.bottom || point.h < rect.left || point.h >= rect.right) {
            return nullptr;
        }
        for (auto& child : children) {
            if (CPlugInView* found = child->view()->FindViewAtPoint(point)) return found;
        }
        return this;
    }
    CPlugInView* FindSubviewByID(uint32_t wanted) override {
        if (wanted == kNoViewID) return nullptr;
        for (auto& child : children) {
            if (child->view()->GetID() == wanted) return child->view();
        }
        for (auto& child : children) {
            if (CPlugInView* found = child->view()->FindSubviewByID(wanted)) return found;
        }
        return nullptr;
    }
    CPlugInView* GetSuperview() const override { return up ? up->view() : nullptr; }
    CPlugInView* GetFirstSubview() const override { return children.empty() ? nullptr : children.front()->view(); }
    CPlugInView* GetNextSibling() const override {
        if (!up) return nullptr;
        for (size_t i = 0; i + 1 < up->children.size(); ++i) {
            if (up->children[i].get() == this) return up->children[i + 1]->view();
        }
        return nullptr;
    }
    uint32_t GetID() const override { return id; }
    bool IsClickable() const override { return clickable; }
    void GetControlIndex(int32_t* index) const override {
        if (editorIndex != 0) *index = editorIndex;
    }
    bool IsHighlighted() const override { return up ? up->view()->IsHighlighted() : false; }
    void GetHighlightInfo(int16_t* first, int16_t* second, char* text) const override {
        if (up) return up->view()->GetHighlightInfo(first, second, text);
        *second = 0;
        text[0] = '\0';
    }

    uint32_t id;
    mac::Rect rect;
    bool clickable = false;
    bool handlesKeys = false;
    int32_t editorIndex = 0;       // as a control editor: the index it reports
    int32_t initializeError = 0;   // non-zero: Initialize throws it
    Record record;
};

// Control views of the double are the real ones, placed in the double's
// tree: they keep their own value, steps and highlight, and take the
// process's values while attached. Being custom views, they need the
// plug-in's bundle while they are made and deleted.
template <class Base>
class ControlOf : public ViewOf<Base> {
public:
    using ViewOf<Base>::ViewOf;

    bool IsHighlighted() const override { return Base::IsHighlighted(); }
    void GetHighlightInfo(int16_t* first, int16_t* second, char* text) const override {
        Base::GetHighlightInfo(first, second, text);
    }
};

// An editor that counts how often its control view refreshed it.
class CountingEditor : public CControlEditor {
public:
    void UpdateFromControl() override { ++refreshes; }
    int refreshes = 0;
};

using PlainView = ViewOf<CPlugInView>;
// The real dialog view underneath, being a custom view, needs the plug-in's
// bundle while it is made and deleted.
using RootView = ViewOf<CDialogView>;
using ControlView = ControlOf<CControlView>;
using ProcessControlView = ControlOf<CProcessControlView>;

// RootView with the dialog ID it was given.
class DialogDouble : public RootView {
public:
    using RootView::RootView;
    void SetDLOGID(int16_t id) override { dlogID = id; }
    int16_t dlogID = CDialogView::kDefaultDLOGID;
};

}  // namespace viewdouble
