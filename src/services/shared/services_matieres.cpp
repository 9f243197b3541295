/*
 * Creates, changes and deletes subjects, subject families, disciplines, levels, forecast classes
 * and course labels. A change usually reads the stored record, sets its fields and writes it back
 * through the table. For deletions, static step tables pair a lookup of the dependents' numbers in
 * the bases with an action by the dependents' own service, taken from the proxy list, which
 * redirects, clears or deletes them. Subjects use a step type of their own, because many of their
 * dependents move to the empty subject instead of losing the reference. Changes of a subject or
 * forecast class that spread to other records share one transaction with them.
 */
#include "services/shared/services_matieres.h"

#include <string>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/params/requetes_previsionnels.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMetaMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDiscipline)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDisciplineInterne)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNiveau)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceClassePrev)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEtiquetteCours)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The placeholder receives the numeric value of the kind, not its name: a refused value 300 ends
// the message with 300.
inline constexpr const char* MsgGenreRessourceInvalide = "Genre de ressource invalide : %s";

// A creation from a model record, which gets the stored record back; a refusal without a reason raises.
template <class T>
uint32_t CreerModeleMatieres(TXiClientServeur<T>* ATable, T& AArticle) {
  // The table answers the new record's number, 0 standing for a refusal. The check must come
  // before the reread, which would otherwise ask the table for record 0 and overwrite the caller's
  // model with the answer.
  const uint32_t numero = ATable->CreerCS(AArticle);
  if (numero == 0) DeclencherCreationImpossible(ATable);
  // Rereading gives the caller the record as the table holds it, with whatever the table set at
  // creation, such as the ident, instead of the values that were sent.
  AArticle = ATable->Get(numero);
  return numero;
}

// A subject step whose dependents are deleted by the array deletion of their service.
template <class I>
void SupprimerParTableau(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t) {
  // The unnamed last parameter is the empty subject's number. A deletion has no use for it, but
  // the steps of a subject share one signature, so it must stay for this template to fit in the
  // table.
  ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

// A cascade step whose dependents are deleted by the array deletion of their service.
template <class I>
void SupprimerDependants(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  // Same deletion for the cascade tables of the other services, whose actions take two parameters
  // because they have no replacement record to pass on.
  ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

}  // namespace

// The plain modifications: default records refused, the record read, the field set, written back.
#define NV_MODIFIER_MATIERES(Service, Methode, Champ, Type, Retour, Rendu) \
  Retour Service::Methode(uint32_t ANumero, Type AValeur) {                \
    ModifierStandard(ANumero, [&](TArticle& a) { a.Champ = AValeur; });    \
    Rendu;                                                                 \
  }

// --- subjects -----------------------------------------------------------------------------------------

const TEtapeSuppressionMatiere TServiceMatiere::Etapes[20] = {
    {"1: the teachers preferring it take the empty subject",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeMatierePrefNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs, uint32_t vide) {
       // The teachers are kept and redirected to `vide`, the number of a real record, the empty
       // subject. This differs from the disciplines and levels further down, whose dependents get
       // 0.
       ServiceDeListe<IServiceProfesseur>(l)->ModifierMatierePrefTableau(professeurs, vide, OOT_AnnulerSiErreur);
     }},
    {"2: its parents' meetings take the empty subject",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRencontre->NumerosArticlesDeMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& rencontres, uint32_t vide) {
       ServiceDeListe<IServiceRencontre>(l)->ModifierMatiereTableau(rencontres, vide, OOT_AnnulerSiErreur);
     }},
    {"3: its course-resource relations take the empty subject, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationCoursRessource->NumerosArticlesDeMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& relations, uint32_t vide) {
       // The service is fetched once for the whole loop, since the change is made relation by
       // relation and not through an array method.
       IPtr<IServiceRessourceCoursDirect> service = ServiceDeListe<IServiceRessourceCoursDirect>(l);
       TypePrecisionsRelation precisions;
       // The set holds the subject precision alone, and the new value passed with it is the empty
       // subject's number.
       precisions.Inclure(TypePrecisionRelation::cccMatiereRelation);
       for (uint32_t relation : relations) service->ModifierPrecisionDeRelation(relation, precisions, vide, 0, 0, "");
     }},
    // A refused course keeps the subject, whose destruction is then refused (invariant 1).
    {"4: its courses take the empty subject and no election modality, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FCours->NumerosArticlesDeMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& cours, uint32_t vide) {
       // Subject and modality are changed in the same call, so a course is not left with the empty
       // subject and the election modality that went with the old one.
       IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(l);
       for (uint32_t c : cours) service->ModifierMatiereEtModalite(c, vide, TypeModaliteDElection::SansModalite);
     }},
    {"5: the class parts generated from it become generated otherwise, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FPartieDeClasse->NumerosArticlesDeValeurGenerationNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& parties, uint32_t) {
       // These parts are found by their generation value, which holds the subject's number. They
       // survive the subject: their kind becomes GAPAutre and 0 is passed where the subject's
       // number was.
       IPtr<IServicePartieDeClasse> service = ServiceDeListe<IServicePartieDeClasse>(l);
       for (uint32_t partie : parties)
         service->ModifierGenerationAutomatique(partie, TypeGenreGenerationAutomatiquePartie::GAPAutre, 0);
     }},
    {"6: its subject-MEF relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationMatiereMEF->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationMatiereMEF>},
    {"7: its forecast services are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServicePrevisionnel->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceServicePrevisionnel>},
    {"8: its forecast subject alignments are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FAlignementMatierePrevisionnel->NumerosArticlesDeMatiereNumero(n);
     },
     SupprimerParTableau<IServiceAlignementMatierePrevisionnel>},
    {"9: its forecast alignments take the empty subject",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FAlignementPrevisionnel->NumerosArticlesDeMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& alignements, uint32_t vide) {
       // The alignments outlive the subject with the empty subject in its place, whereas the
       // subject alignments of the step before are deleted.
       ServiceDeListe<IServiceAlignementPrevisionnel>(l)->ModifierMatiereTableau(alignements, vide,
                                                                                 OOT_AnnulerSiErreur);
     }},
    {"10: the subject constraints naming it first or second are deleted, not their symmetric ones",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FContrainteMatiereClasse->NumerosArticlesDeMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& contraintes, uint32_t) {
       // The extra argument, false, is what leaves the symmetric constraints out. A symmetric
       // constraint naming the subject is still deleted if the lookup itself returned it.
       ServiceDeListe<IServiceContrainteMatiereClasse>(l)->SupprimerTableau(contraintes, false, OOT_AnnulerSiErreur);
     }},
    {"11: its class-subject relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationClasseMatiere->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationClasseMatiere>},
    {"12: its family memberships are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       // An element's number is unique within its own table only, so the kind has to be part of
       // the lookup. Without it, deleting subject 12 could also take the membership of another
       // kind of element numbered 12.
       return Produit(b).FRelationFamille->NumerosArticlesDElementNumeroEtGenre(n, TypeGenreFamille::FamMatiere);
     },
     SupprimerParTableau<IServiceRelationFamille>},
    {"13: its pupil-subject relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationMatiereEleve->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationMatiereEleve>},
    {"14: its teacher-subject relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfMatiere->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationProfMatiere>},
    {"15: its relaxation-subject-resource relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationAssouplissementMatiereRessource->NumerosArticlesDeMatiereNumero(n);
     },
     SupprimerParTableau<IServiceRelationAssouplissementMatiereRessource>},
    {"16: its substitute-subject relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationRemplacantMatiere->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationRemplacantMatiere>},
    {"17: the forecast structures of the subject are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FStructurePRV->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceStructurePRV>},
    {"18: the forecast structures of it as a sub-subject are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FStructurePRV->NumerosArticlesDeSousMatiereNumero(n); },
     SupprimerParTableau<IServiceStructurePRV>},
    {"19: its links to the national subjects are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereNumero(n); },
     SupprimerParTableau<IServiceRelationMatiereMatiereGEP>},
    {"20: the entered precisions of it take the empty subject",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FSaisiePrecision->NumerosArticlesDeMatierePreciseeNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& saisies, uint32_t vide) {
       // The precisions are entered data and stay in place; just the subject they name is
       // replaced.
       ServiceDeListe<IServiceSaisiePrecision>(l)->ModifierMatiereTableau(saisies, vide, OOT_AnnulerSiErreur);
     }}};

// Checks the references of a copy of the model and creates the record from that copy, in one
// transaction. The caller's record is therefore left as it was, unlike in the services that use
// CreerModeleMatieres, and the number is the one thing handed back.
void TServiceMatiere::CreerSurModele(TypeMatiere& AMatiere, uint32_t& ANumeroCree) {
  TXiClientServeur<TypeMatiere>* table = Table();
  uint32_t cree = 0;
  EnTransaction(CreerTransaction(false), [&] {
    TypeMatiere copie = AMatiere;
    // The references are checked before the creation, so a model naming a missing record stops
    // here and nothing is created.
    table->ExceptionSurReferencesInvalides_(&copie);
    cree = table->CreerCS(copie);
    // Raising inside the transaction's body makes the refusal end the transaction as a failure,
    // instead of letting it finish normally with the number 0.
    if (cree == 0) DeclencherCreationImpossible(table);
  });
  // Assigned after the transaction has ended: if it raises, the caller's variable keeps its former
  // value and does not show a number that was not kept.
  ANumeroCree = cree;
}

void TServiceMatiere::Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                            TColor /*ACouleur*/, bool /*AvecSousMatieresParDefaut*/, uint32_t& ANumeroCree) {
  uint32_t cree = 0;
  // CreerSurModele opens a transaction of its own inside this one, so the creation from values and
  // the creation on a model go through the same reference check and the same refusal.
  EnTransaction(CreerTransaction(false), [&] {
    TypeMatiere matiere{};
    // The table's initial values must be set before the three fields below; in the reverse order
    // they could overwrite the label, the code and the family.
    Table()->InitialiserArticle_(&matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
    CreerSurModele(matiere, cree);
  });
  ANumeroCree = cree;
}

// The default records are refused before the transaction; every step runs, even on no record.
void TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
  TXiClientServeur<TypeMatiere>* table = Table();
  VerifierSupprimable(table, ANumeroMatiere);
  EnTransaction(CreerTransaction(false), [&] {
    // Read once and handed to the steps as the replacement subject. Being a default record, the
    // empty subject cannot itself reach this point: VerifierSupprimable has already refused it.
    const uint32_t vide = FBaseXiDRV->FMatiere->FNumeroArticleVide;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // The steps run in table order, and a step's lookup is made just before its own action, not
    // beforehand for the whole table. This matters where two steps search the same table: a
    // forecast structure naming the subject both as subject and as sub-subject is dealt with by
    // step 17 before step 18 looks for its own.
    for (const TEtapeSuppressionMatiere& etape : Etapes)
      etape.Appliquer(liste, etape.Dependants(*FBaseXiDRV, ANumeroMatiere), vide);
    // Must stay after the loop: the table refuses to destroy a record that others still refer to,
    // and the steps are what removes those references.
    table->DetruireCS(ANumeroMatiere);
  });
}

// Every live subject, the empty one included: it fails as a default record.
IPtr<IResultat> TServiceMatiere::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The numbers are gathered into a list of their own before the first deletion, so the walk does
  // not depend on a table that shrinks as it goes.
  const std::vector<uint32_t> numeros = Table()->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(numeros.begin(), numeros.end()), AOption);
}

// The last macro argument is empty because these methods return void: the generated body ends
// after the write. A service whose methods answer a result would pass its return statement there.
NV_MODIFIER_MATIERES(TServiceMatiere, ModifierCode, Code, const std::string&, void, )
NV_MODIFIER_MATIERES(TServiceMatiere, ModifierLibelle, Libelle, const std::string&, void, )
void TServiceMatiere::ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const std::string& ACode,
                                            const std::string& ALibelle) {
  // Both fields are set in one read and one write, so no record with the new code and the old
  // label is stored in between, as two separate calls would do.
  ModifierStandard(ANumeroMatiere, [&](TypeMatiere& a) {
    a.Code = ACode;
    a.Libelle = ALibelle;
  });
}
NV_MODIFIER_MATIERES(TServiceMatiere, ModifierLibelleLong, LibelleLong, const std::string&, void, )
NV_MODIFIER_MATIERES(TServiceMatiere, ModifierCouleur, CouleurMatiere, TColor, void, )

void TServiceMatiere::ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) {
  // Changes the subject's group size, then carries the new size to the subject-MEF relations that
  // still had the old one. Default records are refused and the subject is read before the
  // transaction opens.
  TXiClientServeur<TypeMatiere>* table = Table();
  VerifierModifiable(table, ANumeroMatiere);
  TypeMatiere matiere = table->Get(ANumeroMatiere);
  EnTransaction(CreerTransaction(false), [&] {
    // The old size has to be kept before it is overwritten, as it selects the relations to update.
    // If a subject goes from 24 to 18, its relations at 24 go to 18, while one set to 12 is not
    // selected and stays at 12.
    const uint32_t ancien = matiere.EffectifParGroupe;
    matiere.EffectifParGroupe = AEffectifParGroupe;
    table->ModifierCS(ANumeroMatiere, matiere);
    // Only the relations that still follow the subject: those with a size of their own keep it.
    const TCardinalDynArray relations =
        Produit(*FBaseXiDRV)
            .FRelationMatiereMEF->NumerosArticlesDeMatiereNumeroDEffectifParGroupe(ANumeroMatiere, ancien);
    ServiceDeListe<IServiceRelationMatiereMEF>(ListeProxies())
        ->ModifierEffectifParGroupeTableau(relations, AEffectifParGroupe, OOT_AnnulerSiErreur);
  });
}

// Works like the group size change: the former discipline selects the dependents that followed the
// subject, and those alone get the new one. A relation that was given another discipline keeps it.
void TServiceMatiere::ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
  TXiClientServeur<TypeMatiere>* table = Table();
  VerifierModifiable(table, ANumeroMatiere);
  TypeMatiere matiere = table->Get(ANumeroMatiere);
  EnTransaction(CreerTransaction(false), [&] {
    // Saved before the assignment below, since both lookups further down need the former number.
    // If a subject moves from discipline 3 to 7, its relations at 3 become 7 and a relation at 5
    // is untouched.
    const uint32_t ancienne = matiere.NumeroDiscipline;
    matiere.NumeroDiscipline = ANumeroDiscipline;
    table->ModifierCS(ANumeroMatiere, matiere);
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceRelationMatiereMEF>(liste)->ModifierDisciplineTableau(
        produit.FRelationMatiereMEF->NumerosArticlesDeMatiereNumeroDeDiscipline(ANumeroMatiere, ancienne),
        ANumeroDiscipline, OOT_AnnulerSiErreur);
    // Second set of followers, the discipline links of the forecast structures. It is selected
    // with the subject and the same former discipline, and changed in the same transaction as the
    // subject.
    ServiceDeListe<IServiceRelationDisciplineStructurePRV>(liste)->ModifierDisciplineTableau(
        produit.FRelationDisciplineStructurePRV->GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(ANumeroMatiere,
                                                                                                      ancienne),
        ANumeroDiscipline, OOT_AnnulerSiErreur);
  });
}

// Nothing is carried over to other records here; the change is the plain one, placed in a
// transaction.
void TServiceMatiere::ModifierMetaMatiereDeMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
  EnTransaction(CreerTransaction(false), [&] {
    ModifierStandard(ANumeroMatiere, [&](TypeMatiere& a) { a.NumeroMetaMatiere = ANumeroMetaMatiere; });
  });
}

// --- subject families -----------------------------------------------------------------------------------

IPtr<IResultat> TServiceMetaMatiere::CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) {
  // The caller's model is refreshed with the stored record, and a refused creation raises. The
  // method therefore returns nullptr when it returns at all.
  ANumeroCree = CreerModeleMatieres(Table(), AMetaMatiere);
  return nullptr;
}

IPtr<IResultat> TServiceMetaMatiere::Creer(const std::string& ALibelle, const std::string& ALibelleLong,
                                           uint32_t& ANumeroCree) {
  TypeMetaMatiere famille{};
  // Initial values first, then the caller's texts, which go through the short-string types of
  // their fields: 30 for the label, 50 for the long label.
  Table()->InitialiserArticle_(&famille);
  famille.Libelle = TypeChaineCourte30(ALibelle);
  famille.LibelleLong = TypeChaineCourte50(ALibelleLong);
  ANumeroCree = CreerModeleMatieres(Table(), famille);
  return nullptr;
}

IPtr<IResultat> TServiceMetaMatiere::Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere) {
  TXiClientServeur<TypeMetaMatiere>* table = Table();
  VerifierModifiable(table, ANumeroMetaMatiere);
  // The whole record is replaced except its ident: the stored one is put over whatever ident the
  // caller supplied. As the parameter is a reference, the caller's record carries the stored ident
  // afterwards. Without this line, a model built from scratch would change the identity of the
  // family.
  AMetaMatiere.Ident = table->Get(ANumeroMetaMatiere).Ident;
  table->ModifierCS(ANumeroMetaMatiere, AMetaMatiere);
  return nullptr;
}

IPtr<IResultat> TServiceMetaMatiere::ModifierLibelle(uint32_t ANumeroMetaMatiere, const std::string& ALibelle) {
  ModifierStandard(ANumeroMetaMatiere, [&](TypeMetaMatiere& a) { a.Libelle = TypeChaineCourte30(ALibelle); });
  return nullptr;
}

IPtr<IResultat> TServiceMetaMatiere::ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) {
  // The family is read and written directly, without the VerifierModifiable call that Modifier
  // makes first.
  TXiClientServeur<TypeMetaMatiere>* table = Table();
  TypeMetaMatiere famille = table->Get(ANumeroMetaMatiere);
  famille.CouleurMeta = ACouleur;
  table->ModifierCS(ANumeroMetaMatiere, famille);
  return nullptr;
}

IPtr<IResultat> TServiceMetaMatiere::Supprimer(uint32_t ANumeroMetaMatiere) {
  TXiClientServeur<TypeMetaMatiere>* table = Table();
  // Here the check runs inside the transaction, whereas a subject's runs before it. No dependents
  // are handled, so a family still used by a subject is left to the table's own rule on referenced
  // records.
  EnTransaction(CreerTransaction(false), [&] {
    VerifierSupprimable(table, ANumeroMetaMatiere);
    table->DetruireCS(ANumeroMetaMatiere);
  });
  return nullptr;
}

// --- disciplines --------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceDiscipline::Cascades[9] = {
    {"its subject-MEF relations lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationMatiereMEF->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& relations) {
       // The nine cascades pass 0 as the new discipline, meaning none: the dependents are kept and
       // lose the reference, and no record is deleted along with a discipline.
       ServiceDeListe<IServiceRelationMatiereMEF>(l)->ModifierDisciplineTableau(relations, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast structures lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FStructurePRV->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& structures) {
       ServiceDeListe<IServiceStructurePRV>(l)->ModifierDisciplineTableau(structures, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast services lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FServicePrevisionnel->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& services) {
       ServiceDeListe<IServiceServicePrevisionnel>(l)->ModifierDisciplineTableau(services, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast teachers lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FProfesseurPrevisionnel->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs) {
       ServiceDeListe<IServiceProfesseurPrevisionnel>(l)->ModifierDisciplineTableau(professeurs, 0,
                                                                                    OOT_AnnulerSiErreur);
     }},
    {"its subjects lose it", [](TBaseXiDrv& b, uint32_t n) { return b.FMatiere->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& matieres) {
       ServiceDeListe<IServiceMatiere>(l)->ModifierDisciplineTableau(matieres, 0, OOT_AnnulerSiErreur);
     }},
    {"its teachers lose it",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs) {
       ServiceDeListe<IServiceProfesseur>(l)->ModifierDisciplineTableau(professeurs, 0, OOT_AnnulerSiErreur);
     }},
    {"the teachers recruited in it lose it",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeDisciplineRecrutNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs) {
       // A teacher holds two discipline numbers, the current one and the recruitment one, each
       // with its own lookup and its own change. Clearing one says nothing of the other, so both
       // cascades are needed, even for a teacher who has the same number in both.
       ServiceDeListe<IServiceProfesseur>(l)->ModifierDisciplineRecrutTableau(professeurs, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast-class structures lose it",
     [](TBaseXiDrv& b, uint32_t n) { return b.FStructureClassePrev->NumerosArticlesDeDisciplineNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& structures) {
       ServiceDeListe<IServiceStructureClassePrev>(l)->ModifierDisciplineTableau(structures, 0, OOT_AnnulerSiErreur);
     }},
    {"its discipline-forecast-structure relations lose it",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationDisciplineStructurePRV->NumerosArticlesDeDisciplineNumero(n);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& relations) {
       ServiceDeListe<IServiceRelationDisciplineStructurePRV>(l)->ModifierDisciplineTableau(relations, 0,
                                                                                            OOT_AnnulerSiErreur);
     }}};

// The internal interface is tried first. The base class is asked only when that fails, and it
// answers for the remaining interfaces.
bool TServiceDiscipline::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceDisciplineInterne>(this, iid, obj) || TServiceTable::ObtenirInterface(iid, obj);
}

void TServiceDiscipline::DefinirProxies() {
  // The base registration is skipped when the list already has a proxy for the public interface,
  // so that interface is not registered a second time. The internal interface is added in either
  // case.
  if (!ListeProxies()->ProxyRecense(IServiceDiscipline::IID)) TServiceTable::DefinirProxies();
  // The factory needs its full qualification: inside this class the plain name Creer finds the
  // method that creates a discipline. The proxy is registered with local visibility, apart from
  // the visibility of the public interface.
  AjouterProxy(IServiceDisciplineInterne::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
}

IPtr<IResultat> TServiceDiscipline::CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADiscipline);
  return nullptr;
}

IPtr<IResultat> TServiceDiscipline::Creer(const std::string& ANom, const std::string& Alibelle, uint32_t& ANumeroCree) {
  // The function given to CreerStandard just fills in the two texts, through the short-string
  // types of their fields.
  ANumeroCree = CreerStandard([&](TypeDiscipline& a) {
    a.Nom = TypeChaineCourte8(ANom);
    a.Libelle = TypeChaineCourte15(Alibelle);
  });
  return nullptr;
}

IPtr<IResultat> TServiceDiscipline::Supprimer(uint32_t ANumeroDiscipline) {
  // The dependents are not mentioned here: they are described by the Cascades table above,
  // declared for the base class that carries out the standard deletion.
  SupprimerStandard(ANumeroDiscipline);
  return nullptr;
}

IPtr<IResultat> TServiceDiscipline::SupprimerNonUtilisees(TypeOptionOperationTableau AOption) {
  // The unused disciplines are collected first and deleted afterwards. Deleting inside the loop
  // would change the name index while it is being walked.
  TCardinalDynArray inutilisees;
  for (uint32_t numero : FBaseXiDRV->FDiscipline->FIndexParNom->NumerosArticles())
    if (EstNonUtilisee(numero)) inutilisees.push_back(numero);
  return SupprimerTableau(inutilisees, AOption);
}

IPtr<IResultat> TServiceDiscipline::ModifierNom(uint32_t ANumeroDiscipline, const std::string& ANom) {
  ModifierStandard(ANumeroDiscipline, [&](TypeDiscipline& a) { a.Nom = TypeChaineCourte8(ANom); });
  return nullptr;
}

IPtr<IResultat> TServiceDiscipline::ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) {
  // The reference is checked before the discipline is read or written, so an unknown number leaves
  // the record as it was.
  TXi::VerifierReference(FBaseXiDRV->FDisciplineGEP, ANumeroDisciplineGEP, true);
  ModifierStandard(ANumeroDiscipline, [&](TypeDiscipline& a) { a.NumeroDisciplineGEP = ANumeroDisciplineGEP; });
  return nullptr;
}

IPtr<IResultat> TServiceDiscipline::ModifierLibelle(uint32_t ANumeroDiscipline, const std::string& ALibelle) {
  ModifierStandard(ANumeroDiscipline, [&](TypeDiscipline& a) { a.Libelle = TypeChaineCourte15(ALibelle); });
  return nullptr;
}

// Unused means deletable and referred to by no subject and no teacher. Other references do not
// count: a discipline named by a forecast structure alone is still unused here, and its cascade
// clears that structure's reference when it is deleted.
bool TServiceDiscipline::EstNonUtilisee(uint32_t ANumeroDiscipline) {
  TXiDiscipline* table = FBaseXiDRV->FDiscipline;
  // The order of the tests matters: 0 and numbers without a record are ruled out before the
  // questions that need an existing record. Default records are left out by EstSupprimable, so the
  // bulk deletion does not even try them.
  return ANumeroDiscipline != 0 && table->Existe(ANumeroDiscipline) && table->EstSupprimable(ANumeroDiscipline) &&
         !table->ArticleEstReferencePar(ANumeroDiscipline, FBaseXiDRV->FMatiere) &&
         !table->ArticleEstReferencePar(ANumeroDiscipline, FBaseXiDRV->FProfesseur);
}

// --- levels -------------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceNiveau::Cascades[7] = {
    {"its forecast courses lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FCoursPrevisionnel->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& cours) {
       // Six of the seven cascades set the level to 0 and keep the dependent. The teacher-level
       // relations are deleted, as such a link has no meaning once one of its two ends is gone.
       ServiceDeListe<IServiceCoursPrevisionnel>(l)->ModifierNiveauTableau(cours, 0, OOT_AnnulerSiErreur);
     }},
    {"its MEF lose it", [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FMEF->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& mefs) {
       ServiceDeListe<IServiceMEF>(l)->ModifierNiveauTableau(mefs, 0, OOT_AnnulerSiErreur);
     }},
    {"its classes lose it, their groups keeping theirs",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FClasse->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& classes) {
       ServiceDeListe<IServiceClasse>(l)->ModifierNiveauTableau(classes, 0, false, OOT_AnnulerSiErreur);
     }},
    {"its groups lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FGroupe->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& groupes) {
       // Needed as a step of its own because the class step passes false and leaves the groups
       // alone: a group at this level would otherwise still refer to it.
       ServiceDeListe<IServiceGroupe>(l)->ModifierNiveauTableau(groupes, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast structures lose it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FStructurePRV->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& structures) {
       ServiceDeListe<IServiceStructurePRV>(l)->ModifierNiveauTableau(structures, 0, OOT_AnnulerSiErreur);
     }},
    {"its teacher-level relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfNiveau->NumerosArticlesDeNiveauNumero(n); },
     SupprimerDependants<IServiceRelationProfNiveau>},
    {"its forecast classes lose it",
     [](TBaseXiDrv& b, uint32_t n) { return b.FClassePrev->NumerosArticlesDeNiveauNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& classes) {
       ServiceDeListe<IServiceClassePrev>(l)->ModifierNiveauTableau(classes, 0, OOT_AnnulerSiErreur);
     }}};

IPtr<IResultat> TServiceNiveau::CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) {
  // The caller's model comes back as the stored record, and a refusal raises.
  ANumeroCree = CreerModeleMatieres(Table(), ANiveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeNiveau niveau{};
  Table()->InitialiserArticle_(&niveau);
  niveau.Libelle = ALibelle;
  ANumeroCree = CreerModeleMatieres(Table(), niveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) {
  TXiClientServeur<TypeNiveau>* table = Table();
  // Keeps the stored ident in place of the caller's. Number 0 names no record, so the table is not
  // read for it; the 0 goes on to ModifierCS, which has to deal with it.
  if (ANumeroNiveau != 0) ANiveau.Ident = table->Get(ANumeroNiveau).Ident;
  table->ModifierCS(ANumeroNiveau, ANiveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::ModifierLibelle(uint32_t ANumeroNiveau, const std::string& ALibelle) {
  ModifierStandard(ANumeroNiveau, [&](TypeNiveau& a) { a.Libelle = ALibelle; });
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::ModifierTexteInformatif(uint32_t ANumeroNiveau, const std::string& ATexteInformatif) {
  // Direct read and write of the one field, as in the publication flag's method below; neither
  // goes through ModifierStandard, which the label uses.
  TXiClientServeur<TypeNiveau>* table = Table();
  TypeNiveau niveau = table->Get(ANumeroNiveau);
  niveau.TexteInformatif = ATexteInformatif;
  table->ModifierCS(ANumeroNiveau, niveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::ModifierPublierTexteInformatif(uint32_t ANumeroNiveau, bool APublierTexteInformatif) {
  TXiClientServeur<TypeNiveau>* table = Table();
  TypeNiveau niveau = table->Get(ANumeroNiveau);
  niveau.PublierTexteInformatif = APublierTexteInformatif;
  table->ModifierCS(ANumeroNiveau, niveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::Supprimer(uint32_t ANumeroNiveau) {
  SupprimerStandard(ANumeroNiveau);
  return nullptr;
}

IPtr<IResultat> TServiceNiveau::SupprimerTableau(const TCardinalDynArray& ATableauNiveaux,
                                                 TypeOptionOperationTableau AOption) {
  // The elements go one by one through this class's own Supprimer, so a level deleted from an
  // array gets the same cascades as a level deleted alone.
  return OperationTableau(
      TypeOperationTableau::Suppression, Table(), ATableauNiveaux, AOption, [&](uint32_t n) { return Supprimer(n); },
      TypeExceptionsElement::ResultatsSeulement);
}

// --- forecast classes ---------------------------------------------------------------------------------

const TCascadeDeclaree TServiceClassePrev::Cascades[2] = {
    {"its MEF relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationClassePrevMef->NumerosArticlesDeClassePrevNumero(n); },
     SupprimerDependants<IServiceRelationClassePrevMef>},
    {"its ancestor forecast services are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       // With true the lookup returns the ancestor services, the ones this step deletes.
       // ModifierNiveau makes the same lookup with false.
       return Produit(b).FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(n, true);
     },
     SupprimerDependants<IServiceServicePrevisionnel>}};

void TServiceClassePrev::CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AClassePrev);
}

void TServiceClassePrev::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeClassePrev& a) { a.Nom = ANom; });
}

void TServiceClassePrev::Supprimer(uint32_t ANumeroClassePrev) { SupprimerStandard(ANumeroClassePrev); }

NV_MODIFIER_MATIERES(TServiceClassePrev, ModifierNom, Nom, const std::string&, void, )

void TServiceClassePrev::ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) {
  // Changes the level of a forecast class, then brings the forecast courses of its services to the
  // same level. The level's number and the class are both checked before the transaction opens, so
  // a refusal has nothing to undo.
  TXiClientServeur<TypeClassePrev>* table = Table();
  TXi::VerifierReference(FBaseXiDRV->FNiveau, ANumeroNiveau, true);
  VerifierModifiable(table, ANumeroClassePrev);
  TypeClassePrev classe = table->Get(ANumeroClassePrev);
  // Kept before the assignment, to tell a real change from a rewrite of the same level.
  const uint32_t ancien = classe.NumeroNiveau;
  classe.NumeroNiveau = ANumeroNiveau;
  EnTransaction(CreerTransaction(false), [&] {
    table->ModifierCS(ANumeroClassePrev, classe);
    // Leaves the lambda, not the method: the transaction still ends normally with the class
    // written. Going from level 3 to level 3 therefore detaches no service from its alignment.
    if (ANumeroNiveau == ancien) return;
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    IPtr<IServiceServicePrevisionnel> services = ServiceDeListe<IServiceServicePrevisionnel>(liste);
    for (uint32_t service :
         produit.FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(ANumeroClassePrev, false)) {
      // The service leaves its alignment before its course changes level. This is done for each
      // service found, whether or not it has a course to update.
      services->DetacherDAlignement(service, false);
      // Answers 0 for a service without a forecast course. The test below relies on this and on
      // TryGet, so that a missing course is passed over instead of raising.
      const uint32_t cours = produit.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(service);
      TypeCoursPrevisionnel coursPrevisionnel;
      // A course already at the new level is not written again. Going from level 2 to level 5, a
      // course found at 2 is changed; if a second service leads to the same course, it is now read
      // at 5 and skipped.
      if (cours != 0 && produit.FCoursPrevisionnel->TryGet(cours, coursPrevisionnel) &&
          coursPrevisionnel.NumeroNiveau != ANumeroNiveau)
        ServiceDeListe<IServiceCoursPrevisionnel>(liste)->ModifierNiveau(cours, ANumeroNiveau);
    }
  });
}

// Creates a forecast class, with its MEF relations, for each class whose name no forecast class
// has yet. The whole run is one transaction, so a failure partway does not leave half of the
// classes converted.
void TServiceClassePrev::CreerAPartirDesClasses() {
  TBaseXiZYV& produit = Produit(*FBaseXiDRV);
  TXiClassePrev* classesPrev = FBaseXiDRV->FClassePrev;
  EnTransaction(CreerTransaction(false), [&] {
    // Left empty until a first MEF relation has to be written, then reused for the following
    // classes. A run that finds no relation never asks for the service.
    IPtr<IServiceRelationClassePrevMef> relations;
    // Idents grow with each creation: their order is the classes' order of creation.
    for (uint32_t numeroClasse : produit.FClasse->IndexParIdent()->NumerosArticles()) {
      // The empty class is a record of the table like the others and appears in the index; it must
      // not give rise to a forecast class.
      if (numeroClasse == produit.FClasse->FNumeroArticleVide) continue;
      const TypeClasse classe = produit.FClasse->Get(numeroClasse);
      const std::string nom = classe.Nom;
      // The name is the link between the two lists. A class whose name is already taken is skipped
      // entirely, its relations included, so running this again does not duplicate or update what
      // exists. Of two classes with the same name, the first one created is used.
      if (classesPrev->GetParNom(nom) != 0) continue;
      TypeClassePrev modele{};
      modele.Nom = nom;
      modele.NumeroNiveau = classe.NumeroNiveau;
      uint32_t classePrev = 0;
      CreerSurModele(modele, classePrev);
      // A head count not known (all bits set) counts no pupil.
      const uint32_t effectif = classe.Effectif == 0xFFFFFFFFu ? 0 : classe.Effectif;
      for (uint32_t numeroRelation : produit.FRelationClasseMEF->NumerosArticlesDeClasseNumero(numeroClasse)) {
        TypeRelationClasseMEF relation;
        // A relation number whose record can no longer be read is passed over, and the remaining
        // relations are still handled.
        if (!produit.FRelationClasseMEF->TryGet(numeroRelation, relation)) continue;
        if (!relations) relations = ServiceDeListe<IServiceRelationClassePrevMef>(ListeProxies());
        // Looks for a relation of the new forecast class to the same MEF, to keep a single one per
        // pair. If a class of 28 pupils is linked twice to MEF 4, the first pass creates the
        // relation with 28 and the second finds it and sets 28 again.
        const uint32_t existante =
            produit.FRelationClassePrevMef->NumeroArticleParClassePrevEtMEF(classePrev, relation.NumeroMEF);
        if (existante != 0) {
          relations->ModifierEffectif(existante, effectif);
        } else {
          // The creation requires a variable for the new number, which is not used afterwards.
          uint32_t creee = 0;
          relations->Creer(classePrev, relation.NumeroMEF, effectif, creee);
        }
      }
    }
  });
}

// --- course labels ------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceEtiquetteCours::Cascades[1] = {
    {"its links to the courses are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       // The link records are deleted, not the courses they lead to, which simply lose the label.
       return Produit(b).FRelationCoursEtiquette->NumerosArticlesDEtiquetteCoursNumero(n);
     },
     SupprimerDependants<IServiceRelationCoursEtiquette>}};

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AEtiquetteCours);
}

void TServiceEtiquetteCours::Creer(const std::string& ARaison, uint32_t& ANumeroCree) {
  // Just the reason is set on creation. The code and the labels per resource kind have their own
  // methods below.
  ANumeroCree = CreerStandard([&](TypeEtiquetteCours& a) { a.Raison = ARaison; });
}

void TServiceEtiquetteCours::Supprimer(uint32_t ANumeroEtiquetteCours) { SupprimerStandard(ANumeroEtiquetteCours); }

NV_MODIFIER_MATIERES(TServiceEtiquetteCours, ModifierRaison, Raison, const std::string&, void, )

void TServiceEtiquetteCours::ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                                             const std::string& ALibelle) {
  // The kind serves as an index into the label array, so its value is checked before the record is
  // read. Converted to an unsigned type, a negative value would become a very large one, which
  // lets the single comparison cover both ends of the range.
  const auto genre = static_cast<size_t>(AGenreRessource);
  if (genre >= NombreGenresRessource)
    throw EArgumentInvalide(FormaterMessage(MsgGenreRessourceInvalide, {std::to_string(genre)}));
  // One label per resource kind: the others are written back as they were read.
  ModifierStandard(ANumeroEtiquetteCours, [&](TypeEtiquetteCours& a) { a.Libelles[AGenreRessource] = ALibelle; });
}

NV_MODIFIER_MATIERES(TServiceEtiquetteCours, ModifierCode, Code, const std::string&, void, )

void TServiceEtiquetteCours::ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) {
  TXiClientServeur<TypeEtiquetteCours>* table = Table();
  // The caller's references are checked first, before the stored record is even read, so a model
  // naming a missing record changes nothing.
  table->ExceptionSurReferencesInvalides_(&AEtiquetteCours);
  // The stored ident replaces the caller's, in the caller's own record too. Every other field is
  // taken from the model, so the caller must supply a complete record: a label left blank in it
  // becomes blank in the table.
  AEtiquetteCours.Ident = table->Get(ANumeroEtiquetteCours).Ident;
  table->ModifierCS(ANumeroEtiquetteCours, AEtiquetteCours);
}

}  // namespace nv
