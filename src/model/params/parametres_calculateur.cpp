// The calculator parameter block: defaults, setters described once, the spreading of courses and the
// mask of the diagnostics not to apply.
#include "model/params/parametres_calculateur.h"

#include "core/conversion_dynamique.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Entier;
using TypeGenreValeurParametre::Int64;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using ArgBooleen = TArgValeur<bool>;
using ArgCardinal = TArgValeur<uint32_t>;
using ArgOption = TArgIndiceValeur<int32_t>;
using ArgQuinzaines = TArgValeur<TypeOptionsCalculQuinzaines>;
using ArgJours = TArgValeur<TypeJoursSemaine>;
using ArgRencontres = TArgValeur<TypeRegroupementRencontre>;
using ArgDiagnostics = TArgValeur<TypeDiagnostics>;

// Critere counts from 1, unlike the array it selects from. The descriptor lambdas subtract 1
// before indexing, so 0 is not a usable criterion.
struct ArgMultiCalcul {
  int32_t Critere = 0;
  int32_t Debut = 0, Fin = 0, Pas = 0;
};
// Genre is unsigned, so the single test against NombreGenresAssouplissement bounds it on both
// sides: a negative ordinal cast to it becomes a very large number and is refused.
struct ArgAssouplissement {
  uint32_t Genre = 0;
  bool Actif = false;
  uint8_t NbViolations = 0;
  int8_t Seuil1 = 0, Seuil2 = 0;
};
// P1, P2 and P3 stand for positions 0, 1 and 2 of a stored TypeListePrioOptim. Exchanging two of
// them changes the order of priority, not just a label.
struct ArgPriorites {
  int32_t Genre = 0;
  TypeChoixOptim P1{}, P2{}, P3{};
};

// The diagnostics not to apply, carried as their 64-bit mask.
struct TConversionDiagnostics {
  // K comes first so that the caller can name the transport type while T is deduced from the
  // argument. The bits follow the order of DiagnosticsTransmis.
  template <class K, class T>
  static K Vers(const T& AValeur) {
    return TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur);
  }
  template <class K, class T>
  static void Depuis(const K& AValeur, T& AStocke) {
    // The stored set is replaced as a whole, not merged: a diagnostic whose bit is 0 in the
    // received mask is no longer in the set afterwards.
    AStocke = TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(AValeur);
  }
};

// A choice of optimisation carried as an Integer ordinal; the low byte is kept.
struct TConversionChoix {
  template <class K, class T>
  static K Vers(const T& AValeur) {
    // Going through uint8_t first keeps the ordinal between 0 and 255 whatever the width or sign
    // of K, and mirrors what Depuis does on the way back.
    return static_cast<K>(static_cast<uint8_t>(AValeur));
  }
  template <class K, class T>
  static void Depuis(const K& AValeur, T& AStocke) {
    // The byte cast discards the upper bits before the value becomes a choice: 258 (256 + 2) is
    // stored as ordinal 2.
    AStocke = static_cast<T>(static_cast<uint8_t>(AValeur));
  }
};

// Criteria run from 1 to NombreCriteresMultiCalcul inclusive. This test is what makes the later
// `Critere - 1` a valid array index, since 0 or a negative number would turn into a huge size_t.
bool CritereValide(int32_t ACritere) { return ACritere >= 1 && ACritere <= int32_t{NombreCriteresMultiCalcul}; }

// The position in this table is the bit number in the 64-bit mask, so reordering or inserting
// entries would change the meaning of masks exchanged with a peer that uses the former order. A
// diagnostic missing from the table has no bit and is lost in the conversion. Both conversion
// routines walk this same table, which keeps them inverse to each other.
constexpr TypeDiagnostic DiagnosticsTransmis[] = {
    TypeDiagnostic::DiagIndisponibiliteSoupleClasse, TypeDiagnostic::DiagIndisponibiliteSoupleProf,
    TypeDiagnostic::DiagIndisponibiliteSoupleSalle, TypeDiagnostic::DiagIndisponibiliteSoupleCours,
    TypeDiagnostic::DiagRecreation};

}  // namespace

// The weights are placed by the ordinal of TypeGenreOption, so their order must follow that
// enumeration. Besides seeding Initialiser, this table is the reference for recognising and
// restoring the default spreading of courses. A fresh copy is returned, so callers may alter
// theirs.
TypeOptions OptionsCalculDef() { return TypeOptions{{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30}}; }

// Packs the set by table position. A set holding DiagIndisponibiliteSoupleProf (position 1) and
// DiagRecreation (position 4) gives 2 + 16 = 18 before the final mask. An empty set gives 0.
int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AValeur) {
  int64_t resultat = 0;
  // The shifted 1 is an int64_t so that the shift is done in 64 bits, whatever the width of int.
  for (size_t bit = 0; bit < std::size(DiagnosticsTransmis); ++bit)
    if (AValeur.Contient(DiagnosticsTransmis[bit])) resultat |= int64_t{1} << bit;
  // The same mask is applied in both directions, so a bit outside MasqueValide neither leaves nor
  // enters.
  return resultat & MasqueValide;
}

// Reverse of EnsembleEnInt64: 18 has bits 1 and 4 set, which gives back
// DiagIndisponibiliteSoupleProf and DiagRecreation, provided MasqueValide keeps those bits. Bits
// beyond the table are ignored rather than treated as an error.
TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
  TypeDiagnostics ensemble;
  const int64_t masque = AValeur & MasqueValide;
  // The shift binds tighter than the `&`, so the test reads (masque >> bit) & 1. With 18 and bit 1
  // this is 9 & 1, hence included; with bit 2 it is 4 & 1, hence skipped.
  for (size_t bit = 0; bit < std::size(DiagnosticsTransmis); ++bit)
    if (masque >> bit & 1) ensemble.Inclure(DiagnosticsTransmis[bit]);
  return ensemble;
}

// ---------------------------------------------------------------------------------------------------
// The setters, described once.

struct TSettersCalculateur {
  using P = TParametresCalculateur;

  // Every descriptor here has the same layout: identifier and name, the values carried, how to
  // read the current state, how to store a new one, how to call the public setter, and, where
  // there is an index, a test of it. Reader and writer index the array unchecked, so the index
  // must have passed that last test before either runs.
  static constexpr auto OptionCalcul = DecrireSetter<P>(
      P::idSetOptionCalcul, "SetOptionCalcul",
      {ValeurCommande<Cardinal, &ArgOption::I>("GR", Indice), ValeurCommande<Entier, &ArgOption::V>("VL", Valeur)},
      [](const P& p, const ArgOption& a) {
        // The index is copied from the request, so the current state and the requested one
        // describe the same option and can differ in the value alone.
        return ArgOption{a.I, p.FValeurs.OptionsCalcul.Elements[a.I]};
      },
      [](P& p, const ArgOption& a) { p.FValeurs.OptionsCalcul.Elements[a.I] = a.V; },
      [](P& p, const ArgOption& a) { p.SetOptionCalcul(static_cast<TypeGenreOption>(a.I), a.V); },
      [](const ArgOption& a) { return a.I < NombreGenresOption; });

  // The three bounds belong to one criterion and are described together, so a change to one of
  // them still stores a complete triple.
  static constexpr auto OptionMultiCalcul = DecrireSetter<P>(
      P::idSetOptionMultiCalcul, "SetOptionMultiCalcul",
      {ValeurCommande<Entier, &ArgMultiCalcul::Critere>("CR", Indice),
       ValeurCommande<Entier, &ArgMultiCalcul::Debut>("DB", SiChange),
       ValeurCommande<Entier, &ArgMultiCalcul::Fin>("FN", SiChange),
       ValeurCommande<Entier, &ArgMultiCalcul::Pas>("PS", SiChange)},
      [](const P& p, const ArgMultiCalcul& a) {
        // Criterion 1 is element 0 of the array. The subtraction relies on CritereValide having
        // refused 0 and negative numbers.
        const TypeBornesMultiCalcul& b = p.FValeurs.OptionsMultiCalcul[static_cast<size_t>(a.Critere - 1)];
        return ArgMultiCalcul{a.Critere, b.Debut, b.Fin, b.Pas};
      },
      [](P& p, const ArgMultiCalcul& a) {
        // Begin, end and step are overwritten together, so the arguments must hold all three,
        // including those that did not change.
        p.FValeurs.OptionsMultiCalcul[static_cast<size_t>(a.Critere - 1)] = {a.Debut, a.Fin, a.Pas};
      },
      [](P& p, const ArgMultiCalcul& a) { p.SetOptionMultiCalcul(a.Critere, a.Debut, a.Fin, a.Pas); },
      [](const ArgMultiCalcul& a) { return CritereValide(a.Critere); });

  // There is no index here, so the reader ignores its argument and no validity test is given. The
  // other single-value descriptors follow the same form.
  static constexpr auto RegrouperAutourDemiPension = DecrireSetter<P>(
      P::idSetRegrouperAutourDemiPension, "SetRegrouperAutourDemiPension",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FValeurs.RegrouperAutourDemiPension}; },
      [](P& p, const ArgBooleen& a) { p.FValeurs.RegrouperAutourDemiPension = a.V; },
      [](P& p, const ArgBooleen& a) { p.SetRegrouperAutourDemiPension(a.V); });

  // The set is converted to and from a Cardinal by TConversionEnsemble with the methods class of
  // this very set type. Pairing it with another methods class would give the bits another meaning.
  static constexpr auto OptionsCalculQuinzaines = DecrireSetter<P>(
      P::idSetOptionsCalculQuinzaines, "SetOptionsCalculQuinzaines",
      {ValeurCommande<Cardinal, &ArgQuinzaines::V, -1, TConversionEnsemble<TMethodesOptionsCalculQuinzaines>>("",
                                                                                                              Valeur)},
      [](const P& p, const ArgQuinzaines&) { return ArgQuinzaines{p.FValeurs.OptionsCalculQuinzaines}; },
      [](P& p, const ArgQuinzaines& a) { p.FValeurs.OptionsCalculQuinzaines = a.V; },
      [](P& p, const ArgQuinzaines& a) { p.SetOptionsCalculQuinzaines(a.V); });

  // The model structure serves directly as the argument type, so its limits are read and stored by
  // one plain assignment with no intermediate structure to keep in step.
  static constexpr auto InfosPoids = DecrireSetter<P>(
      P::idSetInfosPoids, "SetInfosPoids",
      {ValeurCommande<Cardinal, &TypeInfosPoids::LimiteMax>("MAX", SiChange),
       ValeurCommande<Cardinal, &TypeInfosPoids::LimiteMatin>("MAT", SiChange),
       ValeurCommande<Cardinal, &TypeInfosPoids::LimiteJournee>("JR", SiChange),
       ValeurCommande<Cardinal, &TypeInfosPoids::LimiteApMidi>("AM", SiChange)},
      [](const P& p, const TypeInfosPoids&) { return p.FValeurs.InfosPoids; },
      [](P& p, const TypeInfosPoids& a) { p.FValeurs.InfosPoids = a; },
      [](P& p, const TypeInfosPoids& a) { p.SetInfosPoids(a); });

  static constexpr auto JourneesAIgnorer = DecrireSetter<P>(
      P::idSetJourneesAIgnorer, "SetJourneesAIgnorer",
      {ValeurCommande<Cardinal, &ArgJours::V, -1, TConversionEnsemble<TMethodesJoursSemaine>>("", Valeur)},
      [](const P& p, const ArgJours&) { return ArgJours{p.FValeurs.JourneesAIgnorer}; },
      [](P& p, const ArgJours& a) { p.FValeurs.JourneesAIgnorer = a.V; },
      [](P& p, const ArgJours& a) { p.SetJourneesAIgnorer(a.V); });

  static constexpr auto RepartitionServicesDP = DecrireSetter<P>(
      P::idSetRepartitionServicesDP, "SetRepartitionServicesDP", {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FValeurs.RepartitionServicesDP}; },
      [](P& p, const ArgBooleen& a) { p.FValeurs.RepartitionServicesDP = a.V; },
      [](P& p, const ArgBooleen& a) { p.SetRepartitionServicesDP(a.V); });

  static constexpr auto RegroupementRencontres = DecrireSetter<P>(
      P::idSetRegroupementRencontres, "SetRegroupementRencontres",
      {ValeurCommande<Cardinal, &ArgRencontres::V, -1, TConversionEnsemble<TMethodesRegroupementRencontre>>("",
                                                                                                            Valeur)},
      [](const P& p, const ArgRencontres&) { return ArgRencontres{p.FValeurs.RegroupementRencontres}; },
      [](P& p, const ArgRencontres& a) { p.FValeurs.RegroupementRencontres = a.V; },
      [](P& p, const ArgRencontres& a) { p.SetRegroupementRencontres(a.V); });

  static constexpr auto MaxContraintesParRessource = DecrireSetter<P>(
      P::idSetMaxContraintesParRessource, "SetMaxContraintesParRessource",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{p.FValeurs.MaxContraintesParRessource}; },
      [](P& p, const ArgCardinal& a) { p.FValeurs.MaxContraintesParRessource = a.V; },
      [](P& p, const ArgCardinal& a) { p.SetMaxContraintesParRessource(a.V); });

  // Unlike the other sets, this one is carried as an Int64 through TConversionDiagnostics. The
  // mask holds just the diagnostics of DiagnosticsTransmis, which is why the public setter reduces
  // its argument before using this descriptor.
  static constexpr auto IndispANePasAppliquer = DecrireSetter<P>(
      P::idSetIndispANePasAppliquer, "SetIndispANePasAppliquer",
      {ValeurCommande<Int64, &ArgDiagnostics::V, -1, TConversionDiagnostics>("", Valeur)},
      [](const P& p, const ArgDiagnostics&) { return ArgDiagnostics{p.FValeurs.IndispANePasAppliquer}; },
      [](P& p, const ArgDiagnostics& a) { p.FValeurs.IndispANePasAppliquer = a.V; },
      [](P& p, const ArgDiagnostics& a) { p.SetIndispANePasAppliquer(a.V); });

  // Genre selects the entry and the other four values form its content. They are stored together,
  // so a relaxation switched off still keeps its count and thresholds.
  static constexpr auto Assouplissement = DecrireSetter<P>(
      P::idSetAssouplissement, "SetAssouplissement",
      {ValeurCommande<Cardinal, &ArgAssouplissement::Genre>("GR", Indice),
       ValeurCommande<Booleen, &ArgAssouplissement::Actif>("AC", SiChange),
       ValeurCommande<Entier, &ArgAssouplissement::NbViolations>("NB", SiChange),
       ValeurCommande<Entier, &ArgAssouplissement::Seuil1>("S1", SiChange),
       ValeurCommande<Entier, &ArgAssouplissement::Seuil2>("S2", SiChange)},
      [](const P& p, const ArgAssouplissement& a) {
        const TypeAssouplissement& s = p.FValeurs.Assouplissements.Elements[a.Genre];
        // These initialisers are positional: their order must stay that of the members of
        // ArgAssouplissement, or the two thresholds could be exchanged without a compile error.
        return ArgAssouplissement{a.Genre, s.Actif, s.NbViolations, s.Seuil1, s.Seuil2};
      },
      [](P& p, const ArgAssouplissement& a) {
        p.FValeurs.Assouplissements.Elements[a.Genre] = {a.Actif, a.NbViolations, a.Seuil1, a.Seuil2};
      },
      [](P& p, const ArgAssouplissement& a) {
        // The flat arguments are regrouped into the structure the public setter expects.
        // SetAssouplissement flattens them again in the same order, so both places must change
        // together.
        p.SetAssouplissement(static_cast<TypeGenreAssouplissement>(a.Genre),
                             {a.Actif, a.NbViolations, a.Seuil1, a.Seuil2});
      },
      [](const ArgAssouplissement& a) { return a.Genre < NombreGenresAssouplissement; });

  static constexpr auto ViolationsActives = DecrireSetter<P>(
      P::idSetViolationsActives, "SetViolationsActives", {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FValeurs.ViolationsActives}; },
      [](P& p, const ArgBooleen& a) { p.FValeurs.ViolationsActives = a.V; },
      [](P& p, const ArgBooleen& a) { p.SetViolationsActives(a.V); });

  // This flag is stored on its own: changing it does not touch the weights. Those are set by
  // EtalerCoursSurSemaine_Auto, and GetStatutOptionsEtalementCours looks at the weights, not at
  // this flag.
  static constexpr auto EtalerCoursSurSemaine = DecrireSetter<P>(
      P::idSetEtalerCoursSurSemaine_Optim, "SetEtalerCoursSurSemaine_Optim",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FValeurs.EtalerCoursSurSemaine}; },
      [](P& p, const ArgBooleen& a) { p.FValeurs.EtalerCoursSurSemaine = a.V; },
      [](P& p, const ArgBooleen& a) { p.SetEtalerCoursSurSemaine_Optim(a.V); });

  static constexpr auto AutoriserDepassementSeuils = DecrireSetter<P>(
      P::idSetAutoriserDepassementSeuils, "SetAutoriserDepassementSeuils",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FValeurs.AutoriserDepassementSeuils}; },
      [](P& p, const ArgBooleen& a) { p.FValeurs.AutoriserDepassementSeuils = a.V; },
      [](P& p, const ArgBooleen& a) { p.SetAutoriserDepassementSeuils(a.V); });

  // Genre is signed here, so the test at the end names the two accepted ordinals, 0 and 1, and
  // thereby refuses negative numbers as well. The three choices travel as ordinals and are not
  // compared with one another, so a repeated choice is stored as given.
  static constexpr auto PrioritesOptimisation = DecrireSetter<P>(
      P::idSetPrioritesOptimisation, "SetPrioritesOptimisation",
      {ValeurCommande<Entier, &ArgPriorites::Genre>("GO", Indice),
       ValeurCommande<Entier, &ArgPriorites::P1, -1, TConversionChoix>("P1", SiChange),
       ValeurCommande<Entier, &ArgPriorites::P2, -1, TConversionChoix>("P2", SiChange),
       ValeurCommande<Entier, &ArgPriorites::P3, -1, TConversionChoix>("P3", SiChange)},
      [](const P& p, const ArgPriorites& a) {
        const TypeListePrioOptim& l = p.FValeurs.PrioritesOptimisation.Elements[a.Genre];
        // The list is unfolded by position so that each priority is a value of its own in the
        // command.
        return ArgPriorites{a.Genre, l[0], l[1], l[2]};
      },
      [](P& p, const ArgPriorites& a) {
        p.FValeurs.PrioritesOptimisation.Elements[a.Genre] = {a.P1, a.P2, a.P3};
      },
      [](P& p, const ArgPriorites& a) {
        p.SetPrioritesOptimisation(static_cast<TypeTypeOptim>(a.Genre), {a.P1, a.P2, a.P3});
      },
      [](const ArgPriorites& a) { return a.Genre == 0 || a.Genre == 1; });
};

// ---------------------------------------------------------------------------------------------------

void TParametresCalculateur::Initialiser() {
  // Values are written straight into FValeurs rather than through the setters, so initialising
  // does not go through ModifierParametre and its handling of changes.
  FValeurs.OptionsCalcul = OptionsCalculDef();
  // This must come after the whole table is copied, or the copy would overwrite the 0. A newly
  // initialised block therefore holds 0 for this option, whatever OptionsCalculDef gives for it.
  FValeurs.OptionsCalcul[TypeGenreOption::DemiHeureStupide] = 0;
  FValeurs.RegrouperAutourDemiPension = false;
  FValeurs.OptionsCalculQuinzaines = {};
  // The first limit is ten times the slots per day: 8 slots give 80. Without a grid block it is 0.
  // The figure is computed once, so the grid must already have its number of slots, and a later
  // change of grid does not update it here.
  FValeurs.InfosPoids = {10 * (FParametresGrille ? FParametresGrille->SequencesParJour() : 0), 0, 0, 0};
  FValeurs.JourneesAIgnorer = {};
  FValeurs.RepartitionServicesDP = true;
  FValeurs.RegroupementRencontres = {TypeElementRegroupementRencontre::rrResponsables};
  FValeurs.MaxContraintesParRessource = 0;
  for (TypeAssouplissement& a : FValeurs.Assouplissements.Elements) a = {};
  FValeurs.EtalerCoursSurSemaine = false;
  FValeurs.ViolationsActives = false;
  // Both kinds of optimisation start with the same order, and the position in the list is the
  // priority: free half-days first, then gaps, then isolated courses.
  for (TypeListePrioOptim& l : FValeurs.PrioritesOptimisation.Elements)
    l = {TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoIsoles};
}

// The enumeration value becomes an unsigned index, so a value outside the enumeration's range
// reaches the descriptor as a number its upper-bound test can refuse.
void TParametresCalculateur::SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur) {
  ModifierParametre(*this, TSettersCalculateur::OptionCalcul, {static_cast<uint32_t>(AGenre), AValeur});
}

void TParametresCalculateur::SetOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) {
  ModifierParametre(*this, TSettersCalculateur::OptionMultiCalcul, {ACritere, ADebut, AFin, APas});
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(bool AValeur) {
  ModifierParametre(*this, TSettersCalculateur::RegrouperAutourDemiPension, {AValeur});
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AVal) {
  ModifierParametre(*this, TSettersCalculateur::OptionsCalculQuinzaines, {AVal});
}

void TParametresCalculateur::SetInfosPoids(const TypeInfosPoids& AValeur) {
  ModifierParametre(*this, TSettersCalculateur::InfosPoids, AValeur);
}

void TParametresCalculateur::SetJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
  ModifierParametre(*this, TSettersCalculateur::JourneesAIgnorer, {AValeur});
}

void TParametresCalculateur::SetRepartitionServicesDP(bool AValeur) {
  ModifierParametre(*this, TSettersCalculateur::RepartitionServicesDP, {AValeur});
}

void TParametresCalculateur::SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
  ModifierParametre(*this, TSettersCalculateur::RegroupementRencontres, {AValeur});
}

void TParametresCalculateur::SetMaxContraintesParRessource(uint32_t AValeur) {
  ModifierParametre(*this, TSettersCalculateur::MaxContraintesParRessource, {AValeur});
}

// Reducing the set before it reaches the descriptor also means that two sets differing in
// untransmitted diagnostics alone look identical to it.
void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  // Only what the command carries is kept, so that every peer ends with the same set.
  ModifierParametre(*this, TSettersCalculateur::IndispANePasAppliquer,
                    {TMethodesDiagnosticsANePasAppliquer::Transmissibles(AValeur)});
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur) {
  ModifierParametre(
      *this, TSettersCalculateur::Assouplissement,
      {static_cast<uint32_t>(AGenre), AValeur.Actif, AValeur.NbViolations, AValeur.Seuil1, AValeur.Seuil2});
}

void TParametresCalculateur::SetViolationsActives(bool AValeur) {
  ModifierParametre(*this, TSettersCalculateur::ViolationsActives, {AValeur});
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Optim(bool AValeur) {
  ModifierParametre(*this, TSettersCalculateur::EtalerCoursSurSemaine, {AValeur});
}

void TParametresCalculateur::SetAutoriserDepassementSeuils(bool AValeur) {
  ModifierParametre(*this, TSettersCalculateur::AutoriserDepassementSeuils, {AValeur});
}

// The list is passed by position, so AListe[0] becomes P1, the first priority. All three elements
// are read, so the caller supplies a full list even to change one of them.
void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
  ModifierParametre(*this, TSettersCalculateur::PrioritesOptimisation,
                    {static_cast<int32_t>(AGenre), AListe[0], AListe[1], AListe[2]});
}

// There is no command for the whole table: each option goes through SetOptionCalcul and is a
// modification of its own, in ascending order. Code reacting to one of them can see a table that
// is only partly updated.
void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AValeur) {
  for (uint32_t g = 0; g < NombreGenresOption; ++g)
    SetOptionCalcul(static_cast<TypeGenreOption>(g), AValeur.Elements[g]);
}

void TParametresCalculateur::SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& AValeur) {
  // The loop runs over criterion numbers, not array positions, because SetOptionMultiCalcul
  // expects them from 1. Starting at 0 would have the first call refused and leave out the last
  // criterion.
  for (int32_t c = 1; c <= int32_t{NombreCriteresMultiCalcul}; ++c) {
    const TypeBornesMultiCalcul& b = AValeur[static_cast<size_t>(c - 1)];
    SetOptionMultiCalcul(c, b.Debut, b.Fin, b.Pas);
  }
}

// The status is deduced from the two weights at each call and is not stored, so it also follows
// weights changed one at a time through SetOptionCalcul.
TypeStatutOptionsEtalementCours TParametresCalculateur::GetStatutOptionsEtalementCours() const {
  const int32_t regroupement = FValeurs.OptionsCalcul[TypeGenreOption::Regroupement];
  const int32_t journeeLibre = FValeurs.OptionsCalcul[TypeGenreOption::JourneeLibre];
  // Both weights must match. If one has the spreading value and the other its own different
  // default, neither pair is complete and the answer is cEtalementCoursCustom.
  if (regroupement == PoidsRegroupementEtalement && journeeLibre == PoidsJourneeLibreEtalement)
    return TypeStatutOptionsEtalementCours::cEtalementCoursSecondaire;
  // The comparison is with the default table, not with the values the block had earlier. The other
  // options play no part, so changing them leaves the status as it was.
  const TypeOptions defaut = OptionsCalculDef();
  if (regroupement == defaut[TypeGenreOption::Regroupement] && journeeLibre == defaut[TypeGenreOption::JourneeLibre])
    return TypeStatutOptionsEtalementCours::cEtalementCoursDefaut;
  return TypeStatutOptionsEtalementCours::cEtalementCoursCustom;
}

// With APourProfs true, both weights take their spreading values and
// GetStatutOptionsEtalementCours then answers cEtalementCoursSecondaire, if both are accepted.
// With false they return to the defaults, not to what they were before, so custom weights are not
// recovered. The second argument is ignored.
void TParametresCalculateur::EtalerCoursSurSemaine_Auto(bool APourProfs, bool) {
  const TypeOptions defaut = OptionsCalculDef();
  SetOptionCalcul(TypeGenreOption::Regroupement,
                  APourProfs ? PoidsRegroupementEtalement : defaut[TypeGenreOption::Regroupement]);
  // The two weights are separate modifications. Between this call and the previous one the pair
  // may be mixed, and the status read at that moment may be cEtalementCoursCustom.
  SetOptionCalcul(TypeGenreOption::JourneeLibre,
                  APourProfs ? PoidsJourneeLibreEtalement : defaut[TypeGenreOption::JourneeLibre]);
}

void TParametresCalculateur::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                         TDictionnaireParametres* AParametres) {
  using S = TSettersCalculateur;
  // The identifier of the received command selects among the descriptors listed here. A new setter
  // must be added to this list as well as to TSettersCalculateur, or its commands would find no
  // descriptor on reception. SetOptionsCalcul and SetOptionsMultiCalcul need no entry, since they
  // act through the single-element setters.
  RecevoirSelonIdentifiant(
      *this, AIdentifiantMethode, AParametres, S::OptionCalcul, S::OptionMultiCalcul, S::RegrouperAutourDemiPension,
      S::OptionsCalculQuinzaines, S::InfosPoids, S::JourneesAIgnorer, S::RepartitionServicesDP,
      S::RegroupementRencontres, S::MaxContraintesParRessource, S::IndispANePasAppliquer, S::Assouplissement,
      S::ViolationsActives, S::EtalerCoursSurSemaine, S::AutoriserDepassementSeuils, S::PrioritesOptimisation);
}

}  // namespace nv
