// Length-prefixed strings: a length byte, then up to 255 characters, no
// terminator. Every function here writes no more than the destination's
// stated capacity; null arguments make it do nothing.
#pragma once

#include <cstdint>

// Copies the whole string (length byte and characters) into a 256-byte destination.
void CopyPString(const unsigned char* source, unsigned char* destination);
// Copies at most 63 characters into a 64-byte destination.
void CopyPStringMax63(const unsigned char* source, unsigned char* destination);
// Appends `source` to `destination` (256 bytes) so that its length stays at
// most `maxLength` (values above 255 count as 255). A destination already
// longer than the maximum is left unchanged.
void AppendPString(int32_t maxLength, const unsigned char* source, unsigned char* destination);
// Replaces `destination` (256 bytes) by at most `maxLength` characters of
// `source` (a negative maximum counts as 0).
void SetPString(int32_t maxLength, const unsigned char* source, unsigned char* destination);
// Appends `number` in decimal, padded with "0" before it (and before its
// sign) to at least `width` characters, stopping at 255 characters in all.
void AppendPaddedNumberToPString(int32_t number, unsigned char* destination, int32_t width);
// True when both are null or both hold the same characters (case matters);
// false when exactly one is null.
uint8_t EqualPStrings(const unsigned char* a, const unsigned char* b);
