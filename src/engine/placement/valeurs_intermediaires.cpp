// Per-evaluation counters and cumuls, and their pools.
#include "engine/placement/valeurs_intermediaires.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/placement/masque_cours.h"

namespace nv {

namespace {
using D = TypeDiagnostic;

template <class F>
void PourChaqueSemaineDe(const TypeDomaine& ADomaine, F&& AAction) {
  for (uint64_t mot = ADomaine.ValeurMasquee(); mot; mot &= mot - 1) AAction(std::countr_zero(mot));
}

TypeDomaine SemaineValeursIntermediaires(int32_t ASemaine) {
  TypeDomaine d;
  d.Inclure(ASemaine);
  return d;
}

// Up to this many weeks, a cumul's decrement walks the weeks of every start rather than compare its rows
// with those of the start before.
constexpr int SemainesMarcheeSansComparer = 8;

// -AValeur, the most negative Integer standing for minus infinity.
int32_t Oppose(int32_t AValeur) { return AValeur == std::numeric_limits<int32_t>::min() ? MaxInt : -AValeur; }
}  // namespace

// --- TValeursIntermediaires ------------------------------------------------------------------------------

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces& AValPlaces)
    : TValeursHebdoParPlacePlus(AValPlaces.InfoBase()), FValeursPlaces(&AValPlaces) {}

TValeursIntermediaires::~TValeursIntermediaires() { FValeursPlaces = nullptr; }

int32_t TValeursIntermediaires::Seuil(int32_t, uint32_t) const { return 1; }

void TValeursIntermediaires::IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                            int32_t AValeur) {
  if (AValeur == 0 || ADomaine.EstVide()) return;
  for (uint32_t p = ADebut; p <= AFin; ++p) IncrementerValeur(ADomaine, p, AValeur);
}

void TValeursIntermediaires::IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, BitSet AValeur) {
  if (AValeur.EstVide() || !SemaineValide(ASemaine)) return;
  for (uint32_t p = ADebut; p <= AFin; ++p) {
    int32_t& v = Ligne(p)[ASemaine - 1];
    v = static_cast<int32_t>(static_cast<uint32_t>(v) | AValeur.Bits);
  }
}

bool TValeursIntermediaires::DecrementerEtTester(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  IncrementerValeur(ASemaine, APlace, Oppose(AValeur));
  if (GetValeur(ASemaine, APlace) >= Seuil(ASemaine, APlace)) return false;
  return !FValeursPlaces->PlacesJusteImpossibles().Present(APlace, ASemaine);
}

TypeDomaine TValeursIntermediaires::DecrementerEtTester(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
  if (&ClassType() == &ClasseStatique()) {
    // This class's threshold is 1 on every week: the row is lowered in one pass and the weeks below it
    // read together, the weeks just made impossible taken out at once.
    int32_t* ligne = Ligne(APlace);
    const int32_t delta = Oppose(AValeur);
    uint64_t tombees = 0;
    PourChaqueSemaineDe(ADomaine, [&](int w) {
      int32_t& v = ligne[w - 1];
      v = Somme(v, delta);
      tombees |= uint64_t{v < 1} << w;
    });
    if (tombees == 0) return {};
    return TypeDomaine::DepuisValeur(tombees &
                                     ~FValeursPlaces->PlacesJusteImpossibles().GetDomaine(APlace).ValeurMasquee());
  }
  TypeDomaine resultat;
  PourChaqueSemaineDe(ADomaine, [&](int w) {
    if (DecrementerEtTester(w, APlace, AValeur)) resultat.Inclure(w);
  });
  return resultat;
}

bool TValeursIntermediaires::DecrementerSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                     TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
  const bool r = DecrementerEtTester(ASemaine, APlace, AArgs.Integer);
  if (r)
    FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                   AArgs.Mat2);
  return r;
}

TypeDomaine TValeursIntermediaires::DecrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                            TypeDiagnostic ACauseDiagno,
                                                            TypeGenreDiagnostic AGenreDiagno,
                                                            const TypeArgsEtendus& AArgs) {
  const TypeDomaine w = DecrementerEtTester(ADomaine, APlace, AArgs.Integer);
  if (!w.EstVide())
    FValeursPlaces->InterdirePlace(w, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1, AArgs.Mat2);
  return w;
}

bool TValeursIntermediaires::RetirerBitsSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                     TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  if (!SemaineValide(ASemaine)) return false;
  int32_t& v = Ligne(APlace)[ASemaine - 1];
  const uint32_t avant = static_cast<uint32_t>(v);
  const uint32_t apres = avant & ~ABits.Bits;
  v = static_cast<int32_t>(apres);
  const bool r = avant != 0 && apres == 0;
  if (r) FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false);
  return r;
}

TypeDomaine TValeursIntermediaires::RetirerBitsDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                            TypeDiagnostic ACauseDiagno,
                                                            TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  // A row holding none of the bits on any week keeps its values and forbids nothing: one fixed-length
  // pass over its lanes (run on vector registers) spares the walk of its weeks.
  const int32_t* lue = LigneValeurs(APlace);
  uint32_t presents = 0;
  for (uint32_t i = 0; i < Semaines; ++i) presents |= static_cast<uint32_t>(lue[i]);
  if ((presents & ABits.Bits) == 0) return TypeDomaine::DepuisValeur(0);
  int32_t* ligne = Ligne(APlace);
  const uint64_t semaines = ADomaine.ValeurMasquee();
  uint64_t tombees = 0;
  for (uint64_t reste = semaines; reste != 0; reste &= reste - 1) {
    const int w = std::countr_zero(reste);
    const auto avant = static_cast<uint32_t>(ligne[w - 1]);
    const uint32_t apres = avant & ~ABits.Bits;
    ligne[w - 1] = static_cast<int32_t>(apres);
    tombees |= static_cast<uint64_t>((avant != 0) & (apres == 0)) << w;
  }
  const TypeDomaine w = TypeDomaine::DepuisValeur(tombees);
  if (tombees != 0) FValeursPlaces->InterdirePlace(w, APlace, ACauseDiagno, AGenreDiagno, false);
  return w;
}

bool TValeursIntermediaires::DecrementerParCumul(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno, const TCumulParPlace& ACumul,
                                                 const TypeArgsEtendus& AArgs) {
  const auto genants = [&] {
    FGenantsDuCumul.clear();
    ACumul.PourChaqueGenant(APlace, [&](uint32_t ANumero, const TypeDomaine& ASemaines) {
      if (ASemaines.Contient(ASemaine)) FGenantsDuCumul.push_back(ANumero);
    });
    return std::span<const uint32_t>(FGenantsDuCumul);
  };
  TypeArgsEtendus args = AArgs;
  args.Integer = ACumul.GetValeur(ASemaine, APlace);
  if (&ClassType() == &ClasseStatique()) {
    // This class's own primitive: the courses in the way are only read when the place is forbidden.
    const bool r = DecrementerEtTester(ASemaine, APlace, args.Integer);
    if (r)
      FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, genants(), args.Mat1,
                                     args.Mat2);
    return r;
  }
  args.Genants = genants();
  return DecrementerSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args);
}

template <class F>
TypeDomaine TValeursIntermediaires::ParcourirPlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                          uint32_t ADuree, const TMasqueCours* AMasque,
                                                          const TTableauDomaine* AExclus, F&& APrimitive) {
  TypeDomaine resultat;
  if (ADomaine.EstVide()) return resultat;
  if (FAvecSurdiagnostic || (AExclus && AExclus->GetNombreElements() == 0)) AExclus = nullptr;
  const int64_t s = DebutPlage(ADebut, ADuree), e = FinPlage(AFin, ADuree);
  const uint32_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  for (int64_t p = s; p <= e; ++p) {
    const auto place = static_cast<uint32_t>(p);
    TypeDomaine w = ADomaine;
    if (AMasque) {
      TypeDomaine positions;
      const int64_t derniere = std::min<int64_t>(p + ADuree - 1, AFin);
      for (int64_t q = std::max<int64_t>(ADebut, p); q <= derniere; ++q)
        positions = positions + AMasque->GetDomaine(static_cast<uint32_t>(q - p));
      w = w * positions;
    }
    if (AExclus) w = w - AExclus->GetDomaine(place - debutJour);
    if (!w.EstVide()) resultat = resultat + APrimitive(w, place);
  }
  return resultat;
}

void TValeursIntermediaires::Notifier(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  if (FValeursPlaces->Diagnostics())
    FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
}

bool TValeursIntermediaires::DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                 bool AGererPlageBleue, std::span<const uint32_t> AGenants,
                                                 uint32_t APourMat1, uint32_t APourMat2) {
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants};
  const bool r = DecrementerSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args);
  if (r && AGererPlageBleue)
    Notifier(SemaineValeursIntermediaires(ASemaine), APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return r;
}

TypeDomaine TValeursIntermediaires::DecrementerValPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                        bool AGererPlageBleue) {
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{AValeur, 0, 0, {}};
  const TypeDomaine r = DecrementerDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, args);
  if (!r.EstVide() && AGererPlageBleue) Notifier(r, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return r;
}

// The frame of the range wrappers: the values' over-diagnosis taken, their just-notified weeks emptied
// when the blue range is managed, the walk, and the blue range notified when it forbade something.
template <class F>
bool TValeursIntermediaires::SurPlage(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                      bool AGererPlageBleue, F&& AParcours) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const bool r = AParcours();
  if (r && AGererPlageBleue)
    Notifier(SemaineValeursIntermediaires(ASemaine), ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

template <class F>
TypeDomaine TValeursIntermediaires::SurPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                             uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, F&& AParcours) {
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
  const TypeDomaine r = AParcours();
  if (!r.EstVide() && AGererPlageBleue) Notifier(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return r;
}

bool TValeursIntermediaires::DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                            const TMasqueCours* AMasque, int32_t AValeur,
                                            const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                            std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                            uint32_t APourMat2) {
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants};
  return SurPlage(ASemaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue, [&] {
    return ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
      return DecrementerSemainePlace(w, p, ACauseDiagno, AGenreDiagno, args);
    });
  });
}

TypeDomaine TValeursIntermediaires::DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                   uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                                                   const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                   TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                                   std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                                   uint32_t APourMat2) {
  const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants};
  return SurPlage(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue, [&] {
    return ParcourirPlageDomaine(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus,
                                 [&](const TypeDomaine& w, uint32_t p) {
                                   return DecrementerDomainePlace(w, p, ACauseDiagno, AGenreDiagno, args);
                                 });
  });
}

bool TValeursIntermediaires::DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                            const TMasqueCours* AMasque, const TCumulParPlace& AValeurs,
                                            const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, uint32_t APourMat1,
                                            uint32_t APourMat2) {
  const TypeArgsEtendus args{0, APourMat1, APourMat2, {}};
  return SurPlage(ASemaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue, [&] {
    return ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
      return DecrementerParCumul(w, p, ACauseDiagno, AGenreDiagno, AValeurs, args);
    });
  });
}

TypeDomaine TValeursIntermediaires::DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                   uint32_t ADuree, const TCumulParPlace& AValeurs,
                                                   const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                   TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1,
                                                   uint32_t APourMat2) {
  TypeDomaine resultat;
  if (&ClassType() != &ClasseStatique()) {
    PourChaqueSemaineDe(ADomaine, [&](int w) {
      if (DecrementerVal(w, ADebut, AFin, ADuree, nullptr, AValeurs, AExclus, ACauseDiagno, AGenreDiagno, true,
                         APourMat1, APourMat2))
        resultat.Inclure(w);
    });
    return resultat;
  }
  return DecrementerParCumulEnDeuxTemps(ADomaine, ADebut, AFin, ADuree, AValeurs, AExclus, ACauseDiagno, AGenreDiagno,
                                        APourMat1, APourMat2, nullptr);
}

TypeDomaine TValeursIntermediaires::DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                   const std::array<int32_t, Semaines>& ACapacites,
                                                   const TCumulParPlace& AValeurs, const TTableauDomaine* AExclus,
                                                   TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                   uint32_t APourMat1, uint32_t APourMat2) {
  if (&ClassType() != &ClasseStatique()) {
    for (int64_t s = DebutPlage(ADebut, 0); s <= FinPlage(AFin, 0); ++s)
      AffecterLigne(static_cast<uint32_t>(s), ACapacites);
    return DecrementerVal(ADomaine, ADebut, AFin, 0, AValeurs, AExclus, ACauseDiagno, AGenreDiagno, APourMat1,
                          APourMat2);
  }
  return DecrementerParCumulEnDeuxTemps(ADomaine, ADebut, AFin, 0, AValeurs, AExclus, ACauseDiagno, AGenreDiagno,
                                        APourMat1, APourMat2, ACapacites.data());
}

TypeDomaine TValeursIntermediaires::DecrementerParCumulEnDeuxTemps(
    const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TCumulParPlace& ACumul,
    const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1,
    uint32_t APourMat2, const int32_t* ACapacites) {
  TypeDomaine resultat;
  const int derniere = ADomaine.DerniereSemaine();
  if (derniere == 0) return resultat;
  FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
  const TypeDomaine derniereSeule = SemaineValeursIntermediaires(derniere);
  // Plain values without a store to tell (no blue range) take each forbid as the union of its weeks: one
  // walk of every week forbids what the two do, then the just-notified sets are left as the walk of the
  // last week alone leaves them.
  if (!FValeursPlaces->Diagnostics() && &FValeursPlaces->ClassType() == &TValeursPlaces::ClasseStatique()) {
    const TypeDomaine r = DecrementerParCumulSurSemaines(ADomaine, ADebut, AFin, ADuree, ACumul, AExclus, ACauseDiagno,
                                                         AGenreDiagno, APourMat1, APourMat2, ACapacites);
    FValeursPlaces->GarderPlacesJusteNotifiees(derniereSeule);
    return r;
  }
  for (const TypeDomaine& semaines : {ADomaine - derniereSeule, derniereSeule}) {
    if (semaines.EstVide()) continue;
    const TypeDomaine r = DecrementerParCumulSurSemaines(semaines, ADebut, AFin, ADuree, ACumul, AExclus, ACauseDiagno,
                                                         AGenreDiagno, APourMat1, APourMat2, ACapacites);
    // Only the weeks something fell on are notified, as the week by week walk does.
    if (!r.EstVide()) Notifier(r, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
    resultat = resultat + r;
  }
  return resultat;
}

// What the starts of one walk of DecrementerParCumulSurSemaines share: the counters, the cumul and the
// weeks walked, the forbid's cause, the counters every start holds (nil: each start's own row), the
// threshold, the weeks that fell anywhere; and, read from the capacities, the falls of the day of the
// starts whose cumul holds nothing of their own, worked out once a day.
struct TValeursIntermediaires::TMarcheCumul {
  TValeursIntermediaires& Valeurs;
  const TCumulParPlace& Cumul;
  const uint64_t MotSemaines;
  const TypeDiagnostic Cause;
  const TypeGenreDiagnostic Genre;
  const uint32_t PourMat1, PourMat2;
  const int32_t* const Capacites;
  const int32_t Seuil;
  uint64_t Resultat = 0;
  // The weeks that fall at a start of the day that reads its day's values alone, in classes of weeks
  // with the same courses in the way (a class's courses are those of FGenantsDuCumul from Debut, Nombre
  // of them); the day they were worked out for (-1: none). (Only the first NombreClassesJour are ever
  // read: the others are left unset.)
  struct ClasseJour {
    uint64_t Semaines;
    uint32_t Debut, Nombre;
  };
  std::array<ClasseJour, Semaines> ClassesJour;
  uint32_t NombreClassesJour = 0;
  uint64_t TombeesJour = 0;
  int64_t JourCalcule = -1;
  static constexpr size_t Octets = sizeof(int32_t) * Semaines;
  static constexpr std::array<int32_t, Semaines> LigneVide{};

  // ClassesJour left unset: only the first NombreClassesJour are read, once written.
  TMarcheCumul(TValeursIntermediaires& AValeurs, const TCumulParPlace& ACumul, uint64_t ASemaines,
               TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, uint32_t APourMat1, uint32_t APourMat2,
               const int32_t* ACapacites, int32_t ASeuil)
      : Valeurs(AValeurs),
        Cumul(ACumul),
        MotSemaines(ASemaines),
        Cause(ACause),
        Genre(AGenre),
        PourMat1(APourMat1),
        PourMat2(APourMat2),
        Capacites(ACapacites),
        Seuil(ASeuil) {}

  // The weeks of AReste with the same courses in the way at p as its lowest week, those courses appended
  // to FGenantsDuCumul.
  uint64_t ClasseDeSemaines(uint32_t p, uint64_t AReste) {
    const int w = std::countr_zero(AReste);
    uint64_t classe = AReste;
    Cumul.PourChaqueGenant(p, [&](uint32_t ANumero, const TypeDomaine& ASemainesGenant) {
      const uint64_t semainesGenant = ASemainesGenant.ValeurMasquee();
      if (semainesGenant >> w & 1) {
        classe &= semainesGenant;
        Valeurs.FGenantsDuCumul.push_back(ANumero);
      } else {
        classe &= ~semainesGenant;
      }
    });
    return classe;
  }
  // The weeks of AGroupe forbidden at start p, the courses in the way given: straight through the values'
  // primitive, which is all a forbid without blue range does for a cause.
  void Interdire(uint64_t AGroupe, uint32_t p, std::span<const uint32_t> AGenants) {
    if (Cause != D::DiagAucun)
      Valeurs.FValeursPlaces->InterdireBrut(TypeDomaine::DepuisValeur(AGroupe), p, Cause, Genre,
                                            TypeArgsEtendus{0, PourMat1, PourMat2, AGenants});
  }
  // The weeks that fell at a start forbidden there.
  void InterdireTombees(uint32_t p, uint64_t tombees) {
    // A week already just made impossible there is not forbidden again.
    tombees &= ~Valeurs.FValeursPlaces->PlacesJusteImpossibles().GetDomaine(p).ValeurMasquee();
    Resultat |= tombees;
    // The weeks that fell, by the courses in the way on each: those of the lowest week left, and every
    // other week with exactly the same ones, forbidden at once.
    TCardinalDynArray& genants = Valeurs.FGenantsDuCumul;
    const size_t debutGenants = genants.size();
    while (tombees != 0) {
      genants.resize(debutGenants);
      const uint64_t groupe = ClasseDeSemaines(p, tombees);
      tombees &= ~groupe;
      Interdire(groupe, p, std::span<const uint32_t>(genants).subspan(debutGenants));
    }
    genants.resize(debutGenants);
  }
  // Read from the capacities, a start whose cumul holds nothing of its own (no value, no course in the
  // way) and that nothing excludes on the weeks walked reads its day's values and courses alone: every
  // such start of the day falls on the same weeks, by the same courses in the way, worked out once.
  bool SeulementDuJour(uint32_t p, uint64_t semaines, const int32_t* cumul) const {
    return Capacites && Cumul.FInfoBase.PlacesParJour != 0 && semaines == MotSemaines && !Cumul.FGenants->Premier(p) &&
           (!Cumul.LigneEcrite(p) || std::memcmp(cumul, LigneVide.data(), Octets) == 0);
  }
  // The falls of the day of start p and their classes.
  void CalculerJour(uint32_t p, const int32_t* cumul, const int32_t* jour) {
    JourCalcule = p / Cumul.FInfoBase.PlacesParJour;
    TombeesJour = 0;
    // A week whose values all lie within 2^29 of 0 sums them plainly, as the engine's rule then does.
    const auto proche = [](int32_t AValeur) {
      return static_cast<uint32_t>(AValeur) + uint32_t{(1u << 29) - 1} < uint32_t{(1u << 30) - 1};
    };
    // Every week's values so: the plain sums of all 52 at once (within 2^31), the weeks walked kept; worth it
    // over more than a few weeks.
    const int32_t* jours = jour ? jour : LigneVide.data();
    const bool plusieurs = std::popcount(MotSemaines) > SemainesMarcheeSansComparer;
    uint32_t loin = plusieurs ? 0 : 1;
    for (uint32_t i = 0; plusieurs && i < Semaines; ++i)
      loin |= static_cast<uint32_t>(!proche(Capacites[i])) | static_cast<uint32_t>(!proche(cumul[i])) |
              static_cast<uint32_t>(!proche(jours[i]));
    if (loin == 0) {
      std::array<int32_t, Semaines> chute;
      for (uint32_t i = 0; i < Semaines; ++i) chute[i] = Capacites[i] - cumul[i] - jours[i] < Seuil ? 1 : 0;
      uint64_t tombees = 0;
      for (uint32_t i = 0; i < Semaines; ++i) tombees |= uint64_t(static_cast<uint32_t>(chute[i])) << (i + 1);
      TombeesJour = tombees & MotSemaines;
    }
    for (uint64_t mot = loin == 0 ? 0 : MotSemaines; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      const int32_t c = Capacites[w - 1], k = cumul[w - 1], j = jour ? jour[w - 1] : 0;
      const bool tombe = proche(c) && proche(k) && proche(j) ? int64_t{c} - k - j < Seuil
                                                             : Somme(c, Oppose(jour ? Somme(k, j) : k)) < Seuil;
      TombeesJour |= uint64_t{tombe} << w;
    }
    Valeurs.FGenantsDuCumul.clear();
    NombreClassesJour = 0;
    for (uint64_t reste = TombeesJour; reste != 0;) {
      const auto debut = static_cast<uint32_t>(Valeurs.FGenantsDuCumul.size());
      const uint64_t classe = ClasseDeSemaines(p, reste);
      reste &= ~classe;
      ClassesJour[NombreClassesJour++] = {classe, debut, static_cast<uint32_t>(Valeurs.FGenantsDuCumul.size()) - debut};
    }
  }
  // Such a start forbidden as InterdireTombees would: the falls of the day, by the classes they meet in
  // the order of their lowest weeks left.
  void InterdireDuJour(uint32_t p) {
    uint64_t tombees = TombeesJour & ~Valeurs.FValeursPlaces->PlacesJusteImpossibles().GetDomaine(p).ValeurMasquee();
    Resultat |= tombees;
    while (tombees != 0) {
      const uint64_t basse = tombees & (~tombees + 1);
      const ClasseJour* classe = ClassesJour.data();
      while ((classe->Semaines & basse) == 0) ++classe;
      const uint64_t groupe = tombees & classe->Semaines;
      tombees &= ~groupe;
      Interdire(groupe, p, std::span<const uint32_t>(Valeurs.FGenantsDuCumul).subspan(classe->Debut, classe->Nombre));
    }
  }
};

TypeDomaine TValeursIntermediaires::DecrementerParCumulSurSemaines(
    const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TCumulParPlace& ACumul,
    const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1,
    uint32_t APourMat2, const int32_t* ACapacites) {
  FValeursPlaces->ViderPlacesJusteNotifiees();
  if (FAvecSurdiagnostic || (AExclus && AExclus->GetNombreElements() == 0)) AExclus = nullptr;
  const uint32_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  const int32_t seuil = TValeursIntermediaires::Seuil(0, 0);
  // The start walked last, when its weeks were walked: its weeks, rows (counter before and after, the
  // cumul's own and day's) and the weeks that fell there. A start whose weeks and rows are the same
  // takes its row after and its falls from it without walking its weeks again.
  struct Precedent {
    uint64_t Marchees = 0, Tombees = 0;
    const int32_t *Cumul = nullptr, *Jour = nullptr;
    bool CumulVide = false;  // its cumul's row not written: 0 on every week
    std::array<int32_t, Semaines> Avant, Apres;
  };
  Precedent precedent;
  bool avecPrecedent = false;
  // Over a few weeks, walking them costs less than comparing and copying whole rows.
  const bool comparerPrecedent = std::popcount(ASemaines.ValeurMasquee()) > SemainesMarcheeSansComparer;
  // The courses in the way of the day's classes of weeks first, then those of the group a start of its own
  // is forbidden on, which go when it is.
  FGenantsDuCumul.clear();
  TMarcheCumul marche(*this, ACumul, ASemaines.ValeurMasquee(), ACauseDiagno, AGenreDiagno, APourMat1, APourMat2,
                      ACapacites, seuil);
  const size_t octets = TMarcheCumul::Octets;
  const int64_t e = FinPlage(AFin, ADuree);
  for (int64_t s = DebutPlage(ADebut, ADuree); s <= e; ++s) {
    const auto p = static_cast<uint32_t>(s);
    uint64_t semaines = ASemaines.ValeurMasquee();
    if (AExclus) semaines &= ~AExclus->GetDomaine(p - debutJour).ValeurMasquee();
    const int32_t* cumul = ACumul.Ligne(p);
    // The day's values, when the cumul has some: added to the place's own.
    const int32_t* jour = ACumul.FJoursTenus != 0 ? ACumul.LigneJour(p) : nullptr;
    if (marche.SeulementDuJour(p, semaines, cumul)) {
      if (marche.JourCalcule != p / ACumul.FInfoBase.PlacesParJour) marche.CalculerJour(p, cumul, jour);
      marche.InterdireDuJour(p);
      continue;
    }
    uint64_t tombees = 0;
    // Whether the start before walked the same weeks with the same cumul's rows; what this one walked.
    const auto commePrecedent = [&] {
      return avecPrecedent && semaines == precedent.Marchees && jour == precedent.Jour &&
             (cumul == precedent.Cumul || (precedent.CumulVide && !ACumul.LigneEcrite(p)) ||
              std::memcmp(cumul, precedent.Cumul, octets) == 0);
    };
    const auto retenir = [&] {
      precedent.Marchees = semaines;
      precedent.Tombees = tombees;
      precedent.Cumul = cumul;
      precedent.CumulVide = !ACumul.LigneEcrite(p);
      precedent.Jour = jour;
      avecPrecedent = true;
    };
    if (ACapacites) {
      // Every start holds the same counters: a start with the weeks and the cumul's rows of the start
      // before falls where it fell, the others read their falls from the capacities, no row written.
      if (comparerPrecedent && commePrecedent()) {
        tombees = precedent.Tombees;
      } else {
        for (uint64_t mot = semaines; mot; mot &= mot - 1) {
          const int w = std::countr_zero(mot);
          const int32_t v = Somme(ACapacites[w - 1], Oppose(jour ? Somme(cumul[w - 1], jour[w - 1]) : cumul[w - 1]));
          if (v < seuil) tombees |= uint64_t{1} << w;
        }
        retenir();
      }
      marche.InterdireTombees(p, tombees);
      continue;
    }
    int32_t* ligne = Ligne(p);
    // The row lowered on the weeks walked: the weeks that fell.
    const auto marcher = [&] {
      uint64_t r = 0;
      for (uint64_t mot = semaines; mot; mot &= mot - 1) {
        const int w = std::countr_zero(mot);
        int32_t& v = ligne[w - 1];
        v = Somme(v, Oppose(jour ? Somme(cumul[w - 1], jour[w - 1]) : cumul[w - 1]));
        if (v < seuil) r |= uint64_t{1} << w;
      }
      return r;
    };
    if (!comparerPrecedent) {
      tombees = marcher();
    } else if (commePrecedent() && std::memcmp(ligne, precedent.Avant.data(), octets) == 0) {
      std::memcpy(ligne, precedent.Apres.data(), octets);
      tombees = precedent.Tombees;
    } else {
      std::memcpy(precedent.Avant.data(), ligne, octets);
      tombees = marcher();
      std::memcpy(precedent.Apres.data(), ligne, octets);
      retenir();
    }
    marche.InterdireTombees(p, tombees);
  }
  return TypeDomaine::DepuisValeur(marche.Resultat);
}

bool TValeursIntermediaires::DecrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                             const TMasqueCours* AMasque, BitSet AValeur,
                                             const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
  return SurPlage(ASemaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue, [&] {
    return ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
      return RetirerBitsSemainePlace(w, p, ACauseDiagno, AGenreDiagno, AValeur);
    });
  });
}

TypeDomaine TValeursIntermediaires::DecrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                    uint32_t ADuree, const TMasqueCours* AMasque, BitSet AValeur,
                                                    const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
  return SurPlage(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue, [&] {
    return ParcourirPlageDomaine(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus,
                                 [&](const TypeDomaine& w, uint32_t p) {
                                   return RetirerBitsDomainePlace(w, p, ACauseDiagno, AGenreDiagno, AValeur);
                                 });
  });
}

bool TValeursIntermediaires::DecrementerValSurPlaceLimitee(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                                           const TMasqueCours* AMasque, int32_t AValeur,
                                                           TypeDiagnostic ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           std::span<const uint32_t> AGenants, bool AAvecInterdiction) {
  if (AAvecInterdiction) FValeursPlaces->ViderPlacesJusteNotifiees();
  const bool r = DecrementerEtTester(ASemaine, APlace, AValeur);
  if (r && AAvecInterdiction) {
    FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, ACauseDiagno, AGenreDiagno, AGenants);
    if (ACauseDiagno == D::DiagOccupe || ACauseDiagno == D::DiagOccupeVerrouilleDure)
      FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, D::DiagPicOccupation, AGenreDiagno,
                                        AGenants);
  }
  return r;
}

// --- pools ----------------------------------------------------------------------------------------------

TValeursIntermediaires* TReserveVI::ChercherInstance(TValeursPlaces& AValPlaces) {
  for (const auto& instance : FInstances) {
    if (instance->NombrePlaces() > AValPlaces.NombrePlaces()) return nullptr;
    if (instance->NombrePlaces() == AValPlaces.NombrePlaces() && !instance->FValeursPlaces) {
      instance->FValeursPlaces = &AValPlaces;
      instance->FInfoBase = AValPlaces.InfoBase();
      return instance.get();
    }
  }
  return nullptr;
}

void TReserveVI::AjouterInstance(UniqueObjet<TValeursIntermediaires> AInstance) {
  const auto avant = std::find_if(FInstances.begin(), FInstances.end(), [&](const auto& AAutre) {
    return AAutre->NombrePlaces() > AInstance->NombrePlaces();
  });
  FInstances.insert(avant, std::move(AInstance));
}

void TReserveVI::DetacherDe(const TValeursPlaces& AValPlaces) {
  for (const auto& instance : FInstances)
    if (instance->FValeursPlaces == &AValPlaces) instance->FValeursPlaces = nullptr;
}

uint32_t TReserveVI::NombreAttachees() const {
  return static_cast<uint32_t>(std::count_if(FInstances.begin(), FInstances.end(),
                                             [](const auto& AInstance) { return AInstance->FValeursPlaces; }));
}

TReservesValeurs::~TReservesValeurs() = default;

}  // namespace nv
