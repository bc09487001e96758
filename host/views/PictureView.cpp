/*
 * Shares 'PICT' resources among picture views through one reference-counted cache, draws them
 * according to view state, and plots single 'ICON' resources. For each state, a picture view asks
 * the cache for a picture and its mask with Acquire, which returns an existing entry of that ID or
 * a fresh unloaded one, then Loads the resource into it. Release drops a use and deletes the entry
 * at zero. The global cache is made on demand by picture views and deleted by the destructor that
 * leaves it empty, so it can be null while views still exist.
 */
#include "host/views/PictureView.h"

#include <algorithm>
#include <memory>

#include "host/core/DAEError.h"
#include "host/core/PlugInResources.h"
#include "platform/FourCC.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacResources.h"

CCachedPictureManager* gCachedPictureManager = nullptr;

namespace {

// The mask's ID: the picture's plus the offset, wrapping in 16 bits.
int16_t maskIDOf(int16_t id) { return static_cast<int16_t>(id + kPictureMaskOffset); }

// The unsigned comparison also rejects negatives: -1 becomes 65535, which is not below 3.
bool validState(int16_t state) { return static_cast<uint16_t>(state) < static_cast<uint16_t>(kPictureStates); }

void makeCacheIfNone() {
    // Called both on construction and when a description is read, because another view's
    // destructor may have deleted the cache in between.
    if (!gCachedPictureManager) gCachedPictureManager = new CCachedPictureManager;
}

}  // namespace

// ---- the cached picture ----------------------------------------------------------

CCachedPicture::~CCachedPicture() {
    if (picture) mac::DisposeHandle(reinterpret_cast<mac::Handle>(picture));
}

void CCachedPicture::Draw(const mac::Rect* r) {
    if (picture) mac::DrawPicture(picture, r);
}

int16_t CCachedPicture::AddUse() { return ++useCount; }

int16_t CCachedPicture::RemoveUse() {
    // The count never goes below zero, so an extra RemoveUse does not wrap it.
    if (useCount > 0) --useCount;
    return useCount;
}

void CCachedPicture::Load(int16_t id) {
    if (picture) mac::DisposeHandle(reinterpret_cast<mac::Handle>(picture));
    picture = nullptr;
    // Cleared before loading, so a missing resource leaves the ID -1, which Acquire never shares.
    resID = -1;
    const int16_t file = UsePlugInResourceFile();
    // Get1Resource looks only in the resource file just made current, which is the plug-in's.
    mac::Handle found = mac::Get1Resource(fourCC("PICT"), id);
    if (found) {
        // Detached, the handle outlives the map, which closes with its last use.
        mac::DetachResource(found);
        picture = reinterpret_cast<mac::PicHandle>(found);
        resID = id;
    }
    RestorePlugInResourceFile(file);
}

// ---- the cache ---------------------------------------------------------------------

CCachedPictureManager::~CCachedPictureManager() {
    for (CCachedPicture* picture : pictures) delete picture;
}

CCachedPicture* CCachedPictureManager::Acquire(int16_t id) {
    // An entry whose ID is -1 stands for nothing that can be shared: it is
    // still unloaded, or its resource was missing.
    if (id != -1) {
        for (CCachedPicture* picture : pictures) {
            if (picture->GetResID() == id) {
                picture->AddUse();
                return picture;
            }
        }
    }
    // The unique_ptr deletes the entry if push_back throws, so a failed insertion leaks nothing.
    auto made = std::make_unique<CCachedPicture>();
    pictures.push_back(made.get());
    made->AddUse();
    return made.release();
}

void CCachedPictureManager::Release(CCachedPicture* picture) {
    const auto found = std::find(pictures.begin(), pictures.end(), picture);
    if (!picture || found == pictures.end()) return;
    // The entry stays listed and loaded while any holder remains.
    if (picture->RemoveUse() > 0) return;
    pictures.erase(found);
    delete picture;
}

int16_t CCachedPictureManager::GetCount() const { return static_cast<int16_t>(pictures.size()); }

// ---- the picture view -----------------------------------------------------------------

CPictureView::CPictureView() { makeCacheIfNone(); }

CPictureView::~CPictureView() {
    // The cache may already have been deleted by another view, which leaves nothing to release.
    if (!gCachedPictureManager) return;
    for (int state = 0; state < kPictureStates; ++state) {
        gCachedPictureManager->Release(pictures[state]);
        pictures[state] = nullptr;
        gCachedPictureManager->Release(masks[state]);
        masks[state] = nullptr;
    }
    // The next picture view constructed, or the next description read, makes a new cache.
    if (gCachedPictureManager->GetCount() == 0) {
        delete gCachedPictureManager;
        gCachedPictureManager = nullptr;
    }
}

CCustomView* CPictureView::New() { return new CPictureView; }

void CPictureView::SetHilite(bool on) { CCustomView::SetHilite(on); }

void CPictureView::SetClickable(bool on) {
    if (on == IsClickable()) return;
    CCustomView::SetClickable(on);
    // The disabled picture depends on the clickable flag, so the view is redrawn only when the
    // flag really changes.
    Update(nullptr);
}

void CPictureView::DrawSelf(const mac::Rect*) {
    CCachedPicture* picture = GetCurrentPicture();
    if (!picture) return;
    mac::Rect r{};
    GetViewRect(&r);
    picture->Draw(&r);
}

void CPictureView::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    makeCacheIfNone();
    SViewDescGroup group = TakeGroup(parser);
    const SViewDescToken* keyword = group.NextToken();
    // An empty group throws -7053 here, before the loop.
    ThrowIfNil(keyword);
    for (; keyword; keyword = group.NextToken()) {
        ThrowIfFalse(keyword->kind == kViewTokenKeyword);
        int16_t state = 0;
        switch (keyword->integer) {
            case kViewKeywordNormal: state = kPictureNormal; break;
            case kViewKeywordClicked: state = kPictureClicked; break;
            case kViewKeywordDisabled: state = kPictureDisabled; break;
            // Any keyword other than the three states throws -7400.
            default: throw CDAEError(kDAEConditionFalse);
        }
        const SViewDescToken* value = group.NextToken();
        // A keyword with no value after it, or a value of another kind, throws -7400.
        ThrowIfFalse(value != nullptr && (value->kind == kViewTokenInteger || value->kind == kViewTokenString));
        // A string names no picture: it is accepted and sets nothing.
        if (value->kind == kViewTokenInteger) SetPicture(state, static_cast<int16_t>(value->integer));
    }
}

void CPictureView::SetPicture(int16_t state, int16_t id) {
    ThrowIfFalse(validState(state));
    CCachedPicture*& picture = pictures[state];
    CCachedPicture*& mask = masks[state];
    if (id == -1) {
        // Clearing an empty state needs no cache, so it works even after the cache has been
        // deleted.
        if (picture || mask) ThrowIfNil(gCachedPictureManager);
        if (picture) gCachedPictureManager->Release(picture);
        if (mask) gCachedPictureManager->Release(mask);
        picture = nullptr;
        mask = nullptr;
    } else {
        ThrowIfNil(gCachedPictureManager);
        // The new pictures are taken before the old ones go, so a state set
        // again to the ID it shows keeps the cached picture, and a state set
        // to another ID leaves the old picture to the views that share it.
        CCachedPicture* newPicture = gCachedPictureManager->Acquire(id);
        CCachedPicture* newMask = nullptr;
        try {
            // The mask ID wraps in 16 bits: picture 30000 gives mask 40000, stored as -25536;
            // picture -10001 gives mask -1, which is never shared.
            newMask = gCachedPictureManager->Acquire(maskIDOf(id));
        } catch (...) {
            // When the mask cannot be had, the picture's use is given back and the state keeps
            // what it showed.
            gCachedPictureManager->Release(newPicture);
            throw;
        }
        gCachedPictureManager->Release(picture);
        gCachedPictureManager->Release(mask);
        picture = newPicture;
        mask = newMask;
        // Load runs even on an entry shared by ID, reloading it in place; a missing resource
        // leaves the entry with ID -1.
        picture->Load(id);
        mask->Load(maskIDOf(id));
    }
    // Invalidate only marks the window area for a later update; nothing is drawn here.
    Invalidate();
}

int16_t CPictureView::GetPictureID(int16_t state) const {
    ThrowIfFalse(validState(state));
    return pictures[state] ? pictures[state]->GetResID() : -1;
}

CCachedPicture* CPictureView::GetCurrentPicture() const {
    // Disabled takes precedence over clicked, and clicked over normal, each only when that state
    // has a picture.
    if (!IsClickable() && pictures[kPictureDisabled]) return pictures[kPictureDisabled];
    if (GetHilite() && pictures[kPictureClicked]) return pictures[kPictureClicked];
    return pictures[kPictureNormal];
}

// An invalid state gives null here, whereas GetPictureID throws for the same state.
CCachedPicture* CPictureView::GetMask(int16_t state) const { return validState(state) ? masks[state] : nullptr; }

// ---- the icon view ------------------------------------------------------------------------

CIconView::~CIconView() {
    if (icon) mac::DisposeHandle(icon);
}

void CIconView::DrawSelf(const mac::Rect*) {
    if (!icon) return;
    mac::Rect r{};
    GetViewRect(&r);
    mac::PlotIcon(&r, icon);
}

void CIconView::SetIconID(int32_t id) {
    // Returns early even when the earlier load found nothing, so repeating a missing ID does not
    // search again.
    if (id == iconID) return;
    if (icon) mac::DisposeHandle(icon);
    icon = nullptr;
    iconID = id;
    if (id == -1) return;
    int16_t file = 0;
    try {
        file = UseResourceFile();
    } catch (...) {
        // Nothing was loaded: the same ID may be asked again.
        iconID = -1;
        throw;
    }
    // Only the low 16 bits name the resource: 65541 loads 'ICON' 5.
    icon = mac::Get1Resource(fourCC("ICON"), static_cast<int16_t>(id));
    // Detached from its map, the handle belongs to the view and is disposed of by the destructor
    // or the next SetIconID.
    if (icon) mac::DetachResource(icon);
    RestoreResourceFile(file);
}
