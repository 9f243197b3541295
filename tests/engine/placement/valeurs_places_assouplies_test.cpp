// Relaxed per-place values: which violables are kept; without one (or with one the manager does not
// want) the values forbid exactly as the plain ones; one merged violation per identity and place; what
// the relaxation and the violation manager decide (allowances, stored violations, forced weeks, a class
// part forced as its class, the plus threshold); the single-week and domain forbids with accepted weeks
// (suspect only, the cause, the store of relaxed diagnostics); the relaxed counters (threshold lowered,
// responsible during a decrement, a refusal kept until the next initialisation); a range forbid under a
// violable against its starts forbidden in order; copies, transfers, violations noted over a range, the
// pool and the maker of the engine's values.
#include "engine/placement/valeurs_places_assouplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
using G = TypeGenreRessource;
// Both ends are included: W(8, 12) cut by W(1, 10) leaves weeks 8, 9 and 10. S below is the same
// call with equal ends, so a single week is still a domain and picks the domain form of an
// overloaded forbid, where a bare int picks the single-week form.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine S(int ASemaine) { return W(ASemaine, ASemaine); }
// For weeks with gaps, which W can't express. The order of the list doesn't matter, since the
// weeks go into a set.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}
// Shared as the neutral choice of weeks: a pre-violation on it cuts nothing from the weeks asked,
// so a test narrows the weeks only where it means to.
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// The kinds of resource a relaxation applies to; a kind left out gets no relaxation, which the
// room rows below rely on.
TypeGenresRessource Genres(std::initializer_list<G> AGenres) {
  TypeGenresRessource g;
  for (G genre : AGenres) g.Inclure(genre);
  return g;
}

// Days are fixed at 1, so two identities built here differ only by kind, number, diagnostic or
// range. Tests change one of those four to get a second violation at a place instead of a merge
// into the first.
TypeIdentiteViolation Identite(G AGenre, uint32_t ANumero, D ADiagnostic = D::DiagMaximumHoraireRessourceJourneeAB,
                               TypePlageViolation APlage = TypePlageViolation::pvJournee) {
  TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  i.FPremierJour = 1;
  i.FDernierJour = 1;
  i.FPlage = APlage;
  i.FDiagnostic = ADiagnostic;
  return i;
}

// ARespecte tells that the threshold holds and APlacesSupp how many places the violation goes
// beyond it. Against a forced delta the comparison includes the limit: a violation of 2 passes a
// forced 2 or 3 and is refused by a forced 1 or 0.
TypeDeltaSeuilViolation Delta(bool ARespecte, int8_t APlacesSupp) {
  TypeDeltaSeuilViolation d;
  d.FRespecte = ARespecte;
  d.FPlacesSupp = APlacesSupp;
  return d;
}

// A relaxation whose answers the test sets. Its re-increment is the forced rule of every relaxation, then,
// when `Plus` is 0 or more, the simple threshold's: the excess of the responsible counter within `Plus`
// gives `Plus` - excess + 1.
class AssouplissementEssai : public TAssouplissement {
  NV_CLASSE(AssouplissementEssai, TAssouplissement)
 public:
  // On the full set of weeks, so the weeks never rule this relaxation out; only the diagnostic,
  // the resource kind and the answers below decide.
  AssouplissementEssai(TBaseXiZYV& ABase, D ADiagnostic, TypeGenresRessource AGenres)
      : TAssouplissement(ABase, TypeGenreAssouplissement::aspMaxHoraireProf, ADiagnostic, AGenres, Tout, false) {}
  // On those weeks only.
  AssouplissementEssai(TBaseXiZYV& ABase, D ADiagnostic, TypeGenresRessource AGenres, const TypeDomaine& ASemaines)
      : TAssouplissement(ABase, TypeGenreAssouplissement::aspMaxHoraireProf, ADiagnostic, AGenres, ASemaines, false) {}

  // The defaults describe a relaxation that lets a violation through: active, one allowed,
  // condition met, margin sufficient. A test changes just the answer it is about.
  bool Actif = true;
  // Compared strictly with the violations already stored: 2 allowed with 1 stored accepts, 2
  // allowed with 2 stored refuses.
  uint8_t Autorisees = 1;
  bool Condition = true;
  bool Marge = true;  // the plus threshold covers the delta
  // Negative switches the simple threshold off, so that only the inherited forced rule can grant a
  // re-increment.
  int32_t Plus = -1;
  // What each re-increment was asked, and the counter named responsible then.
  mutable std::vector<std::string> Appels;
  // Copied here because the violable names its responsible counter only during a decrement; a test
  // can still compare the address once the name is cleared. Mutable, like the list above, since
  // the override that fills it is const.
  mutable const TValeursIntermediaires* Responsable = nullptr;

  uint8_t GetNbViolationsAutoriseesParRessource() const override { return Autorisees; }
  bool GetActif() const override { return Actif; }
  void MettreSeuilPlusParDefaut(bool) override {}
  bool ConditionEnPlus(const TypeIdentiteViolation&) const override { return Condition; }
  // Only the flag is rewritten, the number of places stays. The values ask for this when the delta
  // is violated, so a false Marge changes nothing for a violation whose delta is already
  // respected.
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override { ADelta.FRespecte = Marge; }
  // Returns true when the week is let through, with AIncrement the amount by which its threshold
  // is lowered. The inherited rule is tried first and has the last word when it accepts; the
  // simple threshold is only a fallback.
  bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                           int32_t& AIncrement) const override {
    // Noted before any decision, so refused and accepted requests both appear, in the order asked.
    // A week missing from the list was therefore never submitted.
    Appels.push_back(std::to_string(ASemaine) + (AForcee ? " forced" : ""));
    Responsable = AViolable ? AViolable->ValeursIntermediairesResponsable : nullptr;
    if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement)) return true;
    if (Plus < 0 || !Responsable) return false;
    // The excess counts from the starting threshold of 1, not from the lowered one: a counter at 0
    // has an excess of 1, and at -1 an excess of 2 even if its threshold is already 0.
    const int32_t depassement = Responsable->ValeurDepassement(static_cast<int32_t>(ASemaine), APlace);
    if (Plus < depassement) return false;
    // With Plus at 9 and an excess of 1 this gives 9, taking the threshold from 1 to -8. A counter
    // at -8 has an excess of 9, so the counter can go on down to the permitted excess without
    // falling below its threshold again.
    AIncrement = Plus - depassement + 1;
    return true;
  }
};

// Five days of ten places, the engine state with its two stores, the manager's double (management on),
// a set of one relaxation for teachers and classes, the relaxed values over it, a teacher's violation
// of the daily maximum prepared on every week.
class ValeursPlacesAssouplies : public ::testing::Test {
 protected:
  // The manager is installed first and the values initialised last, once the context holds the
  // course and resource to evaluate. The null store means no diagnostics are reported unless a
  // test initialises V again with one. No violable is set yet: tests call Armer for that.
  ValeursPlacesAssouplies() {
    Gestion.Installer(*B);
    Violable.PreViolation.FIdentite = Identite(G::Professeur, Prof);
    Violable.PreViolation.FDomaine = Tout;
    Violable.DeltaSeuilViolation = Delta(true, 0);
    // An arbitrary number that a later test finds again in the request made to the manager, as the
    // course to leave out.
    Contexte.CoursAEvaluer.Numero = 77;
    Contexte.CoursAEvaluer.Duree = 1;
    Contexte.RessourceAEvaluer = {G::Professeur, Prof};
    V.Initialiser(&Contexte, nullptr, Tout, false);
  }

  // Returns a value only so that it can initialise a member: this runs the construction between
  // the base and the members that need its grid. The value-initialised table leaves the slots not
  // named here without a maker.
  static bool ConstruireEtat(TBaseXiZYV& ABase) {
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(ABase).Construire(ABase, fabriques);
    return true;
  }
  const TypeInfoGrilleCalcul& Grille() { return EtatMoteur(*B).InfoGrilleCalcul(); }
  // The cast is valid for the two diagnostic slots, which ConstruireEtat fills with the
  // diagnostics maker. Another slot must not be read through it.
  TDiagnostics* Store(TypeObjetMoteur AObjet) { return static_cast<TDiagnostics*>(EtatMoteur(*B).Objet(AObjet)); }
  // The violable kept (its diagnostic is violable and management is on).
  void Armer() {
    // To be called after each V.Initialiser, which forgets the violable. V keeps the address, not
    // a copy, so a test may go on editing Violable afterwards. A failed ASSERT here leaves this
    // helper only, not the test that called it.
    V.SetContrainteViolable(&Violable);
    ASSERT_EQ(V.ContrainteViolable(), &Violable);
  }
  // The weeks of each violation at the place, in list order. The position of the walk is held by
  // V, since the call for the next one names no place; don't start another walk on V inside this
  // loop.
  std::vector<TypeDomaine> Violations(uint32_t APlace) {
    std::vector<TypeDomaine> semaines;
    for (TViolationPotentielle* v = V.PremiereViolationALaPlace(APlace); v; v = V.ViolationSuivanteMemePlace())
      semaines.push_back(v->Domaine());
    return semaines;
  }

  // Order matters from here on: members are built in declaration order and destroyed in reverse.
  // The base comes first because the state, the resources, the relaxation and the values are built
  // from it.
  TBaseZyvEssai B;
  // Not read by any test; its initialiser builds the engine state. It must stay after B and before
  // Contexte and V, which take the grid from that state.
  bool EtatConstruit = ConstruireEtat(*B);
  uint32_t Prof = B.Professeur();
  uint32_t Classe = B.Classe();
  // A part of the class above, which lets a test force the class and evaluate the part.
  uint32_t Partie = B.Partie(Classe);
  TGestionViolationsDouble Gestion;
  // A plain pointer is kept beside the set so that tests can change the answers between two
  // forbids. Rooms are left out of its kinds on purpose.
  AssouplissementEssai* R = Creer<AssouplissementEssai>(*B, D::DiagMaximumHoraireRessourceJourneeAB,
                                                        Genres({G::Professeur, G::Classe, G::PartieDivision}));
  // Declared before V, which receives its raw address, and therefore destroyed after it.
  UniqueObjet<TJeuDAssouplissements> Jeu{Creer<TJeuDAssouplissements>(std::vector<TAssouplissement*>{R})};
  TContexteContraintes Contexte{Grille()};
  TViolable Violable{D::DiagMaximumHoraireRessourceJourneeAB, nullptr};
  // Last of the members, as it refers to the grid, the pools, the set and the base; being
  // destroyed first, it never outlives them.
  TValeursPlacesAssouplies V{Grille(), EtatMoteur(*B).Reserves(), Jeu.get(), &*B};
};

TEST_F(ValeursPlacesAssouplies, AViolableIsKeptOnlyForAViolableDiagnosticThatTheManagerWants) {
  // A check on the whole table of violable diagnostics: adding or removing one must be deliberate
  // and be followed by an update of this number. The rows below then sample single diagnostics.
  size_t violables = 0;
  for (size_t d = 0; d < NombreDiagnostics; ++d) violables += DiagnosticsViolables.Contient(static_cast<D>(d));
  EXPECT_EQ(violables, 36u);
  // Gestionnaire tells whether a manager sits in the slot, Active and Retenir are its two answers,
  // and Garde is the expected outcome.
  struct Cas {
    const char* Nom;
    D Diagnostic;
    bool Gestionnaire, Active, Retenir, Garde;
  };
  // Two conditions combine. The diagnostic must be violable, whatever the manager says: the break
  // is refused although both answers are true. Then a manager must exist and either be active or
  // want potential violations kept: the weekly order passes with management off because Retenir is
  // true.
  const Cas cas[] = {
      {"daily maximum, management on", D::DiagMaximumHoraireRessourceJourneeAB, true, true, false, true},
      {"break", D::DiagRecreation, true, true, true, false},
      {"occupied", D::DiagOccupe, true, true, true, false},
      {"soft unavailability (between 28 and 33)", D::DiagIndisponibiliteSoupleProf, true, true, true, false},
      {"sites' travel time (38)", D::DiagSitesIncompatiblesDureeTrajet, true, true, false, true},
      {"sites' transitions (39)", D::DiagSitesIncompatiblesNbTransitions, true, true, false, false},
      {"occupation peak", D::DiagPicOccupation, true, true, false, true},
      {"imposed half-day sequence", D::DiagEnchainementImposeDemiJournee, true, true, false, true},
      {"management off, potential violations kept", D::DiagOrdreHebdo, true, false, true, true},
      {"management off", D::DiagMaximumHoraireRessourceJourneeAB, true, false, false, false},
      {"no manager", D::DiagMaximumHoraireRessourceJourneeAB, false, true, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Gestionnaire)
      Gestion.Installer(*B);
    else
      Gestion.Desinstaller();
    Gestion.Active = c.Active;
    Gestion.Retenir = c.Retenir;
    TViolable violable(c.Diagnostic, nullptr);
    // Another violable is set first. With management on it is accepted, so a null result after the
    // second call proves that the refusal cleared it.
    V.SetContrainteViolable(&Violable);
    V.SetContrainteViolable(&violable);
    EXPECT_EQ(V.ContrainteViolable(), c.Garde ? &violable : nullptr) << "a refused one leaves none, not the last";
  }
  V.SetContrainteViolable(nullptr);
  EXPECT_EQ(V.ContrainteViolable(), nullptr);
}

// The same forbids (every form, with courses in the way and violable causes) into plain values and into
// relaxed values: the same sets, reasons and blockers, and no violation recorded.
TEST_F(ValeursPlacesAssouplies, WithoutAKeptViolableTheValuesForbidAsThePlainOnes) {
  // DiagAucun is used as a marker here: for that row no violable is set at all. The other two rows
  // set one that is expected to be refused, by its diagnostic or by the manager.
  struct Cas {
    const char* Nom;
    D Diagnostic;
    bool Active, Retenir;
  };
  const Cas cas[] = {
      {"no violable", D::DiagAucun, true, false},
      {"a break is never violable", D::DiagRecreation, true, true},
      {"management off, nothing kept", D::DiagMaximumHoraireRessourceJourneeAB, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Gestion.Active = c.Active;
    Gestion.Retenir = c.Retenir;
    // A generous allowance: if the relaxed values wrongly weighed a week, they would accept it and
    // differ from the plain ones at once.
    R->Autorisees = 5;
    TValeursPlaces simples(Grille(), EtatMoteur(*B).Reserves());
    TViolable violable(c.Diagnostic, nullptr);
    violable.PreViolation = Violable.PreViolation;
    const uint32_t genant[] = {12};
    // One script is run on both objects through the base type. Initialising at the start of each
    // run drops what the previous row left, in V above all, which is shared by the rows.
    for (TValeursPlaces* valeurs : {static_cast<TValeursPlaces*>(&simples), static_cast<TValeursPlaces*>(&V)}) {
      valeurs->Initialiser(&Contexte, Store(TypeObjetMoteur::DiagnosticsCourants), Tout, false);
      if (c.Diagnostic != D::DiagAucun) valeurs->SetContrainteViolable(&violable);
      // The script covers a single week, a domain, a domain over a range of starts and a single
      // week over a range. The domain range meets places 12 to 14 with a course of 2, so its
      // starts are 11 to 14, the first one being 12 - 2 + 1.
      valeurs->InterdirePlace(4, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true, genant);
      valeurs->InterdirePlace(W(7, 9), 3, D::DiagOccupe, GD::DiagnoPourRessource, true, genant);
      valeurs->Interdire(W(1, 30), 12, 14, 2, nullptr, nullptr, D::DiagPoidsPedagogiquesJournee,
                         GD::DiagnoPourRessource, true);
      valeurs->Interdire(20, 21, 21, 1, nullptr, nullptr, D::DiagPicOccupation, GD::DiagnoPourRessource, false);
    }
    for (uint32_t p = 0; p < V.NombrePlaces(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(V.DomaineImpossible(p), simples.DomaineImpossible(p));
      EXPECT_EQ(V.PlacesSuspectes().GetDomaine(p), simples.PlacesSuspectes().GetDomaine(p));
      EXPECT_EQ(V.DiagnosticsALaPlace(p, Tout), simples.DiagnosticsALaPlace(p, Tout));
      // Week 4 at place 3 is where the script names course 12 under the single-week form;
      // elsewhere both sides must agree as well, with nothing there if nothing was named.
      EXPECT_EQ(V.GenantsParPlace().GetTGenants(p, 4), simples.GenantsParPlace().GetTGenants(p, 4));
      EXPECT_EQ(V.NombreViolationsALaPlace(p), 0u);
    }
    // Without this, two objects that both ignored the script would compare equal and the test
    // would pass for nothing.
    EXPECT_EQ(V.DomaineImpossible(3), Semaines({4, 7, 8, 9})) << "the script did forbid";
  }
}

TEST_F(ValeursPlacesAssouplies, OneMergedViolationPerIdentityAndPlaceOnTheWeeksThatMeetItsOwn) {
  Gestion.Active = false;  // nothing accepted: every week is forbidden, every violation kept
  Gestion.Retenir = true;
  Armer();
  // Changed after the violable was set, and still taken into account, as the values hold its
  // address.
  Violable.PreViolation.FDomaine = W(1, 10);
  V.InterdirePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  V.InterdirePlace(W(8, 12), 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  V.InterdirePlace(W(20, 22), 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  // Week 5, then 8 to 12 cut to 8 to 10 by the pre-violation, then 20 to 22 cut to nothing. The
  // cut limits only what the violation records; the forbid itself covers the full weeks asked.
  EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{Semaines({5, 8, 9, 10})}))
      << "merged into one, on the weeks of the pre-violation only; weeks 20 to 22 give nothing";
  EXPECT_EQ(V.DomaineImpossible(3), Semaines({5}) + W(8, 12) + W(20, 22)) << "the weeks dropped are forbidden";

  // Only the range differs from the first identity, and that is enough to keep the two apart. The
  // violable needn't be set again.
  Violable.PreViolation.FIdentite =
      Identite(G::Professeur, Prof, D::DiagMaximumHoraireRessourceJourneeAB, TypePlageViolation::pvMatin);
  V.InterdirePlace(2, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  V.InterdirePlace(6, 4, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{Semaines({5, 8, 9, 10}), S(2)})) << "another range, another one";
  EXPECT_EQ(Violations(4), (std::vector<TypeDomaine>{S(6)}));
  // One past the last place: the walk answers null instead of reading out of bounds, and asking
  // for the next one from there is null too.
  EXPECT_EQ(V.PremiereViolationALaPlace(V.NombrePlaces()), nullptr);
  EXPECT_EQ(V.ViolationSuivanteMemePlace(), nullptr);

  V.Initialiser(&Contexte, nullptr, Tout, false);
  EXPECT_EQ(V.NombreViolationsALaPlace(3), 0u) << "a new evaluation frees them";
  EXPECT_EQ(V.ContrainteViolable(), nullptr) << "and forgets the violable";
}

// What the relaxation and the manager let through for a forbid of weeks 5 and 6 at place 3.
TEST_F(ValeursPlacesAssouplies, TheAcceptedWeeksFollowTheRelaxationAndTheStoredViolations) {
  // The defaults are a configuration where weeks 5 and 6 are accepted, so each row spells out only
  // what it changes. Acceptees defaults to empty: a row that doesn't mention it expects a refusal.
  struct Cas {
    const char* Nom;
    bool Active = true, JeuActif = true, RelaxationActive = true;
    uint8_t Autorisees = 1;
    int32_t Stockees = 0;
    bool MemesJours = false;
    // The limit on violated rules is inclusive: with a maximum of 2, two violated diagnostics
    // still pass and three do not.
    uint32_t Maximum = 0, DiagnosticsVioles = 0;
    bool Condition = true, Respecte = true, Marge = true;
    G Genre = G::Professeur;
    // When this is W(1, 5), week 6 belongs to no violation, so it can't be accepted and is
    // forbidden outright, while week 5 is weighed as usual.
    TypeDomaine SemainesViolable = Tout;
    TypeDomaine Acceptees{};
  };
  const TypeDomaine w56 = W(5, 6);
  const Cas cas[] = {
      {.Nom = "one allowed, none stored", .Acceptees = w56},
      {.Nom = "two allowed, one stored", .Autorisees = 2, .Stockees = 1, .Acceptees = w56},
      {.Nom = "two allowed, two stored", .Autorisees = 2, .Stockees = 2},
      {.Nom = "none allowed", .Autorisees = 0},
      {.Nom = "relaxation off: nothing allowed", .RelaxationActive = false, .Autorisees = 3},
      {.Nom = "set off: nothing allowed", .JeuActif = false, .Autorisees = 3},
      {.Nom = "management off", .Active = false},
      {.Nom = "a similar violation on the same days", .MemesJours = true},
      {.Nom = "two violated rules, two at most", .Maximum = 2, .DiagnosticsVioles = 2, .Acceptees = w56},
      {.Nom = "three violated rules, two at most", .Maximum = 2, .DiagnosticsVioles = 3},
      {.Nom = "the extra condition fails", .Condition = false},
      {.Nom = "beyond the plus threshold", .Respecte = false, .Marge = false},
      {.Nom = "within the plus threshold", .Respecte = false, .Acceptees = w56},
      {.Nom = "the threshold only weighs a violated delta", .Marge = false, .Acceptees = w56},
      {.Nom = "a room: no relaxation of that kind", .Genre = G::Salle},
      {.Nom = "only the violation's own weeks", .SemainesViolable = W(1, 5), .Acceptees = S(5)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Gestion.Active = c.Active;
    // Keeps the violable even in the row with management off. Without it no violable would be held
    // and the violation expected further down would not exist.
    Gestion.Retenir = true;
    Gestion.NombreSemblables = c.Stockees;
    Gestion.SemblableMemesJours = c.MemesJours;
    Gestion.NombreDiagnosticsVioles = c.DiagnosticsVioles;
    // The recorded request is cleared for each row, so a count above zero below means that this
    // row asked, not an earlier one.
    Gestion.RequeteSemblables = {};
    B->FParametresCalculateur->SetMaxContraintesParRessource(c.Maximum);
    Jeu->SetJeuActif(c.JeuActif);
    R->Actif = c.RelaxationActive;
    R->Autorisees = c.Autorisees;
    R->Condition = c.Condition;
    R->Marge = c.Marge;
    Violable.PreViolation.FIdentite = Identite(c.Genre, 1);
    Violable.PreViolation.FDomaine = c.SemainesViolable;
    Violable.DeltaSeuilViolation = Delta(c.Respecte, 2);
    // The settings are all in place before the values start again, and the violable is armed
    // after, since initialising forgets it.
    V.Initialiser(&Contexte, nullptr, Tout, false);
    Armer();
    V.InterdirePlace(w56, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
    EXPECT_EQ(V.DomaineAssoupli(3), c.Acceptees);
    // Accepted and forbidden weeks split the weeks asked: together they give back 5 and 6 and no
    // week is in both. The checks after this one do not depend on the decision, as the weeks stay
    // suspect and keep their cause either way.
    EXPECT_EQ(V.DomaineImpossible(3), w56 - c.Acceptees);
    EXPECT_EQ(V.PlacesSuspectes().GetDomaine(3), w56);
    EXPECT_EQ(V.DomaineDuDiagnostic(3, D::DiagMaximumHoraireRessourceJourneeAB), w56);
    EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{w56 * c.SemainesViolable})) << "kept whatever is decided";
    // Some refusals are settled without consulting the manager, so the content of the request is
    // checked only if there was one.
    if (Gestion.RequeteSemblables.Appels > 0) {
      // The manager is asked about the part that the violation covers, not the whole forbid: with
      // a pre-violation on weeks 1 to 5, only week 5 is submitted.
      EXPECT_EQ(Gestion.RequeteSemblables.Domaine, w56 * c.SemainesViolable);
      EXPECT_EQ(Gestion.RequeteSemblables.SaufCours, 77u) << "the course evaluated is left out";
    }
  }
}

// A forced violation of weeks 10 to 12, the weeks 11 and 20 asked: the forcing covers 11 only.
TEST_F(ValeursPlacesAssouplies, ForcedWeeksAreAcceptedOnlyWhereTheyMeetTheWeeksAsked) {
  // PlacesForcees is what the forced record permits; the violation itself always goes 2 places
  // beyond when Respecte is false.
  struct Cas {
    const char* Nom;
    G Genre;               // of the violation
    G GenreForce;          // of the forced record
    int8_t PlacesForcees;  // the forced delta of each week
    bool Respecte;         // the violation's delta
    TypeDomaine Acceptees;
  };
  // The last two rows differ only by the permitted places: 1 is less than the 2 of the violation
  // and refuses week 11, 2 is equal and accepts it. Week 20 lies outside the forced weeks 10 to 12
  // and is refused in each row.
  const Cas cas[] = {
      {"the teacher forced", G::Professeur, G::Professeur, 2, true, S(11)},
      {"a class part, its class forced", G::PartieDivision, G::Classe, 2, true, S(11)},
      {"a class part, another class forced", G::PartieDivision, G::Professeur, 2, true, {}},
      {"the violation beyond the forced delta", G::Professeur, G::Professeur, 1, false, {}},
      {"the violation within the forced delta", G::Professeur, G::Professeur, 2, false, S(11)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Jeu->SetJeuActif(false);  // no plus weeks: only the forcing can accept
    Gestion.TenirTableForcee(false);
    const uint32_t numeroForce = c.GenreForce == G::Classe ? Classe : Prof;
    Gestion.AjouterViolationForcee(Identite(c.GenreForce, numeroForce), W(10, 12), Delta(false, c.PlacesForcees));
    // The part evaluated belongs to the class that may be forced; the forced record carries the
    // class's own number, so a match must go through that link and not through equal identities.
    Violable.PreViolation.FIdentite = Identite(c.Genre, c.Genre == G::PartieDivision ? Partie : Prof);
    Violable.DeltaSeuilViolation = Delta(c.Respecte, 2);
    V.Initialiser(&Contexte, nullptr, Tout, false);
    Armer();
    // The forbid answers the weeks it really closed. When week 11 is accepted the answer is week
    // 20 alone, and when nothing is accepted both weeks come back.
    const TypeDomaine interdites =
        V.InterdirePlace(Semaines({11, 20}), 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
    EXPECT_EQ(V.DomaineAssoupli(3), c.Acceptees);
    EXPECT_EQ(interdites, Semaines({11, 20}) - c.Acceptees) << "the weeks actually forbidden";
  }
}

// A range forbid asks the manager once for the identity and weeks; the forced record the relaxation reads
// is the violation's own even when something moved the manager's current record in between.
TEST_F(ValeursPlacesAssouplies, EachPlaceOfARangeReadsTheForcedRecordOfItsViolation) {
  // With the set off nothing is allowed in its own right, so an accepted week can only come from a
  // forced record.
  Jeu->SetJeuActif(false);
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), W(1, 20), Delta(false, 3));
  // A decoy: with 0 places permitted, reading this record instead of the teacher's would refuse
  // the violation's 2 places.
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof + 1), W(1, 20), Delta(false, 0));
  Violable.DeltaSeuilViolation = Delta(false, 2);  // within 3, beyond 0
  Armer();
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  // Starts of a course of 1 on places 11 to 13.
  V.Interdire(W(4, 5), 11, 13, 1, nullptr, nullptr, cause, GD::DiagnoPourRessource, true);
  EXPECT_EQ(Gestion.RequeteSemblables.Appels, 1) << "asked once for the three places";
  // Leaves the manager's current record on the decoy. The next forbid reuses the answer already
  // obtained for the same violable and weeks, and must still read the record found for its own
  // identity.
  Gestion.ChercherViolationForcee(Identite(G::Professeur, Prof + 1));
  V.InterdirePlace(W(4, 5), 14, cause, GD::DiagnoPourRessource, true);
  for (uint32_t p = 11; p <= 14; ++p) EXPECT_EQ(V.DomaineAssoupli(p), W(4, 5)) << p;
  // Setting the violable, even the same one, drops the answer held for it. The stamp is not fixed
  // in this test, unlike in the next, so nothing else keeps that answer.
  V.SetContrainteViolable(&Violable);
  V.InterdirePlace(W(4, 5), 15, cause, GD::DiagnoPourRessource, true);
  EXPECT_EQ(Gestion.RequeteSemblables.Appels, 2) << "asked again for a violable set again";
}

// The manager's answers are kept from one evaluation to the next while its stamp stays, and asked again
// once it moves; the forced record kept is the one the relaxation reads, wherever the table was left.
TEST_F(ValeursPlacesAssouplies, TheManagersAnswersAreKeptUntilItsStampMoves) {
  Gestion.EstampilleFixee = 5;
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), W(1, 4), Delta(false, 3));
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof + 1), W(1, 4), Delta(false, 0));
  Jeu->SetJeuActif(false);                         // the forced weeks only
  Violable.DeltaSeuilViolation = Delta(false, 2);  // within 3, beyond 0
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  // Semblables is what the manager would answer, Appels how often it has been asked since the
  // start. With 1 similar violation the weeks are refused, so Acceptees shows which answer was
  // used.
  struct Pas {
    const char* Nom;
    uint64_t Estampille;
    int32_t Semblables;  // the manager's answer from this step on
    int32_t Appels;      // the similar violations asked so far
    TypeDomaine Acceptees;
  };
  // Second row: the manager would now say 1, but the stamp is still 5, so the old 0 is used and
  // weeks 2 and 3 pass. Last row: the stamp returns to 5 after 6 and the question is asked again,
  // so answers of an earlier stamp are not brought back.
  const Pas pas[] = {
      {"first asked", 5, 0, 1, W(2, 3)},
      {"kept: the new answer is not read", 5, 1, 1, W(2, 3)},
      {"the stamp moved: asked again", 6, 1, 2, TypeDomaine()},
      {"kept again", 6, 0, 2, TypeDomaine()},
      {"moved back to a value seen: asked again", 5, 0, 3, W(2, 3)},
  };
  // A fresh place at each step, so the sets read there are due to that step alone; the place is
  // not part of what decides a new question, as the kept rows show.
  uint32_t place = 11;
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Nom);
    Gestion.EstampilleFixee = p.Estampille;
    Gestion.NombreSemblables = p.Semblables;
    // A new evaluation forgets the violable and the violations but must not lose the manager's
    // answers, which is why this is repeated at each step.
    V.Initialiser(&Contexte, nullptr, Tout, false);
    Armer();
    // The table left on another record: the kept decision still reads its own.
    Gestion.ChercherViolationForcee(Identite(G::Professeur, Prof + 1));
    V.InterdirePlace(W(2, 3), place, cause, GD::DiagnoPourRessource, true);
    EXPECT_EQ(Gestion.RequeteSemblables.Appels, p.Appels);
    EXPECT_EQ(V.DomaineAssoupli(place), p.Acceptees);
    EXPECT_EQ(V.DomaineImpossible(place), W(2, 3) - p.Acceptees);
    ++place;
  }
}

// The table of answers grows while one stamp's answers come in and keeps them: the courses evaluated again
// are not asked about again (but for the few a full pair cannot take).
TEST_F(ValeursPlacesAssouplies, TheAnswersKeptSurviveTheGrowthOfTheirTable) {
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  // Enough distinct questions under one stamp to make the table of answers grow while it is being
  // filled.
  constexpr uint32_t NombreCours = 700;
  Gestion.EstampilleFixee = 5;
  const auto evaluer = [&] {
    for (uint32_t cours = 1; cours <= NombreCours; ++cours) {
      // The course evaluated is left out of the search for similar violations, so it changes the
      // answer: each number is a question of its own although weeks and identity stay the same.
      Contexte.CoursAEvaluer.Numero = cours;
      V.Initialiser(&Contexte, nullptr, Tout, false);
      V.SetContrainteViolable(&Violable);
      V.InterdirePlace(W(2, 3), 11, cause, GD::DiagnoPourRessource, true);
    }
  };
  evaluer();
  // A hard requirement, as the second pass is measured against it: exactly 700 means no answer was
  // shared between two courses.
  ASSERT_EQ(Gestion.RequeteSemblables.Appels, static_cast<int32_t>(NombreCours)) << "one question per course";
  evaluer();
  // The second pass may ask fewer than 70 times again, 700 + 70 being the excluded limit. An exact
  // 700 would be too strict, since a full pair may have dropped an answer.
  EXPECT_LT(Gestion.RequeteSemblables.Appels, static_cast<int32_t>(NombreCours + NombreCours / 10));
  EXPECT_EQ(V.DomaineAssoupli(11), W(2, 3));
}

// The forced rule through a counter: week 11 forced with 3 places allowed beyond, week 20 not.
TEST_F(ValeursPlacesAssouplies, ACounterAcceptsAForcedWeekWithinItsForcedDelta) {
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), W(10, 12), Delta(false, 3));
  // Armed before the counters are initialised, because that is when they take the relaxation of
  // the violable.
  Armer();
  TValeursIntermediaires* vi = V.InstancierValeursIntermediaires();
  // The counters start at 0 under a threshold of 1, so taking 1 away gives -1 and an excess of 2.
  vi->InitialiserValeurs(0, Tout);
  ASSERT_TRUE(vi->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique()));
  vi->DecrementerValPlace(Semaines({11, 20}), 3, 1, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource,
                          true);
  // Both weeks are submitted, each with its own forced flag. Plus is left negative, so week 20,
  // which isn't forced, has no other rule to accept it and keeps its threshold of 1.
  EXPECT_EQ(R->Appels, (std::vector<std::string>{"11 forced", "20"}));
  EXPECT_EQ(V.DomaineAssoupli(3), S(11));
  EXPECT_EQ(V.DomaineImpossible(3), S(20));
  EXPECT_EQ(vi->Seuil(11, 3), 1 - 2) << "excess 2 within 3: lowered by 3 - 2 + 1";
  EXPECT_EQ(vi->Seuil(20, 3), 1);
  V.LibererValeursIntermediaires(vi);
}

TEST_F(ValeursPlacesAssouplies, AcceptedWeeksAreOnlySuspectAndReportedToTheRelaxedStore) {
  TDiagnostics* courants = Store(TypeObjetMoteur::DiagnosticsCourants);
  TDiagnostics* assouplis = Store(TypeObjetMoteur::DiagnosticsAssouplis);
  ASSERT_TRUE(courants && assouplis);
  Jeu->SetJeuActif(false);
  // Weeks 10 to 12 will be accepted and the remaining weeks of the forbid refused, so one call
  // exercises both outcomes.
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), W(10, 12), Delta(true, 0));
  V.Initialiser(&Contexte, courants, Tout, false);
  // The values are given the current store only; the relaxed one is found through the base and has
  // to be initialised here on the same context before anything is reported to it.
  assouplis->Initialiser(&Contexte);
  Armer();
  const uint32_t genant[] = {40};
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  // The optional arguments are the course in the way and the two subjects, read back from the
  // stores below. The answer keeps the refused weeks only, 10 to 20 less 10 to 12.
  EXPECT_EQ(V.InterdirePlace(W(10, 20), 3, cause, GD::DiagnoPourRessource, false, genant, 5, 6), W(13, 20));
  // The single-week form answers a boolean, and it is true here for a week that was accepted.
  EXPECT_TRUE(V.InterdirePlace(11, 4, cause, GD::DiagnoPourRessource, false, genant));
  EXPECT_EQ(V.DomaineImpossible(3), W(13, 20));
  EXPECT_EQ(V.DomaineAssoupli(3), W(10, 12));
  EXPECT_EQ(V.DomaineAssoupli(4), S(11));
  EXPECT_EQ(V.DomaineDuDiagnostic(3, cause), W(10, 20)) << "the cause on every week asked";
  // A course in the way is recorded only for a week that is really closed: nothing on week 11,
  // course 40 on week 13.
  EXPECT_EQ(V.GenantsParPlace().GetTGenants(3, 11), TCardinalDynArray{}) << "no blocker on an accepted week";
  EXPECT_EQ(V.GenantsParPlace().GetTGenants(3, 13), TCardinalDynArray{40});
  EXPECT_TRUE(V.PlacesJusteSuspectes().GetDomaine(3) == W(10, 20));
  EXPECT_TRUE(V.PlacesJusteImpossibles().GetDomaine(3) == W(13, 20)) << "only the refused weeks just impossible";
  // Reads the cause under the entry of the course evaluated, for one week and place, so the same
  // question can be put to either store.
  const auto causes = [&](TDiagnostics* AStore, int ASemaine, uint32_t APlace) {
    return AStore->DiagnosticsEntree(S(ASemaine), APlace, TDiagnostics::EntreeCours).Contient(cause);
  };
  // Each week is reported to one store: the accepted ones to the relaxed store, the refused ones
  // to the current store. The crossed checks make sure that neither outcome appears in both.
  EXPECT_TRUE(causes(assouplis, 11, 3));
  EXPECT_FALSE(causes(assouplis, 13, 3));
  EXPECT_TRUE(causes(assouplis, 11, 4));
  EXPECT_FALSE(causes(courants, 11, 3));
  EXPECT_TRUE(causes(courants, 13, 3));
  TypeMatieresParDiagnostic matieres{};
  assouplis->DiagnosticsRessourceNumeroDuGenrePlusMatieres(G::Professeur, Prof, S(11), 3, matieres);
  EXPECT_EQ(matieres[static_cast<size_t>(cause)].Mat1, 5u) << "with the subjects of the forbid";
  EXPECT_EQ(matieres[static_cast<size_t>(cause)].Mat2, 6u);
}

TEST_F(ValeursPlacesAssouplies, OnlyTheDomainForbidWeighsACauseOtherThanAViolableOne) {
  Jeu->SetJeuActif(false);
  // Forced on the full set of weeks: whichever forbid is weighed will be accepted, so a forbidden
  // week shows that it was not weighed.
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), Tout, Delta(true, 0));
  Armer();
  // The int argument picks the single-week form, which closes week 5 outright because the cause
  // isn't violable. The next line differs by passing a domain, which is weighed against the
  // violable held whatever the cause.
  V.InterdirePlace(5, 3, D::DiagOccupe, GD::DiagnoPourRessource, false);
  V.InterdirePlace(S(6), 3, D::DiagOccupe, GD::DiagnoPourRessource, false);
  EXPECT_EQ(V.DomaineImpossible(3), S(5));
  EXPECT_EQ(V.DomaineAssoupli(3), S(6));
}

// Capacity 1 at every place: each decrement of 1 below it asks the relaxation, whose plus threshold is 1.
TEST_F(ValeursPlacesAssouplies, ARefusedReincrementKeepsRefusingUntilTheCountersAreInitialised) {
  R->Plus = 1;
  Armer();
  TValeursIntermediaires* vi = V.InstancierValeursIntermediaires();
  auto* assouplies = static_cast<TValeursIntermediairesAssouplies*>(vi);
  // Initialised after Armer, so the relaxation is found at this point; the counters are 1 and so
  // are the thresholds, which means the first decrement already falls below.
  vi->InitialiserValeurs(1, Tout);
  EXPECT_EQ(assouplies->Assouplissement(), R);
  const auto decrementer = [&] {
    return vi->DecrementerValPlace(5, 3, 1, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  };
  // The steps run on the same counters, so each row starts from what the previous one left unless
  // Initialiser is set.
  struct Pas {
    const char* Nom;
    int32_t Plus;
    bool Initialiser;
    std::vector<std::string> Appels;
    bool Possible;
    int32_t Seuil;
  };
  // First the counter goes from 1 to 0: the excess of 1 is granted and the threshold drops by 1 -
  // 1 + 1, to 0. Then it goes to -1: the excess of 2 is refused and the threshold stays. In the
  // third step Plus is 9, yet no call is made, since the closed week is refused directly. The last
  // one starts afresh and lowers by 9 - 1 + 1.
  const Pas pas[] = {
      {"excess 1 within 1: accepted, threshold 0", 1, false, {"5"}, true, 0},
      {"excess 2 beyond 1: refused, the week closed", 1, false, {"5"}, false, 0},
      {"a wider threshold is not even asked", 9, false, {}, false, 0},
      {"initialised again: asked, accepted", 9, true, {"5"}, true, 1 - 9},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Nom);
    R->Plus = p.Plus;
    R->Appels.clear();
    if (p.Initialiser) {
      // Both must restart: the values still hold week 5 as impossible, and the counters hold it as
      // closed. The violable is set between the two because the counters look up their relaxation
      // when they are initialised.
      V.Initialiser(&Contexte, nullptr, Tout, false);
      Armer();
      vi->InitialiserValeurs(1, Tout);
    }
    decrementer();
    EXPECT_EQ(R->Appels, p.Appels);
    EXPECT_EQ(V.Possible(5, 3), p.Possible);
    EXPECT_EQ(vi->Seuil(5, 3), p.Seuil);
    // Mind the argument order: the closed weeks are asked by place, then week, whereas Possible
    // and Seuil take the week first.
    EXPECT_EQ(assouplies->DomaineInterdictionFerme().Present(3, 5), !p.Possible);
  }
  EXPECT_EQ(R->Responsable, vi) << "the counter decremented is named responsible";
  EXPECT_EQ(Violable.ValeursIntermediairesResponsable, nullptr) << "and no longer afterwards";
  V.LibererValeursIntermediaires(vi);
}

TEST_F(ValeursPlacesAssouplies, EachWeekOfADecrementIsWeighedOnItsOwnExcess) {
  // Weeks 1 to 40 at one place, their counters 1, 2 and 3 by the week's rest modulo 3 (0, 1, 2), lowered
  // twice: each week that falls is weighed on its own excess, whatever the other weeks of the row do.
  R->Plus = 1;
  Armer();
  TValeursIntermediaires* vi = V.InstancierValeursIntermediaires();
  auto* assouplies = static_cast<TValeursIntermediairesAssouplies*>(vi);
  vi->InitialiserValeurs(1, Tout);
  // The values set are at least 1, so setting them lowers no threshold; a value below would do so
  // and distort the steps.
  for (int w = 1; w <= 40; ++w) vi->AffecterValeur(w, 3, w % 3 + 1);
  // Sets of rests: bit r for the weeks w % 3 == r.
  struct Pas {
    const char* Nom;
    int32_t Baisse;
    unsigned Demandes, Fermees, Suspectes;
    int Acceptee;  // the rest whose weeks are accepted, their threshold lowered to 0
  };
  // The second step takes 1 more away. Rest 0 is closed and not asked again; rest 1, accepted
  // earlier, goes from 0 to -1, below its threshold of 0, and its excess of 2 is refused; rest 2
  // falls for the first time, from 1 to 0, and is accepted.
  const Pas pas[] = {
      {"counters -1, 0, 1: excess 2 refused, excess 1 accepted", 2, 0b011, 0b001, 0b011, 1},
      {"counters -2, -1, 0: the closed weeks not asked again, the accepted ones now beyond", 1, 0b110, 0b011, 0b111, 2},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Nom);
    R->Appels.clear();
    vi->DecrementerValPlace(W(1, 40), 3, p.Baisse, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource,
                            true);
    std::vector<std::string> demandes;
    for (int w = 1; w <= 40; ++w)
      if (p.Demandes >> (w % 3) & 1) demandes.push_back(std::to_string(w));
    EXPECT_EQ(R->Appels, demandes) << "the weeks that fell, ascending";
    for (int w = 1; w <= 40; ++w) {
      SCOPED_TRACE(w);
      const bool fermee = p.Fermees >> (w % 3) & 1;
      EXPECT_EQ(assouplies->DomaineInterdictionFerme().Present(3, w), fermee);
      EXPECT_EQ(V.Possible(w, 3), !fermee);
      // The value without relaxation is lost as soon as a week falls below, accepted or not, which
      // is why the accepted weeks count as suspect here but remain possible above.
      EXPECT_EQ(V.PossibleSansAssouplissement(w, 3), !(p.Suspectes >> (w % 3) & 1));
      if (w % 3 == p.Acceptee) {
        EXPECT_EQ(vi->Seuil(w, 3), 0);
      }
    }
  }
  EXPECT_TRUE(V.PossibleSansAssouplissement(41, 3)) << "a week not lowered";
  EXPECT_EQ(vi->Seuil(41, 3), 1);
  V.LibererValeursIntermediaires(vi);
}

TEST_F(ValeursPlacesAssouplies, ACounterTakesTheRelaxationOfItsViolableForTheResourceKindEvaluated) {
  struct Cas {
    const char* Nom;
    bool Violable, JeuActif;
    G Genre;
    bool Trouvee;
  };
  const Cas cas[] = {
      {"a teacher", true, true, G::Professeur, true},
      {"a room: not one of its kinds", true, true, G::Salle, false},
      {"the set off", true, false, G::Professeur, false},
      {"no violable", false, true, G::Professeur, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Jeu->SetJeuActif(c.JeuActif);
    // The kind is changed in the context before the values are initialised on it; the counters
    // look for a relaxation of this kind, not of the kind in the violable's identity.
    Contexte.RessourceAEvaluer.Genre = c.Genre;
    V.Initialiser(&Contexte, nullptr, Tout, false);
    if (c.Violable) Armer();
    auto* vi = static_cast<TValeursIntermediairesAssouplies*>(V.InstancierValeursIntermediaires());
    vi->InitialiserValeurs(3, W(1, 10));
    EXPECT_EQ(vi->Assouplissement(), c.Trouvee ? R : nullptr);
    // Thresholds are set even when no relaxation was found: the rows with a null relaxation pass
    // these checks as well.
    EXPECT_EQ(vi->Seuil(10, 2), 1);
    EXPECT_EQ(vi->Seuil(11, 2), 0) << "thresholds of 1 on the weeks initialised only";
    // A pointer of the base type is made for the release call, as vi has the relaxed type.
    TValeursIntermediaires* libre = vi;
    V.LibererValeursIntermediaires(libre);
  }
}

TEST_F(ValeursPlacesAssouplies, SettingACounterBelowItsThresholdLowersTheThreshold) {
  // No violable is armed, so there is no relaxation at work: the lowering seen here comes from
  // setting the value alone.
  auto* vi = static_cast<TValeursIntermediairesAssouplies*>(V.InstancierValeursIntermediaires());
  vi->InitialiserValeurs(4, Tout);
  vi->AffecterValeur(3, 1, -2);
  vi->AffecterValeur(4, 1, 6);
  EXPECT_EQ(vi->Seuil(3, 1), -2);
  EXPECT_EQ(vi->Seuil(4, 1), 1);
  // Week 3 has a threshold of -2 and week 4 one of 1. As the latter is above 0, both weeks take 0,
  // which raises the threshold of week 3.
  vi->AffecterValeur(W(3, 4), 1, 0);
  EXPECT_EQ(vi->Seuil(3, 1), 0) << "over a domain, every week takes the value when one threshold is above it";
  EXPECT_EQ(vi->Seuil(4, 1), 0);
  vi->AffecterValeur(W(3, 4), 1, 0);
  // No threshold is above 5, so they stay at 0 while the counters themselves move to 5: setting a
  // high value never brings a threshold back up in this way.
  vi->AffecterValeur(W(3, 4), 1, 5);
  EXPECT_EQ(vi->Seuil(4, 1), 0);
  EXPECT_EQ(vi->GetValeur(4, 1), 5);
  TValeursIntermediaires* libre = vi;
  V.LibererValeursIntermediaires(libre);
}

// An initialisation leaves every threshold 1 on its weeks and 0 elsewhere, whatever was lowered before and
// whether its weeks are those of the last one.
TEST_F(ValeursPlacesAssouplies, InitialisingACounterAgainPutsBackEveryThreshold) {
  auto* vi = static_cast<TValeursIntermediairesAssouplies*>(V.InstancierValeursIntermediaires());
  struct Cas {
    const char* Nom;
    TypeDomaine Avant, Apres;
  };
  // Each row initialises on Avant, lowers some thresholds, then initialises on Apres. The rows
  // separate the case where the weeks are unchanged from the one where some weeks leave and others
  // enter.
  const Cas cas[] = {
      {"the same weeks again", W(2, 30), W(2, 30)},
      {"other weeks", W(2, 30), W(10, 40)},
      {"the weeks of the table's making", Tout, Tout},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    vi->InitialiserValeurs(4, c.Avant);
    // The three changes use a single week, a run of weeks and the last place, on weeks that belong
    // to Avant in each row, so that a partial reset would leave a trace.
    vi->AffecterValeur(3, 1, -2);
    vi->AffecterValeur(W(10, 12), 7, -5);
    vi->AffecterValeur(S(20), vi->NombrePlaces() - 1, 0);
    ASSERT_EQ(vi->Seuil(3, 1), -2) << "the script did lower";
    vi->InitialiserValeurs(4, c.Apres);
    // The whole table is read, not just the cells lowered, since weeks outside Apres must go back
    // to 0 as well.
    for (uint32_t p = 0; p < vi->NombrePlaces(); ++p)
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
        ASSERT_EQ(vi->Seuil(w, p), c.Apres.Contient(w) ? 1 : 0) << "place " << p << ", week " << w;
  }
  TValeursIntermediaires* libre = vi;
  V.LibererValeursIntermediaires(libre);
}

TEST_F(ValeursPlacesAssouplies, RelaxedCountersComeFromTheirOwnPoolOfTheBase) {
  TReservesValeurs& reserves = EtatMoteur(*B).Reserves();
  TValeursPlaces simples(Grille(), reserves);
  TValeursIntermediaires* a = V.InstancierValeursIntermediaires();
  TValeursIntermediaires* b = simples.InstancierValeursIntermediaires();
  EXPECT_TRUE(a->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique()));
  EXPECT_FALSE(b->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique()));
  // One counter in each pool: values of the two sorts built over the same pools never draw from
  // each other's.
  EXPECT_EQ(reserves.ReserveValeursIntermediairesAssouplies.Nombre(), 1u);
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.Nombre(), 1u);
  // The address is kept apart before the release so the next request can be compared with it.
  TValeursIntermediaires* garde = a;
  V.LibererValeursIntermediaires(a);
  EXPECT_EQ(V.InstancierValeursIntermediaires(), garde) << "reused once free";
  {
    // A copy shares the pools of the original. The only relaxed counter is in use at this point,
    // so a second one has to be made.
    TValeursPlacesAssouplies autres(V);
    EXPECT_NE(autres.InstancierValeursIntermediaires(), garde);
    EXPECT_EQ(reserves.ReserveValeursIntermediairesAssouplies.NombreAttachees(), 2u);
  }
  // Destroying the copy releases the counters it held without a call by the test; the one held by
  // V is still attached.
  EXPECT_EQ(reserves.ReserveValeursIntermediairesAssouplies.NombreAttachees(), 1u) << "freed with their values";
  // Called on the relaxed values, it empties both pools. The counters obtained above, including
  // the one asked of the plain values, must not be used after this.
  V.ViderValeursIntermediaires();
  EXPECT_EQ(reserves.ReserveValeursIntermediairesAssouplies.Nombre(), 0u);
  EXPECT_EQ(reserves.ReserveValeursIntermediaires.Nombre(), 0u);
}

TEST_F(ValeursPlacesAssouplies, CopyingTakesTheValuesNotTheViolationsAndRefusesPlainValues) {
  Gestion.Active = false;
  Gestion.Retenir = true;
  Armer();
  V.InterdirePlace(4, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  // Built without a set, so that copying from it shows whether the target's own set is
  // overwritten.
  TValeursPlacesAssouplies source(Grille(), EtatMoteur(*B).Reserves(), nullptr, &*B);
  source.Initialiser(&Contexte, nullptr, Tout, false);
  source.InterdirePlace(9, 2, D::DiagOccupe, GD::DiagnoPourCours, true);
  TValeursPlacesAssouplies sansJeu(Grille(), EtatMoteur(*B).Reserves(), nullptr, &*B);
  sansJeu.Copier(V);
  EXPECT_EQ(sansJeu.Assouplissements(), Jeu.get()) << "the source's set taken when it has none";
  EXPECT_EQ(sansJeu.NombreViolationsALaPlace(3), 0u) << "violations are not copied";

  // The copy replaces and does not add: week 4 at place 3, forbidden in V before, is gone
  // afterwards along with its violation.
  V.Copier(source);
  EXPECT_EQ(V.DomaineImpossible(2), S(9));
  EXPECT_EQ(V.DomaineImpossible(3), TypeDomaine());
  EXPECT_EQ(V.NombreViolationsALaPlace(3), 0u);
  EXPECT_EQ(V.Assouplissements(), Jeu.get()) << "its own set kept";

  TValeursPlaces simples(Grille(), EtatMoteur(*B).Reserves());
  simples.Initialiser(&Contexte, nullptr, Tout, false);
  simples.InterdirePlace(1, 1, D::DiagOccupe, GD::DiagnoPourCours, true);
  // The call accepts plain values by type but refuses them at run time. The refusal comes before
  // anything is changed, as the untouched place 1 shows.
  EXPECT_THROW(V.Copier(simples), EInvalidCast);
  EXPECT_EQ(V.DomaineImpossible(1), TypeDomaine()) << "nothing taken";
}

TEST_F(ValeursPlacesAssouplies, TransferMovesAPlacesViolationsInOrder) {
  Gestion.Active = false;
  Gestion.Retenir = true;
  // Made from V, then initialised on its own, so it has the same set and pools but none of V's
  // state.
  TValeursPlacesAssouplies source(V);
  source.Initialiser(&Contexte, nullptr, Tout, false);
  source.SetContrainteViolable(&Violable);
  source.InterdirePlace(4, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  // The source still points to the same violable, so changing the number gives its next violation
  // another identity, and the list at place 3 holds two in a known order.
  Violable.PreViolation.FIdentite.FNumeroRessource = Prof + 1;
  source.InterdirePlace(5, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  Armer();
  V.InterdirePlace(9, 3, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  // The target's week 9 is discarded, not merged, even though it has the identity of the second
  // violation transferred.
  V.TransfererViolationsDe(source, Tout, 3);
  EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{S(4), S(5)})) << "its own replaced";
  EXPECT_EQ(source.NombreViolationsALaPlace(3), 0u);
  // The source is now empty at that place, so a second transfer isn't a no-op: it clears the
  // target.
  V.TransfererViolationsDe(source, Tout, 3);
  EXPECT_EQ(V.NombreViolationsALaPlace(3), 0u) << "nothing there in the source: none left here";
}

TEST_F(ValeursPlacesAssouplies, ViolationsNotedOverARangeForbidNothingAndSkipSuspectWeeks) {
  Jeu->SetJeuActif(false);
  Gestion.AjouterViolationForcee(Identite(G::Professeur, Prof), S(7), Delta(true, 0));
  Armer();
  // Sets up an accepted week, and so a suspect one, at a single start of the range used next.
  V.InterdirePlace(S(7), 11, D::DiagMaximumHoraireRessourceJourneeAB, GD::DiagnoPourRessource, true);
  ASSERT_EQ(V.DomaineAssoupli(11), S(7));
  // Another range makes the noted violations separate from the one just kept at place 11, which
  // can then be told apart as the last of the list.
  Violable.PreViolation.FIdentite.FPlage = TypePlageViolation::pvMatin;
  // Starts of a course of 2 meeting place 12: 11 and 12.
  V.ViolationDelocalisee(W(6, 7), 12, 12, 2, nullptr, nullptr, D::DiagPlageHoraireGarantie, GD::DiagnoPourRessource);
  EXPECT_EQ(V.NombreViolationsALaPlace(10), 0u);
  EXPECT_EQ(Violations(11).back(), S(6)) << "week 7 is already suspect at 11";
  EXPECT_EQ(Violations(12), (std::vector<TypeDomaine>{W(6, 7)}));
  // The single-week form merges into the violation already noted at each start, as the identity is
  // unchanged.
  V.ViolationDelocalisee(20, 12, 12, 2, nullptr, nullptr, D::DiagPlageHoraireGarantie, GD::DiagnoPourRessource);
  EXPECT_EQ(Violations(12), (std::vector<TypeDomaine>{W(6, 7) + S(20)}));
  for (uint32_t p = 10; p <= 13; ++p) EXPECT_EQ(V.DomaineImpossible(p), TypeDomaine()) << p;
}

// The plain violations the values make are kept for the next evaluations: each evaluation still starts
// from none, and a violation made again reads as a new one of the plain class.
TEST_F(ValeursPlacesAssouplies, EachEvaluationStartsFromNoViolationWhateverWasKeptForReuse) {
  Gestion.Active = false;
  Gestion.Retenir = true;
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  TypePreViolation autre;
  autre.FIdentite = Identite(G::Classe, Classe);
  autre.FDomaine = Tout;
  // Three rounds so that a violation set aside at the end of one is taken up again in the next,
  // twice over.
  for (int evaluation = 1; evaluation <= 3; ++evaluation) {
    SCOPED_TRACE(evaluation);
    V.Initialiser(&Contexte, nullptr, Tout, false);
    for (uint32_t p = 0; p < V.NombrePlaces(); ++p) ASSERT_EQ(V.NombreViolationsALaPlace(p), 0u) << p;
    // Another class's violation first (freed with the list), then the violable's on two identities, the
    // first of them merging into the one of another class when it has its identity.
    const auto rang = static_cast<uint32_t>(evaluation);
    // Numbers and periods vary with the round: a field left over from an earlier use of the object
    // would show up with the wrong value below.
    Violable.PreViolation.FIdentite = Identite(G::Professeur, Prof + rang);
    Violable.PreViolation.FDebutComplicite = autre.FDebutComplicite = 10 * rang;
    Violable.PreViolation.FDureeComplicite = autre.FDureeComplicite = rang;
    Violable.PreViolation.FDebutDP = autre.FDebutDP = 20 + rang;
    Violable.PreViolation.FDureeDP = autre.FDureeDP = rang + 1;
    // In round 2 the caller's violation has the identity of the violable, so the violable's weeks
    // merge into it. In rounds 1 and 3 it belongs to the class and stays apart.
    autre.FIdentite = evaluation == 2 ? Violable.PreViolation.FIdentite : Identite(G::Classe, Classe);
    // Ownership is handed over, and the pointer returned is the violation kept. It is compared
    // with the head of the list below, where it must still be.
    TViolationPotentielle* autreGardee = V.AjouterViolationALaPlace(
        S(1), 3, UniqueObjet<TViolationPotentielle>(TViolationPotentielle::InstancierViolation(autre)));
    Armer();
    V.InterdirePlace(W(2, 3) + S(evaluation + 10), 3, cause, GD::DiagnoPourRessource, true);
    V.InterdirePlace(S(4), 3, cause, GD::DiagnoPourRessource, true);
    Violable.PreViolation.FIdentite.FPlage = TypePlageViolation::pvMatin;
    // The morning range makes a separate violation on the week numbered as the round, even where
    // another violation at this place already holds that week.
    V.InterdirePlace(S(evaluation), 3, cause, GD::DiagnoPourRessource, true);
    if (evaluation == 2) {
      EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{Semaines({1, 2, 3, 4, 12}), S(2)}))
          << "merged into the other's, which came first";
    } else {
      // Round 1 gives week 1 for the class, weeks 2, 3, 4 and 11 for the teacher, then week 1
      // again for the morning range.
      EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{S(1), W(2, 4) + S(evaluation + 10), S(evaluation)}));
    }
    EXPECT_EQ(autreGardee, V.PremiereViolationALaPlace(3));
    std::vector<TypeIdentiteViolation> identites;
    for (TViolationPotentielle* v = V.PremiereViolationALaPlace(3); v; v = V.ViolationSuivanteMemePlace()) {
      identites.push_back(v->Identite());
      EXPECT_EQ(&v->ClassType(), &TViolationPotentielle::ClasseStatique()) << "of the plain class";
      EXPECT_EQ(v->DebutComplicite(), 10 * rang);
      EXPECT_EQ(v->DureeComplicite(), rang);
      EXPECT_EQ(v->DebutDP(), 20 + rang);
      EXPECT_EQ(v->DureeDP(), rang + 1);
    }
    ASSERT_EQ(identites.size(), evaluation == 2 ? 2u : 3u);
    EXPECT_EQ(identites.back().FPlage, TypePlageViolation::pvMatin);
    EXPECT_EQ(identites.back().FNumeroRessource, Prof + rang);
    EXPECT_EQ(V.NombreViolationsALaPlace(4), 0u);
  }
}

// A transfer gives the target the source's violations and leaves the source able to make new ones,
// after the target's own were put aside.
TEST_F(ValeursPlacesAssouplies, AfterATransferBothValuesMakeViolationsAsBefore) {
  Gestion.Active = false;
  Gestion.Retenir = true;
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  TValeursPlacesAssouplies source(V);
  // The second round works with what the first one put aside or gave away, and must read exactly
  // like the first.
  for (int tour = 1; tour <= 2; ++tour) {
    SCOPED_TRACE(tour);
    source.Initialiser(&Contexte, nullptr, Tout, false);
    V.Initialiser(&Contexte, nullptr, Tout, false);
    Violable.PreViolation.FIdentite = Identite(G::Professeur, Prof);
    source.SetContrainteViolable(&Violable);
    source.InterdirePlace(S(tour), 3, cause, GD::DiagnoPourRessource, true);
    Armer();
    V.InterdirePlace(S(9), 3, cause, GD::DiagnoPourRessource, true);
    // From here until the next round both objects make violations for the following teacher. This
    // keeps the transferred violation, of the first teacher, apart from those made after the
    // transfer.
    Violable.PreViolation.FIdentite.FNumeroRessource = Prof + 1;
    V.InterdirePlace(S(8), 3, cause, GD::DiagnoPourRessource, true);
    V.TransfererViolationsDe(source, Tout, 3);
    EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{S(tour)}));
    EXPECT_EQ(source.NombreViolationsALaPlace(3), 0u);
    // The source must be able to make a violation again after giving its own away, and it must not
    // touch the one that now belongs to V: week 20 appears only in the source.
    source.InterdirePlace(S(20), 3, cause, GD::DiagnoPourRessource, true);
    V.InterdirePlace(S(21), 3, cause, GD::DiagnoPourRessource, true);
    EXPECT_EQ(Violations(3), (std::vector<TypeDomaine>{S(tour), S(21)}));
    ASSERT_NE(source.PremiereViolationALaPlace(3), nullptr);
    EXPECT_EQ(source.PremiereViolationALaPlace(3)->Domaine(), S(20));
    EXPECT_EQ(source.NombreViolationsALaPlace(3), 1u);
  }
}

// How the violations of a place are ordered and merged, whoever made them: the values' own plain ones
// (reused from an evaluation to the next), those of a declared class (here the two-course class, declared
// for the occupation peak) and those the caller adds. Each row is a run of steps at place 3, then the list
// read there, in order: the class (p: plain, m: two courses), the diagnostic (j: daily maximum, o:
// occupation peak), the resource (after the teacher's number), the master course for a two-course one, the
// weeks.
TEST_F(ValeursPlacesAssouplies, APlacesViolationsMergeIntoTheFirstKeptOneThatTakesThem) {
  struct Pas {
    // i: a forbid at the place, n: noted as over a range, a: added by the caller as a plain object,
    // A: added by the caller as a two-course object, r: a new evaluation, the violable kept again.
    char Entree;
    char Diagnostic;
    uint32_t Ressource = 0;
    uint32_t Maitre = 0;
    TypeDomaine Demandees;
    // The weeks of the pre-violation for this step; weeks asked outside it are not recorded.
    TypeDomaine Pre = Tout;
  };
  struct Cas {
    const char* Nom;
    std::vector<Pas> Etapes;
    std::vector<std::string> Attendues;
  };
  // In the third row weeks 3 to 6 are cut by 1 to 4 and leave 3 and 4; the next two steps share no
  // week with their pre-violation and leave no trace. In the rows with a kept object, the list is
  // scanned from the start and the kept violation decides whether it takes the new one, so the
  // caller's early objects can win over the values' own.
  const Cas cas[] = {
      {"plain, one identity: one violation, its weeks joined",
       {{'i', 'j', 0, 0, W(1, 2)}, {'n', 'j', 0, 0, S(5)}},
       {"pj0 1 2 5"}},
      {"plain, identities in their order of arrival, each merged into its own",
       {{'i', 'j', 0, 0, S(1)}, {'n', 'j', 1, 0, S(2)}, {'i', 'j', 0, 0, S(3)}},
       {"pj0 1 3", "pj1 2"}},
      {"the weeks asked of the pre-violation only; when none is left nothing is kept or merged",
       {{'i', 'j', 0, 0, W(3, 6), W(1, 4)}, {'n', 'j', 0, 0, W(10, 12), W(1, 4)}, {'i', 'o', 0, 7, W(5, 6), W(1, 2)}},
       {"pj0 3 4"}},
      {"declared: the same two courses merged, another pair another violation",
       {{'i', 'o', 0, 7, S(1)}, {'n', 'o', 0, 7, S(2)}, {'i', 'o', 0, 8, S(3)}},
       {"mo0/7 1 2", "mo0/8 3"}},
      {"a plain one passes over a kept one of a class that refuses it, and merges into its own after it",
       {{'A', 'j', 0, 7, S(1)}, {'i', 'j', 0, 0, S(2)}, {'n', 'j', 0, 0, S(3)}},
       {"mj0/7 1", "pj0 2 3"}},
      {"a plain object of the caller's of the identity comes first and takes the violable's weeks",
       {{'a', 'j', 0, 0, S(1)}, {'i', 'j', 0, 0, S(2)}, {'n', 'j', 1, 0, S(3)}},
       {"pj0 1 2", "pj1 3"}},
      {"the kept one decides: a plain one of the identity takes declared ones whatever their courses",
       {{'a', 'o', 0, 0, S(1)}, {'i', 'o', 0, 7, S(2)}, {'n', 'o', 0, 8, S(3)}},
       {"po0 1 2 3"}},
      {"the first that takes it: a two-course one before the values' plain one of its identity",
       {{'A', 'j', 0, 7, S(1)}, {'i', 'j', 0, 0, S(2)}, {'A', 'j', 0, 7, S(3)}},
       {"mj0/7 1 3", "pj0 2"}},
      {"the values' plain one takes any violation of its identity, of a declared class too",
       {{'A', 'j', 0, 7, S(1)}, {'i', 'j', 0, 0, S(2)}, {'A', 'j', 0, 8, S(4)}},
       {"mj0/7 1", "pj0 2 4"}},
      {"after a new evaluation, only the violations made since, merged alike",
       {{'i', 'j', 0, 0, S(1)},
        {'a', 'o', 0, 0, S(2)},
        {'i', 'j', 1, 0, S(3)},
        {'r', 'j', 0, 0, {}},
        {'i', 'j', 1, 0, S(5)},
        {'n', 'o', 0, 7, S(6)},
        {'a', 'j', 1, 0, S(7)},
        {'i', 'j', 0, 0, S(8)}},
       {"pj1 5 7", "mo0/7 6", "pj0 8"}},
  };
  // The declared class is held at class level and so is shared beyond this test. It is saved here
  // and put back at the end, or later uses of this diagnostic would make two-course violations.
  TViolationPotentielleClass sauvegarde = TViolationPotentielle::ClasseViolationDeclaree(D::DiagPicOccupation);
  TViolationPotentielle::DeclarerClasseViolation({D::DiagPicOccupation}, FabriqueViolation<TViolationMaitreEsclave>);
  Gestion.Active = false;  // nothing accepted: every week is forbidden, every violation kept
  Gestion.Retenir = true;
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    V.Initialiser(&Contexte, nullptr, Tout, false);
    Armer();
    for (const Pas& pas : c.Etapes) {
      // The violations made before must vanish, including those added by the caller; the violable
      // has to be armed again as for a new evaluation.
      if (pas.Entree == 'r') {
        V.Initialiser(&Contexte, nullptr, Tout, false);
        Armer();
        continue;
      }
      TypePreViolation pre;
      pre.FIdentite = Identite(G::Professeur, Prof + pas.Ressource,
                               pas.Diagnostic == 'o' ? D::DiagPicOccupation : D::DiagMaximumHoraireRessourceJourneeAB);
      pre.FDomaine = pas.Pre;
      pre.FCoursMaitre = pas.Maitre;
      // Derived from the master course, so two steps with the same master have the same pair of
      // courses and those with different masters differ in both.
      pre.FCoursEsclave = pas.Maitre + 100;
      // Objects of the caller bypass the violable: they are built here with the class chosen by
      // the letter, then given up to the values.
      if (pas.Entree == 'a' || pas.Entree == 'A') {
        UniqueObjet<TViolationPotentielle> objet(pas.Entree == 'a' ? Creer<TViolationPotentielle>(pre)
                                                                   : Creer<TViolationMaitreEsclave>(pre));
        V.AjouterViolationALaPlace(pas.Demandees, 3, std::move(objet));
        continue;
      }
      // Rewriting the content is enough, as the values hold the address of Violable. Its own
      // diagnostic stays the daily maximum, even for a step whose identity is on the occupation
      // peak.
      Violable.PreViolation = pre;
      // Both ways keep a violation; only the first also forbids. They must merge alike, which is
      // why the rows mix them.
      if (pas.Entree == 'i')
        V.InterdirePlace(pas.Demandees, 3, cause, GD::DiagnoPourRessource, true);
      else
        V.NoterViolationDelocalisee(pas.Demandees, 3);
    }
    std::vector<std::string> lues;
    for (TViolationPotentielle* v = V.PremiereViolationALaPlace(3); v; v = V.ViolationSuivanteMemePlace()) {
      // varies: the list holds violations of every class
      const auto* deuxCours = dynamic_cast<const TViolationMaitreEsclave*>(v);
      std::string texte = deuxCours ? "m" : "p";
      texte += v->Identite().FDiagnostic == D::DiagPicOccupation ? "o" : "j";
      texte += std::to_string(v->Identite().FNumeroRessource - Prof);
      if (deuxCours) texte += "/" + std::to_string(deuxCours->CoursMaitre());
      // Bit w of the mask stands for week w, so the weeks come out in ascending order.
      for (int w = 1; w <= 52; ++w)
        if (v->Domaine().ValeurMasquee() >> w & 1) texte += " " + std::to_string(w);
      lues.push_back(texte);
    }
    EXPECT_EQ(lues, c.Attendues);
    EXPECT_EQ(V.NombreViolationsALaPlace(3), c.Attendues.size());
    EXPECT_EQ(V.NombreViolationsALaPlace(4), 0u);
  }
  // Reached even when a check above fails, since the body uses only EXPECT checks, which do not
  // leave the test.
  TViolationPotentielle::DeclarerClasseViolation({D::DiagPicOccupation}, sauvegarde);
}

// The relaxation of a violation is the first of its kind whose weeks meet the violation kept at the place,
// merged weeks included: the same identity and weeks asked at a place whose violation holds other weeks
// may find another relaxation, and be decided again.
TEST_F(ValeursPlacesAssouplies, TheWeeksOfTheViolationKeptChooseItsRelaxation) {
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  // Weeks 1 to 10 with nothing allowed, against weeks 11 to 20 with the default of one allowed.
  // They share diagnostic and kind, so only the weeks and their order in the set decide between
  // them.
  auto* aucune = Creer<AssouplissementEssai>(*B, cause, Genres({G::Professeur}), W(1, 10));
  aucune->Autorisees = 0;
  auto* une = Creer<AssouplissementEssai>(*B, cause, Genres({G::Professeur}), W(11, 20));
  UniqueObjet<TJeuDAssouplissements> jeu{Creer<TJeuDAssouplissements>(std::vector<TAssouplissement*>{aucune, une})};
  TValeursPlacesAssouplies v{Grille(), EtatMoteur(*B).Reserves(), jeu.get(), &*B};
  v.Initialiser(&Contexte, nullptr, Tout, false);
  v.SetContrainteViolable(&Violable);
  ASSERT_EQ(v.ContrainteViolable(), &Violable);
  // Puts week 5 into the violation at place 2 before any decision is made there.
  v.NoterViolationDelocalisee(S(5), 2);  // kept, nothing decided
  v.InterdirePlace(S(15), 1, cause, GD::DiagnoPourRessource, true);
  EXPECT_EQ(v.DomaineAssoupli(1), S(15)) << "weeks 15: the second relaxation, one allowed";
  // The same question as at place 1, but here the violation becomes weeks 5 and 15. It meets weeks
  // 1 to 10 first, so the relaxation that allows nothing is chosen and week 15 is refused.
  v.InterdirePlace(S(15), 2, cause, GD::DiagnoPourRessource, true);
  EXPECT_EQ(v.DomaineImpossible(2), S(15)) << "weeks 5 and 15 kept: the first relaxation, none allowed";
  // Asked once more at a place with no earlier violation: the refusal just given at place 2 must
  // not carry over.
  v.InterdirePlace(S(15), 4, cause, GD::DiagnoPourRessource, true);
  EXPECT_EQ(v.DomaineAssoupli(4), S(15));
}

// A range forbid under a violable weighs its starts in one pass: the same outcome as each start forbidden
// alone in order (sets, reasons, courses in the way, violations, the weeks answered), whether the weeks are
// accepted, refused, chosen another relaxation by an earlier violation at one start, or never weighed.
TEST_F(ValeursPlacesAssouplies, ARangeForbidUnderAViolableIsItsStartsForbiddenInOrder) {
  const D cause = D::DiagMaximumHoraireRessourceJourneeAB;
  auto* aucune = Creer<AssouplissementEssai>(*B, cause, Genres({G::Professeur}), W(1, 10));
  aucune->Autorisees = 0;
  auto* une = Creer<AssouplissementEssai>(*B, cause, Genres({G::Professeur}), W(11, 20));
  // A second set, where the weeks of the violation choose the relaxation; it is used by the row
  // whose starts do not share one decision.
  UniqueObjet<TJeuDAssouplissements> parSemaines{
      Creer<TJeuDAssouplissements>(std::vector<TAssouplissement*>{aucune, une})};
  struct Cas {
    const char* Nom;
    TJeuDAssouplissements* Jeu;
    uint8_t Autorisees;
    TypeDomaine Pre, Interdites;
    bool NoteeAvant;  // a violation on week 5 kept at start 12 beforehand
  };
  // In the third row start 12 already holds week 5, so its violation meets the first relaxation
  // and is refused while starts 10, 11 and 13 are accepted. In the last row the pre-violation
  // shares no week with the forbid, so the weeks are closed without being weighed, and the note on
  // week 5 leaves nothing either.
  const Cas cas[] = {
      {"accepted at every start", Jeu.get(), 1, Tout, W(12, 18), false},
      {"refused at every start", Jeu.get(), 0, Tout, W(12, 18), false},
      {"one start's violation takes another relaxation", parSemaines.get(), 1, Tout, S(15), true},
      {"the pre-violation meets none of the weeks", Jeu.get(), 1, W(40, 45), W(12, 18), true},
  };
  const uint32_t genant[] = {9};
  // The fixture's helper reads V only; this one takes the values to read, so both objects can be
  // compared.
  const auto violations = [](TValeursPlacesAssouplies& AValeurs, uint32_t APlace) {
    std::vector<TypeDomaine> semaines;
    for (TViolationPotentielle* v = AValeurs.PremiereViolationALaPlace(APlace); v;
         v = AValeurs.ViolationSuivanteMemePlace())
      semaines.push_back(v->Domaine());
    return semaines;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    R->Autorisees = c.Autorisees;
    Violable.PreViolation.FDomaine = c.Pre;
    // One object gets the range forbid and the other the forbids start by start, from identical
    // beginnings.
    TValeursPlacesAssouplies plage{Grille(), EtatMoteur(*B).Reserves(), c.Jeu, &*B};
    TValeursPlacesAssouplies suite{Grille(), EtatMoteur(*B).Reserves(), c.Jeu, &*B};
    for (TValeursPlacesAssouplies* v : {&plage, &suite}) {
      v->Initialiser(&Contexte, nullptr, Tout, false);
      v->SetContrainteViolable(&Violable);
      ASSERT_EQ(v->ContrainteViolable(), &Violable);
      if (c.NoteeAvant) v->NoterViolationDelocalisee(S(5), 12);
    }
    // A course of 2 meeting places 11 to 13 starts on 10 to 13.
    const TypeDomaine parPlage =
        plage.Interdire(c.Interdites, 11, 13, 2, nullptr, nullptr, cause, GD::DiagnoPourRessource, false, genant);
    TypeDomaine parPlace;
    // Ascending order, the order the range must be equivalent to.
    for (uint32_t p = 10; p <= 13; ++p)
      parPlace = parPlace + suite.InterdirePlace(c.Interdites, p, cause, GD::DiagnoPourRessource, false, genant);
    // In the third row only start 12 refuses, yet week 15 is in both answers: a week is reported
    // once one start refuses it.
    EXPECT_EQ(parPlage, parPlace);
    // Places outside 10 to 13 are compared as well, so a range that spills over its ends would be
    // caught.
    for (uint32_t p = 0; p < plage.NombrePlaces(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(plage.DomaineImpossible(p), suite.DomaineImpossible(p));
      EXPECT_EQ(plage.PlacesSuspectes().GetDomaine(p), suite.PlacesSuspectes().GetDomaine(p));
      EXPECT_EQ(plage.DiagnosticsALaPlace(p, Tout), suite.DiagnosticsALaPlace(p, Tout));
      EXPECT_EQ(plage.GenantsParPlace().GetTGenants(p, 9), suite.GenantsParPlace().GetTGenants(p, 9));
      EXPECT_EQ(violations(plage, p), violations(suite, p));
    }
    // Guards against two untouched objects comparing equal.
    EXPECT_FALSE(suite.PlacesSuspectes().GetDomaine(11).EstVide()) << "the script did forbid";
  }
}

// The manager is looked up again when the slot holds another object.
TEST_F(ValeursPlacesAssouplies, AViolableFollowsTheManagerTheSlotHoldsNow) {
  Armer();
  {
    // Lives in an inner scope: once it is destroyed, the slot holds the fixture's manager again,
    // as checked after the block.
    TGestionViolationsDouble autre;
    autre.Active = false;
    autre.Installer(*B);
    // The violable accepted a moment ago is refused now, because the answers come from the manager
    // found in the slot at this call and not from the one seen earlier.
    V.SetContrainteViolable(&Violable);
    EXPECT_EQ(V.ContrainteViolable(), nullptr) << "the other manager wants none";
    EXPECT_EQ(V.Gestion(), &autre);
  }
  EXPECT_EQ(V.Gestion(), &Gestion) << "the first one back in the slot";
  // Needed again, as the other manager's refusal left the values without a violable.
  Armer();
  Gestion.Desinstaller();
  EXPECT_EQ(V.Gestion(), nullptr);
}

TEST(ValeursPlacesCourantes, TheMakerBuildsRelaxedValuesOverTheSetOfTheSlot) {
  // A base of its own, without the fixture, since this test builds the engine state with another
  // table of makers.
  TBaseZyvEssai b;
  TFabriquesObjetsMoteur fabriques{};
  // The set is put in its own slot by its maker; the maker of the values reads it from there,
  // which the address comparison below confirms.
  fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDAssouplissementsCourant)] =
      [](TBaseXiZYV& ABase, const TypeInfoGrilleCalcul&) -> TObject* {
    return Creer<TJeuDAssouplissements>(std::vector<TAssouplissement*>{
        Creer<TPseudoAssouplissement>(ABase, D::DiagPicOccupation, Genres({G::Salle}), Tout)});
  };
  fabriques[static_cast<size_t>(TypeObjetMoteur::ValeursPlacesCourantes)] = FabriquerValeursPlacesCourantes;
  TReservesValeurs& reserves = EtatMoteur(*b).Reserves();
  {
    // Leaves one relaxed counter in the pool after these values are gone, so that the construction
    // has something of an earlier grid to clear.
    TValeursPlacesAssouplies perimees(EtatMoteur(*b).InfoGrilleCalcul(), reserves, nullptr, &*b);
    perimees.InstancierValeursIntermediaires();
  }
  ASSERT_EQ(reserves.ReserveValeursIntermediairesAssouplies.Nombre(), 1u);
  EtatMoteur(*b).Construire(*b, fabriques);
  TObject* objet = EtatMoteur(*b).Objet(TypeObjetMoteur::ValeursPlacesCourantes);
  ASSERT_TRUE(objet && objet->InheritsFrom(TValeursPlacesAssouplies::ClasseStatique()));
  auto* valeurs = static_cast<TValeursPlacesAssouplies*>(objet);
  // The very same object, not a copy: changing the set in the slot changes what these values
  // relax.
  EXPECT_EQ(valeurs->Assouplissements(), EtatMoteur(*b).Objet(TypeObjetMoteur::JeuDAssouplissementsCourant));
  EXPECT_EQ(valeurs->Base(), &*b);
  EXPECT_EQ(&valeurs->Reserves(), &reserves);
  // Five days of ten places, the size of the test grid.
  EXPECT_EQ(valeurs->NombrePlaces(), 50u);
  EXPECT_EQ(reserves.ReserveValeursIntermediairesAssouplies.Nombre(), 0u) << "the previous grid's counters went";

  fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDAssouplissementsCourant)] = nullptr;
  // Built a second time over the same state. The pointer obtained earlier must not be used after
  // this, so the object is read from the slot again.
  EtatMoteur(*b).Construire(*b, fabriques);
  valeurs = static_cast<TValeursPlacesAssouplies*>(EtatMoteur(*b).Objet(TypeObjetMoteur::ValeursPlacesCourantes));
  ASSERT_NE(valeurs, nullptr);
  EXPECT_EQ(valeurs->Assouplissements(), nullptr) << "no set: relaxed values relaxing nothing";
  // Releases the objects of the state explicitly while the base they were built on still exists.
  EtatMoteur(*b).Liberer();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
