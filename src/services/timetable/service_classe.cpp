/*
 * Creates, changes and deletes classes together with the separate constraints record that each one
 * points to through `NumeroContraintes`. Creation stores the constraints first and the class
 * after; deletion runs the ordered steps of `EtapesSuppression`, then removes the class and its
 * constraints. The constraint setters share `ModifierContraintes`, which goes from the class to
 * its record and writes it back, while the plain fields go through `ModifierStandard`. Changes
 * that reach beyond the class, to courses, groups or availabilities, are passed to the services of
 * those tables inside the same transaction, so a refusal there takes the class's change back as
 * well.
 */
#include "services/timetable/service_classe.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "core/pays_distribution.h"
#include "engine/placement/cousins.h"
#include "engine/placement/moteur_statistiques.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceClasse)

namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;
using D = TypeDroitQuoi;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// One step of a class's deletion: the records of a table that refer to the class, and their removal
// through that table's service (AGestionParEleve handed to the steps that take it).
struct TEtapeSuppressionClasse {
  const char* Description;
  // Gives the numbers to remove, or an empty array when there is nothing to do, in which case
  // `Supprimer` does not call `Appliquer`. Both members are plain function pointers, so the
  // lambdas of the table cannot capture anything: what they need must come through the parameters.
  TCardinalDynArray (*Dependants)(TBaseXiZYV& ABase, uint32_t AClasse);
  // `AClasse` is there for the step that acts on the class itself and not on a list of records.
  void (*Appliquer)(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t AClasse,
                    bool AGestionParEleve);
};

// The step deleting the records through the plain array deletion of the service of interface I.
template <class I>
void SupprimerParClasse(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t, bool) {
  // The last two parameters are ignored; they are present so that the function fits `Appliquer`.
  SupprimerParService<I>(AListe, ANumeros);
}

// What refers to a class, removed in this order: each step empties a table of its references to the
// class before the class itself goes.
const TEtapeSuppressionClasse EtapesSuppression[] = {
    {"its subject constraints",
     [](TBaseXiZYV& b, uint32_t c) { return b.FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(c); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n, uint32_t, bool) {
       // This service's array deletion takes one more flag than the plain form, so the step cannot
       // use `SupprimerParClasse`.
       ServiceDeListe<IServiceContrainteMatiereClasse>(l)->SupprimerTableau(n, false, OOT_AnnulerSiErreur);
     }},
    {"its availabilities",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(c, TypeGenreArticleDispo::GA_Classe);
     },
     SupprimerParClasse<IServiceDisponibilite>},
    {"its family links",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FRelationFamille->NumerosArticlesDElementNumeroEtGenre(c, TypeGenreFamille::FamClasse);
     },
     SupprimerParClasse<IServiceRelationFamille>},
    {"its partitions", [](TBaseXiZYV& b, uint32_t c) { return b.FPartition->NumerosArticlesDeClasseNumero(c); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n, uint32_t, bool AGestionParEleve) {
       // `AGestionParEleve` is handed on as the caller of `Supprimer` gave it; the steps for the
       // parts and for the pupils' memberships do the same.
       ServiceDeListe<IServicePartition>(l)->SupprimerTableau(n, AGestionParEleve, OOT_AnnulerSiErreur);
     }},
    {"its parts", [](TBaseXiZYV& b, uint32_t c) { return b.FPartieDeClasse->NumerosArticlesDeClasseNumero(c); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n, uint32_t, bool AGestionParEleve) {
       ServiceDeListe<IServicePartieDeClasse>(l)->SupprimerTableau(n, AGestionParEleve, OOT_AnnulerSiErreur);
     }},
    {"its subject relaxations",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FRelationAssouplissementMatiereRessource->NumerosArticlesDeRessourceNumero(c);
     },
     SupprimerParClasse<IServiceRelationAssouplissementMatiereRessource>},
    {"its class-subject links",
     [](TBaseXiZYV& b, uint32_t c) { return b.FRelationClasseMatiere->NumerosArticlesDeClasseNumero(c); },
     SupprimerParClasse<IServiceRelationClasseMatiere>},
    {"its class-MEF links",
     [](TBaseXiZYV& b, uint32_t c) { return b.FRelationClasseMEF->NumerosArticlesDeClasseNumero(c); },
     SupprimerParClasse<IServiceRelationClasseMEF>},
    {"its places among groups' components",
     [](TBaseXiZYV& b, uint32_t c) {
       // The genre goes with the number because a component may be a class or another kind of
       // resource, and their numbers can coincide.
       return b.FRelationGroupeComposante->NumerosArticlesDeComposanteNumeroEtGenre(c, G::Classe);
     },
     SupprimerParClasse<IServiceRelationGroupeComposante>},
    {"its pupils' memberships",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FRelationRessourceEleve->NumerosArticlesDeRessourceNumeroEtGenre(c, G::Classe);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n, uint32_t, bool AGestionParEleve) {
       ServiceDeListe<IServiceRelationRessourceEleve>(l)->SupprimerTableau(n, AGestionParEleve, true, true,
                                                                           OOT_AnnulerSiErreur);
     }},
    {"its councils",
     [](TBaseXiZYV& b, uint32_t c) { return b.FRequetesConseils->NumerosConseilsDeClasseDeClasseNumero(c); },
     SupprimerParClasse<IServiceConseilDeClasse>},
    // The courses release the class themselves: the step always runs, on the class alone.
    {"its places in the courses", [](TBaseXiZYV&, uint32_t c) { return TCardinalDynArray{c}; },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray&, uint32_t c, bool) {
       ServiceDeListe<IServiceCours>(l)->SupprimerToutesRelationsDeRessourceAvecException(G::Classe, c);
     }},
    {"its meetings", [](TBaseXiZYV& b, uint32_t c) { return b.FRencontre->NumerosArticlesDeClasseNumero(c); },
     SupprimerParClasse<IServiceRencontre>},
    {"its meeting sessions' links",
     [](TBaseXiZYV& b, uint32_t c) { return b.FRelationClasseSessionRencontre->NumerosArticlesDeClasseNumero(c); },
     SupprimerParClasse<IServiceRelationClasseSessionRencontre>},
    {"its violations, one by one",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(c, G::Classe);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n, uint32_t, bool) {
       // The service is fetched once and the violations are deleted one at a time by their
       // numbers.
       IPtr<IServiceViolation> violations = ServiceDeListe<IServiceViolation>(l);
       for (uint32_t violation : n) violations->SupprimerViolation(violation);
     }},
    {"its modification dates",
     [](TBaseXiZYV& b, uint32_t c) {
       // The modification dates and publications use the wider enumeration `TypeGenreRessourceEx`,
       // so `G::Classe` does not fit here.
       return b.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(c, TypeGenreRessourceEx::greClasse);
     },
     SupprimerParClasse<IServiceModificationRessource>},
    {"its publications",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(c, TypeGenreRessourceEx::greClasse);
     },
     SupprimerParClasse<IServicePublication>},
    {"its room-group priorities",
     [](TBaseXiZYV& b, uint32_t c) {
       return b.FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeRessourceNumeroEtGenre(c, G::Classe);
     },
     SupprimerParClasse<IServicePrioriteRessourceGroupeDeSalles>},
    {"its absences",
     [](TBaseXiZYV& b, uint32_t c) {
       // Deleted through the absence service and not straight from the table, so each absence also
       // loses its course cancellations, its teacher links and the absences that only accompanied
       // it.
       return b.FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(c, G::Classe);
     },
     SupprimerParClasse<IServiceAbsenceRessource>},
    {"its optimisation preferences",
     [](TBaseXiZYV& b, uint32_t c) { return b.FPrefsOptim->NumerosArticlesDeRessourceNumeroEtGenre(c, G::Classe); },
     SupprimerParClasse<IServicePrefsOptim>}};
// Adding or removing a step stops the build until the count is changed here, which makes a step
// lost by accident visible.
static_assert(std::size(EtapesSuppression) == 20);

// AArticle created in ATable after the check of its references, given back as stored.
template <class T>
uint32_t CreerVerifie(TXiClientServeur<T>* ATable, T& AArticle) {
  // A wrong reference is refused before the table is touched.
  ATable->ExceptionSurReferencesInvalides_(&AArticle);
  const uint32_t numero = ATable->CreerCS(AArticle);
  // The table answers 0 when it could not create the record; this turns it into an exception, so
  // no caller goes on with 0 as a reference.
  if (numero == 0) DeclencherCreationImpossible(ATable);
  // Read back so that the caller holds the record as the table keeps it, and not as it was sent.
  AArticle = ATable->Get(numero);
  return numero;
}

// A count bounded by a maximum (unsigned comparison).
uint32_t Borne(uint32_t AValeur, uint32_t AMaximum) { return AValeur > AMaximum ? AMaximum : AValeur; }

}  // namespace

// These methods all count as modifications. An array form has its own entry beside the single
// form, and the size must agree with the one in the class declaration.
const TActionDeclaree TServiceClasse::Actions[4] = {
    {MethodeDe<IServiceClasse>("AjouterOuRetirerJoursDansJoursConcernesDemiPension"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceClasse>("AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceClasse>("ReInitialiserContraintesTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceClasse>("AffecterContraintesInitiales"), TypeDroitDe::DE_Modifier}};

// Splits the setters between two subjects of rights: name, information, colour and calendar are
// characteristics, while limits, shortened days and half-board days are constraints. Single and
// array forms are listed separately, so a new setter with both forms needs two entries, and the
// size must follow.
const TSujetDeclare TServiceClasse::Sujets[33] = {
    {MethodeDe<IServiceClasse>("ModifierNom"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierInfos"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierInfosTableau"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierCouleur"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierCouleurTableau"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierCalendrier"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierCalendrierTableau"), D::DQ_Classe_Caracteristique},
    {MethodeDe<IServiceClasse>("ModifierTravailEnDemiJournee"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierTravailEnDemiJourneeTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresParJour"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresParJourTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresMatin"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresMatinTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresApresMidi"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxHeuresApresMidiTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxMatinsTravailles"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxMatinsTravaillesTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxApresMidisTravailles"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierMaxApresMidisTravaillesTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursEcourtesMatin"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursEcourtesMatinTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierHeuresEcourteesMatin"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierHeuresEcourteesMatinTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursEcourtesApresMidi"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursEcourtesApresMidiTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierHeuresEcourteesApresMidi"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierHeuresEcourteesApresMidiTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursConcernesDemiPension"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ModifierJoursConcernesDemiPensionTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("AjouterOuRetirerJoursDansJoursConcernesDemiPension"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("ReInitialiserContraintesTableau"), D::DQ_Classe_Contrainte},
    {MethodeDe<IServiceClasse>("AffecterContraintesInitiales"), D::DQ_Classe_Contrainte}};

// The common path of the constraint setters: find the class, follow `NumeroContraintes`, let
// `AModifier` change a copy of the record, then write the whole record back. The class record
// itself is not written. Should two classes hold the same constraints number, a change made
// through one shows in both.
template <class F>
void TServiceClasse::ModifierContraintes(uint32_t ANumeroClasse, F AModifier, bool AVerifier) {
  TXiClientServeur<TypeClasse>* classes = Table();
  TXiClientServeur<TypeContraintesClasse>* contraintes = FBaseXiZYV->FContraintesClasse;
  // With `AVerifier` false, neither the class nor its constraints record is checked for being
  // modifiable; the half-board day method uses that.
  if (AVerifier) VerifierModifiable(classes, ANumeroClasse);
  const TypeClasse classe = classes->Get(ANumeroClasse);
  EnTransaction(*this, [&] {
    const uint32_t numero = classe.NumeroContraintes;
    // A class with no constraints record, or pointing to one that is gone, is refused: no record
    // is created on the way. `AffecterContraintesInitiales` is the method that gives a class a new
    // one.
    if (numero == 0 || !contraintes->Existe(numero)) DeclencherModificationImpossible(contraintes);
    if (AVerifier) VerifierModifiable(contraintes, numero);
    TypeContraintesClasse article = contraintes->Get(numero);
    // The change is made on a local copy, so an exception thrown by `AModifier` leaves the stored
    // record untouched.
    AModifier(article);
    contraintes->ModifierCS(numero, article);
  });
}

// --- creations ------------------------------------------------------------------------------------------

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const std::string& ANom, const std::string& AInfos, uint32_t AEffectif, uint32_t ANumeroCalendrier,
    uint32_t ANumeroNiveau, uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2, uint32_t ANumeroDivisionGEP,
    const std::string& ANomDivisionGEP, bool AEstExtraite, uint32_t ANumeroEtablissement, TColor ACouleur,
    TypeContraintesClasse& AContraintesClasse, uint32_t& ANumeroCree) {
  // Stores the class with exactly the values given: no level is read from the name and no
  // availabilities or subject constraints are set up, unlike in `Creer`.
  EnTransaction(*this, [&] {
    TypeClasse classe{};
    // Gives the fields that have no parameter their initial values before the others are filled
    // in.
    Table()->InitialiserArticle_(&classe);
    classe.Nom = ANom;
    classe.Infos = AInfos;
    classe.Effectif = AEffectif;
    classe.NumeroCalendrier = ANumeroCalendrier;
    classe.NumeroNiveau = ANumeroNiveau;
    classe.NumeroProfPrincipal = ANumeroProfPrincipal;
    classe.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    classe.NomDivisionGEP = ANomDivisionGEP;
    classe.EstExtraite = AEstExtraite;
    classe.NumeroEtablissement = ANumeroEtablissement;
    classe.Couleur = ACouleur;
    // The constraints come first because the class must carry their number when its own references
    // are checked. `AContraintesClasse` comes back to the caller as stored.
    classe.NumeroContraintes = CreerVerifie(FBaseXiZYV->FContraintesClasse, AContraintesClasse);
    ANumeroCree = CreerVerifie(Table(), classe);
  });
}

// Makes a class from its name alone, with a fresh constraints record in its initial state.
// Constraints, class, availabilities and subject constraints stand or fall together.
void TServiceClasse::Creer(const std::string& ANom, uint32_t& ANumeroCree, bool ACreationClasseParDefaut) {
  EnTransaction(*this, [&] {
    TypeContraintesClasse contraintes{};
    FBaseXiZYV->FContraintesClasse->InitialiserArticle_(&contraintes);
    // Created before the class, which takes the number in the lambda below.
    const uint32_t numeroContraintes = CreerVerifie(FBaseXiZYV->FContraintesClasse, contraintes);
    // The lambda completes the class that `CreerStandard` prepares. The level is looked up from
    // the name only while it is still 0, so a level already set there is kept.
    const uint32_t numero = CreerStandard([&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroContraintes = numeroContraintes;
      // The French edition reads the level a class name announces ("6A": the sixth form's level).
      if (PaysDistributionCourant() == FRANCE && c.NumeroNiveau == 0)
        c.NumeroNiveau = FBaseXiZYV->FNiveau->GetNiveauPourNom(ANom);
    });
    // With `ACreationClasseParDefaut` true the class is left bare: neither the availabilities of
    // the empty class nor the initial subject constraints are given to it.
    if (!ACreationClasseParDefaut) {
      // The standard availabilities of classes are those of the reserved empty class.
      ServiceDeListe<IServiceDisponibilite>(ListeProxies())
          ->CopierArticle(TypeGenreArticleDispo::GA_Classe, FBaseXiZYV->FClasse->NumeroArticleVide(), numero,
                          O::OOT_ContinuerSiErreur);
      ServiceDeListe<IServiceContrainteMatiereClasse>(ListeProxies())->InitialiserContraintesMatieresDeLaClasse(numero);
    }
    // Handed out as the last act, when all the steps have gone through.
    ANumeroCree = numero;
  });
}

// --- deletions ------------------------------------------------------------------------------------------

void TServiceClasse::Supprimer(uint32_t ANumeroClasse, bool AGestionParEleve) {
  TXiClientServeur<TypeClasse>* classes = Table();
  // A class that may not be deleted is refused here, before the transaction opens and any
  // dependent record is removed.
  VerifierSupprimable(classes, ANumeroClasse);
  EnTransaction(*this, [&] {
    // Kept as a copy, because the number of the constraints record is still needed after the class
    // itself is gone.
    const TypeClasse classe = classes->Get(ANumeroClasse);
    for (const TEtapeSuppressionClasse& etape : EtapesSuppression) {
      // Looked up just before the step and not all at once at the start, so a step sees what the
      // earlier ones have left. Parts already removed along with their partitions, for example,
      // are not asked for twice.
      const TCardinalDynArray dependants = etape.Dependants(*FBaseXiZYV, ANumeroClasse);
      if (!dependants.empty()) etape.Appliquer(ListeProxies(), dependants, ANumeroClasse, AGestionParEleve);
    }
    // The class goes once the steps have removed the records that refer to it; moving this line up
    // would have them deal with a class that no longer exists.
    classes->DetruireCS(ANumeroClasse);
    TXiClientServeur<TypeContraintesClasse>* contraintes = FBaseXiZYV->FContraintesClasse;
    // The constraints go after the class that points to them. A zero or a number already gone is
    // passed over, so a class without constraints can still be deleted.
    if (classe.NumeroContraintes != 0 && contraintes->Existe(classe.NumeroContraintes))
      contraintes->DetruireCS(classe.NumeroContraintes);
    // The statistics kept for the class are cleared last, by genre and number, so that they do not
    // outlive it.
    MoteurStatistiques(*FBaseXiZYV).ClearStatsRessource(static_cast<uint32_t>(G::Classe), ANumeroClasse);
  });
}

IPtr<IResultat> TServiceClasse::SupprimerToutes(bool AGestionParEleve, O AOption) {
  // The numbers are listed once before anything is deleted, then copied into the array type that
  // `SupprimerTableau` takes. `AOption` decides there what a failure on one class does to the
  // others.
  const std::vector<uint32_t> toutes = Table()->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(toutes.begin(), toutes.end()), AGestionParEleve, AOption);
}

// --- fields of the class --------------------------------------------------------------------------------

void TServiceClasse::ModifierNom(uint32_t ANumeroClasse, const std::string& ANom) {
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) { c.Nom = ANom; });
}

void TServiceClasse::ModifierInfos(uint32_t ANumeroClasse, const std::string& AInfos) {
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) { c.Infos = AInfos; });
}

void TServiceClasse::ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) {
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) { c.Effectif = AEffectif; });
}

void TServiceClasse::ModifierNomDivisionGEP(uint32_t ANumeroClasse, const std::string& ANomDivisionGEP) {
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) { c.NomDivisionGEP = ANomDivisionGEP; });
}

void TServiceClasse::ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) {
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) { c.Couleur = ACouleur; });
}

// Sets the first of the two main teachers while keeping the pair in order: the first place is
// filled before the second. "No teacher" is the number of the table's reserved empty record, not
// 0.
void TServiceClasse::ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) {
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfPrincipal, false);
  const uint32_t vide = FBaseXiZYV->FProfesseur->NumeroArticleVide();
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) {
    c.NumeroProfPrincipal = ANumeroProfPrincipal;
    // No first teacher while there is a second; one teacher never holds both places.
    if (ANumeroProfPrincipal == vide || ANumeroProfPrincipal == c.NumeroProfPrincipal2) {
      // The second teacher moves up and the second place is emptied. With 5 and 8 in place, giving
      // either the empty record or 8 leaves 8 and nobody; giving 9 does not come here and leaves 9
      // and 8.
      c.NumeroProfPrincipal = c.NumeroProfPrincipal2;
      c.NumeroProfPrincipal2 = vide;
    }
  });
}

void TServiceClasse::ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) {
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroProfPrincipal2, false);
  const uint32_t vide = FBaseXiZYV->FProfesseur->NumeroArticleVide();
  ModifierStandard(ANumeroClasse, [&](TypeClasse& c) {
    // With no first teacher yet, the one given takes the first place: on a class with nobody,
    // giving 8 as second makes 8 the first. Otherwise the first stays and the second is replaced.
    if (c.NumeroProfPrincipal == vide)
      c.NumeroProfPrincipal = ANumeroProfPrincipal2;
    else
      c.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
  });
}

void TServiceClasse::ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissement) {
  ModifierStandard(
      ANumeroClasse,
      [&](TypeClasse& c) {
        // The check runs inside the change, before the field is set, so a wrong number throws and
        // nothing is stored.
        TXi::VerifierReference(FBaseXiZYV->FEtablissementBase, ANumeroEtablissement, false);
        c.NumeroEtablissement = ANumeroEtablissement;
      },
      TypeVerificationModification::Aucune);
}

// Changing the calendar reaches further than the class: its availabilities that clash with the new
// calendar are deleted and its normal courses are moved to it. It is one transaction, so the class
// never ends up on a calendar its courses refused.
void TServiceClasse::ModifierCalendrier(uint32_t ANumeroClasse, uint32_t ANumeroCalendrier) {
  TXi::VerifierReference(FBaseXiZYV->FCalendrier, ANumeroCalendrier, true);
  TXiClientServeur<TypeClasse>* classes = Table();
  // Class and reference are checked before the transaction, so the usual refusals cost no
  // rollback.
  VerifierModifiable(classes, ANumeroClasse);
  TypeClasse classe = classes->Get(ANumeroClasse);
  EnTransaction(*this, [&] {
    classe.NumeroCalendrier = ANumeroCalendrier;
    // The class is written first, then the availabilities and courses are brought into line with
    // it.
    classes->ModifierCS(ANumeroClasse, classe);
    const TypeDomaine annee = TypeDomaine::DomainePlein();
    // The search covers the whole year and the class's own availabilities only; an empty answer
    // means there is nothing to delete.
    const TCardinalDynArray incompatibles =
        FBaseXiZYV->FRequetesDisponibilite->NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(
            TypeGenreArticleDispo::GA_Classe, ANumeroClasse, ANumeroCalendrier, true, annee);
    if (!incompatibles.empty())
      ServiceDeListe<IServiceDisponibilite>(ListeProxies())->SupprimerTableau(incompatibles, OOT_AnnulerSiErreur);
    // Restricted to courses of normal status and, by the filter, to those that are not children of
    // another course, again over the whole year.
    const TCardinalDynArray cours =
        CousinsDeRessourceEnTableau(*FBaseXiZYV, G::Classe, ANumeroClasse, {TypeStatutCours::EnseignementNormal}, annee,
                                    TFiltreCousin::FiltreNonFils, nullptr, false, false);
    // A course refusing the calendar refuses the class's change: nothing of it is kept.
    if (!cours.empty())
      DeclencherSiRefus(ServiceDeListe<IServiceCours>(ListeProxies())->ModifierCalendrier(cours, ANumeroCalendrier),
                        TypeOperationTableau::Modification);
  });
}

// Changes the level of the class and, when asked, of the groups built on it or on its parts. A
// group follows only if it had the class's former level.
void TServiceClasse::ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) {
  TXi::VerifierReference(FBaseXiZYV->FNiveau, ANumeroNiveau, true);
  TXiClientServeur<TypeClasse>* classes = Table();
  VerifierModifiable(classes, ANumeroClasse);
  TypeClasse classe = classes->Get(ANumeroClasse);
  EnTransaction(*this, [&] {
    // Kept before the field is overwritten, since the groups are compared with it below.
    const uint32_t ancien = classe.NumeroNiveau;
    classe.NumeroNiveau = ANumeroNiveau;
    classes->ModifierCS(ANumeroClasse, classe);
    // Leaves the lambda only: the level is already written, and the transaction ends in the normal
    // way.
    if (!AAvecRepercutionSurGroupe) return;
    // The class, then its parts: the groups built on them that had the former level take the new one.
    const ListeGenreRessourceEtNumero ressources =
        FBaseXiZYV->FRequetesRessource->ListeRessourcesLiees(G::Classe, ANumeroClasse, true, false, false, false);
    IPtr<IServiceGroupe> groupes = ServiceDeListe<IServiceGroupe>(ListeProxies());
    // The group's level is read again each time. Going from level 3 to 4, a group at 3 follows and
    // one at 5 stays; a group met twice, through two parts of the class, is already at 4 the
    // second time and is passed over.
    for (const TypeGenreRessourceEtNumero& ressource : ressources)
      for (uint32_t groupe :
           FBaseXiZYV->FRelationGroupeComposante->ListeGroupesDeComposante(ressource.Genre, ressource.Numero))
        if (FBaseXiZYV->FGroupe->Get(groupe).NumeroNiveau == ancien) groupes->ModifierNiveau(groupe, ANumeroNiveau);
  });
}

// Links the class to a GEP division and copies what the division knows into the class, or removes
// the link when the number is 0.
void TServiceClasse::ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP) {
  TXiClientServeur<TypeClasse>* classes = Table();
  VerifierModifiable(classes, ANumeroClasse);
  TypeClasse classe = classes->Get(ANumeroClasse);
  TXi::VerifierReference(FBaseXiZYV->FDivisionGEP, ANumeroDivisionGEP, true);
  EnTransaction(*this, [&] {
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP != 0) {
      const TypeDivisionGEP division = FBaseXiZYV->FDivisionGEP->Get(ANumeroDivisionGEP);
      classe.NomDivisionGEP = division.Nom;
      // The headcount is taken over only when the class has none: a class of 28 keeps 28 though
      // the division says 30, while a class at 0 becomes 30.
      if (classe.Effectif == 0) classe.Effectif = division.Effectif;
      // A division without an establishment leaves the class's own in place.
      if (division.NumeroEtablissementBase != 0) classe.NumeroEtablissement = division.NumeroEtablissementBase;
    } else {
      // Taking the division away clears the copied name only; the headcount and establishment
      // taken from it remain.
      classe.NomDivisionGEP = std::string();
    }
    classes->ModifierCS(ANumeroClasse, classe);
    // Runs after the class is stored, so the update of the groups works from the new division, and
    // in the same transaction, so its failure undoes the link.
    ServiceDeListe<IServiceGroupe>(ListeProxies())->MettreAJourContratDeClasse(ANumeroClasse);
  });
}

// --- constraints ----------------------------------------------------------------------------------------

void TServiceClasse::ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) { k.TravailEnDemiJournee = ATravailEnDemiJournee; });
}

// Lowering the daily maximum pulls the morning and afternoon maxima down with it, so neither
// exceeds the day.
void TServiceClasse::ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    k.MaxHeuresParJour = AMaxHeuresParJour;
    // 0 stands for no daily limit, so there is nothing to bound the half-days by. The return
    // leaves the lambda only, and the record is still written with the 0.
    if (AMaxHeuresParJour == 0) return;
    // With a daily maximum of 6, a morning at 4 stays 4 and an afternoon at 7 becomes 6. Raising
    // the daily maximum later does not bring the 7 back.
    k.MaxHeuresMatin = Borne(k.MaxHeuresMatin, AMaxHeuresParJour);
    k.MaxHeuresApresMidi = Borne(k.MaxHeuresApresMidi, AMaxHeuresParJour);
  });
}

void TServiceClasse::ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    // A value above the daily limit is lowered without an error: 7 asked with a daily limit of 5
    // stores 5. With a daily limit of 0, the 7 is stored as given.
    k.MaxHeuresMatin = k.MaxHeuresParJour != 0 ? Borne(AMaxHeuresMatin, k.MaxHeuresParJour) : AMaxHeuresMatin;
  });
}

// Follows the same bound as the morning maximum, then makes a second write, on the class record,
// once `ModifierContraintes` is over.
void TServiceClasse::ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    k.MaxHeuresApresMidi =
        k.MaxHeuresParJour != 0 ? Borne(AMaxHeuresApresMidi, k.MaxHeuresParJour) : AMaxHeuresApresMidi;
  });
  // The class record written back unchanged, so that the clients showing the class hear of the change.
  Table()->ModifierCS(ANumeroClasse, Table()->Get(ANumeroClasse));
}

void TServiceClasse::ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) { k.MaxMatinsTravailles = AMaxMatinsTravailles; });
}

void TServiceClasse::ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse, uint32_t AMaxApresMidisTravailles) {
  ModifierContraintes(ANumeroClasse,
                      [&](TypeContraintesClasse& k) { k.MaxApresMidisTravailles = AMaxApresMidisTravailles; });
}

void TServiceClasse::ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) {
  // The number of days in the grid's week is the upper limit: 6 asked on a five-day grid stores 5.
  const uint32_t jours = FBaseXiZYV->FParametresGrille->JoursParSemaine();
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    k.JoursEcourtesAuPlusTotGarantis = Borne(AJoursEcourtesMatin, jours);
  });
}

void TServiceClasse::ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesMatin) {
  const uint32_t places = FBaseXiZYV->FParametresGrille->PlacesParJour();
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    // At least one place of the day must remain, so the limit is one below the day's places: on a
    // day of 10 places, 10 or more becomes 9, and 9 stays 9. The value is thus counted in places
    // of the grid.
    k.NombreHeuresEcourteesAuPlusTot = AHeuresEcourteesMatin >= places ? places - 1 : AHeuresEcourteesMatin;
  });
}

void TServiceClasse::ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse, uint32_t AJoursEcourtesApresMidi) {
  const uint32_t jours = FBaseXiZYV->FParametresGrille->JoursParSemaine();
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    // The afternoon counterpart of the shortened mornings, kept in its own field, so the two
    // numbers are bounded separately and not added together.
    k.JoursEcourtesAuPlusTardGarantis = Borne(AJoursEcourtesApresMidi, jours);
  });
}

void TServiceClasse::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesApresMidi) {
  const uint32_t places = FBaseXiZYV->FParametresGrille->PlacesParJour();
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) {
    // The same limit as in the morning: on a day of 10 places, 12 asked gives 9, and 3 stays 3.
    k.NombreHeuresEcourteesAuPlusTard = AHeuresEcourteesApresMidi >= places ? places - 1 : AHeuresEcourteesApresMidi;
  });
}

// Replaces the whole set of days. To change some days and keep the others, the method below is the
// one to use.
void TServiceClasse::ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes) {
  ModifierContraintes(ANumeroClasse, [&](TypeContraintesClasse& k) { k.JoursConcernesDemiPension = AJoursConcernes; });
}

// Adds the given days to the half-board days or takes them away, leaving the others as they are.
// It passes false for the check, so the modifiable test of the class and its constraints is
// skipped.
void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                                                        TypeJoursSemaine AJoursConcernes, bool AAjout) {
  ModifierContraintes(
      ANumeroClasse,
      [&](TypeContraintesClasse& k) {
        // The sets of days are bit sets of the same size: union or difference byte by byte.
        for (size_t o = 0; o < std::size(AJoursConcernes.Octets); ++o) {
          uint8_t& jours = k.JoursConcernesDemiPension.Octets[o];
          // With bits 0011 stored and 0110 given, adding gives 0111 and removing gives 0001.
          // Adding a day already there, or removing one that is not, changes nothing. The cast is
          // needed because the operators work in int.
          jours = AAjout ? uint8_t(jours | AJoursConcernes.Octets[o]) : uint8_t(jours & ~AJoursConcernes.Octets[o]);
        }
      },
      false);
}

// Puts the constraints back to their initial values field by field through the array setters, and
// gathers their results into one answer. A class that fails on a field is left out of the
// following ones.
IPtr<IResultat> TServiceClasse::ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauClasses, O AOption) {
  // A set, so a class given twice is handled once and a failed one is easily taken out.
  std::set<uint32_t> restantes(ATableauClasses.begin(), ATableauClasses.end());
  IPtr<IResultat> reponse;
  EnTransaction(*this, [&] {
    IPtr<TResultatOperationTableau> resultat = NouveauResultatTableau(TypeOperationTableau::Modification);
    resultat->FTableXi = Table();
    // The initial values come from the table's own initialisation, so a changed default there is
    // followed here without an edit.
    TypeContraintesClasse initiales{};
    FBaseXiZYV->FContraintesClasse->InitialiserArticle_(&initiales);
    // Each setter is asked to go on past a failing class, so one failure does not keep the others
    // from being reset.
    constexpr O Tout = O::OOT_ContinuerSiErreurRetourSucces;
    // Each field in record order, over the classes that have not failed on an earlier field.
    const std::function<IPtr<IResultat>(const TCardinalDynArray&)> champs[] = {
        [&](const TCardinalDynArray& c) {
          return ModifierTravailEnDemiJourneeTableau(c, initiales.TravailEnDemiJournee, Tout);
        },
        [&](const TCardinalDynArray& c) {
          // The daily maximum comes before the morning and afternoon ones, whose setters bound
          // their value by the daily limit in force. In another order the old limit would cut the
          // initial values.
          return ModifierMaxHeuresParJourTableau(c, initiales.MaxHeuresParJour, Tout);
        },
        [&](const TCardinalDynArray& c) { return ModifierMaxHeuresMatinTableau(c, initiales.MaxHeuresMatin, Tout); },
        [&](const TCardinalDynArray& c) {
          return ModifierMaxHeuresApresMidiTableau(c, initiales.MaxHeuresApresMidi, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierMaxMatinsTravaillesTableau(c, initiales.MaxMatinsTravailles, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierMaxApresMidisTravaillesTableau(c, initiales.MaxApresMidisTravailles, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierJoursEcourtesMatinTableau(c, initiales.JoursEcourtesAuPlusTotGarantis, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierHeuresEcourteesMatinTableau(c, initiales.NombreHeuresEcourteesAuPlusTot, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierJoursEcourtesApresMidiTableau(c, initiales.JoursEcourtesAuPlusTardGarantis, Tout);
        },
        [&](const TCardinalDynArray& c) {
          return ModifierHeuresEcourteesApresMidiTableau(c, initiales.NombreHeuresEcourteesAuPlusTard, Tout);
        }};
    for (const auto& champ : champs) {
      // The array is built anew for each field from the classes still left, so removing a number
      // below does not disturb a running setter.
      IPtr<IResultat> fils = champ(TCardinalDynArray(restantes.begin(), restantes.end()));
      if (!fils) continue;
      // The failures can be read only from a result of the array kind. With classes 1, 2 and 3, a
      // failure of 2 on the first field leaves 1 and 3 for the rest.
      if (IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(fils))
        for (uint32_t echec : tableau->GetEchecs()) restantes.erase(echec);
      resultat->Add(fils);
    }
    // The caller's `AOption` comes into play only here, on the gathered result. This is still
    // inside the transaction, so an exception raised now takes back every field.
    resultat->Renseigner(reponse, AOption);
  });
  return reponse;
}

// Gives the class a new constraints record in its initial state instead of rewriting the old one.
// The whole record is replaced, so fields outside the list of `ReInitialiserContraintesTableau`,
// such as `JoursConcernesDemiPension`, start afresh too, and a class sharing the old record keeps
// its values.
void TServiceClasse::AffecterContraintesInitiales(uint32_t ANumeroClasse) {
  TXiClientServeur<TypeClasse>* classes = Table();
  TXiClientServeur<TypeContraintesClasse>* contraintes = FBaseXiZYV->FContraintesClasse;
  EnTransaction(*this, [&] {
    TypeClasse classe = classes->Get(ANumeroClasse);
    // Remembered before the new number takes its place, as it is the only way back to the old
    // record.
    const uint32_t ancien = classe.NumeroContraintes;
    TypeContraintesClasse initiales{};
    contraintes->InitialiserArticle_(&initiales);
    // Made before the class is changed, because the check on the next line needs the number to
    // exist.
    classe.NumeroContraintes = CreerVerifie(contraintes, initiales);
    classes->ExceptionSurReferencesInvalides_(&classe);
    // The class must be stored with its new number before the search for users of the old one;
    // otherwise it would still count as a user itself and the old record would never be removed.
    classes->ModifierCS(ANumeroClasse, classe);
    // The former record would be left to no one: it goes with the change unless another class shares it.
    if (ancien != 0 && contraintes->Existe(ancien) &&
        FBaseXiZYV->FClasse->NumerosArticlesDeContraintesNumero(ancien).empty())
      contraintes->DetruireCS(ancien);
  });
}

}  // namespace nv
