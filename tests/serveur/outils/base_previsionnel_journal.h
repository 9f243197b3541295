// The journal mode of nv_essai_base_previsionnel (see base_previsionnel.cpp's opening comment).
#pragma once

#include <string>

namespace nv {
class TBaseXiZYV;
class TNetBase;
}  // namespace nv

namespace nv::test {

// Commits a half-board control into the journal of AFichier, the file of ANetBase over ABase, and writes
// to ACopie that file up to its journal's end followed by a modification of the control whose article
// block is one byte longer than its record; prints "fin=<offset>", where the modification begins.
void Journaliser(TNetBase& ANetBase, TBaseXiZYV& ABase, const std::string& AFichier, const std::string& ACopie);

}  // namespace nv::test
