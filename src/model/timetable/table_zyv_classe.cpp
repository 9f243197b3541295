// Generated part and rules of the classes.
#include "model/timetable/table_zyv_classe.h"

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

// Prepares the defaults of a new class and answers questions about its main teachers, level and
// establishment. The defaults copy the numbers that the teacher and establishment tables hold at
// that moment, so those tables must have registered their reserved articles first.
NV_TABLE_DEFINITIONS(Classe)

void TXiClasse::InitialiserArticle(TypeClasse& AArticle) {
  ViderArticle(AArticle);
  AArticle.NumeroCalendrier = 0;
  AArticle.NumeroNiveau = 0;
  AArticle.NumeroDivisionGEP = 0;
  AArticle.NumeroContraintes = 0;
  // Without a teacher table the number falls back to 0, which the two main-teacher references do
  // not accept as a stored value.
  const uint32_t professeurVide = FTableProfesseur ? FTableProfesseur->NumeroArticleVide() : 0;
  AArticle.NumeroProfPrincipal = professeurVide;
  AArticle.NumeroProfPrincipal2 = professeurVide;
  AArticle.NumeroEtablissement = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AArticle.Couleur = CouleurParDefaut;
}

TCardinalDynArray TXiClasse::NumerosClassesDontProfNumeroEstPrincipal(uint32_t ANumeroProf) {
  EnsembleCardinal classes;
  TypeIter<TypeClasse> iter = FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypeClasse& classe = iter.FArticle->FContenu;
    // Either field is enough. If the empty teacher is number 1, a class holding 5 and 1 is found
    // for teacher 5 and also for 1, although it has a main teacher.
    if (classe.NumeroProfPrincipal == ANumeroProf || classe.NumeroProfPrincipal2 == ANumeroProf)
      classes.Add(iter.Numero());
  }
  return classes.ToArray();
}

uint32_t TXiClasse::NumeroNiveauDeClasseNumero(uint32_t ANumeroClasse) const {
  // GetArticle gives null for a missing class, and that is what turns into 0 here.
  const TArticleXi<TypeClasse>* article = GetArticle(ANumeroClasse);
  return article ? article->FContenu.NumeroNiveau : 0;
}

uint32_t TXiClasse::NumeroEtablissementDeClasseNumero(uint32_t ANumeroClasse) const {
  const TArticleXi<TypeClasse>* article = GetArticle(ANumeroClasse);
  return article ? article->FContenu.NumeroEtablissement : 0;
}

bool TXiClasse::LeProfNumeroEstProfPrincipalDeClasse(uint32_t ANumeroProf, uint32_t ANumeroClasse) const {
  const TArticleXi<TypeClasse>* article = GetArticle(ANumeroClasse);
  // The teacher's existence is checked first, so a number that no longer designates a teacher
  // answers false even if the class still holds it.
  if (!article || !FTableProfesseur || !FTableProfesseur->Existe(ANumeroProf)) return false;
  return article->FContenu.NumeroProfPrincipal == ANumeroProf || article->FContenu.NumeroProfPrincipal2 == ANumeroProf;
}

}  // namespace nv
