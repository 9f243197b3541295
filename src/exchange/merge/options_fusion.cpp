/*
 * Settles the options of a merge before it runs, with or without a window. Council and meeting
 * sessions are gathered from the source base and kept when they fit the destination's year, while
 * periods and schools come from the destination. One entry point either fills the options with
 * defaults or hands a view to the window callback, then copies the view's choices back once the
 * callback accepts. The view holds the state of the window without drawing it: each click updates
 * a choice, and the merge button is worked out again from the contexts and the choices it depends
 * on. The calendar display prepared for the period lists is released after the callback has
 * returned.
 */
#include "exchange/merge/options_fusion.h"

#include <algorithm>
#include <utility>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/tableau_indices.h"
#include "core/textes_traduits.h"
#include "engine/domain/multi_bases.h"
#include "exchange/merge/fusion_produit.h"
#include "kernel/net_base.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

namespace {

// Both sides are cut to the full domain first, so a difference outside it does not make two
// choices of the same weeks look different.
bool MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) {
  return A * TypeDomaine::DomainePlein() == B * TypeDomaine::DomainePlein();
}

// The destination's period list of a calendar rank, its period display prepared.
TypeListePeriodesFusion ListePeriodes(TBaseXiZYV& ADest, uint32_t ARang) {
  TypeListePeriodesFusion liste;
  if (!ADest.FCalendrier) return liste;
  liste.NumeroCalendrier = ADest.FCalendrier->NumeroDuCalendrierDeRang(ARang);
  // No calendar has this rank: the list goes back with number 0 and no lines. EvaluerBtnFusionner
  // refuses calendar 0, so a click on the header of such a list cannot enable the button.
  if (liste.NumeroCalendrier == 0) return liste;
  liste.Entete = TexteTraduit("FicCreateCalendrier");
  TypeCalendrier calendrier;
  // The calendar's own label is added only when there are several calendars to tell apart; with a
  // single one the translated title stands alone.
  if (ADest.FCalendrier->NombreArticles() > 1 && ADest.FCalendrier->TryGet(liste.NumeroCalendrier, calendrier))
    liste.Entete += " " + calendrier.Libelle.VersChaine();
  // The preparation comes before the lines are read for the same rank. It is undone by rank at the
  // end of ChoisirOptionsFusion, so a rank added there needs its release too.
  PreparerAffichagePeriodesCalendrier(ARang);
  liste.Lignes = LignesAffichagePeriodesCalendrier(ARang);
  for (const TypeAffichagePeriodeCalendrier& ligne : liste.Lignes)
    liste.Bulles.push_back(BulleLigneAffichagePeriodes(ligne));
  // One closed week within the full domain is enough to set this, and it blocks the choice of the
  // whole calendar in CliquerEntetePeriodes.
  liste.AvecCloture =
      ADest.FRequetesDomaines &&
      !(ADest.FRequetesDomaines->DomaineClotureDuCalendrier(liste.NumeroCalendrier) * TypeDomaine::DomainePlein())
           .EstVide();
  return liste;
}

void RemplirTableau(TypeTableauIndices& ATableau, const std::vector<uint32_t>& ANumeros) {
  // The table is emptied first, so a second call replaces the earlier numbers instead of adding to
  // them.
  ReinitTableauIndices(ATableau);
  for (uint32_t numero : ANumeros) AjouterIndiceDansTableau(numero, ATableau);
}

std::vector<uint32_t> Numeros(const std::vector<TypeSessionCandidate>& ASessions) {
  std::vector<uint32_t> numeros;
  for (const TypeSessionCandidate& s : ASessions) numeros.push_back(s.Numero);
  return numeros;
}

}  // namespace

// The choice vectors take their size from the members, because the parameters have already been
// moved from. This needs FConseils and FRencontres to be declared before FChoixConseils and
// FChoixRencontres in the class, as members are initialised in declaration order.
TVueChoixOptionsFusion::TVueChoixOptionsFusion(TypeContextesFusion AContextes,
                                               std::vector<TypeSessionCandidate> AConseils,
                                               std::vector<TypeSessionCandidate> ARencontres,
                                               std::array<TypeListePeriodesFusion, 2> APeriodes)
    : FContextes(AContextes),
      FConseils(std::move(AConseils)),
      FRencontres(std::move(ARencontres)),
      FPeriodes(std::move(APeriodes)),
      FChoixConseils(FConseils.size(), false),
      FChoixRencontres(FRencontres.size(), false) {
  // Incompatible dates win when both contexts are set, here as in the other methods. That case
  // offers no period panel, so the full domain is chosen from the start; otherwise the domain
  // waits for a click on a period.
  if (FContextes.Contient(cfAvecDatesIncompatibles)) {
    FChoixDomaine = TypeDomaine::DomainePlein();
    EvaluerBtnFusionner();
  } else if (FContextes.Contient(cfDansPeriode)) {
    FChoixDomaine = TypeDomaine();
    EvaluerBtnFusionner();
  }
}

bool TVueChoixOptionsFusion::PanelChoixPeriodeVisible() const {
  return !FContextes.Contient(cfAvecDatesIncompatibles) && FContextes.Contient(cfDansPeriode);
}

bool TVueChoixOptionsFusion::PanelListesSessionsVisible() const {
  return FContextes.Contient(cfAvecDatesIncompatibles) &&
         (ListeSessionsVisible(TypeListeSessions::Conseils) || ListeSessionsVisible(TypeListeSessions::Rencontres));
}

const char* TVueChoixOptionsFusion::CleTexteAbsences() const {
  if (FContextes.Contient(cfAvecDatesIncompatibles)) return "FicChoixOptionsFusionAbsDansLAnnee";
  if (FContextes.Contient(cfDansPeriode)) return "FicChoixOptionsFusionAbsDansPeriode";
  return "FicChoixOptionsFusionAbs";
}

// With incompatible dates the button simply follows the course box. Within a period it needs a
// calendar shown in one of the two lists and at least one week of the full domain. The test
// against 0 matters because a missing calendar also has number 0: without it, no choice (0) would
// match an empty list (0).
void TVueChoixOptionsFusion::EvaluerBtnFusionner() {
  if (FContextes.Contient(cfAvecDatesIncompatibles)) {
    FBtnFusionnerActif = FAjouterCours;
  } else if (FContextes.Contient(cfDansPeriode)) {
    const bool calendrierExiste = FChoixCalendrier != 0 && (FChoixCalendrier == FPeriodes[0].NumeroCalendrier ||
                                                            FChoixCalendrier == FPeriodes[1].NumeroCalendrier);
    FBtnFusionnerActif = calendrierExiste && !(FChoixDomaine * TypeDomaine::DomainePlein()).EstVide();
  } else {
    FBtnFusionnerActif = false;
  }
}

void TVueChoixOptionsFusion::CliquerPeriode(int AListe, size_t ALigne) {
  if (!PanelChoixPeriodeVisible()) return;
  const TypeListePeriodesFusion& liste = Periodes(AListe);
  // A line out of range or a closed period is ignored, and the previous choice stays.
  if (ALigne >= liste.Lignes.size() || liste.Lignes[ALigne].EstCloturee) return;
  // Calendar and weeks are replaced together, so a click in one list also unticks the line of the
  // other.
  FChoixCalendrier = liste.NumeroCalendrier;
  FChoixDomaine = liste.Lignes[ALigne].DomainePeriode;
  EvaluerBtnFusionner();
}

void TVueChoixOptionsFusion::CliquerEntetePeriodes(int AListe) {
  if (!PanelChoixPeriodeVisible()) return;
  const TypeListePeriodesFusion& liste = Periodes(AListe);
  // The header stands for the full domain, which would take in the closed weeks, so it does
  // nothing once the calendar has a closure.
  if (liste.AvecCloture) return;
  FChoixCalendrier = liste.NumeroCalendrier;
  FChoixDomaine = TypeDomaine::DomainePlein();
  EvaluerBtnFusionner();
}

// The tick is not stored but deduced from the chosen calendar and weeks. Two lines of one calendar
// with the same weeks are therefore ticked together, and a line covering the full domain is ticked
// along with the header.
bool TVueChoixOptionsFusion::PeriodeCochee(int AListe, size_t ALigne) const {
  const TypeListePeriodesFusion& liste = Periodes(AListe);
  return ALigne < liste.Lignes.size() && !liste.Lignes[ALigne].EstCloturee && FChoixCalendrier != 0 &&
         FChoixCalendrier == liste.NumeroCalendrier &&
         MemesSemaines(FChoixDomaine, liste.Lignes[ALigne].DomainePeriode);
}

bool TVueChoixOptionsFusion::EntetePeriodesCochee(int AListe) const {
  const TypeListePeriodesFusion& liste = Periodes(AListe);
  return FChoixCalendrier != 0 && FChoixCalendrier == liste.NumeroCalendrier &&
         MemesSemaines(FChoixDomaine, TypeDomaine::DomainePlein());
}

void TVueChoixOptionsFusion::CliquerAjouterCours(bool ACoche) {
  FAjouterCours = ACoche;
  if (FContextes.Contient(cfAvecDatesIncompatibles) || FContextes.Contient(cfDansPeriode)) EvaluerBtnFusionner();
}

const std::vector<TypeSessionCandidate>& TVueChoixOptionsFusion::Candidats(TypeListeSessions AListe) const {
  return AListe == TypeListeSessions::Conseils ? FConseils : FRencontres;
}

void TVueChoixOptionsFusion::CliquerSession(TypeListeSessions AListe, size_t ALigne) {
  std::vector<bool>& choix = Choix(AListe);
  if (ALigne >= choix.size()) return;
  // The box above the list then follows the lines: ticked while at least one session is chosen,
  // cleared when the last one is unticked.
  choix[ALigne] = !choix[ALigne];
  (AListe == TypeListeSessions::Conseils ? FBoiteConseils : FBoiteRencontres) =
      std::find(choix.begin(), choix.end(), true) != choix.end();
}

void TVueChoixOptionsFusion::CliquerEnteteSessions(TypeListeSessions AListe) {
  std::vector<bool>& choix = Choix(AListe);
  // Read before the fill, since both the new state of the lines and the box depend on it. With 1
  // of 3 sessions chosen, the first click chooses all 3 and the next one clears them. An empty
  // list counts as fully chosen, so its box stays cleared.
  const bool toutes = ToutesChoisies(AListe);
  std::fill(choix.begin(), choix.end(), !toutes);
  (AListe == TypeListeSessions::Conseils ? FBoiteConseils : FBoiteRencontres) = !toutes && !choix.empty();
}

bool TVueChoixOptionsFusion::SessionChoisie(TypeListeSessions AListe, size_t ALigne) const {
  const std::vector<bool>& choix = Choix(AListe);
  return ALigne < choix.size() && choix[ALigne];
}

bool TVueChoixOptionsFusion::ToutesChoisies(TypeListeSessions AListe) const {
  const std::vector<bool>& choix = Choix(AListe);
  return std::find(choix.begin(), choix.end(), false) == choix.end();
}

// Unticking the box drops the whole choice. Ticking it keeps a partial choice as it is, and
// chooses every session only when none was chosen.
void TVueChoixOptionsFusion::CliquerBoiteSessions(TypeListeSessions AListe, bool ACoche) {
  std::vector<bool>& choix = Choix(AListe);
  if (!ACoche) {
    std::fill(choix.begin(), choix.end(), false);
  } else if (std::find(choix.begin(), choix.end(), true) == choix.end()) {
    std::fill(choix.begin(), choix.end(), true);
  }
  (AListe == TypeListeSessions::Conseils ? FBoiteConseils : FBoiteRencontres) = ACoche;
}

bool TVueChoixOptionsFusion::BoiteSessions(TypeListeSessions AListe) const {
  return AListe == TypeListeSessions::Conseils ? FBoiteConseils : FBoiteRencontres;
}

// Candidates and choices are parallel vectors, sized alike in the constructor, so one index serves
// both.
std::vector<uint32_t> TVueChoixOptionsFusion::SessionsChoisies(TypeListeSessions AListe) const {
  std::vector<uint32_t> numeros;
  const std::vector<TypeSessionCandidate>& candidats = Candidats(AListe);
  const std::vector<bool>& choix = Choix(AListe);
  for (size_t k = 0; k < candidats.size(); ++k)
    if (choix[k]) numeros.push_back(candidats[k].Numero);
  return numeros;
}

TVueListeEtablissement::TVueListeEtablissement(std::vector<TypeLigneEtablissement> ALignes, uint32_t APreselection)
    : FLignes(std::move(ALignes)) {
  // A preselection of 0 means none, and a number absent from the lines leaves the selection as it
  // was.
  for (size_t k = 0; k < FLignes.size(); ++k)
    if (APreselection != 0 && FLignes[k].Numero == APreselection) FSelection = static_cast<int32_t>(k);
}

void TVueListeEtablissement::Selectionner(size_t ALigne) {
  if (ALigne < FLignes.size()) FSelection = static_cast<int32_t>(ALigne);
}

// Returns 0 while no line is selected; ChoisirEtablissement treats that as a refusal.
uint32_t TVueListeEtablissement::NumeroChoisi() const {
  return FSelection >= 0 ? FLignes[static_cast<size_t>(FSelection)].Numero : 0;
}

// Lists the schools of the base by rank. Pairs sort on rank and then on number, so equal ranks
// keep a stable order: (2, 10), (1, 30), (1, 20) gives 20, 30, 10.
std::vector<TypeLigneEtablissement> LignesEtablissementsBase(TBaseXiZYV& ABase) {
  std::vector<TypeLigneEtablissement> lignes;
  if (!ABase.FEtablissementBase || !ABase.FRequetesEtablissementBase) return lignes;
  std::vector<std::pair<uint32_t, uint32_t>> parRang;
  for (uint32_t numero : ABase.FEtablissementBase->NumerosArticles())
    if (const TypeEtablissementBase* e = ABase.FEtablissementBase->Contenu(numero))
      parRang.emplace_back(static_cast<uint32_t>(e->Rang), numero);
  std::sort(parRang.begin(), parRang.end());
  for (const auto& [rang, numero] : parRang) {
    TypeLigneEtablissement ligne;
    ligne.Numero = numero;
    ligne.Code = ABase.FRequetesEtablissementBase->NumeroRNE(numero);
    const TypeEtablissementBase* e = ABase.FEtablissementBase->Contenu(numero);
    TypeEtablissement etablissement;
    // A school whose details cannot be read keeps its line, with its code and an empty name.
    if (e && ABase.FEtablissement && ABase.FEtablissement->TryGet(e->NumeroEtablissement, etablissement)) {
      TypeGenreEtablissement genre;
      const std::string type =
          ABase.FGenreEtablissement && ABase.FGenreEtablissement->TryGet(etablissement.NumeroGenreEtablissement, genre)
              ? genre.Libelle.VersChaine()
              : std::string();
      ligne.Nom = type + " " + etablissement.Nom;
    }
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

// The current code must belong to one of the lines, otherwise the window is not opened. The window
// works on a copy of the lines, so cancelling leaves the code unchanged. Lines are matched by
// number, but it is the code that is kept.
bool TVueChoixOptionsFusion::ChoisirEtablissement(const TFenetreListeEtablissement& AFenetre) {
  const auto trouve = std::find_if(FEtablissements.begin(), FEtablissements.end(),
                                   [&](const TypeLigneEtablissement& L) { return L.Code == FNumeroRNE; });
  if (trouve == FEtablissements.end() || !AFenetre) return false;
  TVueListeEtablissement liste(FEtablissements, trouve->Numero);
  if (!AFenetre(liste) || liste.NumeroChoisi() == 0) return false;
  for (const TypeLigneEtablissement& l : FEtablissements)
    if (l.Numero == liste.NumeroChoisi()) FNumeroRNE = l.Code;
  return true;
}

std::string TVueChoixOptionsFusion::LibelleEtablissement() const {
  for (const TypeLigneEtablissement& l : FEtablissements)
    if (l.Code == FNumeroRNE) return l.Nom + " - " + l.Code;
  return {};
}

std::vector<TypeSessionCandidate> SessionsConseilsCandidates(TFusionBasesZYV& AFusion) {
  std::vector<TypeSessionCandidate> sessions;
  TBaseXiZYV& src = AFusion.BaseZyvSrc();
  if (!src.FSessionConseil) return sessions;
  const TDateTime debut = AFusion.AnneeDest().DateDebutPremiereSemaine();
  const TDateTime fin = AFusion.AnneeDest().DateFinDerniereSemaine();
  for (uint32_t numero : src.FSessionConseil->NumerosArticles()) {
    const TypeSessionConseil* s = src.FSessionConseil->Contenu(numero);
    // A session must fit entirely within the destination's year, bounds included: one that starts
    // before the first week and ends inside the year is left out.
    if (!s || s->DateDebut < debut || s->DateFin > fin) continue;
    sessions.push_back({numero, FormaterMessage(TexteTraduit("FicChoixOptionsFusionLibelleSessionConseil"),
                                                {s->Libelle.VersChaine(), DateEnChaineCourte(s->DateDebut),
                                                 DateEnChaineCourte(s->DateFin)})});
  }
  return sessions;
}

std::vector<TypeSessionCandidate> SessionsRencontresCandidates(TFusionBasesZYV& AFusion) {
  std::vector<TypeSessionCandidate> sessions;
  TBaseXiZYV& src = AFusion.BaseZyvSrc();
  if (!src.FSessionRencontre) return sessions;
  const TDateTime debut = AFusion.AnneeDest().DateDebutPremiereSemaine();
  const TDateTime fin = AFusion.AnneeDest().DateFinDerniereSemaine();
  for (uint32_t numero : src.FSessionRencontre->NumerosArticles()) {
    const TypeSessionRencontre* s = src.FSessionRencontre->Contenu(numero);
    // A meeting session has a single day, which is tested against both bounds of the destination's
    // year.
    if (!s || s->Jour < debut || s->Jour > fin) continue;
    sessions.push_back({numero, FormaterMessage(TexteTraduit("FicChoixOptionsFusionLibelleSessionRencontre"),
                                                {s->Libelle.VersChaine(), DateEnChaineCourte(s->Jour)})});
  }
  return sessions;
}

bool ChoisirOptionsFusion(TFusionBasesZYV& AFusion, TypeParametreZYVFusion& AOptions,
                          const TFenetreOptionsFusion& AFenetre) {
  const TypeContextesFusion f = AOptions.ContextesFusion;
  std::vector<TypeSessionCandidate> conseils = SessionsConseilsCandidates(AFusion);
  std::vector<TypeSessionCandidate> rencontres = SessionsRencontresCandidates(AFusion);
  // The calendar display functions take a rank and no base, so they depend on the current base.
  // This object lives until the return and so covers their release as well.
  TBaseCouranteTemporaire courante(AFusion.NetBaseDest()->GetRangBase());
  TBaseXiZYV& dest = AFusion.BaseZyvDest();
  bool reponse = false;
  bool fenetre = false;
  std::array<TypeListePeriodesFusion, 2> periodes;
  // These contexts need no period choice: the full domain, absences and every candidate session
  // are taken at once. If a school or adjustment choice is also asked for, the window still opens
  // below and its answer replaces this one.
  if (f.Contient(cfNormal) || f.Contient(cfAvecPeriode)) {
    AOptions.NumeroCalendrierFusion = 0;
    AOptions.DomaineFusion = TypeDomaine::DomainePlein();
    AOptions.AvecAbsences = true;
    RemplirTableau(AOptions.TableauSessionsConseils, Numeros(conseils));
    RemplirTableau(AOptions.TableauSessionsRencontres, Numeros(rencontres));
    reponse = true;
  } else if (f.Contient(cfAvecDatesIncompatibles) || f.Contient(cfDansPeriode)) {
    periodes = {ListePeriodes(dest, 1), ListePeriodes(dest, 2)};
    fenetre = true;
  }
  if (fenetre || f.Contient(cfChoixEtablissement) || f.Contient(cfAmenagements)) {
    TVueChoixOptionsFusion vue(f, std::move(conseils), std::move(rencontres), std::move(periodes));
    // The view starts on the main school's code, and ChoisirEtablissement later looks that code up
    // among these lines to preselect one.
    if (f.Contient(cfChoixEtablissement) && dest.FEtablissementBase && dest.FRequetesEtablissementBase) {
      vue.SetNumeroRNE(dest.FRequetesEtablissementBase->NumeroRNE(dest.FEtablissementBase->NumeroPrincipal()));
      vue.SetEtablissements(LignesEtablissementsBase(dest));
    }
    // An empty callback counts as a refusal.
    reponse = AFenetre && AFenetre(vue);
    if (reponse) {
      // Each group of options is written only under its own context, so values set earlier survive
      // where the window had no say. After a refusal nothing is copied from the view.
      if (f.Contient(cfAmenagements)) AOptions.AvecAbsences = vue.ChoixAbsences();
      if (f.Contient(cfAvecDatesIncompatibles) || f.Contient(cfDansPeriode)) {
        AOptions.NumeroCalendrierFusion = vue.ChoixCalendrier();
        AOptions.DomaineFusion = vue.ChoixDomaine();
        RemplirTableau(AOptions.TableauSessionsConseils, vue.SessionsChoisies(TypeListeSessions::Conseils));
        RemplirTableau(AOptions.TableauSessionsRencontres, vue.SessionsChoisies(TypeListeSessions::Rencontres));
      }
      if (f.Contient(cfChoixEtablissement)) AOptions.NumeroRNE = TypeChaineCourte8(vue.NumeroRNE());
    }
  }
  // Runs after acceptance and refusal alike, but only when the period lists were built, and once
  // the window no longer needs them.
  if (fenetre) {
    LibererAffichagePeriodesCalendrier(1);
    LibererAffichagePeriodesCalendrier(2);
  }
  return reponse;
}

}  // namespace nv
