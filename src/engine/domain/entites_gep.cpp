// The entities imported from the national staffing files.
#include "engine/domain/entites_gep.h"

#include <algorithm>
#include <set>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {

namespace {

// Visits each number of the list with ATable on it (numbers gone meanwhile are skipped).
template <class TTable>
bool VisiterNumeros(TTable& ATable, const TCardinalDynArray& ANumeros, const TRoutineParcoursGEP& ARoutine,
                    void* ADonnees) {
  // The list is fixed before the loop, and the table is put on each number again just before the
  // call, so a callback that moves ATable does not upset the visit. True means the callback
  // stopped the walk; false means the list was exhausted, which is also the answer for an empty
  // list.
  for (uint32_t numero : ANumeros) {
    // Without this skip, the callback would run for a missing number while the table stood on some
    // other article.
    if (!ATable.AccederParNumero(numero)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

// The text with blanks added up to ALongueur characters.
std::string Complete(const std::string& ATexte, size_t ALongueur) {
  // The length is counted in characters rather than bytes, so an accented letter counts once. A
  // text that is already long enough comes back whole, never cut: with ALongueur 30, 6 characters
  // get 24 blanks and 35 characters get none.
  const size_t longueur = CaracteresDe(ATexte).size();
  return longueur >= ALongueur ? ATexte : ATexte + std::string(ALongueur - longueur, ' ');
}

// Taking the first element of the decoded text keeps an accented capital whole, where the first
// byte of the string could be half a letter. An empty name gives an empty text and not a lone ".",
// which lets StrNomPrenom leave the word out.
std::string Initiale(const std::string& ATexte) {
  const std::u32string caracteres = CaracteresDe(ATexte);
  return caracteres.empty() ? std::string() : TexteDe(caracteres.substr(0, 1)) + ".";
}

// Each value other than RP_Epp is shown as "local".
std::string StrTypeRessource(TypeRessourceProfesseur AType) {
  return AType == TypeRessourceProfesseur::RP_Epp ? "epp" : "local";
}

// The cast is unchecked, so ADonnees must really point to a TCardinalDynArray; a null pointer is
// ignored, as is number 0. Numbers are appended in visiting order and repetitions are kept, unlike
// with AjouterTrie.
void Ajouter(void* ADonnees, uint32_t ANumero) {
  if (ADonnees && ANumero != 0) static_cast<TCardinalDynArray*>(ADonnees)->push_back(ANumero);
}
}  // namespace

// The array must already be ascending when it arrives, because the insertion relies on a binary
// search. A number already present is dropped silently, since the answer of InsererNumeroTrie is
// not passed on.
void AjouterTrie(void* ADonnees, uint32_t ANumero) {
  if (ADonnees && ANumero != 0) InsererNumeroTrie(*static_cast<TCardinalDynArray*>(ADonnees), ANumero);
}

// With {3, 7}, inserting 5 finds the position of 7 and gives {3, 5, 7} and true; inserting 7 again
// changes nothing and gives false; inserting 9 finds the end and appends it.
bool InsererNumeroTrie(TCardinalDynArray& ANumeros, uint32_t ANumero) {
  const auto position = std::lower_bound(ANumeros.begin(), ANumeros.end(), ANumero);
  // The test against end() has to come first: for an empty array, or a number above the last one,
  // there is no element to read.
  if (position != ANumeros.end() && *position == ANumero) return false;
  ANumeros.insert(position, ANumero);
  return true;
}

// --- Disciplines ---

bool TDisciplineGEP::ExisteParNom(TBaseXiZYV& ABase, const std::string& ANom) {
  if (!ABase.FDisciplineGEP) return false;
  // The search uses the name converted to the short key type, so the record found is compared
  // again with the whole ANom. A name altered by that conversion therefore cannot pass for an
  // existing one.
  const uint32_t numero = ABase.FDisciplineGEP->NumeroArticleDeNom(TypeChaineCourte5(ANom));
  const auto* discipline = ABase.FDisciplineGEP->GetArticle(numero);
  return discipline && discipline->FContenu.Nom.EgalChaine(ANom);
}

bool AccederDisciplineGEPParNom(TBaseXiZYV& ABase, const std::string& ANom) {
  // The && order matters: the table pointer is tested before the search uses it. The same pattern
  // recurs in the other one-expression Acceder routines.
  return ABase.FDisciplineGEP &&
         Positionner(ABase.FDisciplineGEP, ABase.FDisciplineGEP->NumeroArticleDeNom(TypeChaineCourte5(ANom)));
}

bool ChercherDisciplineParCle(TBaseXiZYV& ABase, const std::string& ANom) {
  return ABase.FDiscipline &&
         Positionner(ABase.FDiscipline, ABase.FDiscipline->NumeroArticleDeNom(TypeChaineCourte8(ANom)));
}

bool ChercherDisciplineParNumeroGEP(TBaseXiZYV& ABase, uint32_t ANumeroGEP) {
  if (!ABase.FDiscipline) return false;
  // Several disciplines may carry the same national number; the first one the table lists is
  // taken, the same choice as in NumeroDisciplineDeNumeroGEP, so both routines agree on the
  // discipline.
  const TCardinalDynArray numeros = ABase.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(ANumeroGEP);
  return !numeros.empty() && Positionner(ABase.FDiscipline, numeros.front());
}

uint32_t NumeroDisciplineDeNumeroGEP(TBaseXiZYV& ABase, uint32_t ANumeroGEP) {
  if (ANumeroGEP == 0 || !ABase.FDiscipline) return 0;
  const TCardinalDynArray numeros = ABase.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(ANumeroGEP);
  return numeros.empty() ? 0 : numeros.front();
}

uint32_t NombreDisciplines(TBaseXiZYV& ABase) {
  return ABase.FDiscipline ? static_cast<uint32_t>(ABase.FDiscipline->NumerosArticles().size()) : 0;
}

std::string NomCompletDiscipline(TBaseXiZYV& ABase, uint32_t ANumero, const std::string& ASeparateur) {
  // The record is read into a local copy, so the current discipline plays no part. The separator
  // is written whatever the label holds: a discipline with an empty label gives its name followed
  // by the separator.
  TypeDiscipline discipline;
  if (!ABase.FDiscipline || ANumero == 0 || !ABase.FDiscipline->TryGet(ANumero, discipline)) return {};
  return discipline.Nom.VersChaine() + ASeparateur + discipline.Libelle.VersChaine();
}

std::string StrNomDisciplineGEPCourante(TBaseXiZYV& ABase) {
  const auto* discipline = Courant(ABase.FDisciplineGEP);
  return discipline ? discipline->FContenu.Nom.VersChaine() : std::string();
}

std::string StrLibelleDisciplineGEPCourante(TBaseXiZYV& ABase) {
  const auto* discipline = Courant(ABase.FDisciplineGEP);
  return discipline ? discipline->FContenu.Libelle.VersChaine() : std::string();
}

// --- Teachers ---

uint32_t TProfesseurGEP::DeNumeroEtEtablissement(TBaseXiZYV& ABase, const std::string& ANumeroIndividu,
                                                 uint32_t ANumeroEtablissement) {
  if (!ABase.FProfesseurGEP) return 0;
  // The lookup key is a converted copy of ANumeroIndividu, so its result is only a candidate. Both
  // parts of the key are checked on the record itself before the number is returned, and any
  // difference gives 0.
  const uint32_t numero = ABase.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(
      ANumeroEtablissement, TypeChaineCourte10(ANumeroIndividu));
  const auto* professeur = ABase.FProfesseurGEP->GetArticle(numero);
  return professeur && professeur->FContenu.NumeroEtablissementBase == ANumeroEtablissement &&
                 professeur->FContenu.NumeroIndividu.EgalChaine(ANumeroIndividu)
             ? numero
             : 0;
}

std::string TProfesseurGEP::StrCivDeSexeSTS(uint32_t ASexe) {
  switch (ASexe) {
    case 1: return TexteTraduit("ZyvDeGepMonsieur");
    case 2: return TexteTraduit("ZyvDeGepMadame");
    case 3: return TexteTraduit("ZyvDeGepMademoiselle");
    // An unknown code gives an empty word, which StrNomPrenom drops without leaving a stray blank.
    default: return {};
  }
}

std::string TProfesseurGEP::StrNomPrenom(TBaseXiZYV& ABase, uint32_t ANumero, const std::vector<uint32_t>& AElements) {
  const auto* article = ABase.FProfesseurGEP ? ABase.FProfesseurGEP->GetArticle(ANumero) : nullptr;
  if (!article) return {};
  const TypeProfesseurGEP& professeur = article->FContenu;
  // The separator starts empty and becomes a blank only once a word has been written, so the text
  // never begins with a blank. For name "Abc", first name "Def" and Sexe 0, the elements {0, 4, 1}
  // give "D. Abc": the civility is empty and skipped, then the initial and the name are joined.
  std::string texte, separateur;
  for (uint32_t element : AElements) {
    std::string mot;
    switch (element) {
      case 0: mot = StrCivDeSexeSTS(professeur.Sexe); break;
      case 1: mot = professeur.Nom.VersChaine(); break;
      case 2: mot = professeur.Prenom.VersChaine(); break;
      case 3: mot = Initiale(professeur.Nom.VersChaine()); break;
      case 4: mot = Initiale(professeur.Prenom.VersChaine()); break;
      // Element codes above 4 leave the word empty, so they are ignored like an empty field.
      default: break;
    }
    if (mot.empty()) continue;
    texte += separateur + mot;
    separateur = " ";
  }
  return texte;
}

bool AccederProfesseurGEPParNumeroIndividu(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement,
                                           const std::string& ANumeroIndividu) {
  // DeNumeroEtEtablissement checks the whole key and gives 0 when there is no exact match, so the
  // table is moved only for the right teacher.
  return ABase.FProfesseurGEP && Positionner(ABase.FProfesseurGEP, TProfesseurGEP::DeNumeroEtEtablissement(
                                                                       ABase, ANumeroIndividu, ANumeroEtablissement));
}

namespace {

// Builds the record used as a search key in the index by establishment, name and first name. Only
// those three fields are filled and the rest keeps its initial value. The access and the count
// below share it, so they always look for the same key.
TypeProfesseurGEP MasqueNomEtPrenom(uint32_t ANumeroEtablissement, const std::string& ANom,
                                    const std::string& APrenom) {
  TypeProfesseurGEP masque{};
  masque.NumeroEtablissementBase = ANumeroEtablissement;
  masque.Nom = ANom;
  masque.Prenom = APrenom;
  return masque;
}

}  // namespace

bool AccederProfesseurGEPParNomEtPrenom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, const std::string& ANom,
                                        const std::string& APrenom) {
  if (!ABase.FProfesseurGEP) return false;
  const uint32_t numero = ABase.FProfesseurGEP->FIndexParEtablissementNomEtPrenom->TrouverNumero(
      MasqueNomEtPrenom(ANumeroEtablissement, ANom, APrenom), 0);
  return Positionner(ABase.FProfesseurGEP, numero);
}

uint32_t NombreProfesseursGEPDeNomEtPrenom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, const std::string& ANom,
                                           const std::string& APrenom) {
  if (!ABase.FProfesseurGEP) return 0;
  // Uses the same index and key as AccederProfesseurGEPParNomEtPrenom: a count above 1 tells the
  // caller that the access would settle on just one of several homonyms.
  return ABase.FProfesseurGEP->FIndexParEtablissementNomEtPrenom->NombreArticlesEgaux(
      MasqueNomEtPrenom(ANumeroEtablissement, ANom, APrenom), 0);
}

// Only the number of the civility is returned; no call here positions the civility table, so a
// caller that needs its record must fetch it by that number.
uint32_t AccederCiviliteDuProfesseurGEPCourant(TBaseXiZYV& ABase) {
  const auto* professeur = Courant(ABase.FProfesseurGEP);
  if (!professeur || !ABase.FCivilite || professeur->FContenu.Sexe == 0) return 0;
  // This starting value stays for every code other than 0, 1 and 2, so for 3 but also for anything
  // higher. StrCivDeSexeSTS differs there: it gives an empty text above 3.
  TypeOrigineCreationCivilite origine = TypeOrigineCreationCivilite::OCC_Pre_Mademoiselle;
  if (professeur->FContenu.Sexe == 1)
    origine = TypeOrigineCreationCivilite::OCC_Pre_Monsieur;
  else if (professeur->FContenu.Sexe == 2)
    origine = TypeOrigineCreationCivilite::OCC_Pre_Madame;
  return ABase.FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
}

uint32_t NombreProfesseursGEP(TBaseXiZYV& ABase) {
  return ABase.FProfesseurGEP ? static_cast<uint32_t>(ABase.FProfesseurGEP->NumerosArticles().size()) : 0;
}

uint32_t NombreNomsPrenomsProfesseursGEP(TBaseXiZYV& ABase) {
  if (!ABase.FProfesseurGEP) return 0;
  std::set<std::string> textes;
  for (uint32_t numero : ABase.FProfesseurGEP->NumerosArticles()) {
    const TypeProfesseurGEP& professeur = ABase.FProfesseurGEP->GetArticle(numero)->FContenu;
    // Padding the name keeps two different pairs from producing the same text. Without it, "A-B"
    // with "C" and "A" with "B-C" would both give "A-B-C"; padded to 30, the joining "-" falls at
    // a different place from the one inside the name. Texts are compared exactly, so a difference
    // of case makes two entries.
    textes.insert(Complete(professeur.Nom.VersChaine(), 30) + "-" + professeur.Prenom.VersChaine());
  }
  return static_cast<uint32_t>(textes.size());
}

// Each use defines two functions, one for the current teacher (suffix Courant) and one for a
// teacher given by number (suffix Numero). Expression is pasted into both and reads the record
// under the name p, so that name must not change on one side alone. The full function names appear
// only in the header, so a text search will not find their definitions here.
#define NV_STR_PROFESSEUR_GEP(NomRoutine, Expression)                                                 \
  std::string NomRoutine##Courant(TBaseXiZYV& ABase) {                                                \
    const auto* article = Courant(ABase.FProfesseurGEP);                                              \
    if (!article) return {};                                                                          \
    const TypeProfesseurGEP& p = article->FContenu;                                                   \
    return Expression;                                                                                \
  }                                                                                                   \
  std::string NomRoutine##Numero(TBaseXiZYV& ABase, uint32_t ANumero) {                               \
    const auto* article = ABase.FProfesseurGEP ? ABase.FProfesseurGEP->GetArticle(ANumero) : nullptr; \
    if (!article) return {};                                                                          \
    const TypeProfesseurGEP& p = article->FContenu;                                                   \
    return Expression;                                                                                \
  }

// This line, for example, defines StrNumeroIndividuProfesseurGEPCourant and
// StrNumeroIndividuProfesseurGEPNumero. A new field needs one line here and two declarations in
// the header.
NV_STR_PROFESSEUR_GEP(StrNumeroIndividuProfesseurGEP, p.NumeroIndividu.VersChaine())
NV_STR_PROFESSEUR_GEP(StrNomProfesseurGEP, p.Nom.VersChaine())
NV_STR_PROFESSEUR_GEP(StrPrenomProfesseurGEP, p.Prenom.VersChaine())
NV_STR_PROFESSEUR_GEP(StrTypeRessourceProfesseurGEP, StrTypeRessource(p.TypeRessourceProf))
NV_STR_PROFESSEUR_GEP(StrFonctionProfesseurGEP, p.Fonction.VersChaine())
#undef NV_STR_PROFESSEUR_GEP

std::string StrAbreviationProfesseurGEPCourant(TBaseXiZYV& ABase) {
  // The abbreviation is offered for the current teacher only, whereas the macro would define the
  // by-number form as well.
  const auto* professeur = Courant(ABase.FProfesseurGEP);
  return professeur ? professeur->FContenu.Abreviation.VersChaine() : std::string();
}

// --- Divisions ---

bool TDivisionGEP::Existe(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool APartie, const std::string& ANom,
                          uint32_t& ANumeroDivisionGEP) {
  // The output number is written on every path, 0 included when the table is missing, so callers
  // need not initialise it and never keep an earlier value.
  ANumeroDivisionGEP = ABase.FDivisionGEP ? ABase.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(
                                                ANumeroEtablissement, ANom, APartie)
                                          : 0;
  return ANumeroDivisionGEP != 0;
}

uint32_t TDivisionGEP::DeNomEtEtablissement(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANoEtablissement) {
  if (!ABase.FDivisionGEP) return 0;
  // The last argument, false, limits the search to classes, so a part bearing the same name is not
  // returned.
  const uint32_t numero =
      ABase.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(ANoEtablissement, ANom, false);
  const auto* division = ABase.FDivisionGEP->GetArticle(numero);
  // The establishment and the whole name are checked on the record found, because the number
  // returned by the search is only a candidate.
  return division && division->FContenu.NumeroEtablissementBase == ANoEtablissement &&
                 division->FContenu.Nom.EgalChaine(ANom)
             ? numero
             : 0;
}

TCardinalDynArray TDivisionGEP::Liste_DeMEFGEP(TBaseXiZYV& ABase, uint32_t ANoMEFGEP) {
  TCardinalDynArray divisions;
  if (!ABase.FRelationDivisionMEFGEP) return divisions;
  // Goes from the MEF to its links and from each link to its division. Nothing is filtered or
  // sorted here: the result follows the order of the links. TMEFGEP::Liste_DeDivisionGEP does the
  // same in the other direction.
  for (uint32_t lien : ABase.FRelationDivisionMEFGEP->NumerosArticlesDeMEFNumero(ANoMEFGEP))
    divisions.push_back(ABase.FRelationDivisionMEFGEP->GetArticle(lien)->FContenu.NumeroDivision);
  return divisions;
}

std::string TDivisionGEP::StrNom(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* division = ABase.FDivisionGEP ? ABase.FDivisionGEP->GetArticle(ANumero) : nullptr;
  return division ? division->FContenu.Nom.VersChaine() : std::string();
}

std::string TDivisionGEP::StrNoms(TBaseXiZYV& ABase, const TCardinalDynArray& ANumeros,
                                  const std::string& ASeparateur) {
  std::string texte;
  for (uint32_t numero : ANumeros) {
    // The test is on the text built so far, not on the position in the list. With "," as
    // separator, the names "", "6A", "", "6B" give "6A,,6B": the first leaves the text empty, "6A"
    // then starts it, and the third adds only a separator.
    if (texte.empty())
      texte = StrNom(ABase, numero);
    else
      texte += ASeparateur + StrNom(ABase, numero);
  }
  return texte;
}

bool AccederDivisionGEPParNom(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool APartie, const std::string& ANom) {
  uint32_t numero = 0;
  // Existe must run first, since it fills numero; && guarantees that order. Its true answer also
  // implies that the division table exists, which is why the pointer is not tested here.
  return TDivisionGEP::Existe(ABase, ANumeroEtablissement, APartie, ANom, numero) &&
         Positionner(ABase.FDivisionGEP, numero);
}

std::string StrNomDivisionGEPCourante(TBaseXiZYV& ABase) {
  const auto* division = Courant(ABase.FDivisionGEP);
  return division ? division->FContenu.Nom.VersChaine() : std::string();
}

std::string StrNomDivisionGEPNumero(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TDivisionGEP::StrNom(ABase, ANumero);
}

bool ParcoursDivisionsGEPNonParties(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  if (!ABase.FDivisionGEP) return false;
  TXiDivisionGEP& divisions = *ABase.FDivisionGEP;
  TCardinalDynArray classes;
  // The creation index mixes classes and parts, so the whole list is read and the parts are left
  // out before the first callback runs.
  for (uint32_t numero : divisions.FIndexCreation->NumerosArticles())
    if (!divisions.GetArticle(numero)->FContenu.Partie) classes.push_back(numero);
  // This must remain a named local living until the return: leaving the scope puts the current
  // division back, whether the walk ends, stops early or throws. Only the tables listed here are
  // covered; a callback that moves others has to restore them itself.
  TSauvegardeCourants sauvegarde{&divisions};
  return VisiterNumeros(divisions, classes, ARoutine, ADonnees);
}

bool ParcoursDivisionsGEPDEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement,
                                        const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  if (!ABase.FDivisionGEP) return false;
  TXiDivisionGEP& divisions = *ABase.FDivisionGEP;
  const TCardinalDynArray numeros = divisions.NumerosArticlesDEtablissementBaseNumero(ANumeroEtablissement);
  TSauvegardeCourants sauvegarde{&divisions};
  return VisiterNumeros(divisions, numeros, ARoutine, ADonnees);
}

bool DivisionsGEPDuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe, TCardinalDynArray& ANumeros) {
  if (ABase.FRelationGroupeDivisionGEP && ABase.FDivisionGEP) {
    TXiRelationGroupeDivisionGEP& liens = *ABase.FRelationGroupeDivisionGEP;
    // ANumeros is not emptied first, so calls for several groups can gather into one array. The
    // final answer then also counts what was there before: it is true for a group without
    // divisions if the array already held something.
    for (uint32_t lien :
         liens.NumerosArticlesDeGroupeNumeroEtGenre(AGroupe, TypeGenreRelationRessourceGEP::tgr_GroupeComposante)) {
      uint32_t division = liens.GetArticle(lien)->FContenu.NumeroDivision;
      const auto* article = ABase.FDivisionGEP->GetArticle(division);
      // A part is replaced by the class it belongs to, found through the same link table. For
      // links to class 4, to part 9 of class 4 and to part 12 of class 2, the array receives 4,
      // then 4 again (ignored), then 2, and ends as {2, 4}.
      if (article && article->FContenu.Partie) division = liens.NumeroDivisionGEPDePartieGEPNumero(division);
      // A part with no class gives 0, which must not enter the list as if it were a division.
      if (division != 0) InsererNumeroTrie(ANumeros, division);
    }
  }
  return !ANumeros.empty();
}

// --- MEF ---

TCardinalDynArray TMEFGEP::Liste_DeDivisionGEP(TBaseXiZYV& ABase, uint32_t ANoDivisionGEP) {
  TCardinalDynArray mefs;
  if (!ABase.FRelationDivisionMEFGEP) return mefs;
  for (uint32_t lien : ABase.FRelationDivisionMEFGEP->NumerosArticlesDeDivisionNumero(ANoDivisionGEP))
    mefs.push_back(ABase.FRelationDivisionMEFGEP->GetArticle(lien)->FContenu.NumeroMEF);
  return mefs;
}

bool AccederMEFGEPParCodes(TBaseXiZYV& ABase, const std::string& ACode, const std::string& ACode2) {
  // The two codes form one key, and each is converted to its own short type, so their order in the
  // call matters.
  return ABase.FMEFGEP && Positionner(ABase.FMEFGEP, ABase.FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2(
                                                         TypeChaineCourte6(ACode), TypeChaineCourte5(ACode2)));
}

bool AccederRelationDivisionMEFGEP(TBaseXiZYV& ABase, uint32_t ANumeroDivision, uint32_t ANumeroMEF) {
  // Only the link table is moved; the current division and the current MEF stay where they were.
  return ABase.FRelationDivisionMEFGEP &&
         Positionner(ABase.FRelationDivisionMEFGEP,
                     ABase.FRelationDivisionMEFGEP->NumeroArticleDeDivisionGEPEtMEFGEP(ANumeroDivision, ANumeroMEF));
}

uint32_t NombreMEFGEP(TBaseXiZYV& ABase) {
  return ABase.FMEFGEP ? static_cast<uint32_t>(ABase.FMEFGEP->NumerosArticles().size()) : 0;
}

bool ParcoursMEFGEPDeDivisionGEP(TBaseXiZYV& ABase, uint32_t ANumeroDivision, const TRoutineParcoursGEP& ARoutine,
                                 void* ADonnees) {
  if (!ABase.FRelationDivisionMEFGEP || !ABase.FMEFGEP) return false;
  TXiRelationDivisionMEFGEP& liens = *ABase.FRelationDivisionMEFGEP;
  const TCardinalDynArray numeros = liens.NumerosArticlesDeDivisionNumero(ANumeroDivision);
  // Both tables are moved by the loop below, so both are listed. The link numbers were read
  // beforehand, which lets the callback move either table without losing the rest of the walk.
  TSauvegardeCourants sauvegarde{&liens, ABase.FMEFGEP};
  for (uint32_t lien : numeros) {
    if (!liens.AccederParNumero(lien)) continue;
    // The link is made current before its MEF, so during the callback both the link and the MEF
    // can be read as current articles. A link whose MEF cannot be reached is skipped, because the
    // callback would otherwise see the MEF of the previous turn.
    if (!ABase.FMEFGEP->AccederParNumero(liens.GetArticle(lien)->FContenu.NumeroMEF)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

bool ParcoursMEFGEPDeLaDivisionDeClasseCourante(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine,
                                                void* ADonnees) {
  const auto* classe = Courant(ABase.FClasse);
  // A false answer does not tell a class without a national division from a walk that nobody
  // stopped. A caller that must distinguish them has to look at NumeroDivisionGEP itself.
  if (!classe || classe->FContenu.NumeroDivisionGEP == 0) return false;
  return ParcoursMEFGEPDeDivisionGEP(ABase, classe->FContenu.NumeroDivisionGEP, ARoutine, ADonnees);
}

uint32_t ListeMEFGEPDeDivisionGEP(TBaseXiZYV& ABase, TCardinalDynArray& ANumeros, uint32_t ANumeroDivision) {
  // Without this, entries from an earlier call would stay in the array and be included in the
  // count returned.
  ANumeros.clear();
  // The lambda adapts the two-argument collector to the callback type of the walks, by capturing
  // the base; the array travels through as the untyped ADonnees. The collector always answers
  // false, so no MEF is missed.
  ParcoursMEFGEPDeDivisionGEP(
      ABase, ANumeroDivision, [&](void* ADonnees) { return AjouterMEFGEPCourant(ABase, ADonnees); }, &ANumeros);
  return static_cast<uint32_t>(ANumeros.size());
}

// --- Pupils ---

bool TEleveGEP::Existe(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                       uint32_t& ANumEleveGEP) {
  // Only the number is looked up, with the name, first name and date compared on the record; the
  // current pupil does not move. AccederElevGEPParNomPrenomEtDate is the one that positions the
  // table.
  ANumEleveGEP = NumeroEleveDeNomPrenomEtDateExacts(ABase.FEleveGEP, ANom, APrenom, ADate);
  return ANumEleveGEP != 0;
}

bool AccederEleveGEPParNomPrenomEtDate(TBaseXiZYV& ABase, const std::string& ANom, const std::string& APrenom,
                                       TDateTime ADateNaissance) {
  return ABase.FEleveGEP &&
         Positionner(ABase.FEleveGEP, ABase.FEleveGEP->NumeroArticleDeNomPrenomEtDate(
                                          TypeChaineCourte25(ANom), TypeChaineCourte25(APrenom), ADateNaissance));
}

bool AccederEleveGEPParNumeroDansEtablissement(TBaseXiZYV& ABase, const std::string& ANumero) {
  if (!ABase.FEleveGEP) return false;
  // The searched field is the only one filled in this key record; the others keep their initial
  // value. The search by national number below works the same way, with its own index.
  TypeEleveGEP masque{};
  masque.NumeroDansEtablissement = ANumero;
  return Positionner(ABase.FEleveGEP, ABase.FEleveGEP->FIndexParNumeroDansEtablissement->TrouverNumero(masque, 0));
}

bool AccederEleveGEPParNumeroNational(TBaseXiZYV& ABase, const std::string& ANumero) {
  if (!ABase.FEleveGEP) return false;
  TypeEleveGEP masque{};
  masque.NumeroNational = ANumero;
  return Positionner(ABase.FEleveGEP, ABase.FEleveGEP->FIndexParNumeroNational->TrouverNumero(masque, 0));
}

bool EleveGEPCorrespond(TBaseXiZYV& ABase, const std::string& ANumeroDansEtablissement, const std::string& ANom,
                        const std::string& APrenom, TDateTime ADate) {
  // The table is moved to the pupil before anything is compared, so it stays on that pupil even
  // when the answer is false. Success here is also what makes reading the current article on the
  // next line valid.
  if (!AccederEleveGEPParNumeroDansEtablissement(ABase, ANumeroDansEtablissement)) return false;
  const TypeEleveGEP& eleve = Courant(ABase.FEleveGEP)->FContenu;
  // Each agreeing item counts 1, and 2 are enough, which tolerates one difference. The same name
  // and date with another first name give 1 + 0 + 1 = 2, accepted; an agreeing date alone gives 1,
  // refused. The date has to be strictly equal.
  const int accords = (ComparerChainesLocale(eleve.Nom.VersChaine(), ANom) == 0 ? 1 : 0) +
                      (ComparerChainesLocale(eleve.Prenom.VersChaine(), APrenom) == 0 ? 1 : 0) +
                      (eleve.InfoNaissance.Date == ADate ? 1 : 0);
  return accords >= 2;
}

bool EleveGEPCourantDeDivision(TBaseXiZYV& ABase, uint32_t ANumeroDivision) {
  const auto* eleve = Courant(ABase.FEleveGEP);
  // Asking for division 0 gives true for a pupil who has no division.
  return eleve && eleve->FContenu.NumeroDivision == ANumeroDivision;
}

bool ParcoursElevesGEPDeDivision(TBaseXiZYV& ABase, uint32_t ANumeroDivision, const TRoutineParcoursGEP& ARoutine,
                                 void* ADonnees) {
  if (!ABase.FEleveGEP) return false;
  TXiEleveGEP& eleves = *ABase.FEleveGEP;
  TCardinalDynArray numeros;
  // The whole pupil table is read to select those of the division, so the cost grows with the
  // number of pupils and not with the size of the division. Passing 0 selects the pupils without a
  // division.
  for (uint32_t numero : eleves.FIndexCreation->NumerosArticles())
    if (eleves.GetArticle(numero)->FContenu.NumeroDivision == ANumeroDivision) numeros.push_back(numero);
  TSauvegardeCourants sauvegarde{&eleves};
  return VisiterNumeros(eleves, numeros, ARoutine, ADonnees);
}

bool ParcoursElevesGEPDeDivisionCourante(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  // The current division's number is read once, before the walk starts, so a callback that moves
  // the division table does not change which pupils are visited.
  return ABase.FDivisionGEP &&
         ParcoursElevesGEPDeDivision(ABase, ABase.FDivisionGEP->NumArticleCourant(), ARoutine, ADonnees);
}

bool ParcoursElevesGEPDeResponsables(TBaseXiZYV& ABase, uint32_t ANumeroResponsables,
                                     const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  // Number 0 is refused, unlike in the walk by division: pupils without a guardians record are not
  // treated as a family.
  if (!ABase.FEleveGEP || ANumeroResponsables == 0) return false;
  TXiEleveGEP& eleves = *ABase.FEleveGEP;
  const TCardinalDynArray numeros = eleves.NumerosArticlesDeResponsablesEleveGEPNumero(ANumeroResponsables);
  TSauvegardeCourants sauvegarde{&eleves};
  return VisiterNumeros(eleves, numeros, ARoutine, ADonnees);
}

bool ParcoursElevesGEPDeResponsablesCourant(TBaseXiZYV& ABase, const TRoutineParcoursGEP& ARoutine, void* ADonnees) {
  return ABase.FResponsablesEleveGEP &&
         ParcoursElevesGEPDeResponsables(ABase, ABase.FResponsablesEleveGEP->NumArticleCourant(), ARoutine, ADonnees);
}

bool EleveGEPCourantDeResponsable(TBaseXiZYV& ABase, uint32_t AResponsable) {
  const auto* eleve = Courant(ABase.FEleveGEP);
  // Refusing 0 keeps a guardian field that holds 0 from counting as a match.
  if (!eleve || !ABase.FResponsablesEleveGEP || AResponsable == 0) return false;
  // AResponsable is the number of one guardian, whereas ParcoursElevesGEPDeResponsables takes the
  // number of the record that groups two of them. The path goes from the pupil to that record,
  // then to either of its guardian numbers.
  const auto* responsables = ABase.FResponsablesEleveGEP->GetArticle(eleve->FContenu.NumeroResponsablesEleveGEP);
  return responsables && (responsables->FContenu.NumeroResponsableGEP1 == AResponsable ||
                          responsables->FContenu.NumeroResponsableGEP2 == AResponsable);
}

bool ParcoursElevesGEPDuRegime(TBaseXiZYV& ABase, uint32_t ARegime, TypeGenresAnnees AAnnees,
                               const TRoutineEleveGEPDuRegime& ARoutine, void* ADonnees) {
  // This walk reads each pupil by number and hands over a copy, without making it current. The
  // callback must therefore use the record it receives, not the routines on the current pupil; in
  // return there is no position to restore, and changing the pupil in the table leaves the copy
  // intact.
  return ParcoursElevesDeTableDuRegime(ABase.FEleveGEP, ARegime, AAnnees, ARoutine, ADonnees);
}

bool ParcoursElevesGEPDuRegimeCourant(TBaseXiZYV& ABase, TypeGenresAnnees AAnnees,
                                      const TRoutineEleveGEPDuRegime& ARoutine, void* ADonnees) {
  return ABase.FRegimeEleve &&
         ParcoursElevesGEPDuRegime(ABase, ABase.FRegimeEleve->NumArticleCourant(), AAnnees, ARoutine, ADonnees);
}

bool EtablissementDeEleveGEPCourant(TBaseXiZYV& ABase, const TCardinalDynArray* AEtablissements, bool ASiSansDivision,
                                    uint32_t& AEtablissement) {
  if (!AEtablissements) return false;
  // The order of the array decides. With {5, 8}, a pupil without a division and ASiSansDivision
  // true, the first test already succeeds and 5 is returned. When nothing matches, AEtablissement
  // keeps the value the caller gave it.
  for (uint32_t etablissement : *AEtablissements)
    if (EleveGEPCourantDansEtablissement(ABase, etablissement, ASiSansDivision)) {
      AEtablissement = etablissement;
      return true;
    }
  return false;
}

bool EleveGEPCourantDansEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissement, bool ASiSansDivision) {
  const auto* eleve = Courant(ABase.FEleveGEP);
  if (!eleve) return false;
  // For a pupil without a division the establishment asked for is not looked at: the caller's
  // choice applies to any of them.
  if (eleve->FContenu.NumeroDivision == 0) return ASiSansDivision;
  const auto* division = ABase.FDivisionGEP ? ABase.FDivisionGEP->GetArticle(eleve->FContenu.NumeroDivision) : nullptr;
  // A division number that leads to no record gives false, whatever ASiSansDivision says.
  return division && division->FContenu.NumeroEtablissementBase == AEtablissement;
}

bool ReinitialiserATraiterElevesGEP(TBaseXiZYV& ABase) {
  // No table means no flag left to reset, so this counts as success.
  if (!ABase.FEleveGEP) return true;
  for (uint32_t numero : ABase.FEleveGEP->FIndexCreation->NumerosArticles()) {
    // The record is copied, changed and handed back whole to ModifierArticle. The copy has to be
    // taken just before the change, since an older one would write back outdated values in the
    // other fields. Pupils whose flag is already false are written too.
    TypeEleveGEP eleve = ABase.FEleveGEP->GetArticle(numero)->FContenu;
    eleve.ATraiter = false;
    ABase.FEleveGEP->ModifierArticle(numero, eleve);
  }
  return true;
}

void ModifierATraiterEleveGEPCourant(TBaseXiZYV& ABase, bool AValeur) {
  const auto* courant = Courant(ABase.FEleveGEP);
  if (!courant) return;
  // The same copy and write back as in the general reset, for one pupil; with no current pupil
  // nothing is written.
  TypeEleveGEP eleve = courant->FContenu;
  eleve.ATraiter = AValeur;
  ABase.FEleveGEP->ModifierArticle(ABase.FEleveGEP->NumArticleCourant(), eleve);
}

// --- Collecting routines ---

bool AjouterProfesseurGEPCourant(TBaseXiZYV& ABase, void* ADonnees) {
  // Appends in visiting order and answers false so that the walk goes on. These collectors take
  // the base as well, so they need a small lambda to serve as a walk's callback, as in
  // ListeMEFGEPDeDivisionGEP.
  if (ABase.FProfesseurGEP) Ajouter(ADonnees, ABase.FProfesseurGEP->NumArticleCourant());
  return false;
}
bool AjouterDivisionGEPCourante(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FDivisionGEP) Ajouter(ADonnees, ABase.FDivisionGEP->NumArticleCourant());
  return false;
}
bool AjouterMEFGEPCourant(TBaseXiZYV& ABase, void* ADonnees) {
  if (ABase.FMEFGEP) Ajouter(ADonnees, ABase.FMEFGEP->NumArticleCourant());
  return false;
}
bool AjouterMEFGEPCourantTrie(TBaseXiZYV& ABase, void* ADonnees) {
  // Suited to gathering the MEFs of several divisions into one array: a MEF met twice is kept
  // once, which AjouterMEFGEPCourant does not do.
  if (ABase.FMEFGEP) AjouterTrie(ADonnees, ABase.FMEFGEP->NumArticleCourant());
  return false;
}
bool AjouterEleveGEPCourant(TBaseXiZYV& ABase, void* ADonnees) {
  // Unlike the teacher and division collectors, this one inserts in ascending order without
  // repetition, although its name does not say so. The visiting order is lost, and the array
  // passed in must already be ascending.
  if (ABase.FEleveGEP) AjouterTrie(ADonnees, ABase.FEleveGEP->NumArticleCourant());
  return false;
}

}  // namespace nv
