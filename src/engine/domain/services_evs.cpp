// The teacher-service table and its filling from the courses.
#include "engine/domain/services_evs.h"

#include <utility>
#include <vector>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/groupes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/verifications_cours.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_cours.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Written into the year parameters when they hold 0 weeks, before any course is computed.
inline constexpr uint32_t SemainesParDefaut = 36;
// The national modality a course without a modality of its own (number 0 or 1) takes.
inline constexpr const char* CodeModaliteGEPGenerale = "CG";

// Needs only operator< on the type; two values count as equal when neither is below the other.
template <class T>
int Comparer(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// An index of the table over the fields given, in order; a search on ANiveau fields compares the first
// ANiveau only (all for 0 or less).
template <auto... Champs>
class TIndexServicesEVS : public TIndexComparaison_ {
 public:
  TIndexServicesEVS(TXi& AXi, int32_t ANum, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeServiceEVS*>(AContenuA);
    const auto& b = *static_cast<const TypeServiceEVS*>(AContenuB);
    // Counts the fields still to compare. With level 2 on the first index of TXiServiceEVS, only
    // the teacher and the subject decide; the first field that differs ends the comparison and
    // gives the order.
    int32_t restants = ANiveau <= 0 ? static_cast<int32_t>(sizeof...(Champs)) : ANiveau;
    int resultat = 0;
    ((resultat == 0 && restants-- > 0 ? resultat = Comparer(a.*Champs, b.*Champs) : 0), ...);
    return resultat;
  }
};

using S = TypeServiceEVS;

// The key of the course's row, or false when the course makes none; the course is the current one.
bool CleDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours, uint32_t AEtablissement,
                const TypeDomaine& ADomaine, TypeServiceEVS& ACle) {
  // Starting from a blank row matters twice: what is not found below keeps its default value, and
  // the same object later becomes the content of a new row, durations included.
  ACle = TypeServiceEVS();
  if (ABase.FRelationMatiereMatiereGEP)
    ACle.NumeroMatiere = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
        ACours.NumeroMatiere, AEtablissement);
  // Numbers 0 and 1 both mean that the course has no modality of its own; from 2 on, the national
  // modality is read from the course's modality.
  if (ACours.NumeroModalite <= 1) {
    if (ABase.FModaliteGEP) ACle.NumeroModalite = ABase.FModaliteGEP->NumeroArticleDeCode(CodeModaliteGEPGenerale);
  } else {
    TypeModalite modalite;
    if (ABase.FModalite->TryGet(ACours.NumeroModalite, modalite)) ACle.NumeroModalite = modalite.NumeroModaliteGEP;
  }
  ACle.ModaliteDElection = ACours.ModaliteDElection;

  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // Takes the first relation of the genre on the domain, so a course with several classes is filed
  // under the first. It moves the current article of the relation table, which is why the caller
  // saves the currents beforehand.
  auto premiereRessource = [&](G AGenre) -> uint32_t {
    if (!AccederNiemeRelationDuGenreDeCoursSurDomaine(AGenre, ANumeroCours, 1, ADomaine)) return 0;
    return relations.Get(relations.NumArticleCourant()).NumeroRessource;
  };
  ACle.NumeroProfesseur = premiereRessource(G::Professeur);

  const uint32_t groupe = premiereRessource(G::Groupe);
  TypeGroupe articleGroupe;
  // A group without any component does not count: the course then falls through to its first
  // class.
  if (groupe != 0 && TGroupe::ExisteAuMoinsUneComposante(ABase, groupe) &&
      ABase.FGroupe->TryGet(groupe, articleGroupe)) {
    // The genre tells which numbering the group number comes from, so a national group 12 and a
    // group 12 of the base remain two different keys.
    ACle.GenreGroupe = articleGroupe.NumeroGroupeGEP != 0 ? TypeGenreGroupe::GroupeGEP : TypeGenreGroupe::GroupeZyV;
    ACle.NumeroGroupe = articleGroupe.NumeroGroupeGEP != 0 ? articleGroupe.NumeroGroupeGEP : groupe;
  } else if (const uint32_t classe = premiereRessource(G::Classe); classe != 0) {
    TypeClasse articleClasse;
    if (ABase.FClasse->TryGet(classe, articleClasse)) {
      const bool division = articleClasse.NumeroDivisionGEP != 0;
      ACle.GenreGroupe = division ? TypeGenreGroupe::DivisionGEP : TypeGenreGroupe::ClasseZyV;
      ACle.NumeroGroupe = division ? articleClasse.NumeroDivisionGEP : classe;
    }
  }
  // Only the group or class is indispensable. A course without a teacher on the domain still has a
  // key, with the teacher's number left at its default.
  return ACle.NumeroGroupe != 0;
}

// The weighting's value (1 for none), raised to 1 below it.
double ValeurPonderation(TBaseXiZYV& ABase, uint32_t APonderation) {
  const double valeur = ABase.FPonderation->Valeur(APonderation);
  // A weighting of 1.25 is kept and one of 0.5 counts as 1, so the weighted duration is never
  // below the plain one.
  return valeur < 1.0 ? 1.0 : valeur;
}

// Reads the whole article again before writing, so that nothing but the service number changes; 0
// detaches the course from its row.
void EcrireNumeroServiceEVS(TBaseXiZYV& ABase, uint32_t ACours, uint32_t ANumero) {
  TypeCours cours = ABase.FCours->Get(ACours);
  cours.NumeroServiceEVS = ANumero;
  ABase.FCours->ModifierArticle(ACours, cours);
}

// The course's durations added to its row; the row's number.
uint32_t AjouterAuService(TBaseXiZYV& ABase, TXiServiceEVS& ATable, const TypeCours& ACours, uint32_t ANumeroCours,
                          uint32_t AAlternance, const TypeServiceEVS& ACle, const TypeDomaine& ADomaine) {
  // Searched by the full key, so courses that agree on the six fields add up in one row. Searching
  // before creating also respects the unique index on those fields.
  uint32_t ligne = ATable.NumeroDeService(ACle);
  if (ligne == 0) {
    ATable.ArticleCourant() = ACle;
    ATable.CreerArticleCourant();
    ligne = ATable.NumArticleCourant();
  } else {
    ATable.AccederParNumero(ligne);
  }

  const TRequetesCours& requetes = *ABase.FRequetesCours;
  // One value, with the alternation taken into account over the working domain, feeds all the sums
  // below.
  const TypeDuree dureeAlternee = requetes.CalculerDureeAlterneeDuCours(
      ANumeroCours, requetes.DureeCours(ACours), ADomaine, ADomaine, static_cast<int64_t>(AAlternance));
  // Refers to the table's current article: the sums must be stored by ModifierArticleCourant
  // before the loop below moves to other rows.
  TypeServiceEVS& service = ATable.ArticleCourant();
  service.DureeEnseigneProfesseur = service.DureeEnseigneProfesseur + dureeAlternee;
  // A duration of 2 with weighting 1.25 adds 2 to the taught duration and 2.5 to the weighted one.
  service.DureeProfesseurPonderee =
      service.DureeProfesseurPonderee + dureeAlternee * ValeurPonderation(ABase, ACours.NumeroPonderation);
  if (EstPlace(ACours.Etat)) service.DureeCoursPlaces = service.DureeCoursPlaces + dureeAlternee;
  ATable.ModifierArticleCourant();

  // The group's duration, the same on each row of the group's teaching.
  ListeCardinal lignesDuGroupe;
  // Level 4 covers subject, modality, group genre and group number. Teacher and election modality
  // are left out, so the rows of every teacher of this group in the subject are found, the one
  // just written among them.
  ATable.IndexParMatiereEtGroupe()->TrouverNumeros_(&ACle, 4, lignesDuGroupe);
  TypeDuree dureeGroupe;
  bool premiere = true;
  for (uint32_t autre : lignesDuGroupe) {
    ATable.AccederParNumero(autre);
    TypeServiceEVS& rangee = ATable.ArticleCourant();
    if (premiere || dureeGroupe == 0.0) dureeGroupe = rangee.DureeEnseignementGroupe + dureeAlternee;
    premiere = false;
    rangee.DureeEnseignementGroupe = dureeGroupe;
    ATable.ModifierArticleCourant();
  }
  // The current article is now the last row visited, so the number kept from the start is
  // returned, not the table's current one.
  return ligne;
}

// The processed-course set of one computation, released on every way out.
struct TCoursTraites {
  TCoursTraites() { InitTableauIndices(Tableau); }
  ~TCoursTraites() { LibererTableauIndices(Tableau); }
  // A copy would release the same array a second time.
  TCoursTraites(const TCoursTraites&) = delete;
  TCoursTraites& operator=(const TCoursTraites&) = delete;
  TypeTableauIndices Tableau;
};

}  // namespace

TXiServiceEVS::TXiServiceEVS() {
  // These six fields identify a row: the index is unique and is the one NumeroDeService searches.
  // The others allow duplicates and serve partial searches.
  new TIndexServicesEVS<&S::NumeroProfesseur, &S::NumeroMatiere, &S::NumeroModalite, &S::GenreGroupe, &S::NumeroGroupe,
                        &S::ModaliteDElection>(*this, 1, true);
  new TIndexServicesEVS<&S::NumeroMatiere, &S::NumeroModalite, &S::GenreGroupe, &S::NumeroGroupe>(*this, 2, false);
  new TIndexServicesEVS<&S::NumeroServiceGEP>(*this, 3, false);
  new TIndexServicesEVS<&S::NumeroProfesseur, &S::GenreGroupe, &S::NumeroGroupe>(*this, 4, false);
}

// Level 0 compares all the key fields; the durations in ACle play no part. AjouterAuService takes
// 0 as "no such row".
uint32_t TXiServiceEVS::NumeroDeService(const TypeServiceEVS& ACle) { return IndexExact()->TrouverNumero_(&ACle, 0); }

TServicesEVS::~TServicesEVS() { Liberer(); }

TXiServiceEVS& TServicesEVS::Creer() {
  // The former table goes first, so a pointer taken from Table() before this call must not be used
  // after it.
  Liberer();
  // Qualified because the member function of the same name hides the free one.
  FTable = ::nv::Creer<TXiServiceEVS>();
  return *FTable;
}

void TServicesEVS::Liberer() {
  // The pointer is emptied before the release, so a second call, or the destructor after an
  // explicit release, finds nothing to free.
  if (TXiServiceEVS* table = std::exchange(FTable, nullptr)) table->Free();
}

TServicesEVS& ServicesEVS(TBaseXiZYV& ABase) { return *ABase.ObjetsTransactionnels().Singleton<TServicesEVS>(); }

TXiServiceEVS* TableServicesEVS() {
  TBaseXiZYV* base = BaseZyvCourante();
  // Null without a current base, and also as long as no table has been created in it.
  return base ? ServicesEVS(*base).Table() : nullptr;
}

void LibererTableServicesEVS() {
  if (TBaseXiZYV* base = BaseZyvCourante()) ServicesEVS(*base).Liberer();
}

void CreerTableServicesEVS() {
  // Replaces a table already there, with its rows.
  if (TBaseXiZYV* base = BaseZyvCourante()) ServicesEVS(*base).Creer();
}

void RemplirTableServicesEVS(bool AMultiEtablissement) {
  if (!BaseZyvCourante()) return;
  // An existing table is kept with its rows, and the computation adds to their durations;
  // CreerTableServicesEVS first gives totals that start afresh.
  if (!TableServicesEVS()) CreerTableServicesEVS();
  // The argument is handed on unchanged: true limits the computation to courses with at least one
  // class of the current establishment.
  CalculerServicesEVS(AMultiEtablissement);
}

void CalculerServicesEVS(bool AEtablissementCourantSeul) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !ServicesEVS(*base).Table()) return;
  // One set for the whole loop: a course handled together with an earlier one of the same
  // identifier is recognised when its own turn comes.
  TCoursTraites traites;

  if (base->FParametresAnnee && base->FParametresAnnee->NombreSemaines() == 0)
    AppelGarde<IServiceParametresAnnee>(
        *base, [](IServiceParametresAnnee& AService) { AService.ModifierNombreSemaines(SemainesParDefaut); });

  const uint32_t etablissement = NumeroEtablissementCourant(*base);
  // The loop moves the current article of these three tables, which the guard keeps for the
  // caller.
  TSauvegardeCourants sauvegarde{base->FCours, base->FRelationCoursRessource, ServicesEVS(*base).Table()};
  for (uint32_t numero : base->FCours->NumerosArticles()) {
    TypeCours cours;
    // Courses dropped by this test and the two below keep the service number and the
    // correspondences they had, since the clearing comes after.
    if (!base->FCours->TryGet(numero, cours)) continue;
    if (cours.Parente == TypeParenteCours::CoursPere || cours.StatutCours != TypeStatutCours::EnseignementNormal)
      continue;
    if (AEtablissementCourantSeul &&
        !base->FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, etablissement))
      continue;
    AppelGarde<IServiceRelationCoursServiceGEP>(*base, [numero](IServiceRelationCoursServiceGEP& AService) {
      AService.EnleverCorrespondancesCoursNumero(numero);
    });
    // Cleared before the computation, which may give the course no row: it would otherwise go on
    // pointing to a row of an earlier one.
    EcrireNumeroServiceEVS(*base, numero, 0);
    // CalculerLigneServiceCours takes its course from the current article, not from an argument.
    base->FCours->AccederParNumero(numero);
    CalculerLigneServiceCours(traites.Tableau);
  }
}

void DeterminerAlternanceCoursMemeIdentifiant(TypeTableauIndices& ACoursTraites, uint32_t& ANumeroAlternance) {
  // Set first, so every early return leaves "no alternation" to the caller.
  ANumeroAlternance = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FCours) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  TypeCours cours;
  if (!base->FCours->TryGet(numero, cours)) return;
  TypeDomaine domaine = cours.DomainePotentiel;
  std::vector<uint32_t> homonymes;
  for (uint32_t autre : base->FCours->ListeCoursDIdentifiant(cours.IdentifiantCours)) {
    TypeCours article;
    if (autre == numero || IndiceEstDansTableau(ACoursTraites, autre) || !base->FCours->TryGet(autre, article))
      continue;
    // The domain grows with each namesake not yet processed, so the alternation is sought for the
    // weeks of all these courses together.
    domaine = domaine + article.DomainePotentiel;
    homonymes.push_back(autre);
  }
  if (base->FRequetesAlternance)
    ANumeroAlternance = base->FRequetesAlternance->DeterminerNumeroAlternanceDuCoursSurLeDomaine(cours, domaine);
  // Only a real alternation joins the courses. If courses 14 and 15 share an identifier and 14
  // yields alternation 3, 15 is marked and makes no row of its own; with 0 or 1, 15 is left to be
  // examined in its turn.
  if (ANumeroAlternance > 1)
    for (uint32_t autre : homonymes) AjouterIndiceDansTableau(autre, ACoursTraites);
}

void CalculerLigneServiceCours(TypeTableauIndices& ACoursTraites) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FCours) return;
  TXiServiceEVS* table = ServicesEVS(*base).Table();
  const uint32_t numero = base->FCours->NumArticleCourant();
  TypeCours cours;
  if (!table || !base->FCours->TryGet(numero, cours)) return;
  const TypeDomaine domaine = DomaineTravailCourant(base);
  // A row has a single teacher, so several teachers, or one present more than once, make none.
  // This comes before the marking, so such a course does not enter the set.
  if (NombreRessourcesDuGenreDuCoursCourantSurDomaine(G::Professeur, domaine) > 1 ||
      CoursCourantAUneRessourceMultiOccurrences(*base, G::Professeur, domaine))
    return;
  // False when the number is already in the set, as for a namesake covered by an earlier course.
  if (!AjouterIndiceDansTableau(numero, ACoursTraites)) return;

  uint32_t alternance = cours.NumeroAlternance;
  if (alternance <= 1) {
    if (EchangesGEPMoteur()->ExportPROSECEnCours()) {
      // Courses without alternation have their rows in this export.
    } else {
      if (NombreCoursDeMemeIdentifiant(*base) > 0) DeterminerAlternanceCoursMemeIdentifiant(ACoursTraites, alternance);
      // Outside that export, a course for which no alternation above 1 was found gets no row.
      if (alternance <= 1) return;
    }
  }

  TSauvegardeCourants sauvegarde{base->FCours, base->FRelationCoursRessource, table};
  // The calls above may have moved the current article, and CleDuCours expects the course to be
  // the current one.
  base->FCours->AccederParNumero(numero);
  TypeServiceEVS cle;
  if (!CleDuCours(*base, numero, cours, NumeroEtablissementCourant(*base), domaine, cle)) return;
  // The row is created or completed first, as the argument of the call, and its number is then
  // stored in the course, which links the two.
  EcrireNumeroServiceEVS(*base, numero, AjouterAuService(*base, *table, cours, numero, alternance, cle, domaine));
}

}  // namespace nv
