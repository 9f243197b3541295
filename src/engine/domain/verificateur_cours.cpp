/*
 * Checks the records of a school timetable's course table against the tables they refer to, their
 * father and child relations, their weeks, their place on the grid and their resources, and
 * repairs or deletes those that fail. A check reads the current course in Tester, which answers
 * null when nothing is wrong, and the repair works on the record it is handed.
 * AjouterVerificateurs sets the order of the checks, in which parentage comes before the checks
 * that read it, and gives those that walk resource relations one shared reading.
 * VerifierCoursAvecVerification runs a single check on a single course, and the static Verifier
 * functions go through it. RemettreCoursAPoser is the common way back to an unplaced course and
 * carries a father's children along.
 */
#include "engine/domain/verificateur_cours.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/internal/verificateur_cours_outils.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/verifications_cours.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Gives null for a null pointer and for a base of another product. The checks below test for that
// null and then report nothing, so they can be bound to a foreign base.
TBaseXiZYV* BaseZyvDeVerification(TBaseXi* ABaseXi) {
  // varies: the verification tree binds its checks to a base of any product
  return dynamic_cast<TBaseXiZYV*>(ABaseXi);
}

using namespace verification_cours;

namespace {

using SVerificateurCours = TypeStatutCours;
using P = TypeParenteCours;
using E = TypeEtatCours;
using G = TypeGenreRessource;

// A missing table and the number 0 both count as "does not exist", so a caller that accepts 0 as
// "no reference" must test for it first, as ReferenceCoursValide does.
template <class TXi>
bool ExisteDans(TXi* ATable, uint32_t ANumero) {
  return ATable && ANumero != 0 && ATable->Existe(ANumero);
}

// The default values come from the course table's own initialisation, so a repair that copies a
// field from here gives the course what a fresh record would have. FCours must not be null.
TypeCours CoursParDefaut(TBaseXiZYV& ABase) {
  TypeCours c;
  ABase.FCours->InitialiserArticle(c);
  return c;
}

// The "not placed" mark is the number of places in a week, one past the last real place. With 5
// days of 10 places, real places run from 0 to 49 and 50 means not placed. The mark follows the
// grid's size, so it is computed from the base and not kept as a constant.
uint32_t NonPlace(TBaseXiZYV& ABase) { return ABase.FParametresGrille->PlacesParSemaine(); }
uint32_t PlacesParJour(TBaseXiZYV& ABase) { return ABase.FParametresGrille->PlacesParJour(); }

// The father given by the course relations (the course itself without relation) and the parentage that
// follows from it.
uint32_t PereCalcule(TBaseXiZYV& ABase, uint32_t ANumero) {
  // A course without a father is its own father, so callers compare the result with the course's
  // number and never with 0. Without a relation table each course counts as its own father.
  return ABase.FRelationCours ? ABase.FRelationCours->NumeroCoursPereDeCoursNumero(ANumero) : ANumero;
}
bool ADesFilsParRelations(TBaseXiZYV& ABase, uint32_t ANumero) {
  return ABase.FRelationCours && ABase.FRelationCours->NombreFilsDeCoursNumero(ANumero) > 0;
}
// Being a child wins over having children: the children are looked up only once the course is
// known to have no other father. The answer comes from the relations alone and ignores the Parente
// field stored in the course.
P ParenteCalculee(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (PereCalcule(ABase, ANumero) != ANumero) return P::CoursFils;
  return ADesFilsParRelations(ABase, ANumero) ? P::CoursPere : P::CoursSimple;
}

// The weeks a normal course may take: the periods of its calendar its potential weeks concern.
TypeDomaine DomainePotentielConforme(TBaseXiZYV& ABase, const TypeCours& ACours) {
  // Without the domain queries the potential weeks are returned unchanged, so the conformity test
  // that compares them with this result finds nothing to report.
  if (!ABase.FRequetesDomaines) return ACours.DomainePotentiel;
  return ABase.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ACours.DomainePotentiel,
                                                                                     ACours.NumeroCalendrier);
}
// Weeks A and B have their own entries. Any other period, SemaineAB and SemaineQ included, takes
// entry 0.
TypeDomaine DomaineDeFrequence(TBaseXiZYV& ABase, TypeGenrePeriode APeriode) {
  const auto& frequences = ABase.FParametresAnnee->DomainesFrequences();
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return frequences[1];
    case TypeGenrePeriode::SemaineB: return frequences[2];
    default: return frequences[0];
  }
}

}  // namespace

// Called when the course is about to be deleted: there is no repaired record left to test again,
// and the remaining checks would work on a course that is going away. Null options are accepted
// and ignored.
void verification_cours::TerminerArticle(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return;
  AOptions->SetVerifierCorrection(false);
  AOptions->SetStopperVerifications(true);
}

namespace {

// The references the course's status gives a meaning to, in one message.
class TVerificateurReferencementCorrigeableDeCours : public TModification {
  NV_CLASSE(TVerificateurReferencementCorrigeableDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    if (!base) return nullptr;
    const TypeCours& c = Cours();
    std::string texte;
    // Collects the names of the failing fields instead of stopping at the first, so one error
    // covers them all and one repair settles them together.
    const auto ajouter = [&](const TypeReferenceCours& R) {
      if (!ReferenceCoursValide(*base, c, R)) texte += std::string(R.Champ) + " ";
    };
    if (c.StatutCours != SVerificateurCours::ConseilDeClasse) ajouter(ReferencesCours::Matiere);
    if (EstNormal(c)) {
      ajouter(ReferencesCours::Site);
      ajouter(ReferencesCours::Ponderation);
      ajouter(ReferencesCours::Alternance);
      ajouter(ReferencesCours::Modalite);
    } else if (c.StatutCours == SVerificateurCours::ConseilDeClasse) {
      ajouter(ReferencesCours::President);
    }
    if (texte.empty()) return nullptr;
    return Erreur(texte + " : référencement incorrrect pour le cours numero = " + std::to_string(NumeroCourant()));
  }

 protected:
  void CorrigerArticle(void* AArticle) override {
    TBaseXiZYV* base = Base();
    if (!base) return;
    auto& c = *static_cast<TypeCours*>(AArticle);
    // The repair goes through all six references whatever the status. A normal course reported for
    // its site thus also loses a president number that no longer exists, although the test would
    // not have reported that number by itself.
    for (const TypeReferenceCours* R :
         {&ReferencesCours::Matiere, &ReferencesCours::Site, &ReferencesCours::Ponderation,
          &ReferencesCours::Alternance, &ReferencesCours::Modalite, &ReferencesCours::President})
      if (!ReferenceCoursValide(*base, c, *R)) CorrigerReferenceCours(*base, c, *R);
  }
};

// The course relations are the authority and the two stored fields are the copy: the repair
// rewrites Parente and NumeroCoursPere from the relations and never touches the relations. It is
// listed early because many later checks trust these two fields.
class TVerificateurParenteEtCoursPereDeCours : public TModificationAvecNumero {
  NV_CLASSE(TVerificateurParenteEtCoursPereDeCours, TModificationAvecNumero)
 public:
  using TModificationAvecNumero::TModificationAvecNumero;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    if (!base) return nullptr;
    const uint32_t numero = NumeroCourant();
    const TypeCours& c = Cours();
    // The father and the children are each looked up once.
    const uint32_t pere = PereCalcule(*base, numero);
    // The children are looked up only if the stored father is right. If it is wrong the course is
    // already out of step, whatever the children say, and the second look-up is saved.
    const bool desFils = c.NumeroCoursPere == pere && ADesFilsParRelations(*base, numero);
    const P parente = pere != numero ? P::CoursFils : desFils ? P::CoursPere : P::CoursSimple;
    // The last condition adds a case the two fields cannot show: a course that is a child and has
    // children itself. For example, if 7 is the child of 3 and 9 the child of 7, course 7 is
    // reported even when its fields say child of 3.
    const bool desynchronise =
        c.Parente != parente || c.NumeroCoursPere != pere || (parente == P::CoursFils && desFils);
    return desynchronise ? Erreur("Désynchronisation entre Parente / NumeroCoursPere et les relations cours ")
                         : nullptr;
  }

 protected:
  bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumero) override {
    TBaseXiZYV* base = Base();
    if (!base) return true;
    auto& c = *static_cast<TypeCours*>(AArticle);
    c.Parente = ParenteCalculee(*base, ANumero);
    c.NumeroCoursPere = PereCalcule(*base, ANumero);
    return true;
  }
};

// Applies to courses of any status and needs no base, as the duration is in the record itself.
class TVerificateurDureeNulleDeCours : public TSuppression {
  NV_CLASSE(TVerificateurDureeNulleDeCours, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    return Cours().Duree == 0 ? Erreur("Duree 0") : nullptr;
  }
};

// A normal course needs an existing calendar as soon as the base has calendars. The correction takes
// the first calendar (in creation order) that one of the course's classes and one of its class parts
// follow, else the last calendar, else 0.
class TVerificateurNumeroCalendrierDeCours : public TModificationAvecNumero {
  NV_CLASSE(TVerificateurNumeroCalendrierDeCours, TModificationAvecNumero)
 public:
  using TModificationAvecNumero::TModificationAvecNumero;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || !base->FCalendrier) return nullptr;
    // With no calendar in the base, 0 is the right value. A number other than 0 is still an error
    // there, and the repair brings it back to 0 because its loop has nothing to walk.
    if (c.NumeroCalendrier == 0 && base->FCalendrier->NombreArticles() == 0) return nullptr;
    return ExisteDans(base->FCalendrier, c.NumeroCalendrier) ? nullptr : Erreur("NumeroCalendrier");
  }

 protected:
  bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumero) override {
    TBaseXiZYV* base = Base();
    if (!base || !base->FCalendrier) return true;
    uint32_t choisi = 0;
    for (uint32_t calendrier : base->FCalendrier->NumerosArticles()) {
      // Assigned before the test, so that the last calendar remains when no match ends the loop.
      // With calendars 1, 2 and 3, a match on 2 gives 2 and no match at all gives 3.
      choisi = calendrier;
      if (CoursAvecClasseEtPartieDuCalendrier(*base, ANumero, calendrier)) break;
    }
    static_cast<TypeCours*>(AArticle)->NumeroCalendrier = choisi;
    return true;
  }
};

// A child must share its father's state. The father is the reference, so the repair changes the
// child only.
class TVerificateurEtatDeCoursFils : public TModification {
  NV_CLASSE(TVerificateurEtatDeCoursFils, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TypeCours pere;
    return EtatDuPere(pere) ? Erreur("Etat de cours fils différent du père") : nullptr;
  }

 protected:
  // A normal child whose father exists with another state.
  bool EtatDuPere(TypeCours& APere) const {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente != P::CoursFils) return false;
    return base->FCours->TryGet(c.NumeroCoursPere, APere) && APere.Etat != c.Etat;
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours pere;
    if (!EtatDuPere(pere)) return;
    auto& c = *static_cast<TypeCours*>(AArticle);
    c.Etat = pere.Etat;
    // The state alone would not be enough: a child that follows an unplaced father must also give
    // up its weeks and its place, or it would still look placed.
    if (!EstPlace(pere)) {
      c.DomaineCours = TypeDomaine::DomaineVide();
      c.Place = NonPlace(*Base());
    }
  }
};

// Relies on the father's NumeroCoursPere being its own number, which the parentage check earlier
// in the list restores. The children are searched under that number.
class TVerificateurCoursPereSansFils : public TModification {
  NV_CLASSE(TVerificateurCoursPereSansFils, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente != P::CoursPere) return nullptr;
    // Whether a child exists, the walk stopped at the first one (no list).
    const bool fils = base->FCours->ParcourirFils(c.NumeroCoursPere, [](uint32_t) { return true; });
    return fils ? nullptr : Erreur("Cours père sans fils");
  }

 protected:
  void CorrigerArticle(void* AArticle) override {
    auto& c = *static_cast<TypeCours*>(AArticle);
    // The course becomes a simple one and loses everything it held as a placed father: place,
    // weeks and distribution mode. The period goes back to SemaineQ unless it is SemaineAB, the
    // one value kept. ModeRepartitionReel is not touched here; its own check, later in the list,
    // sets it to match the new parentage.
    c.Parente = P::CoursSimple;
    c.Place = NonPlace(*Base());
    c.Etat = E::EnEchec;
    c.DomaineCours = TypeDomaine::DomaineVide();
    c.ModeRepartition = TypeModeRepartition::Aucun;
    if (c.Periode != TypeGenrePeriode::SemaineAB) c.Periode = TypeGenrePeriode::SemaineQ;
  }
};

// Test and repair share state through FGenreNumeroErreurs: Tester fills the list and Corriger
// works through it, so Corriger must follow a Tester run on the same course. The repair goes
// through the course service, as it changes resource relations of the father or the child and not
// just fields of one record.
class TVerificateurRessourcesDeCoursFils : public TRapport {
  NV_CLASSE(TVerificateurRessourcesDeCoursFils, TRapport)
 public:
  using TRapport::TRapport;
  // The (genre, resource) pairs of the child that its father lacks, found by the last test.
  std::vector<std::pair<TypeGenreRessource, uint32_t>> FGenreNumeroErreurs;

  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    // Emptied before the early returns, so that pairs found on the previous course can never be
    // used to repair this one.
    FGenreNumeroErreurs.clear();
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente != P::CoursFils || !base->FRelationCoursRessource ||
        !base->FRequetesRessource)
      return nullptr;
    const TypeDomaine plein = TypeDomaine::DomainePlein();
    for (const auto& [genre, ressource] : RessourcesDuCours(*base, NumeroCourant(), &Relations())) {
      // Groups are left out of the comparison. Any other resource is fine when the father holds it
      // directly on any week.
      if (genre == G::Groupe || base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
                                    genre, ressource, c.NumeroCoursPere, plein, false))
        continue;
      // A class part is also covered by its whole class. If part 12 belongs to class 4 and the
      // father holds class 4, a child with part 12 is correct. The reverse is not accepted here: a
      // child with class 4 under a father that has only part 12 is reported.
      if (genre == G::PartieDivision && base->FPartieDeClasse &&
          base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
              G::Classe, base->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ressource), c.NumeroCoursPere, plein,
              false))
        continue;
      FGenreNumeroErreurs.emplace_back(genre, ressource);
    }
    return FGenreNumeroErreurs.empty() ? nullptr : Erreur("Cours fils avec ressources pas dans le père");
  }

  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override {
    TBaseXiZYV* base = Base();
    if (!base || !AOptions) return nullptr;
    if (AOptions->NumeroCorrection() > 1) {
      // The first repair did not mend the child: it goes.
      TerminerArticle(AOptions);
      return SuppressionArticle(NumeroCourant());
    }
    // A copy and not a reference, because the service calls below modify courses while the loop
    // still needs the values read at the start.
    const TypeCours c = Cours();
    const uint32_t fils = NumeroCourant(), pere = c.NumeroCoursPere;
    const TypeDomaine plein = TypeDomaine::DomainePlein();
    bool resultat = true;
    try {
      IPtr<IServiceCours> service = base->GetService<IServiceCours>();
      // A missing service is turned into an exception so that it ends in the same catch as a
      // failing service call and is reported as a failed repair.
      if (!service) throw Exception("IServiceCours");
      for (const auto& [genre, ressource] : FGenreNumeroErreurs) {
        if (!resultat) break;
        if (EstPlace(c))
          service->Deposer(pere, plein,
                           TypeOptionsDeposeCours{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles,
                                                  TypeOptionDeposeCours::cExtraireCoursDepose});
        // Decides which side gives way. If the father holds neither the resource nor a linked one,
        // the resource is added to the father; otherwise it is removed from the child. With a
        // child on class 4, a father without class 4 or any of its parts receives class 4, while a
        // father that has part 12 of class 4 stays as it is and the child loses the class.
        const TypeRefus refus = !PereTientRessourceOuLiee(*base, pere, genre, ressource)
                                    ? service->ModifierRessource(pere, genre, 0, ressource, plein, {})
                                    : service->ModifierRessource(fils, genre, ressource, 0, plein, {});
        // A refusal ends the loop at its next turn; the changes already accepted stay in place.
        resultat = refus.EstVide();
      }
    } catch (...) {
      resultat = false;
    }
    return resultat ? nullptr : Erreur("Erreur à la correction TVerificateurRessourcesDeCoursFils");
  }

 private:
  // The course's resources on any week, by genre then number, once each; its relations read through
  // ALues when given (the reading the course's other checks share).
  static std::vector<std::pair<TypeGenreRessource, uint32_t>> RessourcesDuCours(
      TBaseXiZYV& ABase, uint32_t ACours, TRelationsDuCoursLues* ALues = nullptr) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
    const TypeDomaine plein = TypeDomaine::DomainePlein();
    // Returns false each time so that the walk goes on to the last relation. Relations without any
    // week are left out.
    const auto ajouter = [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
      if (ARelation.DomaineRelation.Rencontre(plein))
        ressources.emplace_back(ARelation.GenreRessource, ARelation.NumeroRessource);
      return false;
    };
    if (ALues)
      ALues->Parcourir(*ABase.FRelationCoursRessource, ACours, ajouter);
    else
      ABase.FRelationCoursRessource->ParcourirRelationsDuCours(ACours, G::Professeur, 0, 1, ajouter);
    // The same resource can appear in several relations that cover different weeks. Sorting brings
    // the equal pairs together, which std::unique needs to reduce them to one.
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    return ressources;
  }
  // The father holds the resource, or one linked with it (a part's class, a class's part).
  static bool PereTientRessourceOuLiee(TBaseXiZYV& ABase, uint32_t APere, TypeGenreRessource AGenre,
                                       uint32_t ARessource) {
    for (const auto& [genre, ressource] : RessourcesDuCours(ABase, APere)) {
      if (genre == AGenre && ressource == ARessource) return true;
      if (!ABase.FPartieDeClasse) continue;
      if (AGenre == G::PartieDivision && genre == G::Classe &&
          ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ARessource) == ressource)
        return true;
      if (AGenre == G::Classe && genre == G::PartieDivision &&
          ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ressource) == ARessource)
        return true;
    }
    return false;
  }
};

// The potential weeks must be made of whole calendar periods. With periods of weeks 1 to 10 and 11
// to 20, potential weeks 8 to 12 touch both and are widened to 1 to 20.
class TVerificateurDomainePotentielDeCours : public TModification {
  NV_CLASSE(TVerificateurDomainePotentielDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.DomainePotentiel == DomainePotentielConforme(*base, c)) return nullptr;
    return Erreur("DomainePotentiel non conforme pour le cours" + StrNumeroArticleCourant());
  }

 protected:
  void CorrigerArticle(void* AArticle) override {
    auto& c = *static_cast<TypeCours*>(AArticle);
    c.DomainePotentiel = DomainePotentielConforme(*Base(), c);
  }
};

// A placed course must occupy exactly the weeks expected of it, not just some of them, and an
// unplaced one none. It follows the potential weeks' check in the list because the expected weeks
// are derived from them.
class TVerificateurDomaineCoursDeCours : public TModification {
  NV_CLASSE(TVerificateurDomaineCoursDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c)) return nullptr;
    if (!EstPlace(c)) return c.DomaineCours.EstVide() ? nullptr : Erreur("DomaineCours non vide");
    return c.DomaineCours == Attendu(*base, c) ? nullptr : Erreur("DomaineCours");
  }

 protected:
  static TypeDomaine Attendu(TBaseXiZYV& ABase, const TypeCours& ACours) {
    // Keeps the weeks common to the potential weeks and the frequency. With potential weeks 1 to 4
    // and a frequency A that holds weeks 1 and 3, the course is expected on 1 and 3.
    return DomainePotentielConforme(ABase, ACours) * DomaineDeFrequence(ABase, ACours.Periode) *
           TypeDomaine::DomainePlein();
  }
  void CorrigerArticle(void* AArticle) override {
    auto& c = *static_cast<TypeCours*>(AArticle);
    c.DomaineCours = EstPlace(c) ? Attendu(*Base(), c) : TypeDomaine::DomaineVide();
  }
};

// Children are left out because their place is counted from the start of their father and not on
// the week's grid. For the others the place must be exactly the "not placed" mark.
class TVerificateurNonPlaceDeCours : public TModification {
  NV_CLASSE(TVerificateurNonPlaceDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente == P::CoursFils || EstPlace(c) || c.Place == NonPlace(*base))
      return nullptr;
    return Erreur("Place < NONPLACE pour état non placé");
  }

 protected:
  void CorrigerArticle(void* AArticle) override { static_cast<TypeCours*>(AArticle)->Place = NonPlace(*Base()); }
};

// A placed course needs a settled period and at least one week. Children are left out here, but
// the repair of a father resets its children with it.
class TVerificateurPeriodeEtDomaineDeCoursPlace : public TModification {
  NV_CLASSE(TVerificateurPeriodeEtDomaineDeCoursPlace, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente == P::CoursFils || !EstPlace(c)) return nullptr;
    // Weeks that are entirely holidays are removed first. If nothing is left, the course cannot
    // have a working week whatever its fields say, and neither condition below is applied to it.
    const TypeDomaine ouvrables = c.DomainePotentiel - base->FParametresAnnee->SemainesCompletesFeriees();
    if (ouvrables.EstVide()) return nullptr;
    if (c.Periode == TypeGenrePeriode::SemaineQ) return Erreur("Cours PeriodeQ et placé");
    if (c.DomaineCours.EstVide()) return Erreur("Cours placé avec domaine vide");
    return nullptr;
  }

 protected:
  void CorrigerArticle(void* AArticle) override { RemettreCoursAPoser(*Base(), *static_cast<TypeCours*>(AArticle)); }
};

// Only a course that stands alone is deleted for want of resources. A father or a child is kept,
// and which of them it is comes from the relations, not from the stored field.
class TVerificateurCoursSansRessource : public TSuppression {
  NV_CLASSE(TVerificateurCoursSansRessource, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    TXiRelationCoursRessource* relations = base ? base->FRelationCoursRessource : nullptr;
    if (!relations || !EstNormal(c)) return nullptr;
    // The course's relations first: most courses hold a resource, and the parentage (two look-ups of the
    // course relations) is then not asked.
    const TypeDomaine plein = TypeDomaine::DomainePlein();
    const bool ressource =
        Relations().Parcourir(*relations, NumeroCourant(), [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          // Returning true ends the walk at the first resource that counts. A group does not
          // count, so a course that holds nothing but groups is treated as having no resource.
          return ARelation.GenreRessource != G::Groupe && ARelation.DomaineRelation.Rencontre(plein);
        });
    if (ressource || ParenteCalculee(*base, NumeroCourant()) != P::CoursSimple) return nullptr;
    return Erreur("Cours sans ressource");
  }
};

// A course with the class council status makes sense only with a council record that points to it.
// Record number 0 means that none was found, and a base without a council table gives the same
// answer.
class TVerificateurConseilDeCours : public TSuppression {
  NV_CLASSE(TVerificateurConseilDeCours, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    if (!base || Cours().StatutCours != SVerificateurCours::ConseilDeClasse) return nullptr;
    const bool conseil =
        base->FConseilDeClasse && base->FConseilDeClasse->NumeroArticleDeCoursNumero(NumeroCourant()) != 0;
    return conseil ? nullptr : Erreur("ConseilDeClasse inexistant");
  }
};

// Tests any value from the mark upwards, not just the mark itself, and applies whatever the
// course's status.
class TVerificateurCoursFilsNonPlace : public TSuppression {
  NV_CLASSE(TVerificateurCoursFilsNonPlace, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || c.Parente != P::CoursFils || c.Place < NonPlace(*base)) return nullptr;
    return Erreur("Cours fils en place NONPLACE");
  }
};

// A course must end within its day, and a child within its father. With 10 places a day, a course
// at place 27 that lasts 5 starts at position 7 of its day and would end at 12, so it is reported
// and cut to 3 places. Unplaced courses have no position to test, and their duration is left to
// the last check of the list.
class TVerificateurDepassementGrilleDeCours : public TModificationAvecNumero {
  NV_CLASSE(TVerificateurDepassementGrilleDeCours, TModificationAvecNumero)
 public:
  using TModificationAvecNumero::TModificationAvecNumero;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c)) return nullptr;
    const uint32_t ppj = PlacesParJour(*base);
    // Must stay ahead of the modulo operations, which would otherwise divide by zero on a grid
    // without places.
    if (ppj == 0) return nullptr;
    if (c.Parente == P::CoursFils) {
      TypeCours pere;
      if (!base->FCours->TryGet(c.NumeroCoursPere, pere)) return nullptr;
      return c.Place % ppj + c.Duree > pere.Duree ? Erreur("Cours fils débordant de son père") : nullptr;
    }
    if (!EstPlace(c)) return nullptr;
    return c.Place % ppj + c.Duree > ppj ? Erreur("Cours débordant de la grille") : nullptr;
  }

 protected:
  bool CorrigerArticleAvecNumero(void* AArticle, uint32_t) override {
    TBaseXiZYV* base = Base();
    auto& c = *static_cast<TypeCours*>(AArticle);
    const uint32_t ppj = PlacesParJour(*base);
    if (c.Parente != P::CoursFils) {
      // Shortens the course and leaves its start where it is: what remains is the number of places
      // from its position to the end of the day, which is at least 1.
      c.Duree = ppj - c.Place % ppj;
      return true;
    }
    TypeCours pere;
    if (!base->FCours->TryGet(c.NumeroCoursPere, pere)) return true;
    // The child starts inside its father, so cutting its end is enough. A child at place 2 that
    // lasts 3 under a father that lasts 4 is reduced to 2 places.
    if (c.Place < pere.Duree) {
      c.Duree = pere.Duree - c.Place;
      return true;
    }
    if (pere.Duree < ppj) {
      // Every child of the father goes back to be placed (this one too, written again below).
      RemettreCoursAPoser(*base, pere);
      // A child that starts after its father's end cannot be cut to fit, so it is reduced to the
      // shortest duration. The call that follows resets this record alone, since it is a child and
      // has no children to carry along.
      c.Duree = 1;
      RemettreCoursAPoser(*base, c);
      return true;
    }
    // The only path that answers false: the child starts beyond a father that already lasts a full
    // day or more, and the record is left as it was.
    return false;
  }
};

// Element 0 of InfosCours is accepted on a father only. The repair removes that element and keeps
// the rest of the set.
class TVerificateurChampsDeCoursFilsOuSimple : public TModification {
  NV_CLASSE(TVerificateurChampsDeCoursFilsOuSimple, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    const TypeCours& c = Cours();
    if (c.Parente == P::CoursPere || !c.InfosCours.Contient(0)) return nullptr;
    return Erreur(std::string("InfosCours ") + "(pour cours fils ou simple)");
  }

 protected:
  void CorrigerArticle(void* AArticle) override { static_cast<TypeCours*>(AArticle)->InfosCours.Exclure(0); }
};

// A co-teaching course that can no longer be one. The weeks asked are those the course is placed on, or
// for a course without placed weeks its potential ones: an unplaced course keeps its flag as long as it
// could be co-taught where it may go.
class TVerificateurCoenseignementDeCours : public TModification {
  NV_CLASSE(TVerificateurCoenseignementDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !c.CoEnseignement) return nullptr;
    // The choice rests on the course's weeks and not on its state, so a course with no current
    // weeks is judged on its potential ones.
    const TypeDomaine semaines = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
    return CoursPeutEtreCoEnseignement(*base, NumeroCourant(), semaines) ? nullptr : Erreur("CoEnseignement");
  }

 protected:
  void CorrigerArticle(void* AArticle) override { static_cast<TypeCours*>(AArticle)->CoEnseignement = false; }
};

// The two facts must go together: a father has a real distribution mode, and a child or a simple
// course has none.
class TVerificateurModeRepartitionReelDeCours : public TModification {
  NV_CLASSE(TVerificateurModeRepartitionReelDeCours, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    const TypeCours& c = Cours();
    const bool pere = c.Parente == P::CoursPere, reparti = c.ModeRepartitionReel != TypeModeRepartition::Aucun;
    return pere != reparti ? Erreur("ModeRepartitionReel") : nullptr;
  }

 protected:
  void CorrigerArticle(void* AArticle) override {
    auto& c = *static_cast<TypeCours*>(AArticle);
    // The mode a father lost cannot be worked out from the record, so it gets Personnalise. The
    // co-teaching flag is cleared in both cases, father or not.
    c.ModeRepartitionReel = c.Parente == P::CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
    c.CoEnseignement = false;
  }
};

// Covers only unplaced courses, because a placed one that is longer than a day is caught by the
// grid check. It is the last check added, after the repairs that can put a course back among the
// unplaced ones.
class TVerificateurDureeDeCoursTropGrande : public TModification {
  NV_CLASSE(TVerificateurDureeDeCoursTropGrande, TModification)
 public:
  using TModification::TModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || EstPlace(c) || c.Duree <= PlacesParJour(*base)) return nullptr;
    return Erreur("Duree > Places Par Jour");
  }

 protected:
  void CorrigerArticle(void* AArticle) override { static_cast<TypeCours*>(AArticle)->Duree = PlacesParJour(*Base()); }
};

}  // namespace

// --- References ---

namespace {
// The tables have different types, so these small functions give them one common signature. That
// is what lets a reference descriptor hold its existence test as a plain function pointer.
bool ExisteLibelle(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FLibelleCours, N); }
bool ExisteCours(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FCours, N); }
bool ExisteMatiere(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FMatiere, N); }
bool ExisteSite(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FSite, N); }
bool ExistePonderation(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FPonderation, N); }
bool ExisteAlternance(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FAlternance, N); }
bool ExisteModalite(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FModalite, N); }
bool ExisteCalendrier(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FCalendrier, N); }
bool ExistePresident(TBaseXiZYV& B, uint32_t N) { return ExisteDans(B.FPresidentConseil, N); }
}  // namespace

// In each of these descriptors the flags before and after the existence function are opposite. A
// reference that may be 0 is repaired with 0, and one that may not takes the default course's
// value; a new descriptor should keep that pairing, or its repair would write a value that its own
// test rejects.
const TypeReferenceCours ReferencesCours::Libelle{
    "NumeroLibelle", &TypeCours::NumeroLibelle, true, &ExisteLibelle, false, false};
const TypeReferenceCours ReferencesCours::CoursPere{
    "NumeroCoursPere", &TypeCours::NumeroCoursPere, true, &ExisteCours, false, true};
const TypeReferenceCours ReferencesCours::Matiere{
    "NumeroMatiere", &TypeCours::NumeroMatiere, false, &ExisteMatiere, true, false};
const TypeReferenceCours ReferencesCours::Site{"NumeroSite", &TypeCours::NumeroSite, true, &ExisteSite, false, false};
const TypeReferenceCours ReferencesCours::Ponderation{
    "NumeroPonderation", &TypeCours::NumeroPonderation, false, &ExistePonderation, true, false};
const TypeReferenceCours ReferencesCours::Alternance{
    "NumeroAlternance", &TypeCours::NumeroAlternance, false, &ExisteAlternance, true, false};
const TypeReferenceCours ReferencesCours::Modalite{
    "NumeroModalite", &TypeCours::NumeroModalite, false, &ExisteModalite, true, false};
const TypeReferenceCours ReferencesCours::Calendrier{
    "NumeroCalendrier", &TypeCours::NumeroCalendrier, true, &ExisteCalendrier, false, false};
const TypeReferenceCours ReferencesCours::President{
    "NumeroPresident", &TypeCours::NumeroPresident, true, &ExistePresident, false, false};

// The order matters: 0 is accepted first where the reference allows it, because the existence test
// refuses 0 in every case. Any other number must exist in its table, and a missing table makes it
// invalid.
bool ReferenceCoursValide(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeReferenceCours& AReference) {
  const uint32_t valeur = ACours.*AReference.Membre;
  if (valeur == 0 && AReference.ZeroAutorise) return true;
  return AReference.Existe(ABase, valeur);
}

// Writes to the record passed in and not to the table, so storing the result is up to the caller.
// The value is replaced without testing it again, so call this only for a reference already found
// invalid.
void CorrigerReferenceCours(TBaseXiZYV& ABase, TypeCours& ACours, const TypeReferenceCours& AReference) {
  ACours.*AReference.Membre = AReference.CorrectionParDefaut ? CoursParDefaut(ABase).*AReference.Membre : 0;
}

// --- Verifiers ---

void TVerificateurCours_Base::Initialiser() {
  TVerificateurTable::Initialiser();
  // The qualified name ties the call to this class's own list, so a derived class that defines its
  // own AjouterVerificateurs does not change what is added here.
  TVerificateurCours_Base::AjouterVerificateurs(nullptr);
}

// One check for each reference, without regard to the course's status. TVerificateurCours replaces
// most of them with checks that take the status and the relations into account.
void TVerificateurCours_Base::AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) {
  AjouterVerificationArticle(Creer<TVerificateurLibelleDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCoursPereDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurMatiereDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurSiteDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurPonderationDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurAlternanceDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurModaliteDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCalendrierDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurPresidentDeCours>(AIgnorer));
}

void TVerificateurCours::Initialiser() {
  // Calls the table verifier's initialisation directly and skips that of TVerificateurCours_Base,
  // which would add its simple reference checks to the list as well.
  TVerificateurTable::Initialiser();
  AjouterVerificateurs(nullptr);
}

// Keep this order when adding a check. Parentage comes before the checks that read Parente or
// NumeroCoursPere, and the potential weeks come before the placed weeks computed from them. The
// label is the only simple reference check kept as such; the father and the calendar have checks
// of their own, with repairs that look up the right value.
void TVerificateurCours::AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) {
  AjouterVerificationArticle(Creer<TVerificateurLibelleDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurReferencementCorrigeableDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurParenteEtCoursPereDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurDureeNulleDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurNumeroCalendrierDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurEtatDeCoursFils>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCoursPereSansFils>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurRessourcesDeCoursFils>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurDomainePotentielDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurDomaineCoursDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurNonPlaceDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurPeriodeEtDomaineDeCoursPlace>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCoursSansRessource>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurConseilDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCoursFilsNonPlace>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurDepassementGrilleDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurChampsDeCoursFilsOuSimple>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurCoenseignementDeCours>(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurModeRepartitionReelDeCours>(AIgnorer));
  AjouterVerificationArticle(CreerVerificateurNomDeGroupePreciseDeCours(AIgnorer));
  AjouterVerificationArticle(CreerVerificateurPrecisionDeGroupeUnSeulProfesseur(AIgnorer));
  AjouterVerificationArticle(CreerVerificateurCoursNormalDeCoursSubstitut(AIgnorer));
  AjouterVerificationArticle(CreerVerificateurEtatDeCoursSubstitut(AIgnorer));
  AjouterVerificationArticle(CreerVerificateurIdentifiantCoursFils(AIgnorer));
  AjouterVerificationArticle(Creer<TVerificateurDureeDeCoursTropGrande>(AIgnorer));
  // The checks that walk a course's relations read them once per course between them.
  const auto relations = std::make_shared<TRelationsDuCoursLues>();
  for (TVerificationArticle* verification : VerificationsArticles())
    // varies: the list holds the checks of every shape this verifier and its derived ones add
    if (auto* partage = dynamic_cast<TPartageRelationsCours*>(verification)) partage->PartagerRelations(relations);
}

// Takes ownership of AVerification in all cases, even when it returns early. The answer is true
// only if the check ran and left no error; a missing base, course table, options or course gives
// false, just like a failed check.
bool VerifierCoursAvecVerification(TVerificationArticle* AVerification, uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                   TOptionsVerification* AOptions) {
  UniqueObjet<TVerificationArticle> verification(AVerification);
  if (!ABaseXi || !ABaseXi->FCours || !AOptions) return false;
  TXiCours* cours = ABaseXi->FCours;
  // The next line moves the table's current article. The current one is saved first so that a
  // caller in the middle of its own walk of the courses does not lose its position.
  TSauvegardeCourants sauvegarde({cours});
  if (!cours->AccederParNumero(ANumeroCours)) return false;
  // One article only: the unit verifier of the kernel walks the whole table, so the check runs here on
  // the course alone, as the table walk would.
  UniqueObjet<TVerificateurTable> verificateur(Creer<TVerificateurTable>(ABaseXi, cours, false));
  // Ownership passes from the local holder to the verifier here, so release must be called and not
  // get, or the check would be destroyed twice.
  verificateur->AjouterVerificationArticle(verification.release());
  IPtr<IErreur> erreur;
  TVerificationArticles::VerifierLesArticles(AOptions, verificateur->VerificationsArticles(), erreur, {ANumeroCours},
                                             cours, verificateur.get());
  return !erreur;
}

// Relies on the stored Parente field and not on the relations, so the list is only as good as the
// last parentage check. Without a course table it is empty.
TCardinalDynArray TVerificateurCours::CoursFilsNormaux(TBaseXiZYV& ABase) {
  TCardinalDynArray fils;
  if (!ABase.FCours) return fils;
  for (uint32_t numero : ABase.FCours->NumerosArticles())
    if (const TypeCours* cours = ABase.FCours->Contenu(numero);
        cours && cours->StatutCours == TypeStatutCours::EnseignementNormal &&
        cours->Parente == TypeParenteCours::CoursFils)
      fils.push_back(numero);
  return fils;
}

// The check is created for this one call and handed over, so the caller has nothing to free. Used
// alone it has no shared relations from the full list.
bool TVerificateurCours::VerifierRessourcesDeCoursFils(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                       TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(Creer<TVerificateurRessourcesDeCoursFils>(), ANumeroCours, ABaseXi, AOptions);
}
bool TVerificateurCours::VerifierConseilDeCours(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(Creer<TVerificateurConseilDeCours>(), ANumeroCours, ABaseXi, AOptions);
}
bool TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                                     TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(CreerVerificateurPrecisionDeGroupeUnSeulProfesseur(nullptr), ANumeroCours,
                                       ABaseXi, AOptions);
}
bool TVerificateurCours::VerifierPrecisionsDeGroupeDeTousLesCours(TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions) {
  // A base without courses has nothing that can fail and gives true, whereas the check of a single
  // course gives false in that case.
  if (!ABaseXi || !ABaseXi->FCours) return true;
  bool resultat = true;
  // The call stands to the left of && so that it runs for each course, even after a failure. The
  // other way round, the first failure would leave the remaining courses unchecked.
  for (uint32_t numero : ABaseXi->FCours->NumerosArticles())
    resultat = VerifierPrecisionDeGroupeSiUnSeulProfesseur(numero, ABaseXi, AOptions) && resultat;
  return resultat;
}
bool TVerificateurCours::VerifierNonPlaceDeCours(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                 TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(Creer<TVerificateurNonPlaceDeCours>(), ANumeroCours, ABaseXi, AOptions);
}
bool TVerificateurCours::VerifierEtatDeCoursSubstitut(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                      TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(CreerVerificateurEtatDeCoursSubstitut(nullptr), ANumeroCours, ABaseXi, AOptions);
}
bool TVerificateurCours::VerifierIdentifiantCoursFils(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                      TOptionsVerification* AOptions) {
  return VerifierCoursAvecVerification(CreerVerificateurIdentifiantCoursFils(nullptr), ANumeroCours, ABaseXi, AOptions);
}

// The result of each course is dropped, so a failure on one does not stop the walk and the caller
// learns nothing from the return. A missing base or course table is silently accepted.
void TVerificateurCours::VerifierEtatsDesCoursSubstituts(TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions) {
  if (!ABaseXi || !ABaseXi->FCours) return;
  for (uint32_t numero : ABaseXi->FCours->NumerosArticles()) VerifierEtatDeCoursSubstitut(numero, ABaseXi, AOptions);
}

// ACours is changed in memory only and the caller has to store it, while the children of a father
// are written to the table here. Code that holds a copy of one of those children must therefore
// reset it too before saving it, or it would overwrite the change, as the grid check does for its
// own child.
void RemettreCoursAPoser(TBaseXiZYV& ABase, TypeCours& ACours) {
  const auto remettre = [&](TypeCours& c) {
    c.Etat = E::APoser;
    c.Place = NonPlace(ABase);
    c.DomaineCours = TypeDomaine::DomaineVide();
    // A child keeps its period. For other courses the period returns to SemaineQ, except
    // SemaineAB, which is not tied to a choice between A and B.
    if (c.Parente != P::CoursFils && c.Periode != TypeGenrePeriode::SemaineAB) c.Periode = TypeGenrePeriode::SemaineQ;
  };
  remettre(ACours);
  if (ACours.Parente != P::CoursPere) return;
  // For a father, NumeroCoursPere is its own number, hence its use as the key to its children. A
  // child that can no longer be read is skipped and the others are still reset.
  for (uint32_t fils : ABase.FCours->ListeFils(ACours.NumeroCoursPere)) {
    TypeCours c;
    if (!ABase.FCours->TryGet(fils, c)) continue;
    remettre(c);
    ABase.FCours->ModifierArticle(fils, c);
  }
}

}  // namespace nv
