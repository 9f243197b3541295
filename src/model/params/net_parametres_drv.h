// The stored forms of the five parameter blocks of the shared school base: the base's "PARAMBASE"
// datum (`TNetDonneeParametresBaseDravon`) and one persistence object per block, each writing its
// block's values through a formatter (`Ecrire`) and reading them back through the block's setters
// (`Lire`), so that reading re-applies every value with the modification protocol. The same forms
// travel between the server and its clients and serve as the rollback images of the transactions.
//
// Encoding (binary formatter, little-endian): Boolean 1 byte, Cardinal and Integer 4, Int64 8, Double
// and TDateTime 8 (IEEE 754), String as the formatter writes strings, raw buffers as their bytes; the
// canary is the Cardinal FFEFCDAB hex. Every block begins with its name (String).
//
//   "GRL"   sequences per day, places per sequence (Cardinal), sequence duration (Double, days), first
//           day of the week (Cardinal), canary, working days 0..6 (7 Boolean), canary, continuous day
//           (Boolean), canary, half-board activation and distribution (2 Boolean), its start and end
//           (2 Cardinal), then for each of the 4 services its start, end and headcount (3 Cardinal),
//           its filling for weeks 1..52 and days 0..6 (364 Cardinal) and its active flag (Boolean);
//           canary, half-board days 0..6 (7 Boolean), canary, the break of half-day 1 then 2 (Boolean,
//           Cardinal holding the place), canary, free mornings 0..6 then free afternoons 0..6
//           (14 Boolean), canary, full hours in the afternoon (Boolean), canary, grid imposed
//           (Boolean): 5979 bytes after the name whatever the grid.
//   "ANNEE" first date and last date (Double, whole days), number of weeks (Cardinal), canary, the
//           frequency domains H, QZ1, QZ2 (3 Int64: the 8 bytes of each), canary, the colours 1..4
//           (4 Integer), canary, the cycle active (Boolean), canary, the closing days (mornings then
//           afternoons: an Integer count and that many Double), canary, working half-days (Integer),
//           canary, canary, the 6 end dates of the marking periods (TDateTime), canary, canary,
//           marking start (TDateTime), canary, marking end (TDateTime), canary, school-year label
//           (String). The whole public-holiday weeks are not stored.
//   "PRV"   computed per class (Boolean), hidden columns (Cardinal mask), last retrieval (TDateTime),
//           services without discipline, unavailabilities (2 Boolean), the two totals (2 Double,
//           days), pupils a class, pupils a group (2 Cardinal). No canary.
//   "CTCT"  dialling code (String).
//   "RESS"  part naming (2 Boolean, 10 String, Boolean, String), canary, group naming (4 raw bytes,
//           String), canary, default teacher share (Double, days).
//
// The older year block of the marks product (`PNV_TAMBRIX`, versions before 12.0.0.0, named "TPS"
// and accepted as "ANNEE") is read while such a base is being read: first and last dates; the 6
// marking end dates (before 9.0.0.0 a raw 40-byte buffer of 5 dates, the continuous period taking the
// last date; before 11.0.0.0 a raw 48-byte buffer; then canary, 6 TDateTime, canary); marking start
// and end; the label (before 11.0.0 a 13-byte buffer holding a one-byte length and at most 12
// single-byte characters; then a String); the working days by weekday from Monday (before 11.0.0.0 a
// raw 7-byte buffer; then canary, 7 Boolean, canary); the open half-days by weekday from Monday,
// morning then afternoon (before 11.0.0.0 a raw 14-byte buffer; then canary, 14 Boolean, canary). The
// dates and label go through the year block's setters, the working days become the grid's, and the
// open half-days of the working days become the grid's free half-days. Outside the reading of such a
// base (a rollback image, a block read on its own) the current layout is read.
//
// Failures: a wrong name raises "Nom de paramètres de base incorrect (décalage ?)" and a canary other
// than FFEFCDAB hex "Canary non vérifié (décalage ?)" (both EExceptionLectureFichier); a short stream
// raises EReadError; the values applied before the failure stay.
//
// Ownership: the "PARAMBASE" datum owns the persistence objects; each keeps its block (not owned).
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_base_trans.h"
#include "kernel/parametres_base.h"
#include "kernel/parametres_base_donnee.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_contact.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"

namespace nv {

class TBaseXiDrv;

inline constexpr const char* NomParametresGrille = "GRL";
inline constexpr const char* NomParametresAnnee = "ANNEE";
inline constexpr const char* NomParametresAnneeTBAvant12 = "TPS";
inline constexpr const char* NomParametresPrevisionnel = "PRV";
inline constexpr const char* NomParametresContact = "CTCT";
inline constexpr const char* NomParametresRessources = "RESS";

// The shared base's "PARAMBASE" datum; it stores nothing beyond what the kernel's datum stores.
// Its blocks are added by the persistent base in the order of their rows in the base's manifest
// (storage/timetable/ordre_fichier_bases.h): grid, year, forecast, contact, resources.
class TNetDonneeParametresBaseDravon : public TNetDonneeParametresBase {
  NV_CLASSE(TNetDonneeParametresBaseDravon, TNetDonneeParametresBase)
 public:
  using TNetDonneeParametresBase::TNetDonneeParametresBase;
};

// The persistence object of a shared block: it knows the shared base it belongs to and accepts the
// older year name.
class TNetParametresBaseDravon : public TNetParametresBase {
  NV_CLASSE(TNetParametresBaseDravon, TNetParametresBase)
 public:
  TNetParametresBaseDravon(TNetBaseTrans* ANetBase, const std::string& ANom, TParametresBase* AParametresBase);

  // The shared base the block belongs to; nil when the base is of another class or there is none.
  TBaseXiDrv* BaseXiDrv() const { return FBaseXiDrv; }
  // The name check; "TPS" counts as "ANNEE" in a base written by the marks product before 12.0.0.0.
  void Lire(IFormatter* AFormatter) override;

 protected:
  // A base written by the marks product before 12.0.0.0 is being read.
  bool LectureTBAvant12() const;
  // The version of the base being read is before the numbers given, compared on the first K.
  bool VersionAvant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease, int K) const;

 private:
  TBaseXiDrv* FBaseXiDrv;  // not owned
};

// The persistence object of one block of class TBloc over its family's base class TMere (shared or
// product blocks): the block's name and the block, kept typed.
template <class TMere, class TBloc>
class TNetParametresBloc : public TMere {
 public:
  TNetParametresBloc(TNetBaseTrans* ANetBase, const char* ANom, TBloc* ABloc)
      : TMere(ANetBase, ANom, ABloc), FBloc(ABloc) {}

 protected:
  TBloc* const FBloc;  // not owned
};

class TNetParametresGrille : public TNetParametresBloc<TNetParametresBaseDravon, TParametresGrille> {
  NV_CLASSE(TNetParametresGrille, TNetParametresBaseDravon)
 public:
  TNetParametresGrille(TNetBaseTrans* ANetBase, TParametresGrille* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresGrille, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  TParametresGrille* ParametresGrille() const { return FBloc; }
};

class TNetParametresAnnee : public TNetParametresBloc<TNetParametresBaseDravon, TParametresAnnee> {
  NV_CLASSE(TNetParametresAnnee, TNetParametresBaseDravon)
 public:
  TNetParametresAnnee(TNetBaseTrans* ANetBase, TParametresAnnee* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresAnnee, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  TParametresAnnee* ParametresAnnee() const { return FBloc; }

 private:
  // The older layout of the marks product and its conversion (see the top of this file).
  void LireAncienFormatTBAvant12(IFormatter* AFormatter);
};

class TNetParametresPrevisionnel : public TNetParametresBloc<TNetParametresBaseDravon, TParametresPrevisionnel> {
  NV_CLASSE(TNetParametresPrevisionnel, TNetParametresBaseDravon)
 public:
  TNetParametresPrevisionnel(TNetBaseTrans* ANetBase, TParametresPrevisionnel* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresPrevisionnel, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresContact : public TNetParametresBloc<TNetParametresBaseDravon, TParametresContact> {
  NV_CLASSE(TNetParametresContact, TNetParametresBaseDravon)
 public:
  TNetParametresContact(TNetBaseTrans* ANetBase, TParametresContact* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresContact, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresRessources : public TNetParametresBloc<TNetParametresBaseDravon, TParametresRessources> {
  NV_CLASSE(TNetParametresRessources, TNetParametresBaseDravon)
 public:
  TNetParametresRessources(TNetBaseTrans* ANetBase, TParametresRessources* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresRessources, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

}  // namespace nv
