/*
 * Carries out changes to rooms and national rooms, from single-field edits to deletions that reach
 * into many other tables. A plain edit hands a small lambda to the shared standard helpers. An
 * edit with consequences elsewhere checks the record first, then opens a transaction in which the
 * dependents are handled by their own services, found through the proxy list. Group relations are
 * read from the shared base, while courses' data, availabilities and priorities come from the
 * product base behind it. A refusal raised inside a transaction ends the whole operation.
 */
#include "services/shared/services_salles.h"

#include <vector>

#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/groupes_de_salles.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSalle)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSalleGEP)

namespace {

using O = TypeOptionOperationTableau;
using OG = TypeOptionGroupeDeSalle;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Capacity checks and site changes use this wider set, because they concern rooms inside nested
// groups too.
constexpr TypeOptionsGroupeDeSalle TousLesMembres{OG::TOGS_Racine, OG::TOGS_Filles, OG::TOGS_PetitesFilles};
// Deletion uses this narrower set: a nested group moves or is freed as one member and keeps its
// own rooms below it.
constexpr TypeOptionsGroupeDeSalle MembresDirects{OG::TOGS_Racine, OG::TOGS_Filles};

// The array deletion of the dependents through their service, when there are some.
template <class I>
void SupprimerPar(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  // Callers can pass the result of a look-up directly: with no dependents, no service is asked for
  // and nothing is sent.
  if (!ANumeros.empty()) ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

}  // namespace

// --- the rooms ---------------------------------------------------------------------------------------------

const TSujetDeclare TServiceSalle::Sujets[4] = {
    {MethodeDe<IServiceSalle>("ModifierNombreDOccurences"), TypeDroitQuoi::DQ_Salle_Caracteristique},
    {MethodeDe<IServiceSalle>("ModifierNombreDOccurencesTableau"), TypeDroitQuoi::DQ_Salle_Caracteristique},
    {MethodeDe<IServiceSalle>("ModifierCapacite"), TypeDroitQuoi::DQ_Salle_Caracteristique},
    {MethodeDe<IServiceSalle>("ModifierCapaciteTableau"), TypeDroitQuoi::DQ_Salle_Caracteristique}};
void TServiceSalle::CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASalle);
}

void TServiceSalle::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  // The lambda sets the name alone; the other fields keep what the creation helper starts a new
  // record with.
  ANumeroCree = CreerStandard([&](TypeSalle& s) { s.Nom = ANom; });
}

void TServiceSalle::Supprimer(uint32_t ANumeroSalle) {
  TXiSalle* table = FBaseXiDRV->FSalle;
  // Both checks run before the transaction opens, so a room that can't be deleted is refused
  // before any dependent has been touched.
  TXi::VerifierReference(table, ANumeroSalle, false);
  VerifierSupprimable(table, ANumeroSalle);
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    TXiRelationSalles* groupes = FBaseXiDRV->FRelationSalles;
    // Read once, before any relation changes. The tests below therefore describe the room as it
    // stood at the start, even after its members have been moved or freed.
    const TypeGenresSalle genres = groupes->GenresSalle(ANumeroSalle);
    if (genres.Contient(TypeGenreSalle::GS_Groupe)) {
      // These are the numbers of the relations, not of the member rooms, which is what the
      // relation service expects. Members must leave before the group's availabilities are deleted
      // below, because a room leaving a group is given a copy of them.
      const TCardinalDynArray membres = groupes->NumerosArticlesDeGroupeDeSallesNumero(ANumeroSalle, MembresDirects);
      if (genres.Contient(TypeGenreSalle::GS_EstDansUnGroupe)) {
        // The parent has to be found while this room is still linked to it; the link is cut
        // further down. If the parent's highest priority is 4, two members handed over receive 5
        // and 6, since the priority is raised before each new relation is created.
        const uint32_t parent = groupes->NumeroGroupeDeSalles(ANumeroSalle);
        if (!membres.empty())
          ServiceDeListe<IServiceRelationSalles>(liste)->RaccrochementGroupeTableau(
              membres, parent, groupes->PrioriteMaxDeGroupeDeSallesNumero(parent), OOT_AnnulerSiErreur);
      } else {
        SupprimerPar<IServiceRelationSalles>(liste, membres);
      }
    }
    // Leaving the parent group copies that group's availabilities onto this room. The availability
    // deletion below must therefore come after this step, or the copies would outlive the room.
    if (genres.Contient(TypeGenreSalle::GS_EstDansUnGroupe))
      SupprimerPar<IServiceRelationSalles>(liste, groupes->NumerosArticlesDeSalleNumero(ANumeroSalle));
    ServiceDeListe<IServiceCours>(liste)->SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource::Salle,
                                                                                           ANumeroSalle);
    SupprimerPar<IServiceRelationSessionRencontreProfSalle>(
        liste, produit.FRelationSessionRencontreProfSalle->NumerosArticlesDeSalleNumero(ANumeroSalle));
    SupprimerPar<IServiceDisponibilite>(liste, produit.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(
                                                   ANumeroSalle, TypeGenreArticleDispo::GA_Salle));
    const TCardinalDynArray violations =
        produit.FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(ANumeroSalle, TypeGenreRessource::Salle);
    // The numbers are collected before the loop, so deleting one violation doesn't disturb the
    // list being walked.
    if (!violations.empty()) {
      IPtr<IServiceViolation> service = ServiceDeListe<IServiceViolation>(produit.ListeProxies());
      for (uint32_t violation : violations) service->SupprimerViolation(violation);
    }
    // Modification dates and publications identify a resource by the extended enumeration, unlike
    // courses and violations, so the two room constants aren't interchangeable.
    SupprimerPar<IServiceModificationRessource>(
        liste, produit.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroSalle,
                                                                                       TypeGenreRessourceEx::greSalle));
    SupprimerPar<IServicePublication>(liste, produit.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(
                                                 ANumeroSalle, TypeGenreRessourceEx::greSalle));
    SupprimerPar<IServicePrioriteRessourceGroupeDeSalles>(
        liste, produit.FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(ANumeroSalle));
    // The record goes last, so the services called above can still look the room up while they
    // remove what refers to it.
    table->DetruireCS(ANumeroSalle);
  });
}

// Every live room, the empty one included: it fails as a default record.
IPtr<IResultat> TServiceSalle::SupprimerToutes(O AOption) {
  // This copy of the numbers is taken first, because each deletion changes the table it came from.
  const auto numeros = FBaseXiDRV->FSalle->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(numeros.begin(), numeros.end()), AOption);
}

void TServiceSalle::ModifierNom(uint32_t ANumeroSalle, const std::string& ANom) {
  ModifierStandard(ANumeroSalle, [&](TypeSalle& s) { s.Nom = ANom; });
}

void TServiceSalle::ModifierNombreDOccurences(uint32_t ANumeroSalle, uint32_t ANombreDOccurences) {
  TXiSalle* table = FBaseXiDRV->FSalle;
  VerifierModifiable(table, ANumeroSalle);
  TypeSalle salle = table->Get(ANumeroSalle);
  EnTransaction(CreerTransaction(false), [&] {
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    // The verdict compares the requested number with the present state, so it must be obtained
    // before the write. Accepted verdicts are ordered below the refusals, which lets one
    // comparison separate them; two accepted ones call for more work after the write.
    const uint8_t verdict = VerifierNombreDOccurencesSalle(produit, ANumeroSalle, ANombreDOccurences);
    if (verdict > VerdictOccurencesMaxAccepte) DeclencherModificationImpossible(table);
    salle.NombreDOccurences = ANombreDOccurences;
    table->ModifierCS(ANumeroSalle, salle);
    if (verdict == VO_RetourAUne)
      SupprimerPar<IServicePrioriteRessourceGroupeDeSalles>(
          ListeProxies(),
          produit.FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(ANumeroSalle));
    // The recalculation isn't given the new number, only the room, so the record has to be written
    // before this call.
    if (verdict == VO_PremiereAugmentation)
      RecalculerPrioritesGroupeDeSalles(produit, ListeProxies(), *this, ANumeroSalle);
  });
}

// A group's capacity never exceeds the capacity of one of its rooms.
void TServiceSalle::ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) {
  TXiSalle* table = FBaseXiDRV->FSalle;
  VerifierModifiable(table, ANumeroSalle);
  TypeSalle salle = table->Get(ANumeroSalle);
  // Zero takes no part in the comparisons: a new capacity of 0 skips both loops, and a stored 0 in
  // a group or member is passed over.
  if (ACapacite != 0) {
    TXiRelationSalles* groupes = FBaseXiDRV->FRelationSalles;
    // Climbs from group to enclosing group until there is none. With an enclosing group of 30, a
    // new capacity of 25 is refused and 30 is accepted.
    for (uint32_t g = groupes->NumeroGroupeDeSalles(ANumeroSalle); g != 0; g = groupes->NumeroGroupeDeSalles(g)) {
      const uint32_t capacite = table->Get(g).Capacite;
      if (capacite != 0 && capacite > ACapacite) DeclencherModificationImpossible(table);
    }
    // The same rule seen from above: if a member holds 20, this group may be set to 20 but not to
    // 25.
    for (uint32_t membre : groupes->ListeSallesDeGroupeDeSallesNumero(ANumeroSalle, TousLesMembres)) {
      const uint32_t capacite = table->Get(membre).Capacite;
      if (capacite != 0 && capacite < ACapacite) DeclencherModificationImpossible(table);
    }
  }
  salle.Capacite = ACapacite;
  // A single write after all the checks, so no transaction is opened here.
  table->ModifierCS(ANumeroSalle, salle);
}

void TServiceSalle::ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) {
  TXi::VerifierReference(FBaseXiDRV->FSite, ANumeroSite, true);
  TXiSalle* table = FBaseXiDRV->FSalle;
  VerifierModifiable(table, ANumeroSalle);
  TypeSalle salle = table->Get(ANumeroSalle);
  EnTransaction(CreerTransaction(false), [&] {
    salle.NumeroSite = ANumeroSite;
    table->ModifierCS(ANumeroSalle, salle);
    // The room's own record is already written, and the shared transaction ties it to its members.
    // With 3 occurrences the members follow to the new site; with 1 they stay where they are.
    if (salle.NombreDOccurences > 1) {
      const TCardinalDynArray membres =
          FBaseXiDRV->FRelationSalles->ListeSallesDeGroupeDeSallesNumero(ANumeroSalle, TousLesMembres);
      if (!membres.empty()) ModifierSiteTableau(membres, ANumeroSite, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceSalle::ModifierGEPSalle(uint32_t ANumeroSalle, uint32_t ANumeroSalleGEP) {
  // Zero must pass this check, because deleting a national room calls this method with 0 to remove
  // the link.
  TXi::VerifierReference(FBaseXiDRV->FSalleGEP, ANumeroSalleGEP, true);
  ModifierStandard(ANumeroSalle, [&](TypeSalle& s) { s.NumeroSalleGEP = ANumeroSalleGEP; });
}

void TServiceSalle::ModifierInfos(uint32_t ANumeroSalle, const std::string& AInfos) {
  ModifierStandard(ANumeroSalle, [&](TypeSalle& s) { s.Infos = AInfos; });
}

void TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroSalle, const std::string& AEmailResponsable) {
  ModifierStandard(ANumeroSalle, [&](TypeSalle& s) { s.EmailResponsable = AEmailResponsable; });
}

// --- the national rooms ------------------------------------------------------------------------------------

void TServiceSalleGEP::CreerSurModele(TypeSalleGEP& ASalleGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASalleGEP);
}

void TServiceSalleGEP::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSalleGEP& s) { s.Nom = ANom; });
}

// In one transaction, so that a room that refuses to lose the link leaves every room linked.
void TServiceSalleGEP::Supprimer(uint32_t ANumeroSalleGEP) {
  TXi::VerifierReference(FBaseXiDRV->FSalleGEP, ANumeroSalleGEP, false);
  EnTransaction(CreerTransaction(false), [&] {
    IPtr<IServiceSalle> salles = ServiceDeListe<IServiceSalle>(ListeProxies());
    // Links are removed through the room service, so each room's own modification checks apply.
    // This comes before the record is destroyed, so no room is left naming a national room that is
    // gone.
    for (uint32_t salle : FBaseXiDRV->FSalle->NumerosArticlesDeSalleGEPNumero(ANumeroSalleGEP))
      salles->ModifierGEPSalle(salle, 0);
    FBaseXiDRV->FSalleGEP->DetruireCS(ANumeroSalleGEP);
  });
}

void TServiceSalleGEP::ModifierNom(uint32_t ANumeroSalleGEP, const std::string& ANom) {
  ModifierStandard(ANumeroSalleGEP, [&](TypeSalleGEP& s) { s.Nom = ANom; });
}

void TServiceSalleGEP::ModifierTraite(uint32_t ANumeroSalleGEP, bool ATraite) {
  ModifierStandard(ANumeroSalleGEP, [&](TypeSalleGEP& s) { s.Traite = ATraite; });
}

}  // namespace nv
