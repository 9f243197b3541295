// The course weights kept with each base: the table, its index and its life with the base.
#include "engine/placement/poids_cours.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/fenetres_attente.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/parcours_ressources.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"

#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// Index 1 of the weights table: course, then class; on one field the course alone.
class TIndexPoidsCours : public TIndexComparaison_ {
 public:
  explicit TIndexPoidsCours(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  // Level 1 stops at the course, so the articles of one course compare equal whatever their class;
  // at another level the class separates them.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypePoidsCours*>(AContenuA);
    const auto& b = *static_cast<const TypePoidsCours*>(AContenuB);
    // The numbers are unsigned, so they are compared rather than subtracted: 2 - 5 would wrap to a
    // large positive value and reverse the order.
    if (a.NCours != b.NCours) return a.NCours < b.NCours ? -1 : 1;
    if (ANiveau == 1 || a.NClasse == b.NClasse) return 0;
    return a.NClasse < b.NClasse ? -1 : 1;
  }
};

}  // namespace

// The index receives the table in its constructor and its pointer is not kept here;
// IndexParCoursEtClasse finds it again by its number, 1.
TXiPoidsCours::TXiPoidsCours() { new TIndexPoidsCours(*this); }

uint32_t TXiPoidsCours::NumeroDePoids(uint32_t ANumeroCours, uint32_t ANumeroClasse) {
  // Only the two key fields are filled in: the comparison never reads PCours, which stays 0.
  TypePoidsCours masque;
  masque.NCours = ANumeroCours;
  masque.NClasse = ANumeroClasse;
  return IndexParCoursEtClasse()->TrouverNumero_(&masque, 0);
}

TPoidsCoursBase::~TPoidsCoursBase() { LibererTable(); }

void TPoidsCoursBase::CreerTable() {
  // Creating again is therefore also the way to drop every cached weight.
  LibererTable();
  FTable = Creer<TXiPoidsCours>();
}

void TPoidsCoursBase::LibererTable() {
  // The field is set to nil before the table is freed, so a repeated call, such as the
  // destructor's after Initialiser, finds nothing to free.
  if (TXiPoidsCours* table = std::exchange(FTable, nullptr)) table->Free();
}

TPoidsCoursBase& PoidsCoursBase(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TPoidsCoursBase>();
}

// The pointer holds only until the next creation or release of the table, so callers fetch it
// again rather than keep it.
TXiPoidsCours* TablePoidsCours(TBaseXiZYV& ABase) { return PoidsCoursBase(ABase).Table(); }

void CreerTablePoidsCours(TBaseXiZYV& ABase) { PoidsCoursBase(ABase).CreerTable(); }

void LibererTablePoidsCours(TBaseXiZYV& ABase) { PoidsCoursBase(ABase).LibererTable(); }

void CreerTablePoidsCours() {
  if (TBaseXiZYV* base = BaseZyvCourante()) CreerTablePoidsCours(*base);
}

void LibererTablePoidsCours() {
  if (TBaseXiZYV* base = BaseZyvCourante()) LibererTablePoidsCours(*base);
}

// ---------------------------------------------------------------------------------------------------
// The weights

namespace {

uint32_t ClasseDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ARessource) {
  if (AGenre == TypeGenreRessource::Classe) return ARessource;
  if (AGenre == TypeGenreRessource::PartieDivision)
    return ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ARessource);
  return 0;
}

// The subjects the course teaches to the resource on every week, ascending, each once.
std::set<uint32_t> MatieresPourRessource(TBaseXiZYV& ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                         uint32_t ARessource) {
  ListeCardinal matieres;
  if (ABase.FRequetesRessource)
    ABase.FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
        ACours, AGenre, ARessource, false, TypeDomaine::DomainePlein(), matieres);
  std::set<uint32_t> ensemble;
  for (uint32_t matiere : matieres) ensemble.insert(matiere);
  return ensemble;
}

}  // namespace

uint32_t PoidsCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours, bool AStocker) {
  TXiCours& cours = *ABase.FCours;
  // AccederParNumero below moves the current course; the guard puts the caller's position back on
  // every return, including those of the recursive calls.
  TSauvegardeCourants sauvegarde{&cours};
  const auto* article = cours.GetArticle(ACours);
  if (!article || !cours.AccederParNumero(ACours)) return 0;
  const uint32_t classe = ClasseDeRessource(ABase, AGenre, ARessource);
  if (classe == 0) return 0;
  TXiPoidsCours* table = TablePoidsCours(ABase);
  const TypeCours c = article->FContenu;
  if (c.Parente == TypeParenteCours::CoursPere) {
    // The father itself gets no entry. Its children are weighed for the class, even when the
    // caller passed a class part, and are stored whatever AStocker says.
    for (uint32_t fils : cours.ListeFils(ACours)) {
      // The old entry has to go first, or the recursive call would find it and return it
      // unchanged. With a child cached at 3 and a relation now weighing 5, the entry is removed, 5
      // is worked out and a new entry is stored.
      if (table)
        if (const uint32_t entree = table->NumeroDePoids(fils, classe)) table->DetruireArticle(entree);
      PoidsCours(ABase, TypeGenreRessource::Classe, classe, fils, true);
    }
    return 0;
  }
  // An entry found here ends the work for either value of AStocker.
  if (table)
    if (const uint32_t entree = table->NumeroDePoids(ACours, classe)) return table->Get(entree).PCours;
  // The highest weight of the subjects the course teaches the resource (a subject met twice weighs once).
  ListeCardinal& matieres = PoidsCoursBase(ABase).MatieresTampon();
  // The list is shared by all the weights of the base and still holds the subjects of the previous
  // one. The recursion for a father ends before this point, so no outer call is using it.
  matieres.Clear();
  if (ABase.FRequetesRessource)
    ABase.FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
        ACours, AGenre, ARessource, false, TypeDomaine::DomainePlein(), matieres);
  if (!AStocker) matieres.Add(c.NumeroMatiere);
  uint32_t poids = 0;
  // A subject without a relation to the class adds nothing. With relations weighing 2 and 5 and a
  // third subject without one, the weight is 5.
  for (uint32_t matiere : matieres)
    if (const uint32_t relation = ABase.FRelationClasseMatiere->NumeroArticleDeClasseEtMatiere(classe, matiere))
      poids = std::max(poids, ABase.FRelationClasseMatiere->Get(relation).Poids);
  // A weight of 0 is not stored, so it is worked out again at the next call and follows a relation
  // created since then.
  if (AStocker && poids != 0 && table) {
    TypePoidsCours entree;
    entree.NCours = ACours;
    entree.NClasse = classe;
    entree.PCours = poids;
    table->CreerArticle(entree);
  }
  // The condition covers both tests: a weight of 0 becomes 1 when not storing and stays 0 when
  // storing, while a weight of 4 is returned as 4 in both cases.
  return !AStocker && poids == 0 ? 1 : poids;
}

// ---------------------------------------------------------------------------------------------------
// The class-subject relations

bool RelationClasseMatiereUtilisee(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t AMatiere) {
  // Answering true here keeps such relations out of the removal below.
  if (AClasse == 0 || AMatiere == 0) return true;
  TSauvegardeCourants sauvegarde{ABase.FClasse, ABase.FMatiere};
  // A relation whose class no longer exists counts as unused and is thus removed.
  if (!ABase.FClasse->AccederParNumero(AClasse)) return false;
  ABase.FMatiere->AccederParNumero(AMatiere);
  // The walk makes each course current in FCours, and the inner function reads its number from
  // there.
  const auto enseigne = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    return ParcoursCoursDeRessourceSurDomaine(
        ABase, AGenre, ARessource, TypeStatutCours::EnseignementNormal, TypeDomaine::DomainePlein(), {}, [&] {
          return MatieresPourRessource(ABase, ABase.FCours->NumArticleCourant(), AGenre, ARessource).count(AMatiere) >
                 0;
        });
  };
  // The parts are walked only when no course of the class itself teaches the subject.
  if (enseigne(TypeGenreRessource::Classe, AClasse)) return true;
  return ParcoursPartiesDeClasse(ABase, AClasse, [&] {
    return enseigne(TypeGenreRessource::PartieDivision, ABase.FPartieDeClasse->NumArticleCourant());
  });
}

bool SupprimerTableauRelationsClasseMatiere(TBaseXiZYV& ABase, const TCardinalDynArray& ARelations) {
  return AppelGardeTableau<IServiceRelationClasseMatiere>(ABase, ARelations, [&](IServiceRelationClasseMatiere& S) {
    return S.SupprimerTableau(ARelations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

void SupprimerRelationsClasseMatiereInutilisees(TBaseXiZYV& ABase) {
  TXiRelationClasseMatiere& relations = *ABase.FRelationClasseMatiere;
  // The numbers are gathered first and removed after the loop, so the index is not changed while
  // it is being walked.
  TCardinalDynArray inutilisees;
  for (uint32_t numero : relations.IndexParNumero(1)->NumerosArticles()) {
    const TypeRelationClasseMatiere r = relations.Get(numero);
    if (!RelationClasseMatiereUtilisee(ABase, r.NumeroClasse, r.NumeroMatiere)) inutilisees.push_back(numero);
  }
  SupprimerTableauRelationsClasseMatiere(ABase, inutilisees);
}

bool CreerRelationsClasseMatiereParDefaut(TBaseXiZYV& ABase) {
  return AppelGarde<IServiceRelationClasseMatiere>(
      ABase, [](IServiceRelationClasseMatiere& S) { S.CreerParDefautSelonCours(); });
}

void MaJPointeurRelationClasseMatiere(TBaseXiZYV& ABase, bool AAvecPatienter) {
  const auto supprimer = [&] { SupprimerRelationsClasseMatiereInutilisees(ABase); };
  // The comparison is strict: 700 courses run without the window, 701 with it.
  if (AAvecPatienter && ABase.FCours->NombreArticles() > SeuilCoursPatienceRelationsClasseMatiere)
    Patienter(TexteTraduit(CleTexteRelationClasseMatiere), supprimer);
  else
    supprimer();
  CreerRelationsClasseMatiereParDefaut(ABase);
  // This comes last because the cached weights derive from the relations changed above. It runs
  // even if the creation of the default relations failed, as that answer is not read.
  CreerTablePoidsCours(ABase);
}

}  // namespace nv
