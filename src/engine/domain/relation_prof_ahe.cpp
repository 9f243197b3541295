// Teachers and their AHE entries.
#include "engine/domain/relation_prof_ahe.h"

#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

// Joins teachers and AHE entries through the relation rows, each holding a teacher number, an AHE
// number and a duration, while the genre stays on the AHE entry. The forms for a current teacher
// or entry read its number from the table and hand over to the numbered forms. A walk's routine
// receives only ADonnees, so what it knows of the visited pair comes from the current articles,
// which is why the walks position both tables before each call. A missing table gives the neutral
// answer: false, an empty string or the zero duration.
TypeDuree DureeDuGenre(TBaseXiZYV& ABase, TypeGenreAHE AGenre) {
  TypeDuree total{};
  if (!ABase.FProfesseur || !ABase.FRelationProfAHE || !ABase.FAHE) return total;
  TXiRelationProfAHE& relations = *ABase.FRelationProfAHE;
  for (uint32_t r : relations.NumerosArticlesDeProfesseurNumero(ABase.FProfesseur->NumArticleCourant())) {
    const auto* relation = relations.GetArticle(r);
    const auto* ahe = relation ? ABase.FAHE->GetArticle(relation->FContenu.NumeroAHE) : nullptr;
    // The genre is tested on the entry but the duration added is the relation's own: durations 2
    // and 3 on Etablissement entries and 1 on an Academie entry give 5 for Etablissement and 1 for
    // Academie. A relation whose entry is not found adds nothing.
    if (ahe && ahe->FContenu.Genre == AGenre) total = total + relation->FContenu.DureeAHE;
  }
  return total;
}

}  // namespace

bool AccederAHEParCodeEtLibelle(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ALibelle) {
  if (!ABase.FAHE) return false;
  const uint32_t numero =
      ABase.FAHE->NumeroArticleDeCodeEtLibelle(TypeChaineCourte4(ACode), TypeChaineCourte10(ALibelle));
  // Zero stands for no match and is tested first, so a failed search leaves the current entry
  // where it was.
  return numero != 0 && ABase.FAHE->AccederParNumero(numero);
}

std::string StrCodeAHECourante(TBaseXiZYV& ABase) {
  const auto* ahe = ABase.FAHE ? ABase.FAHE->GetArticle(ABase.FAHE->NumArticleCourant()) : nullptr;
  return ahe ? ahe->FContenu.Code.VersChaine() : std::string();
}

std::string StrLibelleAHECourante(TBaseXiZYV& ABase) {
  const auto* ahe = ABase.FAHE ? ABase.FAHE->GetArticle(ABase.FAHE->NumArticleCourant()) : nullptr;
  return ahe ? ahe->FContenu.Libelle.VersChaine() : std::string();
}

bool AccederRelationProfAHE(TBaseXiZYV& ABase, uint32_t ANumeroAHE, uint32_t ANumeroProfesseur) {
  if (!ABase.FRelationProfAHE) return false;
  // The table takes the teacher before the entry, the reverse of this routine's parameters. Both
  // are plain cardinals, so a swap would compile and search for the wrong pair.
  const uint32_t numero = ABase.FRelationProfAHE->NumeroArticleDeProfEtAHE(ANumeroProfesseur, ANumeroAHE);
  return numero != 0 && ABase.FRelationProfAHE->AccederParNumero(numero);
}

bool AccederRelationProfAHEDuProfesseurCourant(TBaseXiZYV& ABase, uint32_t ANumeroAHE) {
  return ABase.FProfesseur && AccederRelationProfAHE(ABase, ANumeroAHE, ABase.FProfesseur->NumArticleCourant());
}

bool ParcoursAHEDuProfesseur(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur, const TRoutineParcoursAHE& ARoutine,
                             void* ADonnees) {
  if (!ABase.FRelationProfAHE || !ABase.FAHE) return false;
  TXiRelationProfAHE& relations = *ABase.FRelationProfAHE;
  // Must stand before the first move: its destruction puts both tables back on every way out.
  TSauvegardeCourants sauvegarde{&relations, ABase.FAHE};
  for (uint32_t r : relations.NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    if (!relations.AccederParNumero(r)) continue;
    ABase.FAHE->AccederParNumero(relations.GetArticle(r)->FContenu.NumeroAHE);
    // The return also restores the tables, so the caller can't read the article that stopped the
    // walk from them; the routine has to keep what it needs through ADonnees.
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

bool ParcoursAHEDuProfesseurCourant(TBaseXiZYV& ABase, const TRoutineParcoursAHE& ARoutine, void* ADonnees) {
  return ABase.FProfesseur &&
         ParcoursAHEDuProfesseur(ABase, ABase.FProfesseur->NumArticleCourant(), ARoutine, ADonnees);
}

bool ParcoursProfesseursDeAHE(TBaseXiZYV& ABase, uint32_t ANumeroAHE, const TRoutineParcoursAHE& ARoutine,
                              void* ADonnees) {
  if (!ABase.FRelationProfAHE || !ABase.FProfesseur) return false;
  TXiRelationProfAHE& relations = *ABase.FRelationProfAHE;
  TSauvegardeCourants sauvegarde{&relations, ABase.FProfesseur};
  for (uint32_t r : relations.NumerosArticlesDAHENumero(ANumeroAHE)) {
    if (!relations.AccederParNumero(r)) continue;
    ABase.FProfesseur->AccederParNumero(relations.GetArticle(r)->FContenu.NumeroProfesseur);
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

bool ParcoursProfesseursDeAHECourante(TBaseXiZYV& ABase, const TRoutineParcoursAHE& ARoutine, void* ADonnees) {
  return ABase.FAHE && ParcoursProfesseursDeAHE(ABase, ABase.FAHE->NumArticleCourant(), ARoutine, ADonnees);
}

bool AjouterAHECouranteAuTableau(TBaseXiZYV& ABase, void* ADonnees) {
  // The cast is unchecked: ADonnees must really point to a TCardinalDynArray, whereas the routine
  // below expects an EnsembleCardinal. A null pointer collects nothing.
  if (ABase.FAHE && ADonnees) static_cast<TCardinalDynArray*>(ADonnees)->push_back(ABase.FAHE->NumArticleCourant());
  return false;
}

bool AjouterRelationCouranteAuTableau(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FRelationProfAHE && ADonnees)
    static_cast<EnsembleCardinal*>(ADonnees)->Add(ABase.FRelationProfAHE->NumArticleCourant());
  return false;
}

TypeDuree DureeAHEEtablissementDuProfesseurCourant(TBaseXiZYV& ABase) {
  return DureeDuGenre(ABase, TypeGenreAHE::Etablissement);
}

TypeDuree DureeAHEAcademieDuProfesseurCourant(TBaseXiZYV& ABase) { return DureeDuGenre(ABase, TypeGenreAHE::Academie); }

}  // namespace nv
