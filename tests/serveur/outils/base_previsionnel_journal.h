// The journal mode of nv_essai_base_previsionnel (see base_previsionnel.cpp's opening comment).
#pragma once

#include <string>

namespace nv {
class TNetBase;
}

namespace nv::test {

// Commits a half-board control into the journal of AFichier, the base's file, and writes to ACopie that
// file up to its journal's end followed by a modification of the control whose article block is one byte
// longer than its record; prints "fin=<offset>", where the modification begins.
void Journaliser(TNetBase& ANetBase, const std::string& AFichier, const std::string& ACopie);

}  // namespace nv::test
