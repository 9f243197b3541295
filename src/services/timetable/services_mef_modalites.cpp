/*
 * Edits the MEFs and the course modalities, each change going through the standard create, modify
 * and delete helpers of the table-service base, or through an explicit transaction where other
 * tables must follow. Deleting a MEF relies on the cascade table, whose entries pair a search for
 * dependent records with the service call that clears or deletes them; deleting a modality moves
 * its courses by hand instead. Level and head-count changes write the MEF first and then carry the
 * change over to its subject relations. The matching with the national modalities runs in two
 * ordered passes, the second depending on the marks left by the first.
 */
#include "services/timetable/services_mef_modalites.h"

#include <vector>

#include "core/chaines.h"
#include "core/domaine.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMEF)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceModalite)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;
using TypeOptionOperationTableau::OOT_ContinuerSiErreur;

constexpr const char* MEFs = "FMEF";

// The pupils of one year lose the MEF.
template <TypeGenreAnnee A>
void SansMEF(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& AEleves) {
  // MEF number 0 means no MEF. The year is a template parameter, not an argument, so that each
  // instance has the plain signature a cascade entry expects.
  ServiceDeListe<IServiceEleve>(AListe)->ModifierMEFTableau(AEleves, 0, A, OOT_AnnulerSiErreur);
}

}  // namespace

// --- the MEFs ---------------------------------------------------------------------------------------------

const TCascadeZYV TServiceMEF::Cascades[5] = {
    {"its pupils of the current year lose it through IServiceEleve",
     [](TBaseXiZYV& b, uint32_t n) {
       // The year searched here and the year of the SansMEF instance below must stay the same:
       // searching one year and clearing the other would leave the pupils found still pointing at
       // the MEF.
       return b.FEleve->NumerosArticlesDeMEFNumero(n, TypeGenresAnnees{TypeGenreAnnee::IA_EnCours});
     },
     SansMEF<TypeGenreAnnee::IA_EnCours>},
    {"its pupils of the previous year lose it through IServiceEleve",
     [](TBaseXiZYV& b, uint32_t n) {
       // A pupil who has the MEF in both years is found by this entry and by the one above, each
       // clearing its own year only.
       return b.FEleve->NumerosArticlesDeMEFNumero(n, TypeGenresAnnees{TypeGenreAnnee::IA_Precedente});
     },
     SansMEF<TypeGenreAnnee::IA_Precedente>},
    {"its class links deleted through IServiceRelationClasseMEF",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClasseMEF->NumerosArticlesDeMEFNumero(n); },
     SupprimerParService<IServiceRelationClasseMEF>},
    {"its subject-MEF relations deleted through IServiceRelationMatiereMEF",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationMatiereMEF->NumerosArticlesDeMEFNumero(n); },
     SupprimerParService<IServiceRelationMatiereMEF>},
    {"its forecast-class links deleted through IServiceRelationClassePrevMef",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationClassePrevMef->NumerosArticlesDeMEFNumero(n); },
     SupprimerParService<IServiceRelationClassePrevMef>}};

void TServiceMEF::CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) { ANumeroCree = CreerSurModeleStandard(AMEF); }

void TServiceMEF::Creer(const std::string& ACode, const std::string& ACode2, const std::string& ALibelle,
                        const std::string& ALibelleLong, bool ACreationManuelle, uint32_t& ANumeroCree) {
  // The lambda sets only these five fields. Level, national MEF and head counts keep what the
  // standard creation puts in a new record, and have their own modifiers below.
  ANumeroCree = CreerStandard([&](TypeMEF& m) {
    m.Code = ACode;
    m.Code2 = ACode2;
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.CreationManuelle = ACreationManuelle;
  });
}

void TServiceMEF::Supprimer(uint32_t ANumeroMEF) { SupprimerStandard(ANumeroMEF); }

void TServiceMEF::ModifierLibelleLong(uint32_t ANumeroMEF, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroMEF, [&](TypeMEF& m) { m.LibelleLong = ALibelleLong; });
}

// Works from the MEF's number alone, so the new level must already be in the table when this is
// called. It opens no transaction itself and relies on the one of ModifierNiveau to keep the
// detaching and the creation together.
void TServiceMEF::RecreerStructuresDesRelationsDuMEF(uint32_t ANumeroMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  IPtr<IServiceRelationMatiereMEF> relations = ServiceDeListe<IServiceRelationMatiereMEF>(ListeProxies());
  IPtr<IServiceRelationStructureMatiereMEF> liens = ServiceDeListe<IServiceRelationStructureMatiereMEF>(ListeProxies());
  for (uint32_t r : b.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(ANumeroMEF, true, true)) {
    // A deactivated relation has no structure, nor a mother whose daughters have them.
    TypeRelationMatiereMEF relation;
    // A number that no longer gives a record is skipped; the flag is read only once TryGet has
    // filled the relation.
    if (!b.FRelationMatiereMEF->TryGet(r, relation) || relation.Desactivee) continue;
    // A relation that names itself as mother heads its family. If relation 12 has mother 12 and
    // daughters 13 and 14, 12 is skipped while 13 and 14 pass this test; without daughters, 12
    // carries the structures itself and goes on.
    if (relation.NumeroRelationMere == r &&
        b.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(r) > 0)
      continue;
    // The links are listed for this relation alone and detached before the creation below, which
    // creates only what is needed: links of the former level still in place could pass for the
    // structures wanted.
    const TCardinalDynArray siens = b.FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(r);
    if (!siens.empty()) liens->DetacherStructureTableau(siens, OOT_AnnulerSiErreur);
    relations->CreerSiNecessaireStructurePRVPourDureesDuGenre(r, TousGenresDureePrev);
  }
}

void TServiceMEF::ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) {
  // Checked before the transaction opens, so a refused level leaves the MEF and its structures as
  // they were.
  TXi::VerifierReference(FBaseXiZYV->FNiveau, ANumeroNiveau, true);
  TXiClientServeur<TypeMEF>* table = Table();
  TypeMEF mef = table->Get(ANumeroMEF);
  mef.NumeroNiveau = ANumeroNiveau;
  EnTransaction(*this, [&] {
    // The level is written before the structures are made again, because the rebuild receives no
    // level and depends on the stored one. Reversing the two lines would rebuild for the former
    // level.
    table->ModifierCS(ANumeroMEF, mef);
    RecreerStructuresDesRelationsDuMEF(ANumeroMEF);
  });
}

void TServiceMEF::ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) {
  TXi::VerifierReference(FBaseXiZYV->FMEFGEP, ANumeroMEFGEP, true);
  ModifierStandard(ANumeroMEF, [&](TypeMEF& m) { m.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceMEF::ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) {
  ModifierStandard(ANumeroMEF, [&](TypeMEF& m) { m.EffectifParClasse = AEffectifParClasse; });
}

void TServiceMEF::ModifierEffectif(uint32_t ANumeroMEF, uint32_t AEffectifMEF) {
  TXiClientServeur<TypeMEF>* table = Table();
  TypeMEF mef = table->Get(ANumeroMEF);
  // The former head count is kept before being overwritten, as it is the key that finds the
  // relations to update. Going from 30 to 32, the relations at 30 move to 32 and one at 24 stays.
  // A relation deliberately set to 30 cannot be told from the others and moves too.
  const uint32_t ancien = mef.EffectifMEF;
  mef.EffectifMEF = AEffectifMEF;
  EnTransaction(*this, [&] {
    table->ModifierCS(ANumeroMEF, mef);
    // A relation whose head count was set apart from the MEF's keeps it.
    const TCardinalDynArray relations =
        FBaseXiZYV->FRelationMatiereMEF->NumerosArticlesDeMEFNumeroEtEffectif(ANumeroMEF, ancien);
    // With no relation at the former count, the relation service is not asked for at all.
    if (!relations.empty())
      ServiceDeListe<IServiceRelationMatiereMEF>(ListeProxies())
          ->ModifierEffectifTableau(relations, AEffectifMEF, OOT_AnnulerSiErreur);
  });
}

void TServiceMEF::ModifierCode(uint32_t ANumeroMEF, const std::string& ACode) {
  ModifierStandard(ANumeroMEF, [&](TypeMEF& m) { m.Code = ACode; });
}

void TServiceMEF::ModifierCode2(uint32_t ANumeroMEF, const std::string& ACode2) {
  ModifierStandard(ANumeroMEF, [&](TypeMEF& m) { m.Code2 = ACode2; });
}

// --- the modalities ---------------------------------------------------------------------------------------

const TActionDeclaree TServiceModalite::Actions[1] = {
    {MethodeDe<IServiceModalite>("TraiterCorrespondances"), TypeDroitDe::DE_Modifier}};

void TServiceModalite::CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AModalite);
}

void TServiceModalite::Creer(uint32_t ANumeroModaliteGEP, const std::string& ACode, const std::string& ALibelle,
                             uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeModalite& m) {
    m.NumeroModaliteGEP = ANumeroModaliteGEP;
    m.Code = ACode;
    m.Libelle = ALibelle;
  });
}

void TServiceModalite::Supprimer(uint32_t ANumeroModalite) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeModalite>* table = Table();
  // Both checks come before the transaction: the modality must exist, and it must not be one of
  // the default records, which the second check refuses.
  TXi::VerifierReference(table, ANumeroModalite, false);
  VerifierSupprimable(table, ANumeroModalite);
  EnTransaction(*this, [&] {
    // Its courses take the general-course modality; the refusals are not looked at.
    const TCardinalDynArray cours = b.FCours->NumerosArticlesDeModaliteNumero(ANumeroModalite);
    // The courses are moved before the record is destroyed, so that they do not keep the number of
    // a deleted modality. The full domain makes the replacement hold for every week.
    if (!cours.empty())
      ServiceDeListe<IServiceCours>(ListeProxies())
          ->ModifierModalite(cours, b.FModalite->NumeroCG(), TypeDomaine::DomainePlein());
    table->DetruireCS(ANumeroModalite);
  });
}

void TServiceModalite::ModifierGEPModalite(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) {
  TXi::VerifierReference(Table(), ANumeroModalite, false);
  TXi::VerifierReference(FBaseXiZYV->FModaliteGEP, ANumeroModaliteGEP, true);
  // Verification is turned off so that default modalities can also receive a national number.
  // TraiterCorrespondances needs this, since its first pass leaves out only the empty modality and
  // therefore reaches the general-course one.
  ModifierStandard(
      ANumeroModalite, [&](TypeModalite& m) { m.NumeroModaliteGEP = ANumeroModaliteGEP; },
      TypeVerificationModification::Aucune);
}

void TServiceModalite::ModifierCode(uint32_t ANumeroModalite, const std::string& ACode) {
  // The standard verification stays on here, unlike for the label: the code of a default modality
  // is refused.
  ModifierStandard(ANumeroModalite, [&](TypeModalite& m) { m.Code = ACode; });
}

void TServiceModalite::ModifierLibelle(uint32_t ANumeroModalite, const std::string& ALibelle) {
  // The label of a default modality may be changed.
  ModifierStandard(
      ANumeroModalite, [&](TypeModalite& m) { m.Libelle = ALibelle; }, TypeVerificationModification::Aucune);
}

void TServiceModalite::TraiterCorrespondances() {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiModalite& modalites = *b.FModalite;
  TXiModaliteGEP& nationales = *b.FModaliteGEP;
  EnTransaction(*this, [&] {
    // First pass: each modality to the national one of its code, else to "CG", else to none.
    TCardinalDynArray traitees, sansCorrespondance;
    // This pass modifies modalities but creates none, so the numbers being walked stay valid.
    for (uint32_t m : modalites.NumerosArticles()) {
      if (m == modalites.NumeroArticleVide()) continue;
      const TypeModalite modalite = modalites.Get(m);
      TypeModaliteGEP nationale;
      // Already matched, ignoring case: a local "tp" tied to a national "TP" is left alone, and
      // its national number is not added to the treated list.
      if (nationales.TryGet(modalite.NumeroModaliteGEP, nationale) &&
          EgauxSansCasse(static_cast<std::string>(nationale.Code), static_cast<std::string>(modalite.Code)))
        continue;
      uint32_t g = nationales.NumeroArticleParCode(modalite.Code);
      // A local code unknown nationally falls back on "CG"; g stays 0 only if the national table
      // has neither.
      if (g == 0) g = nationales.NumeroArticleParCode(TypeChaineCourte2("CG"));
      if (g != 0) {
        ModifierGEPModalite(m, g);
        // Several modalities falling back on "CG" add the same number several times; the list is
        // not reduced to distinct numbers.
        traitees.push_back(g);
      } else {
        sansCorrespondance.push_back(m);
      }
    }
    // The partial results of these arrays are not looked at.
    if (!traitees.empty())
      ServiceDeListe<IServiceModaliteGEP>(ListeProxies())->ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
    // Number 0 takes away the national modality. Unlike the single calls of the loop above, this
    // array call continues past an element in error.
    if (!sansCorrespondance.empty()) ModifierGEPTableauModalite(sansCorrespondance, 0, OOT_ContinuerSiErreur);
    // Second pass: a national modality still untreated gets a local one of its code; those of this pass are
    // not marked treated.
    for (uint32_t g : nationales.NumerosArticles()) {
      TypeModaliteGEP nationale;
      // The treated flag is read again from the table, so the marking above must come before this
      // loop: a national modality just taken in the first pass is skipped here.
      if (!nationales.TryGet(g, nationale) || nationale.Traite) continue;
      TypeModalite locale;
      const uint32_t m = modalites.GetNumeroParCode(nationale.Code);
      // The new local modality is tied to its national one from its creation; the number returned
      // in cree is not used further.
      if (m == 0) {
        uint32_t cree = 0;
        Creer(g, static_cast<std::string>(nationale.Code), "", cree);
      } else if (modalites.TryGet(m, locale) && locale.NumeroModaliteGEP == 0) {
        // Reached only when the local modality of that code has no national one. If it is tied to
        // another, for example to 7 while g is 9, it keeps 7 and nothing is created.
        ModifierGEPModalite(m, g);
      }
    }
  });
}

}  // namespace nv
