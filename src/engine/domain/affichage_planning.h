// The display settings of the planning views, three small in-memory tables that no base stores:
//   - `TXiInfoAfficheePlanning`: which information a planning of each resource kind shows and in which
//     order; indexes 1 (unique) kind, information; 2 (unique) kind, rank;
//   - `TXiRessourcePlanning`: which resource of one kind is laid out under which resource of another;
//     index 1 (unique) mother's kind and rank, daughter's kind and rank;
//   - `TXiTransformation`: the course transformation periods; indexes 1 duration, period; 2 active,
//     period; 3 duration, number, period, active (none unique).
// Every key compares as an unsigned number, ascending; a search on N keys compares the first N.
//
// `ReinitialiserParametresAffichage` puts the display settings back as a new base starts them: durations
// in hours and minutes, the whole year as the calendar period, no deployed parent course, no extraction
// period remembered, the absence views on the current week, then the transformation table of the current
// base's rank and the planning information table built again with their default rows.
//
// State: process-wide, as the windows that read them are: one information table (made by the reset), one
// resource-planning table (made empty on first use; nothing in the program adds rows), one transformation
// table per base rank 0 to 3. All are freed by the unit's finaliser. Threads: the main thread.
#pragma once

#include <cstdint>

#include "core/type_info.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TIndexXi;

NV_ENUM(TypeGenreAAfficher, uint8_t, AffMatiere, AffProf, AffClasse, AffGroupe, AffSalle, AffSite, AffPond, AffAlter,
        AffLibelleCours)
NV_ENUM(TypePeriodeTransformation, uint8_t, Hebdomadaire, Quinzaine)

struct TypeInfoAfficheePlanning {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  TypeGenreAAfficher GenreAffiche = TypeGenreAAfficher::AffMatiere;
  bool Visible = false;
  uint32_t RangAffiche = 0;  // from 1 within a resource kind
};

struct TypeRessourcePlanning {
  TypeGenreRessource GenreRessourceMere = TypeGenreRessource::Professeur;
  uint32_t NumeroRessourceMere = 0;
  uint32_t RangRessourceMere = 0;
  TypeGenreRessource GenreRessourceFille = TypeGenreRessource::Professeur;
  uint32_t NumeroRessourceFille = 0;
  uint32_t RangRessourceFille = 0;
};

struct TypeTransformation {
  uint32_t Duree = 0;
  uint32_t Nombre = 0;
  TypePeriodeTransformation Periode = TypePeriodeTransformation::Hebdomadaire;
  bool Actif = false;
};

class TXiInfoAfficheePlanning : public TXiCourantType<TypeInfoAfficheePlanning> {
  NV_CLASSE(TXiInfoAfficheePlanning, TXiCourant)
 public:
  TXiInfoAfficheePlanning();
  TIndexXi* IndexParInfo() const { return IndexParNumero(1); }
  TIndexXi* IndexParRang() const { return IndexParNumero(2); }
};

class TXiRessourcePlanning : public TXiCourantType<TypeRessourcePlanning> {
  NV_CLASSE(TXiRessourcePlanning, TXiCourant)
 public:
  TXiRessourcePlanning();
  TIndexXi* CleUnique() const { return IndexParNumero(1); }
};

class TXiTransformation : public TXiCourantType<TypeTransformation> {
  NV_CLASSE(TXiTransformation, TXiCourant)
 public:
  TXiTransformation();
  TIndexXi* IndexParDuree() const { return IndexParNumero(1); }
  TIndexXi* IndexParActif() const { return IndexParNumero(2); }
  TIndexXi* IndexComplet() const { return IndexParNumero(3); }
};

inline constexpr uint32_t NombreRangsTransformation = 4;

// Nil until the reset has built it.
TXiInfoAfficheePlanning* TableInfoAfficheePlanning();
// Made empty on first use.
TXiRessourcePlanning& TableRessourcePlanning();
// The table of a base rank (0 to 3); nil until the reset has built it for that rank or outside 0..3.
TXiTransformation* TableTransformation(uint32_t ARangBase);

// The reset of the display settings, as the top of this file says; the tables work without a base (the
// transformation table is then that of rank 0; a base of a rank above 3 builds none).
void ReinitialiserParametresAffichage();

}  // namespace nv
