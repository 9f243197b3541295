// Generated part and rules of the SMS templates and sent SMS tables.
#include "model/shared/table_cp_sms.h"

namespace nv {

// Turns the SMS template and sent-SMS declarations into record descriptions, constructors and
// references, then adds the queries that need more than a single-key lookup. The DRV classes
// convert enumerations to the stored integers and delegate to the base queries. Lists hold article
// numbers, ordered by the index walked, and come back empty when nothing matches.
NV_TABLE_DEFINITIONS(SMSType)
NV_TABLE_DEFINITIONS(SMSEnvoye)

std::vector<uint32_t> TXiSMSType::NumerosArticlesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie) {
  std::vector<uint32_t> numeros;
  TypeSMSType masque;
  InitialiserArticle(masque);
  masque._GenreDestinataire = AGenre;
  masque._Categorie = ACategorie;
  // Only the first two index fields form the key, so Libelle, the third, orders the results.
  TypeIter<TypeSMSType> iter = FIndexParDestinataireCategorieEtLibelle->InitSearch(masque, 2);
  // The walk does not end with the key's group, so both fields are retested to stop at the first
  // article outside it.
  while (iter.Suivant() && iter.FArticle->FContenu._GenreDestinataire == AGenre &&
         iter.FArticle->FContenu._Categorie == ACategorie)
    numeros.push_back(iter.Numero());
  return numeros;
}

bool TXiSMSType::EstProposeParDefaut(uint32_t ANumero) const {
  const TArticleXi<TypeSMSType>* article = GetArticle(ANumero);
  return article && article->FContenu.ProposeParDefaut;
}

std::vector<uint32_t> TXiSMSTypeDRV::NumerosArticlesGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie) {
  return NumerosArticlesDeGenreEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                           CategorieMessageEnEntier(ACategorie));
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesNonRecus() {
  std::vector<uint32_t> numeros;
  // Walking the creation index visits every SMS but keeps creation order; the CodeStatut index
  // would group them by status.
  TypeIter<TypeSMSEnvoye> iter = FIndexCreation->FromStart();
  while (iter.Suivant())
    if (iter.FArticle->FContenu.CodeStatut != 0) numeros.push_back(iter.Numero());
  return numeros;
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire, int32_t AGenre) {
  std::vector<uint32_t> numeros;
  TypeIter<TypeSMSEnvoye> iter = FIndexCreation->FromStart();
  while (iter.Suivant())
    if (iter.FArticle->FContenu.NumeroDestinataire == ANumeroDestinataire &&
        iter.FArticle->FContenu._GenreDestinataire == AGenre)
      numeros.push_back(iter.Numero());
  return numeros;
}

std::vector<uint32_t> TXiSMSEnvoyeDRV::NumerosArticlesDestinataireNumeroEtGenre(
    uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) {
  return NumerosArticlesDeDestinataireEtGenre(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
}

TDateTime TXiSMSEnvoyeDRV::DateMin(TDateTime ADateMinDefaut) {
  TypeSMSEnvoye premier;
  // Rank 1 is the earliest sending, and 0 means the index is empty. With an earliest of 10.6, a
  // default of 12 gives 10, while 10.3 is returned unchanged.
  if (FIndexParDateEnvoi->ArticleDuRang(1, premier) == 0 || ADateMinDefaut <= premier.DateEnvoi) return ADateMinDefaut;
  return static_cast<TDateTime>(JourEntier(premier.DateEnvoi));
}

TDateTime TXiSMSEnvoyeDRV::DateMax(TDateTime ADateMaxDefaut) {
  TypeSMSEnvoye dernier;
  const uint32_t nombre = FIndexParDateEnvoi->NombreArticlesIndex();
  // Ranks start at 1, so the count is also the last rank. With a latest of 20.4, a default of 20
  // gives 21, while 20.5 is kept.
  if (nombre == 0 || FIndexParDateEnvoi->ArticleDuRang(nombre, dernier) == 0 || dernier.DateEnvoi < ADateMaxDefaut)
    return ADateMaxDefaut;
  return static_cast<TDateTime>(JourEntier(dernier.DateEnvoi) + 1);
}

}  // namespace nv
