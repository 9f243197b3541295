/*
 * Manages which subjects and which levels each teacher is linked to. Besides the standard
 * operations on single links, it works on whole teachers twice: once to recompute which subjects
 * are main ones from the loads of the forecast positions, and once to give a teacher the
 * predefined levels still lacking. For the methods that receive only a relation's number, declared
 * tables tell how to find the teacher concerned. Links marked `CreationManuelle` are left out of
 * the recomputation of main subjects.
 */
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "core/conversion_dynamique.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfNiveau)

namespace {

using O = TypeOptionOperationTableau;

// The teacher of a relation of the table T of the product's base; 0 when there is none.
template <class T>
uint32_t ProfesseurDeRelation(TBaseXi& ABase, uint32_t ANumero) {
  // The conversion gives null when the base is not the product's, and the function then answers 0,
  // as it does for an unknown relation.
  auto* base = ConversionDynamique<TBaseXiZYV>(&ABase);
  T relation;
  if (!base) return 0;
  // The table is chosen at compile time. Any type other than `TypeRelationProfMatiere` takes the
  // level branch, so a third kind of relation would need a branch of its own.
  if constexpr (std::is_same_v<T, TypeRelationProfMatiere>)
    return base->FRelationProfMatiere->TryGet(ANumero, relation) ? relation.NumeroProf : 0;
  else
    return base->FRelationProfNiveau->TryGet(ANumero, relation) ? relation.NumeroProf : 0;
}

}  // namespace

// --- a teacher's subjects -------------------------------------------------------------------------------

// The recomputation of the main subjects changes existing relations.
const TActionDeclaree TServiceRelationProfMatiere::Actions[1] = {
    {MethodeDe<IServiceRelationProfMatiere>("InitialiserMatierePrincipaleDesRelations"), TypeDroitDe::DE_Modifier}};

// Each entry joins a method, the name of its parameter holding the relation's number, and the
// function that finds the teacher from it. `Creer` needs no entry for this purpose, as it receives
// the teacher's number directly. The strings must follow the names in the interface.
const TArticleDeProfesseurDeclare TServiceRelationProfMatiere::ArticlesDeProfesseur[3] = {
    {"Supprimer", "ANumeroRelationProfMatiere", ProfesseurDeRelation<TypeRelationProfMatiere>},
    {"ModifierMatierePrincipale", "ANumeroRelationProfMatiere", ProfesseurDeRelation<TypeRelationProfMatiere>},
    {"ModifierCreationManuelle", "ANumeroRelationProfMatiere", ProfesseurDeRelation<TypeRelationProfMatiere>}};

void TServiceRelationProfMatiere::CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle,
                                        uint32_t& ANumeroCree) {
  // `MatierePrincipale` is not set from the arguments; it is changed by
  // `ModifierMatierePrincipale` or by the recomputation.
  ANumeroCree = CreerStandard([&](TypeRelationProfMatiere& r) {
    r.NumeroProf = ANumeroProf;
    r.NumeroMatiere = ANumeroMatiere;
    r.CreationManuelle = ACreationManuelle;
  });
}

void TServiceRelationProfMatiere::Supprimer(uint32_t ANumeroRelationProfMatiere) {
  SupprimerStandard(ANumeroRelationProfMatiere);
}

void TServiceRelationProfMatiere::ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere,
                                                            bool AMatierePrincipale) {
  // The teacher's other relations are not touched, so several subjects may be main at once.
  ModifierStandard(
      ANumeroRelationProfMatiere, [&](TypeRelationProfMatiere& r) { r.MatierePrincipale = AMatierePrincipale; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationProfMatiere::ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere,
                                                           bool ACreationManuelle) {
  // Setting this flag also shields the relation from `InitialiserMatierePrincipaleDesRelations`,
  // which then leaves its main-subject flag alone.
  ModifierStandard(
      ANumeroRelationProfMatiere, [&](TypeRelationProfMatiere& r) { r.CreationManuelle = ACreationManuelle; },
      TypeVerificationModification::Aucune);
}

// For each real teacher, a first pass adds up the load of each subject relation and a second sorts
// the relations by whether they reach the greatest load. With positions of 6 and 4 places in one
// subject, 10 in another and 4 in a third, the maximum is 10: the first two subjects become main,
// the third does not.
void TServiceRelationProfMatiere::InitialiserMatierePrincipaleDesRelations() {
  TXiProfesseur* professeurs = FBaseXiZYV->FProfesseur;
  TXiProfesseurPrevisionnel* previsionnels = FBaseXiZYV->FProfesseurPrevisionnel;
  TXiRelationProfMatiere* relations = FBaseXiZYV->FRelationProfMatiere;
  const TParametresGrille* grille = FBaseXiZYV->FParametresGrille;
  EnTransaction(*this, [&] {
    // The load in places of each relation of the teacher, from his or her aligned forecast positions.
    std::map<uint32_t, uint32_t> charges;
    for (uint32_t prof : professeurs->NumerosArticles()) {
      if (!professeurs->EstUnProfReel(prof)) continue;
      // The map is reused from one teacher to the next; it is emptied and the maximum restarts at
      // 0 so that loads are compared within one teacher only.
      charges.clear();
      uint32_t maximum = 0;
      for (uint32_t f :
           FBaseXiZYV->FRelationProfesseurPrevisionnel->NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(
               prof, true)) {
        // A position without an article or without an alignment number adds no load.
        const auto* article = previsionnels->GetArticle(f);
        if (!article || article->FContenu.NumeroAlignementMatiere == 0) continue;
        const uint32_t relation =
            relations->NumeroParProfEtMatiere(article->FContenu.NumeroProfSouhaite, previsionnels->NumeroMatiere(f));
        // The teacher has no relation for this position's subject: its load is dropped and does
        // not raise the maximum.
        if (relation == 0) continue;
        // Without a grid every duration counts as 0 places.
        const int32_t places = grille ? grille->DureeEnNombrePlaces(article->FContenu.Duree) : 0;
        uint32_t& charge = charges[relation];
        // A negative count is taken as 0, since converting it to unsigned would give a huge load.
        // The relation still enters the map, with a load that may be 0.
        charge += places > 0 ? static_cast<uint32_t>(places) : 0u;
        // Loads only grow here, so the running maximum ends as the greatest total.
        maximum = std::max(maximum, charge);
      }
      TCardinalDynArray principales;
      TCardinalDynArray secondaires;
      for (uint32_t relation : relations->NumerosArticlesDeProfNumero(prof)) {
        // A manual relation keeps its flag, but its load has already counted in the maximum. If it
        // carries 12 places and the best automatic one 8, no automatic relation becomes main.
        if (relations->Get(relation).CreationManuelle) continue;
        const auto trouvee = charges.find(relation);
        // Being in the map matters even when the maximum is 0: a relation with no counted position
        // stays secondary, while one whose positions all came to 0 places becomes main.
        if (trouvee != charges.end() && trouvee->second == maximum) {
          principales.push_back(relation);
        } else {
          secondaires.push_back(relation);
        }
      }
      // Both lists are written, so a relation that is no longer among the greatest loses its flag.
      // The option asks each batch to go on past a relation that fails.
      if (!principales.empty()) ModifierMatierePrincipaleTableau(principales, true, O::OOT_ContinuerSiErreur);
      if (!secondaires.empty()) ModifierMatierePrincipaleTableau(secondaires, false, O::OOT_ContinuerSiErreur);
    }
  });
}

// --- a teacher's levels --------------------------------------------------------------------------------

const TArticleDeProfesseurDeclare TServiceRelationProfNiveau::ArticlesDeProfesseur[4] = {
    {"Supprimer", "ANumeroRelationProfNiveau", ProfesseurDeRelation<TypeRelationProfNiveau>},
    {"ModifierNombreMaxClasses", "ANumeroRelationProfNiveau", ProfesseurDeRelation<TypeRelationProfNiveau>},
    {"ModifierOrdre", "ANumeroRelationProfNiveau", ProfesseurDeRelation<TypeRelationProfNiveau>},
    {"ModifierCreationManuelle", "ANumeroRelationProfNiveau", ProfesseurDeRelation<TypeRelationProfNiveau>}};

void TServiceRelationProfNiveau::CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, uint32_t AOrdre,
                                       bool ACreationManuelle, uint32_t& ANumeroCree) {
  // `NombreMaxClasses` is not taken here; `ModifierNombreMaxClasses` sets it afterwards.
  ANumeroCree = CreerStandard([&](TypeRelationProfNiveau& r) {
    r.NumeroProf = ANumeroProf;
    r.NumeroNiveau = ANumeroNiveau;
    r.Ordre = AOrdre;
    r.CreationManuelle = ACreationManuelle;
  });
}

void TServiceRelationProfNiveau::Supprimer(uint32_t ANumeroRelationProfNiveau) {
  SupprimerStandard(ANumeroRelationProfNiveau);
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) {
  TXiProfesseur* professeurs = FBaseXiZYV->FProfesseur;
  TXi::VerifierReference(professeurs, ANumeroProfesseur, false);
  EnTransaction(*this, [&] {
    // This return leaves only the lambda: for a teacher who is not a real one, the transaction
    // ends with no level added.
    if (!professeurs->Existe(ANumeroProfesseur) || !professeurs->EstUnProfReel(ANumeroProfesseur)) return;
    TXiNiveau* niveaux = FBaseXiZYV->FNiveau;
    TXiRelationProfNiveau* relations = FBaseXiZYV->FRelationProfNiveau;
    for (uint32_t niveau : niveaux->NumerosArticles()) {
      // A level the user may change is one of his own: only the predefined levels are given by default.
      if (niveaux->EstModifiable(niveau)) continue;
      // Makes the method repeatable. With predefined levels 1, 2 and 3 and a teacher already
      // linked to 2, only 1 and 3 are created; a second call adds nothing.
      if (relations->NumeroArticleParProfEtNiveau(ANumeroProfesseur, niveau) != 0) continue;
      uint32_t cree = 0;
      // All the links made here get the same default order and are not marked as manual. The new
      // number is not used.
      Creer(ANumeroProfesseur, niveau, TRelationProfNiveau::OrdreParDefaut(), false, cree);
    }
  });
}

void TServiceRelationProfNiveau::ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau,
                                                          uint32_t ANombreMaxClasses) {
  ModifierStandard(
      ANumeroRelationProfNiveau, [&](TypeRelationProfNiveau& r) { r.NombreMaxClasses = ANombreMaxClasses; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationProfNiveau::ModifierOrdre(uint32_t ANumeroRelationProfNiveau, uint32_t AOrdre) {
  // The teacher's other levels are not renumbered, and two of them may share an order, as the
  // default links do.
  ModifierStandard(
      ANumeroRelationProfNiveau, [&](TypeRelationProfNiveau& r) { r.Ordre = AOrdre; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationProfNiveau::ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) {
  // `CreerDefautDuProfesseur` looks only at whether a link exists, so this flag does not change
  // what it adds.
  ModifierStandard(
      ANumeroRelationProfNiveau, [&](TypeRelationProfNiveau& r) { r.CreationManuelle = ACreationManuelle; },
      TypeVerificationModification::Aucune);
}

}  // namespace nv
