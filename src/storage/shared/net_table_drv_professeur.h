// Storage of the teachers table ("PROFESSEUR"): its current layout (one 1,817-byte block, nineteen
// references), the four layouts of this product before 16 and the two of the marks product before 12 that
// it still reads, the two reserved teachers, and the converters a reading attaches.
//
// Reading an older layout of this product splits each record: its constraints and (when it had an e-mail
// or accepted text messages) its address become articles of their own tables, three logins are created
// (school base, digital workspace, teacher tool) and the inspector it named becomes a reference. Reading
// the marks product's layouts moves the former teachers to the former teachers' table (the converter
// "SeparationProfesseurHistoriqueTBX" remembers every old ident), takes over the data of the old teacher
// information table when the base holds one, and gives each teacher a teacher-tool login and default
// constraints. Logins and passwords are moved as enciphered bytes; no login text reaches an error or a trace.
//
// Ownership: the manager belongs to the storage object; the converters to the base's dictionary.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kernel/convertisseurs.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/convertisseurs_professeurs.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_matiere.h"

namespace nv {

// The converter of the old establishments, registered by their storage for this product's files older
// than 16.0.0.0.
inline constexpr const char* NomConvertisseurEtablissementVS = "SuppressionEtablissementVSAvantDravon";

inline constexpr const char* MsgInfosProfesseurNonRecuperees = "Récupération des données infos Professeur non faites";
inline constexpr const char* MsgCreationAuthentifiantVestrelImpossible = "Créetion de AuthentifiantVestrel imposssible";
inline constexpr const char* MsgCreationContrainteProfesseurImpossible =
    "Erreur de création de la contrainte professeur";

void GetServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService);
void GetServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceProfesseurHistorique>& AService);

// A login of that kind for a teacher of those names (no teacher number yet): the kind's initial login
// and password; 0 when the creation fails (nothing reported).
uint32_t CreerAuthentifiantProfesseur(TBaseXiDrv* ABaseXiDrv, TypeGenreAuthentifiant AGenre, const std::string& ANom,
                                      const std::string& APrenom);
// The inspector that the converter "InspecteurZYVAvantDravon" of the base gives for that old name; 0
// without the converter.
uint32_t ConvertirNomInspecteurProfesseur(TDictionnaireConvertisseurs* AConvertisseurs, const std::string& ANom);

// The hooks of the declaration.
struct TReglesNetProfesseur {
  // The subject table's empty article: the preferred subject of a record whose subject is 0 or unknown.
  static uint32_t MatiereVide(const stockage::TContexteCodec& AContexte);
  // The older layouts' civility, kept only when it designates a civility of a name that is not blank.
  static void CiviliteAncienne(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeProfesseur& AArticle);
  // This product before 16: the discipline, mandatory, kept only when it is not the old empty one.
  static void DisciplineZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeProfesseur& AArticle);
  // This product before 16: the old establishment through the establishments' converter.
  static void EtablissementZYV(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeProfesseur& AArticle);
};

// Where the fields that an older layout of this product splits out stand in its record (-1: absent).
struct TPlacesProfesseurZYV {
  bool Large = false;  // wide short strings (the 15 format), else ANSI
  int32_t EMail = -1, TravailEnDemiJournee = -1, MaxHeuresParJour = -1, MaxHeuresMatin = -1, MaxHeuresApresMidi = -1,
          MaxMatinsTravailles = -1, MaxApresMidisTravailles = -1, JoursLibresGarantis = -1,
          DemiJoursLibresGarantis = -1, AccepteSMS = -1, JoursEcourtesAuPlusTotGarantis = -1,
          NombreHeuresEcourteesAuPlusTot = -1, JoursEcourtesAuPlusTardGarantis = -1,
          NombreHeuresEcourteesAuPlusTard = -1, JoursConcernesDemiPension = -1, NomInspecteur = -1;
};
// The places of the layout of that record size (1,324, 752, 744 or 680 bytes).
TPlacesProfesseurZYV PlacesProfesseurZYV(int32_t ATailleRecord);

// Where the fields that the marks product's layouts hand to the conversion stand in its record.
struct TPlacesProfesseurTBX {
  bool Avant11 = false;  // the 92-byte layout (ANSI names, 16-byte password, mandatory profile)
  int32_t IdentAutorisation = 4, MotDePasse = 0, MasquerMDP = 0, Historique = 0, IdentInfosProfesseur = 0;
};
TPlacesProfesseurTBX PlacesProfesseurTBX(int32_t ATailleRecord);

// The initial articles of the table of that stored name, creating them (before the first teacher of an
// older file is read, the predefined rights profiles and statuses must exist); nothing without it.
void GererArticlesInitiauxAvantProfesseurs(TNetBase* ANetBase, const std::string& ANomDonnee);
// What an older record of this product is split into: constraints, address, logins, inspector; the
// first failure ends them silently.
void ScinderProfesseurZYV(stockage::TContexteCodec& AContexte, const uint8_t* ANet, const TPlacesProfesseurZYV& APlaces,
                          TypeProfesseur& AArticle);

// The reading of an older record of ATailleRecord bytes, its codecs run by ADecoder.
using TLectureAncienProfesseur = void (*)(stockage::TContexteCodec& AContexte, const uint8_t* ANet,
                                          int32_t ATailleRecord, TypeProfesseur& AArticle,
                                          const std::function<void()>& ADecoder);
// This product: the codecs, then the splitting.
void LireProfesseurZYV(stockage::TContexteCodec& AContexte, const uint8_t* ANet, int32_t ATailleRecord,
                       TypeProfesseur& AArticle, const std::function<void()>& ADecoder);
// The marks product: the profile, the codecs, then the former teachers, the old information, the
// teacher-tool login and the default constraints.
void LireProfesseurTBX(stockage::TContexteCodec& AContexte, const uint8_t* ANet, int32_t ATailleRecord,
                       TypeProfesseur& AArticle, const std::function<void()>& ADecoder);

// The classes of the older layouts: the initial articles of the table named ATableAvant first, then
// each record read by ALire.
template <class B, const char* ATableAvant, TLectureAncienProfesseur ALire>
class TLectureProfesseur : public B {
 public:
  using B::B;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireAvantLectureDonnee(AErreur);
    GererArticlesInitiauxAvantProfesseurs(this->NetBase(), ATableAvant);
  }
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeProfesseur& AArticle, TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur;
    stockage::TContexteCodec contexte(*this, this->Reserve(), ACommande, erreur);
    ALire(contexte, ANet, B::Disposition::Taille, AArticle, [&] { B::Disposition::Decoder(contexte, ANet, AArticle); });
    return erreur;
  }
};
inline constexpr char NomDonneeAutorisationsProfesseur[] = "AUTORISATIONPROFESSEUR";
inline constexpr char NomDonneeStatuts[] = "STATUT";
// This product's classes read after the rights profiles' initial articles, the marks product's after the statuses'.
template <class B>
using TLectureProfesseurZYV = TLectureProfesseur<B, NomDonneeAutorisationsProfesseur, &LireProfesseurZYV>;
template <class B>
using TLectureProfesseurTBX = TLectureProfesseur<B, NomDonneeStatuts, &LireProfesseurTBX>;

// The empty teacher (no names, one occurrence) and the teacher not designated yet ("- Non encore
// désigné -", 300 occurrences): found by names, else created through the teachers' service.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The teacher of those names (cut to their capacities); unless only searching, created when absent.
  // 0 when absent and only searching, or when the creation fails.
  uint32_t TrouverOuCreerProfesseur(bool AChercherSeulement, const std::string& ANom, const std::string& APrenom,
                                    uint32_t ANombreDoccurences);
};

// The subjects' converter of the marks product's bases older than 12, made for the base's teachers.
class TConvertisseurMatiereProfesseursTbxAvant12 : public TConvertisseurMatierePasEncoreLueTbxAvant12 {
  NV_CLASSE(TConvertisseurMatiereProfesseursTbxAvant12, TConvertisseurMatierePasEncoreLueTbxAvant12)
 public:
  explicit TConvertisseurMatiereProfesseursTbxAvant12(TBaseXi* ABaseXi);
};

// The last version number, so that a test on it holds for every file.
inline constexpr uint32_t ToutesVersions = 0xFFFFFFFFu;

// clang-format off
#define NV_STOCKAGE_Professeur(E)                                                                                     \
  E(Nom, "PROFESSEUR")                                                                                                \
  E(Regles, TReglesNetProfesseur)                                                                                     \
  E(Choix, ZYVAvant1305, PNV_ZYV, 13, 0, 5)                                                                           \
  E(Choix, ZYVAvant1401, PNV_ZYV, 14)                                                                                 \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                                       \
  E(Choix, ZYVAvant1600, PNV_ZYV, 15, 0, 99, 0)                                                                       \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                                     \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                                     \
  E(Gestionnaire, TGestionnaireArticlesInitiauxProfesseur)                                                            \
  E(Convertisseur, NomConvertisseurProfesseurHistorique, TConvertisseurRessourceHistorique, PNV_TAMBRIX, 12, 0, 0)    \
  E(Convertisseur, NomConvertisseurMatierePasEncoreLue, TConvertisseurMatiereProfesseursTbxAvant12, PNV_TAMBRIX, 12,  \
    0, 0)                                                                                                             \
  E(ConvertisseurPartage, NomConvertisseurInspecteur, TConvertisseurInspecteurPedagogique, TousProduits,              \
    ToutesVersions)                                                                                                   \
                                                                                                                      \
  E(Courante, TNetProfesseur, "TypeNetProfesseur", Bloc, 1817)                                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                                \
  E(Champ, Courante, 4, W(30), Nom, Nom, Copie)                                                                       \
  E(Champ, Courante, 66, W(16), Prenom, Prenom, Copie)                                                                \
  E(Champ, Courante, 100, W(5), AbreviationNom, AbreviationNom, Copie)                                                \
  E(Champ, Courante, 112, W(40), Infos, Infos, Copie)                                                                 \
  E(Champ, Courante, 194, Cardinal, NombreDOccurences, NombreDoccurences, Copie)                                      \
  E(Champ, Courante, 206, W(10), NumeroIndividu, NumeroIndividu, Copie)                                               \
  E(Champ, Courante, 228, Brut(8), QuotiteAnnuelle, QuotiteAnnuelle, Copie)                                           \
  E(Champ, Courante, 236, Brut(8), QuotiteService, QuotiteService, Copie)                                             \
  E(Champ, Courante, 244, Brut(8), QuotiteServiceRendu, QuotiteServiceRendu, Copie)                                   \
  E(Champ, Courante, 252, Brut(8), MaxHeuresServices, MaxHeuresServices, Copie)                                       \
  E(Champ, Courante, 264, Booleen, RemplacantPotentiel, RemplacantPotentiel, Copie)                                   \
  E(Champ, Courante, 265, Cardinal, NombreHeuresP1, NombreHeuresP1, Copie)                                            \
  E(Champ, Courante, 269, Double, DateNaissance, DateNaissance, Copie)                                                \
  E(Champ, Courante, 277, W(30), LieuNaissance, LieuNaissance, Copie)                                                 \
  E(Champ, Courante, 339, W(60), Diplome, Diplome, Copie)                                                             \
  E(Champ, Courante, 465, W(255), Commentaire, Commentaire, Copie)                                                    \
  E(Champ, Courante, 977, W(13), NumeroInsee, NumeroInsee, Copie)                                                     \
  E(Champ, Courante, 1005, Double, DateEntreeEchelon, DateEntreeEchelon, Copie)                                       \
  E(Champ, Courante, 1013, Double, NoteInspection, NoteInspection, Copie)                                             \
  E(Champ, Courante, 1057, W(30), NomJeuneFille, NomJeuneFille, Copie)                                                \
  E(Champ, Courante, 1123, Cardinal, EchelonGrade, EchelonGrade, Copie)                                               \
  E(Champ, Courante, 1147, Enum, Support, Support, Copie)                                                             \
  E(Champ, Courante, 1148, Double, DateGrade, DateGrade, Copie)                                                       \
  E(Champ, Courante, 1156, Double, DateAffectation, DateAffectation, Copie)                                           \
  E(Champ, Courante, 1164, Double, DateInspection, DateInspection, Copie)                                             \
  E(Champ, Courante, 1172, Cardinal, NumeroGeneration, NumeroGeneration, Copie)                                       \
  E(Champ, Courante, 1176, W(16), NUMEN, NUMEN, Copie)                                                                \
  E(Champ, Courante, 1210, W(255), ParametresInternet, ParametresInternet, Copie)                                     \
  E(Champ, Courante, 1722, Booleen, ConsultationCDTAutorisee, ConsultationCDTAutorisee, Copie)                        \
  E(Champ, Courante, 1723, W(30), CodeProfesseur, CodeProfesseur, Copie)                                              \
  E(Champ, Courante, 1785, Double, DateDerniereTentativeAuthentification, DateDerniereTentativeAuthentification,      \
    Copie)                                                                                                            \
  E(Champ, Courante, 1793, Brut(22), TentativeConnexionCompteAvecEchec, TentativeConnexionCompteAvecEchec, Copie)     \
  E(Champ, Courante, 1815, Booleen, DestinataireInfosGenerales, DestinataireInfosGenerales, Copie)                    \
  E(Champ, Courante, 1816, Booleen, DestinataireInfosParent, DestinataireInfosParent, Copie)                          \
  E(Champ, Courante, 1021, Cardinal, IdentInspecteur, NumeroInspecteur, Ident(InspecteurPedagogique, Non, Non, 0))    \
  E(Champ, Courante, 198, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))                      \
  E(Champ, Courante, 202, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))                \
  E(Champ, Courante, 260, Cardinal, IdentStatut, NumeroStatut, Ident(Statut, Oui, Non, 0))                            \
  E(Champ, Courante, 461, Cardinal, IdentEtablissementVS, NumeroEtablissementVS, Ident(Etablissement, Non, Non, 0))   \
  E(Champ, Courante, 1025, Cardinal, IdentMatierePref, NumeroMatierePref,                                             \
    IdentSens(Matiere, Oui, Oui, R::MatiereVide(c), Oui, Non, 0))                                                     \
  E(Champ, Courante, 1029, Cardinal, IdentAutorisation, NumeroAutorisation, Ident(AutorisationProfesseur, Oui, Non, 0)) \
  E(Champ, Courante, 1033, Cardinal, IdentContraintes, NumeroContraintes, Ident(ContraintesProfesseur, Oui, Non, 0))  \
  E(Champ, Courante, 1037, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0))            \
  E(Champ, Courante, 1041, Cardinal, IdentAuthentifiant, NumeroAuthentifiant, Ident(Authentifiant, Oui, Non, 0))      \
  E(Champ, Courante, 1045, Cardinal, IdentAuthentifiantENT, NumeroAuthentifiantENT, Ident(Authentifiant, Oui, Non, 0)) \
  E(Champ, Courante, 1049, Cardinal, IdentAuthentifiantVestrel, NumeroAuthentifiantVestrel,                           \
    Ident(Authentifiant, Oui, Non, 0))                                                                                \
  E(Champ, Courante, 1053, Cardinal, IdentAuthentifiantCAS, NumeroAuthentifiantCAS, Ident(Authentifiant, Non, Non, 0)) \
  E(Champ, Courante, 1119, Cardinal, IdentGrade, NumeroGrade, Ident(Grade, Non, Non, 0))                              \
  E(Champ, Courante, 1127, Cardinal, IdentModaliteAffectation, NumeroModaliteAffectation,                             \
    Ident(ModaliteAffectation, Non, Non, 0))                                                                          \
  E(Champ, Courante, 1131, Cardinal, IdentModaliteService, NumeroModaliteService, Ident(ModaliteService, Non, Non, 0)) \
  E(Champ, Courante, 1135, Cardinal, IdentFonctionProf, NumeroFonctionProf, Ident(FonctionProf, Non, Non, 0))         \
  E(Champ, Courante, 1139, Cardinal, IdentNatureSupport, NumeroNatureSupport, Ident(NatureSupport, Non, Non, 0))      \
  E(Champ, Courante, 1143, Cardinal, IdentDisciplineRecrut, NumeroDisciplineRecrut, Ident(Discipline, Non, Non, 0))   \
                                                                                                                      \
  E(Ancienne, ZYVAvant1600, TNetProfesseurZYVAvant1600, "TypeNetProfesseurZYVAvant1600", Bloc, 1324,                  \
    TLectureProfesseurZYV)                                                                                            \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                                            \
  E(Champ, ZYVAvant1600, 4, W(30), Nom, Nom, Copie)                                                                   \
  E(Champ, ZYVAvant1600, 66, W(16), Prenom, Prenom, Copie)                                                            \
  E(Champ, ZYVAvant1600, 100, W(5), AbreviationNom, AbreviationNom, Copie)                                            \
  E(Champ, ZYVAvant1600, 112, W(40), Infos, Infos, Copie)                                                             \
  E(Ignore, ZYVAvant1600, 194, W(60), EMail)                                                                          \
  E(Champ, ZYVAvant1600, 316, Cardinal, NombreDOccurences, NombreDoccurences, Copie)                                  \
  E(Champ, ZYVAvant1600, 328, W(10), NumeroIndividu, NumeroIndividu, Copie)                                           \
  E(Ignore, ZYVAvant1600, 350, Booleen, TravailEnDemiJournee)                                                         \
  E(Champ, ZYVAvant1600, 351, Brut(8), QuotiteAnnuelle, QuotiteAnnuelle, Copie)                                       \
  E(Champ, ZYVAvant1600, 359, Brut(8), QuotiteService, QuotiteService, Copie)                                         \
  E(Champ, ZYVAvant1600, 367, Brut(8), QuotiteServiceRendu, QuotiteServiceRendu, Copie)                               \
  E(Ignore, ZYVAvant1600, 375, Cardinal, MaxHeuresParJour)                                                            \
  E(Ignore, ZYVAvant1600, 379, Cardinal, MaxHeuresMatin)                                                              \
  E(Ignore, ZYVAvant1600, 383, Cardinal, MaxHeuresApresMidi)                                                          \
  E(Champ, ZYVAvant1600, 387, Brut(8), MaxHeuresServices, MaxHeuresServices, Copie)                                   \
  E(Ignore, ZYVAvant1600, 395, Cardinal, MaxMatinsTravailles)                                                         \
  E(Ignore, ZYVAvant1600, 399, Cardinal, MaxApresMidisTravailles)                                                     \
  E(Ignore, ZYVAvant1600, 403, Cardinal, JoursLibresGarantis)                                                         \
  E(Ignore, ZYVAvant1600, 407, Cardinal, DemiJoursLibresGarantis)                                                     \
  E(Champ, ZYVAvant1600, 415, Booleen, RemplacantPotentiel, RemplacantPotentiel, Copie)                               \
  E(Champ, ZYVAvant1600, 416, Cardinal, NombreHeuresP1, NombreHeuresP1, Copie)                                        \
  E(Champ, ZYVAvant1600, 420, Double, DateNaissance, DateNaissance, Copie)                                            \
  E(Champ, ZYVAvant1600, 428, W(30), LieuNaissance, LieuNaissance, Copie)                                             \
  E(Champ, ZYVAvant1600, 490, W(60), Diplome, Diplome, Copie)                                                         \
  E(Ignore, ZYVAvant1600, 616, Brut(8), DureeComplementaireService)                                                   \
  E(Champ, ZYVAvant1600, 624, W(255), Commentaire, Commentaire, Copie)                                                \
  E(Champ, ZYVAvant1600, 1136, W(13), NumeroInsee, NumeroInsee, Copie)                                                \
  E(Champ, ZYVAvant1600, 1164, Double, DateEntreeEchelon, DateEntreeEchelon, Copie)                                   \
  E(Champ, ZYVAvant1600, 1172, Double, NoteInspection, NoteInspection, Copie)                                         \
  E(Ignore, ZYVAvant1600, 1180, W(60), NomInspecteur)                                                                 \
  E(Ignore, ZYVAvant1600, 1306, Booleen, AccepteSMS)                                                                  \
  E(Ignore, ZYVAvant1600, 1307, Cardinal, JoursEcourtesAuPlusTotGarantis)                                             \
  E(Ignore, ZYVAvant1600, 1311, Cardinal, NombreHeuresEcourteesAuPlusTot)                                             \
  E(Ignore, ZYVAvant1600, 1315, Cardinal, JoursEcourtesAuPlusTardGarantis)                                            \
  E(Ignore, ZYVAvant1600, 1319, Cardinal, NombreHeuresEcourteesAuPlusTard)                                            \
  E(Ignore, ZYVAvant1600, 1323, Octet, JoursConcernesDemiPension)                                                     \
  E(Crochet, ZYVAvant1600, 320, Cardinal, IdentCivilite, CiviliteAncienne)                                            \
  E(Crochet, ZYVAvant1600, 324, Cardinal, IdentDiscipline, DisciplineZYV)                                             \
  E(Champ, ZYVAvant1600, 411, Cardinal, IdentStatut, NumeroStatut, Ident(Statut, Oui, Non, 0))                        \
  E(Crochet, ZYVAvant1600, 612, Cardinal, IdentEtablissementVS, EtablissementZYV)                                     \
  E(Champ, ZYVAvant1600, 1302, Cardinal, IdentMatierePref, NumeroMatierePref,                                         \
    Ident(Matiere, Oui, Oui, R::MatiereVide(c)))                                                                      \
                                                                                                                      \
  NV_PROFESSEUR_ANSI_ZYV(E, ZYVAvant1500, TNetProfesseurZYVAvant1500, "TypeNetProfesseurZYVAvant1500", 752)           \
  E(Ignore, ZYVAvant1500, 656, ASlot(64), NomInspecteur)                                                              \
  NV_PROFESSEUR_FIN_ZYV(E, ZYVAvant1500, 720)                                                                         \
  E(Ignore, ZYVAvant1500, 744, Octet, JoursConcernesDemiPension)                                                      \
  E(Bourrage, ZYVAvant1500, 745, 7)                                                                                   \
                                                                                                                      \
  NV_PROFESSEUR_ANSI_ZYV(E, ZYVAvant1401, TNetProfesseurZYVAvant1401, "TypeNetProfesseurZYVAvant1401", 744)           \
  E(Ignore, ZYVAvant1401, 656, ASlot(64), NomInspecteur)                                                              \
  NV_PROFESSEUR_FIN_ZYV(E, ZYVAvant1401, 720)                                                                         \
                                                                                                                      \
  NV_PROFESSEUR_ANSI_ZYV(E, ZYVAvant1305, TNetProfesseurZYVAvant1305, "TypeNetProfesseurZYVAvant1305", 680)           \
  NV_PROFESSEUR_FIN_ZYV(E, ZYVAvant1305, 656)                                                                         \
                                                                                                                      \
  E(Ancienne, TBXAvant12_0_0, TNetProfesseurTBXAvant12_0_0, "TypeNetProfesseurTBXAvant12_0_0", Bloc, 150,             \
    TLectureProfesseurTBX)                                                                                            \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Ignore, TBXAvant12_0_0, 4, Cardinal, IdentAutorisation)                                                           \
  E(Champ, TBXAvant12_0_0, 8, W(30), Nom, Nom, Copie)                                                                 \
  E(Champ, TBXAvant12_0_0, 70, W(16), Prenom, Prenom, Copie)                                                          \
  E(Champ, TBXAvant12_0_0, 108, Cardinal, NumeroGeneration, NumeroGeneration, Copie)                                  \
  E(Ignore, TBXAvant12_0_0, 112, Brut(28), MotDePasse)                                                                \
  E(Ignore, TBXAvant12_0_0, 140, Booleen, MasquerMDP)                                                                 \
  E(Ignore, TBXAvant12_0_0, 141, Booleen, Historique)                                                                 \
  E(Ignore, TBXAvant12_0_0, 142, Cardinal, IdentInfosProfesseur)                                                      \
  E(Crochet, TBXAvant12_0_0, 104, Cardinal, IdentCivilite, CiviliteAncienne)                                          \
  E(Champ, TBXAvant12_0_0, 146, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))          \
                                                                                                                      \
  E(Ancienne, TBXAvant11_0_0, TNetProfesseurTBXAvant11_0_0, "TypeNetProfesseurTBXAvant11_0_0", Bloc, 92,              \
    TLectureProfesseurTBX)                                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Ignore, TBXAvant11_0_0, 4, Cardinal, IdentAutorisation)                                                           \
  E(Champ, TBXAvant11_0_0, 8, A(30), Nom, Nom, Copie)                                                                 \
  E(Champ, TBXAvant11_0_0, 39, A(16), Prenom, Prenom, Copie)                                                          \
  E(Champ, TBXAvant11_0_0, 60, Cardinal, NumeroGeneration, NumeroGeneration, Copie)                                   \
  E(Ignore, TBXAvant11_0_0, 64, Brut(16), MotDePasse)                                                                 \
  E(Ignore, TBXAvant11_0_0, 80, Booleen, MasquerMDP)                                                                  \
  E(Ignore, TBXAvant11_0_0, 81, Booleen, Historique)                                                                  \
  E(Bourrage, TBXAvant11_0_0, 82, 2)                                                                                  \
  E(Ignore, TBXAvant11_0_0, 84, Cardinal, IdentInfosProfesseur)                                                       \
  E(Crochet, TBXAvant11_0_0, 56, Cardinal, IdentCivilite, CiviliteAncienne)                                           \
  E(Champ, TBXAvant11_0_0, 88, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))

// The three ANSI layouts of this product (14 format, 13 format from 13.0.5, before 13.0.5) up to the
// inspector's name, where they part.
#define NV_PROFESSEUR_ANSI_ZYV(E, L, Classe, NomL, Taille)                                                          \
  E(Ancienne, L, Classe, NomL, Bloc, Taille, TLectureProfesseurZYV)                                                 \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                                     \
  E(Champ, L, 4, A(30), Nom, Nom, Copie)                                                                            \
  E(Champ, L, 35, A(16), Prenom, Prenom, Copie)                                                                     \
  E(Champ, L, 52, A(5), AbreviationNom, AbreviationNom, Copie)                                                      \
  E(Champ, L, 58, A(40), Infos, Infos, Copie)                                                                       \
  E(Ignore, L, 99, A(60), EMail)                                                                                    \
  E(Champ, L, 160, Cardinal, NombreDOccurences, NombreDoccurences, Copie)                                           \
  E(Champ, L, 172, A(10), NumeroIndividu, NumeroIndividu, Copie)                                                    \
  E(Ignore, L, 183, Booleen, TravailEnDemiJournee)                                                                  \
  E(Champ, L, 184, Brut(8), QuotiteAnnuelle, QuotiteAnnuelle, Copie)                                                \
  E(Champ, L, 192, Brut(8), QuotiteService, QuotiteService, Copie)                                                  \
  E(Ignore, L, 200, Cardinal, MaxHeuresParJour)                                                                     \
  E(Ignore, L, 204, Cardinal, MaxHeuresMatin)                                                                       \
  E(Ignore, L, 208, Cardinal, MaxHeuresApresMidi)                                                                   \
  E(Bourrage, L, 212, 4)                                                                                            \
  E(Champ, L, 216, Brut(8), MaxHeuresServices, MaxHeuresServices, Copie)                                            \
  E(Ignore, L, 224, Cardinal, MaxMatinsTravailles)                                                                  \
  E(Ignore, L, 228, Cardinal, MaxApresMidisTravailles)                                                              \
  E(Ignore, L, 232, Cardinal, JoursLibresGarantis)                                                                  \
  E(Ignore, L, 236, Cardinal, DemiJoursLibresGarantis)                                                              \
  E(Champ, L, 244, Booleen, RemplacantPotentiel, RemplacantPotentiel, Copie)                                        \
  E(Bourrage, L, 245, 3)                                                                                            \
  E(Champ, L, 248, Cardinal, NombreHeuresP1, NombreHeuresP1, Copie)                                                 \
  E(Bourrage, L, 252, 4)                                                                                            \
  E(Champ, L, 256, Double, DateNaissance, DateNaissance, Copie)                                                     \
  E(Champ, L, 264, A(30), LieuNaissance, LieuNaissance, Copie)                                                      \
  E(Champ, L, 295, A(60), Diplome, Diplome, Copie)                                                                  \
  E(Ignore, L, 360, Brut(8), DureeComplementaireService)                                                            \
  E(Champ, L, 368, A(255), Commentaire, Commentaire, Copie)                                                         \
  E(Champ, L, 624, ASlot(16), NumeroInsee, NumeroInsee, Copie)                                                      \
  E(Champ, L, 640, Double, DateEntreeEchelon, DateEntreeEchelon, Copie)                                             \
  E(Champ, L, 648, Double, NoteInspection, NoteInspection, Copie)                                                   \
  E(Crochet, L, 164, Cardinal, IdentCivilite, CiviliteAncienne)                                                     \
  E(Crochet, L, 168, Cardinal, IdentDiscipline, DisciplineZYV)                                                      \
  E(Champ, L, 240, Cardinal, IdentStatut, NumeroStatut, Ident(Statut, Oui, Non, 0))                                 \
  E(Crochet, L, 356, Cardinal, IdentEtablissementVS, EtablissementZYV)

// Their common end from the preferred subject (at offset Off) to the shortened days.
#define NV_PROFESSEUR_FIN_ZYV(E, L, Off)                                                                           \
  E(Champ, L, Off, Cardinal, IdentMatierePref, NumeroMatierePref, Ident(Matiere, Oui, Oui, R::MatiereVide(c)))    \
  E(Ignore, L, (Off) + 4, Booleen, AccepteSMS)                                                                     \
  E(Bourrage, L, (Off) + 5, 3)                                                                                     \
  E(Ignore, L, (Off) + 8, Cardinal, JoursEcourtesAuPlusTotGarantis)                                                \
  E(Ignore, L, (Off) + 12, Cardinal, NombreHeuresEcourteesAuPlusTot)                                               \
  E(Ignore, L, (Off) + 16, Cardinal, JoursEcourtesAuPlusTardGarantis)                                              \
  E(Ignore, L, (Off) + 20, Cardinal, NombreHeuresEcourteesAuPlusTard)
// clang-format on

NV_STOCKAGE(Professeur)

}  // namespace nv
