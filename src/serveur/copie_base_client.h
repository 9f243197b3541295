// The client's copy of the published base (`TCopieBaseClient`): the product base, its tables created
// as the product's manifest assembles them (`TBaseXiZYV`) with their stored layouts (`TNetBaseZYV`),
// read in memory from the base stream the server sends (flux_base.h) and brought to this product's
// current layouts, as the server brings a base it opens. Its context of serialisation names the copy's
// stored data: what a service call or a proxy's description designates by a stored table's name (the
// table of an article number, of a whole record, of a partial result) binds to the copy's table, so
// that a record travels in its table's stored layout, its references as the server's idents.
//
// The copy is only read: nothing is written to disk, nothing runs after the read (no engine, no
// after-load correction, no service call), and the changes the server makes afterwards are not
// applied to it (it is the base as it was downloaded).
//
// Failures: a stream that cannot be read whole gives false and the reason; the copy then holds no base
// (a second reading starts again from an empty one).
//
// Ownership: the copy owns its in-memory base and its network base, and outlives the proxies and
// interlocutors whose context it is. Threads: one thread.
#pragma once

#include <string>

#include "core/formatter.h"

namespace nv {

class TBaseXiZYV;
class TNetBaseZYV;

inline constexpr const char* MsgCopieBaseIllisible = "Le flux de la base ne se lit pas en entier";

class TCopieBaseClient {
 public:
  TCopieBaseClient();
  ~TCopieBaseClient();
  TCopieBaseClient(const TCopieBaseClient&) = delete;
  TCopieBaseClient& operator=(const TCopieBaseClient&) = delete;

  // Reads the base stream's content (its file name, then the base); false with AErreur set when it
  // cannot be read whole.
  bool Lire(const std::string& AFlux, std::string& AErreur);
  bool Chargee() const { return FChargee; }

  TBaseXiZYV& BaseXi() const { return *FBaseXi; }
  TNetBaseZYV& NetBase() const { return *FNetBase; }
  // The copy's stored data by name, for the formatters of the calls (an interlocutor's context).
  IContexteSerialisation* Contexte() const;

 private:
  // A new empty base in place of the present one.
  void Creer();
  void Liberer();

  TBaseXiZYV* FBaseXi = nullptr;    // owned
  TNetBaseZYV* FNetBase = nullptr;  // owned
  bool FChargee = false;
};

}  // namespace nv
