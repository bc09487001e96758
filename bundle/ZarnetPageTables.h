// The control page table every real-time type of the product names
// ("MonoPageTables", resource type 'PgTL'): how the host lays the product's
// controls out on control surfaces that show 8, 4 or 1 controls per page.
//
// The table is a run of native signed 16-bit words holding records of
//   controls per page, pages, n, then n control indices (1-based),
// ended by a zero word. The product pages its eight controls (1, the master
// bypass, and 2 to 8, the effect's seven parameters) in their own order:
//   8 per page: one page    1 2 3 4 5 6 7 8
//   4 per page: two pages   1 2 3 4 | 5 6 7 8
//   1 per page: eight pages 1 | 2 | ... | 8
// A surface of another width is served by the host from these records (the
// one-per-page record when none matches).
#pragma once

#include <cstdint>

inline constexpr char kZarnetPageTableResourceName[] = "MonoPageTables";

inline constexpr int16_t kZarnetPageTable[] = {
    8, 1, 8, 1, 2, 3, 4, 5, 6, 7, 8,   // eight controls per page
    4, 2, 8, 1, 2, 3, 4, 5, 6, 7, 8,   // four per page
    1, 8, 8, 1, 2, 3, 4, 5, 6, 7, 8,   // one per page
    0,
};
