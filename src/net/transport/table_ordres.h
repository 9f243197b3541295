// The table of the network orders a transport accepts, the dispatch of one received order, and the
// process-wide protocol trace of the last 2000 received orders.
//
// Order table (`TXiOrdreReseau`, a kernel table with a current article): one record per registered
// code with its name, the bounds of its data length (both capped at 0xC800000 when registered) and
// its handler; index 1, not unique, on the code. A code registered twice gives two records, and the
// look-up finds one of them. The transport checks the data length against the bounds before it
// dispatches (`TraiterOrdreReseauRecu` does not).
//
// Dispatch (`TraiterOrdreReseauRecu`): an unknown code answers true for code 0, false otherwise, and is
// not traced; a known code is recorded in the protocol trace as received, then its handler runs and
// its answer is the result. A handler that raises (any standard exception, the system's included) is
// stopped there: the result is false and the line stays in the trace. Without a handler: false.
//
// Protocol trace (`TTraceProtocole`, one for the process, created by `CreerTraceProtocole` and freed by
// `LibererTraceProtocole` or the finalisation sweep): the received orders in the order they were
// recorded, at most 2000 (the oldest line goes first). Index 1 is that order: a sequence number given
// to each line, so that lines recorded in the same millisecond, or after the clock was set back, keep
// their order. Nothing is traced while no trace exists. A window follows it through `SurNouvelleLigne`.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/evenements.h"
#include "core/horloge.h"
#include "kernel/interlocuteurs.h"
#include "kernel/xi_courant.h"

namespace nv {

// An IPv4 socket address as the system gives it (16 bytes): family, port and address, both in
// network order (the address's first octet in the lowest byte), eight zero bytes.
struct TypeAdresseSocket {
  uint16_t Famille = 2;
  uint16_t Port = 0;
  uint32_t Adresse = 0;
  uint8_t Zero[8] = {};
};
static_assert(sizeof(TypeAdresseSocket) == 16);

// The socket address of a dotted IPv4 text (0.0.0.0 when the text is not an address) and a port in
// this machine's order.
TypeAdresseSocket AdresseSocket(const std::string& AIp, uint16_t APort = 0);
// The dotted text of the address.
std::string TexteAdresseSocket(const TypeAdresseSocket& AAdresse);

// The handler of an order: (the sender's address, the exchange information read from the header, the
// code, the data, the data length) -> true to let the receive loop go on.
using TypeTraitementOrdre =
    TMethode<bool(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                  const void* aParametre, uint32_t aTaille)>;

// Data lengths above this are stored as it (the frame limit).
inline constexpr uint32_t TailleMaxOrdre = 0xC800000;
inline constexpr uint32_t NombreMaxLignesTraceProtocole = 2000;

struct TypeOrdreReseau {
  uint32_t OrdreID = 0;
  TypeChaineCourte50 Nom;
  uint32_t TailleMin = 0;
  uint32_t TailleMax = 0;
  TypeTraitementOrdre TraitementOrdre;
};

class TXiOrdreReseau : public TXiCourantType<TypeOrdreReseau> {
  NV_CLASSE(TXiOrdreReseau, TXiCourant)
 public:
  TXiOrdreReseau();

  // Adds one record, each bound capped at TailleMaxOrdre.
  void AjouterOrdreReseau(uint32_t AOrdreID, const std::string& ANom, uint32_t ATailleMin, uint32_t ATailleMax,
                          const TypeTraitementOrdre& ATraitement);
  // True when a record has exactly this code; it is then the current article.
  bool ChercherOrdreReseau(uint32_t AOrdreID);
  // The dispatch of one received order (see the top of this file).
  bool TraiterOrdreReseauRecu(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfosEchange,
                              uint32_t AOrdreID, const void* AParametre, uint32_t ATaille);

  TIndexXi* IndexParCode() const { return IndexParNumero(1); }
};

struct TypeTraceProtocole {
  TDateTime LaDate = 0;
  uint32_t OrdreID = 0;
  TypeChaineCourte50 OrdreStr;
  TypeAdresseSocket Adresse;
  int32_t IdentClient = 0;
  bool EnEmission = false;
  uint64_t Sequence = 0;  // the order of recording
};

class TXiTraceProtocole : public TXiCourantType<TypeTraceProtocole> {
  NV_CLASSE(TXiTraceProtocole, TXiCourant)
 public:
  TXiTraceProtocole();

  // Records a line when the code is in the order table (the table's position is kept), dropping the
  // oldest lines first so that at most NombreMaxLignesTraceProtocole remain.
  void TracerOrdreProtocole(TXiOrdreReseau& AOrdres, const TypeAdresseSocket& AAdresse, int32_t AIdentClient,
                            uint32_t AOrdreID, bool AEnEmission);
  // The lines, oldest first.
  std::vector<TypeTraceProtocole> Lignes();

  TIndexXi* IndexParOrdre() const { return IndexParNumero(1); }
  // The clock of the lines (local time when empty).
  THorloge FHorloge;
  // Told after each line added (a window refreshes itself).
  std::function<void()> SurNouvelleLigne;

 private:
  uint64_t FProchaineSequence = 1;
};

// The process's protocol trace; null while none exists.
TXiTraceProtocole* TraceProtocole();
void CreerTraceProtocole();
void LibererTraceProtocole();
// Records a received or emitted order in the process's trace, when it exists.
void TracerOrdreProtocole(TXiOrdreReseau& AOrdres, const TypeAdresseSocket& AAdresse, int32_t AIdentClient,
                          uint32_t AOrdreID, bool AEnEmission);

// The class-level finalisation of the protocol trace.
class TTraceProtocole : public TClasseNonInstanciable {
 public:
  static void Finaliser() { LibererTraceProtocole(); }
};

}  // namespace nv
