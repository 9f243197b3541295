// Table units of the SMS, common to the maker's products: the SMS templates (`TXiSMSType`) and the
// SMS sent (`TXiSMSEnvoye`). The kinds of person and the category are stored as Integers; the classes
// of the school base (`TXiSMSTypeDRV`, `TXiSMSEnvoyeDRV`, the ones the shared base creates) read them as
// the enumerations of messages_cp.h.
//
// A template's name is unique for its recipient kind and unique for its category, letter case ignored;
// a sent SMS is unique by the identifier the sending service gave it (`TBSMID`).
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_SMSType(E)                                                                          \
  E(Champ, uint32_t, Ident)                                                                          \
  E(Champ, int32_t, _OrigineCreation)                                                                \
  E(Champ, int32_t, _GenreDestinataire)                                                              \
  E(Champ, int32_t, _Categorie)                                                                      \
  E(Champ, std::string, Libelle)                                                                     \
  E(Champ, std::string, Texte)                                                                       \
  E(Champ, bool, ProposeParDefaut)                                                                   \
  E(Champ, TypeProduitsMessage, ProduitsUtilisateurs)                                                \
  E(Champ, int32_t, _OptionsVisibilite)                                                              \
  E(Index, DestinataireEtLibelle, Unique, "_GenreDestinataire", "Libelle")                           \
  E(Index, CategorieEtLibelle, Unique, "_Categorie", "Libelle")                                      \
  E(Index, DestinataireCategorieEtLibelle, NonUnique, "_GenreDestinataire", "_Categorie", "Libelle") \
  E(Cle, NumeroArticleDeDestinataireEtLibelle, DestinataireEtLibelle, _GenreDestinataire, Libelle)   \
  E(Cle, NumeroArticleDeCategorieEtLibelle, CategorieEtLibelle, _Categorie, Libelle)

NV_TABLE(SMSType)

class TXiSMSType : public TXiSMSType_Base {
  NV_CLASSE(TXiSMSType, TXiSMSType_Base)
 public:
  using TXiSMSType_Base::TXiSMSType_Base;

  // The templates of a recipient kind and a category, by name.
  std::vector<uint32_t> NumerosArticlesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie);
  // The template exists and is proposed by default.
  bool EstProposeParDefaut(uint32_t ANumero) const;
};

class TXiSMSTypeDRV : public TXiSMSType {
  NV_CLASSE(TXiSMSTypeDRV, TXiSMSType)
 public:
  using TXiSMSType::TXiSMSType;

  std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                    TypeCategorieMessage ACategorie);
  static TypeCategorieMessage Categorie(const TypeSMSType& ASMSType) {
    return CategorieMessageDEntier(ASMSType._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSType& ASMSType) {
    return GenreIndividuMessageDEntier(ASMSType._GenreDestinataire);
  }
};

#define NV_TABLE_SMSEnvoye(E)                                                                      \
  E(Champ, uint32_t, Ident)                                                                        \
  E(Champ, std::string, TBSMID)                                                                    \
  E(Champ, TDateTime, DateEnvoi)                                                                   \
  E(Champ, int32_t, _GenreCible)                                                                   \
  E(Champ, std::string, NomCible)                                                                  \
  E(Champ, std::string, NomClasseCible)                                                            \
  E(Champ, uint32_t, NumeroCible)                                                                  \
  E(Champ, int32_t, _GenreDestinataire)                                                            \
  E(Champ, std::string, NomDestinataire)                                                           \
  E(Champ, std::string, TelDestinataire)                                                           \
  E(Champ, uint32_t, NumeroDestinataire)                                                           \
  E(Champ, std::string, LibelleSMSType)                                                            \
  E(Champ, uint32_t, NumeroSMSType)                                                                \
  E(Champ, std::string, Texte)                                                                     \
  E(Champ, int32_t, CodeStatut)                                                                    \
  E(Champ, std::string, Erreur)                                                                    \
  E(Champ, double, Cout)                                                                           \
  E(Champ, TypeProduitMessage, ProduitEnvoyeur)                                                    \
  E(Champ, bool, EstExtrait)                                                                       \
  E(Table, SMSType)                                                                                \
  E(Index, TBSMID, Unique, "TBSMID")                                                               \
  E(Index, DateEnvoi, NonUnique, "DateEnvoi")                                                      \
  E(Index, CodeStatutEtErreur, NonUnique, "CodeStatut", "Erreur")                                  \
  E(Index, GenreDestinataireEtDateEnvoi, NonUnique, "_GenreDestinataire", "DateEnvoi")             \
  E(Index, GenreDestinataireEtDestinataire, NonUnique, "_GenreDestinataire", "NumeroDestinataire") \
  E(Index, ProduitEnvoyeurEtDateEnvoi, NonUnique, "ProduitEnvoyeur", "DateEnvoi")                  \
  E(Reference, "NumeroSMSType", SMSType, NullAutorise)                                             \
  E(Cle, NumeroArticleDeTBSMID, TBSMID, TBSMID)                                                    \
  E(Liste, NumerosArticlesDeSMSTypeNumero, NumeroSMSType)

NV_TABLE(SMSEnvoye)

class TXiSMSEnvoye : public TXiSMSEnvoye_Base {
  NV_CLASSE(TXiSMSEnvoye, TXiSMSEnvoye_Base)
 public:
  using TXiSMSEnvoye_Base::TXiSMSEnvoye_Base;

  // The SMS whose status is not "received" (CodeStatut other than 0), in creation order.
  std::vector<uint32_t> NumerosArticlesNonRecus();
  // The SMS to that recipient of that kind, in creation order.
  std::vector<uint32_t> NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire, int32_t AGenre);
};

class TXiSMSEnvoyeDRV : public TXiSMSEnvoye {
  NV_CLASSE(TXiSMSEnvoyeDRV, TXiSMSEnvoye)
 public:
  using TXiSMSEnvoye::TXiSMSEnvoye;

  std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                 TypeGenreIndividuMessage AGenreDestinataire);
  uint32_t NumeroArticleTBSMID(const TypeChaineCourte15& ATBSMID) {
    return NumeroArticleDeTBSMID(ATBSMID.VersChaine());
  }
  // As the letters' bounds, over every SMS: the day of the earliest sending when the default is after
  // it, else the default; the day after the latest sending when it is not before the default, else the
  // default.
  TDateTime DateMin(TDateTime ADateMinDefaut);
  TDateTime DateMax(TDateTime ADateMaxDefaut);
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) {
    return GenreIndividuMessageDEntier(ASMSEnvoye._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoye& ASMSEnvoye) {
    return GenreIndividuMessageDEntier(ASMSEnvoye._GenreCible);
  }
};

}  // namespace nv
