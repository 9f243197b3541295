// Generated part and rules of the guardians table.
#include "model/shared/table_drv_responsable.h"

#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_situation.h"

namespace nv {

// Sets the starting values of a new guardian and answers reads on delegates, contact details and
// name order. Contact details live in a separate table, reached through the number kept in the
// guardian's article.
NV_TABLE_DEFINITIONS(Responsable)

void TXiResponsable::InitialiserArticle(TypeResponsable& AArticle) {
  // Emptying comes first, since it would wipe the defaults set below.
  ViderArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.DestinataireInfosGenerales = true;
  AArticle.IdentSconet = IdentSconetAucun;
}

// Scans the whole table on each call, as no count is kept.
uint32_t TXiResponsable::NombreTotalResponsablesDelegues() const {
  uint32_t nombre = 0;
  for (uint32_t numero : NumerosArticles())
    if (GetArticle(numero)->FContenu.EstDelegue) ++nombre;
  return nombre;
}

bool TXiResponsable::EstDelegue(uint32_t ANumero) const {
  const TArticleXi<TypeResponsable>* article = GetArticle(ANumero);
  return article && article->FContenu.EstDelegue;
}

TypeCoordonnees TXiResponsable::GetCoordonnees(uint32_t ANumero) const {
  const TArticleXi<TypeResponsable>* article = GetArticle(ANumero);
  TypeCoordonnees coordonnees;
  // An unknown guardian or a failed lookup falls through to freshly initialised details, so the
  // caller gets a usable record but cannot tell the two cases apart.
  if (article && FTableCoordonnees->TryGet(article->FContenu.NumeroCoordonnees, coordonnees)) return coordonnees;
  FTableCoordonnees->InitialiserArticle(coordonnees);
  return coordonnees;
}

void TXiResponsable::GetListeArticlesNomsASC(ListeCardinal& AListe) {
  // Earlier contents of the caller's list are dropped, and the index order alone gives the
  // sorting.
  AListe.Clear();
  TypeIter<TypeResponsable> iter = FIndexParNomPrenomCiviliteEtCoordonnees->FromStart();
  while (iter.Suivant()) AListe.Add(iter.Numero());
}

}  // namespace nv
