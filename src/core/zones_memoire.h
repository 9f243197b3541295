// Large memory areas: where a large block of the program (a large memory stream such as the image of
// a base file, a table's articles, a grown array) gets its pages.
//
// On the machines the server runs on, the first touch of each small (4 KiB) page of fresh memory is a
// fault that costs microseconds; a block of tens of megabytes filled once (a base being opened) spends
// more in those faults than in its own work. Two answers, both only hints to the system:
//   - `AllouerZone` gives a block of at least TailleGrandePage bytes aligned on a large page and offers
//     its whole large pages to the system's transparent large pages: they are then backed by large
//     pages, one fault each, instead of hundreds of small ones (the rest of the block keeps small
//     pages). Nothing changes where the system has no such pages.
//   - `PrechargerPages` makes the pages of an area about to be written present in one system call
//     rather than one fault per page.
// Smaller blocks are plain malloc'd blocks. Every block of AllouerZone is freed with std::free.
//
// A block that grows (a memory stream written to its end) takes `AllouerZoneMappee`: of a large page or
// more, a mapping of its own, aligned on a large page and offered to the large pages like the above,
// which `AgrandirZoneMappee` extends where it lies or moves without copying a byte (the system moves
// the pages, present ones stay present), so that a block grown by doubling faults only the pages it
// ends with and copies nothing; smaller, a malloc'd block. Such a block is freed by
// `LibererZoneMappee` with its size.
//
// The block allocators and the transactional collections take PrechargerPages alone, on calloc'd or
// realloc'd blocks: a large page new to a fresh process is 2 MiB the system clears at once, which
// cost the open of a large base more than the faults it spared.
//
// Threads: the functions keep no state and may be called from any thread.
#pragma once

#include <cstddef>

namespace nv {

// Bytes of a large page, and the least block that AllouerZone offers to large pages.
inline constexpr size_t TailleGrandePage = size_t{2} << 20;

// A malloc'd block of ATaille (> 0) bytes (see the top of this file); null when memory is short.
void* AllouerZone(size_t ATaille) noexcept;

// A growing block of ATaille (> 0) bytes (see the top of this file); null when memory is short.
void* AllouerZoneMappee(size_t ATaille) noexcept;
// The block of AllouerZoneMappee of ATaille bytes, at least TailleGrandePage, grown to ANouvelleTaille
// bytes with its content, where it lies or elsewhere (the block answered); null, the block unchanged,
// when memory is short. A size not above the present one changes nothing.
void* AgrandirZoneMappee(void* AZone, size_t ATaille, size_t ANouvelleTaille) noexcept;
// Frees a block of AllouerZoneMappee or AgrandirZoneMappee given its size; nothing for null.
void LibererZoneMappee(void* AZone, size_t ATaille) noexcept;

// Makes the pages of a large area about to be written present in one system call rather than one page
// fault each (areas under 256 KiB are left alone). Only a hint: nothing happens where the system does
// not support it.
void PrechargerPages(void* AZone, size_t ATaille) noexcept;

}  // namespace nv
