// The blacklist's tables, lists and scores.
#include "net/transport/blacklist.h"

#include <algorithm>
#include <limits>

#include "core/adresses.h"
#include "core/comparateurs.h"
#include "core/horloge.h"
#include "net/transport/internal/index_fonction.h"
#include "net/transport/internal/tables_blacklist.h"

namespace nv {

using internal::Comparer;
using internal::TIndexParFonction;
using internal::TypeEvenementBlackListe;
using internal::TypePrivilegeIP;
using internal::TypeScoreIP;
using internal::TypeScoreMachine;

namespace {

template <class T>
int ComparerAdresse(const T& A, const T& B) {
  if (int c = Comparer(A.IP_1, B.IP_1)) return c;
  if (int c = Comparer(A.IP_2, B.IP_2)) return c;
  if (int c = Comparer(A.IP_3, B.IP_3)) return c;
  return Comparer(A.IP_4, B.IP_4);
}

int EvenementParNom(const TypeEvenementBlackListe& A, const TypeEvenementBlackListe& B, int32_t) {
  return ComparerTextesLocale(A.NomEvenement.VersChaine(), B.NomEvenement.VersChaine(), false);
}

int PrivilegeParDebut(const TypePrivilegeIP& A, const TypePrivilegeIP& B, int32_t) {
  if (int c = Comparer(A.Privilege, B.Privilege)) return c;
  if (int c = Comparer(A.Interdiction, B.Interdiction)) return c;
  if (int c = Comparer(A.Debut, B.Debut)) return c;
  return ComparerAdresse(A, B);
}

int PrivilegeParFin(const TypePrivilegeIP& A, const TypePrivilegeIP& B, int32_t) {
  if (int c = Comparer(A.Privilege, B.Privilege)) return c;
  if (int c = Comparer(A.Interdiction, B.Interdiction)) return c;
  if (int c = Comparer(A.Fin, B.Fin)) return c;
  return ComparerAdresse(A, B);
}

int PrivilegeParGenre(const TypePrivilegeIP& A, const TypePrivilegeIP& B, int32_t) {
  return Comparer(A.Privilege, B.Privilege);
}

int PrivilegeParForme(const TypePrivilegeIP& A, const TypePrivilegeIP& B, int32_t) {
  if (int c = Comparer(A.Debut, B.Debut)) return c;
  if (int c = Comparer(A.Fin, B.Fin)) return c;
  return ComparerAdresse(A, B);
}

int ScoreIPParAdresse(const TypeScoreIP& A, const TypeScoreIP& B, int32_t) { return ComparerAdresse(A, B); }

template <class T>
int ScoreParDate(const T& A, const T& B, int32_t) {
  if (int c = Comparer(A.DateDeDernierEvenement, B.DateDeDernierEvenement)) return c;
  return Comparer(A.Sequence, B.Sequence);
}

int MachineParIdentifiant(const TypeScoreMachine& A, const TypeScoreMachine& B, int32_t) {
  return ComparerTextesLocale(A.IdentifiantMachine.VersChaine(), B.IdentifiantMachine.VersChaine(), false);
}

template <class T>
void Affecter(T& ARecord, const TypeAdresseIP& A) {
  ARecord.IP_1 = A.A1;
  ARecord.IP_2 = A.A2;
  ARecord.IP_3 = A.A3;
  ARecord.IP_4 = A.A4;
}

template <class T>
TypeAdresseIP AdresseDe(const T& ARecord) {
  return {ARecord.IP_1, ARecord.IP_2, ARecord.IP_3, ARecord.IP_4};
}

// The point rule: points added (saturating) or taken off (never below 0), then the blacklist state
// from the limit.
template <class T>
void AppliquerRegle(T& ARecord, uint32_t AValeur, bool AAjouter, uint32_t ALimite) {
  uint32_t& p = ARecord.PointBlackList;
  if (AAjouter)
    p = p > std::numeric_limits<uint32_t>::max() - AValeur ? std::numeric_limits<uint32_t>::max() : p + AValeur;
  else
    p = p > AValeur ? p - AValeur : 0;
  if (p >= ALimite) {
    ARecord.EnBlacklist = true;
    ++ARecord.NombreEntreeEnBlackList;
  } else {
    ARecord.EnBlacklist = false;
  }
}

// The kernel tables answer through their comparison indexes.
TIndexXi* Index(TXi& ATable, int32_t ANumero) { return ATable.IndexParNumero(ANumero); }

}  // namespace

// --- Tables ---

namespace internal {

TXiEvenementsBlackListe::TXiEvenementsBlackListe() {
  new TIndexParFonction<TypeEvenementBlackListe>(*this, 1, true, &EvenementParNom);
}

TXiPrivilegesIP::TXiPrivilegesIP() {
  new TIndexParFonction<TypePrivilegeIP>(*this, 1, false, &PrivilegeParDebut);
  new TIndexParFonction<TypePrivilegeIP>(*this, 2, false, &PrivilegeParFin);
  new TIndexParFonction<TypePrivilegeIP>(*this, 3, false, &PrivilegeParGenre);
  new TIndexParFonction<TypePrivilegeIP>(*this, 4, false, &PrivilegeParForme);
}

TXiScoresIP::TXiScoresIP() {
  new TIndexParFonction<TypeScoreIP>(*this, 1, true, &ScoreIPParAdresse);
  new TIndexParFonction<TypeScoreIP>(*this, 2, false, &ScoreParDate<TypeScoreIP>);
}

TXiScoresMachine::TXiScoresMachine() {
  new TIndexParFonction<TypeScoreMachine>(*this, 1, true, &MachineParIdentifiant);
  new TIndexParFonction<TypeScoreMachine>(*this, 2, false, &ScoreParDate<TypeScoreMachine>);
}

}  // namespace internal

// --- Addresses ---

bool AdresseIPValide(const std::string& AIp) { return TIPAddress::Parse(AIp) != nullptr; }

void DecomposerAdresseIP(const std::string& AIp, uint32_t& A1, uint32_t& A2, uint32_t& A3, uint32_t& A4) {
  uint8_t o1 = 0, o2 = 0, o3 = 0, o4 = 0;
  TIPAddress::Parse(AIp, o1, o2, o3, o4);
  A1 = o1;
  A2 = o2;
  A3 = o3;
  A4 = o4;
}

TypeAdresseIP DecomposerAdresseIP(const std::string& AIp) {
  TypeAdresseIP a;
  DecomposerAdresseIP(AIp, a.A1, a.A2, a.A3, a.A4);
  return a;
}

int ComparerAdressesIP(const TypeAdresseIP& A, const TypeAdresseIP& R) {
  const uint32_t a[4] = {A.A1, A.A2, A.A3, A.A4};
  const uint32_t r[4] = {R.A1, R.A2, R.A3, R.A4};
  for (int i = 0; i < 4; ++i) {
    if (a[i] > r[i]) return 0;
    if (a[i] < r[i]) return 1;
  }
  return 2;
}

// --- The blacklist ---

TClassBlackListageClientServeur::TClassBlackListageClientServeur()
    : FEvenements(Creer<internal::TXiEvenementsBlackListe>()),
      FPrivileges(Creer<internal::TXiPrivilegesIP>()),
      FScoresIP(Creer<internal::TXiScoresIP>()),
      FScoresMachine(Creer<internal::TXiScoresMachine>()) {}

TClassBlackListageClientServeur::~TClassBlackListageClientServeur() = default;

TDateTime TClassBlackListageClientServeur::Maintenant() const { return FHorloge(); }

void TClassBlackListageClientServeur::DeclarerEvenement(const std::string& ANomEvenement, bool AMachine, bool AIp,
                                                        uint32_t AMalus, uint32_t ABonus) {
  TypeEvenementBlackListe e;
  e.NomEvenement = ANomEvenement;
  e.Machine = AMachine;
  e.Ip = AIp;
  e.Malus = AMalus;
  e.Bonus = ABonus;
  const uint32_t numero = Index(*FEvenements, 1)->TrouverNumero_(&e, 0);
  if (numero != 0 && FEvenements->Get(numero).NomEvenement.EgalChaine(ANomEvenement))
    FEvenements->ModifierArticle(numero, e);
  else
    FEvenements->CreerArticle(e);  // a name equal to another ignoring case is refused by the index
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenement(const std::string& ANomEvenement,
                                                                   const std::string& AIp,
                                                                   const std::string& AIdentifiantMachine,
                                                                   bool AEchec) {
  TypeEvenementBlackListe masque;
  masque.NomEvenement = ANomEvenement;
  const uint32_t numero = Index(*FEvenements, 1)->TrouverNumero_(&masque, 0);
  if (numero == 0) return;
  const TypeEvenementBlackListe e = FEvenements->Get(numero);
  if (!e.NomEvenement.EgalChaine(ANomEvenement)) return;
  const TypeAdresseIP a = DecomposerAdresseIP(AIp);
  const bool entree = AEchec ? AppliquerPoints(a, AIdentifiantMachine, e.Malus, true)
                             : AppliquerPoints(a, AIdentifiantMachine, e.Bonus, false);
  if (!entree || !FSurEntreeBlackListeIP) return;
  bool enBlacklist = false;
  uint32_t points = 0, entrees = 0;
  ScoreIP(a, enBlacklist, points, entrees);
  FSurEntreeBlackListeIP(
      std::to_string(a.A1) + "." + std::to_string(a.A2) + "." + std::to_string(a.A3) + "." + std::to_string(a.A4),
      ANomEvenement, points);
}

bool TClassBlackListageClientServeur::AutoriserEvenement(const std::string& AIp, const std::string&) {
  return AutoriserAdresse(DecomposerAdresseIP(AIp));
}

bool TClassBlackListageClientServeur::AutoriserAdresse(const TypeAdresseIP& A) {
  if (EstAdressePrivilegiee(A)) return true;
  if (FGererParInterdiction) return !EstAdresseInterdite(A) && !EstEnBlackListe(A);
  return EstAdresseControlee(A) && !EstEnBlackListe(A);
}

// --- Lists ---

void TClassBlackListageClientServeur::MarquerPrefiltre(int APosition, uint32_t ADe, uint32_t AA, uint32_t AGenre) {
  if (AGenre >= NombreGenresAdresse) return;
  for (uint32_t v = ADe; v <= AA && v <= 255; ++v) TableHashCodingIP[APosition - 1][v][AGenre] = true;
}

void TClassBlackListageClientServeur::AutorisationIP(const std::string& AIP,
                                                     TypeParametreSecuriteClientServeur APrivilege) {
  const TypeAdresseIP a = DecomposerAdresseIP(AIP);
  TypePrivilegeIP p;
  Affecter(p, a);
  p.Debut = true;
  p.Fin = true;
  p.Privilege = APrivilege;
  p.Interdiction = 1;
  FPrivileges->CreerArticle(p);
  const uint32_t octets[4] = {a.A1, a.A2, a.A3, a.A4};
  for (int k = 1; k <= 4; ++k) MarquerPrefiltre(k, octets[k - 1], octets[k - 1], APrivilege);
}

void TClassBlackListageClientServeur::AutorisationPlageIP(const std::string& AIPDebut, const std::string& AIPFin,
                                                          TypeParametreSecuriteClientServeur APrivilege) {
  TypeAdresseIP debut = DecomposerAdresseIP(AIPDebut);
  TypeAdresseIP fin = DecomposerAdresseIP(AIPFin);
  if (ComparerAdressesIP(debut, fin) == 0) std::swap(debut, fin);
  TypePrivilegeIP f;
  Affecter(f, fin);
  f.Fin = true;
  f.Privilege = APrivilege;
  const uint32_t numeroFin = FPrivileges->CreerArticle_Untyped(&f);
  TypePrivilegeIP d;
  Affecter(d, debut);
  d.Debut = true;
  d.Privilege = APrivilege;
  d.Interdiction = 1;
  d.NumeroFinIntervalle = numeroFin;
  FPrivileges->CreerArticle(d);
  // The common octets exactly, the first differing one between the bounds, any value after it.
  const uint32_t bd[4] = {debut.A1, debut.A2, debut.A3, debut.A4};
  const uint32_t bf[4] = {fin.A1, fin.A2, fin.A3, fin.A4};
  bool differe = false;
  for (int k = 1; k <= 4; ++k) {
    if (differe)
      MarquerPrefiltre(k, 0, 255, APrivilege);
    else
      MarquerPrefiltre(k, bd[k - 1], bf[k - 1], APrivilege);
    differe = differe || bd[k - 1] != bf[k - 1];
  }
}

void TClassBlackListageClientServeur::InterdictionApplication(TypeParametreSecuriteClientServeur APrivilege,
                                                              TypeParametreSecuriteClientServeur AInterdiction) {
  TypePrivilegeIP p;
  p.Privilege = APrivilege;
  p.Interdiction = AInterdiction;
  FPrivileges->CreerArticle(p);
}

void TClassBlackListageClientServeur::EffacerIP() {
  std::fill(&TableHashCodingIP[0][0][0], &TableHashCodingIP[0][0][0] + sizeof TableHashCodingIP, false);
  for (uint32_t numero : Index(*FPrivileges, 1)->NumerosArticles()) FPrivileges->DetruireArticle(numero);
}

bool TClassBlackListageClientServeur::Prefiltre(const TypeAdresseIP& A, uint32_t AGenre) const {
  if (AGenre >= NombreGenresAdresse || A.A1 > 255 || A.A2 > 255 || A.A3 > 255 || A.A4 > 255) return false;
  return TableHashCodingIP[0][A.A1][AGenre] && TableHashCodingIP[1][A.A2][AGenre] &&
         TableHashCodingIP[2][A.A3][AGenre] && TableHashCodingIP[3][A.A4][AGenre];
}

bool TClassBlackListageClientServeur::Prefiltre(int APosition, uint32_t AOctet,
                                                TypeParametreSecuriteClientServeur AGenre) const {
  if (APosition < 1 || APosition > 4 || AOctet > 255 || AGenre >= NombreGenresAdresse) return false;
  return TableHashCodingIP[APosition - 1][AOctet][AGenre];
}

bool TClassBlackListageClientServeur::AdresseDeclareePourPrivilege(const TypeAdresseIP& A, uint32_t AGenre) {
  TIndexXi* index = Index(*FPrivileges, 1);
  TypePrivilegeIP cle;
  Affecter(cle, A);
  cle.Privilege = AGenre;
  cle.Interdiction = 1;
  cle.Debut = true;
  if (index->TrouverNumero_(&cle, 0) != 0) return true;
  // The range starts of this kind before A, each with its end.
  TypePrivilegeIP premier;
  premier.Privilege = AGenre;
  for (uint32_t rang = index->RangArticle(&premier, 0, 0);; ++rang) {
    const uint32_t numero = index->NumeroDuRang(rang);
    if (numero == 0) break;
    const TypePrivilegeIP p = FPrivileges->Get(numero);
    if (p.Privilege != AGenre) break;
    if (p.NumeroFinIntervalle == 0 || ComparerAdressesIP(A, AdresseDe(p)) != 0) continue;
    TypePrivilegeIP fin;
    if (FPrivileges->TryGet(p.NumeroFinIntervalle, fin) && ComparerAdressesIP(A, AdresseDe(fin)) != 0) return true;
  }
  return false;
}

bool TClassBlackListageClientServeur::VerifierPrivilegeAdresse(const TypeAdresseIP& A, uint32_t AGenre) {
  if (AGenre == ParametreSecuriteClientServeur_AdresseControlee && FGererParInterdiction) return true;
  if (AGenre == ParametreSecuriteClientServeur_AdresseInderdite && !FGererParInterdiction) return true;
  return Prefiltre(A, AGenre) && AdresseDeclareePourPrivilege(A, AGenre);
}

bool TClassBlackListageClientServeur::EstUneIPAutoriseePourApplication(const std::string& AIp,
                                                                       TypeParametreSecuriteClientServeur AGenre) {
  if (!FFiltrageDesApplications) return true;
  const TypeAdresseIP a = DecomposerAdresseIP(AIp);
  bool resultat = true;
  if (AGenre == ParametreSecuriteClientServeur_AdresseServeurHttp ||
      AGenre == ParametreSecuriteClientServeur_AdresseRelais)
    resultat = VerifierPrivilegeAdresse(a, AGenre);
  if (AGenre != ParametreSecuriteClientServeur_AdresseClient || !resultat) return resultat;
  // The application bans come first in index 4 (address 0.0.0.0, neither start nor end).
  TIndexXi* index = Index(*FPrivileges, 4);
  for (uint32_t rang = 1;; ++rang) {
    const uint32_t numero = index->NumeroDuRang(rang);
    if (numero == 0) break;
    const TypePrivilegeIP p = FPrivileges->Get(numero);
    if (p.Debut || p.Fin || p.IP_1 != 0 || p.IP_2 != 0 || p.IP_3 != 0 || p.IP_4 != 0) break;
    if (p.Interdiction == ParametreSecuriteClientServeur_AdresseClient && VerifierPrivilegeAdresse(a, p.Privilege))
      return false;
  }
  return true;
}

bool TClassBlackListageClientServeur::EstUneIPServeurAutorise(const std::string& AIp) {
  return EstUneIPAutoriseePourApplication(AIp, ParametreSecuriteClientServeur_AdresseServeur);
}
bool TClassBlackListageClientServeur::EstUneIPServeurHttpAutorise(const std::string& AIp) {
  return EstUneIPAutoriseePourApplication(AIp, ParametreSecuriteClientServeur_AdresseServeurHttp);
}
bool TClassBlackListageClientServeur::EstUneIPRelaisAutorise(const std::string& AIp) {
  return EstUneIPAutoriseePourApplication(AIp, ParametreSecuriteClientServeur_AdresseRelais);
}
bool TClassBlackListageClientServeur::EstUneIPServiceWebAutorise(const std::string& AIp) {
  return EstUneIPAutoriseePourApplication(AIp, ParametreSecuriteClientServeur_AdresseServiceWeb);
}
bool TClassBlackListageClientServeur::EstUneIPClientAutorise(const std::string& AIp) {
  return EstUneIPAutoriseePourApplication(AIp, ParametreSecuriteClientServeur_AdresseClient);
}

// --- Scores ---

bool TClassBlackListageClientServeur::EstEnBlackListe(const TypeAdresseIP& A) {
  if (FDesactiverLaBlackListe) return false;
  const TDateTime maintenant = Maintenant();
  const uint32_t plusAncien = Index(*FScoresIP, 2)->NumeroDuRang(1);
  if (plusAncien != 0 &&
      maintenant - FScoresIP->Get(plusAncien).DateDeDernierEvenement > FDelaiDePermanenceDansLaBlackListe)
    FScoresIP->DetruireArticle(plusAncien);
  TypeScoreIP cle;
  Affecter(cle, A);
  const uint32_t numero = Index(*FScoresIP, 1)->TrouverNumero_(&cle, 0);
  if (numero == 0) return false;
  const TypeScoreIP s = FScoresIP->Get(numero);
  if (!s.EnBlacklist) return false;
  if (maintenant - s.DateDeDernierEvenement > FDelaiSortieBlackListIP) {
    SortirDeBlackListe(numero);
    return false;
  }
  return true;
}

bool TClassBlackListageClientServeur::SortirDeBlackListe(uint32_t ANumero) {
  TypeScoreIP s = FScoresIP->Get(ANumero);
  s.EnBlacklist = false;
  s.PointBlackList = FValeurSortieBlacklistageIP;
  s.DateDeDernierEvenement = Maintenant();
  s.Sequence = FProchaineSequence++;
  return FScoresIP->ModifierArticle(ANumero, s);
}

bool TClassBlackListageClientServeur::SortieManuelleDeBlackListage(uint32_t AIp_1, uint32_t AIp_2, uint32_t AIp_3,
                                                                   uint32_t AIp_4) {
  TypeScoreIP cle;
  Affecter(cle, TypeAdresseIP{AIp_1, AIp_2, AIp_3, AIp_4});
  const uint32_t numero = Index(*FScoresIP, 1)->TrouverNumero_(&cle, 0);
  return numero != 0 && FScoresIP->Get(numero).EnBlacklist && SortirDeBlackListe(numero);
}

void TClassBlackListageClientServeur::NoterDerniereAdresse(uint32_t ANumero, const TypeAdresseIP& A) {
  TypeScoreMachine m = FScoresMachine->Get(ANumero);
  if (ComparerAdressesIP(A, AdresseDe(m)) != 2) {
    Affecter(m, A);
    ++m.NombreChangementIP;
    FScoresMachine->ModifierArticle(ANumero, m);
  }
}

void TClassBlackListageClientServeur::LimiterScoresIP() {
  if (FScoresIP->NombreArticles() > FLimiteNombreEnregistrementBlackList)
    FScoresIP->DetruireArticle(Index(*FScoresIP, 2)->NumeroDuRang(1));
}

void TClassBlackListageClientServeur::LimiterScoresMachine() {
  if (FScoresMachine->NombreArticles() > FLimiteNombreEnregistrementBlackList)
    FScoresMachine->DetruireArticle(Index(*FScoresMachine, 2)->NumeroDuRang(1));
}

bool TClassBlackListageClientServeur::AppliquerPoints(const TypeAdresseIP& A, const std::string& AIdentifiantMachine,
                                                      uint32_t AValeur, bool AAjouter) {
  const TDateTime maintenant = Maintenant();
  const bool remiseAZero = FDesactiverLaBlackListe || EstAdressePrivilegiee(A);
  // A record's events are ignored while it is blacklisted: any record blacklisted after the rule has
  // just entered.
  bool entree = false;

  TypeScoreIP cle;
  Affecter(cle, A);
  const uint32_t numero = Index(*FScoresIP, 1)->TrouverNumero_(&cle, 0);
  if (numero != 0) {
    TypeScoreIP s = FScoresIP->Get(numero);
    if (remiseAZero || !s.EnBlacklist) {
      if (remiseAZero) {
        s.PointBlackList = 0;
        s.EnBlacklist = false;
      } else {
        AppliquerRegle(s, AValeur, AAjouter, FLimiteBlackListageIP);
        entree = s.EnBlacklist;
      }
      s.DateDeDernierEvenement = maintenant;
      s.Sequence = FProchaineSequence++;
      FScoresIP->ModifierArticle(numero, s);
    }
  } else {
    TypeScoreIP s = cle;
    if (!remiseAZero) AppliquerRegle(s, AValeur, AAjouter, FLimiteBlackListageIP);
    entree = s.EnBlacklist;
    s.DateDeDernierEvenement = maintenant;
    s.Sequence = FProchaineSequence++;
    FScoresIP->CreerArticle(s);
    LimiterScoresIP();
  }

  if (AIdentifiantMachine.empty()) return entree;
  TypeScoreMachine masque;
  masque.IdentifiantMachine = AIdentifiantMachine;
  uint32_t machine = Index(*FScoresMachine, 1)->TrouverNumero_(&masque, 0);
  if (machine != 0 && !FScoresMachine->Get(machine).IdentifiantMachine.EgalChaine(AIdentifiantMachine)) return entree;
  if (machine == 0) {
    TypeScoreMachine m = masque;
    Affecter(m, A);
    m.DateDeDernierEvenement = maintenant;
    m.Sequence = FProchaineSequence++;
    FScoresMachine->CreerArticle(m);
    LimiterScoresMachine();
    return entree;
  }
  TypeScoreMachine m = FScoresMachine->Get(machine);
  if (!remiseAZero && m.EnBlacklist) return entree;
  if (remiseAZero) {
    m.PointBlackList = 0;
    m.NombreEntreeEnBlackList = 0;
    m.EnBlacklist = false;
  } else {
    AppliquerRegle(m, AValeur, AAjouter, FLimiteBlackListageMachine);
  }
  m.DateDeDernierEvenement = maintenant;
  m.Sequence = FProchaineSequence++;
  FScoresMachine->ModifierArticle(machine, m);
  NoterDerniereAdresse(machine, A);
  return entree;
}

// --- Inspection ---

uint32_t TClassBlackListageClientServeur::NombreEnregistrementsIP() const { return FScoresIP->NombreArticles(); }
uint32_t TClassBlackListageClientServeur::NombreEnregistrementsMachine() const {
  return FScoresMachine->NombreArticles();
}
uint32_t TClassBlackListageClientServeur::NombrePrivileges() const { return FPrivileges->NombreArticles(); }

bool TClassBlackListageClientServeur::ScoreIP(const TypeAdresseIP& A, bool& AEnBlacklist, uint32_t& APoints,
                                              uint32_t& ANombreEntrees) {
  TypeScoreIP cle;
  Affecter(cle, A);
  const uint32_t numero = Index(*FScoresIP, 1)->TrouverNumero_(&cle, 0);
  if (numero == 0) return false;
  const TypeScoreIP s = FScoresIP->Get(numero);
  AEnBlacklist = s.EnBlacklist;
  APoints = s.PointBlackList;
  ANombreEntrees = s.NombreEntreeEnBlackList;
  return true;
}

}  // namespace nv
