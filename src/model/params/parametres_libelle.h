// The label parameter block (`TParametresLibelle`, stored as "LIBL"): the labels the timetable grid
// and the printed documents show. The names of weeks A and B, the extraction labels, the time labels
// of every place of the day (start and end, each visible or not on screen and on paper) and the label
// of every sequence of the day. Bound to the grid block of its base, whose places per day, sequences
// per day, place duration, places per sequence, half-board end and afternoon option it reads.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h), with two that
// always act (`ReinitialiserLibellesHoraires`, `SetRemplirSequencesParDefaut`) and one that fills or
// shifts a run of time labels (`SetRemplirLibelleHeures`), whose individual label changes send their
// own commands before its own. Unlike the other blocks, `Initialiser` goes through these setters. A
// position, place or sequence number out of range (from a caller or a peer) changes nothing; a
// received time-label command (4 to 7) lacking one of its keys is ignored.
//
// A time label's text holds at most 6 characters, a sequence label at most 3: longer texts are cut
// when stored, and a text is compared as given with the stored one.
//
// The lists follow the grid's shape at once (subscribed to it, see parametres_grille.h): one sequence
// label per sequence of the day, and, once the time labels are assigned, places per day + 1 of them in
// each position; the labels both shapes have are kept, the others cleared, and nothing is sent (a peer
// follows the grid's own command). Before a grid setter changes the shape, the block saves itself for
// a rollback, so that its saved image, whose counts come from the grid, is made over the old grid.
// Time labels never assigned stay unassigned.
//
// Ownership: owned by the base's list of blocks; the grid block is not owned (forgotten when it is freed
// first). Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "kernel/parametres_base.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/table_zyv_conseils.h"

namespace nv {

inline constexpr size_t LongueurMaxStrHeure = 6;
inline constexpr size_t LongueurMaxStrSequence = 3;
inline constexpr size_t NombreLibellesExtraction = 7;
inline constexpr const char* LibelleExtractionParDefaut = "...";

struct TypeInfosLibelleHoraire {
  std::string StrHeure;  // at most 6 characters
  TDateTime Heure = 0;   // the time of day, as a fraction of a day
  TBooleanArraySortie AffichageHeure{};
  bool operator==(const TypeInfosLibelleHoraire&) const = default;
};

// The label of one sequence of the day and where it shows (named apart from the sequence table's
// record, `TypeSequence`).
struct TypeSequenceLibelle {
  std::string StrSequence;  // at most 3 characters
  TBooleanArraySortie AffichageSequence{};
  bool operator==(const TypeSequenceLibelle&) const = default;
};

// Per position (start, end), one label per place of the day and one more.
using TypeLibellesHoraires = TTableauEnum<TypePositionPlage, std::vector<TypeInfosLibelleHoraire>, 2>;

struct TypeValeursLibelle {
  std::string LibelleSemaineA;
  std::string LibelleSemaineB;
  std::vector<std::string> LibellesExtraction = std::vector<std::string>(NombreLibellesExtraction);
  std::vector<std::string> LibellesExtractionUtilisateur = std::vector<std::string>(NombreLibellesExtraction);
  TypeLibellesHoraires LibellesHoraires{};
  std::vector<TypeSequenceLibelle> Sequences;
  bool operator==(const TypeValeursLibelle&) const = default;
};

// "hh:nn" of the time of day of ATemps, with the program's hour separator.
std::string TexteHeureLibelle(TDateTime ATemps);
// The hours and minutes of a label text: split at the first hour separator (minutes 0 when missing
// or empty; the whole text as hours when there is no separator), both trimmed; the defaults when
// either is not an integer.
void HeureMinuteDeTexteLibelle(const std::string& ATexte, int32_t AHeuresDefaut, int32_t AMinutesDefaut,
                               int32_t& AHeures, int32_t& AMinutes);

class TParametresLibelle : public TParametresBase, private IAbonneFormeGrille {
  NV_CLASSE(TParametresLibelle, TParametresBase)
 public:
  enum : int32_t {
    idSetLibelleSemaineA = 0,
    idSetLibelleSemaineB = 1,
    idReinitialiserLibellesHoraires = 3,
    idSetHeureLibelleHoraire = 4,
    idSetAffichageHeureLibelleHoraire = 5,
    idSetRemplirLibelleHeures = 6,
    idSetStrHeureLibelleHoraire = 7,
    idSetStrSequence = 8,
    idSetAffichageSequence = 9,
    idSetRemplirSequencesParDefaut = 10
  };

  // Subscribes to the grid's shape.
  explicit TParametresLibelle(TParametresGrille* AParametresGrille);
  ~TParametresLibelle() override;

  // Weeks "Q1" and "Q2", extraction labels "...", then through the setters: the time labels
  // re-created and filled from 08:00, one sequence per sequence of the day labelled 1, 2, ...
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // --- readers (the neutral value out of range) ---
  TDateTime HeureLibelle(TypePositionPlage APosition, uint32_t APlace) const;
  std::string StrHeureLibelle(TypePositionPlage APosition, uint32_t APlace) const;
  bool AffichageHeureLibelle(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie) const;
  std::string StrSequence(uint32_t ASequence) const;
  bool AffichageSequence(uint32_t ASequence, TypeSortie ASortie) const;
  // Both position arrays hold at least one label.
  bool LibellesHorairesAssignes() const;

  // --- store only (no transaction, no command) ---
  // Nothing when the number is not below the array's length.
  void SetLibelleExtraction(uint32_t ANumeroLibelle, const std::string& AValeur);
  void SetLibelleExtractionUtilisateur(uint32_t ANumeroLibelle, const std::string& AValeur);
  void SetLibellesExtraction(const std::vector<std::string>& AValeur) { FValeurs.LibellesExtraction = AValeur; }
  void SetLibellesExtractionUtilisateur(const std::vector<std::string>& AValeur) {
    FValeurs.LibellesExtractionUtilisateur = AValeur;
  }
  // Nothing out of range; the text is cut to 6 characters.
  void SetLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const TypeInfosLibelleHoraire& AValeur);
  // Sequences-per-day cleared sequences, the first ones taking the source's texts and flags.
  void InitialiserSequences(const std::vector<TypeSequenceLibelle>& ASequencesSrc);
  void InitialiserLibellesExtractionsUtilisateur();
  void InitialiserLibellesExtraction(size_t ANombre = NombreLibellesExtraction);

  // --- setters with commands ---
  void SetLibelleSemaineA(const std::string& AValeur);  // 0: unnamed string
  void SetLibelleSemaineB(const std::string& AValeur);  // 1: unnamed string
  // 3 (no value), always: both arrays re-created with places per day + 1 cleared labels.
  void ReinitialiserLibellesHoraires();
  // 4: "HORAIREPOS", "HORAIREPLACE" Cardinal, "HORAIREHEURE" DateTime; the time and its "hh:nn" text.
  void SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire);
  // 5: "HORAIREPOS", "HORAIREPLACE", "HORAIRESORTIE" Cardinal, "HORAIREVISIBLE" Boolean.
  void SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie, bool AVisible);
  // 6: "HORAIREPLACE", "HORAIREPOS", "HORAIREREPERCUTER", "HORAIREDEPUISSAISIE", "HORAIREHEURE".
  // Without ADepuisSaisie, fills the labels from place APlaceDebut on, AHoraire first, a place's
  // duration apart, with their visibility. With ADepuisSaisie, ARepercuter and a time: shifts that
  // label and every later one by the difference with the stored time (nothing at all when there is
  // none). Otherwise sets that one label.
  void SetRemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                               bool ADepuisSaisie, TDateTime AHoraire);
  // 7: "HORAIREPOS", "HORAIREPLACE", "HORAIRESTRHEURE" string; the text only.
  void SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AStrHeure);
  void SetStrSequence(uint32_t APlace, const std::string& AStrSequence);  // 8: "PL" Cardinal, "ST" string
  // 9: "PL", "TS" Cardinal, "AF" Boolean.
  void SetAffichageSequence(uint32_t APlace, TypeSortie ASortie, bool AValeur);
  // 10 (no value), always: sequence i labelled i + 1, visible on both outputs.
  void SetRemplirSequencesParDefaut();

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  const TypeValeursLibelle& Valeurs() const { return FValeurs; }
  const std::string& LibelleSemaineA() const { return FValeurs.LibelleSemaineA; }
  const std::string& LibelleSemaineB() const { return FValeurs.LibelleSemaineB; }
  const std::vector<std::string>& ChampLibellesExtraction() const { return FValeurs.LibellesExtraction; }
  const std::vector<std::string>& ChampLibellesExtractionUtilisateur() const {
    return FValeurs.LibellesExtractionUtilisateur;
  }
  const TypeLibellesHoraires& LibellesHoraires() const { return FValeurs.LibellesHoraires; }
  const std::vector<TypeSequenceLibelle>& Sequences() const { return FValeurs.Sequences; }

 private:
  // IAbonneFormeGrille: saved before the lists are to change, following the grid after.
  void AvantChangementFormeGrille(uint32_t ASequencesParJour, uint32_t APlacesParJour) override;
  void FormeGrilleRecalculee() override;
  void OublierGrille() override;
  // The lists already have the sizes of that shape (time labels never assigned having none).
  bool ALaForme(uint32_t ASequencesParJour, uint32_t APlacesParJour) const;

  TypeInfosLibelleHoraire* Libelle(TypePositionPlage APosition, uint32_t APlace);
  const TypeInfosLibelleHoraire* Libelle(TypePositionPlage APosition, uint32_t APlace) const;

  TParametresGrille* FParametresGrille;  // not owned
  TypeValeursLibelle FValeurs;
};

}  // namespace nv
