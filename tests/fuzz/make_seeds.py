#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: valid and broken chunks and
legacy preset files, built from the stored layouts. Run from anywhere; it
rewrites tests/fuzz/corpus/{chunk,legacy,macroman,midi,settings_chunk,view_description,
item_list,window}."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RECORD = 2500
MAGIC = b"Zrnp"


def record(name=b"Seed", comment=b"A seed program", fill_text=None):
    r = bytearray(RECORD)
    struct.pack_into(">h", r, 0, 10)
    struct.pack_into(">i", r, 4, 314159265)
    struct.pack_into(">h", r, 8, 0x300)
    struct.pack_into(">i", r, 12, 44100)
    for row in range(8):
        for c in range(2):
            struct.pack_into(">f", r, 80 + 4 * (2 * row + c), 1.0)    # chanOutAmp
            struct.pack_into(">h", r, 144 + 2 * (2 * row + c), 1)     # chanOutBtn
            struct.pack_into(">h", r, 208 + 2 * (2 * row + c), (row + 1) % 8)  # dest
            struct.pack_into(">h", r, 452 + 2 * (2 * row + c), 1)     # mod
        struct.pack_into(">f", r, 384 + 4 * row, 440.0)               # freq
        struct.pack_into(">f", r, 996 + 4 * row, 4410.0)              # TC
        struct.pack_into(">h", r, 948 + 2 * row, 11 if row == 1 else 1)  # process
        struct.pack_into(">h", r, 1028 + 2 * row, 3)                  # wave
        struct.pack_into(">h", r, 2292 + 2 * row, 1)                  # timeBtn
    struct.pack_into(">h", r, 708, 1)                                 # row 0 on
    struct.pack_into(">h", r, 1140, 8 + 8)                            # slider 0: row 0 frequency
    struct.pack_into(">f", r, 1364, 20.0)
    struct.pack_into(">f", r, 1392, 2000.0)
    struct.pack_into(">f", r, 1420, 440.0)
    struct.pack_into(">f", r, 1832, 1.0)
    r[1448:1448 + 7] = b"Freq Hz"
    r[1672:1672 + len(comment)] = comment
    r[2436:2436 + len(name)] = name
    if fill_text is not None:
        for off, size in [(1448 + 32 * s, 32) for s in range(7)] + [(1672, 160), (2404, 32), (2436, 64)]:
            r[off:off + size] = fill_text * size
    return bytes(r)


def chunk(records, current=0, version=0x00010103, header_size=44, count=None,
          record_size=RECORD, learn_count=7, learn=None, magic=MAGIC):
    count = len(records) if count is None else count
    h = bytearray(magic + struct.pack(">iiiiii", version, header_size, count, record_size,
                                      current, learn_count))
    h += bytes(learn if learn is not None else [123] * 7 + [0] * 7)
    h += b"\x00\x00"
    return bytes(h[:header_size]) + b"".join(records)


def legacy(size=4784, version=3, flags=0x100, caption=b"Depth %", comment=b"Old preset"):
    f = bytearray(size)
    f[0] = 0x41
    f[1] = version
    struct.pack_into(">h", f, 14, flags)
    struct.pack_into(">i", f, 16, 44100)
    struct.pack_into(">h", f, 1692, 1)          # row 0 on
    struct.pack_into(">h", f, 2396, 3)          # row 0: Left In
    struct.pack_into(">h", f, 348, 1)           # row 0 left output on
    struct.pack_into(">f", f, 284, 0.7)
    struct.pack_into(">h", f, 3884, 8 + 13)     # slider 0 master
    struct.pack_into(">f", f, 4100, 1.0)
    struct.pack_into(">f", f, 4124, 0.5)
    f[4148:4148 + len(caption)] = caption
    f[4238:4238 + len(comment)] = comment
    if size >= 5756:
        struct.pack_into(">hxxii", f, 4780, 7, 8, 9)
    return bytes(f)


def entry(tag, name, value):
    """One entry of a settings-chunk body: tag, name, zero, padding, value."""
    head = tag + name + b"\0"
    head += b"\0" * (-len(head) % 4)
    return head + value


def settings_chunk(chunk_id, body, size=None, version=0x00050001):
    """A host settings chunk: the 56-byte header in this machine's byte order
    (the host's), then the body."""
    size = 56 + len(body) if size is None else size
    header = struct.pack("<iiIIII", size, version, 0x5A726E4D, 0x5A726E50, 0x5A724153,
                         struct.unpack(">I", chunk_id)[0])
    return header + b"\0" * 32 + body


def dialog_item(text, rect=(0, 0, 20, 40), kind=8, length=None):
    """One dialog item: 4 unused bytes, the rectangle and the type in the
    host's (little-endian) byte order, the text length and the text."""
    data = text.encode("latin-1") if isinstance(text, str) else text
    n = len(data) if length is None else length
    item = b"\0" * 4 + struct.pack("<4h", *rect) + bytes([kind, n]) + data
    return item + (b"\0" if len(data) % 2 else b"")


def item_list(*items):
    """A 'DITL': the item count minus one (host byte order), then the items."""
    return struct.pack("<h", len(items) - 1) + b"".join(items)


def dlog(bounds, item_list_id):
    """A 'DLOG': the bounds, fields up to offset 18 (zero), the 'DITL' ID."""
    return struct.pack("<4h", *bounds) + b"\0" * 10 + struct.pack("<h", item_list_id)


def ppat(width, height, pixels):
    """A 'ppat': width, height, then RGBA pixels row by row (host order)."""
    return struct.pack("<2H", width, height) + b"".join(struct.pack("<I", p) for p in pixels)


WINDOW_TYPES = {"DLOG": 0, "DITL": 1, "ppat": 2}


def window(*resources):
    """Window fuzzer input: per resource a tag (type, then which of its two
    IDs: 'DLOG' 1 or 2, 'DITL' 1 or 2, 'ppat' 1000 or 1001), a 16-bit
    length and the bytes."""
    out = b""
    for kind, second, data in resources:
        out += bytes([WINDOW_TYPES[kind] + 3 * second]) + struct.pack("<H", len(data)) + data
    return out


def popup_item(dlog_id, rect, lent=""):
    return dialog_item("!ViewPopup (('pop%d') ('mode') (%d%s))" % (dlog_id, dlog_id, lent), rect=rect)


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as out:
        out.write(data)


def main():
    rec = record()
    three = [record(name=b"Seed %d" % i) for i in range(3)]
    learn = [7, 1, 200, 123, 0, 127, 255] + [3, 0, 40, 0, 15, 16, 2]
    write("chunk", "program", chunk([rec], learn=learn))
    write("chunk", "bank-3", chunk(three, current=1))
    write("chunk", "bank-as-program", chunk(three, current=2))
    write("chunk", "old-version", chunk([rec], version=0x00010100))
    write("chunk", "short-records", chunk([rec[:1000], rec[:1000]], record_size=1000))
    write("chunk", "wide-records", chunk([rec + b"\xAA" * 100, rec], record_size=2600))
    write("chunk", "learn-3", chunk([rec], learn_count=3, learn=[9, 10, 11, 1, 2, 3] + [0] * 8))
    write("chunk", "learn-far", chunk([rec], learn_count=1000))
    write("chunk", "no-records", chunk([], count=0))
    write("chunk", "open-texts", chunk([record(fill_text=b"A")]))
    write("chunk", "short-header", chunk([rec], header_size=28))
    write("chunk", "wrong-magic", chunk([rec], magic=b"Zrnq"))
    write("chunk", "header-48", chunk([rec], header_size=48))
    write("chunk", "negative-count", chunk([rec], count=-1))
    write("chunk", "cut", chunk([rec])[:27])

    write("legacy", "minimal", legacy())
    write("legacy", "full", legacy(size=5756, version=4, caption=b"Fifteen\tchars!!",
                                   comment=b"x" * 158))
    write("legacy", "stereo", legacy(flags=0x300))
    write("legacy", "too-short", legacy()[:4783])
    write("legacy", "wrong-kind", legacy(version=5))

    # Three MIDI bytes, then one editor action (armLearn(op - 4) below 16).
    write("midi", "learn-and-move", bytes([0xB3, 7, 100, 6, 0xB9, 7, 127, 99]))
    write("midi", "program-change", bytes([0xC0, 5, 0, 99, 0xCF, 0xFF, 0xFF]))
    write("midi", "controller-123", bytes([0xB0, 123, 1, 4, 0xB0, 0xFB, 64]))
    marker = b"\1\1\1\1"
    controls = marker + b"".join(entry(b"d_", b"", struct.pack(">d", 0.125 * i)) for i in range(7))
    keyed = (marker + entry(b"l_", b"bypa", struct.pack(">i", 1)) + entry(b"d_", b"Gain", struct.pack(">d", -0.5))
             + entry(b"f_", b"Mix", struct.pack(">f", 0.75)) + entry(b"s_", b"Mode", struct.pack(">hxx", -2))
             + entry(b"d_", b"Gain", struct.pack(">d", 1e300)))
    write("settings_chunk", "elck", settings_chunk(b"elck", controls))
    write("settings_chunk", "elck-keyed", settings_chunk(b"elck", keyed))
    write("settings_chunk", "midi", settings_chunk(b"midi", marker + entry(b"l_", b"Instance ID", struct.pack(">i", 3))))
    write("settings_chunk", "midi-empty", settings_chunk(b"midi", marker))
    write("settings_chunk", "cut-entry", settings_chunk(b"elck", keyed[:-5]))
    write("settings_chunk", "cut-size", settings_chunk(b"elck", keyed, size=56 + 30))
    write("settings_chunk", "no-marker", settings_chunk(b"elck", b"\1\1\1\0" + keyed[4:]))
    write("settings_chunk", "negative-size", settings_chunk(b"elck", controls, size=-60))
    write("settings_chunk", "long-name", settings_chunk(b"midi", marker + entry(b"l_", b"n" * 252, b"\0\0\0\7")))

    write("view_description", "background", dialog_item("!Background (('bgnd' 4 plate))"))
    write("view_description", "sunken-disabled", dialog_item("  !  Background [['sunk' inversePlate 6],[]]", kind=0x88))
    write("view_description", "literals", dialog_item(
        "!Background (('lit ' - 12 0x1f 0X1F 4294967295 12. .5 -0.0 '' 'a' \"s\\t\\'\" (1 [2]) foo))"))
    write("view_description", "functions", dialog_item(
        "!FuzzGroups (('func' getString(128 2)) (3 getString(128 3)) (shortVersion longVersion (getString(128 1))))"))
    write("view_description", "groups", dialog_item("!FuzzGroups (('grps' 2 plate) (7 \"seven\") ((1) ()) ('xtra'))"))
    write("view_description", "nul-ends", dialog_item(b"!Background (('nul ' 1))\0 (junk"))
    write("view_description", "caption", dialog_item("Gain (dB)"))
    write("view_description", "long-claim", dialog_item("!Background (('bgnd'", length=200))
    write("view_description", "bad-escape", dialog_item("!Background (('bgnd' \"a\\qb\"))"))
    write("view_description", "picture", dialog_item("!Picture (('pict') (normal 200 clicked \"x\" disabled 30000))"))
    write("view_description", "button", dialog_item("!Button (('okay' plate) (\"OK\" 0 1 1))"))
    write("view_description", "check-box", dialog_item("!CheckBox (('chk ') (\"Mute\" -5 70000 3) ('more'))", kind=0x85))

    write("item_list", "empty", item_list())
    write("item_list", "kinds", item_list(
        dialog_item("", rect=(0, 0, 50, 50), kind=0), dialog_item("OK", rect=(5, 5, 15, 25), kind=4),
        dialog_item("Mute", kind=0x85), dialog_item(struct.pack("<h", 128), kind=7),
        dialog_item("Label", kind=8), dialog_item("Edit", kind=16), dialog_item(struct.pack("<h", 128), kind=32),
        dialog_item(struct.pack("<h", 200), rect=(30, 0, 60, 40), kind=64)))
    write("item_list", "nested-scrolled", item_list(
        dialog_item("!ItemList (('list') (128 'NONE' 'vscr'))", rect=(0, 0, 15, 40)),
        dialog_item("!ScrollControl (('vscr') (\"Scroll\" 1 0))", rect=(40, 0, 50, 10)),
        dialog_item("!Slider (('sldr') ('vscr') ())", rect=(20, 44, 52, 60))))
    write("item_list", "cut-short", item_list(dialog_item("Label", kind=8))[:20])
    write("item_list", "bad-kind", item_list(dialog_item("x", kind=12)))

    leaf = item_list(dialog_item("Leaf", rect=(2, 2, 12, 40)), dialog_item(struct.pack("<h", 200), rect=(14, 2, 24, 12), kind=64))
    write("window", "plain", window(
        ("DLOG", 0, dlog((40, 60, 100, 160), 1)),
        ("DITL", 0, item_list(dialog_item("Gain", rect=(2, 2, 14, 50)), dialog_item("OK", rect=(20, 2, 34, 40), kind=4),
                              dialog_item("!ItemList (('list') (128 'NONE' 'vscr'))", rect=(36, 0, 56, 40)),
                              dialog_item("!ScrollControl (('vscr') (\"Scroll\" 1 0))", rect=(60, 0, 62, 2)),
                              dialog_item("!Slider (('sldr') ('vscr') ())", rect=(36, 44, 58, 60)))),
        ("ppat", 0, ppat(2, 2, [0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x000000FF]))))
    # A popup lending its dialog's slider, the dialog taller than the screen.
    write("window", "popup", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)),
        ("DITL", 0, item_list(popup_item(2, (10, 10, 30, 50), " 'sld1' 'text'"), dialog_item("Mode", rect=(40, 4, 52, 60)))),
        ("DLOG", 1, dlog((0, 0, 200, 90), 2)),
        ("DITL", 1, item_list(dialog_item("!Slider (('sld1') ('own1') ())", rect=(10, 10, 30, 80)),
                              dialog_item("!TextEditor (('text') ('own1'))", rect=(40, 10, 56, 80)),
                              dialog_item("!ItemList (('list') (128))", rect=(60, 0, 190, 90)))),
        ("ppat", 1, ppat(1, 1, [0x336699FF]))))
    write("window", "popup-of-itself", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)), ("DITL", 0, item_list(popup_item(1, (10, 10, 30, 50))))))
    write("window", "popups-back-and-forth", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)), ("DITL", 0, item_list(popup_item(2, (10, 10, 30, 50)))),
        ("DLOG", 1, dlog((0, 0, 40, 40), 2)), ("DITL", 1, item_list(popup_item(1, (0, 0, 20, 40))))))
    write("window", "popup-back-through-a-list", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)),
        ("DITL", 0, item_list(dialog_item("!ItemList (('list') (2))", rect=(0, 0, 40, 60)))),
        ("DITL", 1, item_list(popup_item(1, (10, 10, 30, 50))))))
    write("window", "two-popups-one-dialog", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)),
        ("DITL", 0, item_list(popup_item(2, (2, 2, 20, 60)), popup_item(2, (30, 2, 50, 60)))),
        ("DLOG", 1, dlog((0, 0, 30, 50), 2)), ("DITL", 1, leaf)))
    write("window", "short-dlog", window(("DLOG", 0, dlog((0, 0, 64, 64), 1)[:19]), ("DITL", 0, leaf)))
    write("window", "cut-pattern", window(
        ("DLOG", 0, dlog((0, 0, 64, 64), 1)), ("DITL", 0, leaf), ("ppat", 0, ppat(4, 4, [0xFF0000FF] * 16)[:20])))

    write("macroman", "ascii", b"Warm Pad.zrn")
    write("macroman", "accents", "Caf\u00e9 Cafe\u0301 \u20ac \ufb01 \u65e5".encode())
    write("macroman", "broken", b"a\xff\xc0\xaf\xed\xa0\x80\xe2\x82")


if __name__ == "__main__":
    main()
