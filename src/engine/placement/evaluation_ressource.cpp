// The evaluation of a resource's day with and without the course at each place.
#include "engine/placement/evaluation_ressource.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "core/conversion_dynamique.h"
#include "core/duree.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/occupation.h"
#include "engine/domain/options_moteur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/taux_occupation.h"
#include "engine/placement/valeurs_places.h"
#include "kernel/xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {
using GEvaluationRessource = TypeGenreOption;

// The saturating product and sum; small operands (a day's criteria, the usual weights) cannot reach the
// bounds, and give the plain result at once.
int32_t Produit(int32_t a, int32_t b) {
  constexpr int32_t petit = 46341;  // the product of two smaller magnitudes stays below 2147483647
  // The comparisons are strict, so the largest operands multiplied here are 46340 by 46340, which
  // gives 2147395600. One step further, 46341 squared is 2147488281 and would overflow, so it goes
  // to the saturating routine.
  if (a > -petit && a < petit && b > -petit && b < petit) return a * b;
  return TMethodesMathematique::ProduitSansDebordement(a, b);
}
void Ajouter(int32_t& AResultat, int32_t AIncrement) {
  constexpr int32_t petit = 1 << 30;
  // Two magnitudes below 2^30 add up to less than 2^31, so the plain sum cannot overflow. Anything
  // larger takes the saturating path, which matters once weights have been multiplied several
  // times over.
  if (AResultat > -petit && AResultat < petit && AIncrement > -petit && AIncrement < petit) {
    AResultat += AIncrement;
    return;
  }
  TMethodesMathematique::IncrementerSansDebordement(AResultat, AIncrement);
}

// AAction(w) for each bit w of the word, ascending.
template <class F>
void PourChaqueBit(uint64_t AMot, F&& AAction) {
  // The step clears the lowest set bit of a private copy of the word, so the action may change the
  // word the caller passed without disturbing the walk. An empty word calls nothing.
  for (; AMot != 0; AMot &= AMot - 1) AAction(std::countr_zero(AMot));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Plain routines

TypeOptions OptionsDeStatistiques(const TypeStatistiquesSurJournee& AStats, uint32_t APlacesParSequence) {
  // A grid with 0 places a sequence counts as 1, which keeps the divisions by c and by c * c below
  // defined.
  const int32_t c = std::max<int32_t>(1, static_cast<int32_t>(APlacesParSequence));
  // A division by 1 (one place a sequence, the usual grid) skipped.
  const auto divise = [](int32_t a, int32_t b) { return b == 1 ? a : a / b; };
  // The options start at zero and the criteria not written below stay so. DemiHeureStupide is one
  // of them: it depends on where the course starts and is worked out by its own method, not from a
  // day's statistics.
  TypeOptions o{};
  // The grouping statistic is scaled by the square of the sequence length, so grids of different
  // fineness compare. With 2 places a sequence a grouping of 9 gives 9 * 4 / 4 = 9; with 1 place a
  // sequence the same 9 gives 36. A free day adds a flat 100. ValeurAvecCours repeats this formula
  // for the day with the course, and the two must stay the same or the differences lose their
  // meaning.
  o[GEvaluationRessource::Regroupement] = divise(AStats.Regroupement * 4, c * c) + AStats.JourneeLibre * 100;
  // Gaps are counted in half sequences: at 2 places a sequence, 3 empty places give 3 * 2 / 2 = 3.
  // The same number serves teachers and classes, and the genre of the resource later decides which
  // weight applies to it.
  o[GEvaluationRessource::TrouProf] = divise(AStats.DureeTrous * 2, c);
  o[GEvaluationRessource::TrouClasse] = o[GEvaluationRessource::TrouProf];
  o[GEvaluationRessource::JourneeLibre] = AStats.JourneeLibre * 5;
  o[GEvaluationRessource::VoeuRessource] = AStats.VoeuRessource;
  o[GEvaluationRessource::CoursImpair] = AStats.CoursImpair;
  o[GEvaluationRessource::TrouQuinzaine] = divise(AStats.TrouQuinzaine * 2, c);
  return o;
}

namespace {

// The normal courses that are not children, and those of them whose duration is not a whole number of
// sequences of the length given, kept with the course table: forgotten by any creation, destruction or
// emptying, by a rollback, and by a modification of a course's status, parentage or duration. Only
// installed while the table has no transaction level open, so that every later level rolls back under
// its eye. Owned by the table.
class THookPartCoursImpairs : public THookXi {
  NV_CLASSE(THookPartCoursImpairs, THookXi)
 public:
  // Whether a duration is odd depends on the places per sequence, so counts taken for one length
  // cannot answer for another.
  bool Connue(uint32_t APlacesParSequence) const { return FConnue && FPlacesParSequence == APlacesParSequence; }
  void Retenir(uint32_t APlacesParSequence, int64_t ACours, int64_t AImpairs) {
    FConnue = true;
    FPlacesParSequence = APlacesParSequence;
    Cours = ACours;
    Impairs = AImpairs;
  }
  int64_t Cours = 0, Impairs = 0;

  bool HookAvantModification(uint32_t, const void* AStocke, const void* ANouveau) override {
    const auto& avant = *static_cast<const TypeCours*>(AStocke);
    const auto& apres = *static_cast<const TypeCours*>(ANouveau);
    // These three fields are the ones the count reads, so a change to anything else on a course
    // keeps the counts. Forgetting them needlessly would cost no more than a recount.
    if (avant.StatutCours != apres.StatutCours || avant.Parente != apres.Parente || avant.Duree != apres.Duree)
      FConnue = false;
    return true;
  }
  void HookApresCreation(uint32_t) override { FConnue = false; }
  void HookApresDestruction(uint32_t) override { FConnue = false; }
  void HookVider() override { FConnue = false; }
  uint32_t HookAvantCreationsEnSerie(uint32_t, std::span<void* const> AContenus) override {
    return static_cast<uint32_t>(AContenus.size());
  }
  void HookApresCreationsEnSerie(uint32_t, uint32_t) override { FConnue = false; }
  // Nothing is saved for a transaction level, because a rollback simply forgets the counts and
  // lets the next request walk the table again.
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override { FConnue = false; }
  void HookCommit(TObject*) override {}

 private:
  bool FConnue = false;
  uint32_t FPlacesParSequence = 0;
};

// The table's hook, installed when none is there and no level is open; nil when it cannot be.
THookPartCoursImpairs* PartCoursImpairs(TXiCours& ATable) {
  const TXi::THooks& hooks = ATable.Hooks();
  // An installed hook is looked for first, so repeated calls share one and do not stack a new hook
  // on the table each time.
  for (auto i = hooks.rbegin(); i != hooks.rend(); ++i)
    if (auto* hook = ConversionDynamique<THookPartCoursImpairs>(*i)) return hook;
  // With a level already open the hook would miss the start of that level. The caller gets nil and
  // counts without keeping the result.
  if (ATable.InfosTransaction()) return nullptr;
  auto* hook = Creer<THookPartCoursImpairs>();
  ATable.AjouterHook(hook);
  return hook;
}

}  // namespace

// Gives the default weight of odd courses, or 0 when they are so common in the base that
// penalising them would say nothing. The share comes from the table's hook when it is known there,
// else from a walk of the whole creation index, which is then kept for the next call.
int32_t PoidsCoursImpairParDefaut(TBaseXiZYV& ABase) {
  // Without a course table or a grid no share can be worked out, and the default weight stands.
  if (!ABase.FCours || !ABase.FParametresGrille) return OptionsCalculDef()[GEvaluationRessource::CoursImpair];
  const uint32_t c = ABase.FParametresGrille->PlacesParSequence();
  THookPartCoursImpairs* part = PartCoursImpairs(*ABase.FCours);
  int64_t cours = 0, impairs = 0;
  if (part && part->Connue(c)) {
    cours = part->Cours;
    impairs = part->Impairs;
  } else {
    // The normal courses that are not children: those the sorted walk meets first.
    TypeIter<TypeCours> iter = ABase.FCours->FIndexCreation->FromStart();
    while (iter.Suivant()) {
      const TypeCours& co = iter.FArticle->FContenu;
      // Children and courses other than normal teaching are left out of both counts, so they
      // change neither side of the percentage.
      if (co.StatutCours != TypeStatutCours::EnseignementNormal || co.Parente == TypeParenteCours::CoursFils) continue;
      ++cours;
      // The test on c comes first because a remainder by 0 is undefined; with c at 0 no course
      // counts as odd.
      if (c != 0 && co.Duree % c != 0) ++impairs;
    }
    if (part) part->Retenir(c, cours, impairs);
  }
  // The division drops the fraction, so the limit falls on whole percents: 99 odd courses of 1000
  // give 9 and keep the default weight, while 100 give 10 and turn it off. An empty table gives 0
  // and keeps the weight.
  const int64_t pourcentage = cours == 0 ? 0 : impairs * 100 / cours;
  return pourcentage >= 10 ? 0 : OptionsCalculDef()[GEvaluationRessource::CoursImpair];
}

// Gathers the parameters from the grid and from the calculator settings. Either may be absent, in
// which case its fields keep the defaults of the structure. The bounds of the value are not read
// here, so a caller that wants other bounds sets them on the result.
TypeParametresEvaluationRessource TypeParametresEvaluationRessource::DeBase(TBaseXiZYV& ABase) {
  TypeParametresEvaluationRessource p;
  if (const TParametresGrille* grille = ABase.FParametresGrille) {
    p.PlacesParJour = grille->PlacesParJour();
    p.PlacesParSequence = grille->PlacesParSequence();
    p.JoursParSemaine = grille->JoursParSemaine();
    const TypeDemiPension& dp = grille->DemiPension();
    p.DebutDemiPension = dp.FDebutDemiPension;
    p.FinDemiPension = dp.FFinDemiPension;
    p.AvecHeuresPleinesApresMidi = grille->AvecHeuresPleinesApresMidi();
    // Half a school day in minutes: sequences of 60 minutes, 8 a day, give 60 * 8 / 2 = 240.
    // PoidsDuGenre divides a teacher's occupation by it to count half-days.
    p.MinutesDemiJournee = static_cast<int32_t>(grille->DureeSequenceEnMinutes() * grille->SequencesParJour() / 2);
    // The first service has a length only when the meal break is active and the service ends after
    // it starts; otherwise the field keeps its default, and no subtraction can fall below zero.
    if (dp.FActivation && dp.FServices[0].FFinService > dp.FServices[0].FDebutService)
      p.LongueurPremierService = dp.FServices[0].FFinService - dp.FServices[0].FDebutService;
    // Every day starts with the grid's single window. ParametresJournee reads the table day by
    // day, so a caller may replace the window of one day without touching the others.
    for (TypeDebutFinDemiPension& jour : p.DebutsFinsDemiPensionParJour)
      jour = {dp.FDebutDemiPension, dp.FFinDemiPension};
  }
  if (const TParametresCalculateur* calcul = ABase.FParametresCalculateur) {
    p.RegrouperAutourDemiPension = calcul->RegrouperAutourDemiPension();
    p.Poids = calcul->OptionsCalcul();
  }
  return p;
}

// ---------------------------------------------------------------------------------------------------
// The evaluation

TEvaluationRessource::TEvaluationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource),
      FBase(ABase),
      FParametres(TypeParametresEvaluationRessource::DeBase(ABase)) {
  // This reads FParametres, so it has to follow their initialisation, and it must be run again
  // whenever the places per day or the meal window change.
  FixerMaxDureeLibre();
}

TEvaluationRessource::TEvaluationRessource(TBaseXiZYV& ABase, const TypeGrilleOccupation& AGrille,
                                           uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation)
    : TOccupationRessource(AGrille, ANombrePlaces, ADomaineEvaluation, TypeGenreRessource::Professeur, 0),
      FBase(ABase),
      FParametres(TypeParametresEvaluationRessource::DeBase(ABase)) {
  // This constructor starts on teacher number 0 on a grid given by the caller; Initialiser names
  // the real resource before anything is evaluated.
  FixerMaxDureeLibre();
}

// Makes an existing evaluation ready for a new round without building it again. The parameters are
// replaced as a whole, so bounds or meal windows a caller had set are lost and must be set again
// afterwards. The pictures of the cousins' occupation survive, since their own key tells whether
// they still hold.
void TEvaluationRessource::Reprendre() {
  FParametres = TypeParametresEvaluationRessource::DeBase(FBase);
  // The value -1 means not yet known; the next reader works it out and stores 0 or 1.
  FSansOptionCoursImpairs = -1;
  FTopLu = false;
  // No day carries this number, so the next place valued alone has to work out its day without the
  // course again.
  FJourCourant = 0xFFFFFFFFu;
  FSemaineCourante = -1;
  FixerMaxDureeLibre();
}

int32_t TEvaluationRessource::Top() const {
  // The count goes up even when the rate is answered from memory. AppliquerJour compares it before
  // and after a day to learn whether a value depended on the rate, and a cached answer makes a
  // value depend on it just as much.
  ++FLecturesTop;
  if (!FTopLu) {
    FTop = TauxOccupationRessource(FBase, GenreRessource(), NumeroRessource(), TauxAvecPlacesCoursSurIndisponibilites,
                                   DomaineEvaluation());
    FTopLu = true;
  }
  return FTop;
}

bool TEvaluationRessource::SansOptionCoursImpairs() const {
  // The question can cost a walk of the course table, so the answer is kept until Reprendre
  // forgets it.
  if (FSansOptionCoursImpairs < 0) FSansOptionCoursImpairs = PoidsCoursImpairParDefaut(FBase) == 0 ? 1 : 0;
  return FSansOptionCoursImpairs == 1;
}

// The longest free stretch a half-day can hold is the longer of the morning, up to the start of
// the meal window, and the afternoon, from its end. With 10 places a day and a window from 4 to 5,
// the morning has 4, the afternoon 5, and the result is 5.
void TEvaluationRessource::FixerMaxDureeLibre() {
  // The comparison guards an unsigned subtraction: a window ending past the day would otherwise
  // wrap to a huge length.
  const uint32_t apresMidi = FParametres.PlacesParJour > FParametres.FinDemiPension
                                 ? FParametres.PlacesParJour - FParametres.FinDemiPension
                                 : 0;
  FMaxDureeLibre = std::max(FParametres.DebutDemiPension, apresMidi);
}

// Points the evaluation at a resource and drops what was remembered about the previous one. A slot
// reserved by ReprendreOccupationCousins is left alone on purpose: after a false answer the caller
// can initialise and fill the occupation, then hand it over with GarderOccupationCousins.
void TEvaluationRessource::Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  FOccupationTenue = nullptr;
  FAjouts.clear();
  FTopLu = false;
  FJourCourant = 0xFFFFFFFFu;
  FSemaineCourante = -1;
  FixerMaxDureeLibre();
  TOccupationRessource::Initialiser(AGenre, ANumero);
}

// Looks for a kept picture of the resource's occupation by the same relations, on the same weeks
// and with the same flag. True means the picture is restored and ready. False means a slot is
// reserved: the caller must build the occupation itself and then call GarderOccupationCousins, or
// nothing is kept.
bool TEvaluationRessource::ReprendreOccupationCousins(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      std::span<const uint32_t> ARelations, const TypeDomaine& ADomaine,
                                                      bool AFilsDePereNonPlace) {
  // When the course or relation table has changed, the generation moves on. That makes every kept
  // picture stale at once without visiting them; stale slots are refilled as they are met.
  if (!FCleOccupationsCousins.Valide({FBase.FCours, FBase.FRelationCoursRessource})) ++FGenerationOccupationsCousins;
  // A genre beyond the table shares its last row, so the row alone does not identify a resource;
  // this is why the genre and the number are compared again below. Deques grow at the end without
  // moving their elements, which keeps the slot pointers FOccupationTenue and
  // FOccupationCousinsAGarder valid.
  std::deque<std::deque<TypeOccupationCousins>>& duGenre =
      FOccupationsCousins[std::min<size_t>(static_cast<size_t>(AGenre), NombreGenresRessource - 1)];
  if (duGenre.size() <= ANumero) duGenre.resize(size_t{ANumero} + 1);
  std::deque<TypeOccupationCousins>& deLaRessource = duGenre[ANumero];
  // The one kept for these cousins and weeks, else one void, else a new one.
  TypeOccupationCousins* trouvee = nullptr;
  for (TypeOccupationCousins& g : deLaRessource) {
    const bool memes = g.Semaines == ADomaine && g.FilsDePereNonPlace == AFilsDePereNonPlace &&
                       std::ranges::equal(g.Relations, ARelations);
    // An exact match replaces a stale slot noted earlier and ends the search, while a stale slot
    // is noted only if none was before. Reusing stale slots keeps the list from growing at each
    // change of the tables.
    if (memes || (!trouvee && g.Generation != FGenerationOccupationsCousins)) trouvee = &g;
    if (memes) break;
  }
  if (!trouvee) trouvee = &deLaRessource.emplace_back();
  TypeOccupationCousins& gardee = *trouvee;
  // A slot with the right relations and weeks may still date from an older generation, and a
  // reused slot may belong to other cousins, so everything is checked again before the picture is
  // trusted.
  if (gardee.Generation == FGenerationOccupationsCousins && gardee.Genre == AGenre && gardee.Numero == ANumero &&
      gardee.Semaines == ADomaine && gardee.FilsDePereNonPlace == AFilsDePereNonPlace &&
      std::ranges::equal(gardee.Relations, ARelations)) {
    Rendre(gardee.Etat);
    FOccupationCousinsAGarder = nullptr;
    FOccupationTenue = &gardee;
    // The picture restored contains nothing added since it was taken, so the list of additions
    // starts empty.
    FAjouts.clear();
    return true;
  }
  FOccupationTenue = nullptr;
  // Generation 0 marks the slot as unfilled. If building the occupation is abandoned, the slot
  // carries the new relations but is not taken for a finished picture.
  gardee.Generation = 0;
  // The day values kept in the slot were worked out on the old picture and must go with it.
  gardee.AjoutsDesValeurs.clear();
  for (std::vector<TypeValeursJour>& jour : gardee.Valeurs) jour.clear();
  gardee.ProchaineValeur = {};
  gardee.Genre = AGenre;
  gardee.Numero = ANumero;
  gardee.Relations.assign(ARelations.begin(), ARelations.end());
  gardee.Semaines = ADomaine;
  gardee.FilsDePereNonPlace = AFilsDePereNonPlace;
  FOccupationCousinsAGarder = &gardee;
  return false;
}

// Stores the occupation just built in the slot reserved by ReprendreOccupationCousins, and does
// nothing when no slot is waiting. From here on the picture counts as held, so later additions are
// noted on top of it.
void TEvaluationRessource::GarderOccupationCousins() {
  if (!FOccupationCousinsAGarder) return;
  Garder(FOccupationCousinsAGarder->Etat);
  FOccupationCousinsAGarder->Generation = FGenerationOccupationsCousins;
  FOccupationTenue = FOccupationCousinsAGarder;
  FOccupationCousinsAGarder = nullptr;
  FAjouts.clear();
}

void TEvaluationRessource::NoterAjout(uint8_t AGenre, uint32_t APremiere, uint32_t ADerniere,
                                      const TypeDomaine& ASemaines) {
  // Additions are noted only while a picture is held; those made while it is being built are part
  // of it. The list is later compared in order, so the same additions made in another order just
  // cause the values to be worked out again.
  if (FOccupationTenue) FAjouts.push_back({AGenre, APremiere, ADerniere, ASemaines.ValeurMasquee()});
}

void TEvaluationRessource::AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) {
  // Each kind of addition carries its own number, 0 to 3 over these four methods. Without it a
  // wish and an unavailability on the same places would look alike, and values of one would be
  // reused for the other.
  NoterAjout(0, APremiere, ADerniere, ASemaines);
  TOccupationRessource::AjouterVoeu(APremiere, ADerniere, ASemaines);
}

void TEvaluationRessource::AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere,
                                                  const TypeDomaine& ASemaines) {
  NoterAjout(1, APremiere, ADerniere, ASemaines);
  TOccupationRessource::AjouterIndisponibilite(APremiere, ADerniere, ASemaines);
}

void TEvaluationRessource::AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere,
                                                        const TypeDomaine& ASemaines) {
  NoterAjout(2, APremiere, ADerniere, ASemaines);
  TOccupationRessource::AjouterIndisponibiliteSouple(APremiere, ADerniere, ASemaines);
}

void TEvaluationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines) {
  NoterAjout(3, APlaceDebut, APlaceFin, ASemaines);
  TOccupationRessource::AjouterOccupation(APlaceDebut, APlaceFin, ASemaines);
}

// Gives the slot whose kept values may be used, or nil when values cannot be kept. That is the
// case when no picture is held, when the value is not worked out linearly, or when the lower bound
// equals Absente, since a real value could then be mistaken for a missing one.
TEvaluationRessource::TypeOccupationCousins* TEvaluationRessource::OccupationAvecValeurs(
    const TypeCoefficients& ACoefficients) {
  if (!FOccupationTenue || !ACoefficients.Lineaires || FParametres.BorneMin == Absente) return nullptr;
  TypeOccupationCousins& gardee = *FOccupationTenue;
  // The kept values describe the picture plus one exact list of additions. A different list
  // empties every day, because an addition may touch any of them.
  if (gardee.AjoutsDesValeurs != FAjouts) {
    gardee.AjoutsDesValeurs = FAjouts;
    for (std::vector<TypeValeursJour>& jour : gardee.Valeurs) jour.clear();
    gardee.ProchaineValeur = {};
  }
  return &gardee;
}

// Finds the values of a day kept under the same signature, or opens an entry for them. A new entry
// has the missing mark at every place, and the caller fills in the starts it values. The pointer
// holds only until the next request for the same day, which may move or reuse the entry.
TEvaluationRessource::TypeValeursJour* TEvaluationRessource::ValeursJour(TypeOccupationCousins* AGardee, uint32_t AJour,
                                                                         const TypeSignatureValeurs& ASignature) {
  if (!AGardee || AJour >= NombreJoursHebdo) return nullptr;
  std::vector<TypeValeursJour>& jour = AGardee->Valeurs[AJour];
  for (TypeValeursJour& valeurs : jour)
    if (valeurs.Signature == ASignature) return &valeurs;
  TypeValeursJour* valeurs = nullptr;
  if (jour.size() < ValeursJourGardees) {
    valeurs = &jour.emplace_back();
  } else {
    // Once a day has its full number of entries they are replaced in turn: the cursor starts at
    // the first one made, moves on by one and comes back to 0 after the last.
    uint8_t& prochaine = AGardee->ProchaineValeur[AJour];
    valeurs = &jour[prochaine];
    prochaine = static_cast<uint8_t>((prochaine + 1) % ValeursJourGardees);
  }
  valeurs->Signature = ASignature;
  valeurs->Valeurs.assign(FParametres.PlacesParJour, Absente);
  return valeurs;
}

int TEvaluationRessource::SemaineJumelleEvaluation(int ASemaine, const TypeDomaine& ADomaine,
                                                   TypeGenreRessource AGenre) const {
  return SemaineJumelle(DomainesEvaluation(FBase), ASemaine, ADomaine, AGenre);
}

// Finds the week whose occupation is compared with that of ASemaine for fortnight gaps. The answer
// is ASemaine itself when there is no such week, and callers read that equality as having no twin.
int TEvaluationRessource::SemaineJumelle(const TDomainesEvaluation& ADomaines, int ASemaine,
                                         const TypeDomaine& ADomaine, TypeGenreRessource AGenre) const {
  const uint32_t jumelle = ADomaines.SemaineJumelle(ASemaine);
  int t = jumelle == 0 ? ASemaine : static_cast<int>(jumelle);
  // A class without a regular twin gets a second chance through its calendar. This covers the
  // first week of a calendar period, and every table involved must be present.
  if (t == ASemaine && AGenre == TypeGenreRessource::Classe && FBase.FClasse && FBase.FParametresAnnee &&
      FBase.FRelationAlternancePeriodeCalendrierCalendrier && FBase.FPeriodeCalendrier) {
    if (const auto* classe = FBase.FClasse->GetArticle(NumeroRessource())) {
      const TypeDomainesFrequences& frequences = FBase.FParametresAnnee->DomainesFrequences();
      const auto qz1 = static_cast<size_t>(TypeFrequencePlace::QZ1);
      const auto qz2 = static_cast<size_t>(TypeFrequencePlace::QZ2);
      // The fortnight opposite to that of the week: QZ2 when the week belongs to QZ1, QZ1 in any
      // other case.
      const TypeDomaine autre = frequences[qz1].Contient(ASemaine) ? frequences[qz2] : frequences[qz1];
      for (uint32_t periode :
           FBase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
               classe->FContenu.NumeroCalendrier, false)) {
        const auto* article = FBase.FPeriodeCalendrier->GetArticle(periode);
        if (!article || article->FContenu.DomainePeriode.EstVide() ||
            article->FContenu.DomainePeriode.PremiereSemaine() != ASemaine)
          continue;
        // The twin must lie in the same period, among the weeks asked for and in the opposite
        // fortnight. If week 10 opens a period and is in QZ1, and weeks 11 and 13 satisfy all
        // three, the twin is 11. With no candidate the week stays its own twin, and the search
        // stops at this period either way.
        const TypeDomaine candidates = article->FContenu.DomainePeriode * ADomaine * autre;
        if (!candidates.EstVide()) t = candidates.PremiereSemaine();
        break;
      }
    }
  }
  // A twin outside the weeks asked for is dropped, even one given by the regular table.
  return ADomaine.Contient(t) ? t : ASemaine;
}

// Parts the weeks into classes in which the course holds the same offsets, so that a day is valued
// once per class and not once per week. AClasses receives the class of each week given and leaves
// the others unwritten; FMasques receives the offsets of each class.
void TEvaluationRessource::ClasserSemainesParMasque(uint64_t ASemaines, const TMasqueCours* AMasqueCoursAEvaluer,
                                                    std::array<uint8_t, TypeDomaine::SemaineMax + 1>& AClasses) {
  std::array<TypeMotsPlaces, TypeDomaine::SemaineMax>& masques = FMasques;
  masques[0] = TypeMotsPlaces();
  // Without a mask the course adds no place: all weeks fall in class 0, whose offsets were emptied
  // just above.
  if (!AMasqueCoursAEvaluer) {
    PourChaqueBit(ASemaines, [&](int w) { AClasses[w] = 0; });
    return;
  }
  // The classes part the weeks evaluated: each of them gets its class.
  std::array<uint64_t, TypeDomaine::SemaineMax> classes;
  size_t nombre = 1;
  classes[0] = ASemaines;
  const uint32_t decalages = std::min<uint32_t>(AMasqueCoursAEvaluer->Duree(), 256);
  // Each offset splits the classes it cuts in two. With weeks 1 to 4, offset 0 on all of them and
  // offset 1 on weeks 1 and 3, the first pass changes nothing and the second gives {2, 4} and {1,
  // 3}, with the offsets {0} and {0, 1}.
  for (uint32_t k = 0; k < decalages; ++k) {
    const uint64_t domaine = AMasqueCoursAEvaluer->GetDomaine(k).ValeurMasquee();
    // The end is fixed before the loop, so the classes added during this pass are not looked at
    // again; they lie wholly inside the offset's weeks and could not be split by it.
    for (size_t c = 0, fin = nombre; c < fin; ++c) {
      const uint64_t dedans = classes[c] & domaine;
      // A class wholly outside or wholly inside the offset's weeks is left as it is. Splitting it
      // would leave an empty class, and it is because none is empty that the classes cannot
      // outnumber the weeks.
      if (dedans == 0 || dedans == classes[c]) continue;
      classes[c] &= ~domaine;
      classes[nombre++] = dedans;
    }
  }
  for (size_t c = 0; c < nombre; ++c) {
    PourChaqueBit(classes[c], [&](int w) { AClasses[w] = static_cast<uint8_t>(c); });
    masques[c] = TypeMotsPlaces();
    // After the splitting, an offset covers either a whole class or none of it, so one common week
    // is proof enough. The offset goes to word k / 64 and bit k % 64: offset 70 is bit 6 of word
    // 1.
    for (uint32_t k = 0; k < decalages; ++k)
      if ((AMasqueCoursAEvaluer->GetDomaine(k).ValeurMasquee() & classes[c]) != 0)
        masques[c].M[k >> 6] |= uint64_t{1} << (k & 63);
  }
}

// Adds to the values, for each place and week still possible, what placing the course there would
// change for the current resource. The weeks are sorted into classes with the same offsets, then
// each day is handed to AppliquerJour; grids that a day's sets cannot hold go place by place
// through ValeurPlaceRessource. The occupation must be complete before the call.
void TEvaluationRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                                     const TMasqueCours* AMasqueCoursAEvaluer, const TypeDomaine& ADomaine) {
  const TypeDomaine W = ADomaine * DomaineEvaluation();
  if (W.EstVide()) return;
  const uint32_t placesParSemaine = AValeursPlaces.InfoBase().PlacesParSemaine;
  const uint32_t cours = AContexte.CoursAEvaluer.Numero;
  const uint32_t placeUnique = AContexte.CoursAEvaluer.PlaceUnique;
  const uint64_t semaines = W.ValeurMasquee();

  // What the weights of the genre let count: the runs of the day only for the grouping, the gaps and the
  // odd blocks; nothing when no weight counts, every value then the bounded 0 (a 0 added without a
  // diagnostics store changes nothing).
  const TypeOptions poids = PoidsDuGenre();
  const bool professeur = GenreRessource() == TypeGenreRessource::Professeur;
  const bool classe =
      GenreRessource() == TypeGenreRessource::Classe || GenreRessource() == TypeGenreRessource::PartieDivision;
  const bool regions =
      poids[GEvaluationRessource::Regroupement] != 0 || (professeur && poids[GEvaluationRessource::TrouProf] != 0) ||
      (classe && (poids[GEvaluationRessource::TrouClasse] != 0 || poids[GEvaluationRessource::CoursImpair] != 0));
  // The bounds take part in this test because they can lift a zero: with a lower bound of 5 every
  // place would receive 5, so returning early would lose a real contribution.
  if (!regions && poids[GEvaluationRessource::DemiHeureStupide] == 0 &&
      poids[GEvaluationRessource::JourneeLibre] == 0 && poids[GEvaluationRessource::VoeuRessource] == 0 &&
      poids[GEvaluationRessource::TrouQuinzaine] == 0 && !AValeursPlaces.Diagnostics() &&
      std::clamp(0, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax)) == 0)
    return;

  // The weeks evaluated at the single place only; every place on the others.
  uint64_t toutesPlaces = semaines;
  // On the weeks tied to the single place the other places are skipped, unless the single place is
  // itself impossible that week. With weeks 1 to 3 evaluated, 1 and 2 tied and the single place
  // impossible in week 2, only week 1 is taken away: the other places are valued on weeks 2 and 3.
  if (AContexte.OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) && placeUnique < placesParSemaine)
    toutesPlaces &= ~(AContexte.CoursAEvaluerPlus.DomaineUnique.ValeurMasquee() &
                      ~AValeursPlaces.DomaineImpossible(placeUnique).ValeurMasquee());
  // Weeks already found impossible for the place are removed, so no work goes into a value nobody
  // could use.
  const auto semainesPlace = [&](uint32_t APlace) {
    return (APlace == placeUnique ? semaines : toutesPlaces) &
           ~AValeursPlaces.DomaineImpossible(APlace).ValeurMasquee();
  };

  const TDomainesEvaluation& domaines = DomainesEvaluation(FBase);
  // Read only for the weeks evaluated: written for those alone (a week's twin, its class below).
  std::array<int, TypeDomaine::SemaineMax + 1> jumelles;
  PourChaqueBit(semaines, [&](int w) { jumelles[w] = SemaineJumelle(domaines, w, ADomaine, GenreRessource()); });

  const uint32_t n = FParametres.PlacesParJour;
  if (n == 0 || n > 256) {
    // No day to read (every value 0), or days past what a day's sets hold: place by place.
    for (uint32_t p = 0; p < placesParSemaine; ++p)
      PourChaqueBit(semainesPlace(p), [&](int w) {
        const int32_t v = ValeurPlaceRessource(cours, w, p, jumelles[w], AMasqueCoursAEvaluer);
        AValeursPlaces.IncrementerPlace(w, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
      });
    return;
  }

  // The weeks by the offsets of the course they hold (the same offsets: the same places at any start), and
  // the offsets of each class as the course's places from the start of a day.
  std::array<uint8_t, TypeDomaine::SemaineMax + 1> classesMasque;
  ClasserSemainesParMasque(semaines, AMasqueCoursAEvaluer, classesMasque);
  const std::array<TypeMotsPlaces, TypeDomaine::SemaineMax>& masques = FMasques;

  const auto* article = FBase.FCours ? FBase.FCours->GetArticle(cours) : nullptr;
  const int32_t duree = article ? static_cast<int32_t>(article->FContenu.Duree) : 0;
  // The occupation rate may differ from that of the previous course, so it has to be read again if
  // a value needs it.
  FTopLu = false;
  const TypeCoefficients coefficients = Coefficients(poids);
  std::array<uint64_t, 256> semainesParPlace;  // the places of the day, written before they are read
  for (uint32_t d = 0; d * n < placesParSemaine; ++d) {
    // The last day may be cut short: with 10 places a day and 45 in the week, day 4 has 5.
    const uint32_t places = std::min(n, placesParSemaine - d * n);
    if (d >= NombreJoursHebdo) {
      // A place past the week's days: its day reads as empty, place by place.
      for (uint32_t p = d * n; p < d * n + places; ++p)
        PourChaqueBit(semainesPlace(p), [&](int w) {
          const int32_t v = ValeurPlaceRessource(cours, w, p, jumelles[w], AMasqueCoursAEvaluer);
          AValeursPlaces.IncrementerPlace(w, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
        });
      continue;
    }
    for (uint32_t s = 0; s < places; ++s) semainesParPlace[s] = semainesPlace(d * n + s);
    AppliquerJour(AValeursPlaces, masques, cours, duree, poids, coefficients, regions, d,
                  std::span<const uint64_t>(semainesParPlace.data(), places), jumelles, classesMasque);
  }
}

// Values one day for all its starts. Weeks that look alike are grouped, so each group needs one
// cutting of the day, and each start one set of statistics with the course in place. When a
// picture is held, values already worked out for the same situation are taken from it.
void TEvaluationRessource::AppliquerJour(TValeursPlaces& AValeursPlaces,
                                         const std::array<TypeMotsPlaces, TypeDomaine::SemaineMax>& AMasques,
                                         uint32_t ANumeroCours, int32_t ADuree, const TypeOptions& APoids,
                                         const TypeCoefficients& ACoefficients, bool ARegions, uint32_t AJourSemaine,
                                         std::span<const uint64_t> ASemainesParPlace,
                                         const std::array<int, TypeDomaine::SemaineMax + 1>& AJumelles,
                                         const std::array<uint8_t, TypeDomaine::SemaineMax + 1>& AClassesMasque) {
  uint64_t semainesJour = 0;
  for (uint64_t w : ASemainesParPlace) semainesJour |= w;
  // No start of the day is possible in any week, so its occupation need not be read.
  if (semainesJour == 0) return;

  // The weeks alike for the day: the same record, the same twin record (or none), the same offsets.
  struct TypeClasse {
    uint32_t Cle;
    uint64_t Semaines;
  };
  std::array<TypeClasse, TypeDomaine::SemaineMax> classes;
  size_t nombre = 0;
  PourChaqueBit(semainesJour, [&](int w) {
    const int t = AJumelles[w];
    // The key packs three things: the week's day record in the low byte, the twin's record plus
    // one in the next, the offset class above. The plus one sets a twin using record 0 apart from
    // no twin at all. Record 3, twin record 0 and class 2 give 3 + 256 + 131072 = 131331.
    const uint32_t cle = VarianteJour(w, AJourSemaine) |
                         (t != w ? (uint32_t{VarianteJour(t, AJourSemaine)} + 1) << 8 : 0u) |
                         uint32_t{AClassesMasque[w]} << 16;
    size_t c = nombre;
    while (c > 0 && classes[c - 1].Cle != cle) --c;
    if (c == 0) {
      classes[nombre++] = {cle, uint64_t{1} << w};
    } else {
      classes[c - 1].Semaines |= uint64_t{1} << w;
    }
  });

  const uint32_t n = FParametres.PlacesParJour;
  const TypeParametresJournee parametres = ParametresJournee(AJourSemaine);
  // The values kept with the picture held, when there are some to keep.
  TypeOccupationCousins* gardee = OccupationAvecValeurs(ACoefficients);
  const auto ajouter = [&](uint64_t ASemaines, uint32_t APlaceJour, int32_t AValeur) {
    if (AValeur != 0 || AValeursPlaces.Diagnostics())
      AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisValeur(ASemaines), AJourSemaine * n + APlaceJour, AValeur,
                                      TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
  };
  for (size_t c = 0; c < nombre; ++c) {
    const uint64_t semainesClasse = classes[c].Semaines;
    // Any week can speak for its group, since the key makes their records and offsets the same;
    // the lowest is taken.
    const int w = std::countr_zero(semainesClasse);
    const int t = AJumelles[w];
    // The course's places from the start of the day, moved up to each start.
    const TypeMotsPlaces& masque = AMasques[AClassesMasque[w]];
    // The signature takes the low 16 bits of the key and leaves the class number out: that number
    // has a meaning in this call alone, so the offsets themselves stand in its place. Whatever
    // else enters a value, such as the weights, the bounds, the duration and the day's parameters,
    // must be in the signature, or a stale value would be reused.
    TypeValeursJour* gardees = ValeursJour(gardee, AJourSemaine,
                                           {classes[c].Cle & 0xFFFFu, masque, ADuree, ACoefficients,
                                            FParametres.BorneMin, FParametres.BorneMax, ARegions, parametres});
    if (gardees) {
      bool toutes = true;
      // The kept values serve only if every start wanted now has one. An earlier course may have
      // had other possible places, and a single missing start sends the whole group through the
      // calculation.
      for (uint32_t s = 0; s < ASemainesParPlace.size() && toutes; ++s)
        toutes = (ASemainesParPlace[s] & semainesClasse) == 0 || gardees->Valeurs[s] != Absente;
      if (toutes) {
        for (uint32_t s = 0; s < ASemainesParPlace.size(); ++s)
          if (const uint64_t semainesValeur = ASemainesParPlace[s] & semainesClasse; semainesValeur != 0)
            ajouter(semainesValeur, s, gardees->Valeurs[s]);
        // The day cut last is not this one: a place valued alone cuts its own.
        FJourCourant = 0xFFFFFFFFu;
        continue;
      }
    }
    const TypeOccupationParJour& jour = JourLu(w, AJourSemaine);
    const TypeMotsPlaces O(jour.PlacesOccupees), dures(jour.Indisponible);
    // Soft unavailabilities are joined to the hard ones for the day's statistics when the
    // occupation takes them into account. The hard ones are also kept apart, because the odd
    // half-hour looks at those alone.
    const TypeMotsPlaces U = AvecIndispoSouples() ? dures | TypeMotsPlaces(jour.IndispoSouple) : dures;
    const TypeMotsPlaces T = t != w ? TypeMotsPlaces(JourLu(t, AJourSemaine).PlacesOccupees) : TypeMotsPlaces();
    FJournee.Decouper(parametres, O, T, U, TypeMotsPlaces(jour.Voeu));
    // The values below are differences from the day without the course, so its statistics must be
    // in place before the first start is valued.
    RetenirJourDepart(FJournee.Statistiques(), AJourSemaine, w, ANumeroCours);
    // This snapshot lets the end of the group tell whether any of its values looked at the
    // occupation rate.
    const uint64_t lecturesTop = FLecturesTop;
    for (uint32_t s = 0; s < ASemainesParPlace.size(); ++s) {
      const uint64_t semainesValeur = ASemainesParPlace[s] & semainesClasse;
      if (semainesValeur == 0) continue;
      TypeStatistiquesSurJournee apres;
      FJournee.StatistiquesAvec(masque, static_cast<int32_t>(s), ARegions, apres);
      // Both ways give the same value where the linear one is allowed; it merely avoids the
      // divisions and the saturating arithmetic.
      const int32_t v = ACoefficients.Lineaires
                            ? ValeurLineaire(ACoefficients, apres)
                            : ValeurAvecCours(apres, O, masque, dures, static_cast<int32_t>(s), ADuree, APoids);
      if (gardees) gardees->Valeurs[s] = v;
      ajouter(semainesValeur, s, v);
    }
    // A value that read the occupation rate stands on tables not followed: none of the day kept.
    if (gardees && FLecturesTop != lecturesTop) std::fill(gardees->Valeurs.begin(), gardees->Valeurs.end(), Absente);
  }
}

// Adapts the weights to the genre of the resource. The changes are made on a copy, so the
// parameters stay fit for the next resource.
TypeOptions TEvaluationRessource::PoidsDuGenre() const {
  TypeOptions p = FParametres.Poids;
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur: {
      TypeDuree occupation;
      // The occupation table is the current base's: another base's teacher counts as not occupied.
      if (BaseZyvCourante() == &FBase)
        OccupationRessource(TypeGenreRessource::Professeur, NumeroRessource(), occupation);
      // An infinite occupation cannot be turned into minutes and counts as none.
      const int32_t minutes = occupation.EstInfinie() ? 0 : occupation.EnEntier(TypeDuree::UnitesMinutes);
      // The fewer half-days a teacher works, the more a free day weighs. With half-days of 240
      // minutes and 5 days a week, 960 minutes give 4 half-days and multiply the weight by 1, 480
      // minutes multiply it by 3, and from 1200 minutes on the weight is 0.
      const int32_t h = FParametres.MinutesDemiJournee > 0 ? minutes / FParametres.MinutesDemiJournee : 0;
      const int32_t r = static_cast<int32_t>(FParametres.JoursParSemaine) - h;
      p[GEvaluationRessource::JourneeLibre] = r > 0 ? Produit(p[GEvaluationRessource::JourneeLibre], r) : 0;
      break;
    }
    case TypeGenreRessource::Classe:
    // For classes and division parts the weight of a free day is the fixed 3, whatever the
    // settings say.
    case TypeGenreRessource::PartieDivision: p[GEvaluationRessource::JourneeLibre] = 3; break;
    case TypeGenreRessource::Salle:
      // Neither free days nor wishes count for a room.
      p[GEvaluationRessource::JourneeLibre] = 0;
      p[GEvaluationRessource::VoeuRessource] = 0;
      break;
    default: break;
  }
  return p;
}

TypeParametresJournee TEvaluationRessource::ParametresJournee(uint32_t AJour) const {
  TypeParametresJournee p;
  // A day's sets hold 256 places, so the statistics do not look further.
  p.Places = static_cast<int32_t>(std::min<uint32_t>(FParametres.PlacesParJour, 256));
  p.PlacesParSequence = FParametres.PlacesParSequence;
  p.MaxDureeLibre = static_cast<int32_t>(FMaxDureeLibre);
  p.Regrouper = FParametres.RegrouperAutourDemiPension;
  // The meal window is passed on only when courses are grouped around it; otherwise its fields
  // keep their defaults. Days with different windows thus get the same parameters when the window
  // has no effect.
  if (p.Regrouper) {
    const TypeDebutFinDemiPension fenetre =
        AJour < NombreJoursHebdo ? FParametres.DebutsFinsDemiPensionParJour[AJour] : TypeDebutFinDemiPension{};
    p.DebutRepas = static_cast<int32_t>(fenetre.Debut);
    p.FinRepas = static_cast<int32_t>(fenetre.Fin);
    p.LongueurService = static_cast<int32_t>(FParametres.LongueurPremierService);
  }
  return p;
}

void TEvaluationRessource::RetenirJourDepart(const TypeStatistiquesSurJournee& AStats, uint32_t AJourSemaine,
                                             int ASemaine, uint32_t ANumeroCours) {
  FStatsDepart = AStats;
  // The criteria derived from these statistics belong to the previous day; ValeurAvecCours works
  // them out again the first time it needs them.
  FNombresDepartCalcules = false;
  FJourCourant = AJourSemaine;
  FSemaineCourante = ASemaine;
  FNumeroRessourceCourante = NumeroRessource();
  FNumeroCoursCourantCalcul = ANumeroCours;
}

// Values a single place in a single week by walking the day in full, twice at most: without the
// course, then with it. It serves the cases AppliquerJour cannot take, and gives 0 for a grid
// without places or a week out of range.
int32_t TEvaluationRessource::ValeurPlaceRessource(uint32_t ANumeroCours, int ASemaine, uint32_t APlace,
                                                   int ASemaineJumelle, const TMasqueCours* AMasque) {
  const uint32_t n = FParametres.PlacesParJour;
  if (n == 0 || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return 0;
  const auto* article = FBase.FCours ? FBase.FCours->GetArticle(ANumeroCours) : nullptr;
  const int32_t duree = article ? static_cast<int32_t>(article->FContenu.Duree) : 0;
  const uint32_t d = APlace / n;
  const auto s = static_cast<int32_t>(APlace % n);

  const TypeOccupationParJour jour = GetOccupationJour(ASemaine, d);
  const TypeMotsPlaces O(jour.PlacesOccupees), dures(jour.Indisponible);
  const TypeMotsPlaces U = AvecIndispoSouples() ? dures | TypeMotsPlaces(jour.IndispoSouple) : dures;
  const TypeMotsPlaces V(jour.Voeu);
  const TypeMotsPlaces T = ASemaineJumelle != ASemaine
                               ? TypeMotsPlaces(GetOccupationJour(ASemaineJumelle, d).PlacesOccupees)
                               : TypeMotsPlaces();
  const TypeParametresJournee parametres = ParametresJournee(d);

  // The day without the course, once per day, week, resource and course (the rate read again with it).
  if (FJourCourant != d || FSemaineCourante != ASemaine || FNumeroRessourceCourante != NumeroRessource() ||
      FNumeroCoursCourantCalcul != ANumeroCours) {
    TypeStatistiquesSurJournee depart;
    nv::EvaluerJournee(parametres, O, T, U, V, depart);
    RetenirJourDepart(depart, d, ASemaine, ANumeroCours);
    FTopLu = false;
  }

  // The day with the course, walked in full.
  const TypeMotsPlaces cours =
      AMasque ? TypeMotsPlaces(AMasque->MasqueHebdomadaire(ASemaine, static_cast<uint32_t>(s))) : TypeMotsPlaces();
  TypeStatistiquesSurJournee apres;
  nv::EvaluerJournee(parametres, O | cours, T, U, V, apres);
  // The course's places from the start of the day (the odd half-hour reads them moved up by s).
  const TypeMotsPlaces masque = AMasque ? TypeMotsPlaces(AMasque->MasqueHebdomadaire(ASemaine, 0)) : TypeMotsPlaces();
  return ValeurAvecCours(apres, O, masque, dures, s, duree, PoidsDuGenre());
}

int32_t TEvaluationRessource::ValeurAvecCours(const TypeStatistiquesSurJournee& AApres, const TypeMotsPlaces& AOccupees,
                                              const TypeMotsPlaces& AMasque, const TypeMotsPlaces& AIndisponiblesDures,
                                              int32_t APlaceJour, int32_t ADuree, const TypeOptions& APoids) const {
  // Each weighted difference of a criterion between the day with the course and without it, worked out
  // only where its weight counts (a weight of 0 adds 0).
  const TypeOptions& P = APoids;
  // The criteria of the cached day, worked out the first time a value needs them.
  if (!FNombresDepartCalcules) {
    FNombresDepart = OptionsDeStatistiques(FStatsDepart, FParametres.PlacesParSequence);
    FNombresDepartCalcules = true;
  }
  const TypeOptions& B = FNombresDepart;
  const int32_t c = std::max<int32_t>(1, static_cast<int32_t>(FParametres.PlacesParSequence));
  const auto divise = [](int32_t a, int32_t b) { return b == 1 ? a : a / b; };
  // The difference is a saturating addition of the opposite; the first parameter is a copy and
  // serves as the accumulator.
  const auto ecart = [](int32_t AApres, int32_t AAvant) {
    Ajouter(AApres, -AAvant);
    return AApres;
  };
  const auto ajouter = [](int32_t& R, int32_t APoids, int32_t AEcart) {
    if (APoids != 0) Ajouter(R, Produit(APoids, AEcart));
  };
  int32_t R = 0;
  // The product is divided by 100 last, so small changes vanish: at one place a sequence, a
  // grouping going from 9 to 16 makes a difference of 28, which a weight of 3 turns into 84 / 100
  // = 0 and a weight of 5 into 140 / 100 = 1. Losing a free day takes 100 off the difference.
  if (P[GEvaluationRessource::Regroupement] != 0)
    R = Produit(P[GEvaluationRessource::Regroupement],
                ecart(divise(AApres.Regroupement * 4, c * c) + AApres.JourneeLibre * 100,
                      B[GEvaluationRessource::Regroupement])) /
        100;
  if (P[GEvaluationRessource::DemiHeureStupide] != 0)
    ajouter(R, P[GEvaluationRessource::DemiHeureStupide],
            DemiHeureStupide(AOccupees, AMasque, AIndisponiblesDures, APlaceJour, ADuree));
  ajouter(R, P[GEvaluationRessource::JourneeLibre],
          ecart(AApres.JourneeLibre * 5, B[GEvaluationRessource::JourneeLibre]));
  ajouter(R, P[GEvaluationRessource::VoeuRessource],
          ecart(AApres.VoeuRessource, B[GEvaluationRessource::VoeuRessource]));
  // Gaps; half-hour gaps weigh three times more for a resource nearly full (its rate read when it matters).
  const auto trous = [&](GEvaluationRessource AGenre) {
    if (P[AGenre] == 0) return;
    ajouter(R, P[AGenre], ecart(divise(AApres.DureeTrous * 2, c), B[AGenre]));
    // The half-hour gaps have no entry among the options, so both sides come straight from the
    // statistics.
    const int32_t demiHeures = ecart(AApres.TrousDemiH, FStatsDepart.TrousDemiH);
    if (demiHeures != 0 && (OptionsExpertMoteurCourantes.SansTestTop || Top() >= 90))
      Ajouter(R, Produit(Produit(3, P[AGenre]), demiHeures));
  };
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur: trous(GEvaluationRessource::TrouProf); break;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      trous(GEvaluationRessource::TrouClasse);
      // Odd courses count only while they are under a tenth of the base's (read when it matters).
      if (P[GEvaluationRessource::CoursImpair] != 0) {
        // The difference is worked out before the share of odd courses is asked for, because that
        // question may cost a walk of the table.
        const int32_t impairs = ecart(AApres.CoursImpair, B[GEvaluationRessource::CoursImpair]);
        if (impairs != 0 && !SansOptionCoursImpairs())
          Ajouter(R, Produit(P[GEvaluationRessource::CoursImpair], impairs));
      }
      break;
    default: break;
  }
  ajouter(R, P[GEvaluationRessource::TrouQuinzaine],
          ecart(divise(AApres.TrouQuinzaine * 2, c), B[GEvaluationRessource::TrouQuinzaine]));
  // std::clamp requires the lower bound not to exceed the upper one. Should the bounds be crossed,
  // the inner maximum makes them equal and the value becomes the lower bound.
  return std::clamp(R, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax));
}

// Turns the weights into direct multipliers of the day's statistics, for ValeurLineaire. When the
// conditions are not met, the coefficients go back before being marked linear, and the values are
// worked out by ValeurAvecCours and not kept.
TEvaluationRessource::TypeCoefficients TEvaluationRessource::Coefficients(const TypeOptions& APoids) const {
  TypeCoefficients K;
  const TypeOptions& P = APoids;
  const bool professeur = GenreRessource() == TypeGenreRessource::Professeur;
  const bool classe =
      GenreRessource() == TypeGenreRessource::Classe || GenreRessource() == TypeGenreRessource::PartieDivision;
  // Gaps weigh by the teacher's or the class's own weight and not at all for other genres, as in
  // the switch of ValeurAvecCours.
  const int32_t trous = professeur ? P[GEvaluationRessource::TrouProf]
                        : classe   ? P[GEvaluationRessource::TrouClasse]
                                   : 0;
  const int32_t impairs = classe ? P[GEvaluationRessource::CoursImpair] : 0;
  // A day's blocks hold at most its 256 places and twice the meal window's excess: the grouping stays
  // below (3 x 256)^2, the other statistics below 256 or 512. With weights within 512 the largest
  // product, 512 x 4 x 3 x 3 x 65536, and every sum stay below 2^31. One place a sequence leaves no odd
  // half-hour.
  for (const int32_t poids :
       {P[GEvaluationRessource::Regroupement], P[GEvaluationRessource::JourneeLibre],
        P[GEvaluationRessource::VoeuRessource], trous, impairs, P[GEvaluationRessource::TrouQuinzaine]})
    if (poids < -512 || poids > 512) return K;
  // With longer sequences the criteria involve divisions that round, which multipliers cannot
  // reproduce.
  if (FParametres.PlacesParSequence > 1) return K;
  K.Lineaires = true;
  K.Regroupement = P[GEvaluationRessource::Regroupement];
  // The factors 5, 2 and 3 here repeat those of OptionsDeStatistiques and ValeurAvecCours. A
  // factor changed in one place must be changed in the others, or the value of a place would
  // depend on which way it was worked out.
  K.JourneeLibre = 5 * P[GEvaluationRessource::JourneeLibre];
  K.Voeux = P[GEvaluationRessource::VoeuRessource];
  K.DureeTrous = 2 * trous;
  K.DemiHeures = 3 * trous;
  K.Impairs = impairs;
  K.Quinzaine = 2 * P[GEvaluationRessource::TrouQuinzaine];
  return K;
}

// Gives the value from the statistics with the course and those kept by RetenirJourDepart, in
// plain arithmetic. The limits checked by Coefficients are what keeps it from overflowing.
int32_t TEvaluationRessource::ValeurLineaire(const TypeCoefficients& AK,
                                             const TypeStatistiquesSurJournee& AApres) const {
  // One place a sequence: the criteria are the statistics times 4, 100, 2 or 5, without division.
  const TypeStatistiquesSurJournee& A = AApres;
  const TypeStatistiquesSurJournee& D = FStatsDepart;
  const int32_t libres = A.JourneeLibre - D.JourneeLibre;
  // The division covers the grouping part alone and comes after the multiplication, so it rounds
  // exactly as in ValeurAvecCours.
  int32_t R = AK.Regroupement * (4 * (A.Regroupement - D.Regroupement) + 100 * libres) / 100;
  R += AK.JourneeLibre * libres + AK.Voeux * (A.VoeuRessource - D.VoeuRessource) +
       AK.DureeTrous * (A.DureeTrous - D.DureeTrous) + AK.Quinzaine * (A.TrouQuinzaine - D.TrouQuinzaine);
  // The half-hour gaps and the odd blocks read the rate and the odd courses' share when they count.
  const int32_t demiHeures = A.TrousDemiH - D.TrousDemiH;
  // The rate is tested last on purpose: asking for it raises the count of reads, which makes
  // AppliquerJour throw away the kept values of the group.
  if (AK.DemiHeures != 0 && demiHeures != 0 && (OptionsExpertMoteurCourantes.SansTestTop || Top() >= 90))
    R += AK.DemiHeures * demiHeures;
  const int32_t impairs = A.CoursImpair - D.CoursImpair;
  if (AK.Impairs != 0 && impairs != 0 && !SansOptionCoursImpairs()) R += AK.Impairs * impairs;
  return std::clamp(R, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax));
}

// Tells, as 1 or 0, whether the course would sit off the rhythm of the sequences and waste a
// half-hour. Parity is taken in twos, and a sequence of a single place has no half to waste.
int32_t TEvaluationRessource::DemiHeureStupide(const TypeMotsPlaces& AOccupees, const TypeMotsPlaces& AMasque,
                                               const TypeMotsPlaces& AIndisponiblesDures, int32_t APlaceJour,
                                               int32_t ADuree) const {
  if (FParametres.PlacesParSequence <= 1) return 0;
  const auto n = static_cast<int32_t>(FParametres.PlacesParJour);
  const int32_t s = APlaceJour;
  // When the afternoon keeps its own full hours, parity is counted from the end of the meal
  // window. With a window ending at 9, a start at 11 gives 9 + 11 = 20, even, so the course begins
  // on a full hour although 11 is odd.
  const int32_t o = FParametres.AvecHeuresPleinesApresMidi && s >= static_cast<int32_t>(FParametres.DebutDemiPension)
                        ? static_cast<int32_t>(FParametres.FinDemiPension)
                        : 0;
  // A course of even length is judged by its start alone: started on an odd place, it straddles
  // the hours at both ends.
  if (ADuree % 2 == 0) return (o + s) % 2 != 0 ? 1 : 0;
  // The course's places are the mask's moved up by s.
  const auto libre = [&](int32_t p) {
    return !AOccupees.Contient(p) && !AMasque.Contient(p - s) && !AIndisponiblesDures.Contient(p);
  };
  // A neighbour outside the day does not count as free, so a course against either edge of the day
  // has one side closed.
  const bool avant = s > 0 && libre(s - 1);
  const bool apres = s + ADuree < n && libre(s + ADuree);
  // A course of odd length is judged when exactly one side is free, by the edge facing that side.
  // With 3 places starting at 1, place 0 free and place 4 taken, the start is odd and the result
  // is 1; starting at 2, with place 1 free and place 5 taken, it is 0. Free on both sides or on
  // neither, it costs nothing.
  return (avant && !apres && (o + s) % 2 != 0) || (apres && !avant && (s + ADuree + o) % 2 != 0) ? 1 : 0;
}

void TEvaluationRessource::EvaluerJournee(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                                          const EnsemblePlacesJour& AIndisponibles, const EnsemblePlacesJour& AVoeux,
                                          uint32_t AJour, TypeStatistiquesSurJournee& AStats) const {
  // The qualifier is needed: inside the class the bare name finds this method and hides the free
  // routine that does the walk.
  nv::EvaluerJournee(ParametresJournee(AJour), TypeMotsPlaces(AOccupees), TypeMotsPlaces(AJumelle),
                     TypeMotsPlaces(AIndisponibles), TypeMotsPlaces(AVoeux), AStats);
}

}  // namespace nv
