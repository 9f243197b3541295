/*
 * Implements the services for class parts and for the partitions that group them, two kinds of
 * record that keep each other in step. Creating the first part of a partition recolours the
 * class's partitions, and deleting the last part deletes the partition; deleting a partition in
 * turn deletes its parts. The two services call each other through the proxy list and read the
 * same base tables, so a deletion can come back into the method that began it. A part can also be
 * turned into a class of its own, which takes over its group links and courses before the part is
 * deleted.
 */
#include "services/timetable/services_parties_partitions.h"

#include <string>

#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePartieDeClasse)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePartition)

namespace {

using G = TypeGenreGenerationAutomatiquePartie;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The table of a generated part's value, by kind of generation: only a subject's is a record number.
const char* const TablesDeGeneration[6] = {nullptr, "FMatiere", nullptr, nullptr, nullptr, nullptr};
static_assert(std::size(TablesDeGeneration) == static_cast<size_t>(G::GAPAutre) + 1);

}  // namespace

// --- class parts ---------------------------------------------------------------------------------------

const TActionDeclaree TServicePartieDeClasse::Actions[1] = {
    {MethodeDe<IServicePartieDeClasse>("TransformerPartieEnClasse"), TypeDroitDe::DE_Supprimer}};

// Says which values go with each kind of generation. GAPDedoublement and GAPFillesGarcons take 1
// or 2, so 0 and 3 are refused; GAPMatiere needs the number of an existing subject; GAPAucun and
// GAPAutre take 0 alone. GAPUnTiersDeuxTiers is refused with every value.
bool TServicePartieDeClasse::GenerationAcceptee(TBaseXiZYV& ABase, G AGenre, uint32_t AValeur) {
  switch (AGenre) {
    case G::GAPAucun:
    case G::GAPAutre: return AValeur == 0;
    case G::GAPMatiere: return AValeur != 0 && ABase.FMatiere->Existe(AValeur);
    case G::GAPDedoublement:
    case G::GAPFillesGarcons: return AValeur == 1 || AValeur == 2;
    case G::GAPUnTiersDeuxTiers: return false;
  }
  return false;  // a kind past the declared ones
}

// Throws EArgumentInvalide on a bad pair; callers run it before they write anything.
void TServicePartieDeClasse::VerifierGeneration(G AGenre, uint32_t AValeur) {
  if (!GenerationAcceptee(*FBaseXiZYV, AGenre, AValeur)) throw EArgumentInvalide(MsgValeurGenerationInvalide);
}

// The one path by which this service creates a part. It creates the record, recolours the class
// when the partition has just received its first part, and, when ALier is set, links the new part
// to the parts of the class's other partitions. All of it shares one transaction, so a failed link
// also undoes the part.
uint32_t TServicePartieDeClasse::CreerAvecSuites(TypePartieDeClasse& APartie, bool ALier) {
  TXiClientServeur<TypePartieDeClasse>* table = Table();
  table->ExceptionSurReferencesInvalides_(&APartie);
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    // The part must be stored before the count that follows, which includes it: a count of 1 means
    // the partition was empty until now.
    numero = CreerSurModeleStandard(APartie);
    // The first part of a partition changes which partitions of the class are coloured.
    if (FBaseXiZYV->FPartieDeClasse->NumerosArticlesDePartitionNumero(APartie.NumeroPartition).size() == 1)
      ServiceDeListe<IServicePartition>(ListeProxies())->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    // Take a class with a partition of parts A and B and another of C and D: a new part beside A
    // and B is linked to C and D, not to A or B.
    if (ALier && numero != 0) {
      const TCardinalDynArray autres =
          FBaseXiZYV->FPartieDeClasse->ListeDeClasseNumeroHorsPartition(APartie.NumeroClasse, APartie.NumeroPartition);
      ServiceDeListe<IServiceRelationPartiesDeClasse>(ListeProxies())
          ->LierLaPartieAuxParties(numero, autres, false, true);
    }
  });
  return numero;
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) {
  // A part created from a model gets no links to other parts; Creer leaves that choice to its
  // caller, and CreerPartieAuto always links.
  ANumeroCree = CreerAvecSuites(APartieDeClasse, false);
}

void TServicePartieDeClasse::Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                   bool AOptionsCreerRelations, uint32_t& ANumeroCree) {
  TypePartieDeClasse partie{};
  // The defaults are laid down before the fields are filled, so they cannot replace the caller's
  // values.
  Table()->InitialiserArticle_(&partie);
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  ANumeroCree = CreerAvecSuites(partie, AOptionsCreerRelations);
}

void TServicePartieDeClasse::CreerPartieAuto(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                             G AGenreGenerationAutomatique, uint32_t AValeurGeneration,
                                             uint32_t& ANumeroCree) {
  // Checked before the record is built, so a wrong pair leaves the tables untouched.
  VerifierGeneration(AGenreGenerationAutomatique, AValeurGeneration);
  TypePartieDeClasse partie{};
  Table()->InitialiserArticle_(&partie);
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  partie.GenerationAutomatique = AGenreGenerationAutomatique;
  partie.ValeurGeneration = AValeurGeneration;
  ANumeroCree = CreerAvecSuites(partie, true);
}

// Clears each table that refers to the part, then the part, then its partition if that is now
// empty. The lookups use the genre as well as the number, since classes, groups and parts may
// share numbers. A new table that refers to parts needs its own step here, before the part is
// destroyed.
void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) {
  TXiClientServeur<TypePartieDeClasse>* table = Table();
  // A part that may not be deleted is refused before any of its dependent records go.
  VerifierSupprimable(table, ANumeroPartieDeClasse);
  // The copy keeps the partition and class numbers, which are read again after the record has been
  // destroyed.
  const TypePartieDeClasse partie = table->Get(ANumeroPartieDeClasse);
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* l = ListeProxies();
  const uint32_t n = ANumeroPartieDeClasse;
  constexpr TypeGenreRessource Genre = TypeGenreRessource::PartieDivision;
  constexpr TypeGenreRessourceEx GenreEx = TypeGenreRessourceEx::grePartieDivision;
  EnTransaction(*this, [&] {
    // What refers to the part goes first, in this order.
    if (const TCardinalDynArray a = b.FRelationGroupeComposante->NumerosArticlesDeComposanteNumeroEtGenre(n, Genre);
        !a.empty())
      ServiceDeListe<IServiceRelationGroupeComposante>(l)->SupprimerTableau(a, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray a = b.FRelationRessourceEleve->NumerosArticlesDeRessourceNumeroEtGenre(n, Genre);
        !a.empty())
      ServiceDeListe<IServiceRelationRessourceEleve>(l)->SupprimerTableau(a, AGestionParEleve, true, true,
                                                                          OOT_AnnulerSiErreur);
    // Unlike its neighbours this call has no list to test: the courses service is given the genre
    // and number and finds the relations itself.
    ServiceDeListe<IServiceCours>(l)->SupprimerToutesRelationsDeRessourceAvecException(Genre, n);
    if (const TCardinalDynArray a = b.FRelationPartiesDeClasse->NumerosArticleDePartie1OU2(n); !a.empty())
      ServiceDeListe<IServiceRelationPartiesDeClasse>(l)->SupprimerTableau(a, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray a = b.FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(n, Genre);
        !a.empty()) {
      // Violations are removed one at a time through a single proxy, fetched once outside the
      // loop.
      IPtr<IServiceViolation> violations = ServiceDeListe<IServiceViolation>(l);
      for (uint32_t v : a) violations->SupprimerViolation(v);
    }
    if (const TCardinalDynArray a = b.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(n, GenreEx);
        !a.empty())
      ServiceDeListe<IServiceModificationRessource>(l)->SupprimerTableau(a, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray a = b.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(n, GenreEx); !a.empty())
      ServiceDeListe<IServicePublication>(l)->SupprimerTableau(a, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray a = b.FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(n, Genre); !a.empty())
      ServiceDeListe<IServiceAbsenceRessource>(l)->SupprimerTableau(a, OOT_AnnulerSiErreur);
    table->DetruireCS(n);
    // A partition lives while it has parts. A part outside any partition (0) leaves none behind.
    if (partie.NumeroPartition != 0 &&
        b.FPartieDeClasse->NumerosArticlesDePartitionNumero(partie.NumeroPartition).empty()) {
      IPtr<IServicePartition> partitions = ServiceDeListe<IServicePartition>(l);
      // The emptied partition still exists here but has no part, so the recolouring passes over it
      // and the remaining ones alternate without a gap.
      partitions->MettreAJourCouleurDeClasse(partie.NumeroClasse);
      // The partition has no parts left, so this call goes straight to its other references and
      // its own record; the flag only matters when there are parts to delete.
      partitions->Supprimer(partie.NumeroPartition, b.FParametresConfiguration->GestionParEleves());
    }
  });
}

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const std::string& ANom) {
  ModifierStandard(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) { p.Nom = ANom; });
}

void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
  ModifierStandard(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) { p.Effectif = AEffectif; });
}

void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) {
  ModifierStandard(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) { p.HorsEnseignement = AHorsEnseignement; });
}

void TServicePartieDeClasse::ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse, G AGenerationAutomatique,
                                                           uint32_t AValeurGeneration) {
  // The subject kind has its own form, which checks the subject.
  if (AGenerationAutomatique == G::GAPMatiere) return;
  // The same pairs as a generated part's creation: a stored part never holds a value its kind cannot.
  VerifierGeneration(AGenerationAutomatique, AValeurGeneration);
  // Kind and value are written in one update, so no reader finds a new kind beside the old kind's
  // value.
  ModifierStandard(
      ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& p) {
        p.GenerationAutomatique = AGenerationAutomatique;
        p.ValeurGeneration = AValeurGeneration;
      },
      TypeVerificationModification::Aucune);
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
  // Plays the part VerifierGeneration has for the other kinds: the subject must exist before its
  // number is stored as the value.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  ModifierStandard(
      ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& p) {
        p.GenerationAutomatique = G::GAPMatiere;
        p.ValeurGeneration = ANumeroMatiere;
      },
      TypeVerificationModification::Aucune);
}

// Links the part to a division and copies the division's name into the part. The number 0 removes
// the link and clears the copied name, but leaves the headcount alone.
void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP) {
  TXi::VerifierReference(FBaseXiZYV->FDivisionGEP, ANumeroDivisionGEP, true);
  ModifierStandard(
      ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& p) {
        p.NumeroDivisionGEP = ANumeroDivisionGEP;
        TypeDivisionGEP division{};
        if (ANumeroDivisionGEP != 0 && FBaseXiZYV->FDivisionGEP->TryGet(ANumeroDivisionGEP, division)) {
          p.NomDivisionGEP = division.Nom.VersChaine();
          // The division's headcount only fills a gap: with a division of 24, a part at 0 becomes
          // 24, while a part at 18 stays at 18.
          if (p.Effectif == 0) p.Effectif = division.Effectif;
        } else {
          p.NomDivisionGEP = std::string();
        }
      },
      TypeVerificationModification::Aucune);
}

void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                    const std::string& ANomDivisionGEP) {
  // Changes the copied name alone; the linked division number stays as it was, and a later
  // ModifierDivisionGEP overwrites this text.
  ModifierStandard(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) { p.NomDivisionGEP = ANomDivisionGEP; });
}

// Builds a class from the part, moves the part's group links and course relations to it, then
// deletes the part. Everything is in one transaction, so a failure at any step leaves the part as
// it was and no class behind.
void TServicePartieDeClasse::TransformerPartieEnClasse(uint32_t ANumeroPartie, uint32_t& ANumeroCree) {
  TXiClientServeur<TypePartieDeClasse>* table = Table();
  // The last step deletes the part, so whether that is allowed is settled before any work is done.
  VerifierSupprimable(table, ANumeroPartie);
  const TypePartieDeClasse partie = table->Get(ANumeroPartie);
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* l = ListeProxies();
  constexpr TypeGenreRessource Genre = TypeGenreRessource::PartieDivision;
  uint32_t classe = 0;
  EnTransaction(*this, [&] {
    ServiceDeListe<IServiceRelationCoursServiceGEP>(l)->SupprimerCorrespondancesRessourcesLieesA(
        Genre, ANumeroPartie, 0, false, false, true, false);

    // The class of the part, made here: no level from its name, no standard availabilities.
    TypeContraintesClasse contraintes{};
    b.FContraintesClasse->InitialiserArticle(contraintes);
    // The constraints record comes first because the class stores its number, and the class's
    // references are checked before it is created.
    const uint32_t numeroContraintes = b.FContraintesClasse->CreerCS(contraintes);
    if (numeroContraintes == 0) DeclencherCreationImpossible(b.FContraintesClasse);
    TypeClasse c{};
    b.FClasse->InitialiserArticle(c);
    c.Nom = partie.Nom.VersChaine();
    c.Effectif = partie.Effectif;
    c.NumeroDivisionGEP = partie.NumeroDivisionGEP;
    c.NomDivisionGEP = partie.NomDivisionGEP.VersChaine();
    c.EstExtraite = true;
    // With no calendar in the table there is no first rank to ask for, and the class keeps the
    // calendar number its initialisation gave it.
    if (b.FCalendrier->NombreArticles() > 0) c.NumeroCalendrier = b.FCalendrier->NumeroDuCalendrierDeRang(1);
    c.NumeroContraintes = numeroContraintes;
    b.FClasse->ExceptionSurReferencesInvalides_(&c);
    classe = b.FClasse->CreerCS(c);
    if (classe == 0) DeclencherCreationImpossible(b.FClasse);

    // The groups the part was a component of take the class instead.
    IPtr<IServiceRelationGroupeComposante> composantes = ServiceDeListe<IServiceRelationGroupeComposante>(l);
    for (uint32_t lien : b.FRelationGroupeComposante->NumerosArticlesDeComposanteNumeroEtGenre(ANumeroPartie, Genre)) {
      // The group number has to be read before the link is deleted, since the link is the only
      // thing here that holds it.
      const uint32_t groupe = b.FRelationGroupeComposante->Get(lien).NumeroGroupe;
      composantes->Supprimer(lien);
      uint32_t cree = 0;
      composantes->Creer(groupe, classe, TypeGenreRessource::Classe, cree);
    }
    // So do its courses, on every week.
    const TCardinalDynArray relations =
        b.FRelationCoursRessource->NumerosArticlesDeRessource(Genre, ANumeroPartie, TypeDomaine::DomainePlein());
    if (!relations.empty()) {
      IPtr<IServiceRessourceCoursDirect> ressources = ServiceDeListe<IServiceRessourceCoursDirect>(l);
      for (uint32_t relation : relations) {
        TypeRelationCoursRessource r{};
        // The relations were listed before the loop began, so one that has gone in the meantime is
        // skipped.
        if (!b.FRelationCoursRessource->TryGet(relation, r)) continue;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        // The relation is changed in place: only its genre and resource number differ, and the
        // rest of what it says about the course is kept.
        ressources->ModifierSurModele(relation, r);
      }
    }
    // Must come last: this deletion takes the part's remaining group links and course relations
    // with it, so anything not yet moved to the class would be lost. It also deletes the partition
    // if this was its last part.
    Supprimer(ANumeroPartie, true);
  });
  // Written after the transaction, so a failure leaves the caller's variable as it was.
  ANumeroCree = classe;
}

// --- partitions ----------------------------------------------------------------------------------------

const TActionDeclaree TServicePartition::Actions[1] = {
    {MethodeDe<IServicePartition>("MettreAJourCouleurDeClasse"), TypeDroitDe::DE_Modifier}};

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
  // No recolouring is needed: a new partition has no parts, and colours are only shared out among
  // partitions that have some. Its turn comes when its first part is created.
  ANumeroCree = CreerSurModeleStandard(APartition);
}

void TServicePartition::Creer(const std::string& ANom, uint32_t ANumeroClasse, G AGenerationAutomatique,
                              uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypePartition& p) {
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.GenerationAutomatique = AGenerationAutomatique;
  });
}

// Deletes the parts, frees the entries that impose this partition by setting their partition to 0,
// then destroys the record if it is still there.
void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) {
  TXiClientServeur<TypePartition>* table = Table();
  TXi::VerifierReference(table, ANumeroPartition, false);
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* l = ListeProxies();
  EnTransaction(*this, [&] {
    // The deletion of its last part deletes the partition itself (a nested call of this method).
    if (const TCardinalDynArray parties = b.FPartieDeClasse->NumerosArticlesDePartitionNumero(ANumeroPartition);
        !parties.empty())
      ServiceDeListe<IServicePartieDeClasse>(l)->SupprimerTableau(parties, AGestionParEleve, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray saisies = b.FSaisiePrecision->NumerosArticlesDePartitionImposeeNumero(ANumeroPartition);
        !saisies.empty())
      ServiceDeListe<IServiceSaisiePrecision>(l)->ModifierPartitionTableau(saisies, 0, OOT_AnnulerSiErreur);
    // For a partition with parts, the nested call has usually destroyed the record by now, and a
    // second destruction would act on a missing number. For one without parts, this is where it
    // goes.
    if (table->Existe(ANumeroPartition)) table->DetruireCS(ANumeroPartition);
  });
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) {
  TXiClientServeur<TypePartition>* table = Table();
  TypePartition partition = table->Get(ANumeroPartition);
  partition.Nom = ANom;
  EnTransaction(*this, [&] {
    table->ModifierCS(ANumeroPartition, partition);
    // An empty partition takes no part in the colouring, so renaming it leaves the class's colours
    // alone.
    if (!FBaseXiZYV->FPartieDeClasse->NumerosArticlesDePartitionNumero(ANumeroPartition).empty())
      MettreAJourCouleurDeClasse(partition.NumeroClasse);
  });
}

void TServicePartition::ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) {
  // Writes the one colour and nothing else. MettreAJourCouleurDeClasse calls it for each
  // partition, so a recolouring started from here would never end.
  ModifierStandard(
      ANumeroPartition, [&](TypePartition& p) { p.CouleurParties = ACouleurParties; },
      TypeVerificationModification::Aucune);
}

void TServicePartition::ModifierGenerationAutomatique(uint32_t ANumeroPartition, G AGenerationAutomatique) {
  ModifierStandard(
      ANumeroPartition, [&](TypePartition& p) { p.GenerationAutomatique = AGenerationAutomatique; },
      TypeVerificationModification::Aucune);
}

// Gives the class's partitions two alternating colours, in the order the table lists them. With
// partitions A, B, C and D where B has no parts, A gets CouleurPartitionsPaire, B is passed over,
// C gets CouleurPartitionsImpaire and D gets CouleurPartitionsPaire again.
void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, false);
  EnTransaction(*this, [&] {
    TColor couleur = CouleurPartitionsPaire;
    for (uint32_t partition : FBaseXiZYV->FPartition->NumerosArticlesDeClasseNumero(ANumeroClasse)) {
      if (FBaseXiZYV->FPartieDeClasse->NumerosArticlesDePartitionNumero(partition).empty()) continue;
      try {
        ModifierCouleurParties(partition, couleur);
      } catch (const std::exception&) {
        // A partition whose colour cannot be written keeps its own, and the next one takes its turn.
        continue;
      }
      // Reached only after a successful write, so neither an empty partition nor a failed one uses
      // up a colour.
      couleur = couleur == CouleurPartitionsImpaire ? CouleurPartitionsPaire : CouleurPartitionsImpaire;
    }
  });
}

}  // namespace nv
