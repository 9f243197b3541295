// The course editions: the registered form and the least form.
#include "engine/domain/editions_cours.h"

#include "core/extensions.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// Keeps the courses being edited and selected, and gives the rules access to the form that holds
// them. EnregistrerEditionsCours puts a form in the registry and GetEditionsCours finds it again.
// In the least form, FCourante chooses which of the two editions the reads and additions work on,
// while cleaning and removal go through both. Lists that are restored or refreshed pass through
// CopierExistants, which drops the courses the base no longer has.
bool ModeEditionCoursUnSeulDansLaFiche(int32_t AMode) {
  return AMode == ModeEditionCoursFiche || AMode == ModeEditionCoursFicheAutre;
}

bool GetEditionsCours(IPtr<IEditionsCours>& AEditions) {
  // AEditions is overwritten in both cases, so a reference left from an earlier call does not
  // survive a failed look-up.
  AEditions = Supports<IEditionsCours>(TSingletonDictionnaireExtensions::GetExtension(IEditionsCours::IID));
  return static_cast<bool>(AEditions);
}

void EnregistrerEditionsCours(IEditionsCours* AEditions) {
  // The old entry goes first, so that the IID never has two; with nil the work ends there.
  TSingletonDictionnaireExtensions::SupprimerExtension(IEditionsCours::IID);
  if (AEditions) TSingletonDictionnaireExtensions::AjouterExtension(IEditionsCours::IID, AEditions);
}

TEditionsCours::TEditionsCours(TBaseXiZYV* ABase) : TObjetInterfacable(true), FBase(ABase) {}

bool TEditionsCours::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IEditionsCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TEditionsCours::SetEditionCourante(int32_t ANumero) {
  // FCourante indexes two-element arrays without another check, so this test is what keeps 2 or -1
  // from reading outside them.
  if (ANumero == 0 || ANumero == 1) FCourante = ANumero;
}

void TEditionsCours::SetFiche(int32_t ANumero, TEditionCours* AFiche) {
  if (ANumero == 0 || ANumero == 1) FFiches[static_cast<size_t>(ANumero)] = AFiche;
}

void TEditionsCours::GetEditionCoursCourants(TTableauIndices& ACours) {
  ACours.Vider();
  ACours.Add(FEditions[static_cast<size_t>(FCourante)]);
}

void TEditionsCours::AjouterCoursALEdition(uint32_t ACours) {
  if (ACours != 0) FEditions[static_cast<size_t>(FCourante)].AjouterUnIndice(ACours);
}

void TEditionsCours::EnregistrerCoursSelectionnesCourants(TTableauIndices& ASauvegarde) {
  ASauvegarde.Vider();
  ASauvegarde.Add(FSelection);
}

void TEditionsCours::CopierExistants(const TTableauIndices& ASauvegarde, TTableauIndices& ACible) const {
  ACible.Vider();
  // The saved table may come unsorted from its caller: each course is put in its place.
  for (uint32_t cours : ASauvegarde.Items())
    if (cours != 0 && (!FBase || (FBase->FCours && FBase->FCours->Existe(cours)))) ACible.AjouterUnIndice(cours);
}

void TEditionsCours::RestaurerCoursSelectionnes(const TTableauIndices& ASauvegarde) {
  CopierExistants(ASauvegarde, FSelection);
}

void TEditionsCours::RestaurerCoursSelectionnesCourants(const TTableauIndices& ASauvegarde) {
  // The check against the base is made once, then the current edition receives a copy of the
  // result; the other edition keeps its courses.
  CopierExistants(ASauvegarde, FSelection);
  FEditions[static_cast<size_t>(FCourante)].Assign(FSelection);
}

void TEditionsCours::ViderEditions() {
  for (TTableauIndices& edition : FEditions) edition.Vider();
  FSelection.Vider();
}

void TEditionsCours::ActualiserEditions() {
  for (TTableauIndices& edition : FEditions) {
    // A separate target is needed: CopierExistants empties its target before reading the source,
    // so an edition passed as both would come out empty.
    TTableauIndices existants;
    CopierExistants(edition, existants);
    edition.Assign(existants);
  }
  TTableauIndices selection;
  CopierExistants(FSelection, selection);
  FSelection.Assign(selection);
}

void TEditionsCours::RetirerCoursDesEditions(uint32_t ACours) {
  for (TTableauIndices& edition : FEditions) edition.SupprimerUnIndice(ACours);
  FSelection.SupprimerUnIndice(ACours);
}

void TEditionsCours::CoursModifie(uint32_t ACours, const TypeDomaine& /*ASemaines*/) {
  // The weeks are not kept: the list tells which courses changed, not when.
  if (ACours != 0) FCoursModifies.AjouterUnIndice(ACours);
}

}  // namespace nv
