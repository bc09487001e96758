// The base of every view that can be made from a view description: it reads
// the first group of the description (its view ID, then optionally a plate
// colour index and "plate" or "inversePlate") and can draw itself as a 3-D
// plate in one of seven colour schemes, raised or sunken, optionally with
// ridges. On its own (class "Background") it is a plate, or an invisible
// rectangle that groups other views.
//
// Host user-interface thread only; nothing is locked. A description that
// cannot be read is no error for the window: CreateViewFromDescription then
// answers null and the item becomes its ordinary view.
#pragma once

#include <cstdint>

#include "host/views/DialogItem.h"
#include "host/views/PlugInView.h"
#include "host/views/ViewDescription.h"
#include "platform/mac/MacTypes.h"

// The plate palette: per entry, outer light edge, inner light edge, face,
// shade (corners and ridges), inner dark edge, outer dark edge.
constexpr int16_t kPlatePaletteEntries = 7;
enum PlateColor : int16_t {
    kPlateOuterLight = 0, kPlateInnerLight, kPlateFace, kPlateShade, kPlateInnerDark, kPlateOuterDark,
    kPlateColorsPerEntry
};
// Entries: 0 grey (the default), 1 white (also any plate while pressed), 2
// red, 3 green, 4 light grey, 5 blue, 6 amber.
extern const mac::RGBColor gPlatePalette[kPlatePaletteEntries][kPlateColorsPerEntry];

// The two background patterns all plates share: 'ppat' 1001 for plates of
// colour index 0, 'ppat' 1002 for every other index; null when missing.
constexpr int16_t kPlateBackPatternIDs[2] = {1001, 1002};
extern mac::PixPatHandle gPlateBackPatterns[2];
// The custom views that hold the shared patterns; the last one to go
// disposes them.
extern int32_t gPlateBackPatternUsers;

// Ridges a plate can carry (SetPlate's `grooves`).
constexpr uint16_t kPlateHorizontalGrooves = 1;
constexpr uint16_t kPlateVerticalGrooves = 2;

class CCustomView : public CPlugInView {
public:
    // A view with the plate off. Loads the shared patterns that are not
    // loaded yet from the plug-in's resources (throws as UseResourceFile
    // does, for instance without a plug-in bundle).
    CCustomView();
    ~CCustomView() override;

    // Reads this level's group, the first of the description's group list:
    // a four-character code, the view's ID (-7053 when the group is empty,
    // -7400 for any other kind), then integers (the colour index, 0 to 6,
    // the last one counting; -7400 outside that range), "plate" and
    // "inversePlate" (-7400 for anything else). Subclasses read their own
    // groups after calling it.
    virtual void ReadDescription(SViewDescParser& parser);
    // Sets the plate, its colour index (one without a palette entry counts
    // as 0) and its ridges, and redraws the view when it has a port.
    virtual void SetPlate(bool on, int16_t colorIndex, uint16_t grooves);
    // The palette entry drawn: 1 while pressed; the host's highlight colour
    // (red 2, blue 5, green 3, amber 6) while highlighted; else the view's
    // own colour index.
    virtual int16_t GetPlateColorIndex() const;
    // Draws the whole plate into the view's rectangle (`area` is not used).
    virtual void DrawPlate(const mac::Rect* area);

    // A plate draws itself as its background; otherwise the base erases
    // (at the root only).
    void EraseBackground(const mac::Rect* area) override;
    // A plate's back colour is its face colour, its pattern the shared one
    // for its colour index; otherwise the superview's.
    void GetBackColor(mac::RGBColor* color) const override;
    mac::PixPatHandle GetBackPattern() const override;

    bool IsPlate() const { return plate; }
    bool IsInversePlate() const { return inversePlate; }
    uint16_t GetGrooves() const { return grooves; }
    // The stored colour index (what GetPlateColorIndex answers when the view
    // is neither pressed nor highlighted).
    int16_t GetOwnPlateColorIndex() const { return plateColorIndex; }

private:
    // One pass of ridges inside the rectangle inset by 3: mode 0 and 1 the
    // light and shaded lines of horizontal ridges, 2 and 3 of vertical ones.
    // Only the ridges the port can show are stroked.
    void DrawPlateGrooves(int16_t mode) const;

    int16_t plateColorIndex = 0;
    bool plate = false;
    bool inversePlate = false;
    uint16_t grooves = 0;
    // Whether this view counted itself among the pattern users.
    bool holdsPlatePatterns = false;
};

// A new view of the class a dialog item's text describes, its group list
// read, or null. `isDescription` says whether the item was a view
// description that could be read. A null item is -7053; a class without a
// factory, or one that makes nothing, is -7053; what the factory throws
// passes on. Errors while the groups are read make the answer null (the
// view is deleted and `isDescription` false).
CPlugInView* CreateViewFromDescription(DialogItem* item, bool* isDescription);

// Makes a plain CCustomView (the class "Background").
CCustomView* NewCustomView();
