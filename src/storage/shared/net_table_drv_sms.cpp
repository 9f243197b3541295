// Storage of the SMS: the codecs made from the declarations, the references by genre, the readers of the
// older layouts and the predefined templates.
#include "storage/shared/net_table_drv_sms.h"

#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_cp_sms.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/net_table_drv_lettres.h"

namespace nv {

// The declaration lists name their rules struct on the Regles line and their hooks on the Crochet
// lines, so the methods defined below must keep exactly those names.
NV_STOCKAGE_DEFINITIONS(SMSTypeDRV)
NV_STOCKAGE_DEFINITIONS(SMSEnvoyeDRV)

namespace {

using stockage::TContexteCodec;

// The full key is the prefix plus ACle, so "Retard" becomes NetTableDrv_SMSType_RS_Retard.
// Templates are both created and recognised through this function; a key or default changed on one
// side only would stop the labels from matching.
std::string TexteSMS(const char* ACle, const char* ADefaut) {
  return TexteTraduitSinon(std::string("NetTableDrv_SMSType_RS_") + ACle, ADefaut);
}

const char* const LibelleBonneRentree = "Bonne rentrée";

// The template of an older message, not mandatory, and the label the message keeps of it.
void SMSTypeAncien(TContexteCodec& AContexte, TypeSMSEnvoye& AArticle) {
  auto* table = static_cast<TXiSMSTypeDRV*>(stockage::TableDe<TXiSMSTypeDRV>(AContexte));
  // NumeroSMSType enters holding the Ident copied from the old layout and leaves holding the table
  // number, so this conversion may run only once per record.
  AArticle.NumeroSMSType =
      ConvertirIdentEnNumero(table, AArticle.NumeroSMSType, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  AArticle.LibelleSMSType.clear();
  // The label was emptied first, so it stays empty with no table, with number 0 or with a number
  // the table does not hold.
  if (table && AArticle.NumeroSMSType && table->Existe(AArticle.NumeroSMSType))
    AArticle.LibelleSMSType = table->Get(AArticle.NumeroSMSType).Libelle;
}

// The addressee of an older message among the teachers, guardians and pupils (only the guardians for
// the marks product's); otherwise the error and number 0.
void DestinataireAncien(TContexteCodec& AContexte, TypeSMSEnvoye& AArticle, bool AResponsablesSeulement) {
  const int32_t genre = AArticle._GenreDestinataire;
  // The genre must already be in the current numbering: CoutTBX remaps it before the call. With
  // the restriction on, genre 2 is refused although the same value passes for this product's
  // messages.
  const bool resolu = AResponsablesSeulement ? genre == 1 : genre >= 0 && genre <= 2;
  if (resolu) {
    AArticle.NumeroDestinataire = stockage::LirePersonneMessage(AContexte, genre, AArticle.NumeroDestinataire);
  } else {
    AContexte.AjouterErreur(MsgGenreDestinataireInexistantSMS, true);
    AArticle.NumeroDestinataire = 0;
  }
}

void FinirSMSZYV(TContexteCodec& AContexte, const std::string& ATexte, TypeSMSEnvoye& AArticle) {
  // The order matters: this call turns the Ident into a number, the name lookup needs that number,
  // and the target fields then copy the finished addressee.
  DestinataireAncien(AContexte, AArticle, false);
  AArticle.NomDestinataire =
      stockage::NomPrenomMessage(AContexte.BaseXi(), AArticle.NumeroDestinataire, AArticle._GenreDestinataire);
  AArticle._GenreCible = AArticle._GenreDestinataire;
  AArticle.NumeroCible = AArticle.NumeroDestinataire;
  AArticle.NomCible = AArticle.NomDestinataire;
  AArticle.NomClasseCible.clear();
  SMSTypeAncien(AContexte, AArticle);
  AArticle.ProduitEnvoyeur = PNV_ZYV;
  AArticle.Texte = ATexte;
  AArticle.EstExtrait = true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TReglesNetSMSType

void TReglesNetSMSType::TexteZYV(stockage::TContexteCodec&, const std::string& ATexte, TypeSMSType& AArticle) {
  AArticle.Texte = ATexte;
  // The comparison with the translated label is exact: "Bonne rentrée" in its default wording
  // gives 5, while the same words in another letter case give 0.
  AArticle._OrigineCreation = AArticle.Libelle == TexteSMS("BonneRentree", LibelleBonneRentree) ? 5 : 0;
  AArticle._Categorie = static_cast<int32_t>(TypeCategorieMessage::CM_Divers);
  // Out-of-range genres fall back to 0, so an old 3 becomes 0. This has to precede the visibility
  // options, which are derived from the genre.
  if (AArticle._GenreDestinataire < 0 || AArticle._GenreDestinataire > 2) AArticle._GenreDestinataire = 0;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PNV_ZYV};
  AArticle._OptionsVisibilite = stockage::OptionsVisibiliteParGenre(AArticle._GenreDestinataire);
}

void TReglesNetSMSType::GenreTBX(stockage::TContexteCodec&, const uint8_t& AGenre, TypeSMSType& AArticle) {
  // The position gives the origin: the entry at index i stands for i + 1, so "SMS retard", at
  // index 3, yields 4. Reordering the entries would change the origins given to older templates.
  static const std::pair<const char*, const char*> origines[] = {{"Absence", "SMS absence"},
                                                                 {"AbsenceOuverte", "SMS absence ouverte"},
                                                                 {"CoursManque", "SMS cours manqué"},
                                                                 {"Retard", "SMS retard"}};
  int32_t origine = 0;
  for (int32_t i = 0; i < 4 && origine == 0; ++i)
    if (AArticle.Libelle == TexteSMS(origines[i].first, origines[i].second)) origine = i + 1;
  AArticle._OrigineCreation = origine;
  // A recognised label decides the category by itself; AGenre counts only when the origin is 0.
  // Then 0 and 3 give 1, 2 gives 2, and 1 or a value from 4 up gives 10.
  if (origine >= 1 && origine <= 3)
    AArticle._Categorie = 1;
  else if (origine == 4)
    AArticle._Categorie = 2;
  else if (origine >= 5)
    AArticle._Categorie = 10;
  else if (AGenre == 1 || AGenre >= 4)
    AArticle._Categorie = 10;
  else if (AGenre == 2)
    AArticle._Categorie = 2;
  else
    AArticle._Categorie = 1;
  // Old genre to current one: 0 becomes 2, 1 stays 1, 2 becomes 0 and 3 becomes 4; other values
  // become 0.
  static constexpr int32_t genres[] = {2, 1, 0, 4};
  const int32_t ancien = AArticle._GenreDestinataire;
  AArticle._GenreDestinataire = ancien >= 0 && ancien <= 3 ? genres[ancien] : 0;
  AArticle.ProposeParDefaut = false;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PNV_TAMBRIX};
  AArticle._OptionsVisibilite = stockage::OptionsVisibiliteParGenre(AArticle._GenreDestinataire);
}

// ---------------------------------------------------------------------------------------------------
// TReglesNetSMSEnvoye

void TReglesNetSMSEnvoye::Destinataire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                       TypeSMSEnvoye& AArticle) {
  AArticle.NumeroDestinataire = stockage::LirePersonneMessage(AContexte, AArticle._GenreDestinataire, AIdent);
}

void TReglesNetSMSEnvoye::Destinataire(stockage::TContexteCodec& AContexte, const TypeSMSEnvoye& AArticle,
                                       uint32_t& AIdent) {
  AIdent = stockage::EcrirePersonneMessage(AContexte, AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
}

void TReglesNetSMSEnvoye::Cible(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeSMSEnvoye& AArticle) {
  AArticle.NumeroCible = stockage::LirePersonneMessage(AContexte, AArticle._GenreCible, AIdent);
}

void TReglesNetSMSEnvoye::Cible(stockage::TContexteCodec& AContexte, const TypeSMSEnvoye& AArticle, uint32_t& AIdent) {
  AIdent = stockage::EcrirePersonneMessage(AContexte, AArticle._GenreCible, AArticle.NumeroCible);
}

void TReglesNetSMSEnvoye::TexteZYVAvant15(stockage::TContexteCodec& AContexte, const std::string& ATexte,
                                          TypeSMSEnvoye& AArticle) {
  // After this fallback the genre is within 0 to 2, so DestinataireAncien takes its resolving
  // branch: a record that held 5 has its Ident looked up with genre 0.
  if (AArticle._GenreDestinataire < 0 || AArticle._GenreDestinataire > 2) AArticle._GenreDestinataire = 0;
  FinirSMSZYV(AContexte, ATexte, AArticle);
}

void TReglesNetSMSEnvoye::TexteZYVAvant16(stockage::TContexteCodec& AContexte, const std::string& ATexte,
                                          TypeSMSEnvoye& AArticle) {
  // Genres 3 to 6 pass this test but are not resolved afterwards: they keep their genre, with
  // number 0 and an error. A 7 throws before this hook has changed the record.
  if (AArticle._GenreDestinataire > static_cast<int32_t>(TypeGenreIndividuMessage::GIM_IPR))
    throw ERangeError("Valeur hors limites");
  FinirSMSZYV(AContexte, ATexte, AArticle);
}

void TReglesNetSMSEnvoye::CoutTBX(stockage::TContexteCodec& AContexte, const double& ACout, TypeSMSEnvoye& AArticle) {
  AArticle.Cout = ACout;
  // The two tables differ only at index 0: an old 0 gives addressee genre 1 and target genre 2,
  // with the same number for both. An old 3 gives 4 twice, which DestinataireAncien does not
  // accept here, so both numbers end at 0.
  static constexpr int32_t destinataires[] = {1, 0, 1, 4, 5};
  static constexpr int32_t cibles[] = {2, 0, 1, 4, 5};
  const int32_t ancien = AArticle._GenreDestinataire;
  const bool connu = ancien >= 0 && ancien <= 4;
  AArticle._GenreDestinataire = connu ? destinataires[ancien] : 0;
  // This must follow the remapping and precede the copy to NumeroCible, which would otherwise
  // receive the raw Ident.
  DestinataireAncien(AContexte, AArticle, true);
  AArticle._GenreCible = connu ? cibles[ancien] : 0;
  AArticle.NumeroCible = AArticle.NumeroDestinataire;
  AArticle.NomCible.clear();
  AArticle.NomClasseCible.clear();
  SMSTypeAncien(AContexte, AArticle);
  AArticle.ProduitEnvoyeur = PNV_TAMBRIX;
  AArticle.EstExtrait = true;
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireArticlesInitiauxSMSType

namespace {

// Cle serves twice: alone for the label and with "Texte" appended for the message, as in "Retard"
// and "RetardTexte".
struct TSMSPredefini {
  const char* Cle;
  const char* Libelle;
  const char* Texte;
  TypeOrigineCreationSMSType Origine;
  TypeCategorieMessage Categorie;
};

using enum TypeOrigineCreationSMSType;

// A label or key changed here must be changed in GenreTBX's list too, or older records carrying
// that label would no longer be given their origin.
const TSMSPredefini SMSPredefinis[] = {
    {"Absence", "SMS absence",
     "«Prénom de l'élève» a été absent de l'établissement aujourd'hui. Merci de nous contacter au plus vite afin "
     "de régulariser cette absence.",
     OCSMST_Pre_RespAbsenceEleve, TypeCategorieMessage::CM_Absence},
    {"AbsenceOuverte", "SMS absence ouverte",
     "«Prénom de l'élève» est absent de l'établissement depuis «Début absence». Merci de nous contacter au plus "
     "vite afin de régulariser cette absence.",
     OCSMST_Pre_RespAbsenceEleveOuverte, TypeCategorieMessage::CM_Absence},
    {"CoursManque", "SMS cours manqué",
     "«Prénom de l'élève» a été absent «Horaires absence» au cours de «Matière cours». Merci de nous contacter au "
     "plus vite afin de régulariser cette absence.",
     OCSMST_Pre_RespCoursManqueEleve, TypeCategorieMessage::CM_Absence},
    {"Retard", "SMS retard",
     "«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus vite afin de "
     "régulariser ce retard.",
     OCSMST_Pre_RespRetardEleve, TypeCategorieMessage::CM_Retard},
};

// The template of that addressee genre, category and label (letter case aside, as the table's keys);
// 0 when none.
uint32_t NumeroSMSType(TXiSMSTypeDRV& ATable, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                       const std::string& ALibelle) {
  for (uint32_t numero : ATable.NumerosArticlesGenreDestinataireEtCategorie(AGenre, ACategorie))
    if (LibellesEgaux(ATable.Get(numero).Libelle, ALibelle, TypeComparaisonLocale::IgnorerCasse)) return numero;
  return 0;
}

uint32_t TrouverOuCreerSMS(TBaseXiDrv* ABaseXiDrv, bool AChercherSeulement, TypeOrigineCreationSMSType AOrigine,
                           TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                           const std::string& ALibelle, const std::string& ATexte, TypeProduitNorvane AProduit,
                           const TypeOptionsVisibiliteMessage& AVisibilite) {
  TXiSMSTypeDRV* table = ABaseXiDrv->FSMSType;
  if (!table) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "SMSTYPE (" + ALibelle + ")";
  // The origin and the text take no part in the search, so a template whose wording was edited
  // still matches, whereas one that was renamed does not.
  ligne.ParLibelle = [&] { return NumeroSMSType(*table, AGenre, ACategorie, ALibelle); };
  // The lambdas capture by reference, which holds because the arguments and the table pointer
  // outlive the TrouverOuCreer call below. numero starts at 0, so 0 is returned if Creer leaves it
  // unset.
  ligne.Creer = [&] {
    IPtr<IServiceSMSTypeDRV> service;
    GetServiceSMSTypeDRV(ABaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(AOrigine, AGenre, ACategorie, ALibelle, ATexte, TypeProduitsMessage{AProduit}, AVisibilite, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

}  // namespace

void TGestionnaireArticlesInitiauxSMSType::GererArticlesPreExistants(bool AChercherSeulement) {
  using enum TypeOptionVisibiliteMessage;
  for (const TSMSPredefini& sms : SMSPredefinis)
    TrouverOuCreerSMS(FBaseXiDrv, AChercherSeulement, sms.Origine, TypeGenreIndividuMessage::GIM_Responsable,
                      sms.Categorie, TexteSMS(sms.Cle, sms.Libelle),
                      TexteSMS((std::string(sms.Cle) + "Texte").c_str(), sms.Texte), PNV_TAMBRIX, {OVM_Eleves, OVM_VS});
}

void TGestionnaireArticlesInitiauxSMSType::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  const std::string texte = "«" + TexteTraduit("RubriqueCourrierZYVBaliseCivNomProf") + "»\r\n" +
                            TexteSMS("BonneRentreeTexte", "Je vous souhaite une bonne rentrée !");
  // Passing false asks for creation as well as search; the text built above plays no part in the
  // search.
  TrouverOuCreerSMS(FBaseXiDrv, false, OCSMST_Expl_ProfBonneRentree, TypeGenreIndividuMessage::GIM_Professeur,
                    TypeCategorieMessage::CM_Divers, TexteSMS("BonneRentree", LibelleBonneRentree), texte, PNV_ZYV,
                    {TypeOptionVisibiliteMessage::OVM_VS});
}

}  // namespace nv
