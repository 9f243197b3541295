// A current timetable base for the complex-course tests (`TCoursComplexeEssai`): the empty subject, the
// empty alternation and the neutral weighting registered (so that stored precision rows pass their
// reference checks), makers of subjects, teachers and rooms, a course of a subject over the whole year,
// and the doubles of the precision-entry, course and complex-course services registered on it.
// Threads: one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/service_cours_complexe_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/service_saisie_precision_essai.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {

class TCoursComplexeEssai {
 public:
  TCoursComplexeEssai() {
    MatiereVide = B.Article(*B->FMatiere, [](TypeMatiere&) {});
    B->FMatiere->SetNumeroArticleVide(MatiereVide);
    AlternanceVide = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "V"; });
    B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, AlternanceVide);
    PonderationNeutre = B.Article(*B->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    B->FPonderation->SetNumeroPonderationNeutre(PonderationNeutre);
    Saisies.Enregistrer(B.B);
    ServicesCours.Enregistrer(B.B);
    CoursComplexe.Enregistrer(B.B);
  }

  uint32_t Matiere(const std::string& ACode, const std::string& ALibelle) {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ALibelle;
    });
  }
  uint32_t Prof(uint32_t AMatierePreferee = 0) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = "Prof" + std::to_string(++FNoms);
      p.NumeroMatierePref = AMatierePreferee;
    });
  }
  uint32_t Salle() {
    return B.Article(*B->FSalle, [&](TypeSalle& s) { s.Nom = "Salle" + std::to_string(++FNoms); });
  }
  uint32_t Cours(uint32_t AMatiere) {
    const uint32_t cours = B.Cours();
    TypeCours c = B->FCours->Get(cours);
    c.NumeroMatiere = AMatiere;
    c.DomainePotentiel = TypeDomaine::DomainePlein();
    c.DomaineCours = TypeDomaine::DomainePlein();
    B->FCours->ModifierArticle(cours, c);
    return cours;
  }
  // A relation of the course with a subject of its own and a group name.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere = 0,
                    const std::string& ANomGroupe = std::string()) {
    const uint32_t relation = B.Relation(ACours, AGenre, ARessource);
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
    r.NumeroMatiere = AMatiere;
    r.NomGroupe = ANomGroupe;
    r.NumeroAlternance = AlternanceVide;
    r.NumeroPonderation = PonderationNeutre;
    B->FRelationCoursRessource->ModifierArticle(relation, r);
    return relation;
  }

  TBaseZyvCourante B;
  uint32_t MatiereVide = 0, AlternanceVide = 0, PonderationNeutre = 0;
  TServiceSaisiePrecisionEssai Saisies;
  TServicesCoursEssai ServicesCours;
  TServiceCoursComplexeEssai CoursComplexe;

 private:
  uint32_t FNoms = 0;
};

}  // namespace nv::test
