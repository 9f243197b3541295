// The relation and reference helpers of the imports and conversions (aides_imports.h).
#include <vector>

#include "engine/domain/eleves_responsables.h"
#include "kernel/xi_courant.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/courants_sauves.h"

namespace nv {

namespace {

using GAidesImportsRelations = TypeGenreRessource;

// The subject of the base associated with a GEP subject: the first subject linked to it (0 when none).
uint32_t MatiereAssocieeALaMatiereGEP(TBaseXiZYV& ABase, uint32_t AMatiereGEP) {
  const TCardinalDynArray matieres = ABase.FRelationMatiereMatiereGEP->NumerosMatieresDeMatiereGEPNumero(AMatiereGEP);
  return matieres.empty() ? 0 : matieres.front();
}

}  // namespace

void SupprimerRelationRessourceEleveSiExistante(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                uint32_t ANumeroEleve, bool AGestionParEleve) {
  if (AGenre != GAidesImportsRelations::Classe && AGenre != GAidesImportsRelations::PartieDivision) return;
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiCourant* table = base.TableDuGenreRessource(AGenre);
  if (!table) return;
  TCourantsSauves courants{table, base.FEleve};
  table->AccederParNumero(ANumeroRessource);
  base.FEleve->AccederParNumero(ANumeroEleve);
  if (AccederRelationRessourceEleve(base, AGenre, ANumeroRessource, ANumeroEleve))
    SupprimerViaServiceRelationRessourceEleveCourant(AGestionParEleve, false, true);
}

void SupprimerClassesDeEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  const uint32_t eleve = base.FEleve->NumArticleCourant();
  TCardinalDynArray liens;
  ParcoursClassesDEleve(base, eleve, [&]() {
    const uint32_t lien = base.FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(
        GAidesImportsRelations::Classe, base.FClasse->NumArticleCourant(), eleve);
    if (lien != 0) liens.push_back(lien);
    return false;
  });
  SupprimerTableauViaServiceRelationRessourceEleve(liens, AGestionParEleve, ASupprimerLiensAuto, true);
}

bool CreerRelationsEleveCourantAvecPartiesDeSaClasse(void* ADonnees) {
  auto* donnees = static_cast<TDonneesPartiesDeClasse*>(ADonnees);
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!donnees || !EleveCourantAUneClasse(base)) return false;
  const uint32_t eleve = base.FEleve->NumArticleCourant();
  const uint32_t classe = base.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(eleve);
  for (uint32_t partie : donnees->Parties) {
    if (base.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(partie) != classe) continue;
    if (!CreationRelationRessourceEleveViaServiceRelationRessourceEleve(partie, eleve,
                                                                        GAidesImportsRelations::PartieDivision, true) &&
        donnees->Erreur)
      *donnees->Erreur = true;
  }
  return false;
}

// An insertion among the pupil's subjects shifts them: the subject of each link at the order asked for or
// after moves to the next link, and the last one to a new link after it, so that no subject is lost; when
// that new link would go beyond the last order nothing is changed.
bool AjouterMatiereAEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                          TypeModaliteDElection AModaliteDElection) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiRelationMatiereEleve& table = *base.FRelationMatiereEleve;
  std::vector<TypeRelationMatiereEleve> suivants;
  std::vector<uint32_t> numeros;
  for (uint32_t numero : table.NumerosArticlesDEleveNumeroSurGenreAnnee(ANumeroEleve, AGenreAnnee, AOrdre)) {
    TypeRelationMatiereEleve lien;
    if (!table.TryGet(numero, lien)) continue;
    numeros.push_back(numero);
    suivants.push_back(lien);
  }
  uint32_t ordre = AOrdre;
  uint32_t matiere = ANumeroMatiere;
  TypeModaliteDElection modalite = AModaliteDElection;
  if (!suivants.empty()) {
    ordre = suivants.back().Ordre + 1;
    if (ordre > OrdreMaximumMatiereEleve) return false;
    for (size_t i = 0; i < numeros.size(); ++i) {
      if (!ModifierMatiereViaServiceRelationMatiereEleve(numeros[i], matiere)) return false;
      matiere = suivants[i].NumeroMatiere;
      modalite = suivants[i].ModaliteDElection;
    }
  }
  if (ordre > OrdreMaximumMatiereEleve) return false;
  return CreerViaServiceRelationMatiereEleve(matiere, ANumeroEleve, ordre, AGenreAnnee, modalite);
}

void CreerRelationsProfMatiereDepuisServicesGEP(uint32_t ANumeroProfesseur) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FProfesseur->Existe(ANumeroProfesseur) || !base.FProfesseur->EstUnProfReel(ANumeroProfesseur)) return;
  for (uint32_t numeroLien :
       base.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    TypeRelationProfesseurProfesseurGEP lien;
    if (!base.FRelationProfesseurProfesseurGEP->TryGet(numeroLien, lien)) continue;
    for (uint32_t numeroService : base.FServiceGEP->NumerosArticlesDeProfesseurNumero(lien.NumeroProfesseurGEP)) {
      TypeServiceGEP service;
      if (!base.FServiceGEP->TryGet(numeroService, service)) continue;
      const uint32_t matiere = MatiereAssocieeALaMatiereGEP(base, service.NumeroMatiere);
      if (matiere != 0 && base.FMatiere->Existe(matiere) &&
          !base.FRelationProfMatiere->Existe(
              base.FRelationProfMatiere->NumeroParProfEtMatiere(ANumeroProfesseur, matiere)))
        CreerViaServiceRelationProfMatiere(ANumeroProfesseur, matiere, false);
    }
  }
}

bool AssurerRelationProfNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau, uint32_t AOrdre) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (ANumeroNiveau == 0 || !base.FNiveau->Existe(ANumeroNiveau)) return false;
  const uint32_t lien = base.FRelationProfNiveau->NumeroArticleParProfEtNiveau(ANumeroProfesseur, ANumeroNiveau);
  TypeRelationProfNiveau relation;
  if (lien == 0 || !base.FRelationProfNiveau->TryGet(lien, relation))
    return CreerViaServiceRelationProfNiveau(ANumeroProfesseur, ANumeroNiveau, AOrdre, false);
  if (relation.CreationManuelle) return false;
  // An automatic link takes order 1, whatever order was asked for.
  return ModifierOrdreViaServiceRelationProfNiveau(lien, 1);
}

void AccederOuCreerDisciplineDeDisciplineGEP(uint32_t ANumeroDisciplineGEP) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  const TCardinalDynArray disciplines = base.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(ANumeroDisciplineGEP);
  if (!disciplines.empty()) {
    base.FDiscipline->AccederParNumero(disciplines.front());
    return;
  }
  TypeDisciplineGEP disciplineGEP;
  if (ANumeroDisciplineGEP == 0 || !base.FDisciplineGEP->TryGet(ANumeroDisciplineGEP, disciplineGEP)) return;
  TypeDiscipline discipline{};
  discipline.Nom = TypeChaineCourte8(disciplineGEP.Nom.VersChaine());
  discipline.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  CreerSurModeleViaServiceDiscipline(discipline);
}

bool AccederLienParenteDeCodeSconet(const TypeChaineCourte1& ACode) {
  TXiLienParente& liens = *BaseXiZYVCourante().FLienParente;
  liens.ArticleCourant().CodeSconet = ACode;
  liens.ChercherCourant(liens.FIndexParCodeSconet);
  return ResultatXiCourant() == 1;
}

}  // namespace nv
