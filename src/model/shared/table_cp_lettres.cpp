// Generated part and rules of the letter templates and sent letters tables.
#include "model/shared/table_cp_lettres.h"

#include <algorithm>

namespace nv {

// Answers questions about letter templates and sent letters by walking index ranges, and ties each
// letter to its document through the external files table. Most searches fill a mask with the
// leading index fields, start there and stop at the first article that no longer matches, so they
// depend on the index order. The DRV classes translate the recipient and category enumerations to
// the stored integers and hand over to the base methods. FTableFichierExterne is dereferenced
// directly and must be set before any file question is asked.
NV_TABLE_DEFINITIONS(LettreType)
NV_TABLE_DEFINITIONS(LettreEnvoyee)

// --- templates ---

std::vector<uint32_t> TXiLettreType::NumerosArticlesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie) {
  std::vector<uint32_t> numeros;
  TypeLettreType masque;
  InitialiserArticle(masque);
  masque._GenreDestinataire = AGenre;
  masque._Categorie = ACategorie;
  // The mask fixes recipient kind and category, and the loop stops as soon as either changes.
  // Within that range the index runs by label, so the numbers come out in label order, not in
  // increasing order.
  TypeIter<TypeLettreType> iter = FIndexParDestinataireCategorieEtLibelle->InitSearch(masque, 2);
  while (iter.Suivant() && iter.FArticle->FContenu._GenreDestinataire == AGenre &&
         iter.FArticle->FContenu._Categorie == ACategorie)
    numeros.push_back(iter.Numero());
  return numeros;
}

std::vector<uint32_t> TXiLettreType::NumerosArticlesProposesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie) {
  std::vector<uint32_t> numeros = NumerosArticlesDeGenreEtCategorie(AGenre, ACategorie);
  // The numbers have just been read from the index, which is why GetArticle is used without a null
  // test. erase_if keeps the order of the remaining ones.
  std::erase_if(numeros, [this](uint32_t n) { return !GetArticle(n)->FContenu.ProposeeParDefaut; });
  return numeros;
}

bool TXiLettreType::AvecArticleNumero(uint32_t ANumero) {
  const TArticleXi<TypeLettreType>* article = GetArticle(ANumero);
  // Goes from the letter to its external file article, takes the last part of that article's path
  // and looks it up among the template files. Only the base is consulted; the disk is not read.
  return article && FTableFichierExterne->FichierExisteDejaEnBase(
                        GFEX_LettreType, FTableFichierExterne->NomFichier(article->FContenu.NumeroFichierExterne));
}

bool TXiLettreType::AvecNomFichier(const std::string& ANomFichier) {
  return FTableFichierExterne->FichierExisteDejaEnBase(GFEX_LettreType, MakePathRelatifFichier(ANomFichier));
}

bool TXiLettreType::AvecNomFichier(const std::string& ANomFichier, uint32_t& ANumeroFichierExterne) {
  // Stricter than the overload without a number: the recorded path must be spelled exactly like
  // the one built here, otherwise the result is false and the number 0.
  return FTableFichierExterne->FichierExisteDejaEnBase(GFEX_LettreType, MakePathRelatifFichier(ANomFichier),
                                                       ANumeroFichierExterne);
}

bool TXiLettreType::AvecFichierPresentArticleNumero(uint32_t ANumero) const {
  const TArticleXi<TypeLettreType>* article = GetArticle(ANumero);
  // Reads the flag stored in the letter, so the answer is as recent as the last write of that
  // flag.
  return article && article->FContenu.FichierPresent;
}

std::string TXiLettreTypeDRV::CheminCourrierApplication() {
  return FTableFichierExterne->GetRepertoireRacinePourGenre(GFEX_LettreType);
}

std::vector<uint32_t> TXiLettreTypeDRV::NumerosArticlesGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie) {
  return NumerosArticlesDeGenreEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                           CategorieMessageEnEntier(ACategorie));
}

std::vector<uint32_t> TXiLettreTypeDRV::NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie, bool AEstProposeeParDefaut) {
  std::vector<uint32_t> numeros = NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, ACategorie);
  // Keeps the articles whose flag equals the argument, so passing false lists the templates not
  // proposed by default, and the two answers together make up the full list.
  std::erase_if(numeros,
                [&](uint32_t n) { return GetArticle(n)->FContenu.ProposeeParDefaut != AEstProposeeParDefaut; });
  return numeros;
}

// --- sent letters ---

std::vector<uint32_t> TXiLettreEnvoyee::NumerosArticlesDeGenreEntreDeuxDates(int32_t AGenre, TDateTime ADateDebut,
                                                                             TDateTime ADateFin) {
  std::vector<uint32_t> numeros;
  TypeLettreEnvoyee masque{};
  masque._GenreDestinataire = AGenre;
  masque.DateEnvoi = ADateDebut;
  TypeIter<TypeLettreEnvoyee> iter = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque);
  // Both bounds are included. Dates carry the time as a fraction of a day: with ADateFin at 45000,
  // a letter sent at 45000.5 is left out, so a caller wanting the whole last day must pass a later
  // bound.
  while (iter.Suivant() && iter.FArticle->FContenu._GenreDestinataire == AGenre &&
         iter.FArticle->FContenu.DateEnvoi <= ADateFin)
    if (iter.FArticle->FContenu.DateEnvoi >= ADateDebut) numeros.push_back(iter.Numero());
  // The index delivers by sending date; the answer is in increasing article number.
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

std::vector<uint32_t> TXiLettreEnvoyee::NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire,
                                                                             int32_t AGenre) {
  std::vector<uint32_t> numeros;
  // Walks the whole table and filters on both fields, so the cost grows with all the letters and
  // not only with those of the recipient.
  TypeIter<TypeLettreEnvoyee> iter = FIndexCreation->FromStart();
  while (iter.Suivant())
    if (iter.FArticle->FContenu.NumeroDestinataire == ANumeroDestinataire &&
        iter.FArticle->FContenu._GenreDestinataire == AGenre)
      numeros.push_back(iter.Numero());
  return numeros;
}

bool TXiLettreEnvoyee::AvecArticleNumero(uint32_t ANumero) {
  const TArticleXi<TypeLettreEnvoyee>* article = GetArticle(ANumero);
  return article && FTableFichierExterne->FichierExisteDejaEnBase(
                        GFEX_LettreEnvoyee, FTableFichierExterne->NomFichier(article->FContenu.NumeroFichierExterne));
}

uint32_t TXiLettreEnvoyee::PremiereDuGenre(int32_t AGenre) {
  TypeLettreEnvoyee masque{};
  masque._GenreDestinataire = AGenre;
  TypeIter<TypeLettreEnvoyee> iter = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque, 1);
  // Suivant must run before FArticle is read. The index runs by kind, then date, so the first
  // article met is the kind's oldest letter; 0 means that there is none.
  return iter.Suivant() && iter.FArticle->FContenu._GenreDestinataire == AGenre ? iter.Numero() : 0;
}

uint32_t TXiLettreEnvoyee::DerniereDuGenre(int32_t AGenre) {
  uint32_t derniere = 0;
  TypeLettreEnvoyee masque{};
  masque._GenreDestinataire = AGenre;
  TypeIter<TypeLettreEnvoyee> iter = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu._GenreDestinataire == AGenre) derniere = iter.Numero();
  return derniere;
}

std::string TXiLettreEnvoyeeDRV::CheminCourrierApplication() {
  return FTableFichierExterne->GetRepertoireRacinePourGenre(GFEX_LettreEnvoyee);
}

std::vector<uint32_t> TXiLettreEnvoyeeDRV::NumerosArticlesGenreDestinataireEntreDeuxDates(
    TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateDebut, TDateTime ADateFin) {
  return NumerosArticlesDeGenreEntreDeuxDates(GenreIndividuMessageEnEntier(AGenreDestinataire), ADateDebut, ADateFin);
}

std::vector<uint32_t> TXiLettreEnvoyeeDRV::NumerosArticlesDestinataireNumeroEtGenre(
    uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) {
  return NumerosArticlesDeDestinataireEtGenre(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
}

TDateTime TXiLettreEnvoyeeDRV::DateMinGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire,
                                                        TDateTime ADateMinDefaut) {
  const uint32_t premiere = PremiereDuGenre(GenreIndividuMessageEnEntier(AGenreDestinataire));
  if (premiere == 0) return ADateMinDefaut;
  const TDateTime date = GetArticle(premiere)->FContenu.DateEnvoi;
  // The default only ever moves back: with 45000 as default, a first letter at 44990.6 gives
  // 44990, and one at 45010.2 leaves 45000.
  return ADateMinDefaut <= date ? ADateMinDefaut : static_cast<TDateTime>(JourEntier(date));
}

TDateTime TXiLettreEnvoyeeDRV::DateMaxGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire,
                                                        TDateTime ADateMaxDefaut) {
  const uint32_t derniere = DerniereDuGenre(GenreIndividuMessageEnEntier(AGenreDestinataire));
  if (derniere == 0) return ADateMaxDefaut;
  const TDateTime date = GetArticle(derniere)->FContenu.DateEnvoi;
  // Moves to the day after the last letter, so that its time of day stays within the bound: a
  // letter at 45010.3 with a default of 45000 gives 45011. A date equal to the default moves it
  // too, 45000 giving 45001.
  return date >= ADateMaxDefaut ? static_cast<TDateTime>(JourEntier(date) + 1) : ADateMaxDefaut;
}

}  // namespace nv
