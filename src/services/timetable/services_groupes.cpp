/*
 * Manages groups and the components (classes or class parts, for instance) they are built on, and
 * keeps the contract of a group in step with them. Creating or deleting a component calls back
 * into the group service, which recomputes the contract and writes it only when it differs.
 * Deleting a group first clears what refers to it, in the order of the Cascades array. Merging two
 * groups relies on that same deletion once the courses have been moved. Steps that belong together
 * run inside one transaction, so a failure undoes the earlier ones.
 */
#include "services/timetable/services_groupes.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/pays_distribution.h"
#include "engine/domain/etablissements.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGroupe)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationGroupeComposante)

namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;

}  // namespace

// --- the groups -----------------------------------------------------------------------------------------

const TActionDeclaree TServiceGroupe::Actions[4] = {
    {MethodeDe<IServiceGroupe>("MettreAJourContratSiNecessaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceGroupe>("MettreAJourContratTableauSiNecessaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceGroupe>("MettreAJourContratDeClasse"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceGroupe>("Identifier"), TypeDroitDe::DE_Modifier}};

// What refers to a group, removed in this order before the group itself.
const TCascadeZYV TServiceGroupe::Cascades[5] = {
    // The courses release the group themselves: the step always runs, on the group alone.
    {"its places in the courses", [](TBaseXiZYV&, uint32_t g) { return TCardinalDynArray{g}; },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n) {
       // The query above returns exactly one number, the group itself, so front() has a value to
       // read. It is not a list of relations, unlike in the other steps.
       ServiceDeListe<IServiceCours>(l)->SupprimerToutesRelationsDeRessourceAvecException(G::Groupe, n.front());
     }},
    {"its family links",
     [](TBaseXiZYV& b, uint32_t g) {
       // The element number alone is not enough: number 12 may name a group in one relation and a
       // class in another, so the genre is part of the search.
       return b.FRelationFamille->NumerosArticlesDElementNumeroEtGenre(g, TypeGenreFamille::FamGroupe);
     },
     SupprimerParService<IServiceRelationFamille>},
    {"its components",
     [](TBaseXiZYV& b, uint32_t g) { return b.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(g); },
     SupprimerParService<IServiceRelationGroupeComposante>},
    {"its modification dates",
     [](TBaseXiZYV& b, uint32_t g) {
       // Modification dates and publications are keyed by the extended genre type, so greGroupe is
       // used here and not G::Groupe.
       return b.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(g, TypeGenreRessourceEx::greGroupe);
     },
     SupprimerParService<IServiceModificationRessource>},
    {"its publications",
     [](TBaseXiZYV& b, uint32_t g) {
       return b.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(g, TypeGenreRessourceEx::greGroupe);
     },
     SupprimerParService<IServicePublication>}};

void TServiceGroupe::CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AGroupe);
}

// Common path of Creer and CreerParRepartition, which differ only by the flag.
uint32_t TServiceGroupe::CreerNomme(const std::string& ANom, bool ACreeParRepartition) {
  return CreerStandard([&](TypeGroupe& g) {
    // Must come first: the level lookup below reads the name back from the record, not from ANom.
    g.Nom = ANom;
    // When the argument is false the field is left as CreerStandard prepared it.
    if (ACreeParRepartition) g.CreeParRepartition = true;
    // The French edition reads the level the stored name announces ("3A": the third form's level).
    if (PaysDistributionCourant() == FRANCE) g.NumeroNiveau = FBaseXiZYV->FNiveau->GetNiveauPourNom(g.Nom.VersChaine());
  });
}

void TServiceGroupe::Creer(const std::string& ANom, uint32_t& ANumeroCree) { ANumeroCree = CreerNomme(ANom, false); }

void TServiceGroupe::CreerParRepartition(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerNomme(ANom, true);
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe) { SupprimerStandard(ANumeroGroupe); }

IPtr<IResultat> TServiceGroupe::SupprimerTous(O AOption) {
  // The numbers are copied into a list of their own before anything is deleted, so the removals
  // cannot disturb the sequence being processed. How one group's failure affects the others
  // depends on AOption, and the result goes back to the caller.
  const std::vector<uint32_t> tous = Table()->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(tous.begin(), tous.end()), AOption);
}

void TServiceGroupe::ModifierNom(uint32_t ANumeroGroupe, const std::string& ANom) {
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.Nom = ANom; });
}

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.Effectif = AEffectif; });
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
  // 0 is accepted and leaves the group without a level. A level set here replaces the one
  // CreerNomme may have deduced from the name; renaming the group through ModifierNom does not
  // deduce it again.
  TXi::VerifierReference(FBaseXiZYV->FNiveau, ANumeroNiveau, true);
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.NumeroNiveau = ANumeroNiveau; });
}

// Stores the national group's number and a copy of its name in the same modification, so that both
// change together.
void TServiceGroupe::ModifierGEPGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
  TXi::VerifierReference(FBaseXiZYV->FGroupeGEP, ANumeroGroupeGEP, true);
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) {
    g.NumeroGroupeGEP = ANumeroGroupeGEP;
    g.NomGroupeGEP = FBaseXiZYV->FRequetesVisuGroupeGEP->StrNomGroupeGEP(ANumeroGroupeGEP);
  });
}

// Changes the copied name only; the national group's number stays, so the two no longer have to
// correspond afterwards.
void TServiceGroupe::ModifierNomGEPGroupe(uint32_t ANumeroGroupe, const std::string& ANomGroupeGEP) {
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.NomGroupeGEP = ANomGroupeGEP; });
}

void TServiceGroupe::ModifierNomTAMBRIX(uint32_t ANumeroGroupe, const std::string& ANomTAMBRIX) {
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.NomTAMBRIX = ANomTAMBRIX; });
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
  // 0 is accepted and means that the group has no contract.
  TXi::VerifierReference(FBaseXiZYV->FContrat, ANumeroContrat, true);
  ModifierStandard(ANumeroGroupe, [&](TypeGroupe& g) { g.NumeroContrat = ANumeroContrat; });
}

void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
  // Tested before the group is looked at: where group contracts are not managed the call does
  // nothing, whatever the number.
  if (!ContratsDesGroupesGeres(FBaseXiZYV)) return;
  VerifierModifiable(Table(), ANumeroGroupe);
  const TypeGroupe groupe = Table()->Get(ANumeroGroupe);
  // Starts as the current contract, and the check below may replace it with the one it finds
  // right. With contract 4 stored, a failed check that proposes 6 leads to writing 6; a failed
  // check that leaves 4 writes nothing, and neither does a successful one. Skipping the write
  // avoids a modification that would change nothing.
  uint32_t valide = groupe.NumeroContrat;
  if (!FBaseXiZYV->FRequetesContrat->LeContratDuGroupeNumeroEstValide(ANumeroGroupe, valide) &&
      valide != groupe.NumeroContrat)
    ModifierContrat(ANumeroGroupe, valide);
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
  // Here the reference is checked before the test on managed contracts, so an unknown class is
  // refused even where there is nothing to update.
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, true);
  if (!ContratsDesGroupesGeres(FBaseXiZYV)) return;
  // The groups built on the class or on one of its parts, once each, ascending.
  std::set<uint32_t> groupes;
  // The same group can turn up several times. If the class is in group 2 and two of its parts are
  // both in group 9, the set ends up as 2, 9 and group 9 is updated once.
  for (const TypeGenreRessourceEtNumero& ressource :
       FBaseXiZYV->FRequetesRessource->ListeRessourcesLiees(G::Classe, ANumeroClasse, true, false, false, false))
    for (uint32_t groupe :
         FBaseXiZYV->FRelationGroupeComposante->ListeGroupesDeComposante(ressource.Genre, ressource.Numero))
      groupes.insert(groupe);
  // A class that no group uses ends here, without calling the array update on an empty list.
  if (groupes.empty()) return;
  // Each group's failure is its own: the others are brought up to date all the same.
  MettreAJourContratTableauSiNecessaire(TCardinalDynArray(groupes.begin(), groupes.end()), O::OOT_ContinuerSiErreur);
}

// Merges the second group into the first: on the given weeks its courses receive the first group
// in its place, then the second group is deleted. That deletion also releases it from the courses
// that were not selected, such as those of other weeks, and these do not receive the first group.
void TServiceGroupe::Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                const TypeDomaineHebdomadaire& ADomaine) {
  TXi::VerifierReference(Table(), ANumeroGroupe1, true);
  TXi::VerifierReference(Table(), ANumeroGroupe2, true);
  const TypeDomaine domaine = TypeDomaine::DepuisDomaineHebdomadaire(ADomaine);
  // The replacement and the deletion share one transaction, so a refused deletion also gives the
  // courses their second group back.
  EnTransaction(*this, [&] {
    // The second group's normal courses on the weeks, father courses excepted (they follow their sons).
    TCardinalDynArray cours;
    for (const TypeNumeroEtDomaine& c : FBaseXiZYV->FRelationCoursRessource->ListeCoursDeRessourceNumeroDuGenre(
             G::Groupe, ANumeroGroupe2, {TypeStatutCours::EnseignementNormal}, domaine)) {
      // Contenu gives a pointer that may be null; a relation whose course is not found is passed
      // over.
      const TypeCours* article = FBaseXiZYV->FCours->Contenu(c.Numero);
      if (article && article->Parente != TypeParenteCours::CoursPere && c.Domaine.Rencontre(domaine))
        cours.push_back(c.Numero);
    }
    // With no course to change, the replacement is skipped but the group is still deleted below.
    if (!cours.empty()) {
      TypeOptionsModifRessource options;
      options.Inclure(TypeOptionModifRessource::cSansAjouterAuPere);
      // The array operation reports refusals in its result. Turning them into an exception stops
      // the lambda before the deletion, which would otherwise take the second group out of courses
      // that never received the first.
      DeclencherSiRefus(
          ServiceDeListe<IServiceCours>(ListeProxies())
              ->ModifierRessources(cours, G::Groupe, {ANumeroGroupe2}, {ANumeroGroupe1}, domaine, options),
          TypeOperationTableau::Modification);
    }
    // Has to be last: the first cascade step removes the group from its courses, and there would
    // be nothing left to replace.
    Supprimer(ANumeroGroupe2);
  });
}

// --- the components -------------------------------------------------------------------------------------

void TServiceRelationGroupeComposante::MettreAJourContrat(uint32_t ANumeroGroupe) {
  // Outside the French edition a change of components leaves the contract alone. Within it, the
  // group service still applies its own test on whether contracts are managed.
  if (PaysDistributionCourant() != FRANCE) return;
  ServiceDeListe<IServiceGroupe>(ListeProxies())->MettreAJourContratSiNecessaire(ANumeroGroupe);
}

void TServiceRelationGroupeComposante::CreerSurModele(TypeRelationGroupeComposante& ARelationGroupeComposante,
                                                      uint32_t& ANumeroCree) {
  // The link is inserted first so that the contract is evaluated with the new component in place;
  // if the update fails, the link is undone too.
  EnTransaction(*this, [&] {
    ANumeroCree = CreerSurModeleStandard(ARelationGroupeComposante);
    MettreAJourContrat(ARelationGroupeComposante.NumeroGroupe);
  });
}

void TServiceRelationGroupeComposante::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                             TypeGenreRessource AGenreComposante, uint32_t& ANumeroCree) {
  TypeRelationGroupeComposante lien{};
  Table()->InitialiserArticle_(&lien);
  lien.NumeroGroupe = ANumeroGroupe;
  lien.NumeroComposante = ANumeroComposante;
  lien.GenreComposante = AGenreComposante;
  // Passes through CreerSurModele, not the helper directly, so that the contract is refreshed here
  // as well.
  CreerSurModele(lien, ANumeroCree);
}

void TServiceRelationGroupeComposante::Supprimer(uint32_t ANumeroRelationGroupeComposante) {
  TXi::VerifierReference(Table(), ANumeroRelationGroupeComposante, false);
  // Read before the deletion, since the link is the only thing here that says which group needs
  // its contract refreshed.
  const uint32_t groupe = Table()->Get(ANumeroRelationGroupeComposante).NumeroGroupe;
  EnTransaction(*this, [&] {
    Table()->DetruireCS(ANumeroRelationGroupeComposante);
    MettreAJourContrat(groupe);
  });
}

void TServiceRelationGroupeComposante::ModifierNumeroComposante(uint32_t ANumeroRelationGroupeComposante,
                                                                uint32_t ANumeroComposante,
                                                                TypeGenreRessource AGenreComposante) {
  // The genre selects the table in which the number is looked up, so the same number can be valid
  // for one genre and unknown for another.
  TXi::VerifierReference(FBaseXiZYV->TableDuGenreRessource(AGenreComposante), ANumeroComposante, true);
  ModifierStandard(
      ANumeroRelationGroupeComposante,
      [&](TypeRelationGroupeComposante& r) {
        // Genre and number are written together because the number has a meaning only within its
        // genre.
        r.GenreComposante = AGenreComposante;
        r.NumeroComposante = ANumeroComposante;
      },
      TypeVerificationModification::Aucune);
}

}  // namespace nv
