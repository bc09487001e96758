/*
 * Maps resource ids to picture names through one table indexed by the id minus the first id. A
 * range check makes ids outside 128..189 give nullptr instead of reading past the table.
 */
#include "platform/gui/BitmapNames.h"

namespace gui {

namespace {
// Entry order is id order: the trailing number on each line is its id, and inserting or removing a
// line shifts every later id. Ids 128 and 146 both map to main_background, so both load the same
// file.
constexpr const char* kNames[kLastBitmapId - kFirstBitmapId + 1] = {
    "main_background",           // 128
    "tube",                      // 129
    "slider-handle",             // 130
    "current-value-back",        // 131
    "min-value-back",            // 132
    "max-value-back",            // 133
    "units-back",                // 134
    "midi-button",               // 135
    "scrollbar-arrow-up",        // 136
    "scrollbar-arrow-down",      // 137
    "scrollbar-handle",          // 138
    "about-box",                 // 139
    "clip_button",               // 140
    "old-preset-button",         // 141
    "menu_back",                 // 142
    "menu_back_down",            // 143
    "menu",                      // 144
    "menu_down",                 // 145
    "main_background",           // 146
    "edit",                      // 147
    "preset_editor_on",          // 148
    "edit_screen_background",    // 149
    "proc_label_cutoffslope",    // 150
    "proc_label_holdtime",       // 151
    "proc_label_lofreqhifreq",   // 152
    "proc_label_semitones",      // 153
    "proc_label_time",           // 154
    "proc_label_timeconthresh",  // 155
    "proc_text_hz",              // 156
    "proc_text_ms",              // 157
    "proc_text_percent",         // 158
    "proc_text_q",               // 159
    "proc_text_st",              // 160
    "proc_text_nd",              // 161
    "proc_text_rd",              // 162
    "proc_text_th",              // 163
    "note_label_frequency",      // 164
    "phase_ophase_label",        // 165
    "phase_lfomod_label",        // 166
    "phase_ms_interval_label",   // 167
    "dest_modamp",               // 168
    "output_label",              // 169
    "output_text_percent",       // 170
    "main_label_source",         // 171
    "main_label_process",        // 172
    "main_label_mod",            // 173
    "edit_medium",               // 174
    "edit_small",                // 175
    "1_on",                      // 176
    "2_on",                      // 177
    "3_on",                      // 178
    "4_on",                      // 179
    "5_on",                      // 180
    "6_on",                      // 181
    "7_on",                      // 182
    "8_on",                      // 183
    "L_on",                      // 184
    "R_on",                      // 185
    "menu_wide",                 // 186
    "menu_wide_down",            // 187
    "small_button_on",           // 188
    "midi-learn-led",            // 189
};
}  // namespace

const char* bitmapNameOfId(int32_t id) {
    // Both ends are inclusive: 128 and 189 are valid, while 127 and 190 give nullptr.
    if (id < kFirstBitmapId || id > kLastBitmapId) return nullptr;
    // For example, id 150 reads index 22, proc_label_cutoffslope. The check above keeps the index
    // within 0..61.
    return kNames[id - kFirstBitmapId];
}

}  // namespace gui
