// Storage of the guardians: the codecs made from the declaration, the older records split into a
// guardian, an address and two credentials, and the converter of the e-mail acceptance.
#include "storage/shared/net_table_drv_responsable.h"

#include <cstring>

#include "core/conversion_dynamique.h"
#include "kernel/convertisseurs.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/xi_client_serveur.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(Responsable)

namespace {

TDonneesResponsableAncien& Donnees(stockage::TContexteCodec& AContexte) {
  // varies: the codec's context holds its table as any table
  return dynamic_cast<TDonneesResponsableAncien&>(AContexte.Table);
}

TBaseXiDrv* BaseDrv(TNetXi& ATable) { return ConversionDynamique<TBaseXiDrv>(ATable.BaseXi()); }

template <class C>
C* Convertisseur(TNetXi& ATable, const char* ANom) {
  TDictionnaireConvertisseurs* convertisseurs = ATable.Convertisseurs();
  return convertisseurs ? ConversionDynamique<C>(convertisseurs->Get(ANom)) : nullptr;
}

void AjouterTranslationAccepteEMailProf(TNetXi& ATable, uint32_t AIdent, bool AAccepte) {
  if (auto* convertisseur =
          Convertisseur<TConvertisseurRespAccepteEMailProf>(ATable, NomConvertisseurResponsableAccepteEMailProf))
    convertisseur->AjouterTranslation(AIdent, AAccepte);
}

void ConvertirVilleEtPays(TNetXi& ATable, TDonneesResponsableAncien& ADonnees, IPtr<IErreur>& AErreur) {
  TBaseXiDrv* base = BaseDrv(ATable);
  if (!base) return;
  ADonnees.Adresse.NumeroVille =
      ConvertirIdentEnNumero(base->FVille, ADonnees.IdentVille, false, ATable.XiObj(), AErreur, false, 0);
  ADonnees.Adresse.NumeroPays =
      ConvertirIdentEnNumero(base->FPays, ADonnees.IdentPays, false, ATable.XiObj(), AErreur, false, 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TConvertisseurRespAccepteEMailProf

void TConvertisseurRespAccepteEMailProf::AjouterTranslation(uint32_t AIdent, bool AAccepte) {
  if (!FDictionnaireAccepteEMail.emplace(AIdent, AAccepte).second) throw EListError(MsgDoublonsNonAutorises);
}

bool TConvertisseurRespAccepteEMailProf::Translater(uint32_t AIdent) const {
  const auto it = FDictionnaireAccepteEMail.find(AIdent);
  return it != FDictionnaireAccepteEMail.end() && it->second;
}

// ---------------------------------------------------------------------------------------------------
// Credentials

uint32_t CreerAuthentifiantResponsable(TBaseXiDrv* ABaseXiDrv, TypeGenreAuthentifiant AGenre,
                                       const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                       bool AMasquerMDP) {
  if (!ABaseXiDrv || !ABaseXiDrv->FAuthentifiant) return 0;
  try {
    TypeAuthentifiant a;
    ABaseXiDrv->FAuthentifiant->InitialiserArticle(a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
    a.Login = ALogin;
    a.MotDePasse = AMotDePasse;
    a.MasquerMDP = AMasquerMDP;
    IPtr<IServiceAuthentifiant> service;
    GetService(ABaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(a, numero);
    return numero;
  } catch (...) {
    return 0;
  }
}

// ---------------------------------------------------------------------------------------------------
// The hooks

void TReglesNetResponsable::SituationCopie(stockage::TContexteCodec&, const uint32_t&, TypeResponsable&) {}

void TReglesNetResponsable::SituationCopie(stockage::TContexteCodec& AContexte, const TypeResponsable& AArticle,
                                           uint32_t& AIdent) {
  TXiClientServeur_* situations = stockage::TableDe<TXiSituation>(AContexte);
  AIdent = situations ? situations->NumeroEnIdent(AArticle.NumeroSituation) : 0;
}

void TReglesNetResponsable::CiviliteSiNonVide(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                              TypeResponsable& AArticle) {
  auto* civilites = ConversionDynamique<TXiCivilite>(stockage::TableDe<TXiCivilite>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(civilites, AIdent, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  if (civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(numero)) AArticle.NumeroCivilite = numero;
}

#define NV_CROCHET_RESPONSABLE(Nom, TypeValeur, Instruction)                                            \
  void TReglesNetResponsable::Nom(stockage::TContexteCodec& C, const TypeValeur& V, TypeResponsable&) { \
    TDonneesResponsableAncien& d = Donnees(C);                                                          \
    Instruction;                                                                                        \
  }
NV_CROCHET_RESPONSABLE(Adresse1, std::string, d.Adresse.Adresse1 = V)
NV_CROCHET_RESPONSABLE(Adresse2, std::string, d.Adresse.Adresse2 = V)
NV_CROCHET_RESPONSABLE(Adresse3, std::string, d.Adresse.Adresse3 = V)
NV_CROCHET_RESPONSABLE(Adresse4, std::string, d.Adresse.Adresse4 = V)
NV_CROCHET_RESPONSABLE(CodePostal, std::string, d.Adresse.CodePostal = V)
NV_CROCHET_RESPONSABLE(LibelleVille, std::string, d.Adresse.LibelleVille = V)
NV_CROCHET_RESPONSABLE(IdentVille, uint32_t, d.IdentVille = V)
NV_CROCHET_RESPONSABLE(IdentPays, uint32_t, d.IdentPays = V)
NV_CROCHET_RESPONSABLE(EMail, std::string, d.Adresse.EMail = V)
NV_CROCHET_RESPONSABLE(TelephoneFixe, std::string, d.Adresse.TelephoneFixe = V)
NV_CROCHET_RESPONSABLE(IndicatifPortable, std::string, d.Adresse.IndicatifPortable = V)
NV_CROCHET_RESPONSABLE(NumeroPortable, std::string, d.Adresse.NumeroPortable = V)
NV_CROCHET_RESPONSABLE(AutreTelephone, std::string, d.Adresse.AutreTelephone = V)
NV_CROCHET_RESPONSABLE(AvecSMS, bool, d.Adresse.SMSAutorise = V)
NV_CROCHET_RESPONSABLE(AdressePrivee, bool, d.Adresse.AdressePrivee = V)
NV_CROCHET_RESPONSABLE(EmailAutorise, bool, d.EmailAutorise = V)
NV_CROCHET_RESPONSABLE(EmailProfAutorise, bool, d.EmailProfAutorise = V)
NV_CROCHET_RESPONSABLE(MasquerMDP, bool, d.MasquerMDP = V)
using TOctetsLogin = std::array<uint8_t, 68>;
using TOctetsMotDePasse = std::array<uint8_t, 28>;
NV_CROCHET_RESPONSABLE(Login, TOctetsLogin, std::memcpy(d.Login.FValeurCryptee.data(), V.data(), 68))
NV_CROCHET_RESPONSABLE(LoginENT, TOctetsLogin, std::memcpy(d.LoginENT.FValeurCryptee.data(), V.data(), 68))
NV_CROCHET_RESPONSABLE(MotDePasse, TOctetsMotDePasse, std::memcpy(d.MotDePasse.FValeurCryptee.data(), V.data(), 28))
#undef NV_CROCHET_RESPONSABLE

// ---------------------------------------------------------------------------------------------------
// The work after an older record

void ConvertirResponsableZYV(TNetXi& ATable, TDonneesResponsableAncien& ADonnees, TypeResponsable& AArticle,
                             IPtr<IErreur>& AErreur, bool AVilleAvantAuthentifiants) {
  TBaseXiDrv* base = BaseDrv(ATable);
  if (!base) return;
  if (AVilleAvantAuthentifiants) ConvertirVilleEtPays(ATable, ADonnees, AErreur);
  // The guardian's own credentials: a new initial password, never the old one.
  const TypeMotDePasseCrypte initial = TRequetesAuthentifiant::InitialisationMotDePasse();
  const bool masquer = !MotDePasseCrypteVersChaine(initial).empty();
  auto* requetes = base->FRequetesAuthentifiant;
  TypeLoginCrypte login{};
  if (requetes)
    login =
        requetes->LoginInitialDeGenreResponsable(AArticle.Nom, AArticle.Prenoms, TypeGenreAuthentifiant::GAut_Dravon);
  AArticle.NumeroAuthentifiant =
      CreerAuthentifiantResponsable(base, TypeGenreAuthentifiant::GAut_Dravon, login, initial, masquer);
  if (AArticle.NumeroAuthentifiant == 0) AjouterPbConversion(AErreur, MsgNumeroAuthentifiantPasCree);
  // The digital-workspace credentials: the empty password, never hidden.
  TypeMotDePasseCrypte vide{};
  ChaineVersMotDePasseCrypte(vide, "");
  TypeLoginCrypte loginENT{};
  if (requetes)
    loginENT =
        requetes->LoginInitialDeGenreResponsable(AArticle.Nom, AArticle.Prenoms, TypeGenreAuthentifiant::GAut_ENT);
  AArticle.NumeroAuthentifiantENT =
      CreerAuthentifiantResponsable(base, TypeGenreAuthentifiant::GAut_ENT, loginENT, vide, false);
  if (AArticle.NumeroAuthentifiantENT == 0) AjouterPbConversion(AErreur, MsgNumeroAuthentifiantENTPasCree);
  if (!AVilleAvantAuthentifiants) ConvertirVilleEtPays(ATable, ADonnees, AErreur);
  AArticle.NumeroCoordonnees = CreerCoordonneesExtraites(base, ADonnees.Adresse);
  AjouterTranslationAccepteEMailProf(ATable, AArticle.Ident, false);
}

void ConvertirResponsableTBX(TNetXi& ATable, TDonneesResponsableAncien& ADonnees, TypeResponsable& AArticle,
                             IPtr<IErreur>& AErreur) {
  TBaseXiDrv* base = BaseDrv(ATable);
  if (!base) return;
  AArticle.NumeroAuthentifiant = CreerAuthentifiantResponsable(
      base, TypeGenreAuthentifiant::GAut_Dravon, ADonnees.Login, ADonnees.MotDePasse, ADonnees.MasquerMDP);
  if (AArticle.NumeroAuthentifiant == 0) AjouterPbConversion(AErreur, MsgNumeroAuthentifiantPasCree);
  TypeMotDePasseCrypte vide{};
  ChaineVersMotDePasseCrypte(vide, "");
  AArticle.NumeroAuthentifiantENT = CreerAuthentifiantResponsable(base, TypeGenreAuthentifiant::GAut_ENT,
                                                                  ADonnees.LoginENT, vide, ADonnees.MasquerMDP);
  if (AArticle.NumeroAuthentifiantENT == 0) AjouterPbConversion(AErreur, MsgNumeroAuthentifiantENTPasCree);
  ADonnees.Adresse.NumeroPays =
      ConvertirIdentEnNumero(base->FPays, ADonnees.IdentPays, false, ATable.XiObj(), AErreur, false, 0);
  ADonnees.Adresse.EMailAutorise = ADonnees.EmailProfAutorise || ADonnees.EmailAutorise;
  ADonnees.Adresse.SMSSeulFaitUneAdresse = false;
  AArticle.NumeroCoordonnees = CreerCoordonneesExtraites(
      base, ADonnees.Adresse, Convertisseur<TConvertisseurVilleDepartement>(ATable, NomConvertisseurVilleDepartement));
  AjouterTranslationAccepteEMailProf(ATable, AArticle.Ident, ADonnees.EmailProfAutorise);
}

}  // namespace nv
