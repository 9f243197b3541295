// Storage of the mail-merge letters, common to the maker's products: the templates ("LETTRETYPE") and
// the letters sent ("LETTREENVOYEE"), each field by field in the current layout (51 and 57 bytes
// declared), with the read-only older layouts of this product (sent letters before 14.0.2, before the 15
// and the 16 formats; templates before the 15 and the 16 formats) and of the marks product (sent letters
// before 10.0.0 and 11.0.0, templates before 11.0.0).
//
// A sent letter's addressee and target are stored as Idents of the table their genre designates
// (teachers, guardians, pupils, council presidents, other council participants, inspectors; none for a
// training-period master, stored 0 without error); the reference is mandatory.
//
// Older records kept the file name of their document: reading one asks the external-file service for an
// external file of that name (kind 2 for a template, 3 for a sent letter). The name is outside input:
// one that would leave the kind's folder (absolute, with a drive, holding "..") is refused for its
// record (external file 0, an error of the record); a failing service leaves 0 and the read goes on.
// Reading older templates of this product first makes the external files' configuration again for the
// base being read.
//
// The predefined templates: nine documents delivered with the program in the letter-templates folder
// (`DossierModelesCourrier`, "lettres" beside the program unless set otherwise), each found by label
// and addressee genre, refreshed from the folder when the base's copy no longer matches its record, or
// created; a missing document leaves its row without template.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_base.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The records of the school base's classes, under the names their declarations take.
using TypeLettreTypeDRV = TypeLettreType;
using TypeLettreEnvoyeeDRV = TypeLettreEnvoyee;

inline constexpr const char* MsgGenreDestinataireInexistantLettre = "Genre destinataire inexistant !";
inline constexpr const char* MsgNomFichierCourrierRefuse = "Nom de fichier de courrier refusé : %s";

// The integer a set of visibility options is stored as: the sum of (ordinal + 1)² over its options.
int32_t EntierDeOptionsVisibilite(const TypeOptionsVisibiliteMessage& AOptions);

// The folder the predefined letter documents are read from, with its trailing delimiter; and the
// setting that replaces it (an empty folder gives back the default).
std::string DossierModelesCourrier();
void DefinirDossierModelesCourrier(const std::string& ADossier);

inline void GetServiceLettreTypeDrv(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreTypeDrv>& AService) {
  GetService(AListe, AService);
}

namespace stockage {
// The table of the people of a message genre in the base; nil for a genre without table.
TXiClientServeur_* TableDuGenreMessage(TBaseXi* ABaseXi, int32_t AGenre);
// The number of an external file made for an older record's document (see the top of this file).
uint32_t CreerFichierExterneAncien(TContexteCodec& AContexte, const std::string& ANomFichier, uint32_t AGenre);
// "Prénom Nom" of a person of a message genre; empty when unknown.
std::string NomPrenomMessage(TBaseXi* ABaseXi, uint32_t ANumero, int32_t AGenre);
// A person of a message genre, a mandatory reference when read; a training-period master's is 0 without
// error, and a person left 0 by a conversion writes Ident 0.
uint32_t LirePersonneMessage(TContexteCodec& AContexte, int32_t AGenre, uint32_t AIdent);
uint32_t EcrirePersonneMessage(TContexteCodec& AContexte, int32_t AGenre, uint32_t ANumero);
// The visibility older templates get: the pupils' and parents' space with the school life for a
// guardian's or a pupil's, the school life alone otherwise.
int32_t OptionsVisibiliteParGenre(int32_t AGenreDestinataire);
}  // namespace stockage

struct TReglesNetLettreType {
  static void FichierPresent(stockage::TContexteCodec&, const bool& AValeur, TypeLettreType& AArticle);
  static void FichierPresent(stockage::TContexteCodec&, const TypeLettreType& AArticle, bool& AValeur);
  // The older templates of this product: the document, then what their layout lacks.
  static void FichierZYVAvant15(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLettreType& AArticle);
  static void FichierZYVAvant16(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLettreType& AArticle);
  // The marks product's templates (the old kind of letter is in _Categorie until then).
  static void FichierTBX(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLettreType& AArticle);
};

struct TReglesNetLettreEnvoyee {
  // The addressee's and target's Idents in the table of their genre.
  static void Destinataire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeLettreEnvoyee& AArticle);
  static void Destinataire(stockage::TContexteCodec& AContexte, const TypeLettreEnvoyee& AArticle, uint32_t& AIdent);
  static void Cible(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeLettreEnvoyee& AArticle);
  static void Cible(stockage::TContexteCodec& AContexte, const TypeLettreEnvoyee& AArticle, uint32_t& AIdent);
  // The older letters of this product: the document, then (on the template Ident, last) the rest; the
  // raw old genre, category and addressee Ident are in the record until then.
  static void Fichier(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLettreEnvoyee& AArticle);
  static void FinZYVAvant15(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeLettreEnvoyee& AArticle);
  static void FinZYVAvant16(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeLettreEnvoyee& AArticle);
  // The marks product's letters: the old genre in _GenreCible, the person's Ident in NumeroCible, the
  // template's in NumeroLettreType and the name in NomDestinataire until the last field.
  static void FichierFinTBXAvant10(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                   TypeLettreEnvoyee& AArticle);
  static void FinTBXAvant11(stockage::TContexteCodec& AContexte, const uint8_t& AGenreLettre,
                            TypeLettreEnvoyee& AArticle);
};

// The older templates of this product first make the external files' configuration again for the base.
template <class B>
class TConfigurationFichiersExternesAvantLecture : public B {
 public:
  using B::B;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireAvantLectureDonnee(AErreur);
    TBaseXi* base = this->BaseXi();
    auto* table =
        base ? static_cast<TXiFichierExterne*>(base->TableDeClasse(TXiFichierExterne::ClasseStatique())) : nullptr;
    if (table && this->NetBase()) table->ResetConfiguration(this->NetBase()->GetNomBase());
  }
};

// The nine predefined templates (see the top of this file); each number found or created, 0 included,
// is registered as a predefined template.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The document's external file is mandatory when read; a letter or template whose older document could
// not be made an external file (the service failing, a name refused) keeps file 0 and writes Ident 0.
// clang-format off
#define NV_STOCKAGE_LettreTypeDRV(E)                                                                       \
  E(Nom, "LETTRETYPE")                                                                                     \
  E(Famille, CommunProduits)                                                                               \
  E(Regles, TReglesNetLettreType)                                                                          \
  E(Choix, ZYVAvant15_0_0, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant16_0_0, PNV_ZYV, 15, 0, 99, 0)                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Gestionnaire, TGestionnaireArticlesInitiauxLettreType)                                                 \
                                                                                                           \
  E(Courante, TNetLettreTypeDrv, "TypeNetLettreType", ParChamps, 51)                                       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Integer, _OrigineCreation, _OrigineCreation, Copie)                                \
  E(Champ, Courante, 8, Chaine, Libelle, Libelle, Copie)                                                   \
  E(Champ, Courante, 12, Integer, _Categorie, _Categorie, Copie)                                           \
  E(Champ, Courante, 16, Cardinal, IdentLettreTypeSuivante, IdentLettreTypeSuivante, Copie)                \
  E(Champ, Courante, 20, Cardinal, DelaiLettreTypeSuivante, DelaiLettreTypeSuivante, Copie)                \
  E(Champ, Courante, 24, Cardinal, IdentFichierExterne, NumeroFichierExterne, IdentSens(FichierExterne, Oui, Non, 0, Non, Non, 0)) \
  E(Champ, Courante, 28, Double, DateCreation, DateCreation, Copie)                                        \
  E(Champ, Courante, 36, Integer, _GenreDestinataire, _GenreDestinataire, Copie)                           \
  E(Champ, Courante, 40, Integer, _GenreCible, _GenreCible, Copie)                                         \
  E(Champ, Courante, 44, Booleen, ProposeeParDefaut, ProposeeParDefaut, Copie)                             \
  E(Champ, Courante, 45, Brut(1), ProduitsUtilisateurs, ProduitsUtilisateurs, Copie)                       \
  E(Champ, Courante, 46, Integer, _OptionsVisibilite, _OptionsVisibilite, Copie)                           \
  E(Crochet, Courante, 50, Booleen, FichierPresent, FichierPresent)                                        \
                                                                                                           \
  E(Ancienne, ZYVAvant15_0_0, TNetLettreTypeZYVAvant15_0_0, "TypeNetLettreTypeZYVAvant15_0_0", Bloc, 320,  \
    TConfigurationFichiersExternesAvantLecture)                                                            \
  E(Champ, ZYVAvant15_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant15_0_0, 4, A(40), Libelle, Libelle, Copie)                                              \
  E(Champ, ZYVAvant15_0_0, 45, Octet, Categorie, _Categorie, Copie)                                        \
  E(Champ, ZYVAvant15_0_0, 46, Octet, Genre, _GenreDestinataire, Copie)                                    \
  E(Crochet, ZYVAvant15_0_0, 47, A(255), NomFichier, FichierZYVAvant15)                                    \
  E(Bourrage, ZYVAvant15_0_0, 303, 1)                                                                      \
  E(Champ, ZYVAvant15_0_0, 304, Double, DateCreation, DateCreation, Copie)                                 \
  E(Bourrage, ZYVAvant15_0_0, 312, 2)                                                                      \
  E(Champ, ZYVAvant15_0_0, 314, Booleen, ProposeeParDefaut, ProposeeParDefaut, Copie)                      \
  E(Bourrage, ZYVAvant15_0_0, 315, 5)                                                                      \
                                                                                                           \
  E(Ancienne, ZYVAvant16_0_0, TNetLettreTypeZYVAvant16_0_0, "TypeNetLettreTypeZYVAvant16_0_0", Bloc, 611,  \
    TConfigurationFichiersExternesAvantLecture)                                                            \
  E(Champ, ZYVAvant16_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant16_0_0, 4, W(40), Libelle, Libelle, Copie)                                              \
  E(Champ, ZYVAvant16_0_0, 86, Octet, Categorie, _Categorie, Copie)                                        \
  E(Champ, ZYVAvant16_0_0, 87, Octet, Genre, _GenreDestinataire, Copie)                                    \
  E(Crochet, ZYVAvant16_0_0, 88, W(255), NomFichier, FichierZYVAvant16)                                    \
  E(Champ, ZYVAvant16_0_0, 600, Double, DateCreation, DateCreation, Copie)                                 \
  E(Bourrage, ZYVAvant16_0_0, 608, 2)                                                                      \
  E(Champ, ZYVAvant16_0_0, 610, Booleen, ProposeeParDefaut, ProposeeParDefaut, Copie)                      \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetLettreTypeTBXAvant11_0_0, "TypeNetLettreTypeTBXAvant11_0_0", Bloc, 300)  \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, A(20), Libelle, Libelle, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 25, Octet, GenreLettre, _Categorie, Copie)                                      \
  E(Champ, TBXAvant11_0_0, 26, Cardinal, IdentLettreTypeSuivante, IdentLettreTypeSuivante, Copie)          \
  E(Champ, TBXAvant11_0_0, 30, Cardinal, DelaiLettreTypeSuivante, DelaiLettreTypeSuivante, Copie)          \
  E(Crochet, TBXAvant11_0_0, 34, A(255), NomFichier, FichierTBX)                                           \
  E(Champ, TBXAvant11_0_0, 290, Double, DateCreation, DateCreation, Copie)                                 \
  E(Bourrage, TBXAvant11_0_0, 298, 2)

#define NV_STOCKAGE_LettreEnvoyeeDRV(E)                                                                    \
  E(Nom, "LETTREENVOYEE")                                                                                  \
  E(Famille, CommunProduits)                                                                               \
  E(Regles, TReglesNetLettreEnvoyee)                                                                       \
  E(Choix, ZYVAvant14_0_2, PNV_ZYV, 14, 0, 2)                                                              \
  E(Choix, ZYVAvant15_0_0, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant16_0_0, PNV_ZYV, 15, 0, 99, 0)                                                          \
  E(Choix, TBXAvant10_0_0, PNV_TAMBRIX, 10, 0, 0)                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
                                                                                                           \
  E(Courante, TNetLettreEnvoyeeDrv, "TypeNetLettreEnvoyee", ParChamps, 57)                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Integer, _GenreDestinataire, _GenreDestinataire, Copie)                            \
  E(Champ, Courante, 8, Chaine, NomDestinataire, NomDestinataire, Copie)                                   \
  E(Crochet, Courante, 12, Cardinal, IdentDestinataire, Destinataire)                                      \
  E(Champ, Courante, 16, Integer, _GenreCible, _GenreCible, Copie)                                         \
  E(Champ, Courante, 20, Chaine, NomCible, NomCible, Copie)                                                \
  E(Champ, Courante, 24, Chaine, NomClasseCible, NomClasseCible, Copie)                                    \
  E(Crochet, Courante, 28, Cardinal, IdentCible, Cible)                                                    \
  E(Champ, Courante, 32, Integer, _Categorie, _Categorie, Copie)                                           \
  E(Champ, Courante, 36, Double, DateEnvoi, DateEnvoi, Copie)                                              \
  E(Champ, Courante, 44, Cardinal, IdentFichierExterne, NumeroFichierExterne, IdentSens(FichierExterne, Oui, Non, 0, Non, Non, 0)) \
  E(Champ, Courante, 48, Chaine, LibelleLettreType, LibelleLettreType, Copie)                              \
  E(Champ, Courante, 52, Cardinal, IdentLettreType, NumeroLettreType, Ident(LettreTypeDRV, Non, Non, 0))   \
  E(Champ, Courante, 56, Enum, ProduitEnvoyeur, ProduitEnvoyeur, Copie)                                    \
                                                                                                           \
  E(Ancienne, ZYVAvant14_0_2, TNetLettreEnvoyeeZYVAvant14_0_2, "TypeNetLettreEnvoyeeZYVAvant14_0_2", Bloc, 96) \
  E(Champ, ZYVAvant14_0_2, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant14_0_2, 4, Octet, Genre, _GenreDestinataire, Copie)                                     \
  E(Champ, ZYVAvant14_0_2, 5, Octet, Categorie, _Categorie, Copie)                                         \
  E(Bourrage, ZYVAvant14_0_2, 6, 2)                                                                        \
  E(Champ, ZYVAvant14_0_2, 8, Cardinal, IdentDestinataire, NumeroDestinataire, Copie)                      \
  E(Bourrage, ZYVAvant14_0_2, 12, 4)                                                                       \
  E(Champ, ZYVAvant14_0_2, 16, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Bourrage, ZYVAvant14_0_2, 24, 51)                                                                      \
  E(Crochet, ZYVAvant14_0_2, 75, A(12), NomFichier, Fichier)                                               \
  E(Crochet, ZYVAvant14_0_2, 88, Cardinal, IdentLettreType, FinZYVAvant15)                                 \
  E(Bourrage, ZYVAvant14_0_2, 92, 4)                                                                       \
                                                                                                           \
  E(Ancienne, ZYVAvant15_0_0, TNetLettreEnvoyeeZYVAvant15_0_0, "TypeNetLettreEnvoyeeZYVAvant15_0_0", Bloc, 336) \
  E(Champ, ZYVAvant15_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant15_0_0, 4, Octet, Genre, _GenreDestinataire, Copie)                                     \
  E(Champ, ZYVAvant15_0_0, 5, Octet, Categorie, _Categorie, Copie)                                         \
  E(Bourrage, ZYVAvant15_0_0, 6, 2)                                                                        \
  E(Champ, ZYVAvant15_0_0, 8, Cardinal, IdentDestinataire, NumeroDestinataire, Copie)                      \
  E(Bourrage, ZYVAvant15_0_0, 12, 4)                                                                       \
  E(Champ, ZYVAvant15_0_0, 16, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Bourrage, ZYVAvant15_0_0, 24, 51)                                                                      \
  E(Crochet, ZYVAvant15_0_0, 75, A(255), NomFichier, Fichier)                                              \
  E(Bourrage, ZYVAvant15_0_0, 331, 1)                                                                      \
  E(Crochet, ZYVAvant15_0_0, 332, Cardinal, IdentLettreType, FinZYVAvant15)                                \
                                                                                                           \
  E(Ancienne, ZYVAvant16_0_0, TNetLettreEnvoyeeZYVAvant16_0_0, "TypeNetLettreEnvoyeeZYVAvant16_0_0", Bloc, 636) \
  E(Champ, ZYVAvant16_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant16_0_0, 4, Octet, Genre, _GenreDestinataire, Copie)                                     \
  E(Champ, ZYVAvant16_0_0, 5, Octet, Categorie, _Categorie, Copie)                                         \
  E(Champ, ZYVAvant16_0_0, 6, Cardinal, IdentDestinataire, NumeroDestinataire, Copie)                      \
  E(Champ, ZYVAvant16_0_0, 10, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Bourrage, ZYVAvant16_0_0, 18, 102)                                                                     \
  E(Crochet, ZYVAvant16_0_0, 120, W(255), NomFichier, Fichier)                                             \
  E(Crochet, ZYVAvant16_0_0, 632, Cardinal, IdentLettreType, FinZYVAvant16)                                \
                                                                                                           \
  E(Ancienne, TBXAvant10_0_0, TNetLettreEnvoyeeTBXAvant10_0_0, "TypeNetLettreEnvoyeeTBXAvant10_0_0", Bloc, 89) \
  E(Bourrage, TBXAvant10_0_0, 0, 4)                                                                        \
  E(Champ, TBXAvant10_0_0, 4, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant10_0_0, 8, Octet, Genre, _GenreCible, Copie)                                            \
  E(Champ, TBXAvant10_0_0, 9, Cardinal, IdentPersonne, NumeroCible, Copie)                                 \
  E(Champ, TBXAvant10_0_0, 13, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Champ, TBXAvant10_0_0, 21, Cardinal, IdentLettreType, NumeroLettreType, Copie)                         \
  E(Champ, TBXAvant10_0_0, 25, A(50), Nom, NomDestinataire, Copie)                                         \
  E(Crochet, TBXAvant10_0_0, 76, A(12), NomFichier, FichierFinTBXAvant10)                                  \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetLettreEnvoyeeTBXAvant11_0_0, "TypeNetLettreEnvoyeeTBXAvant11_0_0", Bloc, 90) \
  E(Bourrage, TBXAvant11_0_0, 0, 4)                                                                        \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 8, Octet, Genre, _GenreCible, Copie)                                            \
  E(Champ, TBXAvant11_0_0, 9, Cardinal, IdentPersonne, NumeroCible, Copie)                                 \
  E(Champ, TBXAvant11_0_0, 13, Double, DateEnvoi, DateEnvoi, Copie)                                        \
  E(Champ, TBXAvant11_0_0, 21, Cardinal, IdentLettreType, NumeroLettreType, Copie)                         \
  E(Champ, TBXAvant11_0_0, 25, A(50), Nom, NomDestinataire, Copie)                                         \
  E(Crochet, TBXAvant11_0_0, 76, A(12), NomFichier, Fichier)                                               \
  E(Crochet, TBXAvant11_0_0, 89, Octet, GenreLettre, FinTBXAvant11)
// clang-format on

NV_STOCKAGE(LettreTypeDRV)
NV_STOCKAGE(LettreEnvoyeeDRV)

// The names the registration lists take.
using TInstanciateurLettreType = TInstanciateurLettreTypeDRV;
using TInstanciateurLettreEnvoyee = TInstanciateurLettreEnvoyeeDRV;

}  // namespace nv
