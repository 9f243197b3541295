// The checker of a table's invariants, in the manner of an integrity check: what xi.h, index_xi.h and
// xi_client_serveur.h state as invariant, checked against a table as it stands.
//   - numbering: S = the count of articles + the count of holes; every number 1..S is either a live
//     article or a hole, never both; the holes are ascending and below S; the slots beyond S are empty;
//     the article in slot i is numbered i + 1; no article object is in two slots;
//   - transaction levels: each level's tag is a positive multiple of 4 found once in the stack; its
//     backups designate distinct articles tagged as backed up in it (or in a level inside it); every
//     live article carries 0, -2 or the tag of an open level; outside any open level no backup is
//     alive and the article objects alive are the live articles;
//   - indexes: each comparison index is a hook of its table once, known to the table under its number
//     and under no other (an index made without a number is declared under none); every live article
//     it indexes is in it once (placed, or waiting to be placed: a non-unique one, or any one of an
//     index made on a filled table and not read since), nothing else is; the placed ones are in the
//     index's order (key, then mode, then number) with no two unique articles of one key; its key
//     images are those of its articles; the creation index counts the live articles;
//   - a client-server table: its ident index is the one its ident mode asks for, no ident is above the
//     ident counter, no two articles share an ident under a unique ident index; each of its references
//     is its own, has its search index among its hooks, and is listed once among the inverse
//     references of each destination table; each inverse reference it lists points to it.
//
// The checker answers the list of what it found wrong, one text per fault naming the table, the article
// and the index ("Table MATIERES : l'article 4 manque à l'index 2"); the list is empty for a sound
// table. It changes nothing (an index's pending articles are not placed), never asserts and never
// raises, whatever the state: it is run on tables broken on purpose. Its cost is linear in the slots,
// holes and entries of the table and its indexes, with one comparison per pair of neighbours in each
// index: for tests and checking tools, never on a hot path. It cannot see a pointer to a freed object
// (a table or an index freed while still referenced).
// Threads: the table's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

class TXi;

// The faults of ATable, named ANom in the texts (its class name when ANom is empty).
std::vector<std::string> InvariantsXi(TXi& ATable, std::string_view ANom = {});

}  // namespace nv
