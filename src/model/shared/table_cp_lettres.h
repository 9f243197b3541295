// Table units of the mail-merge letters, common to the maker's products: the letter templates
// (`TXiLettreType`, each a document kept by the external files table, kind 2) and the letters sent
// (`TXiLettreEnvoyee`, the document as sent, kind 3). The common tables store the kinds of person and
// the category as Integers; the classes of the school base (`TXiLettreTypeDRV`, `TXiLettreEnvoyeeDRV`,
// the ones the shared base creates) read them as the enumerations of messages_cp.h.
//
// A template's name is unique for its recipient kind, letter case ignored. The predefined templates are
// registered by number (`AjouterPreExistants`) and can be neither modified nor deleted; the set is
// emptied by Vider and follows rollbacks.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/messages_cp.h"
#include "model/shared/protections.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_LettreType(E)                                                                       \
  E(Champ, uint32_t, Ident)                                                                          \
  E(Champ, int32_t, _OrigineCreation)                                                                \
  E(Champ, std::string, Libelle)                                                                     \
  E(Champ, int32_t, _Categorie)                                                                      \
  E(Champ, uint32_t, IdentLettreTypeSuivante)                                                        \
  E(Champ, uint32_t, DelaiLettreTypeSuivante)                                                        \
  E(Champ, uint32_t, NumeroFichierExterne)                                                           \
  E(Champ, TDateTime, DateCreation)                                                                  \
  E(Champ, int32_t, _GenreDestinataire)                                                              \
  E(Champ, int32_t, _GenreCible)                                                                     \
  E(Champ, bool, ProposeeParDefaut)                                                                  \
  E(Champ, TypeProduitsMessage, ProduitsUtilisateurs)                                                \
  E(Champ, int32_t, _OptionsVisibilite)                                                              \
  E(Champ, bool, FichierPresent)                                                                     \
  E(Champ, bool, EstExtrait)                                                                         \
  E(Table, FichierExterne)                                                                           \
  E(Index, Libelle, NonUnique, "Libelle")                                                            \
  E(Index, LibelleEtDestinataire, Unique, "Libelle", "_GenreDestinataire")                           \
  E(Index, CategorieEtLibelle, NonUnique, "_Categorie", "Libelle")                                   \
  E(Index, DestinataireCategorieEtLibelle, NonUnique, "_GenreDestinataire", "_Categorie", "Libelle") \
  E(Reference, "NumeroFichierExterne", FichierExterne, NullInterdit)                                 \
  E(ReferenceParIdentInterne, "IdentLettreTypeSuivante", NullAutorise)                               \
  E(Cle, NumeroArticleDeLibelleEtDestinataire, LibelleEtDestinataire, Libelle, _GenreDestinataire)   \
  E(Liste, NumerosArticlesDeFichierExterneNumero, NumeroFichierExterne)                              \
  E(Liste, NumerosArticlesDIdentLettreTypeSuivanteNumero, IdentLettreTypeSuivante)

NV_TABLE(LettreType)

class TXiLettreType : public TAvecArticlesPreExistants<TXiLettreType_Base> {
  NV_CLASSE(TXiLettreType, TXiLettreType_Base)
 public:
  using TAvecArticlesPreExistants<TXiLettreType_Base>::TAvecArticlesPreExistants;

  // The templates of a recipient kind and a category, by name; only those proposed by default.
  std::vector<uint32_t> NumerosArticlesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie);
  std::vector<uint32_t> NumerosArticlesProposesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie);
  static std::string MakePathRelatifFichier(const std::string& ANomFichier) { return ANomFichier; }
  // The template exists and its document's file name is recorded as a letter template (case ignored).
  bool AvecArticleNumero(uint32_t ANumero);
  // A letter template file of that relative path is recorded (case ignored); with its number when
  // spelled exactly so.
  bool AvecNomFichier(const std::string& ANomFichier);
  bool AvecNomFichier(const std::string& ANomFichier, uint32_t& ANumeroFichierExterne);
  bool AvecFichierPresentArticleNumero(uint32_t ANumero) const;
};

class TXiLettreTypeDRV : public TXiLettreType {
  NV_CLASSE(TXiLettreTypeDRV, TXiLettreType)
 public:
  using TXiLettreType::TXiLettreType;

  // The folder of the letter templates, as the base's external-file configuration places it (the
  // server's data folder); empty while the base has no configuration.
  std::string CheminCourrierApplication();
  std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                    TypeCategorieMessage ACategorie);
  // The templates of that kind and category whose ProposeeParDefaut equals AEstProposeeParDefaut.
  std::vector<uint32_t> NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(
      TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie, bool AEstProposeeParDefaut);
  static TypeCategorieMessage Categorie(const TypeLettreType& AArticle) {
    return CategorieMessageDEntier(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreType& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreDestinataire);
  }
};

#define NV_TABLE_LettreEnvoyee(E)                                                                  \
  E(Champ, uint32_t, Ident)                                                                        \
  E(Champ, int32_t, _GenreDestinataire)                                                            \
  E(Champ, std::string, NomDestinataire)                                                           \
  E(Champ, uint32_t, NumeroDestinataire)                                                           \
  E(Champ, int32_t, _GenreCible)                                                                   \
  E(Champ, std::string, NomCible)                                                                  \
  E(Champ, std::string, NomClasseCible)                                                            \
  E(Champ, uint32_t, NumeroCible)                                                                  \
  E(Champ, int32_t, _Categorie)                                                                    \
  E(Champ, TDateTime, DateEnvoi)                                                                   \
  E(Champ, uint32_t, NumeroFichierExterne)                                                         \
  E(Champ, std::string, LibelleLettreType)                                                         \
  E(Champ, uint32_t, NumeroLettreType)                                                             \
  E(Champ, TypeProduitMessage, ProduitEnvoyeur)                                                    \
  E(Table, FichierExterne)                                                                         \
  E(Table, LettreType)                                                                             \
  E(Index, LettreType, NonUnique, "NumeroLettreType")                                              \
  E(Index, GenreDestinataireEtDateEnvoi, NonUnique, "_GenreDestinataire", "DateEnvoi")             \
  E(Index, GenreDestinataireEtDestinataire, NonUnique, "_GenreDestinataire", "NumeroDestinataire") \
  E(Index, ProduitEnvoyeurEtDateEnvoi, NonUnique, "ProduitEnvoyeur", "DateEnvoi")                  \
  E(Reference, "NumeroFichierExterne", FichierExterne, NullInterdit)                               \
  E(Reference, "NumeroLettreType", LettreType, NullAutorise)                                       \
  E(Liste, NumerosArticlesDeFichierExterneNumero, NumeroFichierExterne)                            \
  E(Liste, NumerosArticlesDeLettreTypeNumero, NumeroLettreType)

NV_TABLE(LettreEnvoyee)

class TXiLettreEnvoyee : public TXiLettreEnvoyee_Base {
  NV_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyee_Base)
 public:
  using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;

  // The letters to that recipient kind with ADateDebut <= DateEnvoi <= ADateFin, in increasing number.
  std::vector<uint32_t> NumerosArticlesDeGenreEntreDeuxDates(int32_t AGenre, TDateTime ADateDebut, TDateTime ADateFin);
  // The letters to that recipient of that kind, in creation order.
  std::vector<uint32_t> NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire, int32_t AGenre);
  static std::string MakePathRelatifFichier(const std::string& ANomFichier) { return ANomFichier; }
  // The letter exists and its document's file name is recorded as a sent letter (case ignored).
  bool AvecArticleNumero(uint32_t ANumero);

 protected:
  // The first letter of a recipient kind in date order, and the last; 0 when none.
  uint32_t PremiereDuGenre(int32_t AGenre);
  uint32_t DerniereDuGenre(int32_t AGenre);
};

class TXiLettreEnvoyeeDRV : public TXiLettreEnvoyee {
  NV_CLASSE(TXiLettreEnvoyeeDRV, TXiLettreEnvoyee)
 public:
  using TXiLettreEnvoyee::TXiLettreEnvoyee;

  // The folder of the sent letters, as the base's external-file configuration places it.
  std::string CheminCourrierApplication();
  std::vector<uint32_t> NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                       TDateTime ADateDebut, TDateTime ADateFin);
  std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                 TypeGenreIndividuMessage AGenreDestinataire);
  // The day of the earliest letter to that kind when the default is after it; otherwise the default.
  TDateTime DateMinGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMinDefaut);
  // The day after the latest letter to that kind when that letter is not before the default; otherwise
  // the default.
  TDateTime DateMaxGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMaxDefaut);
  static TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) {
    return CategorieMessageDEntier(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreEnvoyee& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyee& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreCible);
  }
};

}  // namespace nv
