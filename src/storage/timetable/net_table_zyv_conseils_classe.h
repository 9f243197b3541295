// Storage of the class councils ("CONSEILDECLASSE"), of the people convened to them
// ("CONVOCATIONCONSEIL"), of the participants who are neither teachers, pupils nor parents
// ("AUTREPARTICIPANTCONSEIL"), of the courses that hinder a council session ("COURSGENANTSESSION"), and
// of the parents of the council tables of the bases before the 14 format ("PARENTDELEVECONSEIL", read
// only: each becomes a delegate guardian).
//
// Councils: the packed 24-byte block; the aligned 32- and 40-byte layouts of the older formats (their
// sort value and extraction flag are not read). Convocations: the packed 14-byte block and the aligned
// 16-byte layouts (without the obligatory flag). The person convened is stored for a pupil, a parent or
// another participant, in the kind's table (mandatory); a teacher or a president is not stored (written
// 0, read as the initial value). Before the 14 format a convened pupil or parent is one of the old
// council tables', the pupil or guardian it became (NumeroEleveDIdentEleveConseilAvant1400,
// NumeroResponsableDIdentParentDEleveConseilAvant1400); one without translation is reported ("Eleve référencé
// inexistant", "Parent eleve référencé inexistant").
//
// Other participants: the current record is stored field by field (Ident, civility, name, first name,
// function, address); the packed 637-byte layout of the 15 format and the aligned 332-byte one of the
// 14 format hold their address inside, which becomes an address article; the 56-byte layout of the
// older formats holds the whole name as one text, cut at its first blank. In every older layout a
// civility whose name is blank reads as the initial one. Hindering courses: the 13-byte block; before
// the 16 format the same bytes (16 before the 15 format) hold a truth value "hindering", which reads as
// an obligatory or a not obligatory hindering.
//
// Old parents: loaded into a table of their own (`TXiParentDEleveConseil`, only in a base read from such
// a file, never written back); after each is loaded, the guardian it names becomes a delegate (one who
// already is one is refused: "Vivoveda: Responsable est deja delegue %d"), or, when it names none, a
// delegate guardian is created of its name (cut at its first blank), with its civility, through the
// guardians' service. The old Ident is then translated to that guardian in the base's converter
// "ParentDEleveConseilAvant1400", which the convocations read; a parent whose guardian was refused or
// could not be created is not translated. The guardians' current article is the same after each parent,
// whatever happened.
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

inline constexpr const char* MsgEleveReferenceInexistant = "Eleve référencé inexistant";
inline constexpr const char* MsgParentEleveReferenceInexistant = "Parent eleve référencé inexistant";
inline constexpr const char* MsgResponsableDejaDelegue = "Vivoveda: Responsable est deja delegue %d";
// The message of a guardian already delegate, its number in the place of %d.
std::string MessageResponsableDejaDelegue(uint32_t ANumeroResponsable);

// The parents of the council tables of older bases.
#define NV_TABLE_ParentDEleveConseil(E)                   \
  E(Champ, uint32_t, Ident)                               \
  E(Champ, uint32_t, NumeroCivilite)                      \
  E(Champ, TypeChaineCourte30, Nom)                       \
  E(Champ, uint32_t, NumeroResponsable)                   \
  E(Index, NomEtResp, Unique, "Nom", "NumeroResponsable") \
  E(Index, Responsable, NonUnique, "NumeroResponsable")

NV_TABLE(ParentDEleveConseil)

class TXiParentDEleveConseil : public TXiParentDEleveConseil_Base {
  NV_CLASSE(TXiParentDEleveConseil, TXiParentDEleveConseil_Base)
 public:
  TXiParentDEleveConseil() = default;
};

// The delegate guardian an old parent becomes (see the top of this file); raises when the guardian it
// names is a delegate already.
void ConvertirParentDEleveConseilEnResponsable(TBaseXiDrv* ABase, TDictionnaireConvertisseurs* AConvertisseurs,
                                               const TypeParentDEleveConseil& AParent);

// The old parents' layout: its translator made before the read, each parent converted once loaded.
template <class B>
class TConversionParentDEleveConseil : public B {
 public:
  using B::B;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireAvantLectureDonnee(AErreur);
    if (this->Convertisseurs() && !this->Convertisseurs()->Get(NomTranslateurParentDEleveConseilAvant1400))
      this->Convertisseurs()->AjouterTranslateurCardinal(NomTranslateurParentDEleveConseilAvant1400);
  }
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle)
      // varies: the table serves in whichever base holds it, the shared base or a test's
      ConvertirParentDEleveConseilEnResponsable(dynamic_cast<TBaseXiDrv*>(this->BaseXi()), this->Convertisseurs(),
                                                *static_cast<const TypeParentDEleveConseil*>(AArticle));
    return erreur;
  }
};

struct TReglesNetConvocationConseil {
  // The hooks look into their own table only through TableVue (a genre that would name it): a load
  // reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The kind and the person convened: the kind's byte, then the Ident 1 byte (current layout) or 4 bytes
  // (older ones) after it.
  static void Convoque(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 5>& AOctets,
                       TypeConvocationConseil& AArticle);
  static void Convoque(stockage::TContexteCodec& AContexte, const TypeConvocationConseil& AArticle,
                       std::array<uint8_t, 5>& AOctets);
  static void Convoque1500(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 8>& AOctets,
                           TypeConvocationConseil& AArticle);
  // Before the 14 format: old pupils and parents through their translators.
  static void Convoque140001(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 8>& AOctets,
                             TypeConvocationConseil& AArticle);
};

using TReglesNetAutreParticipantConseil = TReglesNetMembreConseil<TypeAutreParticipantConseil>;

struct TReglesNetCoursGenantSession {
  // Before the 16 format: hindering or not.
  static void EstGenant(stockage::TContexteCodec& AContexte, const bool& AEstGenant, TypeCoursGenantSession& AArticle);
};

// clang-format off
#define NV_STOCKAGE_CONSEIL_DE_CLASSE(E, L, O)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentSession, NumeroSession, Ident(SessionConseil, Oui, Non, 0))             \
  E(Champ, L, 8, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))                          \
  E(Champ, L, O, Double, ClotureNotes, ClotureNotes, Copie)                                             \
  E(Champ, L, O + 8, Integer, CouleurConseil, CouleurConseil, Copie)
#define NV_STOCKAGE_ConseilDeClasse(E)                                                                  \
  E(Nom, "CONSEILDECLASSE")                                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetConseilDeClasse, "TypeNetConseilDeClasse", Bloc, 24)                                  \
  NV_STOCKAGE_CONSEIL_DE_CLASSE(E, Courante, 12)                                                        \
  E(Ancienne, ZYVAvant1500, TNetConseilDeClasseZYVAvant1500, "TypeNetConseilDeClasseZYVAvant1500", Bloc, 32) \
  NV_STOCKAGE_CONSEIL_DE_CLASSE(E, ZYVAvant1500, 16)                                                    \
  E(Bourrage, ZYVAvant1500, 12, 4)                                                                      \
  E(Bourrage, ZYVAvant1500, 28, 4)                                                                      \
  E(Ancienne, ZYVAvant1400, TNetConseilDeClasseZYVAvant1400, "TypeNetConseilDeClasseZYVAvant1400", Bloc, 40) \
  NV_STOCKAGE_CONSEIL_DE_CLASSE(E, ZYVAvant1400, 16)                                                    \
  E(Bourrage, ZYVAvant1400, 12, 4)                                                                      \
  E(Ignore, ZYVAvant1400, 28, Integer, ValeurTri)                                                       \
  E(Ignore, ZYVAvant1400, 32, Booleen, EstExtrait)                                                      \
  E(Bourrage, ZYVAvant1400, 33, 7)

#define NV_STOCKAGE_CONVOCATION_16(E, L, Hook)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentConseil, NumeroConseil, Ident(ConseilDeClasse, Oui, Non, 0))            \
  E(Crochet, L, 8, Brut(8), GenreEtIdentConvoque, Hook)
#define NV_STOCKAGE_ConvocationConseil(E)                                                               \
  E(Nom, "CONVOCATIONCONSEIL")                                                                          \
  E(Regles, TReglesNetConvocationConseil)                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant140001, TousProduits, 14)                                                            \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetConvocationConseil, "TypeNetConvocationConseil", Bloc, 14)                            \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentConseil, NumeroConseil, Ident(ConseilDeClasse, Oui, Non, 0))     \
  E(Crochet, Courante, 8, Brut(5), GenreEtIdentConvoque, Convoque)                                      \
  E(Champ, Courante, 13, Booleen, EstObligatoire, EstObligatoire, Copie)                                \
  E(Ancienne, ZYVAvant1500, TNetConvocationConseilZYVAvant1500, "TypeNetConvocationConseilZYVAvant1500", Bloc, 16) \
  NV_STOCKAGE_CONVOCATION_16(E, ZYVAvant1500, Convoque1500)                                             \
  E(Ancienne, ZYVAvant140001, TNetConvocationConseilZYVAvant140001, "TypeNetConvocationConseilZYVAvant140001", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_CONVOCATION_16(E, ZYVAvant140001, Convoque140001)

#define NV_STOCKAGE_AutreParticipantConseil(E)                                                          \
  E(Nom, "AUTREPARTICIPANTCONSEIL")                                                                     \
  E(Regles, TReglesNetAutreParticipantConseil)                                                          \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetAutreParticipantConseil, "TypeNetAutreParticipantConseil", ParChamps, 24)             \
  NV_STOCKAGE_PARTICIPANT_CONSEIL_COURANT(E)                                                            \
  E(Ancienne, ZYVAvant1600, TNetAutreParticipantConseilZYVAvant1600, "TypeNetAutreParticipantConseilZYVAvant1600", \
    Bloc, 637, TLectureAdresseConseil)                                                          \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1600, 4, Cardinal, IdentCivilite, Civilite)                                        \
  E(Champ, ZYVAvant1600, 8, W(30), Nom, Nom, Copie)                                                     \
  E(Champ, ZYVAvant1600, 70, W(30), Prenom, Prenom, Copie)                                              \
  E(Champ, ZYVAvant1600, 132, W(16), Fonction, Fonction, Copie)                                         \
  E(Ignore, ZYVAvant1600, 166, W(32), Adresse1)                                                         \
  E(Ignore, ZYVAvant1600, 232, W(32), Adresse2)                                                         \
  E(Ignore, ZYVAvant1600, 298, W(32), Adresse3)                                                         \
  E(Ignore, ZYVAvant1600, 364, W(32), Adresse4)                                                         \
  E(Ignore, ZYVAvant1600, 430, W(5), CodePostal)                                                        \
  E(Ignore, ZYVAvant1600, 442, Cardinal, IdentVille)                                                    \
  E(Ignore, ZYVAvant1600, 446, Cardinal, IdentPays)                                                     \
  E(Ignore, ZYVAvant1600, 450, W(50), EMail)                                                            \
  E(Ignore, ZYVAvant1600, 552, W(20), Telephone)                                                        \
  E(Ignore, ZYVAvant1600, 594, W(20), TelephonePortable)                                                \
  E(Ignore, ZYVAvant1600, 636, Booleen, AvecSMS)                                                        \
  E(Ancienne, ZYVAvant1500, TNetAutreParticipantConseilZYVAvant1500, "TypeNetAutreParticipantConseilZYVAvant1500", \
    Bloc, 332, TLectureAdresseConseil)                                                          \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1500, 4, Cardinal, IdentCivilite, Civilite)                                        \
  E(Champ, ZYVAvant1500, 8, ASlot(31), Nom, Nom, Copie)                                                 \
  E(Champ, ZYVAvant1500, 39, ASlot(31), Prenom, Prenom, Copie)                                          \
  E(Champ, ZYVAvant1500, 70, ASlot(17), Fonction, Fonction, Copie)                                      \
  E(Ignore, ZYVAvant1500, 87, ASlot(33), Adresse1)                                                      \
  E(Ignore, ZYVAvant1500, 120, ASlot(33), Adresse2)                                                     \
  E(Ignore, ZYVAvant1500, 153, ASlot(33), Adresse3)                                                     \
  E(Ignore, ZYVAvant1500, 186, ASlot(33), Adresse4)                                                     \
  E(Ignore, ZYVAvant1500, 219, ASlot(6), CodePostal)                                                    \
  E(Bourrage, ZYVAvant1500, 225, 3)                                                                     \
  E(Ignore, ZYVAvant1500, 228, Cardinal, IdentVille)                                                    \
  E(Ignore, ZYVAvant1500, 232, Cardinal, IdentPays)                                                     \
  E(Ignore, ZYVAvant1500, 236, ASlot(51), EMail)                                                        \
  E(Ignore, ZYVAvant1500, 287, ASlot(21), Telephone)                                                    \
  E(Ignore, ZYVAvant1500, 308, ASlot(21), TelephonePortable)                                            \
  E(Ignore, ZYVAvant1500, 329, Booleen, AvecSMS)                                                        \
  E(Bourrage, ZYVAvant1500, 330, 2)                                                                     \
  E(Ancienne, ZYVAvant1400, TNetAutreParticipantConseilZYVAvant1400, "TypeNetAutreParticipantConseilZYVAvant1400", \
    Bloc, 56)                                                                                           \
  E(Champ, ZYVAvant1400, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1400, 4, Cardinal, IdentCivilite, Civilite)                                        \
  E(Crochet, ZYVAvant1400, 8, ASlot(31), NomComplet, NomComplet)                                        \
  E(Champ, ZYVAvant1400, 39, ASlot(17), Fonction, Fonction, Copie)

#define NV_STOCKAGE_COURS_GENANT(E, L)                                                                  \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentSession, NumeroSession, Ident(SessionConseil, Oui, Non, 0))             \
  E(Champ, L, 8, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))
#define NV_STOCKAGE_CoursGenantSession(E)                                                               \
  E(Nom, "COURSGENANTSESSION")                                                                          \
  E(Regles, TReglesNetCoursGenantSession)                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 15, 0, 0, 0)                                                     \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetCoursGenantSession, "TypeNetCoursGenantSession", Bloc, 13)                            \
  NV_STOCKAGE_COURS_GENANT(E, Courante)                                                                 \
  E(Champ, Courante, 12, Enum, Priorite, Priorite, Copie)                                               \
  E(Ancienne, ZYVAvant1600, TNetCoursGenantSessionZYVAvant1600, "TypeNetCoursGenantSessionZYVAvant1600", Bloc, 13) \
  NV_STOCKAGE_COURS_GENANT(E, ZYVAvant1600)                                                             \
  E(Crochet, ZYVAvant1600, 12, Booleen, EstGenant, EstGenant)                                           \
  E(Ancienne, ZYVAvant1500, TNetCoursGenantSessionZYVAvant1500, "TypeNetCoursGenantSessionZYVAvant1500", Bloc, 16) \
  NV_STOCKAGE_COURS_GENANT(E, ZYVAvant1500)                                                             \
  E(Crochet, ZYVAvant1500, 12, Booleen, EstGenant, EstGenant)                                           \
  E(Bourrage, ZYVAvant1500, 13, 3)

#define NV_STOCKAGE_ParentDEleveConseil(E)                                                              \
  E(Nom, "PARENTDELEVECONSEIL")                                                                         \
  E(Famille, ZYV)                                                                                       \
  E(TableAjoutee)                                                                                       \
  E(Choix, ZYVAvant14, TousProduits, 14)                                                                \
  E(Ancienne, ZYVAvant14, TNetParentDEleveConseilZYVAvant14, "TypeNetParentDEleveConseilZYVAvant14", Bloc, 44, \
    TConversionParentDEleveConseil)                                                                     \
  E(Champ, ZYVAvant14, 0, Cardinal, Ident, Ident, Copie)                                                \
  E(Champ, ZYVAvant14, 4, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Oui, Non, 0))        \
  E(Champ, ZYVAvant14, 8, ASat(30), Nom, Nom, Copie)                                                    \
  E(Bourrage, ZYVAvant14, 39, 1)                                                                        \
  E(Champ, ZYVAvant14, 40, Cardinal, IdentResponsable, NumeroResponsable, Ident(Responsable, Non, Non, 0))
// clang-format on

NV_STOCKAGE(ConseilDeClasse)
NV_STOCKAGE(ConvocationConseil)
NV_STOCKAGE(AutreParticipantConseil)
NV_STOCKAGE(CoursGenantSession)
NV_STOCKAGE(ParentDEleveConseil)

}  // namespace nv
