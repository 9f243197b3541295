// Storage of the pupils' guardians ("RESPONSABLE"). The current layout keeps the guardian's identity,
// family data and references (its address and credentials live in their own tables) and writes the
// family situation twice, the second copy being the one read; every guardian read from a file is marked
// as extracted.
//
// Older layouts (four of this product before 16, one of the marks product before 12) kept the address,
// telephones, e-mail and credentials inside the record: reading one splits it into the guardian, an
// address (`CreerCoordonneesExtraites`, none without any address datum) and two credentials made through
// the services. This product's old passwords are never taken over: the guardian's own credentials get
// a new initial password, the digital-workspace ones the empty password, which the login check of users
// and rights must never accept; no password or login text is ever noted or logged. The marks product's
// enciphered credentials are copied as they are. The town of a marks-product guardian is found or made
// from its label (converter "VilleDepartementAvantDravon"); whether each older guardian accepts e-mails
// from teachers is recorded under "ResponsableAccepteEMailProf".
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kernel/proxies_services.h"
#include "kernel/utilisateurs_droits.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_responsable.h"
#include "storage/shared/coordonnees_extraites.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

inline constexpr const char* NomConvertisseurVilleDepartement = "VilleDepartementAvantDravon";
inline constexpr const char* NomConvertisseurResponsableAccepteEMailProf = "ResponsableAccepteEMailProf";
inline constexpr const char* MsgNumeroAuthentifiantPasCree = "NumeroAuthentifiant pas cree";
inline constexpr const char* MsgNumeroAuthentifiantENTPasCree = "NumeroAuthentifiantENT pas cree";

// Whether each guardian read from an older layout accepts e-mails from teachers, by guardian Ident.
class TConvertisseurRespAccepteEMailProf : public TObject {
  NV_CLASSE(TConvertisseurRespAccepteEMailProf, TObject)
 public:
  explicit TConvertisseurRespAccepteEMailProf(TBaseXi* = nullptr) {}
  // An Ident added twice raises EListError.
  void AjouterTranslation(uint32_t AIdent, bool AAccepte);
  // False for an Ident not recorded.
  bool Translater(uint32_t AIdent) const;

 private:
  std::map<uint32_t, bool> FDictionnaireAccepteEMail;
};

// Credentials of a guardian created through the service from the defaults of the credentials table:
// that kind, the guardians' connection, the enciphered login and password as given; 0 when the service
// failed (swallowed).
uint32_t CreerAuthentifiantResponsable(TBaseXiDrv* ABaseXiDrv, TypeGenreAuthentifiant AGenre,
                                       const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                       bool AMasquerMDP);

// What the hooks of an older layout gather beside the guardian's own fields, for the work that follows
// the record's conversion.
struct TDonneesResponsableAncien {
  virtual ~TDonneesResponsableAncien() = default;
  TAdresseExtraite Adresse;
  uint32_t IdentVille = 0;
  uint32_t IdentPays = 0;
  bool EmailAutorise = false;
  bool EmailProfAutorise = false;
  bool MasquerMDP = false;
  TypeLoginCrypte Login{}, LoginENT{};
  TypeMotDePasseCrypte MotDePasse{};
};

struct TReglesNetResponsable {
  // The current layout's hooks look into no table of their own: a load reads its articles in series.
  // The older layouts' hooks gather into the storage object what follows each record, so their
  // policies, which do that work, keep them read one by one.
  static constexpr bool CrochetsEnSerie = true;
  // The first copy of the situation: written as the second, never read.
  static void SituationCopie(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeResponsable& AArticle);
  static void SituationCopie(stockage::TContexteCodec& AContexte, const TypeResponsable& AArticle, uint32_t& AIdent);
  // The older layouts before 15: the civility kept only when it is not the empty one.
  static void CiviliteSiNonVide(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeResponsable& AArticle);
  // The address data and credentials gathered for the work after the conversion.
  static void Adresse1(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void Adresse2(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void Adresse3(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void Adresse4(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void CodePostal(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void LibelleVille(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void IdentVille(stockage::TContexteCodec& C, const uint32_t& V, TypeResponsable& A);
  static void IdentPays(stockage::TContexteCodec& C, const uint32_t& V, TypeResponsable& A);
  static void EMail(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void TelephoneFixe(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void IndicatifPortable(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void NumeroPortable(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void AutreTelephone(stockage::TContexteCodec& C, const std::string& V, TypeResponsable& A);
  static void AvecSMS(stockage::TContexteCodec& C, const bool& V, TypeResponsable& A);
  static void AdressePrivee(stockage::TContexteCodec& C, const bool& V, TypeResponsable& A);
  static void EmailAutorise(stockage::TContexteCodec& C, const bool& V, TypeResponsable& A);
  static void EmailProfAutorise(stockage::TContexteCodec& C, const bool& V, TypeResponsable& A);
  static void MasquerMDP(stockage::TContexteCodec& C, const bool& V, TypeResponsable& A);
  static void Login(stockage::TContexteCodec& C, const std::array<uint8_t, 68>& V, TypeResponsable& A);
  static void LoginENT(stockage::TContexteCodec& C, const std::array<uint8_t, 68>& V, TypeResponsable& A);
  static void MotDePasse(stockage::TContexteCodec& C, const std::array<uint8_t, 28>& V, TypeResponsable& A);
};

// The work after an older guardian's conversion: town and country (before or after the credentials),
// the two credentials, the address, the e-mail acceptance recorded.
void ConvertirResponsableZYV(TNetXi& ATable, TDonneesResponsableAncien& ADonnees, TypeResponsable& AArticle,
                             IPtr<IErreur>& AErreur, bool AVilleAvantAuthentifiants);
void ConvertirResponsableTBX(TNetXi& ATable, TDonneesResponsableAncien& ADonnees, TypeResponsable& AArticle,
                             IPtr<IErreur>& AErreur);

// The current class: a record read from a file is extracted.
template <class B>
class TResponsableExtrait : public B {
 public:
  // Read in series: the policy marks the record and looks into no table.
  using TSerieAdmise = TResponsableExtrait;
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    if (ACommande == TypeNetCommande::C) AArticle.EstExtrait = true;
    return erreur;
  }
};

// This product's older classes: the record, then the work that follows it.
template <bool AVilleAvant, class B>
class TResponsableAncienZYV : public B, public TDonneesResponsableAncien {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    static_cast<TDonneesResponsableAncien&>(*this) = TDonneesResponsableAncien();
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    ConvertirResponsableZYV(*this, *this, AArticle, erreur, AVilleAvant);
    return erreur;
  }
};
template <class B>
using TResponsableZYVVilleAvant = TResponsableAncienZYV<true, B>;
template <class B>
using TResponsableZYVVilleApres = TResponsableAncienZYV<false, B>;

// The marks product's class.
template <class B>
class TResponsableAncienTBX : public B, public TDonneesResponsableAncien {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    static_cast<TDonneesResponsableAncien&>(*this) = TDonneesResponsableAncien();
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    ConvertirResponsableTBX(*this, *this, AArticle, erreur);
    return erreur;
  }
};

// clang-format off
#define NV_STOCKAGE_Responsable(E)                                                                       \
  E(Nom, "RESPONSABLE")                                                                                  \
  E(Regles, TReglesNetResponsable)                                                                       \
  E(VersionCreation, 11, 0, 0, 0)                                                                        \
  E(Choix, ZYVAvant1400, PNV_ZYV, 14)                                                                    \
  E(Choix, ZYVAvant1402, PNV_ZYV, 14, 0, 2)                                                              \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0)                                                           \
  E(ConvertisseurPartage, NomConvertisseurVilleDepartement, TConvertisseurVilleDepartement,   \
    TousProduits, 0xFFFFFFFF)                                                                            \
  E(ConvertisseurPartage, NomConvertisseurResponsableAccepteEMailProf, TConvertisseurRespAccepteEMailProf, \
    TousProduits, 0xFFFFFFFF)                                                                            \
                                                                                                         \
  E(Courante, TNetResponsable, "TypeNetResponsable", ParChamps, 62, TResponsableExtrait)                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 8, Chaine, Prenoms, Prenoms, Copie)                                                 \
  E(Crochet, Courante, 12, Cardinal, IdentSituation, SituationCopie)                                     \
  E(Champ, Courante, 16, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))          \
  E(Champ, Courante, 20, Cardinal, IdentSituation, NumeroSituation, Ident(Situation, Non, Non, 0))       \
  E(Champ, Courante, 24, Cardinal, IdentProfession, NumeroProfession, Ident(Profession, Non, Non, 0))    \
  E(Champ, Courante, 28, Cardinal, IdentSconet, IdentSconet, Copie)                                      \
  E(Champ, Courante, 32, Booleen, EstDelegue, EstDelegue, Copie)                                         \
  E(Champ, Courante, 33, Booleen, DestinataireInfosGenerales, DestinataireInfosGenerales, Copie)         \
  E(Champ, Courante, 34, Cardinal, NbEnfantsACharge, NbEnfantsACharge, Copie)                            \
  E(Champ, Courante, 38, Cardinal, NbEnfantsSecondDegre, NbEnfantsSecondDegre, Copie)                    \
  E(Champ, Courante, 42, Cardinal, NbEnfantsEtablissement, NbEnfantsEtablissement, Copie)                \
  E(Champ, Courante, 46, Cardinal, IdentAuthentifiant, NumeroAuthentifiant, Ident(Authentifiant, Oui, Non, 0)) \
  E(Champ, Courante, 50, Cardinal, IdentAuthentifiantENT, NumeroAuthentifiantENT,                        \
    Ident(Authentifiant, Oui, Non, 0))                                                                   \
  E(Champ, Courante, 54, Cardinal, IdentAuthentifiantCAS, NumeroAuthentifiantCAS,                        \
    Ident(Authentifiant, Non, Non, 0))                                                                   \
  E(Champ, Courante, 58, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0)) \
                                                                                                         \
  E(Ancienne, ZYVAvant1400, TNetResponsableZYVAvant1400, "TypeNetResponsableZYVAvant1400", Bloc, 348,    \
    TResponsableZYVVilleApres)                                                                           \
  NV_TS_RESPONSABLE_ANSI(E, ZYVAvant1400)                                                                \
  E(Ignore, ZYVAvant1400, 336, Cardinal, NumeroSituation)                                                \
  E(Ignore, ZYVAvant1400, 340, Cardinal, NumeroProfession)                                               \
  E(Crochet, ZYVAvant1400, 344, Booleen, AvecSMS, AvecSMS)                                               \
  E(Bourrage, ZYVAvant1400, 345, 3)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1402, TNetResponsableZYVAvant1402, "TypeNetResponsableZYVAvant1402", Bloc, 360,    \
    TResponsableZYVVilleApres)                                                                           \
  NV_TS_RESPONSABLE_ANSI(E, ZYVAvant1402)                                                                \
  NV_TS_RESPONSABLE_ANSI_1402(E, ZYVAvant1402)                                                           \
  E(Ignore, ZYVAvant1402, 357, Booleen, AdressePrivee)                                                   \
  E(Bourrage, ZYVAvant1402, 358, 2)                                                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetResponsableZYVAvant1500, "TypeNetResponsableZYVAvant1500", Bloc, 364,    \
    TResponsableZYVVilleAvant)                                                                           \
  NV_TS_RESPONSABLE_ANSI(E, ZYVAvant1500)                                                                \
  NV_TS_RESPONSABLE_ANSI_1402(E, ZYVAvant1500)                                                           \
  E(Crochet, ZYVAvant1500, 357, Booleen, AdressePrivee, AdressePrivee)                                   \
  E(Bourrage, ZYVAvant1500, 358, 2)                                                                      \
  E(Champ, ZYVAvant1500, 360, Cardinal, IdPrv, IdentSconet, Copie)                                      \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetResponsableZYVAvant1600, "TypeNetResponsableZYVAvant1600", Bloc, 667,    \
    TResponsableZYVVilleAvant)                                                                           \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(20), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1600, 46, W(25), Prenoms, Prenoms, Copie)                                             \
  E(Crochet, ZYVAvant1600, 98, W(32), Adresse1, Adresse1)                                                \
  E(Crochet, ZYVAvant1600, 164, W(32), Adresse2, Adresse2)                                               \
  E(Crochet, ZYVAvant1600, 230, W(32), Adresse3, Adresse3)                                               \
  E(Crochet, ZYVAvant1600, 296, W(32), Adresse4, Adresse4)                                               \
  E(Crochet, ZYVAvant1600, 362, W(5), CodePostal, CodePostal)                                            \
  E(Crochet, ZYVAvant1600, 374, Cardinal, IdentVille, IdentVille)                                        \
  E(Crochet, ZYVAvant1600, 378, Cardinal, IdentPays, IdentPays)                                          \
  E(Crochet, ZYVAvant1600, 382, W(50), EMail, EMail)                                                     \
  E(Ignore, ZYVAvant1600, 484, Booleen, SeulResponsable)                                                 \
  E(Ignore, ZYVAvant1600, 485, Booleen, DestinataireBulletin)                                            \
  E(Ignore, ZYVAvant1600, 486, Brut(28), MotDePasse)                                                     \
  E(Crochet, ZYVAvant1600, 514, W(20), Telephone, TelephoneFixe)                                         \
  E(Crochet, ZYVAvant1600, 556, W(20), TelephonePortable, NumeroPortable)                                \
  E(Crochet, ZYVAvant1600, 598, W(20), AutreTelephone, AutreTelephone)                                   \
  E(Champ, ZYVAvant1600, 640, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))     \
  E(Champ, ZYVAvant1600, 644, Cardinal, IdentSituation, NumeroSituation, Ident(Situation, Non, Non, 0))  \
  E(Champ, ZYVAvant1600, 648, Cardinal, IdentProfession, NumeroProfession, Ident(Profession, Non, Non, 0)) \
  E(Crochet, ZYVAvant1600, 652, Booleen, AvecSMS, AvecSMS)                                               \
  E(Champ, ZYVAvant1600, 653, Integer, NbEnfantsACharge, NbEnfantsACharge, Copie)                        \
  E(Champ, ZYVAvant1600, 657, Integer, NbEnfantsACharge2ndDeg, NbEnfantsSecondDegre, Copie)              \
  E(Champ, ZYVAvant1600, 661, Booleen, EstDelegue, EstDelegue, Copie)                                    \
  E(Crochet, ZYVAvant1600, 662, Booleen, AdressePrivee, AdressePrivee)                                   \
  E(Champ, ZYVAvant1600, 663, Cardinal, IdPrv, IdentSconet, Copie)                                       \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetResponsableTBXAvant12_0_0, "TypeNetResponsableTbxAvant12", Bloc, 1021, \
    TResponsableAncienTBX)                                                                               \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(25), Nom, Nom, Copie)                                                    \
  E(Champ, TBXAvant12_0_0, 56, W(25), Prenoms, Prenoms, Copie)                                           \
  E(Crochet, TBXAvant12_0_0, 108, W(32), Adresse1, Adresse1)                                             \
  E(Crochet, TBXAvant12_0_0, 174, W(32), Adresse2, Adresse2)                                             \
  E(Crochet, TBXAvant12_0_0, 240, W(32), Adresse3, Adresse3)                                             \
  E(Crochet, TBXAvant12_0_0, 306, W(32), Adresse4, Adresse4)                                             \
  E(Crochet, TBXAvant12_0_0, 372, W(10), CodePostal, CodePostal)                                         \
  E(Crochet, TBXAvant12_0_0, 394, W(32), Ville, LibelleVille)                                            \
  E(Crochet, TBXAvant12_0_0, 460, Cardinal, IdentPays, IdentPays)                                        \
  E(Crochet, TBXAvant12_0_0, 464, W(60), Email, EMail)                                                   \
  E(Ignore, TBXAvant12_0_0, 586, Booleen, EmailModifie)                                                  \
  E(Champ, TBXAvant12_0_0, 587, Cardinal, IdentSituation, NumeroSituation, Ident(Situation, Non, Non, 0)) \
  E(Crochet, TBXAvant12_0_0, 591, Cardinal, IdentCivilite, CiviliteSiNonVide)                            \
  E(Crochet, TBXAvant12_0_0, 595, Brut(28), MotDePasse, MotDePasse)                                      \
  E(Crochet, TBXAvant12_0_0, 623, W(20), TelephoneFixe, TelephoneFixe)                                   \
  E(Ignore, TBXAvant12_0_0, 665, Booleen, PortableModifie)                                               \
  E(Crochet, TBXAvant12_0_0, 666, W(20), TelephonePortableIndicatif, IndicatifPortable)                  \
  E(Crochet, TBXAvant12_0_0, 708, W(20), TelephonePortableNumero, NumeroPortable)                        \
  E(Crochet, TBXAvant12_0_0, 750, W(20), TelephoneBureau, AutreTelephone)                                \
  E(Crochet, TBXAvant12_0_0, 792, Booleen, SMSAutorise, AvecSMS)                                         \
  E(Crochet, TBXAvant12_0_0, 793, Booleen, EmailAutorise, EmailAutorise)                                 \
  E(Crochet, TBXAvant12_0_0, 794, Booleen, EmailProfAutorise, EmailProfAutorise)                         \
  E(Crochet, TBXAvant12_0_0, 795, Booleen, MasquerMDP, MasquerMDP)                                       \
  E(Crochet, TBXAvant12_0_0, 796, Brut(68), Login, Login)                                                \
  E(Crochet, TBXAvant12_0_0, 864, Brut(68), LoginENT, LoginENT)                                          \
  E(Ignore, TBXAvant12_0_0, 932, Brut(68), LoginCAS)                                                     \
  E(Champ, TBXAvant12_0_0, 1000, Cardinal, IdentProfession, NumeroProfession, Ident(Profession, Non, Non, 0)) \
  E(Champ, TBXAvant12_0_0, 1004, Cardinal, IdentSconet, IdentSconet, Copie)                              \
  E(Crochet, TBXAvant12_0_0, 1008, Booleen, AdressePrivee, AdressePrivee)                                \
  E(Champ, TBXAvant12_0_0, 1009, Cardinal, NbEnfantsACharge, NbEnfantsACharge, Copie)                    \
  E(Champ, TBXAvant12_0_0, 1013, Cardinal, NbEnfantsSecondDegre, NbEnfantsSecondDegre, Copie)            \
  E(Champ, TBXAvant12_0_0, 1017, Cardinal, NbEnfantsEtablissement, NbEnfantsEtablissement, Copie)

// The fields the three aligned ANSI layouts share, up to the civility.
#define NV_TS_RESPONSABLE_ANSI(E, L)                                                                     \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, A(20), Nom, Nom, Copie)                                                                 \
  E(Champ, L, 25, A(25), Prenoms, Prenoms, Copie)                                                        \
  E(Crochet, L, 51, A(32), Adresse1, Adresse1)                                                           \
  E(Crochet, L, 84, A(32), Adresse2, Adresse2)                                                           \
  E(Crochet, L, 117, A(32), Adresse3, Adresse3)                                                          \
  E(Crochet, L, 150, A(32), Adresse4, Adresse4)                                                          \
  E(Crochet, L, 183, A(8), CodePostal, CodePostal)                                                       \
  E(Crochet, L, 192, Cardinal, IdentVille, IdentVille)                                                   \
  E(Crochet, L, 196, Cardinal, IdentPays, IdentPays)                                                     \
  E(Crochet, L, 200, A(50), EMail, EMail)                                                                \
  E(Ignore, L, 251, Booleen, SeulResponsable)                                                            \
  E(Ignore, L, 252, Booleen, DestinataireBulletin)                                                       \
  E(Ignore, L, 253, Brut(16), MotDePasse)                                                                \
  E(Crochet, L, 269, A(20), Telephone, TelephoneFixe)                                                    \
  E(Crochet, L, 290, A(20), TelephonePortable, NumeroPortable)                                           \
  E(Crochet, L, 311, A(20), AutreTelephone, AutreTelephone)                                              \
  E(Crochet, L, 332, Cardinal, IdentCivilite, CiviliteSiNonVide)

// The fields the layouts from 14.0.2 add after the civility (before their private-address flag).
#define NV_TS_RESPONSABLE_ANSI_1402(E, L)                                                                \
  E(Champ, L, 336, Cardinal, IdentSituation, NumeroSituation, Ident(Situation, Non, Non, 0))             \
  E(Champ, L, 340, Cardinal, IdentProfession, NumeroProfession, Ident(Profession, Non, Non, 0))          \
  E(Crochet, L, 344, Booleen, AvecSMS, AvecSMS)                                                          \
  E(Bourrage, L, 345, 3)                                                                                 \
  E(Champ, L, 348, Integer, NbEnfantsACharge, NbEnfantsACharge, Copie)                                   \
  E(Champ, L, 352, Integer, NbEnfantsACharge2ndDeg, NbEnfantsSecondDegre, Copie)                         \
  E(Champ, L, 356, Booleen, EstDelegue, EstDelegue, Copie)
// clang-format on

NV_STOCKAGE(Responsable)

}  // namespace nv
