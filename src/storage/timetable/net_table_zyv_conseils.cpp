// Storage of the council presidents, session hours, unavailabilities and marking periods: the codecs made
// from the declarations, the older presidents' names and addresses, the participants by kind and the
// standard periods.
#include "storage/timetable/net_table_zyv_conseils.h"

#include "core/chaines.h"
#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_eleve.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/coordonnees_extraites.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"

namespace nv {

namespace {

// Converts council data between its stored bytes and the model. A participant is stored as a kind
// byte and an ident: the kind selects the table in which the ident becomes a number, except that
// pupils and parents of the oldest layout go through translators. An older president's address is
// read from the raw record at offsets chosen by record size, then made into a separate contact
// article. Standard marking periods are found by label or created, then registered with their
// table in a fixed order.
uint32_t TranslaterAvant1400(const stockage::TContexteCodec& AContexte, const char* ANom, uint32_t AIdent) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  return convertisseurs && AIdent != 0 ? convertisseurs->Translater(ANom, AIdent) : 0;
}

// A participant of a known kind: its Ident in the kind's table, mandatory.
void ConvertirParticipant(stockage::TContexteCodec& AContexte, uint8_t AGenre, uint32_t AIdent,
                          TypeIndisponibiliteParticipantConseil& AArticle, bool AAnciensConseils) {
  // Cleared first, so that an unknown kind leaves no participant number behind.
  AArticle.NumeroParticipant = 0;
  // The kind is a raw stored byte, so it is checked before the cast to the enum. Valid values run
  // from 0 to the count minus 1; for others the article's kind is left as it was.
  if (AGenre >= NbValeurs<TypeGenreParticipantConseil>()) {
    AContexte.AjouterErreur(MsgParticipantConseilInexistant, true);
    return;
  }
  const auto genre = static_cast<TypeGenreParticipantConseil>(AGenre);
  AArticle.GenreParticipant = genre;
  // Only pupils and parents need translating in the oldest layout. Its other kinds fall through to
  // the ordinary lookup below.
  if (AAnciensConseils &&
      (genre == TypeGenreParticipantConseil::pcEleve || genre == TypeGenreParticipantConseil::pcParentDEleve)) {
    AArticle.NumeroParticipant = genre == TypeGenreParticipantConseil::pcEleve
                                     ? NumeroEleveDIdentEleveConseilAvant1400(AContexte, AIdent)
                                     : NumeroResponsableDIdentParentDEleveConseilAvant1400(AContexte, AIdent);
    // The translators report failure only by returning 0, so the error is added here. A stored
    // ident of 0 also gives 0 and ends in the same error.
    if (AArticle.NumeroParticipant == 0) AContexte.AjouterErreur(MsgParticipantConseilInexistant, true);
    return;
  }
  // The ordinary lookup receives the context's error object itself, so no separate test of the
  // result follows.
  AArticle.NumeroParticipant =
      ConvertirIdentEnNumero(stockage::TableVue(AContexte, stockage::TableDuGenre(AContexte, genre)), AIdent, true,
                             AContexte.Xi(), AContexte.Erreur, false, 0);
}

}  // namespace

// Pupils are resolved through a function of the base, whereas parents use the table's converter
// dictionary. An ident of 0 means none and is not looked up.
uint32_t NumeroEleveDIdentEleveConseilAvant1400(const stockage::TContexteCodec& AContexte, uint32_t AIdent) {
  return AIdent != 0 ? GetNumeroEleveDIdentEleveConseilAvant1400(AContexte.Table.BaseXi(), AIdent) : 0;
}

uint32_t NumeroResponsableDIdentParentDEleveConseilAvant1400(const stockage::TContexteCodec& AContexte,
                                                             uint32_t AIdent) {
  // The name selects the translator in the dictionary. The result is 0 when the ident is 0 or the
  // table has no dictionary.
  return TranslaterAvant1400(AContexte, NomTranslateurParentDEleveConseilAvant1400, AIdent);
}

// Splits at the first blank: "NOM Un Deux" gives "NOM" and "Un Deux". Trimming comes first,
// because a leading blank would otherwise give an empty name. With no blank the whole text is the
// name, and an empty text gives two empty strings.
void ScinderNomEtPrenoms(std::string_view ATexte, std::string& ANom, std::string& APrenoms) {
  const std::string_view texte = Rogner(ATexte);
  const size_t blanc = texte.find(' ');
  ANom = std::string(texte.substr(0, blanc));
  APrenoms = blanc == std::string_view::npos ? std::string() : std::string(texte.substr(blanc + 1));
}

// --- presidents ---

TPlacesAdresseConseil PlacesAdresseConseil(int32_t ATailleRecord) {
  // The sizes 603 and 637 hold wide text, the others ANSI. A slot takes its capacity plus one
  // character: 32 characters use 66 bytes wide (132 to 198) and 33 bytes in ANSI (70 to 103). Any
  // size not listed gets the 332-byte offsets, so a new layout needs its own case.
  switch (ATailleRecord) {
    case 603: return {true, 132, 198, 264, 330, 396, 408, 412, 416, 518, 560, 602};
    case 312: return {false, 70, 103, 136, 169, 202, 208, 212, 216, 267, 288, 309};
    case 637: return {true, 166, 232, 298, 364, 430, 442, 446, 450, 552, 594, 636};
    // Here the postcode slot ends at byte 225 and the next ident starts at 228, so the offsets
    // cannot be worked out from slot sizes alone.
    default: return {false, 87, 120, 153, 186, 219, 228, 232, 236, 287, 308, 329};  // 332
  }
}

uint32_t CreerCoordonneesConseilAvant1600(stockage::TContexteCodec& AContexte, const uint8_t* ANet,
                                          const TPlacesAdresseConseil& APlaces) {
  // varies: the rules serve the table in whichever base holds it, the shared base or a test's
  auto* base = dynamic_cast<TBaseXiDrv*>(AContexte.BaseXi());
  // No contact article can be made in another kind of base, so the result is 0.
  if (!base) return 0;
  const auto texte = [&](int32_t AOffset, int32_t ACapacite) -> std::string {
    // Wide or ANSI, of the same capacities (an ANSI slot is its capacity and a length byte).
    if (APlaces.Large) return ChaineCourteEnString(ANet + AOffset, static_cast<size_t>(ACapacite));
    return ChaineCourteAnsiEnString(ANet + AOffset, static_cast<size_t>(ACapacite));
  };
  // Town and country are optional: the third argument is false, where the mandatory participant
  // lookup passes true.
  const auto reference = [&](TXiClientServeur_* ATable, int32_t AOffset) {
    return ConvertirIdentEnNumero(ATable, stockage::LireValeur<uint32_t>(ANet + AOffset), false, AContexte.Xi(),
                                  AContexte.Erreur, false, 0);
  };
  TAdresseExtraite a;
  // The capacities given here must match the slots behind the offsets, since they set how much of
  // the record each read may cover.
  a.Adresse1 = texte(APlaces.Adresse1, 32);
  a.Adresse2 = texte(APlaces.Adresse2, 32);
  a.Adresse3 = texte(APlaces.Adresse3, 32);
  a.Adresse4 = texte(APlaces.Adresse4, 32);
  a.CodePostal = texte(APlaces.CodePostal, 5);
  a.NumeroVille = reference(stockage::TableDe<TXiVille>(AContexte), APlaces.IdentVille);
  a.NumeroPays = reference(stockage::TableDe<TXiPays>(AContexte), APlaces.IdentPays);
  a.EMail = texte(APlaces.EMail, 50);
  a.TelephoneFixe = texte(APlaces.Telephone, 20);
  a.NumeroPortable = texte(APlaces.TelephonePortable, 20);
  a.SMSAutorise = ANet[APlaces.AvecSMS] != 0;
  return CreerCoordonneesExtraites(base, a);
}

// --- session hours ---

void TReglesNetHoraireSession::Affichage(stockage::TContexteCodec& /*AContexte*/, const std::array<uint8_t, 2>& AOctets,
                                         TypeHoraireSession& AArticle) {
  // Byte 0 is the screen and byte 1 the printer, and the writing overload must keep that order.
  // Any nonzero byte reads as true.
  AArticle.AffichageHeure[TypeSortie::Ecran] = AOctets[0] != 0;
  AArticle.AffichageHeure[TypeSortie::Imprimante] = AOctets[1] != 0;
}

void TReglesNetHoraireSession::Affichage(stockage::TContexteCodec& /*AContexte*/, const TypeHoraireSession& AArticle,
                                         std::array<uint8_t, 2>& AOctets) {
  // Writes exactly 0 or 1, so a flag read from a byte of 5 is written back as 1.
  AOctets[0] = AArticle.AffichageHeure[TypeSortie::Ecran] ? 1 : 0;
  AOctets[1] = AArticle.AffichageHeure[TypeSortie::Imprimante] ? 1 : 0;
}

// This layout passes only the hour to the hook, so both display flags are set to true rather than
// left to earlier values.
void TReglesNetHoraireSession::HoraireAvant1500(stockage::TContexteCodec& /*AContexte*/, const double& AHoraire,
                                                TypeHoraireSession& AArticle) {
  AArticle.Horaire = AHoraire;
  AArticle.AffichageHeure[TypeSortie::Ecran] = true;
  AArticle.AffichageHeure[TypeSortie::Imprimante] = true;
}

// --- participant unavailabilities ---

void TReglesNetIndisponibiliteParticipantConseil::Participant(stockage::TContexteCodec& AContexte,
                                                              const std::array<uint8_t, 5>& AOctets,
                                                              TypeIndisponibiliteParticipantConseil& AArticle) {
  // Packed form: the kind is byte 0 and the ident fills bytes 1 to 4, hence five bytes.
  ConvertirParticipant(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 1), AArticle, false);
}

void TReglesNetIndisponibiliteParticipantConseil::Participant(stockage::TContexteCodec& AContexte,
                                                              const TypeIndisponibiliteParticipantConseil& AArticle,
                                                              std::array<uint8_t, 5>& AOctets) {
  const auto genre = static_cast<uint8_t>(AArticle.GenreParticipant);
  AOctets[0] = genre;
  // Stays 0 when the kind is out of range. The record then carries the kind byte as it was and an
  // ident of 0, with the error in the context.
  uint32_t ident = 0;
  if (genre >= NbValeurs<TypeGenreParticipantConseil>())
    AContexte.AjouterErreur(MsgParticipantConseilInexistant, false);
  else
    ident = ConvertirNumeroEnIdent(stockage::TableDuGenre(AContexte, AArticle.GenreParticipant),
                                   AArticle.NumeroParticipant, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  // Done on both paths, so all five bytes are set even after an error.
  stockage::EcrireValeur<uint32_t>(AOctets.data() + 1, ident);
}

void TReglesNetIndisponibiliteParticipantConseil::Participant1500(stockage::TContexteCodec& AContexte,
                                                                  const std::array<uint8_t, 8>& AOctets,
                                                                  TypeIndisponibiliteParticipantConseil& AArticle) {
  // Aligned form: the ident starts at byte 4, and bytes 1 to 3 are not read.
  ConvertirParticipant(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 4), AArticle, false);
}

void TReglesNetIndisponibiliteParticipantConseil::Participant140001(stockage::TContexteCodec& AContexte,
                                                                    const std::array<uint8_t, 8>& AOctets,
                                                                    TypeIndisponibiliteParticipantConseil& AArticle) {
  // Same bytes as the previous layout, but the final true sends pupil and parent idents through
  // the translators. Reading them with false would look them up directly in the current tables.
  ConvertirParticipant(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 4), AArticle, true);
}

// --- marking periods ---

void TGestionnaireArticlesInitiauxPeriodeNotation::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiPeriodeNotation* periodes = FBaseXiZYV ? FBaseXiZYV->FPeriodeNotation : nullptr;
  if (!periodes) return;
  struct Standard {
    const char* Cle;
    const char* Defaut;
  };
  // The order counts: the first entry becomes the continuous assessment period and the others are
  // added as standard periods in this sequence. A new standard period must not be placed first.
  static constexpr Standard Standards[] = {
      {"WinPeriodeSessionConseilControleContinu", "Contrôle continu"},
      {"WinPeriodeSessionConseilSemestre1", "Semestre 1"},
      {"WinPeriodeSessionConseilSemestre2", "Semestre 2"},
      {"WinPeriodeSessionConseilTrimestre1", "Trimestre 1"},
      {"WinPeriodeSessionConseilTrimestre2", "Trimestre 2"},
      {"WinPeriodeSessionConseilTrimestre3", "Trimestre 3"},
  };
  bool premiere = true;
  for (const Standard& s : Standards) {
    // The translated label is also the search key, so an existing period is found only under the
    // label in the current language.
    const uint32_t numero = TrouverOuCreerPeriode(AChercherSeulement, TexteTraduitSinon(s.Cle, s.Defaut));
    // The number is passed on without a test, so a search that finds nothing hands over 0.
    if (premiere)
      periodes->_AffecterPeriodeControleContinu(numero);
    else
      periodes->_AjouterPeriodeStd(numero);
    premiere = false;
  }
}

uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::TrouverOuCreerPeriode(bool AChercherSeulement,
                                                                             const std::string& ALibelle) {
  TXiPeriodeNotation* periodes = FBaseXiZYV ? FBaseXiZYV->FPeriodeNotation : nullptr;
  if (!periodes) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "PERIODENOTATION (" + ALibelle + ")";
  // The callbacks use the locals by reference and must run before this method returns. The search
  // converts the label to the table's short string type.
  ligne.ParLibelle = [&] { return periodes->NumeroArticleDeLibelle(TypeChaineCourte20(ALibelle)); };
  ligne.Creer = [&] {
    IPtr<IServicePeriodeNotation> service;
    GetService(FBaseXiZYV->ListeProxies(), service);
    // Remains 0, meaning no period, unless the service sets it.
    uint32_t numero = 0;
    service->Creer(ALibelle, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

NV_STOCKAGE_DEFINITIONS(PresidentConseil)
NV_STOCKAGE_DEFINITIONS(HoraireSession)
NV_STOCKAGE_DEFINITIONS(IndisponibiliteConseil)
NV_STOCKAGE_DEFINITIONS(IndisponibiliteParticipantConseil)
NV_STOCKAGE_DEFINITIONS(PeriodeNotation)

}  // namespace nv
