/*
 * Writes the links that tie classes to subjects and MEFs, and carries changes to a forecast
 * class's MEF links over to its forecast services. Plain creations and deletions go through the
 * standard helpers of the table-service base, while the methods that touch forecast services reach
 * them through the proxy list and group their writes with `EnTransaction`. Subject links can also
 * be derived: the course scan collects subjects per class and hands them to `Construire`, which
 * creates the missing ones. In the forecast methods order matters: the sets of affected services
 * are read before the link changes and applied after it.
 */
#include "services/timetable/services_relations_classe.h"

#include <exception>

#include "core/domaine.h"
#include "core/garde_echec.h"
#include "model/params/requetes_previsionnels.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/service_service_previsionnel.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationClasseMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationClasseMEF)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationClassePrevMef)

namespace {

using O = TypeOptionOperationTableau;
using GR = TypeGenreRessource;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

constexpr const char* MEFs = "FMEF";

}  // namespace

// --- a class's subjects -----------------------------------------------------------------------------------

const TActionDeclaree TServiceRelationClasseMatiere::Actions[1] = {
    {MethodeDe<IServiceRelationClasseMatiere>("Construire"), TypeDroitDe::DE_Creer}};

void TServiceRelationClasseMatiere::CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationClasseMatiere);
}

// The lambda fills just the three values, on a record that `CreerStandard` supplies and then
// creates. `Construire` comes through here too, so a rule added here also applies to links built
// in bulk.
void TServiceRelationClasseMatiere::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids,
                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationClasseMatiere& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMatiere = ANumeroMatiere;
    r.Poids = APoids;
  });
}

void TServiceRelationClasseMatiere::Supprimer(uint32_t ANumeroRelationClasseMatiere) {
  SupprimerStandard(ANumeroRelationClasseMatiere);
}

// No verification is asked for because the class and the subject of the link stay as they were;
// the weight is the one field that changes.
void TServiceRelationClasseMatiere::ModifierPoids(uint32_t ANumeroRelationClasseMatiere, uint32_t APoids) {
  ModifierStandard(
      ANumeroRelationClasseMatiere, [&](TypeRelationClasseMatiere& r) { r.Poids = APoids; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationClasseMatiere::Construire(uint32_t ANumeroClasse, const TCardinalDynArray& ATableauMatieres) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // This check stands outside the `try`, so a failure on the class reaches the caller at once.
  // Inside the loop it would be absorbed once per subject and go unnoticed.
  TXi::VerifierReference(b.FClasse, ANumeroClasse, false);
  TXiRelationClasseMatiere& liens = *b.FRelationClasseMatiere;
  // A creation refused is absorbed into a result that nobody reads; the other subjects are still linked.
  IPtr<TResultatOperationTableau> absorbes = NouveauResultatTableau(TypeOperationTableau::Creation);
  absorbes->FTableXi = Table();
  for (uint32_t matiere : ATableauMatieres) {
    // The lookup is redone on each turn, so it also sees the links this very call has made. With
    // subjects 5, 5, 7 and no link yet, the first 5 is created, the second is found and skipped,
    // and 7 is created.
    if (liens.Existe(liens.NumeroParClasseEtMatiere(ANumeroClasse, matiere))) continue;
    try {
      uint32_t cree = 0;
      Creer(ANumeroClasse, matiere, 1, cree);
    } catch (const EResultat& e) {
      // The failure is recorded against the subject's number with the continue option, which is
      // what lets the loop go on to the next subject.
      absorbes->GererException(e, matiere, O::OOT_ContinuerSiErreur);
    } catch (const std::exception& e) {
      absorbes->GererException(e, matiere, O::OOT_ContinuerSiErreur);
    }
  }
}

void TServiceRelationClasseMatiere::CreerParDefautSelonCours() {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiCours& cours = *b.FCours;
  // The full domain is given to both the resource and the subject lookups, so a class attending a
  // course during only part of the domain still counts.
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  // Each subject a normal course teaches a class, or a part of the class, is linked to the class.
  auto matieres = [&](uint32_t ACours, GR AGenre, uint32_t ARessource) {
    ListeCardinal liste;
    b.FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(ACours, AGenre, ARessource, false,
                                                                                    annee, liste);
    return liste.ToArray();
  };
  // The scan reads courses through a table that callers may have positioned, so its current record
  // is saved first. It is put back by the guard if an exception leaves the block, or by the call
  // after the block otherwise; keep both paths when adding an exit.
  cours.SauverCourant();
  {
    auto restauration = EnCasDEchec([&] { cours.RestaurerCourant(); });
    for (uint32_t c : cours.NumerosArticles()) {
      TypeCours article;
      // A course that can't be read is passed over in the same way as one with another status.
      if (!cours.TryGet(c, article) || article.StatutCours != TypeStatutCours::EnseignementNormal) continue;
      for (uint32_t classe : b.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(c, GR::Classe, annee))
        Construire(classe, matieres(c, GR::Classe, classe));
      // Subjects are looked up for the part, but the link goes to the class that owns it: if part
      // 12 of class 3 is taught subject 7, class 3 gets subject 7.
      for (uint32_t partie : b.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(c, GR::PartieDivision, annee))
        Construire(b.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(partie),
                   matieres(c, GR::PartieDivision, partie));
    }
  }
  cours.RestaurerCourant();
}

// --- a class's MEFs ---------------------------------------------------------------------------------------

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationClasseMEF);
}

// One record is written and no other service is called, so no transaction is opened here, unlike
// the forecast links below.
void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMEF = ANumeroMEF;
  });
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
  SupprimerStandard(ANumeroRelationClasseMEF);
}

// --- the forecast classes' MEFs ----------------------------------------------------------------------------

void TServiceRelationClassePrevMef::CreerSurModele(TypeRelationClassePrevMef& ARelationClassePrevMef,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationClassePrevMef);
}

void TServiceRelationClassePrevMef::Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
                                          uint32_t& ANumeroCree) {
  TXiClientServeur<TypeRelationClassePrevMef>* table = Table();
  TypeRelationClassePrevMef lien;
  table->InitialiserArticle_(&lien);
  lien.NumeroClassePrev = ANumeroClassePrev;
  lien.NumeroMef = ANumeroMEF;
  lien.Effectif = AEffectif;
  // References are checked before the transaction opens, so a wrong class or MEF number is
  // reported before anything is written.
  table->ExceptionSurReferencesInvalides_(&lien);
  EnTransaction(*this, [&] {
    ANumeroCree = CreerSurModeleStandard(lien);
    ServiceDeListe<IServiceServicePrevisionnel>(ListeProxies())
        ->CreerDeMEFPourClassePrev(ANumeroMEF, ANumeroClassePrev);
  });
}

void TServiceRelationClassePrevMef::Supprimer(uint32_t ANumeroRelationClassePrevMef) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationClassePrevMef>* table = Table();
  const TypeRelationClassePrevMef lien = table->Get(ANumeroRelationClassePrevMef);
  const uint32_t classe = lien.NumeroClassePrev;
  const uint32_t mef = lien.NumeroMef;
  EnTransaction(*this, [&] {
    // Read before any deletion, while the link still counts; the set could differ once links and
    // services start to go.
    const EnsembleCardinal complets =
        b.FRequetesPrevisionnels->EnsembleServicesDEffectifCompletDeClassePrevNumero(classe);
    IPtr<IServiceServicePrevisionnel> services = ServiceDeListe<IServiceServicePrevisionnel>(ListeProxies());
    IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liensMEF =
        ServiceDeListe<IServiceRelationServicePrevisionnelMatiereMEF>(ListeProxies());
    TXiRelationServicePrevisionnelMatiereMEF& liensServices = *b.FRelationServicePrevisionnelMatiereMEF;
    for (uint32_t s : b.FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(classe, true)) {
      // The service's relations of the MEF leave it; a service of that MEF alone goes.
      TCardinalDynArray aSupprimer;
      // Starts true and falls at the first relation of another MEF. When MEF 4 is removed, a
      // service with relations of MEFs 4 and 9 loses the first and stays, while one with only MEF
      // 4 goes. A service with no relation keeps the flag true and goes as well.
      bool toutDuMEF = true;
      for (uint32_t r : liensServices.NumerosRelationsMatiereMEFDeServicePrevNumero(s)) {
        if (b.FRelationMatiereMEF->Get(r).NumeroMEF != mef) {
          toutDuMEF = false;
          continue;
        }
        // 0 means that the service has no link record for this relation, so there is nothing to
        // delete for it.
        if (const uint32_t l = liensServices.NumeroArticleParServiceEtRelation(s, r); l != 0) aSupprimer.push_back(l);
      }
      if (!aSupprimer.empty()) liensMEF->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
      // The list of services was taken before the loop began deleting, hence the existence test
      // just before the call.
      if (toutDuMEF && b.FServicePrevisionnel->Existe(s)) services->Supprimer(s);
    }
    table->DetruireCS(ANumeroRelationClassePrevMef);
    // The services that took the class's full head count and remain get the default of their root.
    TCardinalDynArray restants;
    // The set predates the loop, so it can name services just deleted. If it held 10 and 11 and
    // the loop removed 11, only 10 is passed on.
    for (uint32_t s : complets)
      if (b.FServicePrevisionnel->Existe(s)) restants.push_back(s);
    if (!restants.empty())
      services->ModifierEffectifTableau(restants, EffectifParDefautDeLAncetre, OOT_AnnulerSiErreur);
  });
}

void TServiceRelationClassePrevMef::ModifierEffectif(uint32_t ANumeroRelationClassePrevMef, uint32_t AEffectif) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationClassePrevMef>* table = Table();
  TypeRelationClassePrevMef lien = table->Get(ANumeroRelationClassePrevMef);
  lien.Effectif = AEffectif;
  const uint32_t classe = lien.NumeroClassePrev;
  EnTransaction(*this, [&] {
    // Before the change: the services taking the full head count, and those of the class's head count.
    const EnsembleCardinal complets =
        b.FRequetesPrevisionnels->EnsembleServicesDEffectifCompletDeClassePrevNumero(classe);
    TCardinalDynArray memeEffectif;
    // A service found in both sets is kept in the first only; otherwise the second update would
    // replace its root's default with a fixed number.
    for (uint32_t s : b.FRequetesPrevisionnels->EnsembleServicesDeMemeEffectifDeClassePrevNumero(classe))
      if (!complets.Contains(s)) memeEffectif.push_back(s);
    table->ModifierCS(ANumeroRelationClassePrevMef, lien);
    IPtr<IServiceServicePrevisionnel> services = ServiceDeListe<IServiceServicePrevisionnel>(ListeProxies());
    if (complets.Count() > 0)
      services->ModifierEffectifTableau(complets.ToArray(), EffectifParDefautDeLAncetre, OOT_AnnulerSiErreur);
    // The count is read again after the write, and `AEffectif` isn't used directly, because it
    // covers one MEF whereas these services follow the figure of the whole class.
    if (!memeEffectif.empty())
      services->ModifierEffectifTableau(memeEffectif, b.FRelationClassePrevMef->EffectifDeLaClassePrevNumero(classe),
                                        OOT_AnnulerSiErreur);
  });
}

}  // namespace nv
