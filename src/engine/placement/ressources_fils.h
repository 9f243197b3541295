// Child-course resources within the parent: for each offset of a parent course, how many resources of
// one of its children are already taken there, on the weeks A and on the weeks B, so that the course
// services can offer the offsets where the child fits (both counts 0).
//
// `OccupationRessourcesFilsDansPere` works on the current course of the course table, which must be the
// child. For every resource of the child (a class part with the parts linked to it), with its capacity
// c (a teacher's or a room's occurrences, 1 otherwise) and the k relations the child has with it:
//   - c < 2: each placed normal course that holds the resource and is not a parent course adds 1 on
//     each offset it covers (the parent's own children, at their relative places, while the parent is
//     unplaced; every course of the resource, children at their parent's place plus their own, once the
//     parent is placed);
//   - c >= 2: an offset counts 1 where the occurrences already taken there (by the parent's children
//     while it is unplaced, in the resource's two-week timetable over the working weeks once it is
//     placed) plus k exceed c.
// A course of weeks A raises only the A counts, of weeks B only the B counts, the others both.
//
// Ownership: the caller gives the two arrays, sized and zeroed to the parent's duration (entry i is
// offset i); the counts only grow, and an offset past an array's size is never written, so a short array
// or a child standing outside its parent cannot write out of bounds. Nothing stored changes; the course
// table and the tables the walks move are put back.
// No state. Threads: the main thread (the walks position the base's tables).
#pragma once

#include <cstdint>
#include <vector>

namespace nv {

class TBaseXiZYV;

struct TypeOccupationFilsDansPere {
  std::vector<int32_t> A;  // the weeks A, one entry per offset of the parent
  std::vector<int32_t> B;  // the weeks B
};

// Adds the counts of the current course (the child) into AOccupation.
void OccupationRessourcesFilsDansPere(TBaseXiZYV& ABase, TypeOccupationFilsDansPere& AOccupation);

}  // namespace nv
