// Next school year's forecast seen from the model.
#include "engine/domain/previsionnel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relations_mef_gep.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

namespace {

constexpr uint32_t AucunMinimum = 4294967295u;

TypeDuree DureeEtablissementDuGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case TypeGenreDureePrev::gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case TypeGenreDureePrev::gdpReduite: return ARelation.DureeReduiteEtablissement;
    default: return ARelation.DureeClasseEtablissement;
  }
}

EnsembleCardinal Ensemble(const TCardinalDynArray& ANumeros) {
  EnsembleCardinal ensemble;
  ensemble.AddValues(std::span<const uint32_t>(ANumeros));
  return ensemble;
}

// Visits the numbers with ATable on each (numbers gone meanwhile skipped).
template <class TTable>
bool Visiter(TTable& ATable, const TCardinalDynArray& ANumeros, const TRoutineParcoursPrevisionnel& ARoutine,
             void* ADonnees) {
  for (uint32_t numero : ANumeros) {
    if (!ATable.AccederParNumero(numero)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

// The classes of a forecast teacher: its subject alignment's services', or its children's (each child
// followed once, so that a cycle of links ends).
void ClassesDeProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, EnsembleCardinal& AClasses, EnsembleCardinal& AVus) {
  if (!AVus.Add(AProfesseur)) return;
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  if (!professeur) return;
  if (professeur->FContenu.NumeroAlignementMatiere != 0) {
    if (ABase.FServicePrevisionnel)
      for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(
               professeur->FContenu.NumeroAlignementMatiere))
        AClasses.Add(ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroClassePrev);
    return;
  }
  if (!ABase.FRelationProfesseurPrevisionnel) return;
  for (uint32_t fils : ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur))
    ClassesDeProfesseur(ABase, fils, AClasses, AVus);
}

}  // namespace

namespace {

// What the base's own tables tell of the subject-MEF relations, when the national exchanges have registered nothing:
// the MEFs of the relations of a service's ancestor or of a subject, and the rule of a relation's structure link.
class TRelationsMEFDesTables : public TObjetInterfacable, public virtual IRelationsMEFPrevisionnel {
  NV_CLASSE(TRelationsMEFDesTables, TObjetInterfacable)
 public:
  TRelationsMEFDesTables() : TObjetInterfacable(true) {}
  EnsembleCardinal EnsembleMEFsDeServicePrevNumeroParAncetre(TBaseXiZYV& ABase, uint32_t AService) override {
    EnsembleCardinal mefs;
    if (!ABase.FServicePrevisionnel || !ABase.FRelationServicePrevisionnelMatiereMEF || !ABase.FRelationMatiereMEF)
      return mefs;
    const uint32_t ancetre = ABase.FServicePrevisionnel->NumeroAncetre(AService);
    for (uint32_t r :
         ABase.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ancetre))
      if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r)) mefs.Add(relation->FContenu.NumeroMEF);
    return mefs;
  }
  EnsembleCardinal EnsembleMEFsDeMatiereNumero(TBaseXiZYV& ABase, uint32_t AMatiere) override {
    EnsembleCardinal mefs;
    if (!ABase.FRelationMatiereMEF) return mefs;
    for (uint32_t r : ABase.FRelationMatiereMEF->NumerosArticlesDeMatiereNumero(AMatiere))
      if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r)) mefs.Add(relation->FContenu.NumeroMEF);
    return mefs;
  }
  bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation) override {
    return TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(ABase, ARelation);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IRelationsMEFPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

IPtr<IRelationsMEFPrevisionnel> GetRelationsMEFPrevisionnel() {
  return Supports<IRelationsMEFPrevisionnel>(
      TSingletonDictionnaireExtensions::GetExtension(IRelationsMEFPrevisionnel::IID));
}

IPtr<IRelationsMEFPrevisionnel> RelationsMEFEnregistreesOuDesTables() {
  if (IPtr<IRelationsMEFPrevisionnel> enregistrees = GetRelationsMEFPrevisionnel()) return enregistrees;
  return IPtr<IRelationsMEFPrevisionnel>(static_cast<IRelationsMEFPrevisionnel*>(Creer<TRelationsMEFDesTables>()));
}

// --- Forecast classes ---

uint32_t TClassePrev::NumeroNiveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? classe->FContenu.NumeroNiveau : 0;
}

std::string TClassePrev::StrNom(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? classe->FContenu.Nom : std::string();
}

std::string TClassePrev::StrNiveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* classe = Article(ABase.FClassePrev, ANumero);
  return classe ? StrLibelleNiveauNumero(ABase, classe->FContenu.NumeroNiveau) : std::string();
}

uint32_t TClassePrev::Effectif(TBaseXiZYV& ABase, uint32_t ANumero) {
  return ABase.FRelationClassePrevMef ? ABase.FRelationClassePrevMef->EffectifDeLaClassePrevNumero(ANumero) : 0;
}

EnsembleCardinal TClassePrev::EnsembleClassesPrevDuNiveau(TBaseXiZYV& ABase, uint32_t ANumeroNiveau) {
  EnsembleCardinal classes;
  if (!ABase.FClassePrev) return classes;
  const uint32_t vide = ABase.FClassePrev->NumeroArticleVide();
  const TCardinalDynArray numeros = ANumeroNiveau == 0
                                        ? ABase.FClassePrev->NumerosArticles()
                                        : ABase.FClassePrev->NumerosArticlesDeNiveauNumero(ANumeroNiveau);
  for (uint32_t numero : numeros)
    if (numero != vide) classes.Add(numero);
  return classes;
}

uint32_t TClassePrev::NombreClassesPrevNiveauNumero(TBaseXiZYV& ABase, uint32_t ANumeroNiveau) {
  return static_cast<uint32_t>(EnsembleClassesPrevDuNiveau(ABase, ANumeroNiveau).Count());
}

std::string TClassePrev::StrNomsParRangNom(TBaseXiZYV& ABase, const TCardinalDynArray& ANumeros,
                                           const std::string& ASeparateur) {
  if (!ABase.FClassePrev) return {};
  TXiClassePrev& classes = *ABase.FClassePrev;
  EnsembleCardinal rangs;
  for (uint32_t numero : ANumeros)
    if (classes.Existe(numero)) rangs.Add(classes.FIndexParNom->RangDuNumero(numero));
  std::string texte;
  bool premier = true;
  for (uint32_t rang : rangs.ToArray()) {
    if (!premier) texte += ASeparateur;
    premier = false;
    texte += StrNom(ABase, classes.FIndexParNom->NumeroDuRang(rang));
  }
  return texte;
}

// --- Forecast services ---

uint32_t TServicePrevisionnel::Niveau(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::NumeroNiveau(ABase, service->FContenu.NumeroClassePrev) : 0;
}

EnsembleCardinal TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(TBaseXiZYV& ABase,
                                                                          uint32_t ANumeroClassePrev) {
  return ABase.FServicePrevisionnel
             ? Ensemble(ABase.FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
             : EnsembleCardinal();
}

uint32_t TServicePrevisionnel::RemplirTableauDeServicesPourModificationRelationMatiereMEFNumero(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t ANumeroRelation) {
  ATableau.clear();
  if (!ABase.FRelationServicePrevisionnelMatiereMEF) return 0;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *ABase.FRelationServicePrevisionnelMatiereMEF;
  for (uint32_t service : liens.NumerosServicePrevsDeRelationMatiereMEFNumero(ANumeroRelation))
    if (liens.LeServiceEstConformeALaRelationMatiereMefNumero(service, ANumeroRelation)) ATableau.push_back(service);
  return static_cast<uint32_t>(ATableau.size());
}

uint32_t TServicePrevisionnel::ValeurEffectifReduit(TBaseXiZYV& ABase, uint32_t ANumero) {
  if (!ABase.FServicePrevisionnel || !ABase.FRelationServicePrevisionnelMatiereMEF || !ABase.FRelationMatiereMEF ||
      !ABase.FServicePrevisionnel->Existe(ANumero))
    return 0;
  const uint32_t ancetre = ABase.FServicePrevisionnel->NumeroAncetre(ANumero);
  uint32_t minimum = AucunMinimum;
  for (uint32_t r :
       ABase.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ancetre))
    if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r))
      minimum = std::min(minimum, relation->FContenu.EffectifParGroupe);
  return minimum == AucunMinimum ? 0 : minimum;
}

uint32_t TServicePrevisionnel::ValeurEffectifClasseMEF(TBaseXiZYV& ABase, uint32_t ANumero) {
  IPtr<IRelationsMEFPrevisionnel> relations = GetRelationsMEFPrevisionnel();
  if (!relations || !ABase.FMEF) return 0;
  uint32_t minimum = AucunMinimum;
  for (uint32_t m : relations->EnsembleMEFsDeServicePrevNumeroParAncetre(ABase, ANumero).ToArray())
    if (const auto* mef = ABase.FMEF->GetArticle(m)) minimum = std::min(minimum, mef->FContenu.EffectifParClasse);
  return minimum == AucunMinimum ? 0 : minimum;
}

uint32_t TServicePrevisionnel::ValeurEffectifClasse(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::Effectif(ABase, service->FContenu.NumeroClassePrev) : 0;
}

std::string TServicePrevisionnel::StrClassePrev(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TClassePrev::StrNom(ABase, service->FContenu.NumeroClassePrev) : std::string();
}

std::string TServicePrevisionnel::StrMatiere(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TMatiere::StrLibelle(ABase, service->FContenu.NumeroMatiere) : std::string();
}

std::string TServicePrevisionnel::StrDureeDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreDureePrev AGenre) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  if (!service) return {};
  switch (AGenre) {
    case TypeGenreDureePrev::gdpClasse: return TOutilDuree::DureeEnChaine(service->FContenu.DureeClasse);
    case TypeGenreDureePrev::gdpDedoublee: return TOutilDuree::DureeEnChaine(service->FContenu.DureeDedoublee);
    case TypeGenreDureePrev::gdpReduite: return TOutilDuree::DureeEnChaine(service->FContenu.DureeReduite);
  }
  return {};
}

std::string TServicePrevisionnel::StrDureeEleve(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* service = Article(ABase.FServicePrevisionnel, ANumero);
  return service ? TOutilDuree::DureeEnChaine(TXiServicePrevisionnel::Duree(service->FContenu)) : std::string();
}

uint32_t TRelationStructureServiceClassePrev::NumeroRelationStructureServiceClassePrevParStructureEtService(
    TBaseXiZYV& ABase, uint32_t AStructure, uint32_t AService) {
  return ABase.FRelationStructureServiceClassePrev
             ? ABase.FRelationStructureServiceClassePrev
                   ->NumeroArticleDeRelationsStructureServiceClasseParStructureEtService(AStructure, AService)
             : 0;
}

uint32_t TRelationStructureServiceClassePrev::NumeroPremierServicePrevDeStructureNumero(TBaseXiZYV& ABase,
                                                                                        uint32_t AStructure) {
  if (!ABase.FRelationStructureServiceClassePrev) return 0;
  const TCardinalDynArray services =
      ABase.FRelationStructureServiceClassePrev->NumerosServicesDeStructureNumero(AStructure);
  return services.empty() ? 0 : services.front();
}

bool TRelationStructureMatiereMEF::ExisteStructurePRVConformeAvecRelationMatiereMEFNumero(
    TBaseXiZYV& ABase, uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& ALien, uint32_t& AStructure) {
  ALien = 0;
  AStructure = 0;
  const auto* relation = Article(ABase.FRelationMatiereMEF, ARelation);
  if (!relation || !ABase.FRelationStructureMatiereMEF || !ABase.FStructurePRV) return false;
  if (!(DureeEtablissementDuGenre(relation->FContenu, AGenre) > TypeDuree{})) return false;
  TXiRelationStructureMatiereMEF& liens = *ABase.FRelationStructureMatiereMEF;
  for (uint32_t lien : liens.NumerosArticlesDeRelationMatiereMEFNumero(ARelation)) {
    const uint32_t structure = liens.GetArticle(lien)->FContenu.NumeroStructure;
    const auto* article = ABase.FStructurePRV->GetArticle(structure);
    if (article && article->FContenu.GenreDuree == AGenre) {
      ALien = lien;
      AStructure = structure;
      return true;
    }
  }
  return false;
}

EnsembleCardinal TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(TBaseXiZYV& ABase,
                                                                                           uint32_t ARelation) {
  return ABase.FRelationStructureMatiereMEF
             ? Ensemble(ABase.FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(ARelation))
             : EnsembleCardinal();
}

EnsembleCardinal TRelationStructureMatiereMEF::EnsembleStructurePRVDeRelationMatiereMEFNumero(TBaseXiZYV& ABase,
                                                                                              uint32_t ARelation) {
  return ABase.FRelationStructureMatiereMEF
             ? Ensemble(ABase.FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(ARelation))
             : EnsembleCardinal();
}

EnsembleCardinal
TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(
    TBaseXiZYV& ABase, uint32_t AService) {
  return ABase.FRelationServicePrevisionnelMatiereMEF
             ? Ensemble(ABase.FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(AService))
             : EnsembleCardinal();
}

uint32_t TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
    TBaseXiZYV& ABase, uint32_t AStructure, TypeGenreStructure AGenre, TCardinalDynArray& ATableau) {
  ATableau.clear();
  if (!ABase.FRelationDisciplineStructurePRV) return 0;
  std::vector<std::pair<uint32_t, uint32_t>> parRang;  // (rank, link)
  for (uint32_t lien : ABase.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AStructure)) {
    const auto* article = Article(ABase.FRelationDisciplineStructurePRV, lien);
    if (article && article->FContenu.GenreStructure == AGenre)
      parRang.emplace_back(article->FContenu.IndiceStructure, lien);
  }
  std::sort(parRang.begin(), parRang.end());
  for (const auto& [rang, lien] : parRang) ATableau.push_back(lien);
  return static_cast<uint32_t>(ATableau.size());
}

EnsembleCardinal TRelationDisciplineStructurePRV::EnsembleRelationsDisciplineStructurePRVDeStructurePRVNumero(
    TBaseXiZYV& ABase, uint32_t AStructure) {
  return ABase.FRelationDisciplineStructurePRV
             ? Ensemble(ABase.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AStructure))
             : EnsembleCardinal();
}

uint32_t TStructurePRV::NombreStructureDuGenre(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreStructure AGenre) {
  return ABase.FStructurePRV ? ABase.FStructurePRV->NombreStructureDuGenre(ANumero, AGenre) : 0;
}

uint32_t TStructurePRV::Effectif(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* structure = Article(ABase.FStructurePRV, ANumero);
  if (!structure || !ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return 0;
  uint32_t total = 0;
  for (uint32_t r : ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(ANumero)) {
    const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r);
    if (relation && DureeEtablissementDuGenre(relation->FContenu, structure->FContenu.GenreDuree) > TypeDuree{})
      total += relation->FContenu.Effectif;
  }
  return total;
}

uint32_t TStructurePRV::EffectifParClasse(TBaseXiZYV& ABase, uint32_t ANumero) {
  uint32_t minimum = AucunMinimum;
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FMEF) return minimum;
  for (uint32_t m : ABase.FRelationStructureMatiereMEF->NumerosMEFDeStructurePRVNumero(ANumero))
    if (const auto* mef = ABase.FMEF->GetArticle(m)) minimum = std::min(minimum, mef->FContenu.EffectifParClasse);
  return minimum;
}

uint32_t TStructurePRV::EffectifParGroupe(TBaseXiZYV& ABase, uint32_t ANumero) {
  uint32_t minimum = AucunMinimum;
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return minimum;
  for (uint32_t r : ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(ANumero))
    if (const auto* relation = ABase.FRelationMatiereMEF->GetArticle(r))
      minimum = std::min(minimum, relation->FContenu.EffectifParGroupe);
  return minimum;
}

bool TStructurePRV::NiveauStructurePRVConforme(TBaseXiZYV& ABase, uint32_t ANumero,
                                               IRelationsMEFPrevisionnel* ARelations) {
  const auto* structure = Article(ABase.FStructurePRV, ANumero);
  const auto* courante = Courant(ABase.FStructurePRV);
  IPtr<IRelationsMEFPrevisionnel> relations =
      ARelations ? IPtr<IRelationsMEFPrevisionnel>(ARelations) : RelationsMEFEnregistreesOuDesTables();
  if (!structure || !courante || !relations || !ABase.FMEF) return false;
  for (uint32_t m : relations->EnsembleMEFsDeMatiereNumero(ABase, courante->FContenu.NumeroMatiere).ToArray()) {
    const auto* mef = ABase.FMEF->GetArticle(m);
    if (mef && mef->FContenu.NumeroNiveau == structure->FContenu.NumeroNiveau) return true;
  }
  return false;
}

// --- Walks ---

bool ParcoursAlignementsMatiereDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                                const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  if (!ABase.FAlignementMatierePrevisionnel) return false;
  TXiAlignementMatierePrevisionnel& alignements = *ABase.FAlignementMatierePrevisionnel;
  const TCardinalDynArray numeros = alignements.NumerosArticlesDAlignementPrevNumero(AAlignement);
  TSauvegardeCourants sauvegarde{&alignements};
  return Visiter(alignements, numeros, ARoutine, ADonnees);
}

bool ParcoursServicesDeAlignementMatiere(TBaseXiZYV& ABase, uint32_t AAlignementMatiere,
                                         const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  if (!ABase.FServicePrevisionnel || AAlignementMatiere == 0) return false;
  TXiServicePrevisionnel& services = *ABase.FServicePrevisionnel;
  const TCardinalDynArray numeros = services.NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere);
  TSauvegardeCourants sauvegarde{&services};
  return Visiter(services, numeros, ARoutine, ADonnees);
}

bool ParcoursServicesDeAlignementPrev(TBaseXiZYV& ABase, uint32_t AAlignement,
                                      const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  return ParcoursAlignementsMatiereDeAlignementPrev(
      ABase, AAlignement,
      [&](void* ADonneesRoutine) {
        return ParcoursServicesDeAlignementMatiere(ABase, ABase.FAlignementMatierePrevisionnel->NumArticleCourant(),
                                                   ARoutine, ADonneesRoutine);
      },
      ADonnees);
}

bool ParcoursServicesDeAlignementPrevCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees) {
  return ABase.FAlignementPrevisionnel &&
         ParcoursServicesDeAlignementPrev(ABase, ABase.FAlignementPrevisionnel->NumArticleCourant(), ARoutine,
                                          ADonnees);
}

bool ParcoursServicesDuCoursPrevisionnelCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                void* ADonnees) {
  const auto* cours = Courant(ABase.FCoursPrevisionnel);
  if (!cours || !ABase.FServicePrevisionnel) return false;
  if (cours->FContenu.NumeroAlignementPrev != 0)
    return ParcoursServicesDeAlignementPrev(ABase, cours->FContenu.NumeroAlignementPrev, ARoutine, ADonnees);
  TSauvegardeCourants sauvegarde{ABase.FServicePrevisionnel};
  return Visiter(*ABase.FServicePrevisionnel, {cours->FContenu.NumeroServicePrev}, ARoutine, ADonnees);
}

bool ParcoursServicesAlignesDuServiceCourant(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                             void* ADonnees) {
  const auto* service = Courant(ABase.FServicePrevisionnel);
  if (!service || service->FContenu.NumeroAlignementMatiere == 0 || !ABase.FAlignementMatierePrevisionnel ||
      !ABase.FAlignementPrevisionnel)
    return false;
  const auto* alignementMatiere =
      ABase.FAlignementMatierePrevisionnel->GetArticle(service->FContenu.NumeroAlignementMatiere);
  if (!alignementMatiere) return false;
  const uint32_t alignement = alignementMatiere->FContenu.NumeroAlignementPrev;
  TSauvegardeCourants sauvegarde{ABase.FAlignementMatierePrevisionnel, ABase.FAlignementPrevisionnel};
  ABase.FAlignementMatierePrevisionnel->AccederParNumero(service->FContenu.NumeroAlignementMatiere);
  ABase.FAlignementPrevisionnel->AccederParNumero(alignement);
  return ParcoursServicesDeAlignementPrev(ABase, alignement, ARoutine, ADonnees);
}

bool ParcoursRelationsMatiereMEFDeStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            const TRoutineParcoursPrevisionnel& ARoutine, void* ADonnees) {
  if (!ABase.FRelationStructureMatiereMEF || !ABase.FRelationMatiereMEF) return false;
  const TCardinalDynArray relations =
      ABase.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(AStructure);
  TSauvegardeCourants sauvegarde{ABase.FRelationMatiereMEF};
  return Visiter(*ABase.FRelationMatiereMEF, relations, ARoutine, ADonnees);
}

bool ParcoursRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase, const TRoutineParcoursPrevisionnel& ARoutine,
                                                    void* ADonnees) {
  return ABase.FStructurePRV &&
         ParcoursRelationsMatiereMEFDeStructure(ABase, ABase.FStructurePRV->NumArticleCourant(), ARoutine, ADonnees);
}

uint32_t NombreRelationsMatiereMEFDeStructureCourante(TBaseXiZYV& ABase) {
  if (!ABase.FStructurePRV || !ABase.FRelationStructureMatiereMEF) return 0;
  return static_cast<uint32_t>(
      ABase.FRelationStructureMatiereMEF
          ->NumerosRelationsMatiereMEFDeStructureNumero(ABase.FStructurePRV->NumArticleCourant())
          .size());
}

IPtr<IServiceRelationStructureMatiereMEF> GetServiceRelationStructureMatiereMEF(TBaseXiZYV& ABase) {
  return ABase.GetService<IServiceRelationStructureMatiereMEF>();
}

bool CreerRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t AStructure, uint32_t ARelation) {
  IPtr<IServiceRelationStructureMatiereMEF> service = GetServiceRelationStructureMatiereMEF(ABase);
  if (!service) return false;
  uint32_t cree = 0;
  try {
    service->Creer(AStructure, ARelation, cree);
  } catch (const std::exception&) {
    return false;
  }
  if (ABase.FRelationStructureMatiereMEF && cree != 0) ABase.FRelationStructureMatiereMEF->AccederParNumero(cree);
  return true;
}

bool DetacherStructuresDeRelationsStructureMatiereMEF(TBaseXiZYV& ABase, const TCardinalDynArray& ALiens) {
  if (ALiens.empty()) return true;
  IPtr<IServiceRelationStructureMatiereMEF> service = GetServiceRelationStructureMatiereMEF(ABase);
  if (!service) return false;
  try {
    IPtr<IResultat> resultat =
        service->DetacherStructureTableau(ALiens, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    return !resultat || !resultat->GetEstUneErreur();
  } catch (const std::exception&) {
    return false;
  }
}

void RattacherRelationsMatiereMEFAStructure(TBaseXiZYV& ABase, uint32_t AStructure,
                                            IRelationsMEFPrevisionnel* ARelations) {
  const auto* article = Article(ABase.FStructurePRV, AStructure);
  IPtr<IRelationsMEFPrevisionnel> relations =
      ARelations ? IPtr<IRelationsMEFPrevisionnel>(ARelations) : RelationsMEFEnregistreesOuDesTables();
  if (!article || !ABase.FMEF || !ABase.FRelationMatiereMEF) return;
  const TypeStructurePRV structure = article->FContenu;
  TypeMEF masque{};
  masque.NumeroNiveau = structure.NumeroNiveau;
  // The MEFs of the structure's level, by code.
  for (uint32_t mef : ABase.FMEF->FIndexParsParNiveauEtCode->TrouverNumeros(masque, 1).ToArray())
    for (uint32_t r : ABase.FRelationMatiereMEF->NumerosArticlesDeMEFNumero(mef)) {
      const TypeRelationMatiereMEF& relation = ABase.FRelationMatiereMEF->GetArticle(r)->FContenu;
      if (relation.NumeroMatiere != structure.NumeroMatiere || relation.ModaliteDElection != structure.Modalite)
        continue;
      if (relations && relations->DoitAvoirUneRelationStructureMatiereMEF(ABase, r))
        CreerRelationStructureMatiereMEF(ABase, AStructure, r);
    }
}

uint32_t NumeroPonderationNeutre(TBaseXiZYV& ABase) {
  return ABase.FPonderation ? ABase.FPonderation->NumeroPonderationNeutre() : 0;
}

// --- Forecast courses ---

void TCoursPrevisionnel::ReinitialiserCoursPrevisionnel(TypeCoursPrevisionnel& ACours) {
  ACours.ListeCompositions.Clear();
}

uint32_t TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(TBaseXiZYV& ABase, uint32_t AAlignementMatiere) {
  const auto* alignement = Article(ABase.FAlignementMatierePrevisionnel, AAlignementMatiere);
  return alignement && ABase.FCoursPrevisionnel ? ABase.FCoursPrevisionnel->NumeroArticleParServiceEtAlignement(
                                                      0, alignement->FContenu.NumeroAlignementPrev)
                                                : 0;
}

bool TCoursPrevisionnel::CompositionCompatible(const TypeCoursPrevisionnel& ACours,
                                               const TypeCompositionCoursPrev& AComposition, int32_t& APosition) {
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i)
    if (CompositionsCompatibles(compositions.GetItem(i), AComposition)) {
      APosition = i;
      return true;
    }
  APosition = -1;
  return false;
}

bool TCoursPrevisionnel::AjouterComposition(TypeCoursPrevisionnel& ACours,
                                            const TypeCompositionCoursPrev& AComposition) {
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > TypeDuree{})) return false;
  int32_t position = -1;
  if (CompositionCompatible(ACours, AComposition, position)) {
    TypeCompositionCoursPrev composition = ACours.ListeCompositions.GetItem(position);
    composition.NombreCours += AComposition.NombreCours;
    ACours.ListeCompositions.SetItem(position, composition);
  } else {
    ACours.ListeCompositions.Add(AComposition);
  }
  return true;
}

bool TCoursPrevisionnel::CoursPrevisionnelLieAuNiveau(TBaseXiZYV& ABase, uint32_t ACours, uint32_t ANiveau) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  if (!cours || !ABase.FServicePrevisionnel) return false;
  for (uint32_t s :
       ABase.FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(cours->FContenu.NumeroAlignementPrev)) {
    const auto* classe =
        Article(ABase.FClassePrev, ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroClassePrev);
    if (classe && classe->FContenu.NumeroNiveau == ANiveau) return true;
  }
  return false;
}

TypeDuree TCoursPrevisionnel::DureeHebdomadaire(const TypeCoursPrevisionnel& ACours) {
  TypeDuree total{};
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    const TypeCompositionCoursPrev& composition = compositions.GetItem(i);
    if (composition.NombreCours == 0) continue;
    TypeDuree duree = composition.DureeCours * static_cast<double>(composition.NombreCours);
    if (composition.Dedoublement) duree = duree * 2.0;
    total = total + duree;
  }
  return total;
}

TypeDuree TCoursPrevisionnel::DureeHebdomadaire(TBaseXiZYV& ABase, uint32_t ACours) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  return cours ? DureeHebdomadaire(cours->FContenu) : TypeDuree{};
}

std::string TCoursPrevisionnel::StrDecompositionCours(const TypeCoursPrevisionnel& ACours,
                                                      const std::string& ASeparateur) {
  std::string texte;
  bool premiere = true;
  const TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    const TypeCompositionCoursPrev& composition = compositions.GetItem(i);
    if (composition.NombreCours == 0) continue;
    if (!premiere) texte += ASeparateur;
    premiere = false;
    std::string duree = TOutilDuree::DureeEnChaine(composition.DureeCours);
    if (duree.size() >= 2 && duree.compare(duree.size() - 2, 2, "00") == 0) duree.resize(duree.size() - 2);
    texte +=
        std::to_string(composition.Dedoublement ? 2 * composition.NombreCours : composition.NombreCours) + "*" + duree;
    if (composition.Quinzaine) texte += "(Q)";
  }
  return texte;
}

std::string TCoursPrevisionnel::StrDecompositionCours(TBaseXiZYV& ABase, uint32_t ACours,
                                                      const std::string& ASeparateur) {
  const auto* cours = Article(ABase.FCoursPrevisionnel, ACours);
  return cours ? StrDecompositionCours(cours->FContenu, ASeparateur) : std::string();
}

EnsembleCardinal TCoursPrevisionnel::EnsembleDAlignementPrevisionnelNumero(TBaseXiZYV& ABase, uint32_t AAlignement) {
  return ABase.FCoursPrevisionnel
             ? Ensemble(ABase.FCoursPrevisionnel->NumerosArticlesDAlignementPrevNumero(AAlignement))
             : EnsembleCardinal();
}

EnsembleCardinal TCoursPrevisionnel::EnsembleDeNiveauNumero(TBaseXiZYV& ABase, uint32_t ANiveau) {
  return ABase.FCoursPrevisionnel ? Ensemble(ABase.FCoursPrevisionnel->NumerosArticlesDeNiveauNumero(ANiveau))
                                  : EnsembleCardinal();
}

void CalculerCompositionsParDefaut(TypeDuree ADuree, TypeDuree ADureeSequence, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement) {
  TypeListeCompositionCoursPrev& compositions = ACours.ListeCompositions;
  compositions.Clear();
  if (!(ADuree > TypeDuree{})) return;
  auto ajouter = [&](uint32_t ANombre, TypeDuree ALongueur) {
    compositions.Add(TypeCompositionCoursPrev{ANombre, ALongueur, false, ADedoublement});
  };
  const TypeDuree u = ADureeSequence;
  // A grid without a sequence length has no pattern to follow: the whole duration in one course.
  if (!(u > TypeDuree{}) || ADuree < u * 2.0) {
    ajouter(1, ADuree);
    return;
  }
  TypeDuree reste{};
  if (ADuree >= u * 8.0) {
    uint32_t fois = static_cast<uint32_t>(std::floor(ADuree / (u * 3.0)));
    if (ADuree >= u * (3.0 * (fois + 1))) ++fois;  // against a quotient just under a whole number
    while (fois > 0 && ADuree < u * (3.0 * fois)) --fois;
    ajouter(fois, u * 3.0);
    reste = ADuree - u * (3.0 * fois);
    if (reste > TypeDuree{}) ajouter(1, reste);
    return;
  }
  struct Motif {
    double Jusqua;
    uint32_t NombreU, Nombre2U;
  };
  static constexpr Motif motifs[] = {{3, 1, 0}, {4, 2, 0}, {5, 3, 0}, {6, 2, 1}, {7, 3, 1}, {8, 2, 2}};
  for (const Motif& motif : motifs) {
    if (!(ADuree < u * motif.Jusqua)) continue;
    ajouter(motif.NombreU, u);
    if (motif.Nombre2U != 0) ajouter(motif.Nombre2U, u * 2.0);
    reste = ADuree - u * static_cast<double>(motif.NombreU + 2 * motif.Nombre2U);
    break;
  }
  if (!(reste > TypeDuree{})) return;
  if (reste == u) {
    TypeCompositionCoursPrev premiere = compositions.GetItem(0);
    ++premiere.NombreCours;
    compositions.SetItem(0, premiere);
  } else {
    ajouter(1, reste);
  }
}

void CalculerCompositionsParDefaut(TBaseXiZYV& ABase, TypeDuree ADuree, TypeCoursPrevisionnel& ACours,
                                   bool ADedoublement) {
  const auto* grille = ABase.FParametresGrille;
  CalculerCompositionsParDefaut(ADuree, grille ? grille->DureeSequence() : TypeDuree{}, ACours, ADedoublement);
}

void FusionnerCompositionsDeCoursPrevisionnels(const TypeCoursPrevisionnel& ACours1,
                                               const TypeCoursPrevisionnel& ACours2,
                                               const TypeCoursPrevisionnel& ACours3, TypeCoursPrevisionnel& ACible) {
  // Read the sources before the target is emptied: the target may be one of them.
  std::vector<TypeCompositionCoursPrev> compositions;
  for (const TypeCoursPrevisionnel* cours : {&ACours1, &ACours2, &ACours3})
    for (int32_t i = 0; i < cours->ListeCompositions.Count(); ++i)
      compositions.push_back(cours->ListeCompositions.GetItem(i));
  ACible.ListeCompositions.Clear();
  for (const TypeCompositionCoursPrev& composition : compositions)
    TCoursPrevisionnel::AjouterComposition(ACible, composition);
}

void SupprimerCoursPrevisionnelsDeServicesAlignes(TBaseXiZYV& ABase, bool& ASupprime) {
  if (!ABase.FCoursPrevisionnel || !ABase.FServicePrevisionnel) return;
  IPtr<IServiceCoursPrevisionnel> service = ABase.GetService<IServiceCoursPrevisionnel>();
  if (!service) return;
  TXiCoursPrevisionnel& cours = *ABase.FCoursPrevisionnel;
  TCardinalDynArray alignes;
  for (uint32_t numero : cours.FIndexCreation->NumerosArticles())
    if (cours.GetArticle(numero)->FContenu.NumeroAlignementPrev != 0) alignes.push_back(numero);
  TSauvegardeCourants sauvegarde{&cours};
  for (uint32_t numero : alignes) {
    if (!cours.AccederParNumero(numero)) continue;
    TCardinalDynArray services;
    ParcoursServicesDuCoursPrevisionnelCourant(ABase, [&](void*) {
      services.push_back(ABase.FServicePrevisionnel->NumArticleCourant());
      return false;
    });
    for (uint32_t s : services) {
      const uint32_t propre = cours.NumeroArticleParServiceEtAlignement(s, 0);
      if (propre == 0) continue;
      service->Supprimer(propre);
      ASupprime = true;
    }
  }
}

// --- Forecast teachers ---

uint32_t TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(TBaseXiZYV& ABase,
                                                                                       uint32_t AAlignementMatiere) {
  return ABase.FProfesseurPrevisionnel
             ? static_cast<uint32_t>(
                   ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere).size())
             : 0;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseurPrevisionnelDeServicePrevNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t AService) {
  const auto* service = Article(ABase.FServicePrevisionnel, AService);
  if (!service || !ABase.FProfesseurPrevisionnel || service->FContenu.NumeroAlignementMatiere == 0) return {};
  return Ensemble(ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(
      service->FContenu.NumeroAlignementMatiere));
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleRangsClassesPrevParNom(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  EnsembleCardinal classes, vus, rangs;
  ClassesDeProfesseur(ABase, AProfesseur, classes, vus);
  if (!ABase.FClassePrev) return rangs;
  for (uint32_t classe : classes.ToArray())
    if (ABase.FClassePrev->Existe(classe)) rangs.Add(ABase.FClassePrev->FIndexParNom->RangDuNumero(classe));
  return rangs;
}

std::string TProfesseurPrevisionnel::StrNomClassesPrev(TBaseXiZYV& ABase, uint32_t AProfesseur,
                                                       const std::string& ASeparateur) {
  std::string texte;
  bool premier = true;
  for (uint32_t rang : EnsembleRangsClassesPrevParNom(ABase, AProfesseur).ToArray()) {
    if (!premier) texte += ASeparateur;
    premier = false;
    texte += TClassePrev::StrNom(ABase, ABase.FClassePrev->FIndexParNom->NumeroDuRang(rang));
  }
  return texte;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  EnsembleCardinal cours;
  const TCardinalDynArray fils = ABase.FRelationProfesseurPrevisionnel
                                     ? ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur)
                                     : TCardinalDynArray();
  for (uint32_t p : fils.empty() ? TCardinalDynArray{AProfesseur} : fils)
    if (const uint32_t c = NumeroCoursPrevisionnel(ABase, p); c != 0) cours.Add(c);
  return cours;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleServicesPrevDeProfSouhaite(TBaseXiZYV& ABase,
                                                                             uint32_t AProfesseurSouhaite) {
  EnsembleCardinal services;
  if (!ABase.FProfesseurPrevisionnel || !ABase.FServicePrevisionnel) return services;
  for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDeProfSouhaiteNumero(AProfesseurSouhaite)) {
    const uint32_t alignement = ABase.FProfesseurPrevisionnel->GetArticle(p)->FContenu.NumeroAlignementMatiere;
    if (alignement == 0) continue;
    for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignement)) services.Add(s);
  }
  return services;
}

uint32_t TProfesseurPrevisionnel::NumeroAlignementPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  const auto* alignement =
      professeur ? Article(ABase.FAlignementMatierePrevisionnel, professeur->FContenu.NumeroAlignementMatiere)
                 : nullptr;
  return alignement ? alignement->FContenu.NumeroAlignementPrev : 0;
}

uint32_t TProfesseurPrevisionnel::NumeroCoursPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const auto* professeur = Article(ABase.FProfesseurPrevisionnel, AProfesseur);
  return professeur && professeur->FContenu.NumeroAlignementMatiere != 0
             ? TCoursPrevisionnel::NumeroCoursParAlignementMatierePrev(ABase,
                                                                       professeur->FContenu.NumeroAlignementMatiere)
             : 0;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeClassePrevNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t AClassePrev) {
  EnsembleCardinal professeurs;
  if (!ABase.FServicePrevisionnel || !ABase.FProfesseurPrevisionnel) return professeurs;
  for (uint32_t s : ABase.FServicePrevisionnel->NumerosArticlesDeClassePrevNumero(AClassePrev)) {
    const uint32_t alignement = ABase.FServicePrevisionnel->GetArticle(s)->FContenu.NumeroAlignementMatiere;
    if (alignement == 0) continue;
    for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignement))
      professeurs.Add(p);
  }
  return professeurs;
}

EnsembleCardinal TProfesseurPrevisionnel::EnsembleProfesseursPrevisionnelDeDisciplineNumero(TBaseXiZYV& ABase,
                                                                                            uint32_t ADiscipline,
                                                                                            bool AAvecLesFils) {
  EnsembleCardinal professeurs;
  if (!ABase.FProfesseurPrevisionnel) return professeurs;
  for (uint32_t p : ABase.FProfesseurPrevisionnel->NumerosArticlesDeDisciplineNumero(ADiscipline)) {
    const bool estFils = ABase.FRelationProfesseurPrevisionnel &&
                         ABase.FRelationProfesseurPrevisionnel->NumeroArticleDeFilsNumero(p) != 0;
    if (AAvecLesFils || !estFils) professeurs.Add(p);
  }
  return professeurs;
}

uint32_t TRelationProfesseurPrevisionnel::NumeroRelationParPereEtFils(TBaseXiZYV& ABase, uint32_t APere,
                                                                      uint32_t AFils) {
  return ABase.FRelationProfesseurPrevisionnel
             ? ABase.FRelationProfesseurPrevisionnel->NumeroArticleDePereEtFils(APere, AFils)
             : 0;
}

uint32_t TRelationProfesseurPrevisionnel::NombreFilsDeProfesseurPrevisionnel(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return ABase.FRelationProfesseurPrevisionnel
             ? static_cast<uint32_t>(
                   ABase.FRelationProfesseurPrevisionnel->NumerosArticlesDePereNumero(AProfesseur).size())
             : 0;
}

uint32_t TRelationProfesseurPrevisionnel::RemplirTableauDeProfesseursPrevisionnelDeTousLesFilsDeProfesseurPrevisionnel(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t AProfesseur) {
  if (ABase.FRelationProfesseurPrevisionnel)
    for (uint32_t fils : ABase.FRelationProfesseurPrevisionnel->NumerosFilssDePereNumero(AProfesseur))
      ATableau.push_back(fils);
  return static_cast<uint32_t>(ATableau.size());
}

uint32_t TRelationProfesseurPrevisionnel::RemplirTableauDeRelationsDeProfesseurPrevisionnelPere(
    TBaseXiZYV& ABase, TCardinalDynArray& ATableau, uint32_t AProfesseur) {
  if (ABase.FRelationProfesseurPrevisionnel) {
    TCardinalDynArray relations = ABase.FRelationProfesseurPrevisionnel->NumerosArticlesDePereNumero(AProfesseur);
    std::sort(relations.begin(), relations.end());
    ATableau.insert(ATableau.end(), relations.begin(), relations.end());
  }
  return static_cast<uint32_t>(ATableau.size());
}

}  // namespace nv
