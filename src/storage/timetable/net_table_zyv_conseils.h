// Storage of the council presidents ("PRESIDENTCONSEIL"), of the hours of a council session
// ("HORAIRESESSION"), of the unavailabilities of a council ("INDISPONIBILITECONSEIL") and of a council
// participant ("INDISPONIBILITEPARTICIPANTCONSEIL"), and of the marking periods ("PERIODENOTATION"), with
// the manager of the six standard periods.
//
// Presidents: the current record holds three strings and is stored field by field (Ident, civility,
// name, first name, function, address); the packed wide 603-byte layout of the 15 format and the aligned
// ANSI 312-byte one of the 14 format hold the address inside the president, which becomes an address
// article of its own (through the addresses' service; none when the president held no address datum);
// the 40-byte layout of the older formats holds the whole name as one text: trimmed, it is cut at its
// first blank into name and first names. In every older layout a civility whose name is blank reads as
// none (the initial one), and the function keeps its initial value.
//
// Session hours: the packed 23-byte block, or the aligned 24-byte one of the older formats (without the
// display flags, which read as shown on screen and on paper). Council unavailabilities: one 16-byte
// block in every format. Participant unavailabilities: the packed 21-byte block, the aligned 24-byte one
// of the 14 format, and the same bytes before the 14 format where a pupil or a parent is one of the old
// council tables' (the pupil the base being read recorded for an old council pupil, the guardian its
// converter "ParentDEleveConseilAvant1400" gives for an old parent). The participant's table is the one its kind
// designates; a kind beyond the known ones, or an old pupil or parent without translation, gives "Participant conseil
// inexistant" and no participant (writing: 0 stored, the same error).
//
// Marking periods: the packed 46-byte block and the aligned 28-byte one of the older formats. The six
// standard periods (continuous assessment, two semesters, three terms), named by translation keys, are
// found by label, else (unless only searching) created through the periods' service; the first becomes
// the continuous-assessment period, each of the others a standard period (0 included when none).
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/gestionnaire_articles_initiaux_zyv.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

inline constexpr const char* MsgParticipantConseilInexistant = "Participant conseil inexistant";

// The translator, in the converters of the base being read, from the Idents of the old council parents
// (files before the 14 format) to the numbers of the guardians they became.
inline constexpr const char* NomTranslateurParentDEleveConseilAvant1400 = "ParentDEleveConseilAvant1400";
// The pupil or guardian an old council pupil or parent became (the pupils' map of the base being read,
// net_table_zyv_eleves_conseil_lieux.h; the parents' translator); 0 when unknown.
uint32_t NumeroEleveDIdentEleveConseilAvant1400(const stockage::TContexteCodec& AContexte, uint32_t AIdent);
uint32_t NumeroResponsableDIdentParentDEleveConseilAvant1400(const stockage::TContexteCodec& AContexte,
                                                             uint32_t AIdent);

// A whole name trimmed of blanks and cut at its first space: the name before it, the first names after it
// (empty without a space).
void ScinderNomEtPrenoms(std::string_view ATexte, std::string& ANom, std::string& APrenoms);

// The civility of an older record: kept only when it designates a civility whose name is not blank.
template <class T>
void CiviliteAncienne(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, T& AArticle) {
  auto* civilites = ConversionDynamique<TXiCivilite>(stockage::TableDe<TXiCivilite>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(civilites, AIdent, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  if (civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(numero)) AArticle.NumeroCivilite = numero;
}

class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The period of that label (20 characters kept), created (unless only searching) when there is none;
  // 0 when none.
  uint32_t TrouverOuCreerPeriode(bool AChercherSeulement, const std::string& ALibelle);
};

// Where an older record of a council member (a president, another participant) holds its address (ANSI
// texts when not Large).
struct TPlacesAdresseConseil {
  bool Large;
  int32_t Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille, IdentPays, EMail, Telephone,
      TelephonePortable, AvecSMS;
};
// The address of an older council member's record: its number, 0 when the record held no address datum
// (or the addresses' service failed).
uint32_t CreerCoordonneesConseilAvant1600(stockage::TContexteCodec& AContexte, const uint8_t* ANet,
                                          const TPlacesAdresseConseil& APlaces);

// Where the older layouts of the council members hold their address, by record size (presidents 603
// and 312, other participants 637 and 332).
TPlacesAdresseConseil PlacesAdresseConseil(int32_t ATailleRecord);

// The layouts of the 15 and 14 formats of the council members: the codecs, then the address article.
template <class B>
class TLectureAdresseConseil : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur;
    stockage::TContexteCodec contexte(*this, this->Reserve(), ACommande, erreur);
    B::Disposition::Decoder(contexte, ANet, AArticle);
    AArticle.NumeroCoordonnees =
        CreerCoordonneesConseilAvant1600(contexte, ANet, PlacesAdresseConseil(B::Disposition::Taille));
    return erreur;
  }
};

// The hooks of the older layouts of the council members (presidents, other participants).
template <class T>
struct TReglesNetMembreConseil {
  static void Civilite(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, T& AArticle) {
    CiviliteAncienne(AContexte, AIdent, AArticle);
  }
  // Before the 14 format: the whole name.
  static void NomComplet(stockage::TContexteCodec& /*AContexte*/, const std::string& ATexte, T& AArticle) {
    ScinderNomEtPrenoms(ATexte, AArticle.Nom, AArticle.Prenom);
  }
};
using TReglesNetPresidentConseil = TReglesNetMembreConseil<TypePresidentConseil>;

struct TReglesNetHoraireSession {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The display flags: one truth value per output.
  static void Affichage(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 2>& AOctets,
                        TypeHoraireSession& AArticle);
  static void Affichage(stockage::TContexteCodec& AContexte, const TypeHoraireSession& AArticle,
                        std::array<uint8_t, 2>& AOctets);
  // The older layout: the time, shown on both outputs.
  static void HoraireAvant1500(stockage::TContexteCodec& AContexte, const double& AHoraire,
                               TypeHoraireSession& AArticle);
};

struct TReglesNetIndisponibiliteParticipantConseil {
  // The hooks look into their own table only through TableVue (a genre that would name it): a load
  // reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The kind and participant: the kind's byte, then the participant's Ident 1 byte (current layout) or
  // 4 bytes (older ones) after it.
  static void Participant(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 5>& AOctets,
                          TypeIndisponibiliteParticipantConseil& AArticle);
  static void Participant(stockage::TContexteCodec& AContexte, const TypeIndisponibiliteParticipantConseil& AArticle,
                          std::array<uint8_t, 5>& AOctets);
  static void Participant1500(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 8>& AOctets,
                              TypeIndisponibiliteParticipantConseil& AArticle);
  // Before the 14 format: old pupils and parents through their translators.
  static void Participant140001(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 8>& AOctets,
                                TypeIndisponibiliteParticipantConseil& AArticle);
};

// The current record of a council president and of another council participant (the same fields).
// clang-format off
#define NV_STOCKAGE_PARTICIPANT_CONSEIL_COURANT(E)                                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))          \
  E(Champ, Courante, 8, Chaine, Nom, Nom, Copie)                                                        \
  E(Champ, Courante, 12, Chaine, Prenom, Prenom, Copie)                                                 \
  E(Champ, Courante, 16, Chaine, Fonction, Fonction, Copie)                                             \
  E(Champ, Courante, 20, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0))

#define NV_STOCKAGE_PresidentConseil(E)                                                                 \
  E(Nom, "PRESIDENTCONSEIL")                                                                            \
  E(Regles, TReglesNetPresidentConseil)                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant14000, TousProduits, 14)                                                             \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
  E(Courante, TNetPresidentConseil, "TypeNetPresidentConseil", ParChamps, 24)                           \
  NV_STOCKAGE_PARTICIPANT_CONSEIL_COURANT(E)                                                            \
  E(Ancienne, ZYVAvant1600, TNetPresidentConseilZYVAvant1600, "TypeNetPresidentConseilZYVAvant1600", Bloc, 603, \
    TLectureAdresseConseil)                                                                            \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1600, 4, Cardinal, IdentCivilite, Civilite)                                        \
  E(Champ, ZYVAvant1600, 8, W(30), Nom, Nom, Copie)                                                     \
  E(Champ, ZYVAvant1600, 70, W(30), Prenom, Prenom, Copie)                                              \
  E(Ignore, ZYVAvant1600, 132, W(32), Adresse1)                                                         \
  E(Ignore, ZYVAvant1600, 198, W(32), Adresse2)                                                         \
  E(Ignore, ZYVAvant1600, 264, W(32), Adresse3)                                                         \
  E(Ignore, ZYVAvant1600, 330, W(32), Adresse4)                                                         \
  E(Ignore, ZYVAvant1600, 396, W(5), CodePostal)                                                        \
  E(Ignore, ZYVAvant1600, 408, Cardinal, IdentVille)                                                    \
  E(Ignore, ZYVAvant1600, 412, Cardinal, IdentPays)                                                     \
  E(Ignore, ZYVAvant1600, 416, W(50), EMail)                                                            \
  E(Ignore, ZYVAvant1600, 518, W(20), Telephone)                                                        \
  E(Ignore, ZYVAvant1600, 560, W(20), TelephonePortable)                                                \
  E(Ignore, ZYVAvant1600, 602, Booleen, AvecSMS)                                                        \
  E(Ancienne, ZYVAvant1500, TNetPresidentConseilZYVAvant1500, "TypeNetPresidentConseilZYVAvant1500", Bloc, 312, \
    TLectureAdresseConseil)                                                                            \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1500, 4, Cardinal, IdentCivilite, Civilite)                                        \
  E(Champ, ZYVAvant1500, 8, ASlot(31), Nom, Nom, Copie)                                                 \
  E(Champ, ZYVAvant1500, 39, ASlot(31), Prenom, Prenom, Copie)                                          \
  E(Ignore, ZYVAvant1500, 70, ASlot(33), Adresse1)                                                      \
  E(Ignore, ZYVAvant1500, 103, ASlot(33), Adresse2)                                                     \
  E(Ignore, ZYVAvant1500, 136, ASlot(33), Adresse3)                                                     \
  E(Ignore, ZYVAvant1500, 169, ASlot(33), Adresse4)                                                     \
  E(Ignore, ZYVAvant1500, 202, ASlot(6), CodePostal)                                                    \
  E(Ignore, ZYVAvant1500, 208, Cardinal, IdentVille)                                                    \
  E(Ignore, ZYVAvant1500, 212, Cardinal, IdentPays)                                                     \
  E(Ignore, ZYVAvant1500, 216, ASlot(51), EMail)                                                        \
  E(Ignore, ZYVAvant1500, 267, ASlot(21), Telephone)                                                    \
  E(Ignore, ZYVAvant1500, 288, ASlot(21), TelephonePortable)                                            \
  E(Ignore, ZYVAvant1500, 309, Booleen, AvecSMS)                                                        \
  E(Bourrage, ZYVAvant1500, 310, 2)                                                                     \
  E(Ancienne, ZYVAvant14000, TNetPresidentConseilZYVAvant14000, "TypeNetPresidentConseilZYVAvant14000", Bloc, 40) \
  E(Champ, ZYVAvant14000, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Crochet, ZYVAvant14000, 4, Cardinal, IdentCivilite, Civilite)                                       \
  E(Crochet, ZYVAvant14000, 8, ASlot(32), NomComplet, NomComplet)

#define NV_STOCKAGE_HoraireSession(E)                                                                   \
  E(Nom, "HORAIRESESSION")                                                                              \
  E(Regles, TReglesNetHoraireSession)                                                                   \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetHoraireSession, "TypeNetHoraireSession", Bloc, 23)                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentSession, NumeroSession, Ident(SessionConseil, Oui, Non, 0))      \
  E(Champ, Courante, 8, Cardinal, PlaceDansJour, PlaceDansJour, Copie)                                  \
  E(Champ, Courante, 12, Enum, PositionPlage, PositionPlage, Copie)                                     \
  E(Champ, Courante, 13, Double, Horaire, Horaire, Copie)                                               \
  E(Crochet, Courante, 21, Brut(2), AffichageHeure, Affichage)                                          \
  E(Ancienne, ZYVAvant1500, TNetHoraireSessionZYVAvant1500, "TypeNetHoraireSessionZYVAvant1500", Bloc, 24) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentSession, NumeroSession, Ident(SessionConseil, Oui, Non, 0))  \
  E(Champ, ZYVAvant1500, 8, Cardinal, PlaceDansJour, PlaceDansJour, Copie)                              \
  E(Champ, ZYVAvant1500, 12, Enum, PositionPlage, PositionPlage, Copie)                                 \
  E(Bourrage, ZYVAvant1500, 13, 3)                                                                      \
  E(Crochet, ZYVAvant1500, 16, Double, Horaire, HoraireAvant1500)

#define NV_STOCKAGE_INDISPONIBILITE_CONSEIL(E, L)                                                       \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentConseil, NumeroConseil, Ident(ConseilDeClasse, Oui, Non, 0))            \
  E(Champ, L, 8, Cardinal, PlaceDebut, PlaceDebut, Copie)                                               \
  E(Champ, L, 12, Cardinal, PlaceFin, PlaceFin, Copie)
#define NV_STOCKAGE_IndisponibiliteConseil(E)                                                           \
  E(Nom, "INDISPONIBILITECONSEIL")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetIndisponibiliteConseil, "TypeNetIndisponibiliteConseil", Bloc, 16)                    \
  NV_STOCKAGE_INDISPONIBILITE_CONSEIL(E, Courante)                                                      \
  E(Ancienne, ZYVAvant1500, TNetIndisponibiliteConseilZYVAvant1500, "TypeNetIndisponibiliteConseilZYVAvant1500", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_INDISPONIBILITE_CONSEIL(E, ZYVAvant1500)

#define NV_STOCKAGE_INDISPONIBILITE_PARTICIPANT(E, L)                                                   \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentSession, NumeroSession, Ident(SessionConseil, Oui, Non, 0))             \
  E(Champ, L, 8, Cardinal, PlaceDebut, PlaceDebut, Copie)                                               \
  E(Champ, L, 12, Cardinal, PlaceFin, PlaceFin, Copie)
#define NV_STOCKAGE_IndisponibiliteParticipantConseil(E)                                                \
  E(Nom, "INDISPONIBILITEPARTICIPANTCONSEIL")                                                           \
  E(Regles, TReglesNetIndisponibiliteParticipantConseil)                                                \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant140001, TousProduits, 14)                                                            \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetIndisponibiliteParticipantConseil, "TypeNetIndisponibiliteParticipantConseil", Bloc, 21) \
  NV_STOCKAGE_INDISPONIBILITE_PARTICIPANT(E, Courante)                                                  \
  E(Crochet, Courante, 16, Brut(5), GenreEtIdentParticipant, Participant)                               \
  E(Ancienne, ZYVAvant1500, TNetIndisponibiliteParticipantConseilZYVAvant1500,                          \
    "TypeNetIndisponibiliteParticipantConseilZYVAvant1500", Bloc, 24)                                   \
  NV_STOCKAGE_INDISPONIBILITE_PARTICIPANT(E, ZYVAvant1500)                                              \
  E(Crochet, ZYVAvant1500, 16, Brut(8), GenreEtIdentParticipant, Participant1500)                       \
  E(Ancienne, ZYVAvant140001, TNetIndisponibiliteParticipantConseilZYVAvant140001,                      \
    "TypeNetIndisponibiliteParticipantConseilZYVAvant140001", Bloc, 24)                                 \
  NV_STOCKAGE_INDISPONIBILITE_PARTICIPANT(E, ZYVAvant140001)                                            \
  E(Crochet, ZYVAvant140001, 16, Brut(8), GenreEtIdentParticipant, Participant140001)

#define NV_STOCKAGE_PeriodeNotation(E)                                                                  \
  E(Nom, "PERIODENOTATION")                                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxPeriodeNotation)                                         \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetPeriodeNotation, "TypeNetPeriodeNotation", Bloc, 46)                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(20), Libelle, Libelle, Copie)                                                 \
  E(Ancienne, ZYVAvant1500, TNetPeriodeSessionConseilZYVAvant1500, "TypeNetPeriodeSessionConseilZYVAvant1500", \
    Bloc, 28)                                                                                           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, ASlot(24), Libelle, Libelle, Copie)
// clang-format on

NV_STOCKAGE(PresidentConseil)
NV_STOCKAGE(HoraireSession)
NV_STOCKAGE(IndisponibiliteConseil)
NV_STOCKAGE(IndisponibiliteParticipantConseil)
NV_STOCKAGE(PeriodeNotation)

}  // namespace nv
