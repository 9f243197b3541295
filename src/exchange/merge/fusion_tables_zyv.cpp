/*
 * Registers on a merge object one member for each timetable table listed here, so that records of
 * a source base can be written into a destination base with their references renumbered. Each
 * registration pairs a way of writing with the references to translate: search an index then
 * create, create without searching, or let the member write by itself. Small member classes add
 * what a plain declaration cannot express, either adjusting or refusing a record in AjusterArticle
 * or writing it in EcrirePropre. They reach both bases, the key translations and the run's mode
 * through the merge object they share. DeclarerFusionTablesZYV is the entry: it runs three local
 * groups of declarations, then passes the same object to the registrars for courses, sessions,
 * absences, classes and forecasts.
 */
#include "exchange/merge/fusion_tables_zyv.h"

#include <utility>
#include <vector>

#include "exchange/merge/fusion_absences.h"
#include "exchange/merge/fusion_classes.h"
#include "exchange/merge/fusion_cours.h"
#include "exchange/merge/fusion_previsionnel.h"
#include "exchange/merge/fusion_sessions.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

namespace {

using namespace membres_fusion;

// Splits a pointer to a data member into its record type and its field type. The general form
// stays undefined, so handing RefSelonGenre anything but a data member pointer stops the build
// instead of giving a wrong type.
template <class M>
struct TChampDe;
// For &TypeDisponibiliteRencontre::NumeroElement, Article is TypeDisponibiliteRencontre and Genre
// is the type of that field. RefSelonGenre needs only Article, which lets its callers name the
// fields without repeating the record. A field inherited from a base structure would give that
// base as Article, not the derived record.
template <class T, class G>
struct TChampDe<G T::*> {
  using Article = T;
  using Genre = G;
};

// A reference through its field to the table the record's genre field names, the genre's table given
// by ACible (nil: the genre names none, which leaves the record out).
template <auto AChamp, auto AGenre, auto ACible>
auto RefSelonGenre(GRF AGenreReference) {
  using T = typename TChampDe<decltype(AChamp)>::Article;
  // The two accessors read and write the number, the null stands where a fixed table would go, and
  // the fourth entry picks the table from the record itself. The field pointers are template
  // arguments, so the lambdas capture nothing. The genre is read from the same record as the
  // number, so both must describe the same element when the reference is translated.
  return TypeReferenceFusion<T>{[](const T& a) { return a.*AChamp; }, [](T& a, uint32_t n) { a.*AChamp = n; }, nullptr,
                                [](const T& a) { return ACible(a.*AGenre); }, AGenreReference};
}

// A reference to the table the record's genre of resource names.
template <class T>
TypeReferenceFusion<T> RefGenreRessource() {
  // Fits any record that has both a NumeroRessource and a GenreRessource field, and fails to
  // compile for another. The reference is required: a placement preference or a relaxation without
  // its resource would apply to nothing.
  return RefSelonGenre<&T::NumeroRessource, &T::GenreRessource, &TBaseXiZYV::ClasseTableDuGenreRessource>(
      GRF::Obligatoire);
}

// The group side of a national structure link: a group composed of divisions, or a division and its parts.
const TClasse* ClasseDuGenreRelationGEP(TypeGenreRelationRessourceGEP AGenre) {
  // Every genre other than tgr_GroupeComposante falls to the divisions, so this choice never gives
  // null. A genre added to the enumeration would silently be looked up among the divisions until a
  // case is written for it.
  return AGenre == TypeGenreRelationRessourceGEP::tgr_GroupeComposante ? &TXiGroupeGEP::ClasseStatique()
                                                                       : &TXiDivisionGEP::ClasseStatique();
}

// The group of a national service: a national group or a division.
const TClasse* ClasseDuGenreGroupeServiceGEP(TypeGenreGroupeServiceGEP AGenre) {
  // Same shape as above with the service's own enumeration: only EstUnGroupeGEP leads to the
  // groups, any other value leads to the divisions, and null never comes back.
  return AGenre == TypeGenreGroupeServiceGEP::EstUnGroupeGEP ? &TXiGroupeGEP::ClasseStatique()
                                                             : &TXiDivisionGEP::ClasseStatique();
}

// A council chair or another participant: one person by surname and first name.
template <class TXi>
void DeclarerParticipantConseil(TCustomFusionBasesZYV& F) {
  using T = typename TXi::TypeArticle;
  // Serves two tables, so both must offer FIndexParNomEtPrenom and the fields NumeroCivilite and
  // NumeroCoordonnees. The title and the address are optional: a person whose title has no
  // counterpart in the destination is still merged. Neither belongs to the search key, so two
  // people with the same surname and first name become one even when their addresses differ.
  Declarer<TXi>(F, TrouverOuCreer<TXi>([](TXi& t) -> TIndexXi* { return t.FIndexParNomEtPrenom; },
                                       {Ref<&T::NumeroCivilite>(Table<TXiCivilite>(), GRF::Optionnelle),
                                        Ref<&T::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle)}));
}

// Builds a declaration without any index, for a member that decides alone between finding,
// creating and leaving out. The class registered with it must override EcrirePropre, as those for
// weightings, links between class parts and forecast-class structures do. The references listed
// are still translated by the merge.
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> ProprePour(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

// The hours of a subject constraint in the destination's places.
class TFusionContrainteMatiereClasse : public TFusionAjustee<TXiContrainteMatiereClasse> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Without this conversion the limit would change meaning whenever the two bases cut the day
  // differently. A limit of 4 places of 30 minutes is 2 hours; copied as 4 into a base with places
  // of 60 minutes it would allow 4 hours. The result is always true, so no constraint is left out
  // here.
  bool AjusterArticle(uint32_t, TypeContrainteMatiereClasse& AArticle, IPtr<IErreur>&) override {
    AArticle.MaxHeures = Fusion().DureeCorrespondante(AArticle.MaxHeures);
    return true;
  }
};

// Adjusts each class council on its way to the destination; the registration below finds it
// through its course.
class TFusionConseilDeClasse : public TFusionAjustee<TXiConseilDeClasse> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The mark is set whatever the source record holds, so a council that was not extracted there
  // arrives extracted here. Returning true means that this step refuses no council.
  bool AjusterArticle(uint32_t, TypeConseilDeClasse& AArticle, IPtr<IErreur>&) override {
    AArticle.EstExtrait = true;
    return true;
  }
};

// The weeks of a substitution in the destination's year; left out when they cannot move.
class TFusionRelationCoursSubstitut : public TFusionAjustee<TXiRelationCoursSubstitut> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The verdict of the conversion is returned as it is, so a refusal drops the link alone and not
  // the two courses. Weeks kept as the source counts them would put the substitution on other
  // dates when the two years do not start together.
  bool AjusterArticle(uint32_t, TypeRelationCoursSubstitut& AArticle, IPtr<IErreur>&) override {
    return Fusion().ConvertirDomaineSurFusion(AArticle.Domaine);
  }
};

// Found exact, else created; found in a conversion, the destination keeps the source's national mark.
class TFusionPonderation : public TFusionAjustee<TXiPonderation> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Returns the number of the destination record that stands for the source one, whether found or
  // created. A weighting is identified by its numerator and denominator alone, so the national
  // mark plays no part in the search and has to be settled afterwards.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypePonderation& AArticle, IPtr<IErreur>& AErreur) override {
    TypePonderation trouvee{};
    // A successful search also fills trouvee with the destination's record. The update further
    // down needs that content, and numero at 0 means that nothing matched.
    uint32_t numero =
        TrouverArticleDest(TableDest()->FIndexParNumerateurEtDenominateur, ANumeroSrc, &AArticle, &trouvee);
    if (numero == 0) {
      // The record is created from the source's content, mark included, so a new weighting needs
      // no second step. The creation puts the new number into numero.
      CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
      return numero;
    }
    // The mark is only ever raised, never removed, and only by a conversion. Take 3/2 marked in
    // the source and unmarked in the destination: a conversion marks the destination's 3/2, a
    // plain merge leaves it as it was. When the destination already has the mark, the last test
    // avoids a write that would change nothing.
    if (Parametres()->Mode() == MF_Conversion && AArticle.DepuisSTSWEB && !trouvee.DepuisSTSWEB) {
      trouvee.DepuisSTSWEB = true;
      // Writes trouvee and not AArticle, so every other field of the destination's weighting keeps
      // its value.
      ModifierArticleDest(numero, &trouvee, AErreur);
    }
    return numero;
  }
};

// Found exact, else created unless the destination may not link the two parts.
class TFusionRelationPartiesDeClasse : public TFusionAjustee<TXiRelationPartiesDeClasse> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The search comes before the rules on purpose of order: a link the destination already holds is
  // reused even if its rules would refuse to create it today. Only a link that has to be created
  // goes through the check.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeRelationPartiesDeClasse& AArticle, IPtr<IErreur>& AErreur) override {
    TypeRelationPartiesDeClasse trouvee{};
    uint32_t numero = TrouverArticleDest(TableDest()->FIndexParParties1Et2, ANumeroSrc, &AArticle, &trouvee);
    if (numero != 0) return numero;
    // The rules are the destination's, and they are asked about part numbers that the required
    // references have already turned into destination numbers. When the base has no rules object,
    // nothing opposes the link and it is created.
    const TRequetesRelationPartiesDeClasse* regles = Fusion().BaseZyvDest().FRequetesRelationPartiesDeClasse;
    if (regles && regles->LeLienEntreLesPartiesNEstPasPossible(AArticle.NumeroPartie1, AArticle.NumeroPartie2))
      return 0;
    // Reached only when the link is neither present nor refused. A refusal above returns 0 and
    // leaves AErreur untouched, so it counts as a record left out and not as an error.
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    return numero;
  }
};

// The subject a class part was made for is a required reference; the other ways of making one hold no
// reference there.
class TFusionPartieDeClasse : public TFusionAjustee<TXiPartieDeClasse> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // ValeurGeneration means a subject number only when GenerationAutomatique is GAPMatiere, which a
  // plain reference in the declaration cannot express. The left side of the test is true for every
  // other value, so the field is then neither read as a number nor changed. For GAPMatiere the
  // field is rewritten with the destination's subject, and a subject without a counterpart there
  // leaves the part out.
  bool AjusterArticle(uint32_t, TypePartieDeClasse& AArticle, IPtr<IErreur>&) override {
    return AArticle.GenerationAutomatique != TypeGenreGenerationAutomatiquePartie::GAPMatiere ||
           Fusion().TranslaterCle(TXiMatiere::ClasseStatique(), AArticle.ValeurGeneration, true);
  }
};

// A pupil's guardians need at least one guardian.
class TFusionResponsablesEleve : public TFusionAjustee<TXiResponsablesEleve> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Both numbers are optional references, so the declaration alone would let a record without
  // anyone through. With 0 and 40 the record is kept, since one guardian is enough; with 0 and 0
  // it is left out. Which of the two places is filled does not matter.
  bool AjusterArticle(uint32_t, TypeResponsablesEleve& AArticle, IPtr<IErreur>&) override {
    return AArticle.NumeroResponsable1 != 0 || AArticle.NumeroResponsable2 != 0;
  }
};

// A forecast teacher whose alignment the destination does not hold is left out.
class TFusionProfesseurPrevisionnel : public TFusionAjustee<TXiProfesseurPrevisionnel> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The number 0 means no alignment and is accepted without a lookup. Any other number must open a
  // record in the destination's table, which guards against a teacher pointing at an alignment
  // that is not there.
  bool AjusterArticle(uint32_t, TypeProfesseurPrevisionnel& AArticle, IPtr<IErreur>&) override {
    return AArticle.NumeroAlignementMatiere == 0 || Fusion().BaseZyvDest().FAlignementMatierePrevisionnel->GetArticle(
                                                        AArticle.NumeroAlignementMatiere) != nullptr;
  }
};

// Left out when the destination already links that national teacher.
class TFusionRelationProfesseurProfesseurGEP : public TFusionAjustee<TXiRelationProfesseurProfesseurGEP> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The search looks at the national teacher alone, whoever the teacher on the other side is. If
  // the destination links national teacher 8 to teacher 3, a source link between teacher 5 and 8
  // is left out, so the destination's link wins. A link with 0 names no national teacher and skips
  // the search, since otherwise one such link would block all the following ones.
  bool AjusterArticle(uint32_t, TypeRelationProfesseurProfesseurGEP& AArticle, IPtr<IErreur>&) override {
    return AArticle.NumeroProfesseurGEP == 0 || TableDest()->FIndexParProfesseurGEP->TrouverNumero_(&AArticle, 1) == 0;
  }
};

// The element's table is the one of the destination family's genre.
class TFusionRelationFamille : public TFusionAjustee<TXiRelationFamille> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // NumeroElement is translated here and not in the declaration because its table depends on the
  // family, which is known only once NumeroFamille holds a destination number. The steps must keep
  // this order: open the family, take its genre, find the table, translate the element.
  bool AjusterArticle(uint32_t, TypeRelationFamille& AArticle, IPtr<IErreur>&) override {
    const TArticleXi<TypeFamille>* famille = Fusion().BaseZyvDest().FFamille->GetArticle(AArticle.NumeroFamille);
    if (!famille) return false;
    // The destination family's genre replaces the one copied from the source, so the link and its
    // family cannot disagree on the table the element belongs to.
    AArticle.GenreFamille = famille->FContenu.GenreFamille;
    // A genre without a table gives null and the link is left out; the test on cible must stay
    // before the dereference. An element without a counterpart in that table also drops the link.
    const TClasse* cible = TBaseXiZYV::ClasseTableDeGenreFamille(AArticle.GenreFamille);
    return cible && Fusion().TranslaterCle(*cible, AArticle.NumeroElement, true);
  }
};

// A forecast-class structure belongs to the forecast service its source link names: the destination's
// structure of that service with the same kind of duration (the lowest number) receives the translation,
// else the structure is created; left out when the service did not merge or need not have one.
class TFusionStructureClassePrev : public TFusionAjustee<TXiStructureClassePrev> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // The structure record does not name its service, so the path goes from the source structure to
  // its link, to the source service, to the destination service and to that service's structures.
  // For example, source structure 9 belongs to service 4, which became 11. If 11 already has
  // structure 20 of another kind of duration and 23 of the same kind, 9 becomes 23 and nothing is
  // created.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeStructureClassePrev& AArticle, IPtr<IErreur>& AErreur) override {
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    // These links are read in the source base with the source number, because the structure has no
    // number in the destination yet.
    const TCardinalDynArray liens =
        src.FRelationStructureServiceClassePrev->NumerosArticlesDeStructureNumero(ANumeroSrc);
    // A structure without a link has no service to be attached to and is left out. When there are
    // several links only the first one decides, and the others have no influence on the choice.
    if (liens.empty()) return 0;
    uint32_t service = src.FRelationStructureServiceClassePrev->Get(liens.front()).NumeroService;
    // The translation rewrites service in place: it is a source number before this call and a
    // destination number after it. The second test and the loop below both need the destination's
    // number, so the order of the two operands cannot be swapped.
    if (!Fusion().TranslaterCle(TXiServicePrevisionnel::ClasseStatique(), service, true) ||
        !dest.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(service))
      return 0;
    // A link may name a structure that its table does not open, hence the null test before the
    // kind of duration is compared.
    for (uint32_t n : dest.FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(service))
      if (const TArticleXi<TypeStructureClassePrev>* s = TableDest()->GetArticle(n);
          s && s->FContenu.GenreDuree == AArticle.GenreDuree) {
        // Records that the source structure now stands for n, which lets the records that refer to
        // it find their target. The destination's structure keeps its own content; nothing from
        // AArticle is copied into it.
        CreerTranslationIdent(ANumeroSrc, n);
        return n;
      }
    uint32_t numero = 0;
    // Only the structure is created here. Its link to the service is a record of another table and
    // arrives through that table's own member.
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    return numero;
  }
};

// A link of a structure to its service, kept only when the destination service must have one.
class TFusionRelationStructureServiceClassePrev : public TFusionAjustee<TXiRelationStructureServiceClassePrev> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // NumeroService is a required reference, so it holds the destination's number when it is tested.
  // This is the same test as the one applied to the structure itself, so the two members agree on
  // which services take part. Changing one without the other would leave links without structures
  // or structures without links.
  bool AjusterArticle(uint32_t, TypeRelationStructureServiceClassePrev& AArticle, IPtr<IErreur>&) override {
    return Fusion().BaseZyvDest().FServicePrevisionnel->DoitAvoirUneStructureClassPrev(AArticle.NumeroService);
  }
};

}  // namespace

// The first of three groups. The declarations follow the names of the tables and not their
// dependencies: the first one below refers to the table declared second. In an indexed search the
// key must hold destination numbers, which is why the fields of the key that point to other tables
// are also listed as references. If source class 5 is class 12 in the destination, a search with 5
// would hit the records of some other class.
static void DeclarerTablesZYVDeAlignementAPartition(TCustomFusionBasesZYV& F) {
  // Both ends are required and together form the key, so a pair of subject and alignment that the
  // destination already holds is not doubled.
  Declarer<TXiAlignementMatierePrevisionnel>(
      F, TrouverOuCreer<TXiAlignementMatierePrevisionnel>(
             NV_INDEX_FUSION(AlignementMatierePrevisionnel, MatiereEtAlignementPrev),
             {Ref<&TypeAlignementMatierePrevisionnel::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeAlignementMatierePrevisionnel::NumeroAlignementPrev>(Table<TXiAlignementPrevisionnel>(),
                                                                            GRF::Obligatoire)}));
  // Created without a search: an alignment of the same subject may already exist in the
  // destination, and the source's one is added beside it and not joined to it.
  Declarer<TXiAlignementPrevisionnel>(
      F, CreerToujours<TXiAlignementPrevisionnel>(
             {Ref<&TypeAlignementPrevisionnel::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire)}));
  // The course alone identifies the council in the search, while the session is required but takes
  // no part in it. The member then sets the extraction mark.
  DeclarerMembre<TFusionConseilDeClasse, TXiConseilDeClasse>(
      F, TrouverOuCreer<TXiConseilDeClasse>(
             NV_INDEX_FUSION(ConseilDeClasse, Cours),
             {Ref<&TypeConseilDeClasse::NumeroSession>(Table<TXiSessionConseil>(), GRF::Obligatoire),
              Ref<&TypeConseilDeClasse::NumeroCours>(Table<TXiCours>(), GRF::Obligatoire)}));
  // Two subjects and a class form the key. The class is optional, so a constraint that names no
  // class can still be merged, but losing either subject drops it.
  DeclarerMembre<TFusionContrainteMatiereClasse, TXiContrainteMatiereClasse>(
      F, TrouverOuCreer<TXiContrainteMatiereClasse>(
             NV_INDEX_FUSION(ContrainteMatiereClasse, ClasseEtMatieres),
             {Ref<&TypeContrainteMatiereClasse::NumeroMatiere1>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeContrainteMatiereClasse::NumeroMatiere2>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeContrainteMatiereClasse::NumeroClasse>(Table<TXiClasse>(), GRF::Optionnelle)}));
  {
    using TC = TypeConvocationConseil;
    // The person invited may come from several tables, and GenreConvoque decides which one
    // receives the lookup. The genre itself is an enumeration value and is copied unchanged.
    Declarer<TXiConvocationConseil>(
        F,
        TrouverOuCreer<TXiConvocationConseil>(
            NV_INDEX_FUSION(ConvocationConseil, ConvoqueEtConseil),
            {Ref<&TC::NumeroConseil>(Table<TXiConseilDeClasse>(), GRF::Obligatoire),
             RefSelonGenre<&TC::NumeroConvoque, &TC::GenreConvoque, &TBaseXiZYV::ClasseTableDuGenreParticipantConseil>(
                 GRF::Obligatoire)}));
  }
  DeclarerParticipantConseil<TXiAutreParticipantConseil>(F);
  Declarer<TXiCoursGenantSession>(
      F, TrouverOuCreer<TXiCoursGenantSession>(
             NV_INDEX_FUSION(CoursGenantSession, SessionEtCours),
             {Ref<&TypeCoursGenantSession::NumeroSession>(Table<TXiSessionConseil>(), GRF::Obligatoire),
              Ref<&TypeCoursGenantSession::NumeroCours>(Table<TXiCours>(), GRF::Obligatoire)}));
  {
    using TD = TypeDisponibiliteRencontre;
    // The element's table depends on GenreElement, so the same number can designate two different
    // people or things under two genres. Both the session and the element must have a counterpart
    // for the availability to be kept.
    Declarer<TXiDisponibiliteRencontre>(
        F, TrouverOuCreer<TXiDisponibiliteRencontre>(
               NV_INDEX_FUSION(DisponibiliteRencontre, Session),
               {Ref<&TD::NumeroSessionRencontre>(Table<TXiSessionRencontre>(), GRF::Obligatoire),
                RefSelonGenre<&TD::NumeroElement, &TD::GenreElement, &TBaseXiZYV::ClasseTableDuGenreRencontre>(
                    GRF::Obligatoire)}));
  }
  // The genre belongs to the key, so two families of the same name but of different genres stay
  // two families. There is no reference to translate.
  Declarer<TXiFamille>(F, TrouverOuCreer<TXiFamille>(NV_INDEX_FUSION(Famille, GenreEtNom)));
  Declarer<TXiHoraireSession>(
      F, TrouverOuCreer<TXiHoraireSession>(
             NV_INDEX_FUSION(HoraireSession, SessionPlaceEtPosition),
             {Ref<&TypeHoraireSession::NumeroSession>(Table<TXiSessionConseil>(), GRF::Obligatoire)}));
  Declarer<TXiLibelleCours>(F, TrouverOuCreer<TXiLibelleCours>(NV_INDEX_FUSION(LibelleCours, Libelle)));
  // The level may be absent, while the link to the national record is cleared and not translated.
  // Copied as it stands, the source's number would point to an unrelated record of the
  // destination.
  Declarer<TXiMEF>(F, TrouverOuCreer<TXiMEF>(NV_INDEX_FUSION(MEF, sParCodes),
                                             {Ref<&TypeMEF::NumeroNiveau>(Table<TXiNiveau>(), GRF::Optionnelle),
                                              Ref<&TypeMEF::NumeroMEFGEP>(Table<TXiMEFGEP>(), GRF::Effacee)}));
  // Found by its code; the national link is cleared for the same reason as above.
  Declarer<TXiModalite>(
      F, TrouverOuCreer<TXiModalite>(NV_INDEX_FUSION(Modalite, Code),
                                     {Ref<&TypeModalite::NumeroModaliteGEP>(Table<TXiModaliteGEP>(), GRF::Effacee)}));
  {
    // Written out by hand with the same five entries as RefSelonGenre, but the table comes from
    // the Ex variant of the lookup. A change to the layout of TypeReferenceFusion has to be made
    // in both places.
    TypeReferenceFusion<TypeModificationRessource> ressource{
        [](const TypeModificationRessource& a) { return a.NumeroRessource; },
        [](TypeModificationRessource& a, uint32_t n) { a.NumeroRessource = n; }, nullptr,
        [](const TypeModificationRessource& a) { return TBaseXiZYV::ClasseTableDuGenreRessourceEx(a.GenreRessource); },
        GRF::Obligatoire};
    Declarer<TXiModificationRessource>(
        F, TrouverOuCreer<TXiModificationRessource>(
               NV_INDEX_FUSION(ModificationRessource, GenreModificationEtRessource), {ressource}));
  }
  // The class is required but the partition is optional, and the partition and the name make the
  // key. The national division is cleared. The subject held in ValeurGeneration is missing from
  // this list on purpose of the member, which translates it only for parts made from a subject.
  DeclarerMembre<TFusionPartieDeClasse, TXiPartieDeClasse>(
      F, TrouverOuCreer<TXiPartieDeClasse>(
             NV_INDEX_FUSION(PartieDeClasse, PartitionEtNom),
             {Ref<&TypePartieDeClasse::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire),
              Ref<&TypePartieDeClasse::NumeroPartition>(Table<TXiPartition>(), GRF::Optionnelle),
              Ref<&TypePartieDeClasse::NumeroDivisionGEP>(Table<TXiDivisionGEP>(), GRF::Effacee)}));
  Declarer<TXiPartition>(
      F, TrouverOuCreer<TXiPartition>(NV_INDEX_FUSION(Partition, ClasseEtNom),
                                      {Ref<&TypePartition::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire)}));
}

// The second group, from the grading periods to the links of subjects. Most of its tables are pure
// links between two records, where both references are required because a link with one end is of
// no use.
static void DeclarerTablesZYVDePeriodeARelationMatiere(TCustomFusionBasesZYV& F) {
  Declarer<TXiPeriodeNotation>(F, TrouverOuCreer<TXiPeriodeNotation>(NV_INDEX_FUSION(PeriodeNotation, Libelle)));
  // The coordinator is optional: the pole is found or created even when that teacher has no
  // counterpart in the destination.
  Declarer<TXiPoleDisciplinaire>(
      F, TrouverOuCreer<TXiPoleDisciplinaire>(
             NV_INDEX_FUSION(PoleDisciplinaire, Libelle),
             {Ref<&TypePoleDisciplinaire::NumeroCoordinateur>(Table<TXiProfesseur>(), GRF::Optionnelle)}));
  // The list is empty because a weighting refers to no other table. Searching, creating and
  // raising the national mark all happen in the member's EcrirePropre.
  DeclarerMembre<TFusionPonderation, TXiPonderation>(F, ProprePour<TXiPonderation>({}));
  // The resource is the key, so preferences the destination already holds for that resource are
  // found and not doubled.
  Declarer<TXiPrefsOptim>(
      F, TrouverOuCreer<TXiPrefsOptim>(NV_INDEX_FUSION(PrefsOptim, Ressource), {RefGenreRessource<TypePrefsOptim>()}));
  DeclarerParticipantConseil<TXiPresidentConseil>(F);
  // Created without a search, so a forecast teacher of the destination is never reused. All four
  // references are optional here, and the member then adds its own check on the alignment.
  DeclarerMembre<TFusionProfesseurPrevisionnel, TXiProfesseurPrevisionnel>(
      F, CreerToujours<TXiProfesseurPrevisionnel>(
             {Ref<&TypeProfesseurPrevisionnel::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle),
              Ref<&TypeProfesseurPrevisionnel::NumeroProfPropose>(Table<TXiProfesseur>(), GRF::Optionnelle),
              Ref<&TypeProfesseurPrevisionnel::NumeroProfSouhaite>(Table<TXiProfesseur>(), GRF::Optionnelle),
              Ref<&TypeProfesseurPrevisionnel::NumeroAlignementMatiere>(Table<TXiAlignementMatierePrevisionnel>(),
                                                                        GRF::Optionnelle)}));
  Declarer<TXiRelationAbsenceProf>(
      F, TrouverOuCreer<TXiRelationAbsenceProf>(
             NV_INDEX_FUSION(RelationAbsenceProf, AbsenceEtProf),
             {Ref<&TypeRelationAbsenceProf::NumeroProf>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationAbsenceProf::NumeroAbsence>(Table<TXiAbsenceRessource>(), GRF::Obligatoire)}));
  {
    auto matiere =
        Ref<&TypeRelationAssouplissementMatiereRessource::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire);
    // The diagnostic belongs to the key: the same resource and subject relaxed under two
    // diagnostics give two records.
    Declarer<TXiRelationAssouplissementMatiereRessource>(
        F, TrouverOuCreer<TXiRelationAssouplissementMatiereRessource>(
               NV_INDEX_FUSION(RelationAssouplissementMatiereRessource, DiagnosticRessourceEtMatiere),
               {RefGenreRessource<TypeRelationAssouplissementMatiereRessource>(), matiere}));
  }
  Declarer<TXiRelationClasseMatiere>(
      F, TrouverOuCreer<TXiRelationClasseMatiere>(
             NV_INDEX_FUSION(RelationClasseMatiere, ClasseEtMatiere),
             {Ref<&TypeRelationClasseMatiere::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire),
              Ref<&TypeRelationClasseMatiere::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire)}));
  Declarer<TXiRelationClasseMEF>(F,
                                 TrouverOuCreer<TXiRelationClasseMEF>(
                                     NV_INDEX_FUSION(RelationClasseMEF, ClasseEtMEF),
                                     {Ref<&TypeRelationClasseMEF::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire),
                                      Ref<&TypeRelationClasseMEF::NumeroMEF>(Table<TXiMEF>(), GRF::Obligatoire)}));
  Declarer<TXiRelationClassePrevMef>(
      F, TrouverOuCreer<TXiRelationClassePrevMef>(
             NV_INDEX_FUSION(RelationClassePrevMef, ClassePrevEtMEF),
             {Ref<&TypeRelationClassePrevMef::NumeroClassePrev>(Table<TXiClassePrev>(), GRF::Obligatoire),
              Ref<&TypeRelationClassePrevMef::NumeroMef>(Table<TXiMEF>(), GRF::Obligatoire)}));
  {
    auto d = TrouverOuCreer<TXiRelationClasseSessionRencontre>(
        NV_INDEX_FUSION(RelationClasseSessionRencontre, ClasseEtSession),
        {Ref<&TypeRelationClasseSessionRencontre::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire),
         Ref<&TypeRelationClasseSessionRencontre::NumeroSession>(Table<TXiSessionRencontre>(), GRF::Obligatoire)});
    // Set before the declaration is moved into Declarer on the next line; a change made to d after
    // the move would not reach the member.
    d.LimiteRecherche = 2;
    Declarer<TXiRelationClasseSessionRencontre>(F, std::move(d));
  }
  // The week is part of the key, so one tag put on the same course in two different weeks remains
  // two records.
  Declarer<TXiRelationCoursEtiquette>(
      F, TrouverOuCreer<TXiRelationCoursEtiquette>(
             NV_INDEX_FUSION(RelationCoursEtiquette, CoursEtiquetteEtSemaine),
             {Ref<&TypeRelationCoursEtiquette::NumeroCours>(Table<TXiCours>(), GRF::Obligatoire),
              Ref<&TypeRelationCoursEtiquette::NumeroEtiquetteCours>(Table<TXiEtiquetteCours>(), GRF::Obligatoire)}));
  Declarer<TXiRelationCoursServiceGEP>(
      F, TrouverOuCreer<TXiRelationCoursServiceGEP>(
             NV_INDEX_FUSION(RelationCoursServiceGEP, CoursEtServiceGEP),
             {Ref<&TypeRelationCoursServiceGEP::NumeroCoursEdt>(Table<TXiCours>(), GRF::Obligatoire),
              Ref<&TypeRelationCoursServiceGEP::NumeroServiceGEP>(Table<TXiServiceGEP>(), GRF::Obligatoire)}));
  DeclarerMembre<TFusionRelationCoursSubstitut, TXiRelationCoursSubstitut>(
      F, TrouverOuCreer<TXiRelationCoursSubstitut>(
             NV_INDEX_FUSION(RelationCoursSubstitut, NormalEtSubstitut),
             {Ref<&TypeRelationCoursSubstitut::NumeroCoursNormal>(Table<TXiCours>(), GRF::Obligatoire),
              Ref<&TypeRelationCoursSubstitut::NumeroCoursSubstitut>(Table<TXiCours>(), GRF::Obligatoire)}));
  Declarer<TXiRelationDivisionMEFGEP>(
      F, TrouverOuCreer<TXiRelationDivisionMEFGEP>(
             NV_INDEX_FUSION(RelationDivisionMEFGEP, DivisionGEPEtMEFGEP),
             {Ref<&TypeRelationDivisionMEFGEP::NumeroDivision>(Table<TXiDivisionGEP>(), GRF::Obligatoire),
              Ref<&TypeRelationDivisionMEFGEP::NumeroMEF>(Table<TXiMEFGEP>(), GRF::Obligatoire)}));
  // NumeroElement does not appear among the references because no fixed table fits it; the member
  // translates it from the destination family's genre. The family and the sub-family must both be
  // translated before that.
  DeclarerMembre<TFusionRelationFamille, TXiRelationFamille>(
      F, TrouverOuCreer<TXiRelationFamille>(
             NV_INDEX_FUSION(RelationFamille, FamilleEtElement),
             {Ref<&TypeRelationFamille::NumeroFamille>(Table<TXiFamille>(), GRF::Obligatoire),
              Ref<&TypeRelationFamille::NumeroSousFamille>(Table<TXiSousFamille>(), GRF::Obligatoire)}));
  {
    using TG = TypeRelationGroupeDivisionGEP;
    // The type of group is in the key because the numbers of groups and divisions come from
    // separate tables. Group 3 and division 3 are different things, and without the type their
    // links would be taken for one another.
    Declarer<TXiRelationGroupeDivisionGEP>(
        F, TrouverOuCreer<TXiRelationGroupeDivisionGEP>(
               NV_INDEX_FUSION(RelationGroupeDivisionGEP, TypeGroupeEtComposante),
               {RefSelonGenre<&TG::NumeroGroupe, &TG::GenreRelationRessourceGEP, &ClasseDuGenreRelationGEP>(
                    GRF::Obligatoire),
                Ref<&TG::NumeroDivision>(Table<TXiDivisionGEP>(), GRF::Obligatoire)}));
  }
  Declarer<TXiRelationGroupeEleveGEP>(
      F, TrouverOuCreer<TXiRelationGroupeEleveGEP>(
             NV_INDEX_FUSION(RelationGroupeEleveGEP, EleveGEPEtGroupeGEP),
             {Ref<&TypeRelationGroupeEleveGEP::NumeroEleveGEP>(Table<TXiEleveGEP>(), GRF::Obligatoire),
              Ref<&TypeRelationGroupeEleveGEP::NumeroGroupeGEP>(Table<TXiGroupeGEP>(), GRF::Obligatoire)}));
  // The genre and the year are in the key beside the pupil and the subject, so a subject followed
  // in two years stays as two records.
  Declarer<TXiRelationMatiereEleve>(
      F, TrouverOuCreer<TXiRelationMatiereEleve>(
             NV_INDEX_FUSION(RelationMatiereEleve, GenreAnneeEleveEtMatiere),
             {Ref<&TypeRelationMatiereEleve::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeRelationMatiereEleve::NumeroEleve>(Table<TXiEleve>(), GRF::Obligatoire)}));
  // The last argument restricts this member to the conversion. The other declarations of these
  // groups pass no modes and take the default ones.
  Declarer<TXiRelationMatiereEleveGEP>(
      F,
      TrouverOuCreer<TXiRelationMatiereEleveGEP>(
          NV_INDEX_FUSION(RelationMatiereEleveGEP, EleveGEPRangEtMatiereGEP),
          {Ref<&TypeRelationMatiereEleveGEP::NumeroEleveGEP>(Table<TXiEleveGEP>(), GRF::Obligatoire),
           Ref<&TypeRelationMatiereEleveGEP::NumeroMatiereGEP>(Table<TXiMatiereGEP>(), GRF::Obligatoire)}),
      TypeModesFusion{MF_Conversion});
  Declarer<TXiRelationMatiereMEFGEP>(
      F, TrouverOuCreer<TXiRelationMatiereMEFGEP>(
             NV_INDEX_FUSION(RelationMatiereMEFGEP, MatiereGEPMEFGEPEtModalite),
             {Ref<&TypeRelationMatiereMEFGEP::NumeroMatiere>(Table<TXiMatiereGEP>(), GRF::Obligatoire),
              Ref<&TypeRelationMatiereMEFGEP::NumeroMEF>(Table<TXiMEFGEP>(), GRF::Obligatoire)}));
}

// The third group, from the links between class parts to the forecast structures. It holds the two
// members that share the rule on which services have a structure.
static void DeclarerTablesZYVDeRelationPartiesAStructure(TCustomFusionBasesZYV& F) {
  // Both parts must be translated before EcrirePropre runs, since it searches the destination's
  // index and questions its rules with their numbers.
  DeclarerMembre<TFusionRelationPartiesDeClasse, TXiRelationPartiesDeClasse>(
      F, ProprePour<TXiRelationPartiesDeClasse>(
             {Ref<&TypeRelationPartiesDeClasse::NumeroPartie1>(Table<TXiPartieDeClasse>(), GRF::Obligatoire),
              Ref<&TypeRelationPartiesDeClasse::NumeroPartie2>(Table<TXiPartieDeClasse>(), GRF::Obligatoire)}));
  Declarer<TXiRelationProfAHE>(
      F, TrouverOuCreer<TXiRelationProfAHE>(
             NV_INDEX_FUSION(RelationProfAHE, ProfEtAHE),
             {Ref<&TypeRelationProfAHE::NumeroProfesseur>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfAHE::NumeroAHE>(Table<TXiAHE>(), GRF::Obligatoire)}));
  // The national teacher is optional, so a link may reach the member with 0 in that place; this is
  // the case its AjusterArticle lets through without a search.
  DeclarerMembre<TFusionRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP>(
      F, TrouverOuCreer<TXiRelationProfesseurProfesseurGEP>(
             NV_INDEX_FUSION(RelationProfesseurProfesseurGEP, ProfesseurEtProfesseurGEP),
             {Ref<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseur>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP>(Table<TXiProfesseurGEP>(),
                                                                             GRF::Optionnelle)}));
  Declarer<TXiRelationProfMatiere>(
      F, TrouverOuCreer<TXiRelationProfMatiere>(
             NV_INDEX_FUSION(RelationProfMatiere, MatiereEtProfesseur),
             {Ref<&TypeRelationProfMatiere::NumeroProf>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfMatiere::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire)}));
  Declarer<TXiRelationProfNiveau>(
      F, TrouverOuCreer<TXiRelationProfNiveau>(
             NV_INDEX_FUSION(RelationProfNiveau, ProfEtNiveau),
             {Ref<&TypeRelationProfNiveau::NumeroProf>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfNiveau::NumeroNiveau>(Table<TXiNiveau>(), GRF::Obligatoire)}));
  Declarer<TXiRelationProfPoleDisciplinaire>(
      F, TrouverOuCreer<TXiRelationProfPoleDisciplinaire>(
             NV_INDEX_FUSION(RelationProfPoleDisciplinaire, PoleEtProfesseur),
             {Ref<&TypeRelationProfPoleDisciplinaire::NumeroProf>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfPoleDisciplinaire::NumeroPole>(Table<TXiPoleDisciplinaire>(), GRF::Obligatoire)}));
  Declarer<TXiRelationProfsIncompatibles>(
      F, TrouverOuCreer<TXiRelationProfsIncompatibles>(
             NV_INDEX_FUSION(RelationProfsIncompatibles, Prof1EtProf2),
             {Ref<&TypeRelationProfsIncompatibles::NumeroProf1>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationProfsIncompatibles::NumeroProf2>(Table<TXiProfesseur>(), GRF::Obligatoire)}));
  // The replacement is looked up among the teachers, the same table as for the other links of this
  // group, so it needs a counterpart there and not in a table of its own.
  Declarer<TXiRelationRemplacantMatiere>(
      F, TrouverOuCreer<TXiRelationRemplacantMatiere>(
             NV_INDEX_FUSION(RelationRemplacantMatiere, RemplacantEtMatiere),
             {Ref<&TypeRelationRemplacantMatiere::NumeroRemplacant>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationRemplacantMatiere::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire)}));
  Declarer<TXiRelationRencontreResponsable>(
      F, TrouverOuCreer<TXiRelationRencontreResponsable>(
             NV_INDEX_FUSION(RelationRencontreResponsable, Rencontre),
             {Ref<&TypeRelationRencontreResponsable::NumeroRencontre>(Table<TXiRencontre>(), GRF::Obligatoire),
              Ref<&TypeRelationRencontreResponsable::NumeroResponsable>(Table<TXiResponsable>(), GRF::Obligatoire)}));
  Declarer<TXiRelationSessionRencontreProfSalle>(
      F, TrouverOuCreer<TXiRelationSessionRencontreProfSalle>(
             NV_INDEX_FUSION(RelationSessionRencontreProfSalle, Professeur),
             {Ref<&TypeRelationSessionRencontreProfSalle::NumeroProfesseur>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRelationSessionRencontreProfSalle::NumeroSalle>(Table<TXiSalle>(), GRF::Obligatoire),
              Ref<&TypeRelationSessionRencontreProfSalle::NumeroSessionRencontre>(Table<TXiSessionRencontre>(),
                                                                                  GRF::Obligatoire)}));
  // Created without a search, and all five references are required: a meeting whose pupil, class,
  // teacher, subject or session has no counterpart is left out. The guardians' links to a meeting
  // then need the number given to it here.
  Declarer<TXiRencontre>(
      F, CreerToujours<TXiRencontre>(
             {Ref<&TypeRencontre::NumeroSessionRencontre>(Table<TXiSessionRencontre>(), GRF::Obligatoire),
              Ref<&TypeRencontre::NumeroEleve>(Table<TXiEleve>(), GRF::Obligatoire),
              Ref<&TypeRencontre::NumeroClasse>(Table<TXiClasse>(), GRF::Obligatoire),
              Ref<&TypeRencontre::NumeroProfesseur>(Table<TXiProfesseur>(), GRF::Obligatoire),
              Ref<&TypeRencontre::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire)}));
  // The pupil alone is the key, so there is one record of guardians for each pupil. Guardians and
  // relationships are optional one by one, and the member then refuses the record in which no
  // guardian is left.
  DeclarerMembre<TFusionResponsablesEleve, TXiResponsablesEleve>(
      F, TrouverOuCreer<TXiResponsablesEleve>(
             NV_INDEX_FUSION(ResponsablesEleve, Eleve),
             {Ref<&TypeResponsablesEleve::NumeroEleve>(Table<TXiEleve>(), GRF::Obligatoire),
              Ref<&TypeResponsablesEleve::NumeroResponsable1>(Table<TXiResponsable>(), GRF::Optionnelle),
              Ref<&TypeResponsablesEleve::NumeroResponsable2>(Table<TXiResponsable>(), GRF::Optionnelle),
              Ref<&TypeResponsablesEleve::NumeroLienParente1>(Table<TXiLienParente>(), GRF::Optionnelle),
              Ref<&TypeResponsablesEleve::NumeroLienParente2>(Table<TXiLienParente>(), GRF::Optionnelle)}));
  // Created without a search. Only the imposed partition may be absent; the course's resource
  // link, the subject, the alternation and the weighting are all required.
  Declarer<TXiSaisiePrecision>(
      F, CreerToujours<TXiSaisiePrecision>(
             {Ref<&TypeSaisiePrecision::NumeroRelationCoursRessource>(Table<TXiRelationCoursRessource>(),
                                                                      GRF::Obligatoire),
              Ref<&TypeSaisiePrecision::NumeroMatierePrecisee>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeSaisiePrecision::NumeroAlternancePrecisee>(Table<TXiAlternance>(), GRF::Obligatoire),
              Ref<&TypeSaisiePrecision::NumeroPonderationPrecisee>(Table<TXiPonderation>(), GRF::Obligatoire),
              Ref<&TypeSaisiePrecision::NumeroPartitionImposee>(Table<TXiPartition>(), GRF::Optionnelle)}));
  {
    using TS = TypeServiceGEP;
    // The group's table follows GenreGroupe, either national groups or divisions. The teacher and
    // the discipline are optional, so a service without a teacher is merged, while losing its
    // establishment, subject, modality or group drops it.
    auto d = TrouverOuCreer<TXiServiceGEP>(
        NV_INDEX_FUSION(ServiceGEP, EtablissementProfGroupeMatiereModaliteEtModaliteDElection),
        {Ref<&TS::NumeroModalite>(Table<TXiModaliteGEP>(), GRF::Obligatoire),
         Ref<&TS::NumeroMatiere>(Table<TXiMatiereGEP>(), GRF::Obligatoire),
         RefSelonGenre<&TS::NumeroGroupe, &TS::GenreGroupe, &ClasseDuGenreGroupeServiceGEP>(GRF::Obligatoire),
         Ref<&TS::NumeroEtablissement>(Table<TXiEtablissementBase>(), GRF::Obligatoire),
         Ref<&TS::NumeroProfesseur>(Table<TXiProfesseurGEP>(), GRF::Optionnelle),
         Ref<&TS::NumeroDiscipline>(Table<TXiDisciplineGEP>(), GRF::Optionnelle)});
    // A second chance before creation: when the full key finds nothing, the service is searched
    // again by establishment and registration number. This recognises a service whose teacher or
    // group differs between the two bases.
    d.IndexSuivant = NV_INDEX_FUSION(ServiceGEP, EtablissementMatricule);
    Declarer<TXiServiceGEP>(F, std::move(d));
  }
  // The service is not a field of this record, so it cannot be listed as a reference; EcrirePropre
  // finds it through the source's links. Only the discipline is translated by the declaration.
  DeclarerMembre<TFusionStructureClassePrev, TXiStructureClassePrev>(
      F, ProprePour<TXiStructureClassePrev>(
             {Ref<&TypeStructureClassePrev::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle)}));
  // Requires the structure's translation, which the member above provides whether it created the
  // structure or found one in the destination. Source structure 9 matched to 23 therefore has its
  // link looked up, and created if needed, with 23.
  DeclarerMembre<TFusionRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev>(
      F, TrouverOuCreer<TXiRelationStructureServiceClassePrev>(
             NV_INDEX_FUSION(RelationStructureServiceClassePrev, RelationsStructureServiceClasseParStructureEtService),
             {Ref<&TypeRelationStructureServiceClassePrev::NumeroStructure>(Table<TXiStructureClassePrev>(),
                                                                            GRF::Obligatoire),
              Ref<&TypeRelationStructureServiceClassePrev::NumeroService>(Table<TXiServicePrevisionnel>(),
                                                                          GRF::Obligatoire)}));
  Declarer<TXiSousFamille>(
      F, TrouverOuCreer<TXiSousFamille>(NV_INDEX_FUSION(SousFamille, FamilleEtNom),
                                        {Ref<&TypeSousFamille::NumeroFamille>(Table<TXiFamille>(), GRF::Obligatoire)}));
  // The subject and the sub-subject both point to the subjects' table and are both required, as is
  // the weighting. The level belongs to the key although it is optional.
  Declarer<TXiStructurePRV>(F,
                            TrouverOuCreer<TXiStructurePRV>(
                                NV_INDEX_FUSION(StructurePRV, NiveauEtMatiere),
                                {Ref<&TypeStructurePRV::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire),
                                 Ref<&TypeStructurePRV::NumeroSousMatiere>(Table<TXiMatiere>(), GRF::Obligatoire),
                                 Ref<&TypeStructurePRV::NumeroPonderation>(Table<TXiPonderation>(), GRF::Obligatoire),
                                 Ref<&TypeStructurePRV::NumeroNiveau>(Table<TXiNiveau>(), GRF::Optionnelle),
                                 Ref<&TypeStructurePRV::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle)}));
}

// The only function here visible outside. The three groups above require courses, classes and
// council sessions that they do not declare themselves, so the registrars called after them must
// work on the same object for those references to find a translation. A new table of this part
// goes into one of the three groups, or into a registrar of its own called from here.
void DeclarerFusionTablesZYV(TCustomFusionBasesZYV& AFusion) {
  DeclarerTablesZYVDeAlignementAPartition(AFusion);
  DeclarerTablesZYVDePeriodeARelationMatiere(AFusion);
  DeclarerTablesZYVDeRelationPartiesAStructure(AFusion);
  DeclarerFusionCours(AFusion);
  DeclarerFusionSessions(AFusion);
  DeclarerFusionAbsences(AFusion);
  DeclarerFusionClasses(AFusion);
  DeclarerFusionPrevisionnel(AFusion);
}

}  // namespace nv
