// QuickDraw over our window records (platform/mac/MacTypes.h): windows with
// a pixel buffer and a port, the port's state, and an aliased integer
// rasteriser that draws into the current port's window. Everything reads
// and writes the records only, so a window made by one copy of this code
// (the host's) can be drawn into by another (a plug-in's).
//
// Drawing touches only pixels that are both inside the window's buffer and
// inside the port's clip region; an empty or inverted rectangle draws
// nothing, and the work stays bounded by the buffer whatever the
// coordinates or pen size. Without a current port, or with a port that has
// no window, drawing calls do nothing.
//
// Host and plug-in user-interface thread only; nothing is locked. The
// current port and the low-memory font settings belong to each copy.
#pragma once

#include <cstdint>

#include "platform/mac/MacRegions.h"
#include "platform/mac/MacTypes.h"

namespace mac {

// ---- windows ------------------------------------------------------------
constexpr int16_t kMaxWindowSide = 8192;   // pixels a window may have on each side

// A window of bounds' size at bounds' top-left on the screen, with its port;
// `nativeWindow` is the X11 window it stands for (0: none). Its pixels start
// white, its port as NewPort describes. paramErr for an empty bounds or a
// side above kMaxWindowSide, memFullErr when memory runs out.
OSStatus CreateNewWindow(uint64_t nativeWindow, const Rect* bounds, WindowRef* window);
// Frees the window, its pixels, its port and what the port owns. A port
// that was current stops being current in this copy.
void DisposeWindow(WindowRef window);
CGrafPtr GetWindowPort(WindowRef window);
// The native window of a window record; 0 for none or a foreign record.
uint64_t GetWindowNativeID(WindowRef window);
// Adds r (local coordinates of the window's port) to the area waiting to be
// redrawn; ValidWindowRect takes it out again.
OSStatus InvalWindowRect(WindowRef window, const Rect* r);
OSStatus ValidWindowRect(WindowRef window, const Rect* r);
// For the host: copies the waiting area (window pixels) into `into` and
// clears it.
void TakeWindowInvalidRgn(WindowRef window, RgnHandle into);
// The pixel at window pixel (x, y); 0 outside the buffer.
Pixel GetWindowPixel(WindowRef window, int32_t x, int32_t y);

// ---- ports ----------------------------------------------------------------
// A port starts at origin (0, 0), clipped to its window, pen 1x1 at (0, 0)
// in patCopy, black on white, the white background pattern and no pixel
// pattern, font 0 size 12 plain, text mode srcOr.
void GetPort(GrafPtr* port);
// Makes `port` current in this copy; a null or foreign port leaves none.
void SetPort(GrafPtr port);
// Moves the local coordinates so that the window's top-left is (h, v).
// The clip region stays where it is in local coordinates.
void SetOrigin(int16_t h, int16_t v);
Rect* GetPortBounds(CGrafPtr port, Rect* bounds);
void LocalToGlobal(Point* pt);
void GlobalToLocal(Point* pt);

void ClipRect(const Rect* r);
void GetClip(RgnHandle rgn);
void SetClip(RgnHandle rgn);
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle rgn);

// ---- colours --------------------------------------------------------------
constexpr int32_t blackColor = 33;
constexpr int32_t whiteColor = 30;
constexpr int32_t redColor = 205;
constexpr int32_t greenColor = 341;
constexpr int32_t blueColor = 409;
constexpr int32_t cyanColor = 273;
constexpr int32_t magentaColor = 137;
constexpr int32_t yellowColor = 69;
// The eight classic colours; another value leaves the colour as it was.
void ForeColor(int32_t color);
void BackColor(int32_t color);
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);

// ---- pen and transfer modes ----------------------------------------------
// Modes 0-3 srcCopy, srcOr, srcXor, srcBic and 8-11 their pattern forms:
// copy and or paint the foreground colour, xor inverts, bic paints the
// background colour; 4-7 and 12-15 (the "not" modes) paint the background
// colour for copy and or and the foreground colour for bic; any other
// mode paints like copy.
constexpr int16_t srcCopy = 0;
constexpr int16_t srcOr = 1;
constexpr int16_t srcXor = 2;
constexpr int16_t srcBic = 3;
constexpr int16_t patCopy = 8;
constexpr int16_t patOr = 9;
constexpr int16_t patXor = 10;
constexpr int16_t patBic = 11;

void PenNormal();   // 1x1, patCopy
void PenSize(int16_t width, int16_t height);   // negative sizes count as 0: the pen then draws nothing
void PenMode(int16_t mode);
void GetPen(Point* pt);
void MoveTo(int16_t h, int16_t v);
void Move(int16_t dh, int16_t dv);
// Paints the pen, its top-left on each point of the line from the pen's
// place to (h, v), both ends included; the pen ends at (h, v).
void LineTo(int16_t h, int16_t v);
void Line(int16_t dh, int16_t dv);
// For callers that draw many lines, to skip those that cannot show: sets
// `reach` to a local rectangle outside which no pen place of a line can
// change a pixel of the current port (the clip's bounds within the window's
// buffer, grown up and left by the pen's size less one; empty when the
// port draws nothing) and answers true. Answers false, `reach` unset,
// when every place matters: while a polygon is recorded, or without a
// rectangle to set.
bool penReach(Rect* reach);

// ---- shapes ---------------------------------------------------------------
// Rectangles fill [left, right) x [top, bottom). Frames keep the pen inside
// the shape. Erase uses the background pixel pattern when the port has
// one, else the background pattern; Fill uses the given pattern; Invert
// inverts the colours.
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void FrameRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pattern);
// Ovals inscribed in r: the pixels whose centres lie inside the ellipse.
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void FrameOval(const Rect* r);
void InvertOval(const Rect* r);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);

// Between OpenPoly and ClosePoly the port's lines are recorded as the
// polygon's points instead of being drawn. OpenPoly answers null when
// memory runs out (then nothing is recorded).
PolyHandle OpenPoly();
void ClosePoly();
void KillPoly(PolyHandle poly);
// The pixels whose centres lie inside the polygon (even-odd rule).
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);
void FillPoly(PolyHandle poly, const Pattern* pattern);

// Moves the pixels of r under the clip region by (dh, dv), erases what is
// left uncovered and sets `updateRgn` (when given) to exactly that area.
void ScrollRect(const Rect* r, int16_t dh, int16_t dv, RgnHandle updateRgn);

// ---- patterns and pixel patterns -----------------------------------------
const Pattern* GetQDGlobalsWhite(Pattern* pattern);
const Pattern* GetQDGlobalsBlack(Pattern* pattern);
const Pattern* GetQDGlobalsGray(Pattern* pattern);
// The background pattern; the port's background pixel pattern is dropped.
void BackPat(const Pattern* pattern);
// An empty pixel pattern (no pixels), or null when memory runs out.
PixPatHandle NewPixPat();
// The 'ppat' resource `id` of the current resource map as a new pixel
// pattern (the caller disposes it); null when it is missing or truncated.
PixPatHandle GetPixPat(int16_t id);
void DisposePixPat(PixPatHandle pattern);
void CopyPixPat(PixPatHandle src, PixPatHandle dst);
// The port keeps its own copy of what SetPortBackPixPat is given, so the
// caller still owns (and disposes) its handle; an empty pixel pattern
// drops the port's. GetPortBackPixPat copies the port's into `pattern`
// (empty when the port has none).
void SetPortBackPixPat(CGrafPtr port, PixPatHandle pattern);
PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle pattern);

// ---- pictures and icons ---------------------------------------------------
// Draws a 'PICT' handle scaled to r, nearest pixel; pixels of alpha 0 are
// left out. A truncated picture draws nothing.
void DrawPicture(PicHandle picture, const Rect* r);
// Draws an 'ICON' handle scaled to r, nearest pixel: set bits black, clear
// bits white. A handle shorter than an icon draws nothing.
OSErr PlotIcon(const Rect* r, Handle icon);

// The work this copy's rasteriser has done so far, one unit for each shape,
// line or text it was handed and one for each row span of those, whether
// the clip let them paint or not: a measure of what drawing costs that does
// not depend on the machine, for tests.
uint64_t drawingWork();

// ---- text -----------------------------------------------------------------
// One built-in bitmap face serves every font number and size: Mac Roman
// 0x20 to 0xFF, 6 pixels a character, ascent 9, descent 2, leading 0;
// characters below 0x20 draw nothing but advance like the others. Bold
// draws each character twice, one pixel apart, one pixel wider. srcOr (and
// every mode but xor and bic) paints the character's pixels, srcXor inverts
// them, srcBic paints them in the background colour.
constexpr int16_t kFontAscent = 9;
constexpr int16_t kFontDescent = 2;
constexpr int16_t kFontAdvance = 6;
constexpr int16_t bold = 1;

struct FontInfo {
    int16_t ascent, descent, widMax, leading;
};

void TextFont(int16_t font);
void TextFace(int16_t face);
void TextSize(int16_t size);
void TextMode(int16_t mode);
int16_t GetPortTextFont(CGrafPtr port);
int16_t GetPortTextFace(CGrafPtr port);
int16_t GetPortTextSize(CGrafPtr port);
int16_t GetPortTextMode(CGrafPtr port);
void GetFontInfo(FontInfo* info);
// Widths in the current port's text face; negative counts measure nothing.
int16_t CharWidth(int16_t character);
int16_t TextWidth(const void* text, int16_t first, int16_t count);
int16_t StringWidth(const unsigned char* text);
// Draws at the pen, the pen on the baseline, and moves the pen past the text.
void DrawChar(int16_t character);
void DrawText(const void* text, int16_t first, int16_t count);
void DrawString(const unsigned char* text);

// The system font settings (0 and 12 at first) and the reset of the
// system's cached font metrics, which has nothing to reset here.
int16_t LMGetSysFontFam();
void LMSetSysFontFam(int16_t font);
int16_t LMGetSysFontSize();
void LMSetSysFontSize(int16_t size);
void LMSetLastSPExtra(int32_t value);

}  // namespace mac
