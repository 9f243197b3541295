// The walks of the GEP structure (aides_imports.h): over the links of one whole in the links table's first
// index, the next link noted before the routine runs, so that the routine may move both tables or delete
// the current link without disturbing the walk.
#include "kernel/xi_courant.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services.h"
#include "net/services/internal/courants_sauves.h"

namespace nv {

namespace {

using G = TypeGenreRelationRessourceGEP;

bool ParcoursLiens(G AGenre, uint32_t ACle, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiDivisionGEP& divisions = *base.FDivisionGEP;
  TXiRelationGroupeDivisionGEP& liens = *base.FRelationGroupeDivisionGEP;
  TCourantsSauves courants{&divisions, &liens};
  auto* index = liens.FIndexParTypeGroupeEtComposante;
  TypeRelationGroupeDivisionGEP& fenetre = liens.ArticleCourant();
  fenetre.GenreRelationRessourceGEP = AGenre;
  fenetre.NumeroGroupe = ACle;
  fenetre.NumeroDivision = 0;
  liens.ChercherCourant(index);
  bool resultat = false;
  while (!resultat && ResultatXiCourant() > 0 && fenetre.GenreRelationRessourceGEP == AGenre &&
         fenetre.NumeroGroupe == ACle) {
    const uint32_t lien = liens.NumArticleCourant();
    liens.Avancer(index);
    const uint32_t suivant = liens.NumArticleCourant();
    liens.AccederParNumero(lien);
    divisions.AccederParNumero(fenetre.NumeroDivision);
    resultat = ARoutine(ADonnees);
    liens.AccederParNumero(suivant);
  }
  return resultat;
}

}  // namespace

bool ParcoursComposantesDeGroupeGEP(uint32_t ANumeroGroupeGEP, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  return ParcoursLiens(G::tgr_GroupeComposante, ANumeroGroupeGEP, ARoutine, ADonnees);
}

bool ParcoursComposantesDeGroupeGEPCourant(const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  return ParcoursComposantesDeGroupeGEP(BaseXiZYVCourante().FGroupeGEP->NumArticleCourant(), ARoutine, ADonnees);
}

uint32_t NombreComposantesDeGroupeGEPCourant() {
  uint32_t nombre = 0;
  ParcoursComposantesDeGroupeGEPCourant([&nombre](void*) {
    ++nombre;
    return false;
  });
  return nombre;
}

bool ParcoursPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  return ParcoursLiens(G::tgr_ClassePartie, ANumeroDivisionGEP, ARoutine, ADonnees);
}

bool ParcoursPartiesDeDivisionGEPCourante(const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  return ParcoursPartiesDeDivisionGEP(BaseXiZYVCourante().FDivisionGEP->NumArticleCourant(), ARoutine, ADonnees);
}

bool AccederDivisionDePartieGEPCourante() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiDivisionGEP& divisions = *base.FDivisionGEP;
  if (!divisions.ArticleCourant().Partie) return false;
  const uint32_t partie = divisions.NumArticleCourant();
  TXiRelationGroupeDivisionGEP& liens = *base.FRelationGroupeDivisionGEP;
  TypeRelationGroupeDivisionGEP& fenetre = liens.ArticleCourant();
  fenetre.GenreRelationRessourceGEP = G::tgr_ClassePartie;
  fenetre.NumeroDivision = partie;
  fenetre.NumeroGroupe = 0;
  liens.ChercherCourant(liens.FIndexParTypeComposanteEtGroupe);
  if (ResultatXiCourant() > 0 && fenetre.GenreRelationRessourceGEP == G::tgr_ClassePartie &&
      fenetre.NumeroDivision == partie)
    return divisions.AccederParNumero(fenetre.NumeroGroupe);
  return false;
}

}  // namespace nv
