// The type faces texts of the toolkit are drawn with: DejaVu Sans and, for
// the small texts that must fit narrow boxes, DejaVu Sans Condensed and its
// bold, of the same family. All are compiled into the module from the files
// the build found (licence of the family in fonts/DejaVu-LICENSE.txt) and
// loaded through FreeType, so no machine's font configuration changes a
// pixel.
#pragma once

#include <cairo.h>
#include <cstddef>
#include <cstdint>

namespace gui {

enum class FontFace { Regular, Condensed, CondensedBold };

// A font file's bytes as compiled in.
const unsigned char* embeddedFontData(FontFace face = FontFace::Regular);
size_t embeddedFontSize(FontFace face = FontFace::Regular);

// A face as cairo draws it; made on first use and kept for the life of the
// process (never null unless the compiled-in file is not a font). Any thread.
cairo_font_face_t* embeddedFontFace(FontFace face = FontFace::Regular);

// Antialiasing, hinting and metrics, the same for every text drawn.
void applyFontOptions(cairo_t* cr);

// Pixel size a font id draws at when no size is given: 3 -> 12, 4 and 5 -> 9,
// 6 -> 8; other ids as chosen in the source; unknown ids 12.
int32_t fontSizeOfId(int32_t fontId);
// The face of a font id: the condensed one for ids 4 and 5 (lists, number
// boxes, captions and the comment, whose texts must fit their boxes), its
// bold for id 6 (the module panels' fields and menus: small texts that stay
// dark on the fields' grey), the regular one for every other id.
FontFace fontFaceOfId(int32_t fontId);

}  // namespace gui
