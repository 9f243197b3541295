// The "PARAM" section of the product base: the choice by version, the current order of the blocks,
// and the older record of the bases before 16.
//
// The older record (little-endian; Real an 8-byte double; ShortString[n] a length byte and n bytes of
// ANSI text; "string" and "sub-block" the formatter's forms; V the version of the file), field by field
// with no gap:
//    1   1  base consultable (not kept)              33    1  spread courses over the week
//    2  16  reserved                                 34    4  soft unavailabilities not to apply: bits
//    3      consultation: major < 14 password 1             11 class, 12 teacher, 13 room, 14 course
//           (ShortString[15]), features of mode 1    35      relaxations: 196 bytes before 14.0.99,
//           (24 bytes), password 2, features of            else 208 (anciens_assouplissements_zyv.h)
//           mode 2; major 14 the same with 28-byte  36    2  gaps around half board (teachers, classes)
//           features; from 15 four 28-byte images   37    7  MEF conformity, GEP service (4), PROECO,
//    4   1  unused                                          GEP import version
//    5  28  reserved                                 38    1  services without discipline
//    6   1  unused                                   39    1  unavailabilities in the distribution
//    7   4  sequences per day                        40   16  total DGH, total HS (Real)
//    8   4  places per sequence                      41    8  pupils per class, per group
//    9   8  sequence duration (Real)                 42    8  by pupils (1), pupil resources shown (1),
//   10   4  days per week (not kept)                        2 unused, rank (4)
//   11   4  first day of the week                    43    8  default teacher share (Real)
//   12   4  number of weeks                          44    2  show sequences, teacher's discipline
//   13   8  first date                               45      before 14.0.99 weeks A and B (ShortString
//   14   8  last date                                       [10] each), 7 extraction labels (ShortString
//   15   7  working days                                    [30] each); else "LIBL"'s week labels and 7
//   16  16  free half-days: 2 rows of 7 flags and             extraction labels
//           an unused byte                           46      hour labels, start then end, places per
//   17 5900 half board: active, distribution, 2              day + 1 each: hour (Real), 2 flags, 6 unused
//           unused, start, end (4 each), 4 services  47      per sequence of the day: code ShortString
//           of 1472 bytes (start, end, headcount,            [3] and 2 display flags
//           364 fillings, active, 3 unused)          48      "PTA"'s backup and archive parts, single-
//   18   7  half-board days                                  user then client-server
//   19   4  breaks: 2 flags, 2 places                49      comment: ShortString[255] before 14.0.99,
//   20      "SIT" (by version)                               else string
//   21      establishment (4 bytes before 14.0.99,   50      "PID"'s logo settings of the older record
//           else string; not kept)                   51    1  meetings grouping (set)
//   22      frequency domains H, QZ1, QZ2: 3 × 7     52   16  forecast preferences: per class (1), hidden
//           bytes before 14.0.99, else 3 × 8                 columns (1), 6 unused, last retrieval (8)
//   23  16  frequency colours (4 × 4)                53      "PTA"'s marks-product export parts
//   24   1  frequencies active                       54    8  last SMS update
//   25  44  11 criterion weights                     55      HTML root file (string)
//   26 108  9 multi-calculation criteria             56    4  open half-days
//   27   1  group around half board                  57      closing days (jours_fermeture.h)
//   28   1  fortnight options (set)                  58      part naming: before 14.0.99 2 flags and 10
//   29   1  full hours in the afternoon                      ShortString[255]; else "RESS"'s first part
//   30  16  weight limits (4 × 4)                            (2 Boolean, 10 String, Boolean, String)
//   31   1  days to ignore (set)                     59      from 15.0.0.0: group naming as "RESS"'s
//   32   1  distribute half-board services                   second part (4 raw bytes, String)
//   60   8  from 13.0.2.0: DEP threshold (Real)      62    9  from 14.0.99.1: locked weeks (8), closing
//   61      from 14: a TLV property list (printing          automatic (1)
//           alert "Impression.DeclencherAlerte       63    1  from 15: continuous day
//           Impression", its limit "Impression.      64      "PID"'s logo picture of the older record
//           LimiteAlerteImpression")
//
// Counts that size what follows (hour labels, sequences) are checked against the bytes that remain
// before anything is allocated.
#include "storage/timetable/parametres_base_zyv.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "app/flux_tlv.h"
#include "app/proprietes.h"
#include "core/chaine_courte.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/parametres_base_donnee.h"
#include "model/params/blocs_parametres.h"
#include "model/params/flux_parametres.h"
#include "model/params/jours_fermeture.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"
#include "storage/timetable/anciens_assouplissements_zyv.h"
#include "storage/timetable/net_parametres_zyv.h"

namespace nv {

using parametres_internes::TLecteurParametres;

namespace {

constexpr const char* OrdreBlocs[] = {NomParametresProprietes,   NomParametresGrille,       NomParametresAnnee,
                                      NomParametresSite,         NomParametresPrevisionnel, NomParametresContact,
                                      NomParametresTachesAuto,   NomParametresGEP,          NomParametresConfiguration,
                                      NomParametresStatistiques, NomParametresCalculateur,  NomParametresIdentite,
                                      NomParametresLibelle,      NomParametresRessources};
// The same order restricted to the shared blocks: the section of a shared base stored alone.
constexpr const char* OrdreBlocsDrv[] = {NomParametresGrille, NomParametresAnnee, NomParametresPrevisionnel,
                                         NomParametresContact, NomParametresRessources};

// The parameter objects the older record sets directly.
struct TBlocsAnciens {
  TParametresGrille& Grille;
  TParametresAnnee& Annee;
  TParametresProprietes& Proprietes;
  TParametresCalculateur& Calculateur;
  TParametresStatistiques& Statistiques;
  TParametresGEP& GEP;
  TParametresPrevisionnel& Previsionnel;
  TParametresConfiguration& Configuration;
  TParametresRessources& Ressources;
};

template <class P>
P& BlocDeBase(TBaseXi* ABaseXi, const char* ANom) {
  P* bloc = BlocParametresDeClasse<P>(ABaseXi);
  if (!bloc)
    throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgParametresBaseAbsents, {ANom}))));
  return *bloc;
}

TBlocsAnciens BlocsAnciens(TBaseXi* ABaseXi) {
  return {BlocDeBase<TParametresGrille>(ABaseXi, NomParametresGrille),
          BlocDeBase<TParametresAnnee>(ABaseXi, NomParametresAnnee),
          BlocDeBase<TParametresProprietes>(ABaseXi, NomParametresProprietes),
          BlocDeBase<TParametresCalculateur>(ABaseXi, NomParametresCalculateur),
          BlocDeBase<TParametresStatistiques>(ABaseXi, NomParametresStatistiques),
          BlocDeBase<TParametresGEP>(ABaseXi, NomParametresGEP),
          BlocDeBase<TParametresPrevisionnel>(ABaseXi, NomParametresPrevisionnel),
          BlocDeBase<TParametresConfiguration>(ABaseXi, NomParametresConfiguration),
          BlocDeBase<TParametresRessources>(ABaseXi, NomParametresRessources)};
}

// The formatter raises on short reads for the scope, then gets its setting back.
class TAvecExceptions {
 public:
  explicit TAvecExceptions(IFormatter* AFormatter) : F(AFormatter), FAvant(AFormatter->GetWithExceptions()) {
    F->SetWithExceptions(true);
  }
  ~TAvecExceptions() { F->SetWithExceptions(FAvant); }
  TAvecExceptions(const TAvecExceptions&) = delete;
  TAvecExceptions& operator=(const TAvecExceptions&) = delete;

 private:
  IFormatter* F;
  bool FAvant;
};

TDictionnaireNetParametresBase* Blocs(TNetBase* ANetBase) {
  auto* donnee = ConversionDynamique<TNetDonneeParametresBase>(ANetBase->NetDonneeParNom(NomNetDonneeParametresBase));
  return donnee ? donnee->DictionnaireNetParametresBase() : nullptr;
}

TNetParametresBase* Bloc(TNetBase* ANetBase, const std::string& ANom) {
  TDictionnaireNetParametresBase* blocs = Blocs(ANetBase);
  TNetParametresBase* bloc = blocs ? blocs->GetParametre(ANom) : nullptr;
  if (!bloc)
    throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgParametresBaseAbsents, {ANom}))));
  return bloc;
}

template <class T>
T* BlocDe(TNetBase* ANetBase, const char* ANom) {
  auto* bloc = ConversionDynamique<T>(Bloc(ANetBase, ANom));
  if (!bloc)
    throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgParametresBaseAbsents, {ANom}))));
  return bloc;
}

bool Avant(const TypeVersion& V, uint32_t A, uint32_t B, uint32_t C, uint32_t D, int K) {
  return VersionInferieureA(V, A, B, C, D, K);
}

template <class T>
T Valeur(const uint8_t* AOctets, size_t AOffset) {
  T v{};
  std::memcpy(&v, AOctets + AOffset, sizeof v);
  return v;
}

// A run of raw bytes of the record.
std::vector<uint8_t> Octets(TLecteurParametres& ALecteur, size_t ATaille) {
  std::vector<uint8_t> octets(ATaille);
  if (ATaille) ALecteur.Brut(octets.data(), static_cast<int32_t>(ATaille));
  return octets;
}

std::string ChaineCourte(const std::vector<uint8_t>& AOctets, size_t AOffset, size_t ACapacite) {
  return ChaineCourteAnsiEnString(AOctets.data() + AOffset, ACapacite);
}

// The features of a mode from their 28-byte image (9 flags, 3 unused, 2 Cardinals, 5 flags, 3 unused),
// or from the older 24-byte one (without the last flag, which then takes the flag of the services).
TypeFonctionnalitesConsult Fonctionnalites(const std::vector<uint8_t>& r, size_t o, bool AAncienne,
                                           TypeFonctionnalitesConsult AValeur) {
  bool* premiers[] = {&AValeur.FStructuresTRMD,   &AValeur.FConseils,       &AValeur.FAutoriserModifImp,
                      &AValeur.FServices,         &AValeur.FAvecVSProf,     &AValeur.FAbsences,
                      &AValeur.FAvecMotifAbsProf, &AValeur.FAvecOngletProf, &AValeur.FAvecRencontre};
  for (size_t i = 0; i < 9; ++i) *premiers[i] = r[o + i] != 0;
  AValeur.FNbSemainesAvant = Valeur<uint32_t>(r.data(), o + 12);
  AValeur.FNbSemainesApres = Valeur<uint32_t>(r.data(), o + 16);
  bool* derniers[] = {&AValeur.FImpression, &AValeur.FDonneesPersonnellesProf, &AValeur.FDonneesPersonnellesEleve,
                      &AValeur.FAccesCourrierSMS, &AValeur.FAvecBilanZYV};
  for (size_t i = 0; i < (AAncienne ? 4u : 5u); ++i) *derniers[i] = r[o + 20 + i] != 0;
  if (AAncienne) AValeur.FAvecBilanZYV = AValeur.FServices;
  return AValeur;
}

TypeMotDePasseCrypte MotDePasseDImage(const std::vector<uint8_t>& r, size_t o) {
  TypeMotDePasseCrypte mdp;
  std::memcpy(mdp.FValeurCryptee.data(), r.data() + o, mdp.FValeurCryptee.size());
  return mdp;
}

void LireConsultation(TLecteurParametres& l, const TypeVersion& V, TParametresProprietes& p) {
  TypeMotDePasseCrypte mdp1, mdp2;
  TypeFonctionnalitesConsult f1, f2;
  const TypeFonctionnalitesConsult& courante1 = p.FonctionnalitesConsultationMode1();
  const TypeFonctionnalitesConsult& courante2 = p.FonctionnalitesConsultationMode2();
  if (V.NoVersion < 15) {
    const bool ancienne = V.NoVersion < 14;
    const size_t tailleF = ancienne ? 24 : 28;
    const std::vector<uint8_t> r = Octets(l, 2 * (16 + tailleF));
    mdp1 = MotDePasseCrypteDe(ChaineCourte(r, 0, 15));
    f1 = Fonctionnalites(r, 16, ancienne, courante1);
    mdp2 = MotDePasseCrypteDe(ChaineCourte(r, 16 + tailleF, 15));
    f2 = Fonctionnalites(r, 32 + tailleF, ancienne, courante2);
  } else {
    const std::vector<uint8_t> r = Octets(l, 4 * 28);
    mdp1 = MotDePasseDImage(r, 0);
    f1 = Fonctionnalites(r, 28, false, courante1);
    mdp2 = MotDePasseDImage(r, 56);
    f2 = Fonctionnalites(r, 84, false, courante2);
  }
  p.SetMotDePasseConsult(mdp1, 1);
  p.SetMotDePasseConsult(mdp2, 2);
  p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, f1);
  p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, f2);
}

void LireGrilleEtAnnee(TLecteurParametres& l, IFormatter* F, TNetBase* ANetBase, const TBlocsAnciens& b) {
  TParametresGrille& g = b.Grille;
  TParametresAnnee& a = b.Annee;
  const std::vector<uint8_t> r = Octets(l, 4 + 4 + 8 + 4 + 4 + 4 + 8 + 8);
  g.InitialiserSequencesParJour(Valeur<uint32_t>(r.data(), 0));
  g.InitialiserPlacesParSequence(Valeur<uint32_t>(r.data(), 4));
  g.InitialiserDureeSequence(TypeDuree::Create(Valeur<double>(r.data(), 8)));
  g.InitialiserPremierJourSemaine(Valeur<uint32_t>(r.data(), 20));
  a.SetNombreSemaines(Valeur<uint32_t>(r.data(), 24));
  a.SetPremiereEtDerniereDate(std::floor(Valeur<double>(r.data(), 28)), std::floor(Valeur<double>(r.data(), 36)), true);
  // Working days, free half-days, half board, half-board days, breaks.
  const std::vector<uint8_t> s = Octets(l, 7 + 16 + 5900 + 7 + 4);
  TypeJoursOuvres ouvres{};
  for (size_t j = 0; j < 7; ++j) ouvres[j] = s[j] != 0;
  TypeDemiJoursLibres libres{};
  for (size_t d = 0; d < 2; ++d)
    for (size_t j = 0; j < 7; ++j) libres[d][j] = s[7 + 8 * d + j] != 0;
  const uint8_t* dp = s.data() + 23;
  TypeDemiPension demiPension;
  demiPension.FActivation = dp[0] != 0;
  demiPension.FActivationRepartition = dp[1] != 0;
  demiPension.FDebutDemiPension = Valeur<uint32_t>(dp, 4);
  demiPension.FFinDemiPension = Valeur<uint32_t>(dp, 8);
  for (size_t k = 0; k < NombreServicesDemiPension; ++k) {
    const uint8_t* service = dp + 12 + 1472 * k;
    TypeServiceDemiPension& sdp = demiPension.FServices[k];
    sdp.FDebutService = Valeur<uint32_t>(service, 0);
    sdp.FFinService = Valeur<uint32_t>(service, 4);
    sdp.FEffectifService = Valeur<uint32_t>(service, 8);
    for (size_t semaine = 0; semaine < NombreSemainesRemplissage; ++semaine)
      for (size_t jour = 0; jour < NombreJoursHebdo; ++jour)
        sdp.FRemplissage[semaine][jour] = Valeur<uint32_t>(service, 12 + 4 * (semaine * NombreJoursHebdo + jour));
    sdp.FServiceActif = service[12 + 4 * 364] != 0;
  }
  TypeTableauJours concernes{};
  for (size_t j = 0; j < 7; ++j) concernes[j] = s[5923 + j] != 0;
  TypeInterClasse interClasse;
  interClasse.FActive[0] = s[5930] != 0;
  interClasse.FActive[1] = s[5931] != 0;
  interClasse.FPlace[0] = s[5932];
  interClasse.FPlace[1] = s[5933];
  g.InitialiserJoursOuvres(ouvres);
  g.InitialiserJoursLibres(libres);
  g.InitialiserDemiPension(demiPension);
  g.InitialiserJoursConcernesDemiPension(concernes);
  g.InitialiserInterClasse(interClasse);
  g.MettreAJourLesChampsCalcules();
  BlocDe<TNetParametresSite>(ANetBase, NomParametresSite)->Lire(F);
}

}  // namespace

namespace {

// Runs the reading of a section: a later version is refused before anything is read; any failure but a
// refusal becomes the reading error with its cause.
template <class FLecture>
bool LireSection(IFormatter* AFormatter, TNetBase* ANetBase, FLecture ALecture) {
  const TypeVersion V = ANetBase->GetVersion();
  if (!Avant(V, 16, 0, 4, 0, 3))
    throw EExceptionAbandonLecture(VersionUlterieure, NouvelleErreur(MsgErreurLectureParametresBase));
  TAvecExceptions exceptions(AFormatter);
  try {
    return ALecture(V);
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const Exception& e) {
    throw EExceptionLectureFichier(
        IPtr<IResultat>(NouvelleErreur(std::string(MsgErreurLectureParametresBase) + ": " + e.Message())));
  } catch (const std::exception& e) {
    throw EExceptionLectureFichier(
        IPtr<IResultat>(NouvelleErreur(std::string(MsgErreurLectureParametresBase) + ": " + e.what())));
  }
}

template <size_t N>
void LireBlocs(TNetBase* ANetBase, IFormatter* AFormatter, const char* const (&ANoms)[N]) {
  for (const char* nom : ANoms) Bloc(ANetBase, nom)->Lire(AFormatter);
}

template <size_t N>
void EcrireBlocs(TNetBase* ANetBase, IFormatter* AFormatter, const char* const (&ANoms)[N]) {
  TAvecExceptions exceptions(AFormatter);
  for (const char* nom : ANoms) Bloc(ANetBase, nom)->Ecrire(AFormatter);
}

}  // namespace

bool LireParametresBaseSelonVersion(IFormatter* AFormatter, TNetBase* ANetBase) {
  return LireSection(AFormatter, ANetBase, [&](const TypeVersion& V) {
    if (auto* p = BlocParametresDeClasse<TParametresProprietes>(ANetBase->BaseXi())) p->SetParametreVersion(V);
    return V.NoVersion < 16 ? LireAnciensParametresBase(ANetBase, AFormatter)
                            : LireParametresBaseActuels(ANetBase, AFormatter);
  });
}

bool LireParametresBaseActuels(TNetBase* ANetBase, IFormatter* AFormatter) {
  LireBlocs(ANetBase, AFormatter, OrdreBlocs);
  return true;
}

bool EcrireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase) {
  EcrireBlocs(ANetBase, AFormatter, OrdreBlocs);
  return true;
}

bool LireParametresBaseDrv(IFormatter* AFormatter, TNetBase* ANetBase) {
  return LireSection(AFormatter, ANetBase, [&](const TypeVersion&) {
    LireBlocs(ANetBase, AFormatter, OrdreBlocsDrv);
    return true;
  });
}

bool EcrireParametresBaseDrv(IFormatter* AFormatter, TNetBase* ANetBase) {
  EcrireBlocs(ANetBase, AFormatter, OrdreBlocsDrv);
  return true;
}

namespace {

// 22 to 24: the frequency domains H, QZ1 and QZ2, their colours and whether they are active.
void LireFrequences(TLecteurParametres& l, bool AAvant14099, TParametresAnnee& AAnnee) {
  TypeDomainesFrequences domaines{};
  const size_t taille = AAvant14099 ? 7 : 8;
  const std::vector<uint8_t> r = Octets(l, 3 * taille + 16 + 1);
  for (size_t k = 0; k < 3; ++k) {
    uint64_t valeur = 0;
    std::memcpy(&valeur, r.data() + taille * k, taille);
    domaines[k] = TypeDomaine::DepuisValeur(valeur);
  }
  TypeCouleursFrequences couleurs{};
  for (size_t k = 0; k < 4; ++k) couleurs[k] = Valeur<TColor>(r.data(), 3 * taille + 4 * k);
  AAnnee.InitialiserFrequences(domaines, couleurs, r[3 * taille + 16] != 0);
}

// 25 to 34: the calculator's criteria and options, the full hours of the afternoon, the soft
// unavailabilities not to apply.
void LireCalculateur(TLecteurParametres& l, const TBlocsAnciens& b) {
  TParametresCalculateur& c = b.Calculateur;
  const std::vector<uint8_t> r = Octets(l, 44 + 108 + 1 + 1 + 1 + 16 + 1 + 1 + 1 + 4);
  TypeOptions options{};
  for (size_t k = 0; k < NombreGenresOption; ++k) options.Elements[k] = Valeur<int32_t>(r.data(), 4 * k);
  c.SetOptionsCalcul(options);
  TypeOptionsMultiCalcul multi{};
  for (size_t k = 0; k < NombreCriteresMultiCalcul; ++k)
    multi[k] = {Valeur<int32_t>(r.data(), 44 + 12 * k), Valeur<int32_t>(r.data(), 48 + 12 * k),
                Valeur<int32_t>(r.data(), 52 + 12 * k)};
  c.SetOptionsMultiCalcul(multi);
  c.SetRegrouperAutourDemiPension(r[152] != 0);
  c.SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(r[153]));
  b.Grille.SetAvecHeuresPleinesApresMidi(r[154] != 0);
  c.SetInfosPoids({Valeur<uint32_t>(r.data(), 155), Valeur<uint32_t>(r.data(), 159), Valeur<uint32_t>(r.data(), 163),
                   Valeur<uint32_t>(r.data(), 167)});
  c.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(r[171]));
  c.SetRepartitionServicesDP(r[172] != 0);
  c.SetEtalerCoursSurSemaine_Optim(r[173] != 0);
  const uint32_t drapeaux = Valeur<uint32_t>(r.data(), 174);
  TypeDiagnostics indisponibilites;
  const TypeDiagnostic souples[] = {
      TypeDiagnostic::DiagIndisponibiliteSoupleClasse, TypeDiagnostic::DiagIndisponibiliteSoupleProf,
      TypeDiagnostic::DiagIndisponibiliteSoupleSalle, TypeDiagnostic::DiagIndisponibiliteSoupleCours};
  for (size_t k = 0; k < 4; ++k)
    if (drapeaux >> (11 + k) & 1u) indisponibilites.Inclure(souples[k]);
  c.SetIndispANePasAppliquer(indisponibilites);
}

// 35: the relaxations and the most constraints per resource, in the older layout of the version.
void LireAssouplissements(IFormatter* AFormatter, bool AAvant14099, TParametresCalculateur& c) {
  uint32_t maximum = 0;
  TypeTableauAssouplissements assouplissements = c.Assouplissements();
  if (AAvant14099)
    TOldParametresAssouplissements::LireV14(AFormatter, maximum, assouplissements);
  else
    TOldParametresAssouplissements::LireV15(AFormatter, maximum, assouplissements);
  c.SetMaxContraintesParRessource(maximum);
  c.SetAssouplissements(assouplissements);
}

// 36 to 44: the gaps around half board, the GEP settings, the forecast's totals and defaults, the
// pupils' display, the default teacher share.
void LireStatistiquesEtConfiguration(TLecteurParametres& l, const TBlocsAnciens& b) {
  const std::vector<uint8_t> r = Octets(l, 2 + 7 + 1 + 1 + 16 + 8 + 8 + 8 + 2);
  b.Statistiques.SetCompterTrousAutourDPProf(r[0] != 0);
  b.Statistiques.SetCompterTrousAutourDPClasse(r[1] != 0);
  TParametresGEP& gep = b.GEP;
  gep.SetConformiteMEFSDepuisGEP(r[2] != 0);
  gep.SetNumeroServiceGEPAGenerer(Valeur<uint32_t>(r.data(), 3));
  gep.SetBaseCreeeAPartirDePROECO(r[7] != 0);
  gep.SetVersionImportGEP(static_cast<TypeVersionImportGEP>(r[8]));
  TParametresPrevisionnel& prev = b.Previsionnel;
  prev.SetAffecterServicesSansDiscipline(r[9] != 0);
  prev.SetTenirCompteIndisposRepartition(r[10] != 0);
  prev.SetTotalDGH(Valeur<double>(r.data(), 11));
  prev.SetTotalHS(Valeur<double>(r.data(), 19));
  prev.SetNombreElevesParClasseParDefaut(Valeur<uint32_t>(r.data(), 27));
  prev.SetNombreElevesParGroupeParDefaut(Valeur<uint32_t>(r.data(), 31));
  TParametresConfiguration& conf = b.Configuration;
  conf.SetGestionParEleves(r[35] != 0);
  conf.SetGenreAffichageRessourceEleve(static_cast<TypeGenreAffichageRessourceEleve>(r[36]));
  conf.SetRangRessourceEleve(Valeur<int32_t>(r.data(), 39));
  b.Ressources.SetValeurQuotiteProfesseurParDefaut(Valeur<double>(r.data(), 43));
  conf.SetAfficherSequences(r[51] != 0);
  conf.SetDisciplineProfesseurAffichee(r[52] != 0);
}

// 51 and 52: the meetings grouping and the forecast preferences.
void LireRencontresEtPreferences(TLecteurParametres& l, const TBlocsAnciens& b) {
  const std::vector<uint8_t> r = Octets(l, 1 + 16);
  b.Calculateur.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(r[0]));
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = r[1] != 0;
  preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(r[2]);
  preferences.DateDerniereRecup = Valeur<double>(r.data(), 9);
  b.Previsionnel.SetPreferencesPrev(preferences);
}

// 58 and 59: the naming of the generated parts and, from 15.0.0.0, of the generated groups.
void LireNommages(TLecteurParametres& l, const TypeVersion& V, bool AAvant14099, TParametresRessources& ress) {
  TypeNommagePartie n = ress.NommagePartiesGenerees();
  std::string* textes[] = {&n.FPrefixeStd,
                           &n.FPrefixeDedoublement,
                           &n.FNomPartieFille,
                           &n.FNomPartieGarcon,
                           &n.FNomPartie1Tiers,
                           &n.FNomPartie2Tiers,
                           &n.FPartitionDedoublement,
                           &n.FPartitionUnTiersDeuxTiers,
                           &n.FPartitionGarconsFilles,
                           &n.FPartitionArbitraire};
  if (AAvant14099) {
    const std::vector<uint8_t> r = Octets(l, 2 + 10 * 256);
    n.FPrefixerAvecClasse = r[0] != 0;
    n.FPrefixerAvecMatiere = r[1] != 0;
    for (size_t k = 0; k < 10; ++k) *textes[k] = ChaineCourte(r, 2 + 256 * k, 255);
    n.FPrefixerPartiesDblAvecClasse = n.FPrefixerAvecClasse;
  } else {
    n.FPrefixerAvecClasse = l.Booleen();
    n.FPrefixerAvecMatiere = l.Booleen();
    for (std::string* texte : textes) *texte = l.Chaine();
    n.FPrefixerPartiesDblAvecClasse = l.Booleen();
    n.FSuffixePartiesDbl = l.Chaine();
  }
  ress.SetNommagePartiesGenerees(n);
  if (!Avant(V, 15, 0, 0, 0, 4)) {
    TypeNommageGroupe groupe;
    const std::vector<uint8_t> motif = Octets(l, 4);
    for (size_t i = 0; i < 4; ++i) groupe.PatternNom[i] = static_cast<TEnumOptionsNomGroupe>(motif[i]);
    groupe.SuffixeNom = l.Chaine();
    ress.SetNommageGroupesGeneres(groupe);
  }
}

// 61: the printing alert and its limit from the TLV property list (false when the list cannot be read).
bool LireAlerteImpression(IFormatter* AFormatter, TParametresConfiguration& AConfiguration) {
  TStream* flux = AFormatter->GetStream();
  try {
    if (!flux) throw EReadError(MsgErreurLectureFlux);
    TProprietes proprietes;
    TSauvegardeurTLV::LireTLV(proprietes, *flux);
    if (proprietes.ProprieteExiste("Impression.DeclencherAlerteImpression"))
      AConfiguration.SetDeclencherAlerteImpression(proprietes.Get("Impression.DeclencherAlerteImpression", false));
    if (proprietes.ProprieteExiste("Impression.LimiteAlerteImpression"))
      AConfiguration.SetLimiteAlerteImpression(proprietes.Get("Impression.LimiteAlerteImpression", int32_t{0}));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// 62: the locked weeks and their automatic closing.
void LireVerrouSemaines(TLecteurParametres& l, TParametresProprietes& AProprietes) {
  const std::vector<uint8_t> r = Octets(l, 9);
  TypeParametresVerrouSemaines verrou;
  verrou.FDomaineVerrouillage = TypeDomaine::DepuisValeur(Valeur<uint64_t>(r.data(), 0));
  verrou.FClotureAutomatique = r[8] != 0;
  AProprietes.SetParamsVerrouSemaines(verrou);
}

}  // namespace

bool LireAnciensParametresBase(TNetBase* ANetBase, IFormatter* AFormatter) {
  const TBlocsAnciens b = BlocsAnciens(ANetBase->BaseXi());
  const TypeVersion V = ANetBase->GetVersion();
  if (!InitialiserParametresNouvelleBaseZYV(ANetBase->BaseXi()))
    throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgParametresBaseAbsents, {"ZYV"}))));
  b.Proprietes.SetParametreVersion(V);
  TLecteurParametres l(AFormatter);
  const bool avant14099 = Avant(V, 14, 0, 99, 0, 3);

  // 1 to 6
  Octets(l, 1 + 16);
  LireConsultation(l, V, b.Proprietes);
  Octets(l, 1 + 28 + 1);
  // 7 to 20
  LireGrilleEtAnnee(l, AFormatter, ANetBase, b);
  // 21 to 24
  if (avant14099)
    Octets(l, 4);
  else
    (void)l.Chaine();
  LireFrequences(l, avant14099, b.Annee);
  // 25 to 34
  LireCalculateur(l, b);
  // 35
  LireAssouplissements(AFormatter, avant14099, b.Calculateur);
  // 36 to 44
  LireStatistiquesEtConfiguration(l, b);
  // 45 to 47
  auto* netLibelle = BlocDe<TNetParametresLibelle>(ANetBase, NomParametresLibelle);
  netLibelle->LireAnciensLibellesAvant1600(AFormatter, avant14099);
  netLibelle->LireAnciensHorairesEtSequencesAvant1600(AFormatter);
  // 48
  auto* netTaches = BlocDe<TNetParametresTachesAuto>(ANetBase, NomParametresTachesAuto);
  for (bool copie : {false, true}) {
    netTaches->LireParametresSauvegarde(AFormatter, copie, V);
    netTaches->LireParametresArchivage(AFormatter, copie, V);
  }
  // 49
  if (avant14099)
    b.Configuration.SetCommentaireBase(ChaineCourte(Octets(l, 256), 0, 255));
  else
    b.Configuration.SetCommentaireBase(l.Chaine());
  // 50
  auto* netIdentite = BlocDe<TNetParametresIdentite>(ANetBase, NomParametresIdentite);
  if (!netIdentite->LireInfosLogoAvant1600(AFormatter, V)) return false;
  // 51 to 57
  LireRencontresEtPreferences(l, b);
  for (bool copie : {false, true}) netTaches->LireParametresExportTamBrix(AFormatter, copie, V);
  b.Proprietes.SetDateMAJSMS(l.DateTime());
  b.Proprietes.SetFichierRacineHTML(l.Chaine());
  b.Annee.SetNbDemiJourneesOuvrees(l.Entier());
  {
    UniqueObjet<TArrayDemiJourOfTDateTime> jours(Creer<TArrayDemiJourOfTDateTime>());
    jours->Lire(AFormatter);
    b.Annee.InitialiserJoursFermeture(*jours);
  }
  // 58, 59
  LireNommages(l, V, avant14099, b.Ressources);
  // 60 to 64
  if (!Avant(V, 13, 0, 2, 0, 4)) b.Proprietes.SetValeurSeuilDEP(l.Double());
  if (V.NoVersion >= 14 && !LireAlerteImpression(AFormatter, b.Configuration)) return false;
  if (!Avant(V, 14, 0, 99, 1, 4)) LireVerrouSemaines(l, b.Proprietes);
  if (V.NoVersion >= 15) b.Grille.SetJourneeContinue(Octets(l, 1)[0] != 0);
  return netIdentite->LireBitmapLogoAvant1600(AFormatter);
}

}  // namespace nv
