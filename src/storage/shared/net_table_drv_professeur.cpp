// Storage of the teachers table: the codecs made from the declaration, the splitting of the older
// records of this product and of the marks product, the two reserved teachers.
#include "storage/shared/net_table_drv_professeur.h"

#include <cstring>
#include <exception>

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_infos_professeur_tbx.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(Professeur)

namespace {

// The mark of the marks product's logins to rebuild.
constexpr std::string_view MarqueLoginARefaire = "5KWE";

TBaseXiDrv* BaseDe(const stockage::TContexteCodec& AContexte) {
  return ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi());
}

uint32_t Cardinal(const uint8_t* ANet, int32_t AOffset) { return stockage::LireValeur<uint32_t>(ANet + AOffset); }
bool Booleen(const uint8_t* ANet, int32_t AOffset) { return ANet[AOffset] != 0; }

// The login queries of the base; EInvalidCast when it has none.
TRequetesAuthentifiant& RequetesAuthentifiant(TBaseXiDrv* ABase) {
  auto* requetes = ABase->FRequetesAuthentifiant;
  if (!requetes) throw EInvalidCast("TRequetesAuthentifiant");
  return *requetes;
}

// A login of that kind for a teacher of those names (no teacher number yet), created through the login
// service: the kind's initial login, that password; raises when it cannot be created.
uint32_t NouveauLoginProfesseur(TBaseXiDrv* ABase, TypeGenreAuthentifiant AGenre, const std::string& ANom,
                                const std::string& APrenom, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP) {
  TypeAuthentifiant login;
  ABase->FAuthentifiant->InitialiserArticle(login);
  login.GenreAuthentifiant = AGenre;
  login.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
  login.Login = RequetesAuthentifiant(ABase).LoginInitialDeGenreProfesseur(ANom, APrenom, AGenre, 0);
  login.MotDePasse = AMotDePasse;
  login.MasquerMDP = AMasquerMDP;
  IPtr<IServiceAuthentifiant> service;
  GetService(ABase->ListeProxies(), service);
  uint32_t numero = 0;
  service->Creer(login, numero);
  return numero;
}

// The login article ANumero rebuilt from the teacher's names when the marks product marked it so; saved
// through the login service (date updated). Nothing else changes; a failure leaves it as it was.
void ReinitialiserLoginProfesseur(TBaseXiDrv* ABase, uint32_t ANumero, const std::string& ANom,
                                  const std::string& APrenom) {
  try {
    TypeAuthentifiant login;
    if (!ABase->FAuthentifiant->TryGet(ANumero, login)) return;
    if (!LoginCrypteVersChaine(login.Login).starts_with(MarqueLoginARefaire)) return;
    login.Login =
        RequetesAuthentifiant(ABase).LoginInitialDeGenreProfesseur(ANom, APrenom, login.GenreAuthentifiant, 0);
    login.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
    IPtr<IServiceAuthentifiant> service;
    GetService(ABase->ListeProxies(), service);
    service->Modifier(ANumero, login, true);
  } catch (const std::exception&) {
    // The login stays as stored.
  }
}

// The data of the old teacher information, when the base holds that table.
void RecupererInfosProfesseurTBX(stockage::TContexteCodec& AContexte, TBaseXiDrv* ABase, uint32_t AIdentInfos,
                                 TypeProfesseur& AArticle) {
  auto* infos = ConversionDynamique<TXiInfosProfesseurTbxAvantDravon>(
      stockage::TableDe<TXiInfosProfesseurTbxAvantDravon>(AContexte));
  if (!infos) return;
  const uint32_t numero = ConvertirIdentEnNumero(infos, AIdentInfos, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  TypeInfosProfesseurTbxAvantDravon i;
  if (AContexte.Erreur || !infos->TryGet(numero, i)) {
    AjouterPbConversion(AContexte.Erreur, MsgInfosProfesseurNonRecuperees);
    return;
  }
  const std::string nom = AArticle.Nom, prenom = AArticle.Prenom;
  for (uint32_t login : {i.NumeroAuthentifiant, i.NumeroAuthentifiantENT, i.NumeroAuthentifiantCAS})
    ReinitialiserLoginProfesseur(ABase, login, nom, prenom);
  AArticle.NumeroAuthentifiant = i.NumeroAuthentifiant;
  AArticle.NumeroAuthentifiantENT = i.NumeroAuthentifiantENT;
  AArticle.NumeroAuthentifiantCAS = i.NumeroAuthentifiantCAS;
  AArticle.NumeroCoordonnees = i.NumeroCoordonnees;
  AArticle.NUMEN = i.NUMEN;
  AArticle.ParametresInternet = i.ParametresInternet;
  AArticle.DestinataireInfosGenerales = i.DestinataireInfosGenerales;
  AArticle.DestinataireInfosParent = i.DestinataireInfosParents;
  AArticle.ConsultationCDTAutorisee = i.ConsultationCDTAutorisee;
  AArticle.CodeProfesseur = i.CodeProfesseur;
  AArticle.DateDerniereTentativeAuthentification = i.DateDerniereTentativeAuthentification;
  std::memcpy(AArticle.TentativeConnexionCompteAvecEchec, i.TentativeConnexionCompteAvecEchec,
              sizeof(TypeTableauTentativeConnexionCompte));
}

// The teacher-tool login with the password that the record kept.
void CreerAuthentifiantVestrel(stockage::TContexteCodec& AContexte, TBaseXiDrv* ABase,
                               const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP, TypeProfesseur& AArticle) {
  try {
    AArticle.NumeroAuthentifiantVestrel = NouveauLoginProfesseur(
        ABase, TypeGenreAuthentifiant::GAut_Vestrel, AArticle.Nom, AArticle.Prenom, AMotDePasse, AMasquerMDP);
  } catch (const std::exception&) {
    AArticle.NumeroAuthentifiantVestrel = 0;
    AjouterPbConversion(AContexte.Erreur, MsgCreationAuthentifiantVestrelImpossible);
  }
}

// The default constraints.
void CreerContraintesProfesseurParDefaut(stockage::TContexteCodec& AContexte, TBaseXiDrv* ABase,
                                         TypeProfesseur& AArticle) {
  try {
    TypeContraintesProfesseur contraintes;
    ABase->FContraintesProfesseur->InitialiserArticle(contraintes);
    AArticle.NumeroContraintes = ABase->FContraintesProfesseur->CreerCS(contraintes);
  } catch (const std::exception&) {
    AjouterSousErreur(NouvelleErreur(MsgCreationContrainteProfesseurImpossible), AContexte.Erreur, MsgPbConversionBase);
  }
}

}  // namespace

void GetServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService) {
  GetService(AListe, AService);
}

void GetServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceProfesseurHistorique>& AService) {
  GetService(AListe, AService);
}

uint32_t CreerAuthentifiantProfesseur(TBaseXiDrv* ABaseXiDrv, TypeGenreAuthentifiant AGenre, const std::string& ANom,
                                      const std::string& APrenom) {
  try {
    return NouveauLoginProfesseur(ABaseXiDrv, AGenre, ANom, APrenom,
                                  TRequetesAuthentifiant::MotdePasseInitialDeGenre(AGenre), false);
  } catch (const std::exception&) {
    return 0;
  }
}

uint32_t ConvertirNomInspecteurProfesseur(TDictionnaireConvertisseurs* AConvertisseurs, const std::string& ANom) {
  if (!AConvertisseurs) return 0;
  auto* convertisseur =
      ConversionDynamique<TConvertisseurInspecteurPedagogique>(AConvertisseurs->Get(NomConvertisseurInspecteur));
  if (!convertisseur) return 0;
  uint32_t numero = 0;
  convertisseur->ConvertirDepuisNom(ANom, numero);
  return numero;
}

// ---------------------------------------------------------------------------------------------------
// TReglesNetProfesseur

uint32_t TReglesNetProfesseur::MatiereVide(const stockage::TContexteCodec& AContexte) {
  auto* matieres = ConversionDynamique<TXiMatiere>(stockage::TableDe<TXiMatiere>(AContexte));
  return matieres ? matieres->NumeroArticleVide() : 0;
}

void TReglesNetProfesseur::CiviliteAncienne(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                            TypeProfesseur& AArticle) {
  auto* civilites = ConversionDynamique<TXiCivilite>(stockage::TableDe<TXiCivilite>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(civilites, AIdent, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  if (civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(numero)) AArticle.NumeroCivilite = numero;
}

void TReglesNetProfesseur::DisciplineZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                         TypeProfesseur& AArticle) {
  auto* disciplines = ConversionDynamique<TXiDiscipline>(stockage::TableDe<TXiDiscipline>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(disciplines, AIdent, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  const uint32_t ancienneVide = disciplines ? disciplines->NumeroAncienArticleVideZYV() : 0;
  if (numero != ancienneVide) AArticle.NumeroDiscipline = numero;
}

void TReglesNetProfesseur::EtablissementZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                            TypeProfesseur& AArticle) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  const uint32_t ident = convertisseurs ? convertisseurs->Translater(NomConvertisseurEtablissementVS, AIdent) : 0;
  AArticle.NumeroEtablissementVS = ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissement>(AContexte), ident, false,
                                                          AContexte.Xi(), AContexte.Erreur, false, 0);
}

// ---------------------------------------------------------------------------------------------------
// The older layouts

TPlacesProfesseurZYV PlacesProfesseurZYV(int32_t ATailleRecord) {
  TPlacesProfesseurZYV p;
  if (ATailleRecord == 1324) {
    p = {true, 194, 350, 375, 379, 383, 395, 399, 403, 407, 1306, 1307, 1311, 1315, 1319, 1323, 1180};
    return p;
  }
  // The ANSI layouts: the same places up to the inspector's name; their ends differ.
  const int32_t fin = ATailleRecord == 680 ? 656 : 720;
  p = {false, 99, 183, 200, 204, 208, 224, 228, 232, 236, fin + 4, fin + 8, fin + 12, fin + 16, fin + 20, -1, -1};
  if (ATailleRecord != 680) p.NomInspecteur = 656;
  if (ATailleRecord == 752) p.JoursConcernesDemiPension = 744;
  return p;
}

// The 11 layout's password: 16 bytes of the older scrambling.
constexpr int32_t TailleAncienMotDePasseTBX = 16;

TPlacesProfesseurTBX PlacesProfesseurTBX(int32_t ATailleRecord) {
  if (ATailleRecord == 92) return {true, 4, 64, 80, 81, 84};
  return {false, 4, 112, 140, 141, 142};
}

void GererArticlesInitiauxAvantProfesseurs(TNetBase* ANetBase, const std::string& ANomDonnee) {
  if (!ANetBase) return;
  if (TNetXi* table = ANetBase->NetXiParNomDonnee(ANomDonnee)) table->GererArticlesInitiaux(false);
}

void ScinderProfesseurZYV(stockage::TContexteCodec& AContexte, const uint8_t* ANet, const TPlacesProfesseurZYV& APlaces,
                          TypeProfesseur& AArticle) {
  TBaseXiDrv* base = BaseDe(AContexte);
  if (!base) return;
  AArticle.NumeroAutorisation = base->FAutorisationProfesseur->NumeroProfil1();
  try {
    // Constraints.
    TypeContraintesProfesseur contraintes;
    base->FContraintesProfesseur->InitialiserArticle(contraintes);
    contraintes.TravailEnDemiJournee = Booleen(ANet, APlaces.TravailEnDemiJournee);
    contraintes.MaxHeuresParJour = Cardinal(ANet, APlaces.MaxHeuresParJour);
    contraintes.MaxHeuresMatin = Cardinal(ANet, APlaces.MaxHeuresMatin);
    contraintes.MaxHeuresApresMidi = Cardinal(ANet, APlaces.MaxHeuresApresMidi);
    contraintes.MaxMatinsTravailles = Cardinal(ANet, APlaces.MaxMatinsTravailles);
    contraintes.MaxApresMidisTravailles = Cardinal(ANet, APlaces.MaxApresMidisTravailles);
    contraintes.JoursLibresGarantis = Cardinal(ANet, APlaces.JoursLibresGarantis);
    contraintes.DemiJoursLibresGarantis = Cardinal(ANet, APlaces.DemiJoursLibresGarantis);
    contraintes.JoursEcourtesAuPlusTotGarantis = Cardinal(ANet, APlaces.JoursEcourtesAuPlusTotGarantis);
    contraintes.NombreHeuresEcourteesAuPlusTot = Cardinal(ANet, APlaces.NombreHeuresEcourteesAuPlusTot);
    contraintes.JoursEcourtesAuPlusTardGarantis = Cardinal(ANet, APlaces.JoursEcourtesAuPlusTardGarantis);
    contraintes.NombreHeuresEcourteesAuPlusTard = Cardinal(ANet, APlaces.NombreHeuresEcourteesAuPlusTard);
    if (APlaces.JoursConcernesDemiPension >= 0) {
      static_assert(sizeof(TypeJoursSemaine) == 1);
      const uint8_t jours = ANet[APlaces.JoursConcernesDemiPension] & 0x7F;
      std::memcpy(&contraintes.JoursConcernesDemiPension, &jours, 1);
    }
    AArticle.NumeroContraintes = base->FContraintesProfesseur->CreerCS(contraintes);

    // Address, only for an e-mail or accepted text messages.
    const std::string email = APlaces.Large ? stockage::TEncLarge<60>::Lire(ANet + APlaces.EMail, AContexte)
                                            : stockage::TEncAnsi<60>::Lire(ANet + APlaces.EMail, AContexte);
    const bool sms = Booleen(ANet, APlaces.AccepteSMS);
    if (!email.empty() || sms) {
      TypeCoordonnees coordonnees;
      base->FCoordonnees->InitialiserArticle(coordonnees);
      coordonnees.SMSAutorise = sms;
      coordonnees.EMail = email;
      coordonnees.EMailAutorise = !email.empty();
      AArticle.NumeroCoordonnees = base->FCoordonnees->CreerCS(coordonnees);
    }

    // Logins.
    const std::string nom = AArticle.Nom, prenom = AArticle.Prenom;
    AArticle.NumeroAuthentifiant = CreerAuthentifiantProfesseur(base, TypeGenreAuthentifiant::GAut_Dravon, nom, prenom);
    AArticle.NumeroAuthentifiantENT = CreerAuthentifiantProfesseur(base, TypeGenreAuthentifiant::GAut_ENT, nom, prenom);
    AArticle.NumeroAuthentifiantVestrel =
        CreerAuthentifiantProfesseur(base, TypeGenreAuthentifiant::GAut_Vestrel, nom, prenom);

    // Inspector.
    if (APlaces.NomInspecteur >= 0) {
      const std::string inspecteur = APlaces.Large
                                         ? stockage::TEncLarge<60>::Lire(ANet + APlaces.NomInspecteur, AContexte)
                                         : stockage::TEncAnsiCase<64>::Lire(ANet + APlaces.NomInspecteur, AContexte);
      AArticle.NumeroInspecteur = ConvertirNomInspecteurProfesseur(AContexte.Table.Convertisseurs(), inspecteur);
    }
  } catch (const std::exception&) {
    // The steps not done leave their fields at their defaults.
  }
}

void LireProfesseurZYV(stockage::TContexteCodec& AContexte, const uint8_t* ANet, int32_t ATailleRecord,
                       TypeProfesseur& AArticle, const std::function<void()>& ADecoder) {
  ADecoder();
  ScinderProfesseurZYV(AContexte, ANet, PlacesProfesseurZYV(ATailleRecord), AArticle);
}

void LireProfesseurTBX(stockage::TContexteCodec& AContexte, const uint8_t* ANet, int32_t ATailleRecord,
                       TypeProfesseur& AArticle, const std::function<void()>& ADecoder) {
  const TPlacesProfesseurTBX places = PlacesProfesseurTBX(ATailleRecord);
  TBaseXiDrv* base = BaseDe(AContexte);
  const bool historique = Booleen(ANet, places.Historique);
  // The rights profile (the 12 layout: profile 1 for an unknown one, none needed by a former teacher).
  auto* autorisations = stockage::TableDe<TXiAutorisationProfesseur>(AContexte);
  const uint32_t identAutorisation = Cardinal(ANet, places.IdentAutorisation);
  if (places.Avant11) {
    AArticle.NumeroAutorisation =
        ConvertirIdentEnNumero(autorisations, identAutorisation, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  } else {
    const uint32_t profil1 = base ? base->FAutorisationProfesseur->NumeroProfil1() : 0;
    AArticle.NumeroAutorisation = ConvertirIdentEnNumero(autorisations, identAutorisation, !historique, AContexte.Xi(),
                                                         AContexte.Erreur, true, profil1);
  }
  // The codecs: names, civility, generation, discipline.
  ADecoder();
  if (!base) return;
  // The password set aside for the teacher-tool login: the 12 layout's as stored, the 11 layout's older
  // scrambled text enciphered anew (upper-cased).
  TypeMotDePasseCrypte motDePasse;
  if (places.Avant11)
    AncienMotDePasseVersMotDePasseCrypte(motDePasse, ANet + places.MotDePasse, TailleAncienMotDePasseTBX, false);
  else
    std::memcpy(motDePasse.FValeurCryptee.data(), ANet + places.MotDePasse, motDePasse.FValeurCryptee.size());
  const bool masquer = Booleen(ANet, places.MasquerMDP);

  // A former teacher leaves this table for the former teachers' one.
  uint32_t nouvelIdent = AArticle.Ident;
  if (historique) {
    AContexte.Erreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
    IPtr<IServiceProfesseurHistorique> service;
    GetServiceProfesseurHistorique(base->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(AArticle.Nom, AArticle.Prenom, AArticle.NumeroCivilite, numero);
    nouvelIdent = base->FProfesseurHistorique->Get(numero).Ident;
  }
  if (TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs())
    if (auto* separation = ConversionDynamique<TConvertisseurRessourceHistorique>(
            convertisseurs->Get(NomConvertisseurProfesseurHistorique)))
      separation->AjouterTranslation(AArticle.Ident, nouvelIdent, historique);

  // The old information, the teacher-tool login and the constraints, each while nothing went wrong with the record.
  const auto poursuivre = [&] { return !historique && !AContexte.Erreur; };
  if (poursuivre()) RecupererInfosProfesseurTBX(AContexte, base, Cardinal(ANet, places.IdentInfosProfesseur), AArticle);
  if (poursuivre()) CreerAuthentifiantVestrel(AContexte, base, motDePasse, masquer, AArticle);
  if (poursuivre()) CreerContraintesProfesseurParDefaut(AContexte, base, AArticle);
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireArticlesInitiauxProfesseur

void TGestionnaireArticlesInitiauxProfesseur::GererArticleVide(bool AChercherSeulement) {
  if (!FBaseXiDrv->FProfesseur) return;
  FBaseXiDrv->FProfesseur->SetNumeroArticleVide(TrouverOuCreerProfesseur(AChercherSeulement, "", "", 1));
}

void TGestionnaireArticlesInitiauxProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FProfesseur) return;
  FBaseXiDrv->FProfesseur->SetNumeroProfesseurNonDesigne(
      TrouverOuCreerProfesseur(AChercherSeulement, TXiProfesseur::NomProfesseurNonDesigne(), "", 300));
}

uint32_t TGestionnaireArticlesInitiauxProfesseur::TrouverOuCreerProfesseur(bool AChercherSeulement,
                                                                           const std::string& ANom,
                                                                           const std::string& APrenom,
                                                                           uint32_t ANombreDoccurences) {
  TXiProfesseur* professeurs = FBaseXiDrv->FProfesseur;
  if (!professeurs) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "PROFESSEUR (" + ANom + ")";
  ligne.ParLibelle = [&] {
    return professeurs->NumeroArticleDeNomEtPrenom(TypeChaineCourte30(ANom), TypeChaineCourte16(APrenom));
  };
  ligne.Creer = [&] {
    TypeProfesseur professeur;
    professeurs->InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NombreDoccurences = ANombreDoccurences;
    IPtr<IServiceProfesseur> service;
    GetServiceProfesseur(FBaseXiDrv->ListeProxies(), service);
    return CreerProfesseurViaService(*service, professeur);
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurMatiereProfesseursTbxAvant12

TConvertisseurMatiereProfesseursTbxAvant12::TConvertisseurMatiereProfesseursTbxAvant12(TBaseXi* ABaseXi)
    : TConvertisseurMatierePasEncoreLueTbxAvant12(
          ABaseXi, ABaseXi ? ABaseXi->TableDeClasse(TXiProfesseur::ClasseStatique()) : nullptr) {}

}  // namespace nv
