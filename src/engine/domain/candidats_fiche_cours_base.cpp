// The answers of the course sheet's candidates over a base (`TFicheCoursSelectionBase`).
#include <algorithm>
#include <optional>

#include "core/tableau_indices.h"
#include "engine/domain/candidats_fiche_cours.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/supports_selection.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/contraintes_cours.h"
#include "kernel/index_xi.h"
#include "kernel/xi_client_serveur.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace {

using G = TypeGenreRessource;

// A missing table gives an empty list, so callers can loop over the result without testing the
// table themselves. The order is the one NumerosArticles returns.
template <class TTable>
std::vector<uint32_t> Numeros(TTable* ATable) {
  std::vector<uint32_t> numeros;
  if (!ATable) return numeros;
  for (uint32_t numero : ATable->NumerosArticles()) numeros.push_back(numero);
  return numeros;
}

// Kind and number are matched together, since a number identifies a resource only within its kind:
// class 12 and room 12 are two different entries.
bool Contient(const ListeGenreRessourceEtNumero& AListe, G AGenre, uint32_t ANumero) {
  return AListe.Contains(GenreRessourceEtNumero(AGenre, ANumero));
}

// A mask with one bit per course status, at the position of the status's ordinal. The type is
// uint8_t, so a status used here must have an ordinal below 8 or its bit is lost.
constexpr uint8_t StatutsConseil = 1u << static_cast<unsigned>(TypeStatutCours::ConseilDeClasse);
constexpr uint8_t StatutsEnseignement = (1u << static_cast<unsigned>(TypeStatutCours::EnseignementNormal)) |
                                        (1u << static_cast<unsigned>(TypeStatutCours::EnseignementRemplacement)) |
                                        (1u << static_cast<unsigned>(TypeStatutCours::EnseignementAnnule)) |
                                        (1u << static_cast<unsigned>(TypeStatutCours::EnseignementPermanence));

}  // namespace

// Answers the link questions straight from the base's relations. It keeps a reference to the base,
// which must outlive it. When a relation or request object is absent, it answers as for a resource
// without links: false, class 0, or one occurrence.
class TFicheCoursSelectionBase::TLiens : public ILiensRessources {
 public:
  explicit TLiens(TBaseXiZYV& ABase) : FBase(ABase) {}
  bool EstLiee(G AGenreA, uint32_t A, G AGenreB, uint32_t B) override {
    if (!FBase.FRequetesRessource) return false;
    // The question is asked from A's side: A's linked resources are listed in full and B is
    // searched among them.
    return Contient(FBase.FRequetesRessource->ListeRessourcesLiees(AGenreA, A, true, true, true, false), AGenreB, B);
  }
  bool EstComposante(uint32_t AGroupe, G AGenre, uint32_t ANumero) override {
    if (!FBase.FRelationGroupeComposante) return false;
    const TCardinalDynArray composantes =
        FBase.FRelationGroupeComposante->NumerosComposantesDuGenreDeGroupeNumero(AGenre, AGroupe);
    return std::ranges::find(composantes, ANumero) != composantes.end();
  }
  bool PartagentUneComposante(uint32_t AGroupe1, uint32_t AGroupe2) override {
    if (!FBase.FRelationGroupeComposante) return false;
    // Each group's components are gathered as a set of kind and number pairs, and the first pair
    // found in both settles the answer. A group without components shares nothing.
    EnsembleGenreRessourceEtNumero un, deux;
    FBase.FRelationGroupeComposante->EnsembleComposantesDuGroupe(AGroupe1, un);
    FBase.FRelationGroupeComposante->EnsembleComposantesDuGroupe(AGroupe2, deux);
    for (const TypeGenreRessourceEtNumero& composante : un)
      if (deux.Contains(composante)) return true;
    return false;
  }
  uint32_t ClasseDePartie(uint32_t APartie) override {
    const TypePartieDeClasse* partie = FBase.FPartieDeClasse ? FBase.FPartieDeClasse->Contenu(APartie) : nullptr;
    return partie ? partie->NumeroClasse : 0;
  }
  bool PartiesLiees(uint32_t APartie1, uint32_t APartie2) override {
    return RelationPartiesDeClasseExiste(FBase, APartie1, APartie2);
  }
  uint32_t NombreOccurrences(G AGenre, uint32_t ANumero) override {
    // Without the request object a resource counts as having one occurrence, which sends
    // TesterCours down its single-occurrence path and makes OccurrencesLibresSalle return 1.
    return FBase.FRequetesRessource ? FBase.FRequetesRessource->NombreOccurrences(AGenre, ANumero) : 1;
  }

 private:
  TBaseXiZYV& FBase;
};

// FEditions and FJeu may be nil and are tested before use; they are not released here. FLiens is
// owned: it is created here and deleted in the destructor.
TFicheCoursSelectionBase::TFicheCoursSelectionBase(TBaseXiZYV& ABase, IEditionsCours* AEditions,
                                                   TJeuDeContraintesCours* AJeu)
    : FBase(ABase), FEditions(AEditions), FJeu(AJeu), FLiens(new TLiens(ABase)) {}

TFicheCoursSelectionBase::~TFicheCoursSelectionBase() { delete FLiens; }

// Without editions the mode is that of a course list, so the mode tests below take the list
// branch, with CoursEdites returning an empty list.
int32_t TFicheCoursSelectionBase::ModeEdition() { return FEditions ? FEditions->ModeEdition() : ModeEditionCoursListe; }

std::vector<uint32_t> TFicheCoursSelectionBase::CoursEdites() {
  std::vector<uint32_t> cours;
  if (!FEditions) return cours;
  TTableauIndices tableau;
  FEditions->GetEditionCoursCourants(tableau);
  // GetIeme counts from 1, hence the loop from 1 up to and including NombreElements.
  for (int32_t i = 1; i <= tableau.NombreElements(); ++i) cours.push_back(tableau.GetIeme(static_cast<uint32_t>(i)));
  return cours;
}

// Copies the current sheet's rubrics into plain records. Without a sheet the list is empty, and
// the callers that loop over it then find neither a conflict nor a class, room or subject.
std::vector<TypeRubriqueRessource> TFicheCoursSelectionBase::Rubriques() {
  std::vector<TypeRubriqueRessource> rubriques;
  TEditionCours* fiche = FEditions ? FEditions->EditionCourante() : nullptr;
  if (!fiche) return rubriques;
  for (TRubrique* rubrique : fiche->Rubriques()) {
    if (!rubrique) continue;
    TypeRubriqueRessource r;
    // For a subject rubric, Numero is the subject's number and not a resource's. That is why the
    // methods below test EstMatiere before they read Genre and Numero.
    r.EstMatiere = rubrique->GenreRubrique == TypeGenreRubrique::RubMatiere;
    r.Genre = GenreRessourceDeGenreRubrique(rubrique->GenreRubrique);
    r.Numero = rubrique->NumeroRessource;
    // A negative count is raised to 0 before the cast. Cast directly, -1 would become 4294967295
    // and win the maximum taken in OccurrencesLibresSalle.
    r.NombreCoursAssocies = static_cast<uint32_t>(std::max(rubrique->NombreCoursAssocies, 0));
    rubriques.push_back(r);
  }
  return rubriques;
}

ILiensRessources& TFicheCoursSelectionBase::Liens() { return *FLiens; }

bool TFicheCoursSelectionBase::CoursContientRessource(G AGenre, uint32_t ANumero) {
  if (!FBase.FRelationCoursRessource) return false;
  // One edited course holding the resource is enough; with no course edited the answer is false.
  for (uint32_t cours : CoursEdites())
    if (FBase.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(cours, AGenre, ANumero) != 0) return true;
  return false;
}

// Picks a starting set of weeks, then only narrows it by intersection, or empties it altogether on
// a rubric conflict. An empty result means that the resource cannot serve the edited courses,
// whichever step emptied it.
TypeDomaine TFicheCoursSelectionBase::DomaineRessource(G AGenre, uint32_t ANumero) {
  const std::vector<uint32_t> cours = CoursEdites();
  const bool unCours = cours.size() == 1;
  TypeDomaine domaine;
  // Groups, classes and parts start from the weeks of their own calendar, even with one course
  // edited. Other kinds start from the weeks of the one edited course, or from the current working
  // domain when there are several courses, none, or no course requests.
  if (AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::PartieDivision)
    domaine = DomaineCalendrierRessource(&FBase, AGenre, ANumero);
  else if (unCours && FBase.FRequetesCours)
    domaine =
        FBase.FRequetesCours->DomaineTraitementCoursNumero(cours.front(), TypeDomaine::DomainePlein(), false, false);
  else
    domaine = DomaineTravailCourant(&FBase);
  // One course whose resource is replaced: the weeks that resource held in it, unless the whole year.
  if (unCours && FRemplacee.Numero != 0 && FBase.FRelationCoursRessource) {
    // The union starts empty and grows with each relation of the replaced resource in the course.
    // With relations on weeks 1-10 and 20-25, the domain is cut to those two ranges. If the course
    // has no relation with the replaced resource, the union stays empty and so does the result.
    TypeDomaine remplacee = TypeDomaine::DomaineVide();
    for (uint32_t relation : FBase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(
             cours.front(), FRemplacee.Genre, FRemplacee.Numero))
      remplacee = remplacee + FBase.FRelationCoursRessource->Get(relation).DomaineRelation;
    if (!(remplacee == TypeDomaine::DomainePlein())) domaine = domaine * remplacee;
  }
  // The year's teaching weeks (a year without dates, of no week, cuts nothing).
  if (FBase.FParametresAnnee && !FBase.FParametresAnnee->DomaineAnneeScolaire().EstVide())
    domaine = domaine * FBase.FParametresAnnee->DomaineAnneeScolaire();
  // Conflicts are searched only for a single course, since Rubriques describes one sheet, and only
  // while a week is left. The replaced resource is passed along so that the test can take its
  // departure into account.
  if (unCours && !domaine.EstVide())
    for (const TypeRubriqueRessource& rubrique : Rubriques())
      if (RubriqueEnConflit(Liens(), AGenre, ANumero, rubrique, FRemplacee.Genre, FRemplacee.Numero))
        return TypeDomaine::DomaineVide();
  return domaine;
}

// Kind and number are unnamed because the candidate has no influence on the courses to test; only
// the weeks and the replaced resource count. Without a replaced resource the weeks do not count
// either, and the edited courses are returned as they are.
std::vector<uint32_t> TFicheCoursSelectionBase::CoursATester(G, uint32_t, const TypeDomaine& ADomaine) {
  if (FRemplacee.Numero == 0 || !FBase.FRelationCoursRessource) return CoursEdites();
  // The courses of the resource replaced that hold it on those weeks.
  std::vector<uint32_t> cours;
  // These courses come from the replaced resource's own relations, so they may include courses
  // that are not being edited.
  const TCardinalDynArray relations =
      FBase.FRelationCoursRessource->NumerosArticlesDeRessource(FRemplacee.Genre, FRemplacee.Numero, ADomaine);
  for (uint32_t relation : relations) {
    const uint32_t numero = FBase.FRelationCoursRessource->Get(relation).NumeroCours;
    // A course can have several relations with the replaced resource; it is kept once, so that it
    // is tested once.
    if (std::ranges::find(cours, numero) == cours.end()) cours.push_back(numero);
  }
  return cours;
}

// Decides in stages: a missing course, a course outside normal teaching, a teacher of several
// occurrences, then one path for placed courses and another for those not placed. The placed path
// returns before the occurrence counting, so the code after it deals only with courses not placed.
TypeReponseCours TFicheCoursSelectionBase::TesterCours(uint32_t ACours, G AGenre, uint32_t ANumero,
                                                       const TypeDomaine& ADomaine) {
  TypeReponseCours reponse;
  const TypeCours* fiche = FBase.FCours ? FBase.FCours->Contenu(ACours) : nullptr;
  // For a course that is not in the table, the reply is returned as constructed, before Accepte is
  // set to true.
  if (!fiche) return reponse;
  // The record is copied, so the values used below stay those read here even though
  // AccederParNumero moves the table's current article further on.
  const TypeCours cours = *fiche;
  reponse.Accepte = true;
  // A course of any other status accepts the resource with no further test and no diagnostic.
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return reponse;
  const uint32_t occurrences = Liens().NombreOccurrences(AGenre, ANumero);
  // A teacher record standing for several occurrences is accepted only in simple courses; a father
  // or son course refuses it, placed or not.
  if (AGenre == G::Professeur && occurrences > 1 && cours.Parente != TypeParenteCours::CoursSimple) {
    reponse.Accepte = false;
    return reponse;
  }
  // A placed course is tested only on the weeks it really occupies: asked for weeks 1-20 and
  // placed on 15-30, it is tested on 15-20. A course not placed is tested on all the weeks asked
  // for.
  const TypeDomaine domaine = EstPlace(cours.Etat) ? ADomaine * cours.DomaineCours : ADomaine;
  if (EstPlace(cours.Etat)) {
    // Linked groups are looked for before the engine is asked, so this refusal comes without any
    // diagnostic.
    if (AGenre == G::Groupe && CoursAUnGroupeLieAuGroupe(FBase, ANumero, ACours, domaine, false)) {
      reponse.Accepte = false;
      return reponse;
    }
    if (FJeu) {
      // The engine's test works on the table's current course, so the course has to be made
      // current first. The guard is declared before the move in order to note the position the
      // table had.
      TSauvegardeCourants courants{FBase.FCours};
      FBase.FCours->AccederParNumero(ACours);
      // The engine answers whether the resource is impossible, hence the negation. It also fills
      // the diagnostics, and these may be present on an accepted course, which callers judge
      // separately.
      reponse.Accepte = !FJeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(
          AGenre, ANumero, FRemplacee.Genre, FRemplacee.Numero, domaine, reponse.Diagnostics);
      return reponse;
    }
    // Without the engine: the resource's own courses over the course's place.
    if (FBase.FRelationCoursRessource) {
      // Only normal teaching courses of the resource count as an overlap; its other courses do not
      // block it here.
      TypeEnsembleStatut statuts{TypeStatutCours::EnseignementNormal};
      const TCardinalDynArray chevauchants = FBase.FRelationCoursRessource->NumerosCoursDeRessourceChevauchantSur(
          AGenre, ANumero, statuts, TypePlaceEtDuree::Create(cours.Place, cours.Duree, cours.Periode, domaine));
      for (uint32_t autre : chevauchants)
        if (autre != ACours) {
          reponse.Accepte = false;
          reponse.Diagnostics.Inclure(TypeDiagnostic::DiagOccupe);
          break;
        }
    }
    return reponse;
  }
  // From here on the course is not placed, so there is no time slot to compare. The tests bear on
  // what the course already contains, and without the request object the course accepts.
  TRequetesRessource* requetes = FBase.FRequetesRessource;
  if (!requetes) return reponse;
  if (occurrences > 1) {
    // True when the resource being replaced belongs to the same pool as the candidate: any
    // replaced teacher for a teacher candidate, or for a room, a replaced room found in the
    // candidate's linked list. The flag is handed to the count so that the occurrence about to be
    // given up can be considered.
    const bool remplaceEnPlus =
        FRemplacee.Numero != 0 && FRemplacee.Genre == AGenre &&
        (AGenre == G::Professeur ||
         (AGenre == G::Salle && Contient(requetes->ListeRessourcesLiees(G::Salle, ANumero, false, false, false, true),
                                         G::Salle, FRemplacee.Numero)));
    const uint32_t necessaires =
        requetes->NombreDOccurencesNecessairesPourCoursNumero(AGenre, ANumero, ACours, domaine, false);
    // The occurrences the course needs are compared with those that exist, by the helper; an
    // exhausted stock refuses the resource without a diagnostic.
    reponse.Accepte = !OccurrencesEpuiseesDansCours(necessaires, occurrences, remplaceEnPlus);
    return reponse;
  }
  // The relation lookup comes first, and the wider query runs only if the course has at least one
  // relation with this very resource. The last term adds the weeks, so holding the resource on
  // other weeks need not refuse it.
  const bool dejaDansLeCours =
      FBase.FRelationCoursRessource &&
      !FBase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ACours, AGenre, ANumero).empty() &&
      requetes->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(AGenre, ANumero, ACours, domaine, false, true,
                                                                   false);
  const bool groupeLie = AGenre == G::Groupe && CoursAUnGroupeLieAuGroupe(FBase, ANumero, ACours, domaine, false);
  // Same query as for dejaDansLeCours, but with its first two flags swapped and with no prior
  // relation lookup: a class or part can be refused although the course has no relation with that
  // exact number.
  const bool parLiens = (AGenre == G::Classe || AGenre == G::PartieDivision) &&
                        requetes->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(AGenre, ANumero, ACours, domaine,
                                                                                     true, false, false);
  // One of the three reasons is enough to refuse. This path sets no diagnostic, so the caller
  // learns only the refusal.
  reponse.Accepte = !(dejaDansLeCours || groupeLie || parLiens);
  return reponse;
}

bool TFicheCoursSelectionBase::EstExtrait(G AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case G::Professeur: {
      const auto* p = FBase.FProfesseur ? FBase.FProfesseur->Contenu(ANumero) : nullptr;
      return p && p->EstExtrait;
    }
    case G::Groupe: {
      const auto* g = FBase.FGroupe ? FBase.FGroupe->Contenu(ANumero) : nullptr;
      return g && g->EstExtrait;
    }
    // A part has no flag of its own here: the call goes round once more with its class, so all the
    // parts of one class give the same answer.
    case G::PartieDivision: return EstExtrait(G::Classe, ClasseDePartie(ANumero));
    case G::Classe: {
      const auto* c = FBase.FClasse ? FBase.FClasse->Contenu(ANumero) : nullptr;
      return c && c->EstExtraite;
    }
    case G::Salle: {
      const auto* s = FBase.FSalle ? FBase.FSalle->Contenu(ANumero) : nullptr;
      return s && s->EstExtraite;
    }
    default: return false;
  }
}

// A kind without a case here gives an empty list, and so no candidate. A new kind needs its case
// here as well as in EstExtrait and RangNom.
std::vector<uint32_t> TFicheCoursSelectionBase::Ressources(G AGenre) {
  switch (AGenre) {
    case G::Professeur: return Numeros(FBase.FProfesseur);
    case G::Groupe: return Numeros(FBase.FGroupe);
    case G::Classe: return Numeros(FBase.FClasse);
    case G::PartieDivision: return Numeros(FBase.FPartieDeClasse);
    case G::Salle: return Numeros(FBase.FSalle);
    default: return {};
  }
}

uint32_t TFicheCoursSelectionBase::NumeroVide(G AGenre) {
  return FBase.FRequetesRessource ? FBase.FRequetesRessource->NumeroArticleVideDuGenre(AGenre) : 0;
}

uint32_t TFicheCoursSelectionBase::NombreComposantes(uint32_t AGroupe) {
  if (!FBase.FRelationGroupeComposante) return 0;
  ListeGenreRessourceEtNumero composantes;
  FBase.FRelationGroupeComposante->ListeComposantesDuGroupe(AGroupe, composantes);
  return static_cast<uint32_t>(composantes.Count());
}

uint32_t TFicheCoursSelectionBase::NombreOccurrences(G AGenre, uint32_t ANumero) {
  return Liens().NombreOccurrences(AGenre, ANumero);
}

// Each kind is ranked in its own index, so ranks can be compared only within one kind. Parts are
// ranked by an index on partition and name, not on name alone. 0 means no table or a kind without
// an index.
uint32_t TFicheCoursSelectionBase::RangNom(G AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case G::Professeur: return FBase.FProfesseur ? FBase.FProfesseur->FIndexParNomEtPrenom->RangDuNumero(ANumero) : 0;
    case G::Groupe: return FBase.FGroupe ? FBase.FGroupe->FIndexParNom->RangDuNumero(ANumero) : 0;
    case G::Classe: return FBase.FClasse ? FBase.FClasse->FIndexParNom->RangDuNumero(ANumero) : 0;
    case G::PartieDivision:
      return FBase.FPartieDeClasse ? FBase.FPartieDeClasse->FIndexParPartitionEtNom->RangDuNumero(ANumero) : 0;
    case G::Salle: return FBase.FSalle ? FBase.FSalle->FIndexParNom->RangDuNumero(ANumero) : 0;
    default: return 0;
  }
}

// Goes from the resource to its calendar number and then to that calendar's rank. Ranks and
// numbers are not interchangeable: CalendrierAccepte compares numbers for a placed course and
// ranks for the sheet's rubrics.
uint32_t TFicheCoursSelectionBase::RangCalendrier(G AGenre, uint32_t ANumero) {
  if (!FBase.FRequetesRessource || !FBase.FCalendrier) return 0;
  return FBase.FCalendrier->RangDuCalendrierOuZero(FBase.FRequetesRessource->NumeroCalendrier(AGenre, ANumero));
}

// The consultation mode, the other kinds and a base lacking one of the needed tables all accept.
// After that the number of edited courses, one, several or none, chooses the rule.
bool TFicheCoursSelectionBase::CalendrierAccepte(G AGenre, uint32_t ANumero) {
  if (ModeEdition() == ModeEditionCoursConsultation) return true;
  if ((AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision) || !FBase.FCalendrier ||
      !FBase.FRequetesRessource || !FBase.FCours)
    return true;
  const uint32_t calendrier = FBase.FRequetesRessource->NumeroCalendrier(AGenre, ANumero);
  const TypeDomaine domaine = DomaineTravailCourant(&FBase);
  // The replaced number is kept only when its kind is the candidate's. Otherwise the number of a
  // replaced room, say 12, would be read as class 12.
  const uint32_t remplace = FRemplacee.Genre == AGenre ? FRemplacee.Numero : 0;
  auto compatible = [&](uint32_t ACours) {
    return CalendrierCompatibleAvecCours(AGenre, ANumero, ACours, true, domaine, remplace);
  };
  const std::vector<uint32_t> cours = CoursEdites();
  if (cours.size() == 1) {
    const TypeCours* fiche = FBase.FCours->Contenu(cours.front());
    // Compatibility is required first, so neither an unplaced course nor an equal calendar can
    // make up for its absence.
    if (!fiche || !compatible(cours.front())) return false;
    if (!EstPlace(fiche->Etat) || fiche->NumeroCalendrier == calendrier) return true;
    // A placed course of another calendar: only over the whole year, when its weeks fit the resource's.
    return domaine == TypeDomaine::DomainePlein() && CoursAligneSurPeriodesDuCalendrier(cours.front(), calendrier);
  }
  if (cours.size() >= 2) {
    if (FBase.FCalendrier->NombreArticles() < 2) return true;
    // Rank 1 sets bit 1 (value 2) and rank 2 sets bit 2 (value 4), so courses of both ranks give 2
    // + 4 = 6. Two courses of rank 1 give 2 and go on to the compatibility test. Rank 0 or a rank
    // above 2 sets nothing.
    uint32_t rangs = 0;  // bit r for a course of the calendar of rank r (1 or 2)
    for (uint32_t numero : cours)
      if (const TypeCours* fiche = FBase.FCours->Contenu(numero)) {
        const uint32_t rang = FBase.FCalendrier->RangDuCalendrierOuZero(fiche->NumeroCalendrier);
        if (rang == 1 || rang == 2) rangs |= 1u << rang;
      }
    if (rangs == 6) return true;
    // With several courses, one compatible course is enough to accept the calendar; the others may
    // be incompatible.
    return std::ranges::any_of(cours, compatible);
  }
  // No course edited: the calendar the sheet's rubrics share.
  TEditionCours* edition = FEditions ? FEditions->EditionCourante() : nullptr;
  if (!edition) return true;
  const uint32_t commun = CalendrierCommunDesRubriques(FBase, edition->Rubriques());
  // 0 stands for no common calendar among the rubrics and constrains nothing. Otherwise the ranks
  // must be equal, so a resource without a calendar, of rank 0, is refused.
  return commun == 0 || commun == RangCalendrier(AGenre, ANumero);
}

bool TFicheCoursSelectionBase::SiteImpossible(uint32_t ASalle) {
  if (!FBase.FParametresSite || FBase.FParametresSite->GenreActivation() == TypeGenreActivation::Aucune) return false;
  auto site = [&](uint32_t ANumero) {
    const auto* salle = FBase.FSalle ? FBase.FSalle->Contenu(ANumero) : nullptr;
    return salle ? salle->NumeroSite : 0u;
  };
  // A room that is unknown or has no site gives 0 and is never held impossible.
  const uint32_t sien = site(ASalle);
  if (sien == 0) return false;
  if (ModeEditionCoursUnSeulDansLaFiche(ModeEdition())) {
    // Every room rubric is compared with the candidate's site, except the room being replaced,
    // which is about to leave the course. Rooms without a site are skipped too. A candidate on
    // site 2 is impossible beside a room on site 3, but not beside one of site 0.
    for (const TypeRubriqueRessource& rubrique : Rubriques())
      if (!rubrique.EstMatiere && rubrique.Genre == G::Salle && rubrique.Numero != 0 &&
          !(FRemplacee.Genre == G::Salle && FRemplacee.Numero == rubrique.Numero) && site(rubrique.Numero) != 0 &&
          site(rubrique.Numero) != sien)
        return true;
    return false;
  }
  if (ModeEdition() != ModeEditionCoursListe) return false;
  // The list is computed once and then serves every room until PreparerRemplissage runs again. A
  // change in the edited courses is therefore seen only after a new preparation.
  if (!FSitesCalcules) PreparerRemplissage();
  // The binary search requires the list to be in ascending order; a change to SitesImpossibles
  // must keep it so.
  return std::ranges::binary_search(FSitesImpossibles, sien);
}

void TFicheCoursSelectionBase::PreparerRemplissage() {
  FSitesImpossibles = SitesImpossibles();
  // A flag of its own is needed because an empty list is a normal result: testing the list for
  // emptiness would restart the engine's computation for each room.
  FSitesCalcules = true;
}

TCardinalDynArray TFicheCoursSelectionBase::SitesImpossibles() {
  if (!FBase.FParametresSite || FBase.FParametresSite->GenreActivation() == TypeGenreActivation::Aucune) return {};
  if (ModeEdition() != ModeEditionCoursListe || !FJeu || !FBase.FCours || !FBase.FSite) return {};
  // Starts with all the sites as possible and moves them to the other list as courses rule them
  // out. With sites 1, 2 and 3, if the first course rules out 2, the next is asked only about 1
  // and 3. Nothing is left to ask once the list is empty.
  TCardinalDynArray possibles = FBase.FSite->NumerosArticles();
  std::ranges::sort(possibles);
  TTableauIndices impossibles;
  for (uint32_t cours : CoursEdites()) {
    if (possibles.empty()) break;
    // The guard is renewed for each course, since the engine answers for the current course and
    // the loop moves the table's position each time.
    TSauvegardeCourants courants{FBase.FCours};
    if (!FBase.FCours->AccederParNumero(cours)) continue;
    for (uint32_t site : FJeu->SitesImpossiblesPourCoursCourant(possibles, true, true, TypeDomaine::DomainePlein())) {
      impossibles.AjouterUnIndice(site);
      std::erase(possibles, site);
    }
  }
  return impossibles.Items();
}

uint32_t TFicheCoursSelectionBase::Capacite(uint32_t ASalle) {
  const auto* salle = FBase.FSalle ? FBase.FSalle->Contenu(ASalle) : nullptr;
  return salle ? salle->Capacite : 0;
}

std::vector<TypeBesoinSalleCours> TFicheCoursSelectionBase::BesoinsSalle() {
  std::vector<TypeBesoinSalleCours> besoins;
  if (!FBase.FRelationCoursRessource) return besoins;
  // Each edited course produces one entry, even when it has no audience and no room, so the needs
  // stay separate per course instead of being added together.
  for (uint32_t cours : CoursEdites()) {
    TypeBesoinSalleCours besoin;
    FBase.FRelationCoursRessource->ParcourirRelationsDuCours(
        cours, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          const uint32_t n = ARelation.NumeroRessource;
          switch (ARelation.GenreRessource) {
            case G::Groupe:
              if (const auto* g = FBase.FGroupe ? FBase.FGroupe->Contenu(n) : nullptr)
                besoin.Effectifs.push_back(g->Effectif);
              break;
            case G::Classe:
              if (const auto* c = FBase.FClasse ? FBase.FClasse->Contenu(n) : nullptr)
                besoin.Effectifs.push_back(c->Effectif);
              break;
            case G::PartieDivision:
              if (const auto* p = FBase.FPartieDeClasse ? FBase.FPartieDeClasse->Contenu(n) : nullptr)
                besoin.Effectifs.push_back(p->Effectif);
              break;
            case G::Salle:
              // The room being replaced is not one of the course's other rooms, since its seats go
              // away with it. Both kind and number are tested, because the replaced number may
              // belong to another kind.
              if (n != FRemplacee.Numero || FRemplacee.Genre != G::Salle)
                besoin.CapacitesAutresSalles.push_back(Capacite(n));
              break;
            default: break;
          }
          return false;
        });
    besoins.push_back(std::move(besoin));
  }
  return besoins;
}

// A room of a single occurrence gives 1 whatever its occupation: this method only counts within a
// group of rooms, and RessourceEstLibre judges availability.
uint32_t TFicheCoursSelectionBase::OccurrencesLibresSalle(uint32_t ASalle) {
  const uint32_t occurrences = NombreOccurrences(G::Salle, ASalle);
  if (occurrences < 2 || !FBase.FRequetesRessource || !FBase.FCours) return 1;
  const bool remplaceeDansLeGroupe =
      FRemplacee.Genre == G::Salle && FRemplacee.Numero != 0 &&
      Contient(FBase.FRequetesRessource->ListeRessourcesLiees(G::Salle, ASalle, false, false, false, true), G::Salle,
               FRemplacee.Numero);
  const int32_t mode = ModeEdition();
  if (ModeEditionCoursUnSeulDansLaFiche(mode)) {
    // The largest count among the rubrics naming this room is used, not their sum: counts of 1 and
    // 3 give 3.
    uint32_t dansRubriques = 0;
    for (const TypeRubriqueRessource& rubrique : Rubriques())
      if (!rubrique.EstMatiere && rubrique.Genre == G::Salle && rubrique.Numero == ASalle)
        dansRubriques = std::max(dansRubriques, rubrique.NombreCoursAssocies);
    return OccurrencesLibresSalleFiche(occurrences, dansRubriques,
                                       FRemplacee.Genre == G::Salle && FRemplacee.Numero == ASalle, 0);
  }
  // In a mode that is neither one course in the sheet nor the course list, no deduction is made
  // and all the occurrences are reported.
  if (mode != ModeEditionCoursListe) return occurrences;
  TypeEnsembleStatut normaux{TypeStatutCours::EnseignementNormal};
  TAnalyseurSuperposition analyseur(FBase, normaux);
  std::vector<TypeOccurrencesCours> cours;
  for (uint32_t numero : CoursEdites()) {
    const TypeCours* fiche = FBase.FCours->Contenu(numero);
    if (!fiche) continue;
    TypeOccurrencesCours c;
    // The two kinds of course supply different figures: a placed one gives the occurrences left
    // free over its own weeks, an unplaced one those it would need over the full domain. Place
    // tells the final calculation which of the two fields was filled.
    c.Place = EstPlace(fiche->Etat);
    if (c.Place)
      c.LibresAnalyseur = analyseur.GetNbOccurrencesLibres(numero, ASalle, fiche->DomaineCours, false);
    else
      c.Necessaires = FBase.FRequetesRessource->NombreDOccurencesNecessairesPourCoursNumero(
          G::Salle, ASalle, numero, TypeDomaine::DomainePlein(), false);
    cours.push_back(c);
  }
  return OccurrencesLibresSalleMode0(occurrences, cours, remplaceeDansLeGroupe);
}

uint32_t TFicheCoursSelectionBase::ClasseDePartie(uint32_t APartie) { return Liens().ClasseDePartie(APartie); }

uint32_t TFicheCoursSelectionBase::PartitionDePartie(uint32_t APartie) {
  const TypePartieDeClasse* partie = FBase.FPartieDeClasse ? FBase.FPartieDeClasse->Contenu(APartie) : nullptr;
  return partie ? partie->NumeroPartition : 0;
}

uint32_t TFicheCoursSelectionBase::RangPartition(uint32_t APartition) {
  return FBase.FPartition ? FBase.FPartition->FIndexParClasseEtNom->RangDuNumero(APartition) : 0;
}

// Both lists are emptied first, so what the caller had in them is lost. Number 0 and duplicates
// are dropped as the entries are added.
void TFicheCoursSelectionBase::RessourcesPrises(std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AParties) {
  AClasses.clear();
  AParties.clear();
  auto ajouter = [](std::vector<uint32_t>& AListe, uint32_t ANumero) {
    if (ANumero != 0 && std::ranges::find(AListe, ANumero) == AListe.end()) AListe.push_back(ANumero);
  };
  auto partiesLiees = [&](G AGenre, uint32_t ANumero) {
    if (!FBase.FRequetesRessource) return;
    for (const TypeGenreRessourceEtNumero& liee :
         FBase.FRequetesRessource->ListeRessourcesLiees(AGenre, ANumero, true, false, false, false))
      if (liee.Genre == G::PartieDivision) ajouter(AParties, liee.Numero);
  };
  if (FGroupe != 0 && FBase.FRelationGroupeComposante) {
    ListeGenreRessourceEtNumero composantes;
    FBase.FRelationGroupeComposante->ListeComposantesDuGroupe(FGroupe, composantes);
    for (const TypeGenreRessourceEtNumero& composante : composantes) {
      if (composante.Genre == G::Classe) ajouter(AClasses, composante.Numero);
      if (composante.Genre == G::PartieDivision) ajouter(AParties, composante.Numero);
      // Every component goes through its links, whatever its kind, so a class among the components
      // also marks as taken the parts linked to it.
      partiesLiees(composante.Genre, composante.Numero);
    }
  }
  for (const TypeRubriqueRessource& rubrique : Rubriques()) {
    if (rubrique.EstMatiere) continue;
    // Unlike a class that is a component, a class rubric adds only the class itself; only part
    // rubrics bring in their linked parts.
    if (rubrique.Genre == G::Classe) ajouter(AClasses, rubrique.Numero);
    if (rubrique.Genre == G::PartieDivision) {
      ajouter(AParties, rubrique.Numero);
      partiesLiees(G::PartieDivision, rubrique.Numero);
    }
  }
}

std::vector<uint32_t> TFicheCoursSelectionBase::PartitionsDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> partitions;
  if (!FBase.FPartition) return partitions;
  // The whole partition table is scanned for each class, and the result keeps the table's order.
  // PartiesDePartition does the same over the parts.
  for (uint32_t partition : FBase.FPartition->NumerosArticles())
    if (FBase.FPartition->NumeroClasse(partition) == AClasse) partitions.push_back(partition);
  return partitions;
}

std::vector<uint32_t> TFicheCoursSelectionBase::PartiesDePartition(uint32_t APartition) {
  std::vector<uint32_t> parties;
  if (!FBase.FPartieDeClasse) return parties;
  for (uint32_t partie : FBase.FPartieDeClasse->NumerosArticles())
    if (FBase.FPartieDeClasse->Get(partie).NumeroPartition == APartition) parties.push_back(partie);
  return parties;
}

// The group is noted first, since RangCalendrierGroupe and RessourcesPrises read it. With group 0
// the course list stays empty, but the editions are emptied all the same.
void TFicheCoursSelectionBase::PreparerComposantes(uint32_t AGroupe) {
  FGroupe = AGroupe;
  FCoursDuGroupe.clear();
  if (AGroupe != 0 && FBase.FRelationCoursRessource && FBase.FCours)
    for (uint32_t relation :
         FBase.FRelationCoursRessource->NumerosArticlesDeRessource(G::Groupe, AGroupe, DomaineTravailCourant(&FBase))) {
      uint32_t cours = FBase.FRelationCoursRessource->Get(relation).NumeroCours;
      const TypeCours* fiche = FBase.FCours->Contenu(cours);
      if (!fiche) continue;
      // The father takes the son's place before the duplicate test. Sons 8 and 9 of father 5 thus
      // add course 5 once; tested earlier, they would add it twice.
      if (fiche->Parente == TypeParenteCours::CoursFils && fiche->NumeroCoursPere != 0) cours = fiche->NumeroCoursPere;
      if (std::ranges::find(FCoursDuGroupe, cours) == FCoursDuGroupe.end()) FCoursDuGroupe.push_back(cours);
    }
  if (!FEditions) return;
  // Emptying must come before adding, or the courses of the previous group would remain edited
  // with the new ones.
  FEditions->ViderEditions();
  for (uint32_t cours : FCoursDuGroupe) FEditions->AjouterCoursALEdition(cours);
}

uint32_t GroupeDeLaListeCourante(TBaseXiZYV& ABase, int32_t AGenreListe) {
  // The slot number is checked at both ends before it indexes the lists, so a negative or too
  // large value gives 0 instead of reaching SelectionListe.
  if (AGenreListe < 0 || static_cast<uint32_t>(AGenreListe) >= NombreSlotsListes) return 0;
  const auto slot = static_cast<uint32_t>(AGenreListe);
  const TIntegerDynArray& codes = SelectionListe(slot).Selection;
  if (codes.empty()) return 0;
  const std::optional<TypeRessourceSelection> item = DecoderSelectionListe(ABase, slot, codes.front());
  if (!item || item->GenreMere != static_cast<uint8_t>(G::Groupe)) return 0;
  return item->NumeroMere;
}

uint32_t TFicheCoursSelectionBase::RangCalendrierGroupe() {
  return FGroupe != 0 ? RangCalendrier(G::Groupe, FGroupe) : 0;
}

std::vector<uint32_t> TFicheCoursSelectionBase::ClassesDuCours() {
  std::vector<uint32_t> classes;
  // Dropping 0 here matters for parts: ClasseDePartie returns 0 for an unknown part, which must
  // not appear as a class.
  auto ajouter = [&](uint32_t AClasse) {
    if (AClasse != 0 && std::ranges::find(classes, AClasse) == classes.end()) classes.push_back(AClasse);
  };
  if (ModeEditionCoursUnSeulDansLaFiche(ModeEdition())) {
    for (const TypeRubriqueRessource& rubrique : Rubriques()) {
      if (rubrique.EstMatiere) continue;
      if (rubrique.Genre == G::Classe) ajouter(rubrique.Numero);
      if (rubrique.Genre == G::PartieDivision) ajouter(ClasseDePartie(rubrique.Numero));
    }
    return classes;
  }
  if (!FBase.FRelationCoursRessource) return classes;
  // Outside the single-sheet modes the classes come from the stored relations, which do not show
  // changes still held only in a sheet's rubrics.
  for (uint32_t cours : CoursEdites())
    FBase.FRelationCoursRessource->ParcourirRelationsDuCours(
        cours, G::Classe, 0, 2, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          ajouter(ARelation.NumeroRessource);
          return false;
        });
  return classes;
}

// The occupation query takes a kind but no number: it reads the table's current article. The
// resource is therefore made current first, under a guard on the table's position. A kind without
// a table or a number not found counts as not occupied.
bool TFicheCoursSelectionBase::PositionnerEtDemander(G AGenre, uint32_t ANumero, uint8_t AStatuts) {
  TXiClientServeur_* table = FBase.TableDuGenreRessource(AGenre);
  if (!table) return false;
  TSauvegardeCourants courant{table};
  if (!table->AccederParNumero(ANumero)) return false;
  return RessourceOccupeePendantConseil(FBase, AGenre, AStatuts);
}

std::vector<uint32_t> TFicheCoursSelectionBase::MatieresDuCours() {
  std::vector<uint32_t> matieres;
  auto ajouter = [&](uint32_t AMatiere) {
    if (AMatiere != 0 && std::ranges::find(matieres, AMatiere) == matieres.end()) matieres.push_back(AMatiere);
  };
  if (ModeEditionCoursUnSeulDansLaFiche(ModeEdition())) {
    for (const TypeRubriqueRessource& rubrique : Rubriques())
      if (rubrique.EstMatiere) ajouter(rubrique.Numero);
    return matieres;
  }
  // In the other modes the subject is read from each course record itself, not from relations.
  // Several courses of the same subject give it once.
  for (uint32_t cours : CoursEdites())
    if (const TypeCours* fiche = FBase.FCours ? FBase.FCours->Contenu(cours) : nullptr) ajouter(fiche->NumeroMatiere);
  return matieres;
}

bool TFicheCoursSelectionBase::AdmisDansSessionConseil(G AGenre, uint32_t ANumero) {
  if (!FBase.FRequetesConseils || !FBase.FSessionConseil) return true;
  // The current session is only the default: when a council is current, its own session replaces
  // it, even if another session is current in the table.
  uint32_t session = FBase.FSessionConseil->NumArticleCourant();
  if (FBase.FConseilDeClasse && FBase.FConseilDeClasse->NumArticleCourant() != 0)
    session = FBase.FConseilDeClasse->ArticleCourant().NumeroSession;
  const TypeSessionConseil* article = session != 0 ? FBase.FSessionConseil->Contenu(session) : nullptr;
  // When no session can be found there is no limit to apply, so the resource is admitted.
  if (!article) return true;
  TCardinalDynArray conseils = FBase.FRequetesConseils->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
      session, AGenre, ANumero, false);
  // Sorting has to come first, because unique removes only neighbouring duplicates. The distance
  // up to the start of the removed tail is the number of distinct councils: 4, 7, 4 becomes 4, 4,
  // 7 and counts 2.
  std::ranges::sort(conseils);
  const auto presences =
      static_cast<uint32_t>(std::ranges::distance(conseils.begin(), std::ranges::unique(conseils).begin()));
  return AdmisSelonPresences(presences, article->NbMaxConseils);
}

bool TFicheCoursSelectionBase::OccupeParConseil(G AGenre, uint32_t ANumero) {
  return PositionnerEtDemander(AGenre, ANumero, StatutsConseil);
}

bool TFicheCoursSelectionBase::OccupeParEnseignement(G AGenre, uint32_t ANumero) {
  return PositionnerEtDemander(AGenre, ANumero, StatutsEnseignement);
}

}  // namespace nv
