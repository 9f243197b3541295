// The compatibility of two courses for compaction: the courses a split left with one identifier merge back
// into one course when every criterion of a mask holds (`CoursCompatiblesPourCompactage`). Each criterion
// is a bit of the mask, tested in the order of `CriteresCompactage`, the first failure ending the test:
//   0 0x1 same parentage; 1 0x2 a father second course: same volatile children; 2 0x4 same subject;
//   3 0x8 same site; 4 0x10 same weighting; 6 0x40 same modality; 7 0x80 same co-teaching, and two
//   co-taught courses the same resources over the year; 8 0x100 same election modality; 9 0x200 same
//   inter-class flag; 10 0x400 same course information; 11 0x800 same label; 12 0x1000 same state, or
//   both unplaced (in failure or to place); 13 0x2000 same place; 14 0x4000 same duration; 15 0x8000
//   same fortnight; 16 0x10000 same week choice; 17 0x20000 placed weeks disjoint; 18 0x40000 potential
//   weeks disjoint; 5 0x20 both alternations automatic; 19 0x80000 same distribution mode; 20 0x100000 a
//   simple second course: each teacher both hold carries the same alternation, weighting, subject and
//   group name in both, and a teacher relation of either with a precision (an alternation other than the
//   table's first, a weighting, a subject other than the empty one, a group name) asks the same resources
//   of both; 21 0x200000 same national export status.
// Compaction uses `MasqueCompactage`: every criterion but the distribution mode (bit 19).
//
// No state. Threads: the base's thread. The resources are compared on the current base, which must be
// the base given.
#pragma once

#include <cstdint>

#include "model/timetable/base_xi_zyv.h"

namespace nv {

inline constexpr uint32_t MasqueCompactage = 0x37FFFF;
// The bits in the order they are tested.
inline constexpr uint32_t CriteresCompactage[22] = {0,  1,  2,  3,  4,  6,  7,  8, 9,  10, 11,
                                                    12, 13, 14, 15, 16, 17, 18, 5, 19, 20, 21};

// Both courses exist and every criterion of the mask holds.
bool CoursCompatiblesPourCompactage(TBaseXiZYV& ABase, uint32_t ACours1, uint32_t ACours2, uint32_t AMasque);

}  // namespace nv
