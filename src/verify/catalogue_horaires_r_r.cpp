// The checks of the timetable tables from the course-resource relations to the subject-MEF relations
// written by hand, and their single checks.
#include "verify/catalogue_horaires_r_r.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/previsionnel.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/relations_mef_gep.h"
#include "engine/domain/verificateur_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// The pointer leads into the table's own article, not a copy, and is null when the number names no
// article. Each caller here tests it before reading, because relations may name a course that no
// longer exists.
const TypeCours* CoursDe(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  const auto* article = ABase.FCours->GetArticle(ANumeroCours);
  return article ? &article->FContenu : nullptr;
}

// A placed normal course that is not a father and whose weeks hold the weeks given; false for a missing
// course.
bool CoursNormalPoseSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const TypeCours* cours = CoursDe(ABase, ANumeroCours);
  // The weeks test is a set difference: for weeks 3 and 4 asked of a course held in week 3 only,
  // week 4 is left over and the answer is false. An empty set of weeks leaves nothing over, so it
  // passes whenever the status, state and parentage do.
  return cours && cours->StatutCours == TypeStatutCours::EnseignementNormal &&
         (cours->Etat == TypeEtatCours::Impose || cours->Etat == TypeEtatCours::Pose) &&
         cours->Parente != TypeParenteCours::CoursPere && (ADomaine - cours->DomaineCours).EstVide();
}

// Shared by the filter of the course-resource relations and by the test of the substitute links,
// so both agree on what a substitute course is. A status added here changes both.
bool StatutDeSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

}  // namespace

// --- course-resource relations ---

TRelationHorsEnseignement::TRelationHorsEnseignement(TBaseXi* ABase) : FBase(ConversionDynamique<TBaseXiZYV>(ABase)) {}

// True takes the relation out of the checks: its course exists and is neither normal nor a
// substitute. A relation whose course is missing is not ignored, so the checks still see it.
// Without a timetable base nothing is ignored.
bool TRelationHorsEnseignement::EstAIgnorer(uint32_t, const void* AContenu) {
  if (!FBase || !AContenu) return false;
  const TypeCours* cours = CoursDe(*FBase, static_cast<const TypeRelationCoursRessource*>(AContenu)->NumeroCours);
  return cours && cours->StatutCours != TypeStatutCours::EnseignementNormal && !StatutDeSubstitut(cours->StatutCours);
}

const char* TVerificateurRessourceDeRelationCoursRessource::Champ() const { return "NumeroRessource"; }

// The genre stored in the relation picks the table in which the number is looked up, so the same
// number can be right for one genre and wrong for another. It returns true for every genre,
// whereas the family and component checks below return false for a genre that gives no reference.
bool TVerificateurRessourceDeRelationCoursRessource::Reference(const void* AContenu,
                                                               TReferenceDuGenre& AReference) const {
  const auto* relation = static_cast<const TypeRelationCoursRessource*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), relation->GenreRessource);
  AReference.Numero = relation->NumeroRessource;
  return true;
}

IPtr<IErreur> TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation::Tester(
    TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation || relation->GenreRessource != TypeGenreRessource::Groupe ||
      !CoursAUnGroupeLieAuGroupe(BaseZYVDe(*this), relation->NumeroRessource, relation->NumeroCours,
                                 relation->DomaineRelation, true))
    return nullptr;
  return GenerationErreurStandard("Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours");
}

// Stops at the first component the course lacks, so a group is reported once however many are
// missing. A group without components has nothing to lack and passes.
IPtr<IErreur> TVerificateurComposantesGroupeDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation || relation->GenreRessource != TypeGenreRessource::Groupe) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t cours = relation->NumeroCours;
  ListeGenreRessourceEtNumero composantes;
  base.FRelationGroupeComposante->ListeComposantesDuGroupe(relation->NumeroRessource, composantes);
  for (const TypeGenreRessourceEtNumero& composante : composantes) {
    if (NumeroRelationCoursRessource(cours, composante.Genre, composante.Numero) != 0) continue;
    // A part of a class is also covered by its whole class. If the group is made of part 5 of
    // class 2, the course passes with a relation to part 5 or with one to class 2; it is reported
    // only when it has neither. A component that is itself a class has no such second chance.
    if (composante.Genre == TypeGenreRessource::PartieDivision &&
        NumeroRelationCoursRessource(cours, TypeGenreRessource::Classe,
                                     base.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(composante.Numero)) != 0)
      continue;
    return GenerationErreurStandard("Le cours contient un groupe mais pas toutes ses composantes");
  }
  return nullptr;
}

IPtr<IErreur> TVerificateurClasseDePartieDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation || relation->GenreRessource != TypeGenreRessource::PartieDivision) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t classe = base.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(relation->NumeroRessource);
  // The question is asked for the relation's own weeks, not for the whole course, and about the
  // class that owns the part. A result of zero means that the class is not needed there, which is
  // the sound case.
  if (base.FRequetesRessource->NombreDOccurencesNecessairesPourCoursNumero(
          TypeGenreRessource::Classe, classe, relation->NumeroCours, relation->DomaineRelation, false) == 0)
    return nullptr;
  return GenerationErreurStandard("Le cours contient en même temps une partie de classe et sa classe");
}

IPtr<IErreur> TVerificateurCoursFilsDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The two neutral values differ in kind: no weighting is the number 0, while no alternation is
  // the number of the empty article, which has to be asked of the alternation table. Comparing the
  // alternation with 0 would be another test.
  if (!relation || !base.FCours->EstUnCoursFils(relation->NumeroCours) ||
      (relation->NumeroPonderation == 0 && relation->NumeroAlternance == base.FAlternance->NumeroArticleVide()))
    return nullptr;
  return GenerationErreurStandard(
      "Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de pondérations");
}

// Writes exactly the two neutral values that Tester accepts, so a corrected relation passes when
// tested again. Course, resource and weeks are left as they are.
void TVerificateurCoursFilsDeRelation::CorrigerArticle(void* AArticle) {
  auto* relation = static_cast<TypeRelationCoursRessource*>(AArticle);
  relation->NumeroPonderation = 0;
  relation->NumeroAlternance = BaseZYVDe(*this).FAlternance->NumeroArticleVide();
}

namespace {

// The weeks of the calendar periods the relation's weeks touch, for a normal course; false for another
// course, and when no period touches them: there is nothing to widen the weeks to, and emptying them
// would take the resource out of the course.
bool DomaineAttenduDesPeriodes(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation, TypeDomaine& ADomaine) {
  const TypeCours* cours = CoursDe(ABase, ARelation.NumeroCours);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  // If the calendar has the periods 1 to 10 and 11 to 20, a relation on weeks 8 to 12 touches both
  // and the expected weeks are 1 to 20. ADomaine is overwritten even when the result is empty and
  // false is returned, so callers may use it only after true.
  ADomaine = ABase.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ARelation.DomaineRelation,
                                                                                         cours->NumeroCalendrier);
  return !ADomaine.EstVide();
}

}  // namespace

IPtr<IErreur> TVerificateurPeriodeDomaineDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  TypeDomaine attendu;
  // The order of the conditions matters: the expected weeks are filled in by the second one and
  // compared only by the third. A false from the helper means there is nothing to expect, and the
  // relation passes.
  if (!relation || !DomaineAttenduDesPeriodes(BaseZYVDe(*this), *relation, attendu) ||
      attendu == relation->DomaineRelation)
    return nullptr;
  return GenerationErreurStandard("DomaineRelation pas sur une période complète");
}

// Computes the expected weeks again instead of keeping them from the test, so it depends on no
// state left by Tester. When the helper returns false the relation's weeks stay untouched, never
// emptied.
void TVerificateurPeriodeDomaineDeRelation::CorrigerArticle(void* AArticle) {
  auto* relation = static_cast<TypeRelationCoursRessource*>(AArticle);
  TypeDomaine attendu;
  if (DomaineAttenduDesPeriodes(BaseZYVDe(*this), *relation, attendu)) relation->DomaineRelation = attendu;
}

IPtr<IErreur> TVerificateurDebordementDomaineDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation) return nullptr;
  const TypeCours* cours = CoursDe(BaseZYVDe(*this), relation->NumeroCours);
  // Only an excess is reported: with weeks 1 to 10 for a course whose potential weeks are 1 to 8,
  // weeks 9 and 10 are left over. Fewer weeks than the potential pass here. A missing course gives
  // nothing to compare with and is not reported by this check.
  if (!cours || (relation->DomaineRelation - cours->DomainePotentiel).EstVide()) return nullptr;
  return GenerationErreurStandard("DomaineRelation dépasse le domaine potentiel");
}

// Keeps the weeks common to both sets: 1 to 10 against a potential of 1 to 8 becomes 1 to 8. Since
// this only removes weeks, the result is always inside the potential weeks, and it is empty when
// the two sets share none.
void TVerificateurDebordementDomaineDeRelation::CorrigerArticle(void* AArticle) {
  auto* relation = static_cast<TypeRelationCoursRessource*>(AArticle);
  if (const TypeCours* cours = CoursDe(BaseZYVDe(*this), relation->NumeroCours))
    relation->DomaineRelation = relation->DomaineRelation * cours->DomainePotentiel;
}

IPtr<IErreur> TVerificateurDoublonDeRelation::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  using G = TypeGenreRessource;
  // A teacher or a room can stand for several interchangeable occurrences, and then several
  // relations to it on one course are legitimate. Only those with exactly one occurrence go on to
  // the duplicate search. The other genres have no such count and go straight on.
  if (relation->GenreRessource == G::Professeur || relation->GenreRessource == G::Salle) {
    uint32_t occurrences = 0;
    if (relation->GenreRessource == G::Professeur) {
      const auto* prof = base.FProfesseur->GetArticle(relation->NumeroRessource);
      // A missing teacher or room counts as 0 occurrences, which differs from 1, so its relations
      // are never called duplicates.
      occurrences = prof ? prof->FContenu.NombreDoccurences : 0;
    } else {
      const auto* salle = base.FSalle->GetArticle(relation->NumeroRessource);
      occurrences = salle ? salle->FContenu.NombreDOccurences : 0;
    }
    if (occurrences != 1) return nullptr;
  }
  // The relation after this one in the order on the course, the genre and the resource.
  const uint32_t numero = NumeroCourant();
  bool trouve = false, suivante = false;
  // A relation is a duplicate only if another one follows it in the walk, so the last of a series
  // is not reported. With relations 12, 15 and 19 for the same course and resource, 12 sees 15, 15
  // sees 19 and 19 sees nothing; deleting those reported leaves one. Looking for any other
  // relation instead would condemn all three.
  base.FRelationCoursRessource->ParcourirRelationsDuCours(relation->NumeroCours, relation->GenreRessource,
                                                          relation->NumeroRessource, 3,
                                                          [&](uint32_t ANumero, const TypeRelationCoursRessource&) {
                                                            if (trouve) return suivante = true;
                                                            trouve = ANumero == numero;
                                                            return false;
                                                          });
  if (!suivante) return nullptr;
  return GenerationErreurStandard("Doublon");
}

// The first correction tries to keep a room: a duplicate on a child course is moved to the father
// when the father has no relation to that room yet. In every other case, and on later corrections,
// the duplicate is deleted.
IPtr<IErreur> TVerificateurDoublonDeRelation::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  // A local copy: changing its course number below alters nothing in the base until
  // ModificationArticle writes it under the same relation number.
  TypeRelationCoursRessource relation = Article<TypeRelationCoursRessource>();
  if (AOptions->NumeroCorrection() == 1 && relation.GenreRessource == TypeGenreRessource::Salle) {
    const TypeCours* cours = CoursDe(base, relation.NumeroCours);
    // The father must not already have the room, otherwise the move would only carry the duplicate
    // from the child to the father.
    if (cours && cours->Parente == TypeParenteCours::CoursFils &&
        NumeroRelationCoursRessource(cours->NumeroCoursPere, TypeGenreRessource::Salle, relation.NumeroRessource) ==
            0) {
      relation.NumeroCours = cours->NumeroCoursPere;
      AOptions->SetVerifierCorrection(false);
      return ModificationArticle(numero, &relation);
    }
  }
  // Set before the deletion because the article is about to disappear: the checks that remain for
  // it would have no relation left to read.
  AOptions->SetStopperVerifications(true);
  return SuppressionArticle(numero);
}

IPtr<IErreur> TVerificateurDomainePartielDeRelationCoursRessource::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursRessource>();
  if (!relation) return nullptr;
  const TypeCours* cours = CoursDe(BaseZYVDe(*this), relation->NumeroCours);
  // Stricter than the overflow check: for a father or a child the weeks must equal the potential
  // weeks, with neither more nor fewer. Where the potential is weeks 1 to 36, a relation on 1 to
  // 18 is reported for these courses and accepted for a simple one.
  if (!cours || cours->Parente == TypeParenteCours::CoursSimple || relation->DomaineRelation == cours->DomainePotentiel)
    return nullptr;
  return GenerationErreurStandard("Cours père ou fils avec ressources partielles");
}

bool VerifierDoublonsRelationsCoursRessource(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  // VerifierUnitaire answers whether something was reported, hence the negation: true means that
  // the run found no duplicate.
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FRelationCoursRessource, AOptions,
                                               Creer<TVerificateurDoublonDeRelation>(nullptr));
}

namespace {

// The course-resource relations' verifier of the rows, made for one run.
class TVerificateurRelationsCoursRessourceSeul : public TVerificateurTable_Declare {
  NV_CLASSE(TVerificateurRelationsCoursRessourceSeul, TVerificateurTable_Declare)
 public:
  using TVerificateurTable_Declare::TVerificateurTable_Declare;
  // The base class is initialised first, then the declared references are added, then the checks
  // written by hand. Both groups receive the same filter, so a relation ignored by one is ignored
  // by the other.
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    using D = TVerificationsDeclarees<TXiRelationCoursRessource>;
    IPtr<IIgnorerVerificationArticle> filtre(D::NouveauFiltre(BaseXi()));
    AjouterReferences(D::References(), filtre.get());
    D::Ajouter(*this, filtre.get());
  }
};

}  // namespace

// Three stages in order: the declared checks, the duplicates, then the resources of the normal
// child courses. The result is true only when none of them reported anything, yet a failure does
// not stop the next stage.
bool VerifierRelationsCoursRessourceApresChargement(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  bool sain = true;
  {
    // The inner block destroys this verifier before the next runs begin.
    UniqueObjet<TVerificateurRelationsCoursRessourceSeul> verificateur(Creer<TVerificateurRelationsCoursRessourceSeul>(
        &static_cast<TBaseXi&>(ABase), ABase.FRelationCoursRessource, true));
    sain = !verificateur->Verifier(AOptions);
  }
  // The call stands to the left of && on purpose. Written the other way round, a false from the
  // first stage would skip the search for duplicates, and the same holds for each child course in
  // the loop below.
  sain = VerifierDoublonsRelationsCoursRessource(ABase, AOptions) && sain;
  // The list of child courses is taken here, after the two runs above, so it reflects the base as
  // their corrections left it.
  for (uint32_t numero : TVerificateurCours::CoursFilsNormaux(ABase))
    sain = TVerificateurCours::VerifierRessourcesDeCoursFils(numero, &ABase, AOptions) && sain;
  return sain;
}

// --- course links to national services, substitute links ---

IPtr<IErreur> TVerificateurCoursZyvDeRelationCoursServiceGEP::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursServiceGEP>();
  if (!relation || ExisteDansTable(BaseZYVDe(*this).FCours, relation->NumeroCoursEdt)) return nullptr;
  return GenerationErreurStandard("NumeroCoursZyv incorrect");
}

IPtr<IErreur> TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursSubstitut>();
  // A missing course fails the helper like one with the wrong status, state, parentage or weeks,
  // so all these cases are reported with the same text.
  if (!relation || CoursNormalPoseSurDomaine(BaseZYVDe(*this), relation->NumeroCoursNormal, relation->Domaine))
    return nullptr;
  return GenerationErreurStandard("NumeroCoursNormal incorrect");
}

IPtr<IErreur> TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursSubstitut>();
  if (!relation) return nullptr;
  const TypeCours* substitut = CoursDe(BaseZYVDe(*this), relation->NumeroCoursSubstitut);
  // Unlike the test of the normal course above, a missing substitute course is let through here;
  // only an existing course with another status is reported.
  if (!substitut || StatutDeSubstitut(substitut->StatutCours)) return nullptr;
  return GenerationErreurStandard("NumeroCoursSubstitut incorrect");
}

// --- families, group components, national group links ---

const char* TVerificateurElementDeRelationFamille::Champ() const { return "NumeroElement"; }

bool TVerificateurElementDeRelationFamille::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* relation = static_cast<const TypeRelationFamille*>(AContenu);
  // The empty family genre has no table to look into, so no reference is given and the element's
  // number is not checked.
  if (relation->GenreFamille == TypeGenreFamille::FamAucun) return false;
  AReference.Table = TableDuGenre(BaseXi(), relation->GenreFamille);
  AReference.Numero = relation->NumeroElement;
  return true;
}

namespace {

// Used by both component checks, so that a genre is either looked up in its table or reported as
// wrong, never both.
bool GenreDeComposante(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

}  // namespace

const char* TVerificateurComposanteDeRelationGroupeComposante::Champ() const { return "NumeroComposante"; }

bool TVerificateurComposanteDeRelationGroupeComposante::Reference(const void* AContenu,
                                                                  TReferenceDuGenre& AReference) const {
  const auto* relation = static_cast<const TypeRelationGroupeComposante*>(AContenu);
  // For a genre that is neither class nor part no reference is given:
  // TVerificateurGenreComposanteDeRelationGroupeComposante reports that genre itself, and looking
  // up its number would have no meaning.
  if (!GenreDeComposante(relation->GenreComposante)) return false;
  AReference.Table = TableDuGenre(BaseXi(), relation->GenreComposante);
  AReference.Numero = relation->NumeroComposante;
  return true;
}

IPtr<IErreur> TVerificateurGenreComposanteDeRelationGroupeComposante::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationGroupeComposante>();
  if (!relation || GenreDeComposante(relation->GenreComposante)) return nullptr;
  return Numerote(*this, "GenreComposante incorrecte pour le RelationGroupeComposante ");
}

IPtr<IErreur> TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationGroupeDivisionGEP>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  TXiClientServeur_* table = nullptr;
  // NumeroGroupe changes meaning with the genre of the link: it is a group number for a component
  // link and a division number for a class-part link. Any other genre leaves before the lookup, so
  // the table is never null when it is searched.
  switch (relation->GenreRelationRessourceGEP) {
    case TypeGenreRelationRessourceGEP::tgr_GroupeComposante: table = base.FGroupeGEP; break;
    case TypeGenreRelationRessourceGEP::tgr_ClassePartie: table = base.FDivisionGEP; break;
    default: return nullptr;
  }
  if (ExisteDansTable(table, relation->NumeroGroupe)) return nullptr;
  return Numerote(*this, "GroupeGEP incorrect pour la RelationGroupeDivisionGEP ");
}

// --- subject-MEF relations ---

bool TVerificationRelationMatiereMEF::SupprimerViaService() { return SupprimerViaServiceRelationMatiereMEFCourant(); }

namespace {

// At least 0 and under 3 days.
bool DureePlausible(TypeDuree ADuree) { return ADuree >= 0.0 && ADuree < TypeDuree::CreerDepuisEntier(3, 1); }

}  // namespace

// A relation is sound when it is its own mother, or when it has no daughters and a link names it
// as a daughter. Relation 12 with mother 12 passes at once; with mother 9 it is reported if it has
// daughters, and otherwise passes only if an existing link has 12 as its daughter.
IPtr<IErreur> TVerificateurParenteRelationMatiereMEF::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationMatiereMEF>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  if (relation->NumeroRelationMere == numero) return nullptr;
  TXiRelationRelationsMatiereMEF& liens = *base.FRelationRelationsMatiereMEF;
  if (liens.NombreFillesDeRelationMatiereMEFNumero(numero) > 0)
    return Numerote(*this, "RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF ");
  // Looking up the link can move the current article of the link table, so it is saved here and
  // put back when the function returns.
  TSauvegardeCourants sauvegarde{&liens};
  if (ExisteDansTable(&liens, liens.NumeroArticleDeRelationFilleNumero(numero))) return nullptr;
  return Numerote(*this, "RelationMatiereMEF ni mère ni fille ");
}

// Makes the relation its own mother, then removes the link that names it as a daughter. The first
// condition of Tester then holds, whichever of the two faults was found, and no link contradicts
// it.
std::string TVerificateurParenteRelationMatiereMEF::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  ModifierRelationMereViaServiceRelationMatiereMEF(numero, numero);
  uint32_t lien = 0;
  {
    // The lookup has its own block so that the link table's current article is restored before the
    // deletion goes through the service; only the link's number is carried out of it.
    TSauvegardeCourants sauvegarde{base.FRelationRelationsMatiereMEF};
    lien = base.FRelationRelationsMatiereMEF->NumeroArticleDeRelationFilleNumero(numero);
  }
  if (ExisteDansTable(base.FRelationRelationsMatiereMEF, lien)) SupprimerViaServiceRelationRelationsMatiereMEF(lien);
  return "Correction RelationMere pour la RelationMatiereMEF ";
}

IPtr<IErreur> TVerificateurDureesRelationMatiereMEF::Tester(TOptionsVerificationArticle*) {
  const auto* r = ArticleEnPlace<TypeRelationMatiereMEF>();
  // One implausible duration out of the six is enough. A duration of 0 passes, a negative one
  // fails, and so does one of exactly 3 days, since the upper bound is excluded.
  if (!r || (DureePlausible(r->DureeMinimum) && DureePlausible(r->DureeMaximum) && DureePlausible(r->DureeDedoublee) &&
             DureePlausible(r->DureeClasseEtablissement) && DureePlausible(r->DureeDedoubleeEtablissement) &&
             DureePlausible(r->DureeReduiteEtablissement)))
    return nullptr;
  return Numerote(*this, "Au moins une duree suspecte incorrect pour la relationMatiereMEF ");
}

// Each duration is judged separately and only the implausible ones become 0. With a negative
// minimum and a maximum of 2 hours, the minimum is reset and the maximum kept. Zero is itself
// plausible, so the corrected relation passes the test.
std::string TVerificateurDureesRelationMatiereMEF::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Read again before each change: every call rewrites the relation.
  const auto duree = [this](TypeDuree TypeRelationMatiereMEF::*AChamp) {
    const auto* r = ArticleEnPlace<TypeRelationMatiereMEF>();
    // If the relation can no longer be read, a zero duration is returned; it counts as plausible,
    // so no further change is requested.
    return r ? r->*AChamp : TypeDuree{};
  };
  const double zero = 0.0;
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeMinimum)))
    ModifierDureeMinimumViaServiceRelationMatiereMEFCourant(zero);
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeMaximum)))
    ModifierDureeMaximumViaServiceRelationMatiereMEFCourant(zero);
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeDedoublee)))
    ModifierDureeDedoubleeViaServiceRelationMatiereMEFCourant(zero);
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeClasseEtablissement)))
    ModifierDureeClasseEtablissementViaServiceRelationMatiereMEFCourant(zero);
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeDedoubleeEtablissement)))
    ModifierDureeDedoubleeEtablissementViaServiceRelationMatiereMEFCourant(zero);
  if (!DureePlausible(duree(&TypeRelationMatiereMEF::DureeReduiteEtablissement)))
    ModifierDureeReduiteEtablissementViaServiceRelationMatiereMEFCourant(zero);
  return "Correction Duree pour le RelationMatiereMEF ";
}

namespace {

// 1: links it must not carry, 2: none where it must carry some, 0: sound.
int IncoherenceStructure(TBaseXiZYV& ABase, uint32_t ARelation) {
  // Both facts are read from the base at each call, so the test and the correction can each ask
  // again and get the present state, not the one seen earlier.
  const bool doit = TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(ABase, ARelation);
  const bool aDesLiens =
      TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(ABase, ARelation).Count() > 0;
  if (!doit && aDesLiens) return 1;
  if (doit && !aDesLiens) return 2;
  return 0;
}

}  // namespace

IPtr<IErreur> TVerificateurCoherenceRelationStructureMatiereMEF::Tester(TOptionsVerificationArticle*) {
  if (!ArticleEnPlace<TypeRelationMatiereMEF>()) return nullptr;
  switch (IncoherenceStructure(BaseZYVDe(*this), NumeroCourant())) {
    case 1:
      return Numerote(*this,
                      "Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF ");
    case 2:
      return Numerote(*this,
                      "Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la RelationMatiereMEF ");
    default: return nullptr;
  }
}

IPtr<IErreur> TVerificateurCoherenceRelationStructureMatiereMEF::Corriger(TOptionsVerificationArticle* AOptions) {
  // The disagreement may have gone since the test. The first correction then changes nothing and
  // only asks for the check to be made again. Without this exit, CorrigerArticleCourant would
  // receive 0, which is not 1, and take the branch that creates structures.
  if (AOptions && AOptions->NumeroCorrection() == 1 && IncoherenceStructure(BaseZYVDe(*this), NumeroCourant()) == 0) {
    AOptions->SetVerifierCorrection(true);
    return nullptr;
  }
  return TVerificationCorrectionPropre::Corriger(AOptions);
}

std::string TVerificateurCoherenceRelationStructureMatiereMEF::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  if (IncoherenceStructure(base, numero) == 1) {
    // The link numbers are gathered in an array before the service starts to detach them, so the
    // table is not being walked while it changes.
    DetacherStructureTableauViaServiceRelationStructureMatiereMEF(
        base.FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(numero));
    return "Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF ";
  }
  using GD = TypeGenreDureePrev;
  // Reached for a relation that must have structures and has none. The three kinds of duration are
  // handed over together, and the service creates a structure only where one is needed.
  CreerSiNecessaireStructurePRVPourDureesDuGenreViaServiceRelationMatiereMEFCourant(
      TypeGenresDureePrev{GD::gdpClasse, GD::gdpDedoublee, GD::gdpReduite});
  return "Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF ";
}

IPtr<IErreur> TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Tester(TOptionsVerificationArticle*) {
  // Cleared before anything else, so that a test that leaves early cannot hand the services of the
  // preceding relation to the correction.
  FServicesPrev.clear();
  if (!ArticleEnPlace<TypeRelationMatiereMEF>()) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  FServicesPrev = base.FRelationServicePrevisionnelMatiereMEF->NumerosServicePrevsDeRelationMatiereMEFNumero(numero);
  // Only one direction is reported: services present where there should be none. A relation that
  // ought to have a service and has none leaves at the first condition without a report.
  if (FServicesPrev.empty() || TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(base, numero))
    return nullptr;
  return Numerote(
      *this,
      "Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF ");
}

// Deletes the forecast services themselves, not just their links, and takes them from the list
// filled by Tester. It must therefore follow a test of the same relation; run alone, it would work
// on an empty or outdated list.
std::string TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  SupprimerTableauViaServiceServicePrevisionnel(FServicesPrev);
  return "Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF ";
}

bool VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(TBaseXiZYV& ABase,
                                                                      TOptionsVerification* AOptions) {
  // Runs this single check over the table of subject-MEF relations. The negation turns "something
  // was reported" into true for a run that reported nothing.
  return !TVerificateurTable::VerifierUnitaire(
      &static_cast<TBaseXi&>(ABase), ABase.FRelationMatiereMEF, AOptions,
      Creer<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>(nullptr));
}

}  // namespace nv
