// The four tables of the blacklist: declared events, listed addresses (privileges, ranges and
// application bans), the scores of addresses and the scores of machines. Kernel tables with a current
// article; each creates its indexes.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "kernel/xi_courant.h"

namespace nv::internal {

struct TypeEvenementBlackListe {
  TypeChaineCourte200 NomEvenement;
  bool Machine = false;
  bool Ip = false;
  uint32_t Malus = 0;
  uint32_t Bonus = 0;
};

// A listed address (Debut and Fin true), a range start (Debut true, its end's number in
// NumeroFinIntervalle), a range end (Fin true), or an application ban (address 0.0.0.0, neither).
struct TypePrivilegeIP {
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  bool Debut = false;
  bool Fin = false;
  uint32_t NumeroFinIntervalle = 0;
  uint32_t Privilege = 0;
  uint32_t Interdiction = 0;
};

struct TypeScoreIP {
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  bool EnBlacklist = false;
  uint32_t PointBlackList = 0;
  uint32_t NombreEntreeEnBlackList = 0;
  TDateTime DateDeDernierEvenement = 0;  // full date and time
  uint64_t Sequence = 0;                 // the order of the events of equal dates
};

struct TypeScoreMachine {
  TypeChaineCourte16 IdentifiantMachine;
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  uint32_t NombreChangementIP = 0;
  bool EnBlacklist = false;
  uint32_t PointBlackList = 0;
  uint32_t NombreEntreeEnBlackList = 0;
  TDateTime DateDeDernierEvenement = 0;
  uint64_t Sequence = 0;
};

// Index 1, unique, on the name ignoring case.
class TXiEvenementsBlackListe : public TXiCourantType<TypeEvenementBlackListe> {
 public:
  TXiEvenementsBlackListe();
};

// Index 1 (Privilege, Interdiction, Debut, address), 2 (Privilege, Interdiction, Fin, address),
// 3 (Privilege), 4 (Debut, Fin, address); none unique.
class TXiPrivilegesIP : public TXiCourantType<TypePrivilegeIP> {
 public:
  TXiPrivilegesIP();
};

// Index 1, unique, on the address; index 2 on the date of the last event (oldest first).
class TXiScoresIP : public TXiCourantType<TypeScoreIP> {
 public:
  TXiScoresIP();
};

// Index 1, unique, on the identifier ignoring case; index 2 on the date of the last event.
class TXiScoresMachine : public TXiCourantType<TypeScoreMachine> {
 public:
  TXiScoresMachine();
};

}  // namespace nv::internal
