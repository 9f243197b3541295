// The STS-Web names of the timetable groups: a national group's name, or the group's own made free
// against the export establishment's national groups and whole classes.
#include "core/chaines.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/services_proxy.h"
#include "exchange/national/import_export.h"
#include "exchange/national/noms_groupes_sts.h"
#include "kernel/liste_net_bases.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services.h"

namespace nv {

namespace sts {

// Settles the name under which each timetable group goes to STS-Web and whether its contract can
// stand. PreparerLesGroupes drives the names: it stores the export establishment and the
// several-establishments flag, then passes each group that has components and is used in an
// exported course to VerifierNomGroupe. The chosen names gather in FExportGroupes, which is both
// the result and the list of names already taken, so an earlier group keeps a name that a later
// one also wants. The contract check is separate, but shares the same test of use and so needs the
// same two stored values.
bool TImportExport::VerifierNomGroupe(uint32_t ANumeroGroupe, uint32_t* ANumeroGroupeGEP) {
  // Cleared before the exits below, so the caller reads 0 unless the name really comes from a
  // national group.
  if (ANumeroGroupeGEP) *ANumeroGroupeGEP = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  TypeGroupe groupe;
  if (!base->FGroupe || !base->FGroupe->TryGet(ANumeroGroupe, groupe)) return false;
  const uint32_t etablissement = FNumeroEtablissementBase;
  TypeGroupeGEP national;
  // An unknown national group, or one with an empty name, is no failure: the name is then built
  // from the timetable group's own.
  if (groupe.NumeroGroupeGEP != 0 && base->FGroupeGEP && base->FGroupeGEP->TryGet(groupe.NumeroGroupeGEP, national) &&
      !std::string(national.Nom).empty()) {
    FExportGroupes[ANumeroGroupe] = std::string(national.Nom);
    if (ANumeroGroupeGEP) *ANumeroGroupeGEP = groupe.NumeroGroupeGEP;
    return true;
  }
  const TDisponibiliteNomGroupeSTS disponibilite{
      // A national group of that name is another's: the timetable groups' correspondence by composition
      // is not known here, so only a national group without a linked timetable group and of this group's
      // own name could be its; none is taken.
      [&](const std::string& ANom) {
        return base->FGroupeGEP &&
               base->FGroupeGEP->NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(ANom)) != 0;
      },
      [&](const std::string& ANom) {
        return base->FDivisionGEP && base->FDivisionGEP->NumeroArticleDEtablissementBasePartieEtNom(
                                         etablissement, false, TypeChaineCourte16(ANom)) != 0;
      },
      [&](const std::string& ANom) {
        // The group's own entry is passed over, so that checking the same group twice does not
        // make its earlier name look taken and change it again.
        for (const auto& [numero, nom] : FExportGroupes)
          if (numero != ANumeroGroupe && nom == ANom) return true;
        return false;
      }};
  const std::string nomGroupe(groupe.Nom);
  const std::string nom = NomGroupeSTSLibre(NomGroupeSTSDeNom(nomGroupe), disponibilite);
  // Stored even when the name had to change, because the groups checked next must avoid this one
  // too.
  FExportGroupes[ANumeroGroupe] = nom;
  // Compared with the upper-case form, so case alone does not count as a change: a group "3a gr1"
  // exported as "3A GR1" gives true and no warning, while any other difference warns and gives
  // false.
  if (nom == MajusculesLocale(nomGroupe)) return true;
  AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie);
  return false;
}

// One course is enough, but it must pass all three tests by itself: normal teaching, not manually
// excluded from the export, and a weighting above zero.
bool TImportExport::LeGroupeNumeroEstUtiliseDansUnCoursExportePourSTS(uint32_t ANumeroGroupe) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  bool utilise = false;
  for (uint32_t numero : TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource::Groupe, ANumeroGroupe)) {
    if (!base.FCours->Existe(numero)) continue;
    const TypeCours& cours = base.FCours->Get(numero);
    if (cours.StatutCours == TypeStatutCours::EnseignementNormal &&
        cours.StatutExportationSTSWEB != TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter &&
        base.FPonderation->Valeur(cours.NumeroPonderation) > 0) {
      utilise = true;
      break;
    }
  }
  // With a single establishment the course test alone decides. Otherwise a used group with classes
  // in establishments 2 and 5 passes when 5 is exported and fails when 3 is.
  if (!utilise || !FPlusieursEtablissements) return utilise;
  // With several establishments, the group must also be one of the export establishment's classes.
  EnsembleCardinal classes;
  base.FRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(ANumeroGroupe, classes);
  for (uint32_t classe : classes)
    if (base.FClasse->NumeroEtablissementDeClasseNumero(classe) == FNumeroEtablissementBase) return true;
  return false;
}

// True means that the contract remains unsuitable. This is more than a question: when the validity
// check proposes another contract, that contract is applied to the group through the service, and
// the answer is then false if the change succeeded.
bool TImportExport::LeContratDuGroupeCourantEstNonConforme(bool ATestUtilisation) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FGroupe || !base.FRequetesContrat || !base.FContrat) return false;
  const uint32_t groupe = base.FGroupe->NumArticleCourant();
  if (!base.FGroupe->Existe(groupe)) return false;
  if (ATestUtilisation && !LeGroupeNumeroEstUtiliseDansUnCoursExportePourSTS(groupe)) return false;
  // Starts as the empty record's number, so a check that proposes nothing is recognised below, as
  // is a proposal of 0.
  uint32_t propose = base.FContrat->NumeroArticleVide();
  if (base.FRequetesContrat->LeContratDuGroupeNumeroEstValide(groupe, propose)) return false;
  if (propose == 0 || propose == base.FContrat->NumeroArticleVide()) return true;
  return !AppelServiceGroupe_ModifierContrat(base, groupe, propose);
}

void TImportExport::PreparerLesGroupes(uint32_t ANumeroEtablissement, bool APlusieursEtablissement) {
  // Both values must be set before the loop, since the test of use and the name check read them.
  // Clearing the map keeps names of a previous run from counting as taken.
  FPlusieursEtablissements = APlusieursEtablissement;
  FNumeroEtablissementBase = ANumeroEtablissement;
  FExportGroupes.clear();
  TBaseXiZYV& base = BaseXiZYVCourante();
  ChoisirEtablissementCourant(base, ANumeroEtablissement);
  try {
    // Inside the try, so that the release below also happens when this preparation itself throws.
    PreTraitementExportationSTSWEB(true);
    if (base.FGroupe && base.FRelationGroupeComposante)
      for (uint32_t groupe : base.FGroupe->NumerosArticles()) {
        ListeGenreRessourceEtNumero composantes;
        base.FRelationGroupeComposante->ListeComposantesDuGroupe(groupe, composantes);
        if (composantes.Count() > 0 && LeGroupeNumeroEstUtiliseDansUnCoursExportePourSTS(groupe))
          VerifierNomGroupe(groupe, nullptr);
      }
  } catch (...) {
    LibererCompactagesCours();
    throw;
  }
  LibererCompactagesCours();
}

}  // namespace sts

}  // namespace nv
