// Storage of the logins, the staff rights profiles and the staff administration tables: the codecs made
// from the declarations, the origins of older labels and the initial-articles managers.
#include "storage/shared/net_table_drv_personnel.h"

#include <cstring>
#include <type_traits>

#include "core/chaines.h"
#include "kernel/convertisseurs.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/net_table_drv_structures_gep.h"

namespace nv {

namespace {

// One word of an older label: the origin it stands for, the word, and the word that replaces it where
// the program is distributed in Italy or in England (nullptr: the same word).
template <class O>
struct TMotOrigine {
  // Returned as is on a match. The order of the four fields matters, since the tables below fill
  // them by position: origin, word, word for Italy, word for England.
  O Origine;
  const char* Mot;
  // A table row may stop early: the words it leaves out stay nullptr, and the country then falls
  // back on Mot. "REMPLACEME" is thus looked for unchanged in both countries.
  const char* MotItalie = nullptr;
  const char* MotAngleterre = nullptr;
};

// The origin of the first word equal to the whole label, case aside (accents and blanks count); the
// user origin (0) when none.
template <class O, size_t N>
O OrigineDeLibelle(const std::string& ALibelle, const TMotOrigine<O> (&AMots)[N], TypePaysDistribution APays) {
  // N is deduced from the array, so a row added to a table is searched without any other change
  // here.
  for (const auto& m : AMots) {
    const char* mot = m.Mot;
    // The country's word replaces Mot, it does not add to it. For ITALIE the first status row
    // matches "titolare" but no longer "Définitif", while for FRANCE it is the reverse.
    if (APays == ITALIE && m.MotItalie) mot = m.MotItalie;
    if (APays == ANGLETERRE && m.MotAngleterre) mot = m.MotAngleterre;
    // A result of 0 means equal, and the whole label must match: "poste def" gives the fixed-post
    // origin, "POSTE DEF 2" does not.
    if (ComparerChainesSelonLocale(ALibelle, mot, TypeComparaisonLocale::IgnorerCasse) == 0) return m.Origine;
  }
  return O{};
}

using OST = TypeOrigineCreationStatutProfesseur;
using OMA = TypeOrigineCreationModaliteAffectation;
using OMS = TypeOrigineCreationModaliteService;
using ONS = TypeOrigineCreationNatureSupport;

// The only table here with words for both countries. The accent of "Définitif" counts in the
// comparison, so "Definitif" is not recognised.
constexpr TMotOrigine<OST> MotsStatut[] = {{OST::OCST_Pre_Definitif, "Définitif", "Titolare", "Definitive"},
                                           {OST::OCST_Pre_Provisoire, "Provisoire", "Provvisorio", "Temporary"}};
// The Italian word differs from the French one by its full stops alone, and these count: "POSTE
// DEF" is not recognised for ITALIE.
constexpr TMotOrigine<OMA> MotsModaliteAffectation[] = {{OMA::OCMA_Pre_PosteDefinitif, "POSTE DEF", "POST. DEF."},
                                                        {OMA::OCMA_Pre_Remplacement, "REMPLACEME"}};
constexpr TMotOrigine<OMS> MotsModaliteService[] = {{OMS::OCMS_Pre_MiTemps, "MI-TMPS"},
                                                    {OMS::OCMS_Pre_TempsPartage, "TMPS PART"},
                                                    {OMS::OCMS_Pre_TempsPlein, "TMPS PLEIN", "TEMPO PIENO"}};
// No row has a country word, so the lookup gives the same result whatever country it is called
// with.
constexpr TMotOrigine<ONS> MotsNatureSupport[] = {
    {ONS::OCNS_Pre_BMP, "BMP"}, {ONS::OCNS_Pre_CH, "CH"}, {ONS::OCNS_Pre_PEPS, "PEPS"}, {ONS::OCNS_Pre_SNB, "SNB"}};

// The service of the interface I on the base's proxies.
template <class I>
IPtr<I> Service(TBaseXiDrv* ABaseXi) {
  // The pointer starts empty and GetService fills it from the base's proxies. The creation lambdas
  // below dereference the result at once, so the service has to be reachable there before a pass
  // that may create.
  IPtr<I> service;
  GetService(ABaseXi->ListeProxies(), service);
  return service;
}

// The rule of the four lists of predefined articles: by origin, else by label, else created; an
// article found by label or created is given the origin in the table (a search-only pass included),
// inside the policy's guard so that a refusal is journalled, not raised.
template <class TTable, class O, class FCreer>
uint32_t TrouverOuCreerParOrigine(TTable& ATable, const char* ADonnee, bool AChercherSeulement,
                                  const std::string& ALibelle, O AOrigine, FCreer ACreer) {
  // The origin comes first because it survives a renaming: an article whose label was changed is
  // still found, its label is left as it is and no second one is created. Number 0 means no such
  // article.
  if (const uint32_t numero = ATable.NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) return numero;
  using TLibelle = std::decay_t<decltype(ATable.Get(0).Libelle)>;
  // Going through the table's own label type gives the search, the journal name and the creation
  // one same text, in the form the table stores. The decay removes any reference or const from the
  // type of the field.
  const TLibelle libelle(ALibelle);
  TLignePredefinie ligne;
  // Gives for example "STATUT (Définitif)".
  ligne.Nom = std::string(ADonnee) + " (" + static_cast<std::string>(libelle) + ")";
  // The lambdas capture locals and parameters by reference, so the line must not be kept after
  // this function returns.
  ligne.ParLibelle = [&] { return ATable.NumeroArticleDeLibelle(libelle); };
  ligne.Creer = [&] { return ACreer(static_cast<std::string>(libelle)); };
  const uint32_t numero = TrouverOuCreer(ligne, AChercherSeulement);
  // Still 0 when a search-only pass found nothing or no article could be made: there is then
  // nothing to mark.
  if (numero != 0) {
    // A second line is used just for the marking. Its label search simply gives back the number
    // already known, and it has no creation step.
    TLignePredefinie marquage;
    marquage.Nom = ligne.Nom;
    marquage.ParLibelle = [&] { return numero; };
    marquage.MarquerOrigine = [&](uint32_t ANumero) {
      // A copy of the article: changing it has no effect on the table until ModifierCS writes it
      // back.
      auto article = ATable.Get(ANumero);
      // Avoids a needless save when the origin is already right. Any other origin is replaced,
      // including that of another predefined article that happens to bear this label.
      if (article.OrigineCreation == AOrigine) return;
      article.OrigineCreation = AOrigine;
      ATable.ModifierCS(ANumero, article);
    };
    // The false is deliberate: it lets the marking run in a search-only pass too, and creates
    // nothing since the article is already known. The result is ignored, so a refused marking
    // still returns the article's number.
    TrouverOuCreer(marquage, false);
  }
  return numero;
}

}  // namespace

// The country is a parameter here, not read from the program's settings: "Temporary" gives the
// provisional origin for ANGLETERRE and the user origin for FRANCE.
TypeOrigineCreationStatutProfesseur OrigineCreationStatutDeLibelle(const std::string& ALibelle,
                                                                   TypePaysDistribution APays) {
  return OrigineDeLibelle(ALibelle, MotsStatut, APays);
}

TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDeLibelle(const std::string& ALibelle,
                                                                                   TypePaysDistribution APays) {
  return OrigineDeLibelle(ALibelle, MotsModaliteAffectation, APays);
}

TypeOrigineCreationModaliteService OrigineCreationModaliteServiceDeLibelle(const std::string& ALibelle,
                                                                           TypePaysDistribution APays) {
  return OrigineDeLibelle(ALibelle, MotsModaliteService, APays);
}

TypeOrigineCreationNatureSupport OrigineCreationNatureSupportDeLibelle(const std::string& ALibelle) {
  // FRANCE is only a filler for the shared lookup, which then uses the plain words.
  return OrigineDeLibelle(ALibelle, MotsNatureSupport, FRANCE);
}

// The label used to look for and create the article, as opposed to the fixed words that recognise
// older records. The user origin has no initial label and gives an empty string.
std::string LibelleInitialStatut(TypeOrigineCreationStatutProfesseur AOrigine) {
  switch (AOrigine) {
    case OST::OCST_Pre_Definitif: return TexteTraduitSinon("WinStatutDefinitif", "Définitif");
    case OST::OCST_Pre_Provisoire: return TexteTraduitSinon("WinStatutProvisoire", "Provisoire");
    // The user origin is listed, with no default case, so that a compiler can warn when an
    // enumerator is added and forgotten here.
    case OST::OCST_Utilisateur: break;
  }
  return {};
}

std::string LibelleInitialModaliteAffectation(TypeOrigineCreationModaliteAffectation AOrigine) {
  switch (AOrigine) {
    case OMA::OCMA_Pre_PosteDefinitif: return TexteTraduitSinon("WinModaliteAffectation/POSTEDEF", "POSTE DEF");
    case OMA::OCMA_Pre_Remplacement: return TexteTraduitSinon("WinModaliteAffectation/REMPLACEME", "REMPLACEME");
    case OMA::OCMA_Utilisateur: break;
  }
  return {};
}

// The second argument of each call is the same text as the French word of MotsModaliteService.
// Keep the two in step, or a label made from it would no longer be recognised in an older record.
std::string LibelleInitialModaliteService(TypeOrigineCreationModaliteService AOrigine) {
  switch (AOrigine) {
    case OMS::OCMS_Pre_MiTemps: return TexteTraduitSinon("WinModaliteService/DefautMITMPS", "MI-TMPS");
    case OMS::OCMS_Pre_TempsPlein: return TexteTraduitSinon("WinModaliteService/DefautTMPSPLEIN", "TMPS PLEIN");
    case OMS::OCMS_Pre_TempsPartage: return TexteTraduitSinon("WinModaliteService/DefautTMPSPART", "TMPS PART");
    case OMS::OCMS_Utilisateur: break;
  }
  return {};
}

std::string LibelleInitialNatureSupport(TypeOrigineCreationNatureSupport AOrigine) {
  switch (AOrigine) {
    case ONS::OCNS_Pre_CH: return TexteTraduitSinon("WinNatureSupport/CH", "CH");
    case ONS::OCNS_Pre_PEPS: return TexteTraduitSinon("WinNatureSupport/PEPS", "PEPS");
    case ONS::OCNS_Pre_BMP: return TexteTraduitSinon("WinNatureSupport/BMP", "BMP");
    case ONS::OCNS_Pre_SNB: return TexteTraduitSinon("WinNatureSupport/SNB", "SNB");
    case ONS::OCNS_Utilisateur: break;
  }
  return {};
}

// The 24 Booleans in the order of the record: for each mode, the mode's opening, the eight absence
// rights, the three consultation rights.
void TReglesNetAutorisationPersonnel::Autorisations(stockage::TContexteCodec&,
                                                    const TypeOctetsAutorisationsPersonnel& AOctets,
                                                    TypeAutorisationPersonnel& AArticle) {
  // The copy below is byte for byte, so the structure must have exactly the record's size and be
  // trivially copyable. Twelve Booleans for each of two modes make the 24 bytes.
  static_assert(sizeof(TypeModeAutorisationPersonnel) == std::tuple_size_v<TypeOctetsAutorisationsPersonnel>);
  static_assert(std::is_trivially_copyable_v<TypeModeAutorisationPersonnel>);
  std::array<uint8_t, 24> normalises{};
  // A C++ bool may only hold 0 or 1, while a byte read from a record may hold any value: 255
  // becomes 1 before it is copied into the structure.
  for (size_t i = 0; i < normalises.size(); ++i) normalises[i] = AOctets[i] != 0 ? 1 : 0;
  // The members must be declared in the record's order: byte 0 opens the first mode and byte 12
  // the second. Swapping two members would still pass the assertions above and silently exchange
  // two rights.
  std::memcpy(&AArticle.Autorisations, normalises.data(), normalises.size());
}

void TReglesNetAutorisationPersonnel::Autorisations(stockage::TContexteCodec&,
                                                    const TypeAutorisationPersonnel& AArticle,
                                                    TypeOctetsAutorisationsPersonnel& AOctets) {
  // No normalising is needed this way, since the Booleans in memory are already 0 or 1.
  std::memcpy(AOctets.data(), &AArticle.Autorisations, AOctets.size());
}

void TReglesNetStatut::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle, TypeStatut& AArticle) {
  // The label is stored first and the origin is then worked out from the stored form, so that the
  // two agree even if the short string type changes the text.
  AArticle.Libelle = TypeChaineCourte50(ALibelle);
  // The result depends on the distribution country at the time of reading: the same older record
  // may get a predefined origin in one country and the user origin in another.
  AArticle.OrigineCreation =
      OrigineCreationStatutDeLibelle(static_cast<std::string>(AArticle.Libelle), PaysDistributionCourant());
}

void TReglesNetModaliteAffectation::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                                  TypeModaliteAffectation& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationModaliteAffectationDeLibelle(static_cast<std::string>(AArticle.Libelle),
                                                                         PaysDistributionCourant());
}

void TReglesNetModaliteService::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                              TypeModaliteService& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation =
      OrigineCreationModaliteServiceDeLibelle(static_cast<std::string>(AArticle.Libelle), PaysDistributionCourant());
}

void TReglesNetNatureSupport::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                            TypeNatureSupport& AArticle) {
  AArticle.Libelle = TypeChaineCourte25(ALibelle);
  AArticle.OrigineCreation = OrigineCreationNatureSupportDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

// Turns the establishment identifier of an older record into an article number in two steps: the
// converter gives the identifier that replaces it, then the establishments table gives its number.
void TReglesNetProfesseurGEP::EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                  TypeProfesseurGEP& AArticle) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  // Without a dictionary the identifier becomes 0; the old one is never looked up as it stands.
  const uint32_t ident =
      convertisseurs ? convertisseurs->Translater(NomConvertisseurSuppressionEtablissementZYV, AIdent) : 0;
  // The lookup uses the establishments table of the same base, so that table has to be filled
  // before these records are read.
  AArticle.NumeroEtablissementBase = ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(AContexte), ident,
                                                            true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiAutorisationPersonnel* profils = FBaseXiDrv->FAutorisationPersonnel;
  if (!profils) return;
  const TypeChaineCourte30 libelle(LibelleProfil1Personnel);
  TLignePredefinie ligne;
  ligne.Nom = std::string("AUTORISATIONPERSONNEL (") + LibelleProfil1Personnel + ")";
  // Profiles are matched by label alone here, with no origin to fall back on, unlike the four
  // lists below.
  ligne.ParLibelle = [&] { return profils->NumeroArticleDeLibelle(libelle); };
  ligne.Creer = [&] {
    // Starts at 0 so that a creation that sets no number is reported as no article.
    uint32_t numero = 0;
    Service<IServiceAutorisationPersonnel>(FBaseXiDrv)->Creer(LibelleProfil1Personnel, numero);
    return numero;
  };
  const uint32_t numero = TrouverOuCreer(ligne, AChercherSeulement);
  // Both calls are made even when the number is 0, as after a search-only pass that found nothing,
  // so profile 1 is then recorded as absent.
  profils->AjouterPreExistants(numero);
  profils->SetNumeroProfil1(numero);
}

void TGestionnaireArticlesInitiauxStatut::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FStatut) return;
  // Each row pairs the origin with the matching kind of status, which is used only if the article
  // has to be created.
  TrouverOuCreerStatut(AChercherSeulement, LibelleInitialStatut(OST::OCST_Pre_Definitif), OST::OCST_Pre_Definitif,
                       TypeStatutProfesseur::STP_Definitif);
  TrouverOuCreerStatut(AChercherSeulement, LibelleInitialStatut(OST::OCST_Pre_Provisoire), OST::OCST_Pre_Provisoire,
                       TypeStatutProfesseur::STP_Provisoire);
}

uint32_t TGestionnaireArticlesInitiauxStatut::TrouverOuCreerStatut(bool AChercherSeulement, const std::string& ALibelle,
                                                                   TypeOrigineCreationStatutProfesseur AOrigine,
                                                                   TypeStatutProfesseur AStatut) {
  return TrouverOuCreerParOrigine(
      *FBaseXiDrv->FStatut, "STATUT", AChercherSeulement, ALibelle, AOrigine, [&](const std::string& ALibelleCoupe) {
        uint32_t numero = 0;
        // Of the four lists, only this service is given the origin at creation. A status that
        // already exists keeps its own kind: the marking changes nothing but the origin.
        Service<IServiceStatut>(FBaseXiDrv)->Creer(ALibelleCoupe, AStatut, AOrigine, numero);
        return numero;
      });
}

void TGestionnaireArticlesInitiauxModaliteAffectation::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FModaliteAffectation) return;
  // On an empty table the articles are created in the order of this list.
  for (OMA origine : {OMA::OCMA_Pre_PosteDefinitif, OMA::OCMA_Pre_Remplacement})
    TrouverOuCreerModaliteAffectation(AChercherSeulement, LibelleInitialModaliteAffectation(origine), origine);
}

uint32_t TGestionnaireArticlesInitiauxModaliteAffectation::TrouverOuCreerModaliteAffectation(
    bool AChercherSeulement, const std::string& ALibelle, TypeOrigineCreationModaliteAffectation AOrigine) {
  return TrouverOuCreerParOrigine(*FBaseXiDrv->FModaliteAffectation, "MODALITEAFFECTATION", AChercherSeulement,
                                  ALibelle, AOrigine, [&](const std::string& ALibelleCoupe) {
                                    uint32_t numero = 0;
                                    // The service takes only the label; the origin is set
                                    // afterwards by the marking step of TrouverOuCreerParOrigine,
                                    // which is why that step must also follow a creation.
                                    Service<IServiceModaliteAffectation>(FBaseXiDrv)->Creer(ALibelleCoupe, numero);
                                    return numero;
                                  });
}

void TGestionnaireArticlesInitiauxModaliteService::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FModaliteService) return;
  // This order need not follow that of MotsModaliteService: each article is sought by its own
  // origin and label.
  for (OMS origine : {OMS::OCMS_Pre_MiTemps, OMS::OCMS_Pre_TempsPlein, OMS::OCMS_Pre_TempsPartage})
    TrouverOuCreerModaliteService(AChercherSeulement, LibelleInitialModaliteService(origine), origine);
}

uint32_t TGestionnaireArticlesInitiauxModaliteService::TrouverOuCreerModaliteService(
    bool AChercherSeulement, const std::string& ALibelle, TypeOrigineCreationModaliteService AOrigine) {
  return TrouverOuCreerParOrigine(*FBaseXiDrv->FModaliteService, "MODALITESERVICE", AChercherSeulement, ALibelle,
                                  AOrigine, [&](const std::string& ALibelleCoupe) {
                                    uint32_t numero = 0;
                                    Service<IServiceModaliteService>(FBaseXiDrv)->Creer(ALibelleCoupe, numero);
                                    return numero;
                                  });
}

void TGestionnaireArticlesInitiauxNatureSupport::GererArticlesPreExistants(bool AChercherSeulement) {
  if (!FBaseXiDrv->FNatureSupport) return;
  for (ONS origine : {ONS::OCNS_Pre_CH, ONS::OCNS_Pre_PEPS, ONS::OCNS_Pre_BMP, ONS::OCNS_Pre_SNB})
    TrouverOuCreerNatureSupport(AChercherSeulement, LibelleInitialNatureSupport(origine), origine);
}

uint32_t TGestionnaireArticlesInitiauxNatureSupport::TrouverOuCreerNatureSupport(
    bool AChercherSeulement, const std::string& ALibelle, TypeOrigineCreationNatureSupport AOrigine) {
  return TrouverOuCreerParOrigine(*FBaseXiDrv->FNatureSupport, "NATURESUPPORT", AChercherSeulement, ALibelle, AOrigine,
                                  [&](const std::string& ALibelleCoupe) {
                                    uint32_t numero = 0;
                                    // As for the assignment and service modes, the new article
                                    // gets its origin from the marking step, not from this call.
                                    Service<IServiceNatureSupport>(FBaseXiDrv)->Creer(ALibelleCoupe, numero);
                                    return numero;
                                  });
}

// One line for each table stored by this unit. Authentifiant and Personnel have neither hook nor
// manager above, and ProfesseurGEP has only a hook.
NV_STOCKAGE_DEFINITIONS(Authentifiant)
NV_STOCKAGE_DEFINITIONS(AutorisationPersonnel)
NV_STOCKAGE_DEFINITIONS(Statut)
NV_STOCKAGE_DEFINITIONS(ModaliteAffectation)
NV_STOCKAGE_DEFINITIONS(ModaliteService)
NV_STOCKAGE_DEFINITIONS(NatureSupport)
NV_STOCKAGE_DEFINITIONS(ProfesseurGEP)
NV_STOCKAGE_DEFINITIONS(Personnel)

}  // namespace nv
