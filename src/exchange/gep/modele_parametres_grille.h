// The choice of the timetable grid of a new base, without its window (`TModeleParametresGrille`, the
// model the grid form shows): the first day of the week, the working days, the number and duration of
// the sequences of a day, the steps (places) per sequence, and in a conversion the sequences added or
// removed at the start and at the end of the day. Every rule of the form is here; the form only shows
// it. `MettreAjourParametres` gives the chosen grid (refused without a working day).
//
// The base's creation with a grid (`CreerBaseABlanc`): a blank base written whole under a hidden name
// beside the file asked, then renamed over it, so that the file is the whole new base or absent.
//
// The entry (`ParametrerGrilleHoraire`): the grid of the base concerned (or a new base's defaults), the
// form shown by the caller, the grid created; the count of sequences added at the start handed back.
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/timetable/parametres_nouvelle_base.h"

namespace nv {

class TNetBase;

// The texts' keys (their French form as default).
inline constexpr const char* CleGrilleMinMax = "FicParametresGrilleMinMax";
inline constexpr const char* CleGrilleSequence = "FicParametresGrilleSequence";
inline constexpr const char* CleGrilleSequences = "FicParametresGrilleSequences";
inline constexpr const char* CleGrilleAuMoinsJourOuvre = "FicParametresGrilleAuMoinsJourOuvre";
inline constexpr const char* CleGrilleDureeTropGrande = "FicheParametresGrilleDureeSequenceTropGrande";
inline constexpr const char* CleGrilleMaximumAtteint = "FicheParametresGrilleNombreMaximumSequenceAtteint";
inline constexpr const char* CleGrilleAjoutImpossible = "FicheParametresGrilleAjoutSequenceImpossible";
inline constexpr const char* MsgGrilleFichierExistant = "Le fichier %s existe déjà : la base n'est pas créée";
inline constexpr const char* MsgGrilleCreationImpossible = "La base %s n'a pas pu être créée : %s";

// The most sequences a day holds.
inline constexpr uint32_t NbMaxSequencesParJour = 24;

enum class TypeUniteDureeGrille : uint8_t { Heures, Minutes };

// A message of the form: its text and its title (empty: none).
struct TypeMessageGrille {
  std::string Texte;
  std::string Titre;
};

class TModeleParametresGrille {
 public:
  // The form over a record (the grid of the base concerned); minutes chosen, nothing added or removed.
  TModeleParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres, bool AEnConversion);

  bool EnConversion() const { return FEnConversion; }

  // --- the first day: the system days (1 Sunday .. 7 Saturday) of the list, the first day item 0 ---
  uint32_t PremierJourSemaine() const { return FParametres.PremierJourSemaine; }
  std::vector<uint32_t> JoursDeLaListe() const;
  std::vector<std::string> LibellesJours() const;
  // Item k: the first day moved forward by k days.
  void ChoisirPremierJour(uint32_t AItem);

  // --- the working days: cell i is the i-th day from the first day ---
  bool JourOuvre(uint32_t ACellule) const;
  void BasculerJourOuvre(uint32_t ACellule);
  std::string LibelleCellule(uint32_t ACellule) const;

  // --- the sequences' duration, a whole number of the chosen unit ---
  TypeUniteDureeGrille Unite() const { return FUnite; }
  void ChoisirUnite(TypeUniteDureeGrille AUnite);
  int32_t ValeurDuree() const { return FValeur; }
  int32_t DureeMin() const;
  int32_t DureeMax() const;
  // False (the value kept) with the message when out of range.
  bool SaisirDuree(int32_t AValeur, TypeMessageGrille& AMessage);
  uint32_t DureeEnMinutes() const;
  uint32_t NbSequenceMax() const { return FNbSequenceMax; }

  // --- the count of sequences (creation) ---
  std::vector<uint32_t> SequencesOffertes() const;
  static std::string LibelleNombreSequences(uint32_t ANombre);
  uint32_t SequencesChoisies() const { return FSequences; }
  // False for a count not offered.
  bool ChoisirSequences(uint32_t ANombre);
  // Duration times sequences of the new grid, in hours and minutes.
  std::string DureeTotale() const;

  // --- the steps per sequence: 1 ("Aucun"), 2, 4 or 6 ---
  bool PasDisponible(uint32_t APlaces) const;
  uint32_t PlacesParSequence() const { return FPlaces; }
  // False for a step not offered.
  bool ChoisirPlaces(uint32_t APlaces);
  std::string DureePasHoraire() const;

  // --- sequences added or removed at the start and end of the day (conversion) ---
  uint32_t NbSequencesSauve() const { return FNbSequencesSauve; }
  std::vector<uint32_t> NombresOfferts(bool ADebut) const;
  bool Ajout(bool ADebut) const { return ADebut ? FAjoutDebut : FAjoutFin; }
  uint32_t Nombre(bool ADebut) const { return ADebut ? FNbDebut : FNbFin; }
  // "Add" refused (the choice back on "remove") when no sequence more fits in a day or the day would
  // hold more than 24; false with the message then.
  bool ChoisirAjout(bool ADebut, bool AAjouter, TypeMessageGrille& AMessage);
  // False for a count not offered.
  bool ChoisirNombre(bool ADebut, uint32_t ANombre);
  int32_t NbSequencesDebutSigne() const { return Signe(true); }
  uint32_t SequencesNouvelleGrille() const;

  // The choices stored in the record and copied out; false with the alert without a working day.
  bool MettreAjourParametres(TypeParametresGrilleNouvelleBase& AParametres, TypeMessageGrille& AAlerte);
  const TypeParametresGrilleNouvelleBase& Parametres() const { return FParametres; }

 private:
  int32_t Signe(bool ADebut) const;
  int32_t UnitesParJour() const;
  void DureeChangee();
  void RecalerNombres();

  TypeParametresGrilleNouvelleBase FParametres;
  bool FEnConversion;
  uint32_t FNbSequencesSauve;
  TypeUniteDureeGrille FUnite = TypeUniteDureeGrille::Minutes;
  int32_t FValeur = 0;
  int32_t FNbSequenceMax = 0;
  uint32_t FSequences = 0;
  uint32_t FPlaces = 1;
  bool FAjoutDebut = true, FAjoutFin = true;
  uint32_t FNbDebut = 0, FNbFin = 0;
};

// The record from the grid of a base (nil: a new base's defaults).
TypeParametresGrilleNouvelleBase ParametresGrilleDeBase(TNetBase* ABase);

// Applies a grid given as text to the model, "key=value" pairs joined by ",": jour1 (1..7 or a day's
// name), jours (seven 0/1 from the first day), duree (minutes, or hours ending in "h"), sequences, pas
// (1, 2, 4 or 6), debut and fin (+n added, -n removed, conversion only); each through the form's rule.
// False with the reason at the first refusal.
bool AppliquerGrilleTexte(TModeleParametresGrille& AModele, const std::string& AGrille, std::string& ARaison);

// Creates the blank base of that grid in AFichier (refused when the file exists), written whole under a
// hidden name beside it, then renamed; false with the reason, no file left then.
bool CreerBaseABlanc(const std::string& AFichier, const TypeParametresGrilleNouvelleBase& AGrille,
                     std::string& ARaison);

// The form shown: true on OK, once it created what it was asked.
using TFicheGrilleModale = std::function<bool(TModeleParametresGrille& AModele)>;

// The entry: the record filled from the base ABase (nil: a new base's defaults), the form shown; true
// on OK. In conversion ANbSequencesDebut is the signed count added at the start; AParametres the grid
// chosen.
bool ParametrerGrilleHoraire(bool AEnConversion, int32_t& ANbSequencesDebut, TNetBase* ABase,
                             const TFicheGrilleModale& AFiche, TypeParametresGrilleNouvelleBase& AParametres);

}  // namespace nv
