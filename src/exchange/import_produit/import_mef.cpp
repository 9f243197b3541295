/*
 * Imports lines that each name a MEF by two codes and may attach a subject to it, with weighting,
 * discipline, headcounts, durations and election mode. `DeclarerChamps` sets up the fields; for
 * each line `ValiderTuple` then finds or creates the MEF, creates its relation with the subject
 * and has `CompleterRelation` fill that relation in. The order matters, since the relation needs
 * both records and its details need its number. Only a line without base or MEF is rejected: later
 * refusals leave it accepted. The display rows and their categories close the code.
 */
#include "exchange/import_produit/import_mef.h"

#include <string>

#include "core/textes_traduits.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/recherches_import.h"
#include "exchange/importexport/champs_types_import.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// The election modes by the letter a line gives them.
struct TypeLettreModalite {
  const char* Lettre;
  TypeModaliteDElection Modalite;
};
// The table serves both ways: `DeclarerChamps` gives its letters to the field as accepted values,
// and `ModaliteDeLettre` turns a letter back into a mode. A mode added here is thus known to both.
constexpr TypeLettreModalite LettresModalitesMEF[] = {
    {"", TypeModaliteDElection::SansModalite}, {"S", TypeModaliteDElection::Sans},
    {"O", TypeModaliteDElection::Obligatoire}, {"F", TypeModaliteDElection::Facultative},
    {"N", TypeModaliteDElection::Normale},     {"X", TypeModaliteDElection::Extra}};

// Takes the first row whose letter matches, "O" giving `Obligatoire`. A letter that is not in the
// table gives `SansModalite`, which is not the mode `Sans` that "S" stands for.
TypeModaliteDElection ModaliteDeLettre(const std::string& ALettre) {
  for (const TypeLettreModalite& l : LettresModalitesMEF)
    if (MemesNomsChamps(l.Lettre, ALettre)) return l.Modalite;
  return TypeModaliteDElection::SansModalite;
}

// A duration of the relation, at most one day of the grid.
TChampImportDuree* DureeMEF(TBaseXiZYV* ABase, const char* ANom) {
  auto* champ = Creer<TChampImportDuree>(ANom, false);
  // The limit is the length of a place times the places in a day: places of 30 units, 20 a day,
  // would give 600. It is worked out when the field is declared, and without a base or its grid
  // block `FValMax` keeps its initial value.
  if (const TParametresGrille* grille = ABase ? BlocParametresDeClasse<TParametresGrille>(ABase) : nullptr)
    champ->FValMax = grille->DureePlace() * grille->PlacesParJour();
  return champ;
}

}  // namespace

void TImportMEF::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  AjouterChamp(FCode1 = Creer<TChampImportString>("CODE1", true, 6));
  AjouterChamp(FCode2 = Creer<TChampImportString>("CODE2", false, 5));
  AjouterChamp(FLibelle = Creer<TChampImportString>("LIBELLE", false, 6));
  AjouterChamp(FLibLong = Creer<TChampImportString>("LIBELLELONG", false, 40));
  AjouterChamp(FNiveau = Creer<TChampImportNiveauZYV>("NIVEAU", false));
  AjouterChamp(FEffectif = Creer<TChampImportInteger>("EFFECTIF", false));
  AjouterChamp(FEffClasse = Creer<TChampImportInteger>("EFFECTIFPARCLASSE", false));
  // The two subject fields are grouped under "MAT". They are assigned inside the list so that the
  // members point straight at them, and `ValiderTuple` reads them without going through the group.
  AjouterChamp(CreerComposite<TChampImport>("MAT", false,
                                            {FMatiereNom = Creer<TChampImportString>("LIBELLEMATIERE", true, 30),
                                             FMatiereCode = Creer<TChampImportString>("CODEMATIERE", true, 16)}));
  AjouterChamp(FPonderation = Creer<TChampImportPonderationZYV>("PONDERATION", false));
  AjouterChamp(CreerComposite<TChampImport>("DISC", false,
                                            {FDiscCode = Creer<TChampImportString>("DISCCODE", true, 8),
                                             FDiscLib = Creer<TChampImportString>("DISCLIBELLE", false, 15)}));
  // A second way to give the discipline, code and label in a single value; `CompleterRelation`
  // reads it only when "DISCCODE" is not used.
  AjouterChamp(FDiscCetL = Creer<TChampImportDisciplineZYV>("DISCCL", false));
  AjouterChamp(FEffMat = Creer<TChampImportInteger>("EFFECTIFMATMEF", false));
  AjouterChamp(FEffGroupe = Creer<TChampImportInteger>("EFFECTIFGROUPEMATMEF", false));
  AjouterChamp(FDureeClasse = DureeMEF(FXiBase, "DUREECLASSEMATMEF"));
  AjouterChamp(FDureeDedouble = DureeMEF(FXiBase, "DUREEDEDOUBLEEMATMEF"));
  AjouterChamp(FDureeReduite = DureeMEF(FXiBase, "DUREEREDUITEMATMEF"));
  AjouterChamp(FModalite = Creer<TChampImportEnumere>("MODELECTIONMATMEF", false));
  for (const TypeLettreModalite& l : LettresModalitesMEF) FModalite->AjouterValeur(l.Lettre);
}

// Returns the number of the MEF that bears both codes, or 0 when it neither exists nor could be
// created. An existing MEF is returned as it stands: the line's labels serve only for a creation.
uint32_t TImportMEF::TrouverOuCreerMEF(bool& ACree) {
  ACree = false;
  const std::string code2 = FCode2->FVal;
  auto chercher = [&] {
    return FXiBase->FMEF->NumeroArticleDesParCodes(TypeChaineCourte6(FCode1->FVal), TypeChaineCourte5(code2));
  };
  if (const uint32_t trouve = chercher()) return trouve;
  // A line without a short label uses the first code instead: "2110" would be both code and label.
  const std::string libelle = FLibelle->FVal.empty() ? FCode1->FVal : FLibelle->FVal;
  CreerViaServiceMEF(FCode1->FVal, code2, libelle, FLibLong->FVal, true);
  // The same search is run again after the creation, and its result alone tells whether the MEF
  // now exists. `ACree` is therefore true only for a MEF that can be found by its codes.
  const uint32_t cree = chercher();
  ACree = cree != 0;
  return cree;
}

// Fills in a relation that `ValiderTuple` has just created, so a relation that existed before the
// line is not touched. Each value has its own service call, and its result goes to `Ecrit` with
// the line number; a refused value does not keep the following ones from being written.
void TImportMEF::CompleterRelation(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, uint32_t ARelation) {
  if (ChampUtilise(ACorresp, FPonderation)) {
    bool creee = false;
    const uint32_t ponderation =
        TrouverOuCreerPonderation(FPonderation->FNumerateur, FPonderation->FDenominateur, creee);
    if (creee) AjouterCreationEntite("Pond", false, 1);
    // When no weighting was found or made, the number is 0 and `&&` skips the service, so `Ecrit`
    // receives false just as for a refused write.
    Ecrit(ponderation && ModifierPonderationViaServiceRelationMatiereMEF(ARelation, ponderation), ANumeroLigne);
  }
  // The separate code wins over the combined field: if a line gives both, the combined one is
  // ignored. A label without its code is not enough to choose a discipline, whereas a code without
  // label goes on with an empty label.
  std::string code, libelle;
  bool avecDiscipline = true;
  if (ChampUtilise(ACorresp, FDiscCode)) {
    code = FDiscCode->FVal;
    libelle = ChampUtilise(ACorresp, FDiscLib) ? FDiscLib->FVal : std::string();
  } else if (ChampUtilise(ACorresp, FDiscCetL)) {
    code = FDiscCetL->FNom;
    libelle = FDiscCetL->FLib;
  } else {
    avecDiscipline = false;
  }
  if (avecDiscipline) {
    bool creee = false;
    const uint32_t discipline = TrouverOuCreerDiscipline(code, libelle, creee);
    if (creee) AjouterCreationEntite("Discipline", false, 1);
    Ecrit(discipline && ModifierDisciplineViaServiceRelationMatiereMEF(ARelation, discipline), ANumeroLigne);
  }
  if (ChampUtilise(ACorresp, FEffMat))
    Ecrit(ModifierEffectifViaServiceRelationMatiereMEF(ARelation, static_cast<uint32_t>(FEffMat->FVal)), ANumeroLigne);
  if (ChampUtilise(ACorresp, FEffGroupe))
    Ecrit(ModifierEffectifParGroupeViaServiceRelationMatiereMEF(ARelation, static_cast<uint32_t>(FEffGroupe->FVal)),
          ANumeroLigne);
  if (ChampUtilise(ACorresp, FDureeClasse))
    Ecrit(ModifierDureeClasseEtablissementViaServiceRelationMatiereMEF(ARelation, FDureeClasse->FVal.FValeur),
          ANumeroLigne);
  if (ChampUtilise(ACorresp, FDureeDedouble))
    Ecrit(ModifierDureeDedoubleeEtablissementViaServiceRelationMatiereMEF(ARelation, FDureeDedouble->FVal.FValeur),
          ANumeroLigne);
  if (ChampUtilise(ACorresp, FDureeReduite))
    Ecrit(ModifierDureeReduiteEtablissementViaServiceRelationMatiereMEF(ARelation, FDureeReduite->FVal.FValeur),
          ANumeroLigne);
  // The empty letter is a value of the field, not one the line gives; a letter is taken in either case.
  if (ACorresp->ConcerneChamp(FModalite) && !FModalite->FVal.empty())
    Ecrit(ModifierModaliteDElectionViaServiceRelationMatiereMEF(ARelation, ModaliteDeLettre(FModalite->FVal)),
          ANumeroLigne);
}

bool TImportMEF::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, const TypeHandlerImportExport&) {
  // A simulation accepts the line before the base is touched, so nothing is created or counted
  // here.
  if (FEnSimulation) return true;
  if (!FXiBase) return false;
  bool creee = false;
  const uint32_t mef = TrouverOuCreerMEF(creee);
  if (!mef) return false;
  // Level and headcounts are written only to a MEF this line created; an existing one keeps its
  // own. A level that `TrouverNiveau` does not find is passed over without marking the line.
  if (creee) {
    AjouterCreationEntite("MEF", true, 1);
    if (ChampUtilise(ACorresp, FNiveau))
      if (const uint32_t niveau = TrouverNiveau(FNiveau->FVal))
        Ecrit(ModifierNiveauTableauViaServiceMEF(TCardinalDynArray{mef}, niveau), ANumeroLigne);
    if (ChampUtilise(ACorresp, FEffectif))
      Ecrit(ModifierEffectifViaServiceMEF(mef, static_cast<uint32_t>(FEffectif->FVal)), ANumeroLigne);
    if (ChampUtilise(ACorresp, FEffClasse))
      Ecrit(ModifierEffectifParClasseTableauViaServiceMEF(TCardinalDynArray{mef},
                                                          static_cast<uint32_t>(FEffClasse->FVal)),
            ANumeroLigne);
  }
  // A subject needs both its name and its code. Otherwise the line stops here, accepted, and has
  // served only to find or create the MEF.
  if (!ChampUtilise(ACorresp, FMatiereNom) || !ChampUtilise(ACorresp, FMatiereCode)) return true;
  bool matiereCreee = false;
  const uint32_t matiere = TrouverOuCreerMatiere(FMatiereNom->FVal, FMatiereCode->FVal, matiereCreee);
  // Counted at once, so a subject made by the line stays counted even if the relation is then
  // refused.
  if (matiereCreee) AjouterCreationEntite("Matiere", false, 1);
  if (!matiere) return true;
  // A refused relation (that subject and MEF are linked already) leaves the line accepted.
  if (!CreerViaServiceRelationMatiereMEF(0, matiere, mef, false, 0)) return true;
  // The new relation is read as the current article of its table, so this has to follow the
  // creation directly, before another call moves that position. From here on its number is used,
  // which no longer depends on it.
  auto* relations = FXiBase->FRelationMatiereMEF;
  const uint32_t relation = relations->NumArticleCourant();
  if (!relation) return true;
  TypeRelationMatiereMEF& courante = relations->ArticleCourant();
  // The flag is set in the current article and then stored. If the store is refused, it is put
  // back, so that the article in memory agrees with the stored one, and the line is noted; the
  // relation is still completed.
  if (!courante.CreationManuelle) {
    courante.CreationManuelle = true;
    if (!relations->ModifierArticleCourant()) {
      courante.CreationManuelle = false;
      NoterEcritureRefusee(ANumeroLigne);
    }
  }
  // A MEF that existed is counted as modified because it gains a subject; a new one already has
  // its creation. Three lines with the same new codes and three different subjects give one MEF
  // creation, two modifications and three "AffMat" creations.
  if (!creee) AjouterModificationEntite("MEF", true, 1);
  AjouterCreationEntite("AffMat", true, 1);
  CompleterRelation(ANumeroLigne, ACorresp, relation);
  return true;
}

// ---- catalogue ---------------------------------------------------------------------------------------

namespace {

struct TypeColonneMEF {
  const char* NomRef;
  const TChaineRessource* Entete;
};

// The key is the row's name behind "MEF_", so "CODE1" is declared as "MEF_CODE1" and does not meet
// the pupils' keys, which start with "Eleves_".
TypeColonneMEF ColonneMEF(const char* ANomRef, const char* AEntete) {
  return {ANomRef, &DeclarerChaineRessource("ImportProduit", std::string("MEF_") + ANomRef, AEntete)};
}

// The order here is the display order. "Code" and "Libellé" each head both a subject row and a
// discipline row; the categories tell them apart.
const std::vector<TypeColonneMEF> GColonnesMEF = {ColonneMEF("CODE1", "Code 1"),
                                                  ColonneMEF("CODE2", "Code 2"),
                                                  ColonneMEF("LIBELLE", "Libellé"),
                                                  ColonneMEF("LIBELLELONG", "Libellé long"),
                                                  ColonneMEF("NIVEAU", "Niveau"),
                                                  ColonneMEF("EFFECTIF", "Effectif"),
                                                  ColonneMEF("EFFECTIFPARCLASSE", "Effectf / Classe"),
                                                  ColonneMEF("CODEMATIERE", "Code"),
                                                  ColonneMEF("LIBELLEMATIERE", "Libellé"),
                                                  ColonneMEF("PONDERATION", "Pondération"),
                                                  ColonneMEF("DISCCODE", "Code"),
                                                  ColonneMEF("DISCLIBELLE", "Libellé"),
                                                  ColonneMEF("DISCCL", "Code + Libellé"),
                                                  ColonneMEF("EFFECTIFMATMEF", "Effectif matière"),
                                                  ColonneMEF("EFFECTIFGROUPEMATMEF", "Effectif / Groupe"),
                                                  ColonneMEF("DUREECLASSEMATMEF", "Durée classe"),
                                                  ColonneMEF("DUREEDEDOUBLEEMATMEF", "Durée dédoublée"),
                                                  ColonneMEF("DUREEREDUITEMATMEF", "Durée réduite"),
                                                  ColonneMEF("MODELECTIONMATMEF", "Modalité")};
const TChaineRessource& GCategorieMatiereMEF = DeclarerChaineRessource("ImportProduit", "MEF_CatMatiere", "Matière");
const TChaineRessource& GCategorieDisciplineMEF =
    DeclarerChaineRessource("ImportProduit", "MEF_CatDiscipline", "Discipline");

}  // namespace

// Every row gets the same width, 30, whatever the size of its field.
std::vector<TypeViewImportExportChamp> CatalogueMEF() {
  std::vector<TypeViewImportExportChamp> champs;
  for (const TypeColonneMEF& c : GColonnesMEF) champs.push_back({c.NomRef, ChargerChaineRessource(*c.Entete), 30});
  return champs;
}

// Only the subject and discipline rows have a category, under names that have to match those of
// `GColonnesMEF`. The combined discipline field stands with the two separate ones.
std::vector<TypeViewImportExportChampCategorie> CategoriesMEF() {
  const std::string matiere = ChargerChaineRessource(GCategorieMatiereMEF);
  const std::string discipline = ChargerChaineRessource(GCategorieDisciplineMEF);
  return {{"CODEMATIERE", matiere},
          {"LIBELLEMATIERE", matiere},
          {"DISCCODE", discipline},
          {"DISCLIBELLE", discipline},
          {"DISCCL", discipline}};
}

}  // namespace nv
