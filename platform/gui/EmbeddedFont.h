// The one type face every text of the toolkit is drawn with: DejaVu Sans,
// compiled into the module from the file the build found (licence in
// fonts/DejaVu-LICENSE.txt), loaded through FreeType so no machine's font
// configuration changes a pixel.
#pragma once

#include <cairo.h>
#include <cstddef>
#include <cstdint>

namespace gui {

// The font file's bytes as compiled in.
const unsigned char* embeddedFontData();
size_t embeddedFontSize();

// The face as cairo draws it; made on first use and kept for the life of the
// process (never null unless the compiled-in file is not a font). Any thread.
cairo_font_face_t* embeddedFontFace();

// Antialiasing, hinting and metrics, the same for every text drawn.
void applyFontOptions(cairo_t* cr);

// Pixel size a font id draws at when no size is given: 3 -> 12, 4 -> 10,
// 5 and 6 -> 9; other ids as chosen in the source; unknown ids 12.
int32_t fontSizeOfId(int32_t fontId);

}  // namespace gui
