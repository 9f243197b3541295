// The stored forms of the shared blocks against fixtures built by hand from their layouts: "GRL" of
// two grids (the name and 5979 bytes each), "ANNEE" with and without closing days (a first date with a
// time written as its day), "PRV", "CTCT", "RESS"; each written byte for byte and read back into an
// equal block. The older "TPS" year block of the marks product in its forms before 9, before 11 and
// from 11 converted into the year's and the grid's values; the refusals (a "TPS" of another product or
// of a later version, a wrong name, a zeroed canary) with their messages; and every truncation of
// every fixture ending in a reading error.
#include "model/params/net_parametres_drv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/support/octets.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"

namespace nv::test_net_parametres_drv {
namespace {

using namespace ::nv::test;

// --- the bytes of the layouts ------------------------------------------------------------------------

std::string Octet(bool AValeur) { return std::string(1, AValeur ? '\1' : '\0'); }
std::string Octets(std::initializer_list<int> AValeurs) {
  std::string o;
  for (int v : AValeurs) o += static_cast<char>(v);
  return o;
}
std::string Card(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }
std::string Dbl(double AValeur) { return OctetsDouble(AValeur); }
std::string I64(uint64_t AValeur) {
  std::string o;
  AjouterPetitBoutiste(o, AValeur);
  return o;
}
const std::string Canary = H("AB CD EF FF");

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// The values of a grid as the "GRL" table lists them.
struct ValeursGrille {
  uint32_t Sequences = 10, Places = 2;
  double Duree = 1.0 / 24;
  uint32_t Premier = 2;
  std::vector<bool> Ouvres = {true, true, true, true, true, true, false};
  bool Continue = false;
  bool Activation = false, Repartition = false;
  uint32_t DebutDP = 8, FinDP = 10;
  struct Service {
    uint32_t Debut = 8, Fin = 9, Effectif = 0;
    std::vector<std::pair<size_t, uint32_t>> Cellules;  // (index week*7+day, value), others 0
    bool Actif = false;
  };
  std::vector<Service> Services = std::vector<Service>(4);
  std::vector<bool> Concernes = {true, true, true, true, true, true, false};
  bool Active1 = false, Active2 = false;
  uint32_t Place1 = 255, Place2 = 255;
  std::vector<bool> Matins = std::vector<bool>(7), ApresMidis = {false, false, true, false, false, true, false};
  bool HeuresPleines = false, Imposee = false;
};

std::string FixtureGrille(const ValeursGrille& v) {
  std::string o = Compte("GRL") + Card(v.Sequences) + Card(v.Places) + Dbl(v.Duree) + Card(v.Premier) + Canary;
  for (bool b : v.Ouvres) o += Octet(b);
  o += Canary + Octet(v.Continue) + Canary + Octet(v.Activation) + Octet(v.Repartition) + Card(v.DebutDP) +
       Card(v.FinDP);
  for (const ValeursGrille::Service& s : v.Services) {
    o += Card(s.Debut) + Card(s.Fin) + Card(s.Effectif);
    std::vector<uint32_t> cellules(364, 0);
    for (const auto& [indice, valeur] : s.Cellules) cellules[indice] = valeur;
    for (uint32_t c : cellules) o += Card(c);
    o += Octet(s.Actif);
  }
  o += Canary;
  for (bool b : v.Concernes) o += Octet(b);
  o += Canary + Octet(v.Active1) + Card(v.Place1) + Octet(v.Active2) + Card(v.Place2) + Canary;
  for (bool b : v.Matins) o += Octet(b);
  for (bool b : v.ApresMidis) o += Octet(b);
  o += Canary + Octet(v.HeuresPleines) + Canary + Octet(v.Imposee);
  return o;
}

// A grid away from every default, and its values.
void ModifierGrille(TParametresGrille& g) {
  g.SetSequencesParJour(8);
  g.SetPlacesParSequence(3);
  g.SetDureeSequence(TypeDuree::Create(55.0 / 1440));
  g.SetPremierJourSemaine(1);
  g.SetJoursOuvres({false, true, true, true, true, true, true});
  g.SetDemiPensionActivations(true, false);
  g.SetDemiPensionDebutFin(9, 12);
  g.SetDemiPensionServiceDebutFin(1, 9, 10);
  g.SetDemiPensionServiceEffectif(1, 120);
  g.SetDemiPensionServiceRemplissage(1, 1, 0, 77);
  g.SetDemiPensionServiceRemplissage(1, 52, 6, 0xDEADBEEF);
  g.SetDemiPensionServiceActif(3, true);
  g.SetJoursConcernesDemiPension(0, false);
  g.SetInterClasseActive(2, true);
  g.SetInterClassePlace(2, 14);
  g.SetJoursLibres(0, 4, true);
  g.SetAvecHeuresPleinesApresMidi(true);
  g.SetGrilleImposeeparZYV(true);
}
ValeursGrille ValeursModifiees() {
  ValeursGrille v;
  v.Sequences = 8;
  v.Places = 3;
  v.Duree = 55.0 / 1440;
  v.Premier = 1;
  v.Ouvres = {false, true, true, true, true, true, true};
  v.Activation = true;
  v.DebutDP = 9;
  v.FinDP = 12;
  v.Services[1].Debut = 9;
  v.Services[1].Fin = 10;
  v.Services[1].Effectif = 120;
  v.Services[1].Cellules = {{0, 77}, {363, 0xDEADBEEF}};
  v.Services[3].Actif = true;
  v.Concernes[0] = false;
  v.Active2 = true;
  v.Place2 = 14;
  v.Matins[4] = true;
  v.HeuresPleines = true;
  v.Imposee = true;
  return v;
}

// The "ANNEE" of the year block of the fixture below, with or without its closing days.
std::string FixtureAnnee(bool AAvecFermetures) {
  std::string o = Compte("ANNEE") + Dbl(Jour(2024, 9, 2)) + Dbl(Jour(2025, 7, 4)) + Card(34) + Canary;
  o += I64(0x001FFFFFFFFFFFFEull) + I64(0x0000000000000016ull) + I64(0) + Canary;
  o += Card(0x38BEEA) + Card(0xFFC999) + Card(0x0000FF) + Card(0) + Canary + Octet(false) + Canary;
  if (AAvecFermetures)
    o += Entier(2) + Dbl(Jour(2024, 11, 1)) + Dbl(Jour(2024, 11, 11)) + Entier(1) + Dbl(Jour(2024, 12, 24));
  else
    o += Entier(0) + Entier(0);
  o += Canary + Entier(312) + Canary + Canary;
  for (TDateTime d :
       {Jour(2024, 11, 29), Jour(2025, 3, 7), Jour(2025, 7, 4), Jour(2025, 1, 24), Jour(2025, 7, 4), Jour(2025, 7, 4)})
    o += Dbl(d);
  o += Canary + Canary + Dbl(Jour(2024, 9, 9) + 0.5) + Canary + Dbl(Jour(2025, 6, 27)) + Canary + Compte("2024-2025");
  return o;
}
void ModifierAnnee(TParametresAnnee& a, bool AAvecFermetures) {
  // The first date with a time: stored as its day.
  a.SetPremiereEtDerniereDate(Jour(2024, 9, 2) + 0.75, Jour(2025, 7, 4), false);
  a.SetNombreSemaines(34);
  a.SetDomainesFrequences(TypeFrequencePlace::H, TypeDomaine::DomainePlein());
  TypeDomaine qz1;
  qz1.Inclure(1);
  qz1.Inclure(2);
  qz1.Inclure(4);
  a.SetDomainesFrequences(TypeFrequencePlace::QZ1, qz1);
  a.SetCouleursFrequences(2, 3, 0xFF);
  a.SetFrequencesActives(2, false);
  if (AAvecFermetures) {
    a.SetJourFermeture(TypeDemiJournee::Matin, true, Jour(2024, 11, 11));
    a.SetJourFermeture(TypeDemiJournee::Matin, true, Jour(2024, 11, 1));
    a.SetJourFermeture(TypeDemiJournee::ApresMidi, true, Jour(2024, 12, 24));
  }
  a.SetNbDemiJourneesOuvrees(312);
  a.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre, Jour(2024, 11, 29));
  a.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, Jour(2025, 3, 7));
  a.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, Jour(2025, 1, 24));
  for (auto p : {TypePeriodeNotationOfficielle::TroisiemeTrimestre, TypePeriodeNotationOfficielle::SecondSemestre,
                 TypePeriodeNotationOfficielle::PeriodeContinue})
    a.SetDateFinPeriodeNotationOfficielle(p, Jour(2025, 7, 4));
  a.SetDateNotationDebut(Jour(2024, 9, 9) + 0.5);
  a.SetDateNotationFin(Jour(2025, 6, 27));
  a.SetAnneeScolaire("2024-2025");
}

std::string FixturePrevisionnel() {
  return Compte("PRV") + Octet(true) + Card(5) + Dbl(Jour(2024, 2, 1)) + Octet(true) + Octet(false) + Dbl(3.5) +
         Dbl(0.25) + Card(28) + Card(12);
}
void ModifierPrevisionnel(TParametresPrevisionnel& p) {
  p.SetPreferencesPrev(
      {true, {TypeOptionColService::ColServicePond, TypeOptionColService::ColServiceHeuresGEP}, Jour(2024, 2, 1)});
  p.SetAffecterServicesSansDiscipline(true);
  p.SetTenirCompteIndisposRepartition(false);
  p.SetTotalDGH(3.5);
  p.SetTotalHS(0.25);
  p.SetNombreElevesParClasseParDefaut(28);
  p.SetNombreElevesParGroupeParDefaut(12);
}

std::string FixtureContact() { return Compte("CTCT") + Compte("+262"); }

std::string FixtureRessources() {
  std::string o = Compte("RESS") + Octet(false) + Octet(true);
  for (const char* t : {"Std", "Ded", "Filles", "Garçons", "1/3", "2/3", "Dédoublement", "Tiers", "G/F", "Arb"})
    o += Compte(t);
  return o + Octet(true) + Compte("P.#") + Canary + Octets({1, 2, 0, 5}) + Compte("Gr.") + Canary + Dbl(0.8);
}
void ModifierRessources(TParametresRessources& r) {
  r.SetNommagePartiesGenerees({false, true, "Std", "Ded", "Filles", "Garçons", "1/3", "2/3", "Dédoublement", "Tiers",
                               "G/F", "Arb", true, "P.#"});
  r.SetNommageGroupesGeneres({{TEnumOptionsNomGroupe::eongNiveau, TEnumOptionsNomGroupe::eongClasse,
                               TEnumOptionsNomGroupe::eongVide, TEnumOptionsNomGroupe::eongNumABC},
                              "Gr."});
  r.SetValeurQuotiteProfesseurParDefaut(0.8);
}

// One stored block: how the test sets the source block, its fixture, and its image and reading.
struct CasBloc {
  const char* Nom;
  std::function<void(TBlocsDrv&)> Modifier;
  std::string Fixture;
  size_t Bloc;
};

std::string Image(TBlocsDrv& ABlocs, size_t ABloc) { return ABlocs.Images()[ABloc]; }

void Lire(TBlocsDrv& ABlocs, size_t ABloc, const std::string& AOctets) {
  switch (ABloc) {
    case 0: return LireBloc<TNetParametresGrille>(*ABlocs.Grille, AOctets);
    case 1: return LireBloc<TNetParametresAnnee>(*ABlocs.Annee, AOctets);
    case 2: return LireBloc<TNetParametresPrevisionnel>(*ABlocs.Previsionnel, AOctets);
    case 3: return LireBloc<TNetParametresContact>(*ABlocs.Contact, AOctets);
    default: return LireBloc<TNetParametresRessources>(*ABlocs.Ressources, AOctets);
  }
}

std::vector<CasBloc> CasBlocs() {
  return {
      {"GRL, a new base's grid", {}, FixtureGrille(ValeursGrille{}), 0},
      {"GRL, another grid", [](TBlocsDrv& b) { ModifierGrille(*b.Grille); }, FixtureGrille(ValeursModifiees()), 0},
      {"ANNEE without closing days", [](TBlocsDrv& b) { ModifierAnnee(*b.Annee, false); }, FixtureAnnee(false), 1},
      {"ANNEE with closing days", [](TBlocsDrv& b) { ModifierAnnee(*b.Annee, true); }, FixtureAnnee(true), 1},
      {"PRV", [](TBlocsDrv& b) { ModifierPrevisionnel(*b.Previsionnel); }, FixturePrevisionnel(), 2},
      {"CTCT", [](TBlocsDrv& b) { b.Contact->SetIndicatifTelephonique("+262"); }, FixtureContact(), 3},
      {"RESS", [](TBlocsDrv& b) { ModifierRessources(*b.Ressources); }, FixtureRessources(), 4},
  };
}

}  // namespace

TEST(NetParametresDrv, EachBlockIsWrittenAsItsFixtureAndReadBackEqual) {
  for (const CasBloc& c : CasBlocs()) {
    SCOPED_TRACE(c.Nom);
    TBlocsDrv source(false);
    if (c.Modifier) c.Modifier(source);
    EXPECT_EQ(Hex(Image(source, c.Bloc)), Hex(c.Fixture));

    TBlocsDrv relu(false);
    Lire(relu, c.Bloc, c.Fixture);
    EXPECT_EQ(relu.Images(), source.Images());
  }
}

TEST(NetParametresDrv, TheGridBlockHoldsTheSameNumberOfBytesForAnyGrid) {
  EXPECT_EQ(FixtureGrille(ValeursGrille{}).size(), Compte("GRL").size() + 5979);
  EXPECT_EQ(FixtureGrille(ValeursModifiees()).size(), Compte("GRL").size() + 5979);
  // The derived figures follow what was read.
  TBlocsDrv relu(false);
  LireBloc<TNetParametresGrille>(*relu.Grille, FixtureGrille(ValeursModifiees()));
  EXPECT_EQ(relu.Grille->PlacesParJour(), 24u);
  EXPECT_EQ(relu.Grille->PlacesParSemaine(), 144u);
  EXPECT_EQ(relu.Grille->PlaceDemiJournee(), 12u);
}

TEST(NetParametresDrv, AFirstDateWithATimeIsWrittenAsItsDay) {
  TBlocsDrv source(false);
  source.Annee->SetPremiereEtDerniereDate(10.75, 200.5, false);
  const std::string image = Image(source, 1);
  EXPECT_EQ(image.substr(Compte("ANNEE").size(), 16), Dbl(10.0) + Dbl(200.0));
}

// --- the older year block of the marks product --------------------------------------------------------

namespace {

struct CasAncien {
  const char* Nom;
  TypeVersion Version;
  uint32_t PremierJourGrille;
  std::string Octets;
  TypeTableauDatesFinPeriodeNotationOfficielle Fins;
  std::string Libelle;
  TypeJoursOuvres Ouvres;      // the grid's, by weekday number
  TypeDemiJoursLibres Libres;  // the grid's, by timetable day
};

// First and last dates, then the parts of each form.
const TDateTime KPremiere = Jour(2009, 9, 2);
const TDateTime KDerniere = Jour(2010, 7, 2);
const std::vector<TDateTime> KFins = {Jour(2009, 11, 27), Jour(2010, 3, 5),  Jour(2010, 6, 18),
                                      Jour(2010, 1, 22),  Jour(2010, 6, 25), Jour(2010, 7, 1)};
// Monday to Friday worked, by weekday from Monday; Wednesday afternoon and Friday morning closed.
const std::vector<int> KOuvresLundi = {1, 1, 1, 1, 1, 0, 0};
const std::vector<int> KOuvertsLundi = {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0};

std::string Debut() { return Compte("TPS") + Dbl(KPremiere) + Dbl(KDerniere); }
std::string FinsBrutes(size_t ANombre) {
  std::string o;
  for (size_t i = 0; i < ANombre; ++i) o += Dbl(KFins[i]);
  return o;
}
std::string Notation() { return Dbl(Jour(2009, 9, 7)) + Dbl(Jour(2010, 6, 30)); }
std::string LibelleCourt(const std::string& AAnsi) {
  std::string o(13, '\0');
  o[0] = static_cast<char>(AAnsi.size());
  std::memcpy(o.data() + 1, AAnsi.data(), AAnsi.size());
  return o;
}
std::string JoursBruts() {
  std::string o;
  for (int v : KOuvresLundi) o += static_cast<char>(v);
  for (int v : KOuvertsLundi) o += static_cast<char>(v);
  return o;
}
std::string JoursBalises() {
  std::string o = Canary;
  for (int v : KOuvresLundi) o += Octet(v != 0);
  o += Canary + Canary;
  for (int v : KOuvertsLundi) o += Octet(v != 0);
  return o + Canary;
}

TypeTableauDatesFinPeriodeNotationOfficielle Fins(TDateTime AContinue) {
  return {KFins[0], KFins[1], KFins[2], KFins[3], KFins[4], AContinue};
}

std::vector<CasAncien> CasAnciens() {
  // Monday first: Monday is weekday 0 and timetable day 0; Sunday first: Monday is weekday 1.
  const TypeDemiJoursLibres libres = {
      {{false, false, false, false, true, false, false}, {false, false, true, false, false, false, false}}};
  return {
      {"8.x: five raw dates",
       Version("TBX", 8, 2, 0, 0),
       Lundi,
       Debut() + FinsBrutes(5) + Notation() + LibelleCourt("2009-2010") + JoursBruts(),
       Fins(KDerniere),
       "2009-2010",
       {true, true, true, true, true, false, false},
       libres},
      {"10.x: raw buffers",
       Version("TBX", 10, 9, 9, 9),
       Lundi,
       Debut() + FinsBrutes(6) + Notation() + LibelleCourt(Utf8VersAnsi("Année 09")) + JoursBruts(),
       Fins(KFins[5]),
       "Année 09",
       {true, true, true, true, true, false, false},
       libres},
      {"11.x: canaries and a String",
       Version("TBX", 11, 0, 0, 1),
       Dimanche,
       Debut() + Canary + FinsBrutes(6) + Canary + Notation() + Compte("2009/2010") + JoursBalises(),
       Fins(KFins[5]),
       "2009/2010",
       {false, true, true, true, true, true, false},
       libres},
  };
}

// The base being read: written by APrduit in AVersion.
void LireEnChargement(TBaseParametresDrv& ABase, TypeProduitNorvane AProduit, const TypeVersion& AVersion,
                      const std::string& ANom, const std::string& AOctets) {
  ABase.NetBase->SetProduitLu(AProduit);
  ABase.NetBase->SetVersion(AVersion, true);
  ABase.NetBase->ActiverEtatBase(ebEnChargement);
  TNetParametresBase* bloc = ABase.NetBase->Donnee()->DictionnaireNetParametresBase()->GetParametre(ANom);
  ASSERT_NE(bloc, nullptr);
  TStringStream flux(AOctets);
  IPtr<IBinaryFormatter> f = FormatterSur(flux);
  bloc->Lire(f.get());
}

}  // namespace

TEST(NetParametresDrv, TheOlderYearBlockOfTheMarksProductConvertsIntoTheYearAndTheGrid) {
  for (const CasAncien& c : CasAnciens()) {
    SCOPED_TRACE(c.Nom);
    TBaseParametresDrv base;
    base.BaseXi->Grille()->InitialiserPremierJourSemaine(c.PremierJourGrille);
    ASSERT_NO_FATAL_FAILURE(LireEnChargement(base, PNV_TAMBRIX, c.Version, "ANNEE", c.Octets));
    const TParametresAnnee& annee = *base.BaseXi->Annee();
    EXPECT_EQ(annee.PremiereDate(), KPremiere);
    EXPECT_EQ(annee.DerniereDate(), KDerniere);
    EXPECT_EQ(annee.DatesFinPeriodesNotationOfficielles(), c.Fins);
    EXPECT_EQ(annee.DateNotationDebut(), Jour(2009, 9, 7));
    EXPECT_EQ(annee.DateNotationFin(), Jour(2010, 6, 30));
    EXPECT_EQ(annee.AnneeScolaire(), c.Libelle);
    EXPECT_EQ(base.BaseXi->Grille()->JoursOuvres(), c.Ouvres);
    EXPECT_EQ(base.BaseXi->Grille()->JoursLibres(), c.Libres);
  }
}

TEST(NetParametresDrv, RefusalsGiveTheReadingErrorsWithTheirMessages) {
  struct Cas {
    const char* Nom;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    std::string Bloc;
    std::string Octets;
    const char* Message;
  };
  std::string canaryNul = FixtureGrille(ValeursGrille{});
  canaryNul.replace(Compte("GRL").size() + 20, 4, std::string(4, '\0'));
  const std::string tps10 = CasAnciens()[1].Octets;
  const std::vector<Cas> cas = {
      {"TPS of this product", PNV_ZYV, Version("ZYV", 10, 0, 0, 0), "ANNEE", tps10, MsgNomParametresBaseIncorrect},
      {"TPS of the marks product 12", PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "ANNEE", tps10,
       MsgNomParametresBaseIncorrect},
      {"a wrong name", PNV_DRAVON, Version("DRV", 16, 0, 0, 0), "GRL",
       Compte("GRX") + FixtureGrille(ValeursGrille{}).substr(7), MsgNomParametresBaseIncorrect},
      {"a zeroed canary", PNV_DRAVON, Version("DRV", 16, 0, 0, 0), "GRL", canaryNul, MsgCanaryParametresNonVerifie},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseParametresDrv base;
    AttendreErreur<EExceptionLectureFichier>([&] { LireEnChargement(base, c.Produit, c.Version, c.Bloc, c.Octets); },
                                             c.Message);
  }
  // The values before the zeroed canary were applied; the grid's first change stays.
  TBlocsDrv blocs(false);
  ValeursGrille v;
  v.Sequences = 7;
  std::string fixture = FixtureGrille(v);
  fixture.replace(Compte("GRL").size() + 20, 4, std::string(4, '\0'));
  EXPECT_THROW(Lire(blocs, 0, fixture), EExceptionLectureFichier);
  EXPECT_EQ(blocs.Grille->SequencesParJour(), 7u);
}

TEST(NetParametresDrv, TheNameOfABlockComparesIgnoringCase) {
  TBlocsDrv blocs(false);
  Lire(blocs, 3, Compte("ctct") + Compte("+41"));
  EXPECT_EQ(blocs.Contact->IndicatifTelephonique(), "+41");
}

TEST(NetParametresDrv, EveryTruncationEndsInAReadingError) {
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cas;
  for (const CasBloc& c : CasBlocs())
    cas.emplace_back(c.Nom, [c](const std::string& AOctets) {
      TBlocsDrv blocs(false);
      Lire(blocs, c.Bloc, AOctets);
    });
  for (const CasAncien& c : CasAnciens())
    cas.emplace_back(c.Nom, [c](const std::string& AOctets) {
      TBaseParametresDrv base;
      base.BaseXi->Grille()->InitialiserPremierJourSemaine(c.PremierJourGrille);
      LireEnChargement(base, PNV_TAMBRIX, c.Version, "ANNEE", AOctets);
    });
  const std::vector<std::pair<std::string, std::string>> fixtures = [] {
    std::vector<std::pair<std::string, std::string>> f;
    for (const CasBloc& c : CasBlocs()) f.emplace_back(c.Nom, c.Fixture);
    for (const CasAncien& c : CasAnciens()) f.emplace_back(c.Nom, c.Octets);
    return f;
  }();
  ASSERT_EQ(fixtures.size(), cas.size());
  for (size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].first);
    const std::string& octets = fixtures[i].second;
    // The whole fixture reads; every shorter prefix fails with a reading error.
    EXPECT_NO_THROW(cas[i].second(octets));
    for (size_t n = 0; n < octets.size(); ++n) {
      try {
        cas[i].second(octets.substr(0, n));
        ADD_FAILURE() << "read " << n << " bytes of " << octets.size() << " without an error";
      } catch (const EReadError&) {
      } catch (const EExceptionLectureFichier&) {
      }
    }
  }
}

}  // namespace nv::test_net_parametres_drv
