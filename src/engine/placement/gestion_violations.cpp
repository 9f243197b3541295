// The violation manager: its service-backed writes, the counting queries, the forced violations,
// activation, emptying and rebuilding, its maker and the engine's step after a load.
#include "engine/placement/gestion_violations.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "app/application_commune.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// This one order serves both to keep `FForcees` sorted and to search it; 0 means the same
// violation.
int ComparerIdentites(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  return TComparerIdentiteViolation::ComparerIdentitesViolations(&A, &B);
}

// The resources a violation of a resource also concerns: a class's parts, a class part's class.
TypeOptionsParcoursRessource OptionsRessourcesLiees(TypeGenreRessource AGenre) {
  TypeOptionsParcoursRessource options;
  options.AvecLies = AGenre == TypeGenreRessource::Classe;
  options.AvecParents = AGenre == TypeGenreRessource::PartieDivision;
  return options;
}

}  // namespace

// --- life -----------------------------------------------------------------------------------------------

TGestionViolations::TGestionViolations(TBaseXiZYV& ABase, TJeuDeContraintesCours* AContraintes)
    : TPersistable(true), FBase(&ABase), FContraintes(AContraintes) {}

TGestionViolations::~TGestionViolations() { LibererLesViolationsForcees(); }

// The state is read from the calculator parameters at each call and not kept here, so a change of
// that setting counts at once. Without parameters the management is off.
bool TGestionViolations::GestionActive() const {
  return FBase->FParametresCalculateur && FBase->FParametresCalculateur->ViolationsActives();
}

IPtr<IServiceViolation> TGestionViolations::Service() const { return GetServiceViolation(*FBase); }

// --- writes ---------------------------------------------------------------------------------------------

uint32_t TGestionViolations::CreerViolation(TypeViolation& AViolation) {
  // A missing service and a refused creation both answer 0, which the other writes take as "no
  // record".
  IPtr<IServiceViolation> service = Service();
  if (!service) return 0;
  uint32_t numero = 0;
  try {
    service->CreerViolationSurModele(AViolation, numero);
  } catch (...) {
    // A refused creation: the caller goes on with the next record.
    return 0;
  }
  return numero;
}

bool TGestionViolations::ModifierViolation(uint32_t ANumero, TypeViolation& AViolation) {
  IPtr<IServiceViolation> service = Service();
  // 0 is what a refused creation answers, so passing its result straight on changes nothing and
  // gives false.
  if (!service || ANumero == 0) return false;
  try {
    service->ModifierViolationSurModele(ANumero, AViolation);
  } catch (...) {
    return false;
  }
  return true;
}

bool TGestionViolations::SupprimerViolation(uint32_t ANumero) {
  IPtr<IServiceViolation> service = Service();
  if (!service || ANumero == 0) return false;
  // An exception of the service becomes false, so a loop over several violations goes on after one
  // refusal.
  try {
    service->SupprimerViolation(ANumero);
  } catch (...) {
    return false;
  }
  return true;
}

uint32_t TGestionViolations::CreerRelationViolationCours(TypeRelationViolationCours& ARelation) {
  IPtr<IServiceViolation> service = Service();
  if (!service) return 0;
  uint32_t numero = 0;
  try {
    service->CreerRelationViolationCoursSurModele(ARelation, numero);
  } catch (...) {
    return 0;
  }
  return numero;
}

bool TGestionViolations::ModifierRelationViolationCours(uint32_t ANumero, TypeRelationViolationCours& ARelation) {
  IPtr<IServiceViolation> service = Service();
  if (!service || ANumero == 0) return false;
  try {
    service->ModifierRelationViolationCoursSurModele(ANumero, ARelation);
  } catch (...) {
    return false;
  }
  return true;
}

bool TGestionViolations::SupprimerRelationViolationCours(uint32_t ANumero) {
  IPtr<IServiceViolation> service = Service();
  // The link is looked up before anything is asked of the service, and an unknown number ends here
  // with false.
  const TypeRelationViolationCours* lien = FBase->FRelationViolationCours->Contenu(ANumero);
  if (!service || !lien) return false;
  // The violation's number is copied now because the link's record is gone once the service has
  // deleted it, and the clean-up below still needs it.
  const uint32_t violation = lien->FNumeroViolation;
  try {
    service->SupprimerRelationViolationCours(ANumero);
  } catch (...) {
    return false;
  }
  // A violation left without a link goes too.
  if (FBase->FViolation->Contenu(violation) &&
      FBase->FRelationViolationCours->NumerosArticlesDeViolationNumero(violation).empty())
    SupprimerViolation(violation);
  // The answer speaks of the link only; a refusal to delete the emptied violation does not change
  // it.
  return true;
}

// One number stands for the state of six tables and of the forced violations. It is worked out on
// demand: if the courses and the classes both changed since the last call, it goes up by one, not
// two. Equal answers from two calls mean that no change was seen between them.
uint64_t TGestionViolations::Estampille() const {
  const TXi* tables[NombreTablesLues] = {FBase->FViolation,      FBase->FRelationViolationCours,
                                         FBase->FCours,          FBase->FClasse,
                                         FBase->FPartieDeClasse, FBase->FRelationPartiesDeClasse};
  bool change = false;
  for (size_t i = 0; i < NombreTablesLues; ++i) {
    const uint64_t estampille = tables[i] ? tables[i]->Estampille() : 0;
    // The table's address is compared as well as its stamp, so a table replaced by another with
    // the same stamp still counts as a change.
    if (tables[i] == FTablesVues[i] && estampille == FEstampillesVues[i]) continue;
    // The loop does not stop at the first difference: each entry has to be brought up to date, or
    // the next call would report the same change again.
    FTablesVues[i] = tables[i];
    FEstampillesVues[i] = estampille;
    change = true;
  }
  if (change) ++FEstampille;
  return FEstampille;
}

// --- queries --------------------------------------------------------------------------------------------

TypeDomaine TGestionViolations::DomaineVioleSansCours(uint32_t ANumeroViolation, uint32_t ASaufCours) const {
  // Each link of the course narrows the violated weeks to those that would stay violated without
  // it. With violated weeks 1-10 and two such links keeping 3-5 and 4-8, the answer is 4-5. An
  // unknown violation gives no week.
  const TypeViolation* v = FBase->FViolation->Contenu(ANumeroViolation);
  if (!v) return {};
  TypeDomaine domaine = v->FDomaineViole;
  if (ASaufCours == 0) return domaine;
  const TypeCours* cours = FBase->FCours->Contenu(ASaufCours);
  // A father is recognised in the links by the father numbers, any other course by its own number.
  // In both cases the course may be the link's own or the slave accomplice of its contribution.
  const bool pere = cours && cours->Parente == TypeParenteCours::CoursPere;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  for (uint32_t l : liens.NumerosArticlesDeViolationNumero(ANumeroViolation)) {
    const TypeRelationViolationCours* lien = liens.Contenu(l);
    if (!lien) continue;
    const bool concerne =
        pere ? lien->FNumeroCoursPere == ASaufCours || lien->FContribution.FNumeroPereDeCompliceEsclave == ASaufCours
             : lien->FNumeroCours == ASaufCours || lien->FContribution.FNumeroCompliceEsclave == ASaufCours;
    if (concerne) domaine = domaine * lien->FDomaineVioleSiCoursAbsent;
  }
  return domaine;
}

void TGestionViolations::ParcourirRessourcesLiees(
    TypeGenreRessource AGenre, uint32_t ANumero,
    const std::function<void(TypeGenreRessource, uint32_t)>& AVisite) const {
  // A resource that no longer exists is still asked about by its number: its violations stay until
  // they are rebuilt.
  bool visitee = false;
  ParcoursRessourceNumero(
      *FBase, AGenre, ANumero,
      [&](TypeRessourceParcourue& ARessource) {
        // The flag is raised only by the resource asked about, not by its linked ones, so the
        // fallback below still runs when the walk meets only the latter.
        visitee = visitee || (ARessource.Genre == AGenre && ARessource.Numero == ANumero);
        AVisite(ARessource.Genre, ARessource.Numero);
        return false;
      },
      nullptr, OptionsRessourcesLiees(AGenre));
  if (!visitee) AVisite(AGenre, ANumero);
}

std::vector<uint32_t> TGestionViolations::ViolationsDeRessourceEtDiagnostic(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                            TypeDiagnostic ADiagnostic) const {
  std::vector<uint32_t> numeros;
  TXiViolation& table = *FBase->FViolation;
  for (uint32_t n : table.NumerosArticlesDeRessourceIdentiteNumeroEtGenre(ANumero, AGenre)) {
    const TypeViolation* v = table.Contenu(n);
    // The table is asked by resource alone, so the diagnostic has to be checked on the record. The
    // resource is compared again at the same time.
    if (v && v->FIdentite.FGenreRessource == AGenre && v->FIdentite.FNumeroRessource == ANumero &&
        v->FIdentite.FDiagnostic == ADiagnostic)
      numeros.push_back(n);
  }
  return numeros;
}

// Counts the violations with the same diagnostic on the resource and its linked ones. With
// ASaufCours 0 the violation of the given identity is itself counted; with a course, that identity
// is left out and the others count only for the weeks they would keep without the course.
int32_t TGestionViolations::NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                                         const TypeDomaine& ADomaine, uint32_t ASaufCours) {
  int32_t nombre = 0;
  ParcourirRessourcesLiees(
      AIdentite.FGenreRessource, AIdentite.FNumeroRessource, [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        for (uint32_t n : ViolationsDeRessourceEtDiagnostic(AGenre, ANumero, AIdentite.FDiagnostic)) {
          // The record can be dereferenced without a test because the function that gave the
          // number has just read it.
          const TypeViolation& v = *FBase->FViolation->Contenu(n);
          if (ASaufCours != 0 && ComparerIdentites(v.FIdentite, AIdentite) == 0) continue;
          // The stored weeks are tested first because it is cheap: leaving a course out can only
          // remove weeks, so a violation that misses ADomaine here cannot meet it after the walk
          // over its links.
          if (v.FDomaineViole.Rencontre(ADomaine) && DomaineVioleSansCours(n, ASaufCours).Rencontre(ADomaine)) ++nombre;
        }
      });
  return nombre;
}

bool TGestionViolations::ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                                      const TypeDomaine& ADomaine, uint32_t ASaufCours) {
  bool trouvee = false;
  ParcourirRessourcesLiees(
      AIdentite.FGenreRessource, AIdentite.FNumeroRessource, [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        // The `return` that ends the search leaves only this visit, so the later resources are
        // passed over here.
        if (trouvee) return;
        for (uint32_t n : ViolationsDeRessourceEtDiagnostic(AGenre, ANumero, AIdentite.FDiagnostic)) {
          const TypeViolation& v = *FBase->FViolation->Contenu(n);
          if (ASaufCours != 0 && ComparerIdentites(v.FIdentite, AIdentite) == 0) continue;
          // Two ranges of days overlap when each begins no later than the other ends. Days 1-2 and
          // 2-4 share day 2 and match; for 1-2 and 3-4 the test fails, since 3 is after 2.
          if (v.FIdentite.FPremierJour <= AIdentite.FDernierJour &&
              AIdentite.FPremierJour <= v.FIdentite.FDernierJour &&
              DomaineVioleSansCours(n, ASaufCours).Rencontre(ADomaine)) {
            trouvee = true;
            return;
          }
        }
      });
  return trouvee;
}

uint32_t TGestionViolations::NombreDiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                  const TypeDomaine& ADomaine, uint32_t ASaufCours) {
  uint32_t nombre = 0;
  ParcourirRessourcesLiees(AGenre, ANumero, [&](TypeGenreRessource AGenreVu, uint32_t ANumeroVu) {
    // The set starts afresh for each resource, so a diagnostic violated by a class and by one of
    // its parts counts twice. A class with two diagnostics and a part with one of them give 3.
    std::set<TypeDiagnostic> comptes;
    TXiViolation& table = *FBase->FViolation;
    for (uint32_t n : table.NumerosArticlesDeRessourceIdentiteNumeroEtGenre(ANumeroVu, AGenreVu)) {
      const TypeViolation* v = table.Contenu(n);
      if (!v || v->FIdentite.FGenreRessource != AGenreVu || v->FIdentite.FNumeroRessource != ANumeroVu) continue;
      if (comptes.count(v->FIdentite.FDiagnostic)) continue;
      if (DomaineVioleSansCours(n, ASaufCours).Rencontre(ADomaine)) {
        // A diagnostic is noted only once one of its violations meets the weeks; noting it earlier
        // would let a violation on other weeks hide a later one that counts.
        comptes.insert(v->FIdentite.FDiagnostic);
        ++nombre;
      }
    }
  });
  return nombre;
}

// --- forced violations ----------------------------------------------------------------------------------

const TypeViolationForcee* TGestionViolations::ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) {
  // The cursor is reset before the search, so after a failed one `ViolationForceeCourante` answers
  // null and not the previous find.
  FForceeCourante = -1;
  if (!FTableForceeTenue) return nullptr;
  const auto it = std::lower_bound(FForcees.begin(), FForcees.end(), AIdentite,
                                   [](const TypeViolationForcee& A, const TypeIdentiteViolation& B) {
                                     return ComparerIdentites(A.FIdentite, B) < 0;
                                   });
  // The search gives the first record not below the identity, which may be a different one, hence
  // the test for equality. The pointer returned is good only until the list changes.
  if (it == FForcees.end() || ComparerIdentites(it->FIdentite, AIdentite) != 0) return nullptr;
  FForceeCourante = static_cast<int32_t>(it - FForcees.begin());
  return &*it;
}

// The cursor is the index left by the last `ChercherViolationForcee`. Freeing the list puts it
// back to -1, which gives null here.
const TypeViolationForcee* TGestionViolations::ViolationForceeCourante() const {
  return FForceeCourante >= 0 && static_cast<size_t>(FForceeCourante) < FForcees.size() ? &FForcees[FForceeCourante]
                                                                                        : nullptr;
}

// Only the resource itself is looked at, unlike `NombreDeViolationsSemblables`, which also takes
// the linked ones. A list that is not held is empty and gives 0.
int32_t TGestionViolations::NombreDeViolationsForceesFixeesPourRessource(TypeGenreRessource AGenreRessource,
                                                                         uint32_t ANumeroRessource,
                                                                         const TypeDomaine& ADomaine) {
  int32_t nombre = 0;
  for (const TypeViolationForcee& v : FForcees)
    if (v.FIdentite.FGenreRessource == AGenreRessource && v.FIdentite.FNumeroRessource == ANumeroRessource &&
        v.FDomaineForce.Rencontre(ADomaine))
      ++nombre;
  return nombre;
}

// The three causes are tested independently and may add up; an empty set means that the relaxation
// covers the violation.
TypeCauseViolationForcee TGestionViolations::LaViolationCouranteEstForcee(uint32_t ANumeroViolation,
                                                                          const TAssouplissement* AAssouplissement,
                                                                          const TypeDomaine& ADomaine) {
  TypeCauseViolationForcee causes;
  const TypeViolation* v = FBase->FViolation->Contenu(ANumeroViolation);
  // With no relaxation to allow it, or no such violation, the answer is the threshold cause alone
  // and the counts are not looked at.
  if (!AAssouplissement || !v) {
    causes.vfForceeParSeuil = true;
    return causes;
  }
  const TypeViolation violation = *v;
  // Only weeks asked for, violated and covered by the relaxation count. When none is left, no
  // threshold is tested and both counts below are 0, so no cause is found.
  const TypeDomaine semaines = ADomaine * violation.FDomaineViole * AAssouplissement->Domaine();
  // Weeks are numbered from 1 and the weekly arrays from 0, hence `w - 1`. One week over the
  // threshold is enough to stop.
  for (int w = 1; w <= TypeDomaine::SemaineMax && !causes.vfForceeParSeuil; ++w)
    if (semaines.Contient(w) &&
        !AAssouplissement->DeltaSeuilPlus(violation.FIdentite, violation.FQuantiteHebdo[w - 1]).FRespecte)
      causes.vfForceeParSeuil = true;
  // An inactive relaxation allows no violation. The count below includes this violation, so it is
  // at least 1 on a non-empty set of weeks and exceeds 0; with 2 allowed, the third similar one
  // gives the cause.
  const int32_t permises = AAssouplissement->Actif() ? AAssouplissement->NbViolationsAutoriseesParRessource() : 0;
  if (NombreDeViolationsSemblables(violation.FIdentite, semaines, 0) > permises) causes.vfForceeParNombre = true;
  // A maximum of 0 means no limit on the number of diagnostics.
  const uint32_t maxRegles =
      FBase->FParametresCalculateur ? FBase->FParametresCalculateur->MaxContraintesParRessource() : 0;
  if (maxRegles != 0 &&
      NombreDiagnosticsViolesPourRessource(violation.FIdentite.FGenreRessource, violation.FIdentite.FNumeroRessource,
                                           semaines, 0) > maxRegles)
    causes.vfForceeParNombreDiagnostics = true;
  return causes;
}

void TGestionViolations::FixerLesViolationsForcees(const TJeuDAssouplissements* AAssouplissements,
                                                   const TypeDomaine& ADomaine) {
  // While the management is off, the call leaves the previous list as it is; otherwise the list is
  // rebuilt from nothing.
  if (!GestionActive()) return;
  LibererLesViolationsForcees();
  FTableForceeTenue = true;
  ++FEstampille;
  if (!AAssouplissements) return;
  TXiViolation& table = *FBase->FViolation;
  for (uint32_t n : table.NumerosArticles()) {
    const TypeViolation* v = table.Contenu(n);
    if (!v) continue;
    const TAssouplissement* r = AAssouplissements->Element(*v);
    if (!r) continue;
    // With an active set of relaxations, only violations with at least one cause are kept. With an
    // inactive one, each violation that has a relaxation is recorded without looking for a cause.
    if (AAssouplissements->JeuActif() && LaViolationCouranteEstForcee(n, r, ADomaine).EstVide()) continue;
    TypeViolationForcee forcee;
    forcee.FIdentite = v->FIdentite;
    // The forced weeks are the violated ones within ADomaine, and a gap to the normal threshold is
    // worked out for those weeks only.
    forcee.FDomaineForce = v->FDomaineViole * ADomaine;
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
      if (forcee.FDomaineForce.Contient(w))
        forcee.FDeltaHebdo[w - 1] = r->DeltaSeuilNormal(v->FIdentite, v->FQuantiteHebdo[w - 1]);
    // Inserting at the sorted position keeps the order that the binary search of
    // `ChercherViolationForcee` relies on; appending at the end would make it miss records.
    const auto it = std::lower_bound(FForcees.begin(), FForcees.end(), forcee,
                                     [](const TypeViolationForcee& A, const TypeViolationForcee& B) {
                                       return ComparerIdentites(A.FIdentite, B.FIdentite) < 0;
                                     });
    // One record per identity, as the stored violations are.
    if (it != FForcees.end() && ComparerIdentites(it->FIdentite, forcee.FIdentite) == 0) continue;
    FForcees.insert(it, forcee);
  }
}

void TGestionViolations::LibererLesViolationsForcees() {
  // The stamp moves only when a list was held, so freeing twice in a row does not look like a
  // second change.
  if (FTableForceeTenue) ++FEstampille;
  FTableForceeTenue = false;
  FForcees.clear();
  FForceeCourante = -1;
}

// --- management -----------------------------------------------------------------------------------------

void TGestionViolations::ViderViolations() {
  if (!FBase->FViolation || !FBase->FRelationViolationCours) return;
  // Only the local commit mode deletes record by record through the service; in the other modes
  // the tables are simply emptied below.
  if (GetModeCommit() == cCommitLocal)
    if (IPtr<IServiceViolation> service = Service()) {
      for (uint32_t n : FBase->FViolation->NumerosArticles()) try {
          service->SupprimerViolation(n);
        } catch (...) {
          // What the service refuses goes when the tables are emptied below.
        }
      for (uint32_t n : FBase->FRelationViolationCours->NumerosArticles()) try {
          // The links are deleted after the violations, and some may have gone with them, so each
          // is looked up again before the service is asked.
          if (FBase->FRelationViolationCours->Contenu(n)) service->SupprimerRelationViolationCours(n);
        } catch (...) {
        }
    }
  // Links go before violations, so no link is ever left pointing to a violation already emptied.
  FBase->FRelationViolationCours->Vider();
  FBase->FViolation->Vider();
}

void TGestionViolations::Activer(bool AVal) {
  // Only activation has this way out. Switching off runs in full even when the management is
  // already off, so remaining records are removed too.
  if (AVal && GestionActive()) return;
  // In local mode the setting is written first, then the records follow it: emptied when switched
  // off, rebuilt when switched on. In the other modes the course service is asked to do the work.
  if (GetModeCommit() == cCommitLocal) {
    if (IPtr<IServiceParametresCalculateur> service = FBase->GetService<IServiceParametresCalculateur>())
      service->ModifierViolationsActives(AVal);
    if (!AVal) {
      ViderViolations();
      LibererLesViolationsForcees();
    } else {
      ReconstruireViolationsCourantes();
    }
    return;
  }
  if (IPtr<IServiceCours> cours = FBase->GetService<IServiceCours>())
    cours->ActiverViolations(AVal ? TypeOptionViolation::cActiverViolations
                                  : TypeOptionViolation::cDesactiverViolations);
}

void TGestionViolations::ReconstruireXis(TValeursPlacesAssouplies& AValeursPlaces) {
  switch (GetModeCommit()) {
    case cCommitInterdit: return;
    case cCommitDistant:
      if (IPtr<IServiceCours> cours = FBase->GetService<IServiceCours>())
        cours->ActiverViolations(TypeOptionViolation::cReconstruireViolations);
      return;
    case cCommitLocal: break;
  }
  // The forced violations describe records that are about to be deleted, so they are dropped
  // first.
  LibererLesViolationsForcees();
  ViderViolations();
  TXiCours& tableCours = *FBase->FCours;
  // The numbers of the normal courses are gathered before the work starts, because the tables may
  // change while messages are processed below.
  std::vector<uint32_t> cours;
  for (uint32_t n : tableCours.NumerosArticles()) {
    const TypeCours* c = tableCours.Contenu(n);
    if (c && c->StatutCours == TypeStatutCours::EnseignementNormal) cours.push_back(n);
  }
  uint32_t traites = 0;
  for (uint32_t n : cours) {
    // A course the message pump deleted meanwhile is skipped. Nothing of a course is withdrawn first:
    // the tables start empty, and what earlier courses recorded for it as their accomplice stays true.
    if (const TypeCours* c = tableCours.Contenu(n))
      MajViolationsCoursNumero(n, c->DomaineCours, AValeursPlaces, NonPlace());
    // Messages are processed after every tenth course so that a long rebuild does not block the
    // application: 25 courses give two pauses, after the 10th and the 20th.
    if (++traites % 10 == 0) TraiterMessagesEnSauvantCourants();
  }
  // A course deleted while messages were processed may have been linked by the courses before it.
  RetirerLiensOrphelins(AValeursPlaces.Assouplissements());
  // Place values computed earlier relied on violations that have since been replaced, so they are
  // invalidated once the tables are complete.
  AValeursPlaces.InvaliderSaufCours(0);
}

void TGestionViolations::ReconstruireViolationsCourantes() {
  TEtatMoteur& etat = EtatMoteur(*FBase);
  TObject* objet = etat.Objet(TypeObjetMoteur::ValeursPlacesCourantes);
  // The class is checked before the cast because the slot gives a plain `TObject`. When the
  // current values exist they are used, so that they are the ones invalidated at the end of the
  // rebuild.
  if (objet && objet->InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())) {
    ReconstruireXis(*static_cast<TValeursPlacesAssouplies*>(objet));
    return;
  }
  // Without current values, a temporary set is built from the engine's grid, reserves and
  // relaxations, and lasts only for this rebuild.
  TValeursPlacesAssouplies valeurs(etat.InfoGrilleCalcul(), etat.Reserves(), JeuDAssouplissementsCourant(*FBase),
                                   FBase);
  ReconstruireXis(valeurs);
}

void TGestionViolations::ApresChargementBase() {
  // The request to rebuild serves once: it is cleared below whether or not it was needed, so the
  // next load does not activate the management again by itself.
  if (!GestionActive() && FForcerReconstructionApresChargement) Activer(true);
  FForcerReconstructionApresChargement = false;
}

bool TGestionViolations::ApresSauverBase() {
  // In local mode this also empties the violation tables and frees the forced list; the answer is
  // true in any case.
  Activer(false);
  return true;
}

// --- checks ---------------------------------------------------------------------------------------------

std::string TGestionViolations::VerifierInvariants() const {
  // Gives the text of the first rule found broken, or an empty string. The links are checked
  // first, so when the violations are examined each link is known to have both its violation and
  // its course.
  TXiViolation& violations = *FBase->FViolation;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  for (uint32_t l : liens.NumerosArticles()) {
    const TypeRelationViolationCours& lien = *liens.Contenu(l);
    if (!violations.Contenu(lien.FNumeroViolation)) return "link " + std::to_string(l) + " without violation";
    if (!FBase->FCours->Contenu(lien.FNumeroCours)) return "link " + std::to_string(l) + " without course";
  }
  for (uint32_t n : violations.NumerosArticles()) {
    const TypeViolation& v = *violations.Contenu(n);
    const std::vector<uint32_t> siens = liens.NumerosArticlesDeViolationNumero(n);
    if (siens.empty()) return "violation " + std::to_string(n) + " without link";
    // The weeks are recalculated on a copy, so the check changes nothing in the stored record, and
    // only the violated weeks are compared.
    TypeViolation attendue = v;
    RecalculerSemaines(attendue, n, v.FDomaineViole);
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      if (!v.FDomaineViole.Contient(w)) continue;
      if (std::memcmp(&attendue.FQuantiteHebdo[w - 1], &v.FQuantiteHebdo[w - 1], sizeof(TypeQuantiteViolation)) != 0)
        return "violation " + std::to_string(n) + " week " + std::to_string(w) + ": quantity";
      // "violation 12 week 3: count 2 for 1" means that 2 accomplices are stored where the
      // recalculation finds 1.
      if (attendue.FNbComplicesHebdo[w - 1] != v.FNbComplicesHebdo[w - 1])
        return "violation " + std::to_string(n) + " week " + std::to_string(w) + ": count " +
               std::to_string(v.FNbComplicesHebdo[w - 1]) + " for " + std::to_string(attendue.FNbComplicesHebdo[w - 1]);
    }
  }
  return {};
}

// --- the slot and the load ------------------------------------------------------------------------------

TGestionViolations* GestionViolationsDeBase(TBaseXiZYV& ABase) {
  // Null when the slot is empty or holds an object of another class, so callers have to test the
  // answer.
  TObject* objet = EtatMoteur(ABase).Objet(TypeObjetMoteur::GestionViolationsCourante);
  return objet && objet->InheritsFrom(TGestionViolations::ClasseStatique()) ? static_cast<TGestionViolations*>(objet)
                                                                            : nullptr;
}

TObject* FabriquerGestionViolations(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& /*AInfoGrille*/) {
  return Creer<TGestionViolations>(ABase, JeuDeContraintesCoursDeBase(ABase, false));
}

void ApresChargementBaseMoteur(TBaseXiZYV& ABase, bool ASilencieux) {
  // Statistics computed before the load describe courses that may be gone.
  if (auto* statistiques =
          static_cast<TMoteurStatistiques*>(ABase.ObjetsTransactionnels().Trouver(TMoteurV15::ClasseStatique())))
    statistiques->ClearStats();
  // Stale statistics are cleared above in any case. Without a manager the rest is skipped and the
  // relaxations keep their present state.
  TGestionViolations* gestion = GestionViolationsDeBase(ABase);
  if (!gestion) return;
  if (!ASilencieux) gestion->ApresChargementBase();
  // This comes after the step above because that step may have switched the management on; the
  // relaxations must follow the final state. A silent load skips the activation but still aligns
  // them.
  if (TJeuDAssouplissements* jeu = JeuDAssouplissementsCourant(ABase)) jeu->SetJeuActif(gestion->GestionActive());
}

}  // namespace nv
