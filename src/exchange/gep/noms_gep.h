// The names sent to GEP for groups (8 characters of a restricted alphabet) and rooms (5 characters),
// built into two name-conversion tables the transfer files read: each used group or room gets one name,
// unique within the table whatever the case of its letters.
//
// Groups: a group whose GEP group has a name sends that name and gets no article; the others send their
// name in upper case without the characters GEP refuses (neither letter nor digit, except the space, "-",
// "_", "\" and "/"; and À, Ç, È, É, Ë, Ï, Ô, Ù), cut to 8 characters; a name a GEP group of the current
// establishment carries without corresponding to the group takes a leading "_" and is cut again to 8
// characters, so that the files, which keep 8, never send two groups under one name; a name taken
// already is replaced by the next candidate (B7+"A" … B7+"Z", B6+"A", B6+"A"+"A" … B6+"Z"+"A", B6+"B" …,
// Bk the first k characters). Rooms: a room of two occurrences or more (a room group) gets no article and
// marks the room groups met; the others send their name in upper case cut to 5 characters, a name taken
// having its 4th then 5th character replaced by "A" … "Z" in turn (SALLE, SALAE, SALBE … SALZE, SALLA,
// SALAA …); a name of fewer than 2 characters takes those letters after it instead. When every candidate
// is taken the build stops with EErreurNomsGEP naming the group or room.
//
// "Used" means: by a course on weeks 1 to 52 (a normal-teaching one for a group, any for a room) and, in a
// base of several establishments, by one of the current establishment.
//
// State: the two tables and three flags, process-wide (one transfer or assistant at a time), recreated by
// `RecreerTablesNomsGEP` and reset by `ReinitialiserMarquesNomsGEP`. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/erreur.h"

namespace nv {

class EErreurNomsGEP : public Exception {
 public:
  using Exception::Exception;
};

struct TypeGroupeVersGEP {
  std::string Nom;  // 16 characters at most
  uint32_t NumeroGroupeZyV = 0;
  uint32_t NumeroGroupeOuSalle() const { return NumeroGroupeZyV; }
};
struct TypeSalleVersGEP {
  std::string Nom;         // 5 characters at most
  std::string NomDansZyV;  // the room's name in upper case
  uint32_t NumeroSalleZyV = 0;
  uint32_t NumeroGroupeOuSalle() const { return NumeroSalleZyV; }
};

// A name-conversion table: one article per name (whatever the case) and per group or room.
template <class T>
class TTableNomsVersGEP {
 public:
  // False, nothing added, when the name or the number is held already.
  bool Creer(const T& AArticle);
  // The article of a group or room; nil when it has none.
  const T* DeNumero(uint32_t ANumero) const;
  const std::vector<T>& Articles() const { return FArticles; }

 private:
  std::vector<T> FArticles;
  std::unordered_set<std::string> FNoms;               // in upper case
  std::unordered_map<uint32_t, size_t> FRangsNumeros;  // the rank of each group's or room's article
};
extern template class TTableNomsVersGEP<TypeGroupeVersGEP>;
extern template class TTableNomsVersGEP<TypeSalleVersGEP>;

// The two tables recreated empty; freed.
void RecreerTablesNomsGEP();
void LibererTablesNomsGEP();
// Nil while they are freed.
TTableNomsVersGEP<TypeGroupeVersGEP>* TableGroupesVersGEP();
TTableNomsVersGEP<TypeSalleVersGEP>* TableSallesVersGEP();

// The flags: group names changed beyond their cut, room names likewise, a room group met.
struct TypeMarquesNomsGEP {
  bool GroupesModifies = false;
  bool SallesModifiees = false;
  bool GroupeDeSallesRencontre = false;
};
const TypeMarquesNomsGEP& MarquesNomsGEP();
void ReinitialiserMarquesNomsGEP();

// The group name in upper case without the characters GEP refuses.
std::string NomGroupePourGEP(const std::string& ANom);

// Used by a normal course on weeks 1 to 52 and, in a base of several establishments, having a class of the
// current one: the groups the builder names and the transfer files send. The current group stays.
bool GroupeUtilisePourGEP(uint32_t AGroupe);

// The builders, on the current base, into the tables (recreated first when they are freed).
void ConstruireNomsGroupesGEP();
void ConstruireNomsSallesGEP();

}  // namespace nv
