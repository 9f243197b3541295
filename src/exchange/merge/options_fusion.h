// The options of a merge as the options window asks them (`ChoisirOptionsFusion`), and the window's rules
// without widgets (`TVueChoixOptionsFusion`), which its Qt form shows and the tests drive.
//
// The contexts the conformity pass set decide what is asked:
//   - {cfNormal} or cfAvecPeriode: the whole year, no calendar, the absences and every candidate session
//     taken, and no window unless the source's establishment or its absences leave something to ask;
//   - cfAmenagements: the absence box (unchecked until the user checks it);
//   - cfAvecDatesIncompatibles: the choice to add the courses all the same, the merge refused until it
//     is checked, and the session lists;
//   - cfDansPeriode: the destination period that receives the courses, chosen in the period lists of its
//     calendars of rank 1 and 2 (a closed period cannot be chosen; the header chooses the whole year when
//     no period of its calendar is closed), the merge refused until a period is chosen; no session list;
//   - cfChoixEtablissement: the code of the destination's establishment the source's takes.
// The candidate sessions are the source's council sessions within the destination's school year (first
// week's start to last week's end) and its meeting sessions whose day lies within it.
//
// Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "engine/domain/affichage_periodes_calendrier.h"
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

class TBaseXiZYV;
class TFusionBasesZYV;

// One candidate session of the source: its number and its row's text (the keys' formats with its name and
// dates).
struct TypeSessionCandidate {
  uint32_t Numero = 0;
  std::string Libelle;
};

// The period list of a destination calendar of rank 1 or 2.
struct TypeListePeriodesFusion {
  uint32_t NumeroCalendrier = 0;
  // "FicCreateCalendrier", then " " and the calendar's name when the destination has several calendars.
  std::string Entete;
  std::vector<TypeAffichagePeriodeCalendrier> Lignes;
  std::vector<std::string> Bulles;
  // The calendar has a closed period (`DomaineClotureParCalendrier` not empty): the header chooses nothing.
  bool AvecCloture = false;
};

enum class TypeListeSessions : uint8_t { Conseils, Rencontres };

// One establishment of the base's list: its record, its code and its text (establishment type, " ", name).
struct TypeLigneEtablissement {
  uint32_t Numero = 0;
  std::string Code;
  std::string Nom;
};

// The establishment list's rules: one row per record, the one preselected selected; "Valider" enabled
// while a row is selected, which it takes.
class TVueListeEtablissement {
 public:
  TVueListeEtablissement(std::vector<TypeLigneEtablissement> ALignes, uint32_t APreselection);
  const std::vector<TypeLigneEtablissement>& Lignes() const { return FLignes; }
  // -1 when none.
  int32_t LigneSelectionnee() const { return FSelection; }
  void Selectionner(size_t ALigne);
  bool BtnValiderActif() const { return FSelection >= 0; }
  // The record of the row selected; 0 when none.
  uint32_t NumeroChoisi() const;

 private:
  std::vector<TypeLigneEtablissement> FLignes;
  int32_t FSelection = -1;
};
using TFenetreListeEtablissement = std::function<bool(TVueListeEtablissement& AVue)>;

// The establishments of the base by their rank.
std::vector<TypeLigneEtablissement> LignesEtablissementsBase(TBaseXiZYV& ABase);

class TVueChoixOptionsFusion {
 public:
  TVueChoixOptionsFusion(TypeContextesFusion AContextes, std::vector<TypeSessionCandidate> AConseils,
                         std::vector<TypeSessionCandidate> ARencontres,
                         std::array<TypeListePeriodesFusion, 2> APeriodes);

  TypeContextesFusion Contextes() const { return FContextes; }

  // --- what the window shows ---
  bool PanelDateIncompatiblesVisible() const { return FContextes.Contient(cfAvecDatesIncompatibles); }
  bool PanelChoixPeriodeVisible() const;
  // The second period list shows only when its calendar has rows.
  bool ListePeriodes2Visible() const { return PanelChoixPeriodeVisible() && !FPeriodes[1].Lignes.empty(); }
  bool PanelAbsenceVisible() const { return FContextes.Contient(cfAmenagements); }
  bool ListeSessionsVisible(TypeListeSessions AListe) const { return !Candidats(AListe).empty(); }
  bool PanelListesSessionsVisible() const;
  bool PanelAutresDonneesVisible() const { return PanelAbsenceVisible() || PanelListesSessionsVisible(); }
  bool PanelEtablissementVisible() const { return FContextes.Contient(cfChoixEtablissement); }
  // The key of the absence box's text.
  const char* CleTexteAbsences() const;

  // --- the period lists ---
  const TypeListePeriodesFusion& Periodes(int AListe) const { return FPeriodes.at(static_cast<size_t>(AListe)); }
  // A period row chosen (not a closed one); the header: the whole year of that calendar when none of its
  // periods is closed.
  void CliquerPeriode(int AListe, size_t ALigne);
  void CliquerEntetePeriodes(int AListe);
  bool PeriodeCochee(int AListe, size_t ALigne) const;
  bool EntetePeriodesCochee(int AListe) const;

  // --- the adding of courses when the years differ ---
  void CliquerAjouterCours(bool ACoche);
  bool AjouterCours() const { return FAjouterCours; }

  // --- the session lists ---
  const std::vector<TypeSessionCandidate>& Candidats(TypeListeSessions AListe) const;
  // A row toggled; the header chooses all when not all are chosen, else none. The list's box follows.
  void CliquerSession(TypeListeSessions AListe, size_t ALigne);
  void CliquerEnteteSessions(TypeListeSessions AListe);
  bool SessionChoisie(TypeListeSessions AListe, size_t ALigne) const;
  bool ToutesChoisies(TypeListeSessions AListe) const;
  // The box: unchecked empties the list's choice, checked with an empty choice chooses all.
  void CliquerBoiteSessions(TypeListeSessions AListe, bool ACoche);
  bool BoiteSessions(TypeListeSessions AListe) const;

  // --- the absences and the establishment ---
  void CliquerAbsences(bool ACoche) { FChoixAbsences = ACoche; }
  void SetNumeroRNE(const std::string& ARNE) { FNumeroRNE = ARNE; }
  void SetEtablissements(std::vector<TypeLigneEtablissement> ALignes) { FEtablissements = std::move(ALignes); }
  const std::vector<TypeLigneEtablissement>& Etablissements() const { return FEtablissements; }
  // The establishment button: the list opened on the record of the code chosen (nothing when no record has
  // it); the code of the record validated taken. True when one was.
  bool ChoisirEtablissement(const TFenetreListeEtablissement& AFenetre);
  // "<type and name> - <code>" of the code chosen; empty when no record has it.
  std::string LibelleEtablissement() const;

  // --- the merge button ---
  bool BtnFusionnerActif() const { return FBtnFusionnerActif; }

  // --- the answers ---
  uint32_t ChoixCalendrier() const { return FChoixCalendrier; }
  const TypeDomaine& ChoixDomaine() const { return FChoixDomaine; }
  bool ChoixAbsences() const { return FChoixAbsences; }
  // The numbers of the chosen sessions, in the candidates' order.
  std::vector<uint32_t> SessionsChoisies(TypeListeSessions AListe) const;
  const std::string& NumeroRNE() const { return FNumeroRNE; }

 private:
  void EvaluerBtnFusionner();
  std::vector<bool>& Choix(TypeListeSessions AListe) {
    return AListe == TypeListeSessions::Conseils ? FChoixConseils : FChoixRencontres;
  }
  const std::vector<bool>& Choix(TypeListeSessions AListe) const {
    return AListe == TypeListeSessions::Conseils ? FChoixConseils : FChoixRencontres;
  }

  TypeContextesFusion FContextes;
  std::vector<TypeSessionCandidate> FConseils, FRencontres;
  std::array<TypeListePeriodesFusion, 2> FPeriodes;
  uint32_t FChoixCalendrier = 0;
  TypeDomaine FChoixDomaine;
  bool FChoixAbsences = false;
  std::vector<bool> FChoixConseils, FChoixRencontres;
  bool FBoiteConseils = false, FBoiteRencontres = false;
  bool FAjouterCours = false;
  std::string FNumeroRNE;
  std::vector<TypeLigneEtablissement> FEtablissements;
  bool FBtnFusionnerActif = true;
};

// The options window: shows the view-model modally; true on OK.
using TFenetreOptionsFusion = std::function<bool(TVueChoixOptionsFusion& AVue)>;

// The candidate sessions of the source within the destination's school year.
std::vector<TypeSessionCandidate> SessionsConseilsCandidates(TFusionBasesZYV& AFusion);
std::vector<TypeSessionCandidate> SessionsRencontresCandidates(TFusionBasesZYV& AFusion);

// Fills the record's choices from its contexts and, when something is left to ask, from the window; false
// when the window was cancelled (the record then keeps the defaults of its contexts). Without a window, a
// question left to ask is answered as cancelled.
bool ChoisirOptionsFusion(TFusionBasesZYV& AFusion, TypeParametreZYVFusion& AOptions,
                          const TFenetreOptionsFusion& AFenetre);

}  // namespace nv
