// What an opening accepts of a journal torn by a crash: the storage read every complete change, copied
// the whole file aside and cut the incomplete tail off the disk file (net_fichier.h); the opening goes
// on, in one start, when that is all the storage reported. The server program's base and its users
// file both open over such a journal.
//
// `JournauxTronquesAcceptes` answers, for an opening whose reading error is given, whether the base
// may be served: the base is loaded, at least one of its files had a torn tail, every such file reported
// nothing else, had its tail cut off after a copy, and the error holds one child per such file and
// nothing more (an error of any other kind, a tail left in the file, a copy that failed: refused). It
// adds the journal line of each cut (MsgJournalBaseTronque: the file, the offset, the bytes dropped, the
// copy) to ALignes.
//
// Threads: the base's thread. Nothing is kept.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TNetBase;
struct IResultat;

// The file, the offset where the incomplete tail began, the bytes dropped, the copy kept aside.
inline constexpr const char* MsgJournalBaseTronque =
    "Journal tronqué : %s : les modifications complètes sont rejouées, la fin incomplète est retirée à la "
    "position %s (%s octets) ; le fichier d'avant la coupe est gardé dans %s";

bool JournauxTronquesAcceptes(TNetBase& ABase, IResultat* AErreur, std::vector<std::string>& ALignes);

}  // namespace nv
