// The teachers matched with the national data (correspondances_gep.h): each timetable teacher with its
// GEP teacher, its discipline following the GEP one, the GEP teachers left and the dangling links.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/internal/correspondances_gep_outils.h"
#include "engine/domain/professeurs.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

using namespace correspondances;

namespace {

// The bits of the import mode under which the teachers are left as they are.
inline constexpr uint32_t ModesImportSansProfesseurs = 0x10 | 0x20 | 0x80;

// An individual number already linked to some teacher of the establishment.
bool IndividuLie(TBaseXiZYV& ABase, const TypeChaineCourte10& AIndividu, uint32_t AEtablissement) {
  TXiRelationProfesseurProfesseurGEP* liens = ABase.FRelationProfesseurProfesseurGEP;
  for (uint32_t lien : liens->NumerosArticles()) {
    TypeRelationProfesseurProfesseurGEP relation;
    TypeProfesseurGEP gep;
    if (Lire(liens, lien, relation) && relation.NumeroIndividuGEP == AIndividu &&
        Lire(ABase.FProfesseurGEP, relation.NumeroProfesseurGEP, gep) && gep.NumeroEtablissementBase == AEtablissement)
      return true;
  }
  return false;
}

// The teacher linked to the GEP teacher through the link service; false when refused.
bool LierProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AProfesseurGEP, const TypeProfesseurGEP& AGEP) {
  uint32_t cree = 0;
  return AppelGarde<IServiceRelationProfesseurProfesseurGEP>(
      ABase, [&](IServiceRelationProfesseurProfesseurGEP& AService) {
        AService.Creer(AProfesseur, AProfesseurGEP, AGEP.NumeroIndividu.VersChaine(), cree);
      });
}

void MarquerProfesseurGEPTraite(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  AppelGarde<IServiceProfesseurGEP>(
      ABase, [&](IServiceProfesseurGEP& AService) { AService.ModifierTraite(AProfesseurGEP, true); });
}

void SupprimerLienProfesseur(TBaseXiZYV& ABase, uint32_t ALien) {
  AppelGarde<IServiceRelationProfesseurProfesseurGEP>(
      ABase, [&](IServiceRelationProfesseurProfesseurGEP& AService) { AService.Supprimer(ALien); });
}

// The teachers with their name and first name, in that order.
std::vector<std::pair<std::pair<std::string, std::string>, uint32_t>> ProfesseursParNom(TBaseXiZYV& ABase) {
  std::vector<std::pair<std::pair<std::string, std::string>, uint32_t>> parNom;
  for (uint32_t numero : Articles(ABase.FProfesseur)) {
    TypeProfesseur prof;
    if (Lire(ABase.FProfesseur, numero, prof))
      parNom.push_back({{prof.Nom.VersChaine(), prof.Prenom.VersChaine()}, numero});
  }
  std::sort(parNom.begin(), parNom.end());
  return parNom;
}

// The GEP teacher of the teacher (ANom: its name and first name): its link in the establishment; else the
// one of the individual number its link without GEP teacher carries; else the one of its name and first
// name whose individual number nobody has, whose sex the teacher's civility then follows. 0 when none.
uint32_t ProfesseurGEPATrouver(TBaseXiZYV& ABase, uint32_t AProfesseur, const std::pair<std::string, std::string>& ANom,
                               uint32_t AEtablissement) {
  TXiProfesseurGEP* profsGEP = ABase.FProfesseurGEP;
  TXiRelationProfesseurProfesseurGEP* liens = ABase.FRelationProfesseurProfesseurGEP;
  uint32_t gep = ProfesseurGEPDuProfesseur(ABase, AProfesseur, AEtablissement);
  const uint32_t lienSansGEP = liens->NumeroArticleDeProfesseurEtProfesseurGEP(AProfesseur, 0);
  TypeRelationProfesseurProfesseurGEP relationSansGEP;
  if (gep == 0 && Lire(liens, lienSansGEP, relationSansGEP))
    gep = profsGEP->NumeroArticleDEtablissementEtNumeroIndividu(AEtablissement, relationSansGEP.NumeroIndividuGEP);
  bool parNomPrenom = false;
  if (gep == 0) {
    for (uint32_t candidat : profsGEP->NumerosArticles()) {
      TypeProfesseurGEP article;
      if (Lire(profsGEP, candidat, article) && article.NumeroEtablissementBase == AEtablissement &&
          article.Nom.VersChaine() == ANom.first && article.Prenom.VersChaine() == ANom.second &&
          !IndividuLie(ABase, article.NumeroIndividu, AEtablissement)) {
        gep = candidat;
        parNomPrenom = true;
        break;
      }
    }
  }
  if (parNomPrenom && profsGEP->AccederParNumero(gep)) {
    const uint32_t civilite = AccederCiviliteDuProfesseurGEPCourant(ABase);
    AppelGarde<IServiceProfesseur>(
        ABase, [&](IServiceProfesseur& AService) { AService.ModifierCivilite(AProfesseur, civilite); });
  }
  return gep;
}

// The teacher's discipline set to the one linked to the GEP discipline, made when there is none.
void SuivreDisciplineGEP(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t ADisciplineGEP) {
  uint32_t discipline = DisciplineDeDisciplineGEP(ABase, ADisciplineGEP);
  TypeDisciplineGEP disciplineGEP;
  if (discipline == 0 && Lire(ABase.FDisciplineGEP, ADisciplineGEP, disciplineGEP) && ABase.FDiscipline) {
    TypeDiscipline modele;
    ABase.FDiscipline->InitialiserArticle(modele);
    modele.Nom = disciplineGEP.Nom.VersChaine();
    modele.NumeroDisciplineGEP = ADisciplineGEP;
    discipline = AppelGardeCreation<IServiceDiscipline>(
        ABase, *ABase.FDiscipline,
        [&](IServiceDiscipline& AService, uint32_t& ACree) { return AService.CreerSurModele(modele, ACree); });
  }
  if (discipline != 0)
    AppelGarde<IServiceProfesseur>(
        ABase, [&](IServiceProfesseur& AService) { AService.ModifierDiscipline(AProfesseur, discipline); });
}

// The teacher's links in the establishment go; the one to the GEP teacher found (0: none) is made anew,
// with the discipline and the processed mark, and a link without GEP teacher still there goes.
void RelierProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AProfesseurGEP, uint32_t AEtablissement) {
  TXiProfesseurGEP* profsGEP = ABase.FProfesseurGEP;
  TXiRelationProfesseurProfesseurGEP* liens = ABase.FRelationProfesseurProfesseurGEP;
  for (uint32_t lien : liens->NumerosArticlesDeProfesseurNumero(AProfesseur)) {
    TypeRelationProfesseurProfesseurGEP relation;
    TypeProfesseurGEP lie;
    if (Lire(liens, lien, relation) && Lire(profsGEP, relation.NumeroProfesseurGEP, lie) &&
        lie.NumeroEtablissementBase == AEtablissement)
      SupprimerLienProfesseur(ABase, lien);
  }
  TypeProfesseurGEP article;
  if (Lire(profsGEP, AProfesseurGEP, article)) {
    LierProfesseur(ABase, AProfesseur, AProfesseurGEP, article);
    if (article.NumeroDiscipline != 0) SuivreDisciplineGEP(ABase, AProfesseur, article.NumeroDiscipline);
    MarquerProfesseurGEPTraite(ABase, AProfesseurGEP);
  }
  if (const uint32_t reste = liens->NumeroArticleDeProfesseurEtProfesseurGEP(AProfesseur, 0); reste != 0)
    SupprimerLienProfesseur(ABase, reste);
}

// The GEP teachers left, linked to a teacher of the same name without a link in the establishment.
void LierProfesseursGEPRestants(TBaseXiZYV& ABase, uint32_t AEtablissement) {
  TXiProfesseurGEP* profsGEP = ABase.FProfesseurGEP;
  for (uint32_t gep : profsGEP->NumerosArticles()) {
    TypeProfesseurGEP article;
    if (!Lire(profsGEP, gep, article) || article.Traite || article.NumeroEtablissementBase != AEtablissement) continue;
    if (!AccederProfesseurParNomPrenom(ABase, article.Nom, article.Prenom)) continue;
    const uint32_t prof = ABase.FProfesseur->NumArticleCourant();
    if (ProfesseurGEPDuProfesseur(ABase, prof, AEtablissement) != 0) continue;
    if (LierProfesseur(ABase, prof, gep, article)) MarquerProfesseurGEPTraite(ABase, gep);
  }
}

// The links whose GEP teacher no longer exists deleted.
void SupprimerLiensProfesseursOrphelins(TBaseXiZYV& ABase) {
  TXiRelationProfesseurProfesseurGEP* liens = ABase.FRelationProfesseurProfesseurGEP;
  TCardinalDynArray orphelins;
  for (uint32_t lien : liens->NumerosArticles()) {
    TypeRelationProfesseurProfesseurGEP relation;
    if (Lire(liens, lien, relation) && relation.NumeroProfesseurGEP != 0 &&
        !ABase.FProfesseurGEP->GetArticle(relation.NumeroProfesseurGEP))
      orphelins.push_back(lien);
  }
  AppelGardeTableau<IServiceRelationProfesseurProfesseurGEP>(
      ABase, orphelins, [&](IServiceRelationProfesseurProfesseurGEP& AService) {
        return AService.SupprimerTableau(orphelins, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
}

}  // namespace

void CorrespondancesProfesseurs(TBaseXiZYV& ABase) {
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  if ((echanges->ModeImportGEP() & ModesImportSansProfesseurs) != 0) return;
  if (!ABase.FProfesseur || !ABase.FProfesseurGEP || !ABase.FRelationProfesseurProfesseurGEP) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  for (const auto& [nom, numero] : ProfesseursParNom(ABase))
    RelierProfesseur(ABase, numero, ProfesseurGEPATrouver(ABase, numero, nom, etablissement), etablissement);
  LierProfesseursGEPRestants(ABase, etablissement);
  SupprimerLiensProfesseursOrphelins(ABase);
}

}  // namespace nv
