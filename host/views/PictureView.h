// Pictures and icons of a plug-in window. One program-wide cache holds each
// 'PICT' resource once, shared by every picture view that shows it; a
// picture view shows one of three pictures by state (normal, clicked while
// pressed, disabled while not clickable); an icon view plots one 'ICON'.
// Neither erases its background or draws a plate: each draws over what the
// tree drew before it. A missing resource is no error and draws nothing.
//
// Host user-interface thread only; nothing is locked (the cache is one
// unguarded global).
#pragma once

#include <cstdint>
#include <vector>

#include "host/views/CustomView.h"
#include "platform/mac/MacTypes.h"

// One 'PICT' resource held in memory (detached from its map and owned),
// with its ID and the number of holders.
class CCachedPicture {
public:
    CCachedPicture() = default;
    CCachedPicture(const CCachedPicture&) = delete;
    CCachedPicture& operator=(const CCachedPicture&) = delete;
    virtual ~CCachedPicture();

    // Draws the picture scaled into `r`; nothing without one.
    virtual void Draw(const mac::Rect* r);

    // The loaded resource's ID; -1 when nothing is loaded (or it was missing).
    int16_t GetResID() const { return resID; }
    // One holder more; answers the new count.
    int16_t AddUse();
    // One holder fewer unless there is none; answers the count afterwards.
    int16_t RemoveUse();
    int16_t GetUseCount() const { return useCount; }
    mac::PicHandle GetPicture() const { return picture; }
    // Drops what is held and loads 'PICT' `id` from the plug-in's resources;
    // a missing resource leaves no picture and the ID -1. Throws as
    // UsePlugInResourceFile does (for instance without a plug-in bundle).
    void Load(int16_t id);

private:
    mac::PicHandle picture = nullptr;
    int16_t resID = -1;
    int16_t useCount = 0;
};

// The picture cache: one cached picture per ID, shared by all who ask for it.
class CCachedPictureManager {
public:
    CCachedPictureManager() = default;
    CCachedPictureManager(const CCachedPictureManager&) = delete;
    CCachedPictureManager& operator=(const CCachedPictureManager&) = delete;
    // Deletes every listed picture, whatever its use count.
    virtual ~CCachedPictureManager();

    // The cached picture of `id` with one use more. A picture made for the
    // call comes back unloaded (ID -1) for the caller to Load. Entries with
    // the ID -1 (unloaded, or whose resource was missing) are never shared.
    virtual CCachedPicture* Acquire(int16_t id);
    // One use of `picture` fewer; the last use deletes it. A picture not in
    // the cache (or null) is left alone.
    virtual void Release(CCachedPicture* picture);
    // The pictures in the cache.
    virtual int16_t GetCount() const;

private:
    std::vector<CCachedPicture*> pictures;
};

// The program's picture cache: made by the first picture view, deleted by
// the picture view whose destructor leaves it empty; null in between.
extern CCachedPictureManager* gCachedPictureManager;

// Picture states.
constexpr int16_t kPictureNormal = 0;
constexpr int16_t kPictureClicked = 1;
constexpr int16_t kPictureDisabled = 2;
constexpr int16_t kPictureStates = 3;
// A state's mask is the 'PICT' of its ID plus this, in 16 bits.
constexpr int16_t kPictureMaskOffset = 10000;

class CPictureView : public CCustomView {
public:
    // A view with no pictures; makes the cache when there is none.
    CPictureView();
    // Releases the pictures and masks; deletes the cache when that leaves it
    // empty.
    ~CPictureView() override;
    // The factory of the class "Picture".
    static CCustomView* New();

    // Pressed: the clicked picture shows (redrawn on a change).
    void SetHilite(bool hilite) override;
    // Redraws the whole view when the flag changes; nothing otherwise.
    void SetClickable(bool clickable) override;
    // Draws the current picture into the view's rectangle.
    void DrawSelf(const mac::Rect* area) override;
    // After the CCustomView group, one group of keyword and value pairs:
    // "normal", "clicked" or "disabled", then a 'PICT' ID (its low 16 bits)
    // or a string, which sets nothing. -7053 for a missing or empty group,
    // -7400 for anything else out of place.
    void ReadDescription(SViewDescParser& parser) override;

    // Sets the picture of a state (0 to 2, else -7400) and the mask at
    // ID + 10000, and invalidates the view; -1 clears them. A new ID on a
    // state that holds a picture exchanges it through the cache, so views
    // sharing the old one keep it. -7053 when the cache is needed and gone.
    virtual void SetPicture(int16_t state, int16_t id);
    // The state's picture ID (0 to 2, else -7400); -1 for none or a missing
    // resource.
    virtual int16_t GetPictureID(int16_t state) const;
    // The picture drawn now: the disabled one while not clickable, else the
    // clicked one while pressed, else the normal one (each when present);
    // may be null.
    virtual CCachedPicture* GetCurrentPicture() const;

    // The state's mask (may be null); masks are kept but never drawn.
    CCachedPicture* GetMask(int16_t state) const;

private:
    CCachedPicture* pictures[kPictureStates] = {nullptr, nullptr, nullptr};
    CCachedPicture* masks[kPictureStates] = {nullptr, nullptr, nullptr};
};

// Plots one 'ICON' resource, detached and owned, into its rectangle.
class CIconView : public CCustomView {
public:
    CIconView() = default;
    ~CIconView() override;

    void DrawSelf(const mac::Rect* area) override;

    // Loads 'ICON' of the ID's low 16 bits from the plug-in's resources; -1
    // removes the icon. The ID already set does nothing, even when its
    // resource was missing.
    void SetIconID(int32_t id);
    int32_t GetIconID() const { return iconID; }
    mac::Handle GetIcon() const { return icon; }

private:
    int32_t iconID = -1;
    mac::Handle icon = nullptr;
};
