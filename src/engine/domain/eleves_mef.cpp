// Pupils, MEF, levels and the pupil reference tables.
#include "engine/domain/eleves_mef.h"

#include <algorithm>
#include <cctype>

#include "engine/domain/acces_articles.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

namespace {

// Positions the table on the first article of the index whose first field equals the mask's.
template <class TTable, class TMasque>
bool PositionnerParIndex(TTable* ATable, TIndexComparaison<TMasque>* AIndex, const TMasque& AMasque) {
  return ATable && AIndex && Positionner(ATable, AIndex->TrouverNumero(AMasque, 0));
}

// Gives a pointer into the pupil's own article, not a copy, so it is meant for immediate reading.
// An unknown pupil number yields nullptr, which the caller must test.
const TypeInfoAnnee* InfoAnnee(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
  const auto* eleve = Article(ABase.FEleve, ANumeroEleve);
  return eleve ? &eleve->FContenu.InfosAnnees[AGenreAnnee] : nullptr;
}

// Can be null when the base holds no year parameters; the schooling date functions test it before
// asking for the first or last day.
const TParametresAnnee* AnneeElevesMef(TBaseXiZYV& ABase) { return ABase.FParametresAnnee; }

std::string Decimal(uint32_t AValeur) { return std::to_string(AValeur); }

}  // namespace

// --- TEleve ---

bool TEleve::Existe(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                    uint32_t& ANumEleve) {
  // The output number doubles as the result: it is overwritten even when nothing matches, and 0
  // then means that no such pupil exists.
  ANumEleve = NumeroEleveDeNomPrenomEtDateExacts(ABase.FEleve, ANom, APrenom, ADate);
  return ANumEleve != 0;
}

// The class is not stored on the pupil; it is read from the pupil-resource relations of genre
// Classe.
uint32_t TEleve::GetClasse(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  // The answer for "no class" is the number of the class table's empty article, and it is 0 only
  // when the class table is absent or that number is itself 0. Callers should therefore compare
  // with that article rather than with 0.
  const uint32_t vide = ABase.FClasse ? ABase.FClasse->NumeroArticleVide() : 0;
  if (!ABase.FRelationRessourceEleve) return vide;
  const TCardinalDynArray relations = ABase.FRelationRessourceEleve->NumerosArticlesDeEleveNumeroDansGenreRessource(
      ANumeroEleve, TypeGenreRessource::Classe);
  // Only the first class relation counts; further ones would be ignored, as in ClasseEtParties.
  return relations.empty() ? vide
                           : ABase.FRelationRessourceEleve->GetArticle(relations.front())->FContenu.NumeroRessource;
}

// Groups take a different path from the other genres. A pupil's relations name classes, parts and
// other resources directly, while groups are deduced from the classes and parts that compose them.
TCardinalDynArray TEleve::ListeRessourcesDuGenre(TBaseXiZYV& ABase, uint32_t ANumeroEleve,
                                                 TypeGenreRessource AGenreRessource) {
  TCardinalDynArray resultat;
  if (!ABase.FRelationRessourceEleve) return resultat;
  TXiRelationRessourceEleve& relations = *ABase.FRelationRessourceEleve;
  // For a genre other than Groupe, the resource numbers come out in the order in which the
  // relations are returned, without sorting.
  if (AGenreRessource != TypeGenreRessource::Groupe) {
    for (uint32_t r : relations.NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, AGenreRessource))
      resultat.push_back(relations.GetArticle(r)->FContenu.NumeroRessource);
    return resultat;
  }
  // For groups, each class and each part of the pupil is looked up as a component. A pupil in
  // class 3 and part 8 gets the groups that contain class 3 together with those that contain part
  // 8, gathered in one sorted list.
  if (!ABase.FRelationGroupeComposante) return resultat;
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
    for (uint32_t r : relations.NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, genre))
      for (uint32_t groupe : ABase.FRelationGroupeComposante->ListeGroupesDeComposante(
               genre, relations.GetArticle(r)->FContenu.NumeroRessource))
        InsererNumeroTrie(resultat, groupe);
  return resultat;
}

// Each number travels with its genre because a class and a part come from different tables and may
// carry the same number.
std::vector<std::pair<TypeGenreRessource, uint32_t>> TEleve::ClasseEtParties(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  std::vector<std::pair<TypeGenreRessource, uint32_t>> liste;
  if (!ABase.FRelationRessourceEleve) return liste;
  TXiRelationRessourceEleve& relations = *ABase.FRelationRessourceEleve;
  const TCardinalDynArray classes =
      relations.NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, TypeGenreRessource::Classe);
  // At most one class is listed and it comes first, so a caller can look for it at the front;
  // without a class the list starts directly with the parts.
  if (!classes.empty())
    liste.emplace_back(TypeGenreRessource::Classe, relations.GetArticle(classes.front())->FContenu.NumeroRessource);
  for (uint32_t r :
       relations.NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, TypeGenreRessource::PartieDivision))
    liste.emplace_back(TypeGenreRessource::PartieDivision, relations.GetArticle(r)->FContenu.NumeroRessource);
  return liste;
}

// An unknown pupil also gives false, so the result alone cannot tell a missing pupil from one
// whose field is false.
bool TEleve::GetSexe(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  const auto* eleve = Article(ABase.FEleve, ANumeroEleve);
  return eleve && eleve->FContenu.InfoNaissance.Sexe;
}

// The numbers returned are those of the pupil-subject relations, not of the subjects; a caller
// reads NumeroMatiere through the relation. The mask fills the two fields searched, year and
// pupil, and the index supplies the order.
TCardinalDynArray TEleve::ListeOptionsOrdonnees(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
  TCardinalDynArray options;
  if (!ABase.FRelationMatiereEleve) return options;
  TypeRelationMatiereEleve masque{};
  masque.GenreAnnee = AGenreAnnee;
  masque.NumeroEleve = ANumeroEleve;
  return ABase.FRelationMatiereEleve->FIndexParGenreAnneeEleveEtOrdre->TrouverNumeros(masque, 2).ToArray();
}

// A date of 0 means "not entered". Only the current year then falls back on the first day of the
// school year; for the previous year 0 is returned as it is, since the parameters held here
// describe the current year only.
TDateTime TEleve::GetDateDebutScolarite(TBaseXiZYV& ABase, const TypeEleve& AEleve, TypeGenreAnnee AGenreAnnee) {
  const TDateTime date = AEleve.InfosAnnees[AGenreAnnee].DateDebutScolarite;
  if (date != 0 || AGenreAnnee != TypeGenreAnnee::IA_EnCours || !AnneeElevesMef(ABase)) return date;
  return AnneeElevesMef(ABase)->PremiereDate();
}

// An unknown pupil gives 0, the same value as a pupil without a date in a year that has no
// fallback.
TDateTime TEleve::GetDateDebutScolarite(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
  const auto* eleve = Article(ABase.FEleve, ANumeroEleve);
  return eleve ? GetDateDebutScolarite(ABase, eleve->FContenu, AGenreAnnee) : 0;
}

// Mirrors the start date: an end date of 0 in the current year becomes the last day of the school
// year, and in another year it stays 0.
TDateTime TEleve::GetDateFinScolarite(TBaseXiZYV& ABase, const TypeEleve& AEleve, TypeGenreAnnee AGenreAnnee) {
  const TDateTime date = AEleve.InfosAnnees[AGenreAnnee].DateFinScolarite;
  if (date != 0 || AGenreAnnee != TypeGenreAnnee::IA_EnCours || !AnneeElevesMef(ABase)) return date;
  return AnneeElevesMef(ABase)->DerniereDate();
}

TDateTime TEleve::GetDateFinScolarite(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
  const auto* eleve = Article(ABase.FEleve, ANumeroEleve);
  return eleve ? GetDateFinScolarite(ABase, eleve->FContenu, AGenreAnnee) : 0;
}

// The exit regime is held per year, so the same pupil can give different texts for the current and
// the previous year. An unknown pupil gives an empty string.
std::string TEleve::GetDescriptionRegimeSortie(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
  const TypeInfoAnnee* annee = InfoAnnee(ABase, ANumeroEleve, AGenreAnnee);
  return annee ? StrDescriptionRegimeSortieNumero(ABase, annee->NumeroRegimeSortie) : std::string();
}

// --- Pupil routines ---

bool AccederEleveParNomPrenomEtDate(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom,
                                    TDateTime ADate) {
  // On success the pupil table's current article moves to the match. The names are first put into
  // 25-character short strings, whereas TEleve::Existe hands over the full strings.
  return ABase.FEleve && Positionner(ABase.FEleve, ABase.FEleve->NumeroArticleDeNomPrenomEtDate(
                                                       TypeChaineCourte25(ANom), TypeChaineCourte25(APrenom), ADate));
}

bool AccederEleveParNumeroEleveGEP(TBaseXiZYV& ABase, uint32_t ANumeroEleveGEP) {
  // Zero is refused before the search because it stands for "no linked record": a mask holding 0
  // would match a pupil whose NumeroEleveGEP is 0.
  if (!ABase.FEleve || ANumeroEleveGEP == 0) return false;
  TypeEleve masque{};
  masque.NumeroEleveGEP = ANumeroEleveGEP;
  return PositionnerParIndex(ABase.FEleve, ABase.FEleve->FIndexParEleveGEP, masque);
}

uint32_t NombreElevesExtraits(TBaseXiZYV& ABase) {
  if (!ABase.FEleve) return 0;
  TypeEleve masque{};
  masque.EstExtrait = true;
  // The count is taken from the index on its first field alone, so the names left empty in the
  // mask play no part.
  return ABase.FEleve->FIndexParEstExtraitNomEtPrenom->NombreArticlesEgaux(masque, 1);
}

// The routine works on the current pupil and returns true to stop the walk. The result is true
// only if it did so; a walk that reaches its end gives false.
bool ParcoursElevesExtraits(TBaseXiZYV& ABase, const TRoutineParcoursEleve& ARoutine, void* ADonnees) {
  if (!ABase.FEleve) return false;
  TXiEleve& eleves = *ABase.FEleve;
  TCardinalDynArray extraits;
  for (uint32_t numero : eleves.FIndexParEstExtraitNomEtPrenom->NumerosArticles()) {
    // The index sorts extracted pupils ahead of the others, so the first one that is not extracted
    // ends the search. Changing that sort order would make this break drop pupils.
    if (!eleves.GetArticle(numero)->FContenu.EstExtrait) break;
    // The numbers are collected before any call, so the routine can change EstExtrait or a name,
    // and thereby move entries in the index, without disturbing the walk.
    extraits.push_back(numero);
  }
  // Declared before the loop moves the current pupil, and it lives until either return, so the
  // caller's position is covered on both ways out.
  TSauvegardeCourants sauvegarde{&eleves};
  for (uint32_t numero : extraits) {
    // A pupil that an earlier call of the routine deleted can no longer be reached and is skipped.
    if (!eleves.AccederParNumero(numero)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

bool ParcoursElevesDuRegime(TBaseXiZYV& ABase, uint32_t ARegime, TypeGenresAnnees AAnnees,
                            const TRoutineEleveDuRegime& ARoutine, void* ADonnees) {
  return ParcoursElevesDeTableDuRegime(ABase.FEleve, ARegime, AAnnees, ARoutine, ADonnees);
}

// The regime is taken from the current article of the regime table, so that table must be
// positioned beforehand.
bool ParcoursElevesDuRegimeCourant(TBaseXiZYV& ABase, TypeGenresAnnees AAnnees, const TRoutineEleveDuRegime& ARoutine,
                                   void* ADonnees) {
  return ABase.FRegimeEleve &&
         ParcoursElevesDuRegime(ABase, ABase.FRegimeEleve->NumArticleCourant(), AAnnees, ARoutine, ADonnees);
}

// Removes from the list the pupils for which the test answers true. The result is true when at
// least one was removed, and also when the list was empty on entry; that case is decided before
// the pupil table is looked at.
bool RetirerElevesFiltres(TBaseXiZYV& ABase, TCardinalDynArray& ANumeros, const TTestEleve& ATest, void* ADonnees) {
  if (ANumeros.empty()) return true;
  if (!ABase.FEleve) return false;
  TSauvegardeCourants sauvegarde{ABase.FEleve};
  bool retire = false;
  // Walking backwards keeps the remaining indexes valid after an erase. With 4, 7, 9, removing 7
  // at index 1 shifts 9 down to index 1, which has already been tested, and the walk goes on to
  // index 0.
  for (size_t i = ANumeros.size(); i-- > 0;) {
    // The test is not called for a number that has no article, and such a number stays in the
    // list.
    if (!ABase.FEleve->Existe(ANumeros[i]) || !ATest(ANumeros[i], ADonnees)) continue;
    ANumeros.erase(ANumeros.begin() + static_cast<std::ptrdiff_t>(i));
    retire = true;
  }
  return retire;
}

bool EleveCourantEstDelegue(TBaseXiZYV& ABase) {
  const auto* eleve = Courant(ABase.FEleve);
  return eleve && eleve->FContenu.EstDelegue;
}

// Converts at most the first five characters and gives 0 unless they form a whole number.
// "12345AB" gives 12345, "1234AB" gives 0 because its fifth character is a letter, and "-12" gives
// -12.
int32_t NumeroDansEtablissementEnEntier(const std::string& ANumero) {
  const std::string debut = ANumero.substr(0, std::min<size_t>(5, ANumero.size()));
  if (debut.empty()) return 0;
  size_t i = 0;
  if (debut[0] == '-' || debut[0] == '+') i = 1;
  // A lone sign has no digit to convert, and std::stoi would throw on it.
  if (i == debut.size()) return 0;
  // Every remaining character must be a digit, since std::stoi alone would read "12a" as 12. The
  // cast to unsigned char is required because std::isdigit has undefined behaviour on negative
  // char values, such as accented letters where char is signed.
  for (size_t j = i; j < debut.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(debut[j]))) return 0;
  // Cannot throw here: at least one digit is present, and five characters at most stay far below
  // the limit of int.
  return std::stoi(debut);
}

// The separating space is added even if one of the two names is empty; the string is empty only
// when there is no current pupil.
std::string StrNomPrenomEleveCourant(TBaseXiZYV& ABase) {
  const auto* eleve = Courant(ABase.FEleve);
  return eleve ? eleve->FContenu.Nom.VersChaine() + " " + eleve->FContenu.Prenom.VersChaine() : std::string();
}

std::string StrNomPrenomEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* eleve = Article(ABase.FEleve, ANumero);
  return eleve ? eleve->FContenu.Nom.VersChaine() + " " + eleve->FContenu.Prenom.VersChaine() : std::string();
}

std::string StrNumeroNationalEleveCourant(TBaseXiZYV& ABase) {
  const auto* eleve = Courant(ABase.FEleve);
  return eleve ? eleve->FContenu.NumeroNational.VersChaine() : std::string();
}

std::string StrNumeroNationalEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* eleve = Article(ABase.FEleve, ANumero);
  return eleve ? eleve->FContenu.NumeroNational.VersChaine() : std::string();
}

void ViderChaineCourte(TypeChaineCourte16& AValeur) { AValeur = TypeChaineCourte16(); }

// Made to be passed to a pupil walk: ADonnees must point to a TCardinalDynArray, and the result is
// false so that the walk continues. Numbers are appended in visiting order, without sorting or a
// check for duplicates.
bool AjouterEleveCourant(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FEleve && ADonnees && ABase.FEleve->NumArticleCourant() != 0)
    static_cast<TCardinalDynArray*>(ADonnees)->push_back(ABase.FEleve->NumArticleCourant());
  return false;
}

// The sorted counterpart of AjouterEleveCourant: the order of the list no longer depends on the
// order of the walk.
bool AjouterEleveCourantTrie(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FEleve) AjouterTrie(ADonnees, ABase.FEleve->NumArticleCourant());
  return false;
}

// Stores the pupil's rank in the index by name, first name and date instead of its number. Such
// ranks hold only as long as that index is unchanged: adding a pupil who sorts earlier shifts
// them.
bool AjouterRangEleveCourant(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FEleve && ABase.FEleve->Existe(ABase.FEleve->NumArticleCourant()))
    AjouterTrie(ADonnees, ABase.FEleve->FIndexParNomPrenomEtDate->RangDuNumero(ABase.FEleve->NumArticleCourant()));
  return false;
}

bool AjouterEleveDeEleveGEPCourant(TBaseXiZYV& ABase, void* ADonnees) {
  // Without a current GEP pupil the mask would hold 0 and match pupils that have no link, so the
  // function leaves the list alone.
  if (!ABase.FEleve || !ABase.FEleveGEP || ABase.FEleveGEP->NumArticleCourant() == 0) return false;
  TypeEleve masque{};
  masque.NumeroEleveGEP = ABase.FEleveGEP->NumArticleCourant();
  AjouterTrie(ADonnees, ABase.FEleve->FIndexParEleveGEP->TrouverNumero(masque, 0));
  return false;
}

// --- TMEF ---

TypeMEF TMEF::GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent, uint32_t& ANumero) {
  ANumero = 0;
  TypeMEF mef{};
  if (!ABase.FMEF) return mef;
  for (uint32_t numero : ABase.FMEF->NumerosArticles()) {
    const TypeMEF& contenu = ABase.FMEF->GetArticle(numero)->FContenu;
    if (contenu.Ident == AIdent) {
      ANumero = numero;
      return contenu;
    }
  }
  return mef;
}

TypeMEF TMEF::GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent) {
  uint32_t numero = 0;
  return GetByIdent(ABase, AIdent, numero);
}

// Returns 0 when no MEF bears the identifier. Each call repeats the scan, so it is better not to
// call it inside a long loop.
uint32_t TMEF::NumOfIdent(TBaseXiZYV& ABase, uint32_t AIdent) {
  uint32_t numero = 0;
  GetByIdent(ABase, AIdent, numero);
  return numero;
}

// Lines are appended in the order of the long label index; whatever the list already holds is
// kept. Each line carries the MEF number, which lets a choice be traced back to its article.
void TMEF::RemplirListeFormations(TBaseXiZYV& ABase, TListeLignes& AListe) {
  if (!ABase.FMEF) return;
  for (uint32_t numero : ABase.FMEF->FIndexParsParLibelleLong->NumerosArticles())
    AListe.push_back({ABase.FMEF->GetArticle(numero)->FContenu.LibelleLong.VersChaine(), numero});
}

TCardinalDynArray TMEF::Liste_DeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  return ABase.FRelationClasseMEF ? ABase.FRelationClasseMEF->NumerosMEFDeClasseNumero(ANumeroClasse)
                                  : TCardinalDynArray();
}

int32_t TMEF::NbMEFs_DeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  return static_cast<int32_t>(Liste_DeClasse(ABase, ANumeroClasse).size());
}

// Without a relation table no MEF can be tied to a class, so the answer is then true.
bool TMEF::MEFSansClasse(TBaseXiZYV& ABase, uint32_t ANumeroMEF) {
  return !ABase.FRelationClasseMEF || ABase.FRelationClasseMEF->NumerosArticlesDeMEFNumero(ANumeroMEF).empty();
}

uint32_t TMEF::EffectifMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF) {
  const auto* mef = Article(ABase.FMEF, ANumeroMEF);
  return mef ? mef->FContenu.EffectifMEF : 0;
}

// Generates one text accessor per field: Expression is evaluated with m bound to the content of
// the MEF. An unknown number gives an empty string, so a headcount accessor returns "" for a
// missing MEF but "0" or "-" for a known one whose count is zero.
#define NV_STR_MEF(Nom, Expression)                               \
  std::string TMEF::Nom(TBaseXiZYV& ABase, uint32_t ANumeroMEF) { \
    const auto* article = Article(ABase.FMEF, ANumeroMEF);        \
    if (!article) return {};                                      \
    const TypeMEF& m = article->FContenu;                         \
    return Expression;                                            \
  }
// The two counts show zero differently: a class size of 0 is written "-", while a MEF headcount of
// 0 is written "0".
NV_STR_MEF(StrCodeMEF, m.Code.VersChaine())
NV_STR_MEF(StrCode2MEF, m.Code2.VersChaine())
NV_STR_MEF(StrLibelleMEF, m.Libelle.VersChaine())
NV_STR_MEF(StrLibelleLongMEF, m.LibelleLong.VersChaine())
NV_STR_MEF(StrEffectifParClasseMEF, m.EffectifParClasse == 0 ? std::string("-") : Decimal(m.EffectifParClasse))
NV_STR_MEF(StrEffectifMEFMEF, Decimal(m.EffectifMEF))
#undef NV_STR_MEF

bool AccederMEFParCodes(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ACode2) {
  // The two codes are matched together, after being put into short strings of 6 and 5 characters.
  return ABase.FMEF && Positionner(ABase.FMEF, ABase.FMEF->NumeroArticleDesParCodes(TypeChaineCourte6(ACode),
                                                                                    TypeChaineCourte5(ACode2)));
}

bool AccederMEFParLibelleLong(TBaseXiZYV& ABase, const std::string& ALibelleLong) {
  if (!ABase.FMEF) return false;
  TypeMEF masque{};
  masque.LibelleLong = ALibelleLong;
  const uint32_t numero = ABase.FMEF->FIndexParsParLibelleLong->TrouverNumero(masque, 0);
  const auto* mef = Article(ABase.FMEF, numero);
  // The article found is compared with the requested label before the table is positioned, so a
  // failed search leaves the current MEF where it was.
  return mef && mef->FContenu.LibelleLong.EgalChaine(ALibelleLong) && Positionner(ABase.FMEF, numero);
}

bool AjouterMEFCourant(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FMEF) AjouterTrie(ADonnees, ABase.FMEF->NumArticleCourant());
  return false;
}

// --- Levels ---

std::string StrLibelleNiveauCourant(TBaseXiZYV& ABase) {
  const auto* niveau = Courant(ABase.FNiveau);
  return niveau ? niveau->FContenu.Libelle : std::string();
}

std::string StrLibelleNiveauNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* niveau = Article(ABase.FNiveau, ANumero);
  return niveau ? niveau->FContenu.Libelle : std::string();
}

// Follows the number held by the current group to the level table; the current level is neither
// used nor moved.
std::string StrLibelleNiveauDuGroupeCourant(TBaseXiZYV& ABase) {
  const auto* groupe = Courant(ABase.FGroupe);
  return groupe ? StrLibelleNiveauNumero(ABase, groupe->FContenu.NumeroNiveau) : std::string();
}

// --- Reference tables ---

bool AccederPaysParNom(TBaseXiZYV& ABase, const std::string& ANom) {
  return ABase.FPays && Positionner(ABase.FPays, ABase.FPays->NumeroArticleDeNom(TypeChaineCourte30(ANom)));
}

bool AccederPaysParNationalite(TBaseXiZYV& ABase, const std::string& ANationalite) {
  return ABase.FPays &&
         Positionner(ABase.FPays, ABase.FPays->NumeroArticleDeNationalite(TypeChaineCourte30(ANationalite)));
}

std::string StrCodePaysCourant(TBaseXiZYV& ABase) {
  const auto* pays = Courant(ABase.FPays);
  return pays ? pays->FContenu.Code.VersChaine() : std::string();
}

namespace {

// Shared search for the tables that have a CodeSconet. The table type must provide TypeArticle,
// FIndexParCodeSconet, GetArticle and AccederParNumero.
template <class TTable>
bool AccederParCodeSconet(TTable* ATable, const std::string& ACode) {
  if (!ATable) return false;
  typename TTable::TypeArticle masque{};
  masque.CodeSconet = ACode;  // cut to the field's capacity
  const uint32_t numero = ATable->FIndexParCodeSconet->TrouverNumero(masque, 0);
  const auto* article = ATable->GetArticle(numero);
  // The comparison uses the mask's code and not ACode, because both stored values are cut to the
  // same length: with a capacity of four, "ABCDE" is compared as "ABCD". Positioning comes last,
  // so a miss does not move the current article.
  return article && article->FContenu.CodeSconet == masque.CodeSconet && ATable->AccederParNumero(numero);
}

}  // namespace

bool AccederProvenanceParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FProvenance, ACode);
}
bool AccederStatutEleveParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FStatutEleve, ACode);
}
bool AccederMotifDeSortieParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FMotifDeSortie, ACode);
}

bool ChercherSituationParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FSituation, ACode);
}
bool ChercherProfessionParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FProfession, ACode);
}

// Looks for a person who has the same name, first names, first address line and civility, and
// makes that article current.
bool ChercherResponsableGEP(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenoms,
                            const std::string& AAdresse1, uint32_t ANumeroCivilite) {
  TXiResponsableGEP* table = ABase.FResponsableGEP;
  if (!table) return false;
  TypeResponsableGEP masque{};
  masque.Nom = ANom;
  masque.Prenoms = APrenoms;
  masque.Adresse1 = AAdresse1;
  masque.NumeroCivilite = ANumeroCivilite;
  const uint32_t numero = table->FIndexParNomEtPrenoms->TrouverNumero(masque, 0);
  const auto* article = table->GetArticle(numero);
  // The texts are compared with the mask's fields, which were cut like those of the article. The
  // table moves only once all four fields agree.
  return article && article->FContenu.Nom == masque.Nom && article->FContenu.Prenoms == masque.Prenoms &&
         article->FContenu.Adresse1 == masque.Adresse1 && article->FContenu.NumeroCivilite == ANumeroCivilite &&
         table->AccederParNumero(numero);
}

bool AccederRegimeEleveParLibelleLong(TBaseXiZYV& ABase, const std::string& ALibelle) {
  // The label passes through a 50-character short string and back, so a longer text is searched in
  // its shortened form.
  return ABase.FRegimeEleve && Positionner(ABase.FRegimeEleve, ABase.FRegimeEleve->NumeroArticleDeLibelleLong(
                                                                   TypeChaineCourte50(ALibelle).VersChaine()));
}

bool AccederRegimeEleveParCodeSconet(TBaseXiZYV& ABase, const std::string& ACode) {
  return AccederParCodeSconet(ABase.FRegimeEleve, ACode);
}

std::string StrLibelleRegimeEleveCourant(TBaseXiZYV& ABase) {
  const auto* regime = Courant(ABase.FRegimeEleve);
  return regime ? regime->FContenu.LibelleLong : std::string();
}

std::string StrLibelleRegimeEleveNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* regime = Article(ABase.FRegimeEleve, ANumero);
  return regime ? regime->FContenu.LibelleLong : std::string();
}

// AQuestions and the result are sets of bits: only the questions asked are examined, and a bit is
// returned when its answer is yes. If both are asked and only pupils of FEleve use the regime, the
// result is QuestionUtiliseParEleve alone.
uint32_t RegimeEleveCourantUtilise(TBaseXiZYV& ABase, uint32_t AQuestions) {
  const TypeGenresAnnees annees = ABase.AnneesEleveConsiderees();
  uint32_t reponse = 0;
  // Returns true on the first call, which stops the walk at once and turns it into a test that at
  // least one user exists.
  const auto trouve = [](const auto&, void*) { return true; };
  if ((AQuestions & QuestionUtiliseParEleve) && ParcoursElevesDuRegimeCourant(ABase, annees, trouve))
    reponse |= QuestionUtiliseParEleve;
  if ((AQuestions & QuestionUtiliseParEleveGEP) && ParcoursElevesGEPDuRegimeCourant(ABase, annees, trouve))
    reponse |= QuestionUtiliseParEleveGEP;
  return reponse;
}

uint32_t NumeroRegimeSortieVide(TBaseXiZYV& ABase) {
  return ABase.FRegimeSortie ? ABase.FRegimeSortie->NumeroArticleVide() : 0;
}

uint32_t RegimeSortieCourantUtilise(TBaseXiZYV& ABase, uint32_t AQuestions) {
  if (!ABase.FRegimeSortie) return 0;
  const TypeGenresAnnees annees = ABase.AnneesEleveConsiderees();
  const uint32_t courant = ABase.FRegimeSortie->NumArticleCourant();
  uint32_t reponse = 0;
  // The test on 0 keeps "no current article" from being taken for the empty regime if the empty
  // article's number is itself 0.
  if ((AQuestions & QuestionRegimeSortieVide) && courant != 0 && courant == NumeroRegimeSortieVide(ABase))
    reponse |= QuestionRegimeSortieVide;
  // The use by pupils is looked up only for the years the base takes into account; a regime used
  // solely in another year is reported as unused.
  if ((AQuestions & QuestionRegimeSortieParEleve) && ABase.FEleve &&
      !ABase.FEleve->NumerosArticlesDeRegimeSortieNumero(courant, annees).empty())
    reponse |= QuestionRegimeSortieParEleve;
  return reponse;
}

// Only one question is asked, so a result other than 0 can only mean that the current regime is
// the empty one.
bool RegimeSortieCourantEstVide(TBaseXiZYV& ABase) {
  return RegimeSortieCourantUtilise(ABase, QuestionRegimeSortieVide) != 0;
}

std::string StrCodeRegimeSortieCourant(TBaseXiZYV& ABase) {
  const auto* regime = Courant(ABase.FRegimeSortie);
  return regime ? regime->FContenu.Code.VersChaine() : std::string();
}
std::string StrCodeRegimeSortieNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* regime = Article(ABase.FRegimeSortie, ANumero);
  return regime ? regime->FContenu.Code.VersChaine() : std::string();
}
std::string StrDescriptionRegimeSortieCourant(TBaseXiZYV& ABase) {
  const auto* regime = Courant(ABase.FRegimeSortie);
  return regime ? regime->FContenu.Description.VersChaine() : std::string();
}
std::string StrDescriptionRegimeSortieNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* regime = Article(ABase.FRegimeSortie, ANumero);
  return regime ? regime->FContenu.Description.VersChaine() : std::string();
}

bool AccederVilleUniqueDeLibelle(TBaseXiZYV& ABase, const std::string& ALibelle, bool ASansCodeDepartement) {
  return ABase.FVille && Positionner(ABase.FVille, ABase.FVille->NumeroVilleUniqueDeLibelle(
                                                       TypeChaineCourte30(ALibelle), ASansCodeDepartement));
}

std::string StrCodeCommuneInseeVilleCourante(TBaseXiZYV& ABase) {
  const auto* ville = Courant(ABase.FVille);
  return ville ? ville->FContenu.CodeCommuneInsee : std::string();
}

bool AccederContratParCode(TBaseXiZYV& ABase, const std::string& ACode) {
  // The key is a one-character short string, so a longer code cannot be searched in full.
  return ABase.FContrat && Positionner(ABase.FContrat, ABase.FContrat->NumeroArticleDeCode(TypeChaineCourte1(ACode)));
}

namespace {

std::string LibelleContrat(const TypeContrat& AContrat) {
  // The first text that is not empty wins, from the most readable to the shortest: long label,
  // short label, management code, code. A contract with only a management code "G1" and a code "C"
  // is shown as "G1".
  for (const std::string& texte : {AContrat.LabelLong.VersChaine(), AContrat.LabelCourt.VersChaine(),
                                   AContrat.CodeGestion.VersChaine(), AContrat.Code.VersChaine()})
    if (!texte.empty()) return texte;
  return {};
}

}  // namespace

std::string StrCodeContratCourant(TBaseXiZYV& ABase) {
  const auto* contrat = Courant(ABase.FContrat);
  return contrat ? contrat->FContenu.Code.VersChaine() : std::string();
}
std::string StrCodeGestionContratCourant(TBaseXiZYV& ABase) {
  const auto* contrat = Courant(ABase.FContrat);
  return contrat ? contrat->FContenu.CodeGestion.VersChaine() : std::string();
}
std::string StrLabelCourtContratCourant(TBaseXiZYV& ABase) {
  const auto* contrat = Courant(ABase.FContrat);
  return contrat ? contrat->FContenu.LabelCourt.VersChaine() : std::string();
}
std::string StrLabelLongContratCourant(TBaseXiZYV& ABase) {
  const auto* contrat = Courant(ABase.FContrat);
  return contrat ? contrat->FContenu.LabelLong.VersChaine() : std::string();
}
std::string StrLibelleContratCourant(TBaseXiZYV& ABase) {
  const auto* contrat = Courant(ABase.FContrat);
  return contrat ? LibelleContrat(contrat->FContenu) : std::string();
}
std::string StrLibelleContratNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* contrat = Article(ABase.FContrat, ANumero);
  return contrat ? LibelleContrat(contrat->FContenu) : std::string();
}

// --- A pupil's subjects ---

bool ParcoursMatieresDeLEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenresAnnees AGenresAnnees,
                              const TRoutineMatiereEleve& ARoutine, TCardinalDynArray& AListe) {
  // An empty routine is refused here, before any table moves, since calling it later would fail.
  if (!ABase.FRelationMatiereEleve || !ABase.FMatiere || !ARoutine) return false;
  TXiRelationMatiereEleve& relations = *ABase.FRelationMatiereEleve;
  // Both tables are moved below, so the current articles of both are covered, including on the
  // early return.
  TSauvegardeCourants sauvegarde{ABase.FMatiere, &relations};
  bool resultat = false;
  // The order is fixed, current year first and then the previous one, whatever the way the caller
  // built the set of years.
  for (TypeGenreAnnee genre : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}) {
    if (!AGenresAnnees.Contient(genre)) continue;
    TypeRelationMatiereEleve masque{};
    masque.GenreAnnee = genre;
    masque.NumeroEleve = ANumeroEleve;
    // The numbers first: the routine may move the relations table.
    TCardinalDynArray numeros;
    TypeIter<TypeRelationMatiereEleve> iter = relations.FIndexParGenreAnneeEleveEtOrdre->InitSearch(masque, 2);
    // The two comparisons bound the walk to the relations of this pupil and year; the first entry
    // outside that key ends it.
    while (iter.Suivant() && iter.FArticle->FContenu.GenreAnnee == genre &&
           iter.FArticle->FContenu.NumeroEleve == ANumeroEleve)
      numeros.push_back(iter.Numero());
    for (uint32_t numero : numeros) {
      const auto* relation = relations.GetArticle(numero);
      // A relation deleted by an earlier call of the routine is passed over.
      if (!relation || !relations.AccederParNumero(numero)) continue;
      // The routine finds both the relation and its subject as current articles. The result of
      // this move is not tested, so the routine is called for the relation even when its subject
      // cannot be reached.
      ABase.FMatiere->AccederParNumero(relation->FContenu.NumeroMatiere);
      resultat = ARoutine(AListe);
      // Stopping applies to the whole walk: the previous year is not visited once the routine has
      // answered true in the current one.
      if (resultat) return true;
    }
  }
  return resultat;
}

bool ParcoursMatieresDeLEleveCourant(TBaseXiZYV& ABase, TypeGenresAnnees AGenresAnnees,
                                     const TRoutineMatiereEleve& ARoutine, TCardinalDynArray& AListe) {
  return ABase.FEleve &&
         ParcoursMatieresDeLEleve(ABase, ABase.FEleve->NumArticleCourant(), AGenresAnnees, ARoutine, AListe);
}

// Replaces the content of AListe with relation numbers, current year before previous, and returns
// how many there are. As with ListeOptionsOrdonnees, these are not subject numbers.
int32_t ListeRelationsMatieresDeLEleve(TBaseXiZYV& ABase, TCardinalDynArray& AListe, uint32_t ANumeroEleve,
                                       TypeGenresAnnees AGenresAnnees) {
  AListe.clear();
  ParcoursMatieresDeLEleve(
      ABase, ANumeroEleve, AGenresAnnees,
      [&](TCardinalDynArray& AListeRelations) {
        // The walk has just made the relation current, so its number can be read from the table.
        AListeRelations.push_back(ABase.FRelationMatiereEleve->NumArticleCourant());
        // Answering false lets the walk reach every relation.
        return false;
      },
      AListe);
  return static_cast<int32_t>(AListe.size());
}

// A single number can stand for the pair only when both selections are the same. 12 and 12 give 12
// and true; 12 and 15 give 0 and false. The two info values are not encoded.
bool EncoderSelectionEleves(uint32_t ANumeroSelectionMere, uint32_t /*AInfoSelectionMere*/,
                            uint32_t ANumeroSelectionFille, uint32_t /*AInfoSelectionFille*/, uint32_t& ASelection) {
  const bool egales = ANumeroSelectionMere == ANumeroSelectionFille;
  ASelection = egales ? ANumeroSelectionMere : 0;
  return egales;
}

// Reverse of the encoding: both selections receive the same number. The info values come back as
// 0, since the encoded form does not carry them, and the result is always true.
bool DecoderSelectionEleves(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                            uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille) {
  ANumeroSelectionMere = ANumeroSelectionFille = ASelection;
  AInfoSelectionMere = AInfoSelectionFille = 0;
  return true;
}

// --- Classes and MEF ---

namespace {

// The relations of the key's first field (class or MEF) in the index, the table AAutre positioned on
// each relation's other end while the routine runs.
template <class FCle, class FAutre>
bool ParcoursRelationsClasseMEF(TBaseXiZYV& ABase, TIndexComparaison<TypeRelationClasseMEF>* AIndex,
                                const TypeRelationClasseMEF& AMasque, FCle ADansCle, TXiCourant* AAutre,
                                FAutre ANumeroAutre, const TRoutineClasseMEF& ARoutine, void* AParametre) {
  // The caller must already have checked FRelationClasseMEF, which is dereferenced on the next
  // line without a test.
  if (!AIndex || !AAutre || !ARoutine) return false;
  TXiRelationClasseMEF& relations = *ABase.FRelationClasseMEF;
  TSauvegardeCourants sauvegarde{AAutre, &relations};
  // As in the walk over subjects, the numbers are gathered first so that the routine may add or
  // delete relations.
  TCardinalDynArray numeros;
  TypeIter<TypeRelationClasseMEF> iter = AIndex->InitSearch(AMasque, 1);
  while (iter.Suivant() && ADansCle(iter.FArticle->FContenu)) numeros.push_back(iter.Numero());
  bool resultat = false;
  for (uint32_t numero : numeros) {
    const auto* relation = relations.GetArticle(numero);
    if (!relation) continue;
    relations.AccederParNumero(numero);
    // A relation whose other end cannot be reached is skipped, so the routine can rely on a valid
    // current class or MEF.
    if (!AAutre->AccederParNumero(ANumeroAutre(relation->FContenu))) continue;
    resultat = ARoutine(AParametre);
    // True from the routine ends the walk and becomes its result.
    if (resultat) return true;
  }
  return resultat;
}

}  // namespace

bool RelationClasseMEFExiste(TBaseXiZYV& ABase, uint32_t ANumeroClasse, uint32_t ANumeroMEF) {
  return ABase.FRelationClasseMEF &&
         ABase.FRelationClasseMEF->NumeroArticleDeClasseEtMEF(ANumeroClasse, ANumeroMEF) != 0;
}

// The index must begin with the field set in the mask: here the MEF, so that its relations lie
// side by side, ordered by class. The routine runs with the class table positioned, while the MEF
// table is not moved.
bool ParcoursClassesDuMEF(TBaseXiZYV& ABase, uint32_t ANumeroMEF, const TRoutineClasseMEF& ARoutine, void* AParametre) {
  if (!ABase.FRelationClasseMEF) return false;
  TypeRelationClasseMEF masque{};
  masque.NumeroMEF = ANumeroMEF;
  return ParcoursRelationsClasseMEF(
      ABase, ABase.FRelationClasseMEF->FIndexParMEFEtClasse, masque,
      [&](const TypeRelationClasseMEF& r) { return r.NumeroMEF == ANumeroMEF; }, ABase.FClasse,
      [](const TypeRelationClasseMEF& r) { return r.NumeroClasse; }, ARoutine, AParametre);
}

// Since the walk moves the class and relation tables only, the current MEF stays available to the
// routine.
bool ParcoursClassesDuMEFCourant(TBaseXiZYV& ABase, const TRoutineClasseMEF& ARoutine, void* AParametre) {
  return ABase.FMEF && ParcoursClassesDuMEF(ABase, ABase.FMEF->NumArticleCourant(), ARoutine, AParametre);
}

// The same walk in the other direction: the key is the class, the index starts with the class, and
// it is the MEF table that follows each relation.
bool ParcoursMEFsDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineClasseMEF& ARoutine,
                          void* AParametre) {
  if (!ABase.FRelationClasseMEF) return false;
  TypeRelationClasseMEF masque{};
  masque.NumeroClasse = ANumeroClasse;
  return ParcoursRelationsClasseMEF(
      ABase, ABase.FRelationClasseMEF->FIndexParClasseEtMEF, masque,
      [&](const TypeRelationClasseMEF& r) { return r.NumeroClasse == ANumeroClasse; }, ABase.FMEF,
      [](const TypeRelationClasseMEF& r) { return r.NumeroMEF; }, ARoutine, AParametre);
}

bool ParcoursMEFsDeClasseCourante(TBaseXiZYV& ABase, const TRoutineClasseMEF& ARoutine, void* AParametre) {
  return ABase.FClasse && ParcoursMEFsDeClasse(ABase, ABase.FClasse->NumArticleCourant(), ARoutine, AParametre);
}

}  // namespace nv
