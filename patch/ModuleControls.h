// The columns of a row's controls (control number = 8 + 30 x row + column)
// and the single-precision constants of their unit conversions, shared by the
// setters, the display, the sliders, tempo sync and the units change.
#pragma once

#include <cstdint>

constexpr int32_t kColumnOn = 1;
constexpr int32_t kColumnSource = 2;
constexpr int32_t kColumnProcess = 3;
constexpr int32_t kColumnNoteButton = 4;
constexpr int32_t kColumnNote = 5;
constexpr int32_t kColumnOctave = 6;
constexpr int32_t kColumnUnitsState = 7;
constexpr int32_t kColumnFrequency = 8;
constexpr int32_t kColumnUnits = 9;
constexpr int32_t kColumnPhase = 11;
constexpr int32_t kColumnParam1 = 13;
constexpr int32_t kColumnParam2 = 14;
constexpr int32_t kColumnModTypeA = 15;
constexpr int32_t kColumnModTypeB = 16;
constexpr int32_t kColumnDestA = 17;
constexpr int32_t kColumnAmountA = 18;
constexpr int32_t kColumnDestB = 20;
constexpr int32_t kColumnAmountB = 21;
constexpr int32_t kColumnOutLeft = 23;
constexpr int32_t kColumnOutRight = 24;
constexpr int32_t kColumnLevelLeft = 25;
constexpr int32_t kColumnLevelRight = 26;
constexpr int32_t kColumnTimeUnits = 27;

// x / 60 is a multiplication by the single-precision value of 1/60.
constexpr float kOneSixtieth = 0.016666668f;
constexpr float kPercent = 0.01f;
constexpr float kMilli = 0.001f;
