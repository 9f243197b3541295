// The compatibility of two courses for compaction; see compactage_cours.h.
#include "services/courses/compactage_cours.h"

#include <string>

#include "engine/domain/relation_cours_ressource.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

bool MemesRessourcesSurAnnee(TBaseXiZYV& ABase, uint32_t A, uint32_t B) {
  return CoursOntMemesRessources(A, B, ABase.FParametresAnnee->DomaineAnneeScolaire());
}

bool NonPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser; }

// A teacher relation that says something of its own: an alternation other than the table's first one, a
// weighting, a subject other than the empty one, a group name.
bool AvecPrecision(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation) {
  const TCardinalDynArray alternances = ABase.FAlternance->NumerosArticles();
  const uint32_t premiere = alternances.empty() ? 0 : alternances.front();
  return ARelation.NumeroAlternance != premiere || ARelation.NumeroPonderation != 0 ||
         ARelation.NumeroMatiere != ABase.FMatiere->NumeroArticleVide() || ARelation.NomGroupe.FLongueur != 0;
}

// Criterion 20 (course 2 simple): the teachers both hold carry the same precisions; a precision anywhere
// asks the same resources of both.
bool MemesPrecisionsDesProfesseurs(TBaseXiZYV& ABase, uint32_t A, uint32_t B) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  bool precision = false;
  for (uint32_t r1 : relations.NumerosArticlesDeCoursNumero(A)) {
    const TypeRelationCoursRessource p1 = relations.Get(r1);
    if (p1.GenreRessource != G::Professeur) continue;
    precision = precision || AvecPrecision(ABase, p1);
    for (uint32_t r2 : relations.NumerosArticlesDeCoursNumero(B)) {
      const TypeRelationCoursRessource p2 = relations.Get(r2);
      if (p2.GenreRessource != G::Professeur || p2.NumeroRessource != p1.NumeroRessource) continue;
      if (p1.NumeroAlternance != p2.NumeroAlternance || p1.NumeroPonderation != p2.NumeroPonderation ||
          p1.NumeroMatiere != p2.NumeroMatiere || p1.NomGroupe != p2.NomGroupe)
        return false;
    }
  }
  for (uint32_t r2 : relations.NumerosArticlesDeCoursNumero(B)) {
    const TypeRelationCoursRessource p2 = relations.Get(r2);
    if (p2.GenreRessource == G::Professeur && AvecPrecision(ABase, p2)) precision = true;
  }
  return !precision || MemesRessourcesSurAnnee(ABase, A, B);
}

bool Critere(TBaseXiZYV& ABase, uint32_t ABit, uint32_t A, const TypeCours& C1, uint32_t B, const TypeCours& C2) {
  switch (ABit) {
    case 0: return C1.Parente == C2.Parente;
    case 1: return C2.Parente != TypeParenteCours::CoursPere || C1.CoursFilsVolatiles == C2.CoursFilsVolatiles;
    case 2: return C1.NumeroMatiere == C2.NumeroMatiere;
    case 3: return C1.NumeroSite == C2.NumeroSite;
    case 4: return C1.NumeroPonderation == C2.NumeroPonderation;
    case 5: return C1.AlternanceAutomatique && C2.AlternanceAutomatique;
    case 6: return C1.NumeroModalite == C2.NumeroModalite;
    case 7:
      return C1.CoEnseignement == C2.CoEnseignement && (!C1.CoEnseignement || MemesRessourcesSurAnnee(ABase, A, B));
    case 8: return C1.ModaliteDElection == C2.ModaliteDElection;
    case 9: return C1.AvecInterClasse == C2.AvecInterClasse;
    case 10: return C1.InfosCours == C2.InfosCours;
    case 11: return C1.NumeroLibelle == C2.NumeroLibelle;
    case 12: return C1.Etat == C2.Etat || (NonPlace(C1.Etat) && NonPlace(C2.Etat));
    case 13: return C1.Place == C2.Place;
    case 14: return C1.Duree == C2.Duree;
    case 15: return C1.Periode == C2.Periode;
    case 16: return C1.ChoixSemaine == C2.ChoixSemaine;
    case 17: return (C1.DomaineCours * C2.DomaineCours).EstVide();
    case 18: return (C1.DomainePotentiel * C2.DomainePotentiel).EstVide();
    case 19: return C1.ModeRepartition == C2.ModeRepartition;
    case 20: return C2.Parente != TypeParenteCours::CoursSimple || MemesPrecisionsDesProfesseurs(ABase, A, B);
    case 21: return C1.StatutExportationSTSWEB == C2.StatutExportationSTSWEB;
    default: return true;
  }
}

}  // namespace

bool CoursCompatiblesPourCompactage(TBaseXiZYV& ABase, uint32_t ACours1, uint32_t ACours2, uint32_t AMasque) {
  TypeCours c1{}, c2{};
  if (!ABase.FCours->TryGet(ACours1, c1) || !ABase.FCours->TryGet(ACours2, c2)) return false;
  for (uint32_t bit : CriteresCompactage)
    if ((AMasque & (1u << bit)) != 0 && !Critere(ABase, bit, ACours1, c1, ACours2, c2)) return false;
  return true;
}

}  // namespace nv
