// Storage of the addresses, the kinds of establishment, the establishments and the base's own
// establishments: the codecs made from the declarations, the origins older kinds get back from their
// label, the empty and predefined kinds, and the example base establishment.
#include "storage/shared/net_table_drv_etablissements.h"

#include "core/chaines.h"
#include "core/pays_distribution.h"
#include "core/textes_traduits.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_pays.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Turns stored fields into records and back, then completes the tables with the rows the program
// counts on. The hooks of the rules structures move values that a plain field copy cannot, among
// them the origin that older kinds did not store. The two handlers describe a wanted row as a
// TLignePredefinie, a set of small functions that search, mark and create, and hand it to a shared
// find-or-create routine. They reach the tables through FBaseXiDrv, do nothing when the table is
// absent, and create through the services rather than directly in the table.
NV_STOCKAGE_DEFINITIONS(Coordonnees)
NV_STOCKAGE_DEFINITIONS(GenreEtablissement)
NV_STOCKAGE_DEFINITIONS(Etablissement)
NV_STOCKAGE_DEFINITIONS(EtablissementBase)

// ---------------------------------------------------------------------------------------------------
// Addresses

void TReglesNetCoordonnees::Indicatif(stockage::TContexteCodec&, const std::string& AValeur,
                                      TypeCoordonnees& AArticle) {
  // The const argument tells the direction: here the text is the source and the record is filled;
  // the overload below does the reverse. A change to one must be mirrored in the other, or a value
  // would not survive a save and a load.
  AArticle.TelephonePortable.Indicatif = AValeur;
}
void TReglesNetCoordonnees::Indicatif(stockage::TContexteCodec&, const TypeCoordonnees& AArticle,
                                      std::string& AValeur) {
  AValeur = AArticle.TelephonePortable.Indicatif;
}
void TReglesNetCoordonnees::Portable(stockage::TContexteCodec&, const std::string& AValeur, TypeCoordonnees& AArticle) {
  AArticle.TelephonePortable.Numero = AValeur;
}
void TReglesNetCoordonnees::Portable(stockage::TContexteCodec&, const TypeCoordonnees& AArticle, std::string& AValeur) {
  AValeur = AArticle.TelephonePortable.Numero;
}

// ---------------------------------------------------------------------------------------------------
// Kinds of establishment

TypeOrigineCreationGenreEtablissement OrigineCreationGenreEtablissementDeLibelle(const std::string& ALibelle) {
  using O = TypeOrigineCreationGenreEtablissement;
  // These words are fixed in the code, unlike the labels GererArticlesPreExistants uses, which go
  // through the translations.
  const bool italie = PaysDistributionCourant() == ITALIE;
  const struct {
    const char* Libelle;
    O Origine;
  } libelles[] = {{"", O::OCGE_Vide},
                  {italie ? "SCUOLA MEDIA" : "COLLEGE", O::OCGE_Pre_College},
                  {italie ? "LICEO" : "LYCEE", O::OCGE_Pre_Lycee}};
  // The first equal label wins. "lycee" gives OCGE_Pre_Lycee outside the Italian edition, but
  // falls through to OCGE_Utilisateur inside it, where "LICEO" is expected.
  for (const auto& l : libelles)
    if (LibellesEgaux(ALibelle, l.Libelle, TypeComparaisonLocale::IgnorerCasse)) return l.Origine;
  return O::OCGE_Utilisateur;
}

void TReglesNetGenreEtablissement::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                                 TypeGenreEtablissement& AArticle) {
  // The label is cut to its stored width first and the origin is worked out from the cut text, so
  // the two agree in the record.
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationGenreEtablissementDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::TrouverOuCreerGenre(
    bool AChercherSeulement, const std::string& ALibelle, TypeOrigineCreationGenreEtablissement AOrigine) {
  TXiGenreEtablissement* genres = FBaseXiDrv->FGenreEtablissement;
  if (!genres) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "GENREETABLISSEMENT (" + ALibelle + ")";
  ligne.ParOrigine = [&] { return genres->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  // The searched label is cut like the stored one; a longer translation compared whole could not
  // equal its own row.
  ligne.ParLibelle = [&] { return genres->NumeroArticleDeLibelle(TypeChaineCourte25(ALibelle)); };
  // The row is copied, changed and written back whole, so the label and the other fields keep
  // their values.
  ligne.MarquerOrigine = [&](uint32_t ANumero) {
    TypeGenreEtablissement genre = genres->Get(ANumero);
    genre.OrigineCreation = AOrigine;
    genres->ModifierCS(ANumero, genre);
  };
  // The service receives the label but no origin, so a new row depends on MarquerOrigine to get
  // its origin. The lambdas capture locals by reference, so the line must be used before this
  // method returns.
  ligne.Creer = [&] {
    IPtr<IServiceGenreEtablissement> service;
    GetServiceGenreEtablissement(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(ALibelle, numero);
    return numero;
  };
  return TrouverOuCreerMarque(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticleVide(bool AChercherSeulement) {
  TXiGenreEtablissement* genres = FBaseXiDrv->FGenreEtablissement;
  if (!genres) return;
  // The number is set even when the search finds nothing; the table then gets 0 as its empty
  // article.
  genres->SetNumeroArticleVide(
      TrouverOuCreerGenre(AChercherSeulement, "", TypeOrigineCreationGenreEtablissement::OCGE_Vide));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticlesPreExistants(bool AChercherSeulement) {
  TrouverOuCreerGenre(AChercherSeulement, TexteTraduitSinon("WinGenreEtablissementCollege", "COLLEGE"),
                      TypeOrigineCreationGenreEtablissement::OCGE_Pre_College);
  TrouverOuCreerGenre(AChercherSeulement, TexteTraduitSinon("WinGenreEtablissementLycee", "LYCEE"),
                      TypeOrigineCreationGenreEtablissement::OCGE_Pre_Lycee);
}

// ---------------------------------------------------------------------------------------------------
// Base establishments

uint32_t TGestionnaireArticlesInitiauxEtablissementBase::TrouverOuCreerEtablissementBase(
    bool AChercherSeulement, const TypeEtablissementBase& AArticle) {
  TXiEtablissementBase* etablissements = FBaseXiDrv->FEtablissementBase;
  if (!etablissements) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "ETABLISSEMENTBASE";
  // Base establishments have no creation origin, so the rank is the search key and neither
  // ParOrigine nor MarquerOrigine is filled in. Of AArticle, only the rank is read, here and in
  // Creer.
  ligne.ParLibelle = [&] { return etablissements->NumeroArticleDeRangEtablissement(AArticle.Rang); };
  ligne.Creer = [&] {
    IPtr<IServiceEtablissementBase> service;
    GetServiceEtablissementBase(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(AArticle.Rang, NomEtablissementBaseExemple, "", numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxEtablissementBase::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  TXiEtablissementBase* etablissements = FBaseXiDrv->FEtablissementBase;
  // The count decides, not the ranks: with one establishment of another rank the count is 1 and no
  // example is added.
  if (!etablissements || ANombreArticlesInitiaux != 0) return;
  TypeEtablissementBase article;
  etablissements->InitialiserArticle(article);
  // Set after InitialiserArticle, so that the default values cannot overwrite the rank.
  article.Rang = TypeRangEtablissement::Et_Principal;
  TrouverOuCreerEtablissementBase(false, article);
}

}  // namespace nv
