/*
 * Creates, changes and deletes the national records (constants, disciplines, divisions, groups,
 * subjects, MEF, modalities, other teaching hours) and their links to the product's own data.
 * Plain changes come from two macros that both end in `ModifierStandard`, the second checking a
 * reference first. A cascade entry pairs a selector, which reads the numbers of the dependent
 * records, with an action that hands those numbers to the service in charge of them, either to
 * clear the link or to delete the record. Dependants are reached through services found in the
 * proxy list rather than written in their tables directly. Subject deletion and the transfer of
 * modalities spell out their own transaction because their steps must follow a set order.
 */
#include "services/shared/services_gep.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceConstanteGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDisciplineGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDivisionGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGroupeGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMatiereGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMEFGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMEFStat4GEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceModaliteGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereMatiereGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAHE)

namespace {

using O = TypeOptionOperationTableau;

// A creation from a model record: references checked by the table, the stored record given back.
template <class T>
uint32_t CreerModele(TXiClientServeur<T>* ATable, T& AArticle) {
  // A number of 0 means that no record was created. The failure call must not return, since the
  // next line would otherwise read record 0.
  const uint32_t numero = ATable->CreerCS(AArticle);
  if (numero == 0) DeclencherCreationImpossible(ATable);
  // The caller's record is overwritten with the one read back, so it shows what the table holds
  // rather than what was passed in.
  AArticle = ATable->Get(numero);
  return numero;
}

void JournaliserModaliteNonTransferee(const std::string& ACode, const std::string& ARaison) {
  // When no event log is available the entry is simply dropped: the transfer that calls this goes
  // on either way.
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalServices, PrioriteAnomalie,
                               FormaterMessage(MsgModaliteGEPNonTransferee, {ACode}), ARaison, 1);
}

}  // namespace

// The plain modifications: the record read, the field set, the record written back.
#define NV_MODIFIER_GEP(Service, Methode, Champ, Type)                  \
  void Service::Methode(uint32_t ANumero, Type AValeur) {               \
    ModifierStandard(ANumero, [&](TArticle& a) { a.Champ = AValeur; }); \
  }
// The same after the check of the reference set (AZero: whether 0, no record, is allowed).
#define NV_MODIFIER_GEP_REFERENCE(Service, Methode, Champ, TableReference, AZero) \
  void Service::Methode(uint32_t ANumero, uint32_t AValeur) {                     \
    TXi::VerifierReference(FBaseXiDRV->TableReference, AValeur, AZero);           \
    ModifierStandard(ANumero, [&](TArticle& a) { a.Champ = AValeur; });           \
  }

// --- constants ----------------------------------------------------------------------------------------

void TServiceConstanteGEP::CreerSurModele(TypeConstanteGEP& AConstanteGEP, uint32_t& ANumeroCree) {
  // `ANumeroCree` is assigned only once the creation has returned; if it throws, the caller's
  // variable keeps its former value. The other creations below behave the same way.
  ANumeroCree = CreerSurModeleStandard(AConstanteGEP);
}
void TServiceConstanteGEP::Supprimer(uint32_t ANumeroConstanteGEP) { SupprimerStandard(ANumeroConstanteGEP); }
// The numbers of the whole table are gathered first and then take the same path as an array
// deletion, with `AOption` passed on unchanged. An empty table gives an empty list.
IPtr<IResultat> TServiceConstanteGEP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableauStandard(Table()->NumerosArticles(), AOption);
}
// Expands to a method taking `(uint32_t ANumero, uint32_t AValeur)` whose lambda sets
// `a.NombreSemainesAnnuelles`. The macro's last argument is the full parameter type, which is why
// text fields pass `const std::string&`. `TArticle` is looked up in the service's own class, so a
// service using the macro has to provide that type.
NV_MODIFIER_GEP(TServiceConstanteGEP, ModifierNombreSemainesAnnuelles, NombreSemainesAnnuelles, uint32_t)

// --- disciplines --------------------------------------------------------------------------------------

void TServiceDisciplineGEP::CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerModele(Table(), ADisciplineGEP);
}
void TServiceDisciplineGEP::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  TypeDisciplineGEP article{};
  // The initial values go in before the name: initialising afterwards could overwrite it.
  Table()->InitialiserArticle_(&article);
  article.Nom = ANom;
  // The stored record is read back into the local `article` and dropped; only its number reaches
  // the caller.
  ANumeroCree = CreerModele(Table(), article);
}
NV_MODIFIER_GEP(TServiceDisciplineGEP, ModifierLibelle, Libelle, const std::string&)

// --- divisions ----------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceDivisionGEP::Cascades[8] = {
    {"the pupils of the division's name lose it through IServiceEleve",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleve->NumerosArticlesDeDivisionGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       // These pupils hold the division's name and not its number, so a text is written here where
       // the other link-clearing entries write 0.
       ServiceDeListe<IServiceEleve>(l)->ModifierNomDivisionGEPTableau(eleves, "", O::OOT_AnnulerSiErreur);
     }},
    {"the national pupils of the division lose it through IServiceEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDeDivisionNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       // 0 stands for no division. `OOT_AnnulerSiErreur` makes the array one unit: one refused
       // pupil is not skipped while the others are changed, unlike the deletion of the parts
       // further down.
       ServiceDeListe<IServiceEleveGEP>(l)->ModifierDivisionGEPTableau(eleves, 0, O::OOT_AnnulerSiErreur);
     }},
    {"the classes of the division lose it through IServiceClasse, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FClasse->NumerosArticlesDeDivisionGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& classes) {
       // The service is looked up once for the whole list. The classes are then changed one at a
       // time, and an exception from one of them ends the loop and leaves the cascade.
       IPtr<IServiceClasse> service = ServiceDeListe<IServiceClasse>(l);
       for (uint32_t classe : classes) service->ModifierDivisionGEP(classe, 0);
     }},
    {"the class parts of the division lose it through IServicePartieDeClasse, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FPartieDeClasse->NumerosArticlesDeDivisionGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& parties) {
       IPtr<IServicePartieDeClasse> service = ServiceDeListe<IServicePartieDeClasse>(l);
       for (uint32_t partie : parties) service->ModifierDivisionGEP(partie, 0);
     }},
    {"the division-MEF links deleted through IServiceRelationDivisionMEFGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationDivisionMEFGEP->NumerosArticlesDeDivisionNumero(n); },
     SupprimerParService<IServiceRelationDivisionMEFGEP>},
    {"a whole division's parts deleted through IServiceDivisionGEP, a refused part staying",
     [](TBaseXiDrv& b, uint32_t n) {
       // Parts are deleted by this same service, so a part must answer with an empty list here:
       // the cascade goes down from a whole division to its parts and no further. The division is
       // read from the base by number, so its record must still exist when this selector runs.
       if (b.FDivisionGEP->Get(n).Partie) return TCardinalDynArray();
       return Produit(b).FRelationGroupeDivisionGEP->NumerosPartiesGEPDeDivisionGEPNumero(n);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& parties) {
       // Refusals are tolerated here, which is why the returned result is not read: a part that
       // cannot go stays, and the others are still deleted. The next entry relies on this and
       // removes the link that such a part still has to the division, so the two entries must stay
       // in this order.
       ServiceDeListe<IServiceDivisionGEP>(l)->SupprimerTableau(parties, O::OOT_ContinuerSiErreur);
     }},
    {"the group-division links of the division, and its links to the parts that stayed, deleted through "
     "IServiceRelationGroupeDivisionGEP",
     [](TBaseXiDrv& b, uint32_t n) {
       // A division can stand on either side of a link, so two queries are joined. For division
       // 12, if links 40 and 41 have it as their division and link 55 has it on the group side,
       // the result is 40, 41, 55. The group-side number alone is ambiguous, because it may also
       // be a group's number (see the cascades of groups); the kind `tgr_ClassePartie` keeps the
       // links of a group numbered 12 out of the list.
       TXiRelationGroupeDivisionGEP* liens = Produit(b).FRelationGroupeDivisionGEP;
       TCardinalDynArray numeros = liens->NumerosArticlesDeDivisionNumero(n);
       // A refused part keeps its link to the division, which refers to the division: it goes too.
       const TCardinalDynArray parties =
           liens->NumerosArticlesDeGroupeNumeroEtGenre(n, TypeGenreRelationRessourceGEP::tgr_ClassePartie);
       numeros.insert(numeros.end(), parties.begin(), parties.end());
       return numeros;
     },
     SupprimerParService<IServiceRelationGroupeDivisionGEP>},
    {"the national services of the division deleted through IServiceServiceGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServiceGEP->NumerosArticlesDeDivisionGEPNumero(n); },
     SupprimerParService<IServiceServiceGEP>}};

void TServiceDivisionGEP::CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADivisionGEP);
}
void TServiceDivisionGEP::Supprimer(uint32_t ANumeroDivisionGEP) { SupprimerStandard(ANumeroDivisionGEP); }

// Puts parts before whole divisions, because deleting a whole division also deletes its parts and
// a part listed later would already be gone. Within each of the two sets the names run backwards.
// Given 3 (whole, "A"), 99 (no such record), 7 (part, "A1") and 5 (part, "A2"), the sort gives 3,
// 7, 5, the reversal 5, 7, 3, and the result is 5, 7, 3, 99.
TCardinalDynArray TServiceDivisionGEP::OrdreDeSuppression(const TCardinalDynArray& ANumeros) {
  TXiClientServeur<TypeDivisionGEP>* table = Table();
  std::vector<std::pair<uint32_t, TypeDivisionGEP>> vivants;
  TCardinalDynArray absents;
  for (uint32_t numero : ANumeros) {
    // 0 and numbers without a record are set aside, as there is no record to read a sort key from.
    if (numero != 0 && table->Existe(numero))
      vivants.emplace_back(numero, table->Get(numero));
    else
      absents.push_back(numero);
  }
  // `Partie` is the first key and false sorts before true, so whole divisions lead here and end up
  // last after the reversal. The records compared are the copies taken above, so the table is not
  // read again during the sort.
  std::stable_sort(vivants.begin(), vivants.end(), [](const auto& a, const auto& b) {
    if (a.second.Partie != b.second.Partie) return a.second.Partie < b.second.Partie;
    return ComparerTextesLocale(a.second.Nom.VersChaine(), b.second.Nom.VersChaine(), false) < 0;
  });
  TCardinalDynArray ordre;
  // Reading backwards also reverses ties: of two divisions with the same `Partie` and equal names,
  // the one given last comes out first.
  for (auto it = vivants.rbegin(); it != vivants.rend(); ++it) ordre.push_back(it->first);
  // The missing numbers are kept, at the end, so that the deletion still receives every number the
  // caller asked for and can answer for it.
  ordre.insert(ordre.end(), absents.begin(), absents.end());
  return ordre;
}

IPtr<IResultat> TServiceDivisionGEP::SupprimerTableau(const TCardinalDynArray& ATableauDivisionsGEP,
                                                      TypeOptionOperationTableau AOption) {
  // The whole order is settled before the first deletion. Whether a number exists is therefore
  // judged on the state at the start, not after the cascades of earlier divisions.
  return SupprimerTableauStandard(OrdreDeSuppression(ATableauDivisionsGEP), AOption);
}
// Among the references below, 0 is accepted for the main teacher and for the contract, where it
// removes the link, but not for the base establishment, which a division must have. The check
// precedes the change, so a refused number leaves the record as it was.
NV_MODIFIER_GEP(TServiceDivisionGEP, ModifierNom, Nom, const std::string&)
NV_MODIFIER_GEP(TServiceDivisionGEP, ModifierEffectif, Effectif, uint32_t)
NV_MODIFIER_GEP_REFERENCE(TServiceDivisionGEP, ModifierProfesseurGEP, NumeroProfPrincipal, FProfesseurGEP, true)
NV_MODIFIER_GEP(TServiceDivisionGEP, ModifierTraite, Traite, bool)
NV_MODIFIER_GEP(TServiceDivisionGEP, ModifierANFF, ANFF, const std::string&)
NV_MODIFIER_GEP_REFERENCE(TServiceDivisionGEP, ModifierEtablissementBase, NumeroEtablissementBase, FEtablissementBase,
                          false)
NV_MODIFIER_GEP_REFERENCE(TServiceDivisionGEP, ModifierContrat, NumeroContrat, FContrat, true)

// --- groups -------------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceGroupeGEP::Cascades[4] = {
    {"the product's groups of the national group lose it through IServiceGroupe, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FGroupe->NumerosArticlesDeGroupeGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& groupes) {
       IPtr<IServiceGroupe> service = ServiceDeListe<IServiceGroupe>(l);
       // 0 unlinks the product's group, which itself remains; the three entries that follow delete
       // their records instead.
       for (uint32_t groupe : groupes) service->ModifierGEPGroupe(groupe, 0);
     }},
    {"the group-division links of the group as a component deleted through IServiceRelationGroupeDivisionGEP",
     [](TBaseXiDrv& b, uint32_t n) {
       // The kind is needed because the same column also holds division numbers, for the links of
       // kind `tgr_ClassePartie`. Without it, deleting group 12 would also take the links of a
       // part numbered 12.
       return Produit(b).FRelationGroupeDivisionGEP->NumerosArticlesDeGroupeNumeroEtGenre(
           n, TypeGenreRelationRessourceGEP::tgr_GroupeComposante);
     },
     SupprimerParService<IServiceRelationGroupeDivisionGEP>},
    {"the group-pupil links deleted through IServiceRelationGroupeEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationGroupeEleveGEP->NumerosArticlesDeGroupeGEPNumero(n); },
     SupprimerParService<IServiceRelationGroupeEleveGEP>},
    {"the national services of the group deleted through IServiceServiceGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServiceGEP->NumerosArticlesDeGroupeGEPNumero(n); },
     SupprimerParService<IServiceServiceGEP>}};

void TServiceGroupeGEP::CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AGroupeGEP);
}
void TServiceGroupeGEP::Creer(uint32_t ANumeroEtablissementBase, const std::string& ANom, uint32_t& ANumeroCree) {
  // Only the establishment and the name come from the caller. The lambda works on the record
  // `CreerStandard` hands it, and the other fields stay as they are there.
  ANumeroCree = CreerStandard([&](TypeGroupeGEP& a) {
    a.NumeroEtablissementBase = ANumeroEtablissementBase;
    a.Nom = ANom;
  });
}
void TServiceGroupeGEP::Supprimer(uint32_t ANumeroGroupeGEP) { SupprimerStandard(ANumeroGroupeGEP); }
// The reference rules are those of divisions: a base establishment is required, while a contract
// number of 0 means none.
NV_MODIFIER_GEP(TServiceGroupeGEP, ModifierNom, Nom, const std::string&)
NV_MODIFIER_GEP(TServiceGroupeGEP, ModifierEffectif, Effectif, uint32_t)
NV_MODIFIER_GEP(TServiceGroupeGEP, ModifierTraite, Traite, bool)
NV_MODIFIER_GEP(TServiceGroupeGEP, ModifierANFF, ANFF, const std::string&)
NV_MODIFIER_GEP_REFERENCE(TServiceGroupeGEP, ModifierEtablissementBase, NumeroEtablissementBase, FEtablissementBase,
                          false)
NV_MODIFIER_GEP_REFERENCE(TServiceGroupeGEP, ModifierContrat, NumeroContrat, FContrat, true)

// --- subjects -----------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceMatiereGEP::Cascades[3] = {
    {"the pupil-subject links deleted through IServiceRelationMatiereEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationMatiereEleveGEP->NumerosArticlesDeMatiereGEPNumero(n);
     },
     SupprimerParService<IServiceRelationMatiereEleveGEP>},
    {"the subject-MEF links deleted through IServiceRelationMatiereMEFGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationMatiereMEFGEP->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParService<IServiceRelationMatiereMEFGEP>},
    {"the national services of the subject deleted through IServiceServiceGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServiceGEP->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParService<IServiceServiceGEP>}};

void TServiceMatiereGEP::CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AMatiereGEP);
}
// The links to the product's subjects are not in the cascade table because their fate depends on
// `ADeleteRelationGEP`, which a cascade entry has no way to receive. They are handled here first,
// then come the declared cascades, then the record.
void TServiceMatiereGEP::Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  TXiClientServeur<TypeMatiereGEP>* table = Table();
  // Refuses 0 and unknown numbers before any transaction is opened.
  TXi::VerifierReference(table, ANumeroMatiereGEP, false);
  // Links, cascades and deletion share one transaction, so that a refusal in a late step does not
  // leave the subject in place with its links already gone.
  EnTransaction(CreerTransaction(false), [&] {
    const TCardinalDynArray liens =
        FBaseXiDRV->FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereGEPNumero(ANumeroMatiereGEP);
    // Without links the service is not even looked up.
    if (!liens.empty()) {
      IPtr<IServiceRelationMatiereMatiereGEP> service =
          ServiceDeListe<IServiceRelationMatiereMatiereGEP>(ListeProxies());
      // When true, the links disappear. When false they are kept and only lose their number of
      // national subject, as `DeferencerGEP` does for a single link, so the code and the
      // `MatriculeMatiereGEP` text they carry remain.
      if (ADeleteRelationGEP)
        service->SupprimerTableau(liens, O::OOT_AnnulerSiErreur);
      else
        service->DeferencerGEPTableau(liens, O::OOT_AnnulerSiErreur);
    }
    // Runs while the subject still exists, since the selectors search for dependants by its
    // number.
    ExecuterCascades(Cascades, *FBaseXiDRV, ListeProxies(), ANumeroMatiereGEP);
    // Last, once nothing handled above refers to the subject any more.
    table->DetruireCS(ANumeroMatiereGEP);
  });
}
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierMatricule, Matricule, const std::string&)
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierCode, Code, const std::string&)
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierLibelle, Libelle, const std::string&)
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierLibelleLong, LibelleLong, const std::string&)
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierETP, ETP, bool)
NV_MODIFIER_GEP(TServiceMatiereGEP, ModifierTraite, Traite, bool)
NV_MODIFIER_GEP_REFERENCE(TServiceMatiereGEP, ModifierEtablissementBase, NumeroEtablissementBase, FEtablissementBase,
                          false)

// --- MEF ----------------------------------------------------------------------------------------------

namespace {
// The national pupils whose MEF of that year is this one get none.
template <TypeGenreAnnee Annee>
constexpr TCascadeDeclaree CascadeMEFEleves(const char* ADescription) {
  // The year is a template argument and not a parameter, so both lambdas can use it without
  // capturing anything. An instance for `IA_EnCours` finds the pupils whose MEF of the current
  // year is this one and clears that year only; their MEF of the previous year is left to the
  // other instance.
  return {ADescription,
          [](TBaseXiDrv& b, uint32_t n) {
            return Produit(b).FEleveGEP->NumerosArticlesDeMEFNumero(n, TypeGenresAnnees{Annee});
          },
          [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
            ServiceDeListe<IServiceEleveGEP>(l)->ModifierMEFGEPTableau(eleves, 0, Annee, O::OOT_AnnulerSiErreur);
          }};
}
}  // namespace

// A pupil with the same MEF in both years is met by both year entries, each clearing its own year.
// The product's MEF and the pupils survive without the link, whereas the link records of the last
// two entries are deleted.
const TCascadeDeclaree TServiceMEFGEP::Cascades[5] = {
    {"the product's MEF of the national MEF lose it through IServiceMEF",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FMEF->NumerosArticlesDeMEFGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& mefs) {
       ServiceDeListe<IServiceMEF>(l)->ModifierMEFGEPTableau(mefs, 0, O::OOT_AnnulerSiErreur);
     }},
    CascadeMEFEleves<TypeGenreAnnee::IA_EnCours>("the national pupils of the MEF this year lose it"),
    CascadeMEFEleves<TypeGenreAnnee::IA_Precedente>("the national pupils of the MEF last year lose it"),
    {"the division-MEF links deleted through IServiceRelationDivisionMEFGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationDivisionMEFGEP->NumerosArticlesDeMEFNumero(n); },
     SupprimerParService<IServiceRelationDivisionMEFGEP>},
    {"the subject-MEF links deleted through IServiceRelationMatiereMEFGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationMatiereMEFGEP->NumerosArticlesDeMEFNumero(n); },
     SupprimerParService<IServiceRelationMatiereMEFGEP>}};

void TServiceMEFGEP::CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AMEFGEP);
}
void TServiceMEFGEP::Supprimer(uint32_t ANumeroMEFGEP) { SupprimerStandard(ANumeroMEFGEP); }
NV_MODIFIER_GEP(TServiceMEFGEP, ModifierMatricule, Matricule, const std::string&)
NV_MODIFIER_GEP(TServiceMEFGEP, ModifierLibelle, Libelle, const std::string&)
NV_MODIFIER_GEP(TServiceMEFGEP, ModifierLibelleLong, LibelleLong, const std::string&)
NV_MODIFIER_GEP(TServiceMEFGEP, ModifierEffectif, Effectif, uint32_t)
void TServiceMEFGEP::ModifierNumeroMEFStat4(uint32_t ANumeroMEFGEP, uint32_t ANumeroMEFStat4) {
  // Does not use the reference macro: the changed copy is checked as a whole by the table before
  // it is written. Nothing is stored if that check throws.
  TXiClientServeur<TypeMEFGEP>* table = Table();
  const TypeMEFGEP stocke = table->Get(ANumeroMEFGEP);
  TypeMEFGEP article = stocke;
  article.NumeroMEFStat4 = ANumeroMEFStat4;
  table->ExceptionSurReferencesInvalides_(&article);
  // The check receives the record by address; this puts the stored `Ident` back so that the write
  // carries the identity of the record being changed, whatever the check did to the copy.
  article.Ident = stocke.Ident;
  table->ModifierCS(ANumeroMEFGEP, article);
}

// --- MEF statistics codes -----------------------------------------------------------------------------

const TCascadeDeclaree TServiceMEFStat4GEP::Cascades[1] = {
    {"the national MEF of the code lose it through IServiceMEFGEP",
     [](TBaseXiDrv& b, uint32_t n) { return b.FMEFGEP->NumerosArticlesDeMEFStat4Numero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& mefs) {
       // The MEF stay and only lose their code, through 0. Their table is read straight from the
       // base passed in, not through `Produit`, because national MEF are not among the product's
       // own tables.
       ServiceDeListe<IServiceMEFGEP>(l)->ModifierNumeroMEFStat4TableauMEFsGEP(mefs, 0, O::OOT_AnnulerSiErreur);
     }}};

void TServiceMEFStat4GEP::CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AMEFStat4GEP);
}
void TServiceMEFStat4GEP::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeMEFStat4GEP& a) { a.Code = ACode; });
}
void TServiceMEFStat4GEP::Supprimer(uint32_t ANumeroMEFStat4GEP) { SupprimerStandard(ANumeroMEFStat4GEP); }
NV_MODIFIER_GEP(TServiceMEFStat4GEP, ModifierIndemnitePP, IndemnitePP, bool)

// --- modalities ---------------------------------------------------------------------------------------

const TActionDeclaree TServiceModaliteGEP::Actions[1] = {
    {MethodeDe<IServiceModaliteGEP>("TransfererVersZyV"), TypeDroitDe::DE_Modifier}};
// The two dependants are treated differently: the product's modalities remain and lose their link,
// while national services are deleted with the modality.
const TCascadeDeclaree TServiceModaliteGEP::Cascades[2] = {
    {"the product's modalities of the national modality lose it through IServiceModalite",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FModalite->NumerosArticlesDeModaliteGEPNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& modalites) {
       ServiceDeListe<IServiceModalite>(l)->ModifierGEPTableauModalite(modalites, 0, O::OOT_AnnulerSiErreur);
     }},
    {"the national services of the modality deleted through IServiceServiceGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServiceGEP->NumerosArticlesDeModaliteNumero(n); },
     SupprimerParService<IServiceServiceGEP>}};

void TServiceModaliteGEP::CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AModaliteGEP);
}
void TServiceModaliteGEP::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeModaliteGEP& a) { a.Code = ACode; });
}
void TServiceModaliteGEP::Supprimer(uint32_t ANumeroModaliteGEP) { SupprimerStandard(ANumeroModaliteGEP); }
NV_MODIFIER_GEP(TServiceModaliteGEP, ModifierTraite, Traite, bool)
NV_MODIFIER_GEP(TServiceModaliteGEP, ModifierCoEns, CoEns, bool)

void TServiceModaliteGEP::TransfererVersZyV() {
  // Copies the national modalities into the product's. The product's table is only read here, for
  // the lookups by code; the writing goes through `IServiceModalite`.
  TXiModalite* produit = BaseXiZYV()->FModalite;
  IPtr<IServiceModalite> modalites = ServiceDeListe<IServiceModalite>(ListeProxies());
  // The outer transaction holds the whole transfer. What throws outside the inner `try` (the
  // default modality, the marking, the final matching) ends it all, whereas a single refused
  // modality does not.
  EnTransaction(CreerTransaction(false), [&] {
    // A lookup answering 0 means that no modality has this code. Looking before creating keeps a
    // repeated transfer from adding another one. The new modality is tied to no national one,
    // hence the first argument 0.
    if (produit->GetNumeroParCode(TypeChaineCourte2("")) == 0) {
      uint32_t vide = 0;
      modalites->Creer(0, "", "", vide);
    }
    TCardinalDynArray transferees;
    // `Traite` is not consulted, so modalities already marked go through again; the lookup by code
    // then finds the existing product modality instead of creating a second one.
    for (uint32_t numero : Table()->NumerosArticles()) {
      // Declared outside the `try` so that the handlers can name the modality. It is still empty
      // if reading the record is what failed.
      std::string code;
      // Each in its own nested transaction: a refused copy leaves nothing behind, and is journalled.
      try {
        code = Table()->Get(numero).Code.VersChaine();
        EnTransaction(CreerTransaction(false), [&] {
          // With national modality 7 of code "CG": if the product has modality 3 under that code,
          // 3 is linked to 7; if the lookup gives 0, a modality "CG" already linked to 7 is
          // created. The number created is not needed afterwards.
          const uint32_t existante = produit->GetNumeroParCode(TypeChaineCourte2(code));
          if (existante != 0) {
            modalites->ModifierGEPModalite(existante, numero);
          } else {
            uint32_t creee = 0;
            modalites->Creer(numero, code, "", creee);
          }
        });
        // Reached only when the nested transaction has ended without an exception, so a refused
        // modality is never marked as treated.
        transferees.push_back(numero);
      } catch (const std::exception& e) {
        // The exception stops here: it is journalled and the loop moves on to the next modality.
        JournaliserModaliteNonTransferee(code, e.what());
      } catch (...) {
        // Anything not derived from `std::exception` has no message to give, so the entry carries
        // the code alone.
        JournaliserModaliteNonTransferee(code, "");
      }
    }
    // A failure to mark one modality does not undo its transfer or stop the others, hence
    // `OOT_ContinuerSiErreur`. With nothing transferred the call is skipped.
    if (!transferees.empty()) ModifierTraiteTableau(transferees, true, O::OOT_ContinuerSiErreur);
    // Comes after the loop so that it works on the links just written, and inside the outer
    // transaction so that its failure takes the transfer back too.
    modalites->TraiterCorrespondances();
  });
}

// --- links of subjects to national subjects -----------------------------------------------------------

const TActionDeclaree TServiceRelationMatiereMatiereGEP::Actions[2] = {
    {MethodeDe<IServiceRelationMatiereMatiereGEP>("DeferencerGEP"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationMatiereMatiereGEP>("DeferencerGEPTableau"), TypeDroitDe::DE_Modifier}};
void TServiceRelationMatiereMatiereGEP::CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereMatiereGEP);
}
void TServiceRelationMatiereMatiereGEP::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
                                              const std::string& ACodeMatiereGEP,
                                              const std::string& AMatriculeMatiereGEP, uint32_t& ANumeroCree) {
  // The code and the `MatriculeMatiereGEP` text are taken from the caller beside the number and
  // are not compared here with the national subject. Holding them on the link lets it keep them
  // after the number has been cleared.
  ANumeroCree = CreerStandard([&](TypeRelationMatiereMatiereGEP& a) {
    a.NumeroMatiere = ANumeroMatiere;
    a.NumeroMatiereGEP = ANumeroMatiereGEP;
    a.CodeMatiereGEP = ACodeMatiereGEP;
    a.MatriculeMatiereGEP = AMatriculeMatiereGEP;
  });
}
void TServiceRelationMatiereMatiereGEP::Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) {
  SupprimerStandard(ANumeroRelationMatiereMatiereGEP);
}
void TServiceRelationMatiereMatiereGEP::DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) {
  // Checked before anything is written, so a link that may not be changed keeps its national
  // subject.
  VerifierModifiable(Table(), ANumeroRelationMatiereMatiereGEP);
  // Only the number goes to 0. `CodeMatiereGEP` and `MatriculeMatiereGEP` are left alone and still
  // tell which national subject the link pointed to.
  ModifierStandard(ANumeroRelationMatiereMatiereGEP, [](TArticle& a) { a.NumeroMatiereGEP = 0; });
}
// --- other teaching hours -----------------------------------------------------------------------------

const TCascadeDeclaree TServiceAHE::Cascades[1] = {
    {"the teacher-AHE links deleted through IServiceRelationProfAHE",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfAHE->NumerosArticlesDAHENumero(n); },
     SupprimerParService<IServiceRelationProfAHE>}};

void TServiceAHE::CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) { ANumeroCree = CreerSurModeleStandard(AAHE); }
// The links to teachers are declared in the cascade above, so an AHE that is still assigned is
// deleted along with those links rather than leaving them pointing at nothing.
void TServiceAHE::Supprimer(uint32_t ANumeroAHE) { SupprimerStandard(ANumeroAHE); }
// None of these fields is a record number, so the form without a reference check is enough.
NV_MODIFIER_GEP(TServiceAHE, ModifierCode, Code, const std::string&)
NV_MODIFIER_GEP(TServiceAHE, ModifierLibelle, Libelle, const std::string&)
NV_MODIFIER_GEP(TServiceAHE, ModifierLibelleLong, LibelleLong, const std::string&)
NV_MODIFIER_GEP(TServiceAHE, ModifierGenre, Genre, TypeGenreAHE)
NV_MODIFIER_GEP(TServiceAHE, ModifierDepuisGEP, DepuisGEP, bool)

#undef NV_MODIFIER_GEP
#undef NV_MODIFIER_GEP_REFERENCE

}  // namespace nv
