// The checker of a network base's invariants: what net_base.h, net_base_trans.h and net_donnees.h
// state must hold between the base, its files, its net data and tables, its base of tables and its
// transaction state.
//   - files: file 0 is the control file; every file is the base's, listed once, under a suffix of its
//     own (the lookup by suffix ignores case); the command file of a transactional base is one of them;
//   - net data: each datum of a file is the base's, registered under its name and held by that file
//     only; the files hold as many data as the base registered;
//   - net tables: each table listed is a registered datum, listed once, and the data that are tables
//     are as many as the tables listed; a net table over an in-memory table is the only one over it,
//     that table is one of the base of tables, and unless the base is a copy that does not own its
//     tables the net table is that table's persistence; the net buffer of a table of fixed-size net
//     records holds one record's bytes;
//   - every table of the base of tables is sound (invariants_xi.h), named after its net table;
//   - transactions: every table of the base of tables has as many levels, open or requested, as the
//     base has open transactions; the local services are locked at least once per simulation level;
//     the base of tables of a transactional base that owns it has no other transactional base;
//   - at rest (between two treatments, AAuRepos): no treatment in progress and no transaction open.
//
// The checker answers the list of what it found wrong, one text per fault naming the base, the file,
// the datum or the table; the list is empty for a sound base. Like the table checker it changes
// nothing, never asserts, never raises, costs time linear in the base's data, tables and articles, and
// is for tests and checking tools only.
// Threads: the base's.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TNetBase;

std::vector<std::string> InvariantsNetBase(TNetBase& ABase, bool AAuRepos);

}  // namespace nv
