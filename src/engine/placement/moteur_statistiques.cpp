// The statistics engine: the cache and its totals, a resource's record from its occupation, the scores.
#include "engine/placement/moteur_statistiques.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/cliques_parties.h"
#include "engine/placement/types_moteur.h"
#include "kernel/base_xi.h"
#include "kernel/chemins_evenements.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {
// These enumerators are kept as plain integers because they index arrays such as NBCours and
// Debut, and are compared with genre numbers passed as uint32_t.
constexpr size_t ZoneMatin = static_cast<size_t>(TypeZoneJournee::ZMatin);
constexpr size_t ZoneDemiPension = static_cast<size_t>(TypeZoneJournee::ZDemiPension);
constexpr size_t ZoneApresMidi = static_cast<size_t>(TypeZoneJournee::ZApresMidi);
constexpr uint32_t GenreProfesseur = static_cast<uint32_t>(TypeGenreRessource::Professeur);
constexpr uint32_t GenreClasse = static_cast<uint32_t>(TypeGenreRessource::Classe);
constexpr uint32_t GenrePartie = static_cast<uint32_t>(TypeGenreRessource::PartieDivision);

// Gives -1, 0 or 1 by comparison and not by subtraction, since the difference of two unsigned
// values would wrap instead of going negative.
int ComparerValeurs(uint32_t a, uint32_t b) { return a < b ? -1 : (b < a ? 1 : 0); }
int ComparerValeurs(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }
}  // namespace

// Lexicographic order: the first field that differs decides and the later ones are not read. With
// FTrousGlobal at 2 in A and 3 in B the result is -1, however bad the rest of A is.
int TOrdreStatistique::Comparer(const TypeStatistique& A, const TypeStatistique& B) {
  // The order of this table is the order of priority, so moving an entry changes how records are
  // sorted.
  const uint32_t TypeStatistique::*entiers[] = {&TypeStatistique::FTrousGlobal,
                                                &TypeStatistique::FTrousDemiHeure,
                                                &TypeStatistique::FTrous1h,
                                                &TypeStatistique::FTrousNh,
                                                &TypeStatistique::FDureeTrousHeuresPleines,
                                                &TypeStatistique::FDureeTrousReliquats,
                                                &TypeStatistique::FNbTrousAuMoins1h,
                                                &TypeStatistique::NBSemaines,
                                                &TypeStatistique::CoursIsoles,
                                                &TypeStatistique::DureeInutile,
                                                &TypeStatistique::DJLibres,
                                                &TypeStatistique::JoursLibres,
                                                &TypeStatistique::DesequilibreQuinzaine,
                                                &TypeStatistique::DureeTrousExces};
  for (auto champ : entiers)
    if (const int c = ComparerValeurs(A.*champ, B.*champ)) return c;
  // The two reals come last: they separate records whose integer fields listed above are all
  // equal.
  const double TypeStatistique::*reels[] = {&TypeStatistique::MoyDureeJournee, &TypeStatistique::ETDureeJournee};
  for (auto champ : reels)
    if (const int c = ComparerValeurs(A.*champ, B.*champ)) return c;
  return 0;
}

// ---------------------------------------------------------------------------------------------------
// The cache and its totals

TAssociationRessourceStats::TAssociationRessourceStats() = default;

void TAssociationRessourceStats::Clear() {
  FStatsGlobales = {};
  // The tables keep their size: a cache filled again after a clear allocates nothing.
  for (TStockGenre& g : FStatsParGenre) {
    // Clearing the flags is enough. The old records stay in Valeurs, but Trouver does not return
    // them while their flag is 0.
    if (g.NombrePresents != 0) std::fill(g.Presents.begin(), g.Presents.end(), uint8_t{0});
    g.NombrePresents = 0;
    g.Autres.clear();
  }
}

// Numbers below LimiteNumerosDenses are looked up by index, the others in Autres; null means no
// record. The pointer leads into the cache itself, so use it before the next SetStats, DelKey or
// Clear.
const TypeStatistique* TAssociationRessourceStats::Trouver(uint32_t AGenreRessource, uint32_t ANumeroRessource) const {
  if (AGenreRessource >= NombreGenresStats) return nullptr;
  const TStockGenre& g = FStatsParGenre[AGenreRessource];
  // The size test comes first: the tables reach only as far as the highest number stored so far.
  if (ANumeroRessource < LimiteNumerosDenses)
    return ANumeroRessource < g.Presents.size() && g.Presents[ANumeroRessource] != 0 ? &g.Valeurs[ANumeroRessource]
                                                                                     : nullptr;
  const auto it = g.Autres.find(ANumeroRessource);
  return it != g.Autres.end() ? &it->second : nullptr;
}

// Returns a copy and computes nothing. An absent resource gives a default record, so HasKey is
// what tells it apart from a resource whose counts are all zero.
TypeStatistique TAssociationRessourceStats::GetStats(uint32_t AGenreRessource, uint32_t ANumeroRessource) const {
  const TypeStatistique* s = Trouver(AGenreRessource, ANumeroRessource);
  return s ? *s : TypeStatistique{};
}

// Adds a record to the totals of its genre when s is 1 and takes it out when s is -1. The totals
// stay exact as long as the record taken out is the very one that was added, which is why the
// callers pass the stored record.
void TAssociationRessourceStats::Cumuler(uint32_t AGenre, const TypeStatistique& R, int64_t s) {
  // Genres past this limit can still be cached, but they have no totals.
  if (AGenre >= NombreGenresStatsGlobales) return;
  TypeCumulStats& t = FStatsGlobales[AGenre];
  // The signed 64-bit s brings the whole product to 64 bits signed, so withdrawing really
  // subtracts instead of wrapping in 32 bits.
  t.TrousGlobal += s * R.FTrousGlobal;
  t.TrousDemiHeure += s * R.FTrousDemiHeure;
  t.Trous1h += s * R.FTrous1h;
  t.TrousNh += s * R.FTrousNh;
  t.NbTrousAuMoins1h += s * R.FNbTrousAuMoins1h;
  t.DureeTrousHeuresPleines += s * R.FDureeTrousHeuresPleines;
  t.DureeTrousReliquats += s * R.FDureeTrousReliquats;
  t.CoursIsoles += s * R.CoursIsoles;
  t.DureeTrousExces += s * R.DureeTrousExces;
  t.DemiJoursQuinzaine += s * R.DJLibres;
  // Squared, so that an imbalance concentrated on one resource weighs more than the same amount
  // spread out: one resource at 4 adds 16, two resources at 2 add 8.
  t.DesequilibreQuinzaine += s * int64_t{R.DesequilibreQuinzaine} * int64_t{R.DesequilibreQuinzaine};
  t.NBSemaines += s * R.NBSemaines;
  t.NombreElementsAnalyses += s;
  if (R.NBSemaines != 0) {
    // Average per week, rounded down: 7 over 4 weeks gives 1 and falls in the first class. An
    // average below 1 falls in none of the four.
    const uint32_t a = R.DJLibres / R.NBSemaines;
    if (a == 1) t.Profs1DemiJour += s;
    if (a == 2) t.Profs2DemiJour += s;
    if (a == 3) t.Profs3DemiJour += s;
    if (a >= 4) t.ProfsNDemiJour += s;
  }
}

// Inserts or replaces a record and keeps the totals in step. AStats is read again at the end,
// after the tables may have grown and the old record has been overwritten, so it must not refer to
// a record inside this cache; Import passes a copy.
void TAssociationRessourceStats::SetStats(uint32_t AGenreRessource, uint32_t ANumeroRessource,
                                          const TypeStatistique& AStats) {
  if (AGenreRessource >= NombreGenresStats) return;
  TStockGenre& g = FStatsParGenre[AGenreRessource];
  if (ANumeroRessource < LimiteNumerosDenses) {
    // Both tables grow together, so an index valid in Presents is valid in Valeurs too.
    if (ANumeroRessource >= g.Presents.size()) {
      g.Presents.resize(ANumeroRessource + 1, 0);
      g.Valeurs.resize(ANumeroRessource + 1);
    }
    // The old record must leave the totals before it is overwritten, otherwise the resource would
    // be counted twice. The count of present records moves only for a new one.
    if (g.Presents[ANumeroRessource] != 0)
      Cumuler(AGenreRessource, g.Valeurs[ANumeroRessource], -1);
    else
      ++g.NombrePresents;
    g.Presents[ANumeroRessource] = 1;
    g.Valeurs[ANumeroRessource] = AStats;
  } else {
    // try_emplace leaves an existing entry untouched, so it->second is still the old record when
    // it is withdrawn from the totals.
    const auto [it, nouveau] = g.Autres.try_emplace(ANumeroRessource, AStats);
    if (!nouveau) {
      Cumuler(AGenreRessource, it->second, -1);
      it->second = AStats;
    }
  }
  Cumuler(AGenreRessource, AStats, 1);
}

bool TAssociationRessourceStats::HasKey(uint32_t AGenreRessource, uint32_t ANumeroRessource) const {
  return Trouver(AGenreRessource, ANumeroRessource) != nullptr;
}

// Deleting an absent record does nothing, which lets callers clear parts and cliques without
// asking whether they were computed.
void TAssociationRessourceStats::DelKey(uint32_t AGenreRessource, uint32_t ANumeroRessource) {
  const TypeStatistique* s = Trouver(AGenreRessource, ANumeroRessource);
  if (!s) return;
  // Must come before the removal: s points to the stored record, which erase destroys for the
  // numbers kept in Autres.
  Cumuler(AGenreRessource, *s, -1);
  TStockGenre& g = FStatsParGenre[AGenreRessource];
  if (ANumeroRessource < LimiteNumerosDenses) {
    g.Presents[ANumeroRessource] = 0;
    --g.NombrePresents;
  } else {
    g.Autres.erase(ANumeroRessource);
  }
}

// The dense numbers come first, in ascending order, then those of Autres. The list is a copy, so
// the cache may be changed while going through it.
std::vector<uint32_t> TAssociationRessourceStats::Keys(uint32_t AGenreRessource) const {
  std::vector<uint32_t> cles;
  if (AGenreRessource >= NombreGenresStats) return cles;
  const TStockGenre& g = FStatsParGenre[AGenreRessource];
  cles.reserve(static_cast<size_t>(g.NombrePresents) + g.Autres.size());
  for (uint32_t n = 0; n < g.Presents.size(); ++n)
    if (g.Presents[n] != 0) cles.push_back(n);
  for (const auto& [n, stats] : g.Autres) cles.push_back(n);
  return cles;
}

// Replaces everything. Records and totals are copied together, so they agree without being summed
// again.
void TAssociationRessourceStats::Assign(const TAssociationRessourceStats& ASource) {
  FStatsParGenre = ASource.FStatsParGenre;
  FStatsGlobales = ASource.FStatsGlobales;
}

// Merges: a record of the source replaces the one held here for the same resource, and the other
// records stay. Going through SetStats keeps the totals right for both cases.
void TAssociationRessourceStats::Import(const TAssociationRessourceStats& ASource) {
  for (uint32_t g = 0; g < NombreGenresStats; ++g)
    for (uint32_t n : ASource.Keys(g)) SetStats(g, n, ASource.GetStats(g, n));
}

int32_t TAssociationRessourceStats::Count() const {
  int32_t n = 0;
  for (uint32_t g = 0; g < NombreGenresStats; ++g) n += Count(g);
  return n;
}

int32_t TAssociationRessourceStats::Count(uint32_t AGenre) const {
  return AGenre < NombreGenresStats
             ? FStatsParGenre[AGenre].NombrePresents + static_cast<int32_t>(FStatsParGenre[AGenre].Autres.size())
             : 0;
}

// ---------------------------------------------------------------------------------------------------
// Gaps of a day

void CompterTrous(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AUtilisees, uint32_t APremier,
                  TypeStatistique& AStats, uint32_t ADernier, uint32_t APlacesParSequence) {
  // An end of 0 means an empty range, such as a zone without places.
  if (ADernier == 0) return;
  const TypeMotsPlaces occupees(AOccupees);
  const auto premier = static_cast<int32_t>(std::min<uint32_t>(APremier, 256));
  // The range narrowed to the occupied places it holds.
  const int32_t dernier = occupees.Precedente<true>(static_cast<int32_t>(std::min<uint32_t>(ADernier, 255)));
  // No occupied place in the range, hence nothing that could enclose a gap.
  if (dernier < premier) return;
  int32_t p = occupees.Suivante<true>(premier, dernier + 1);
  // Used places cut a gap but do not bound the range, which runs from the first to the last
  // occupied place. With 0, 1 and 5 occupied and 3 used, the gaps are 2 and 4, each one place
  // long; without the used place there would be a single gap of three.
  const TypeMotsPlaces prises = occupees | TypeMotsPlaces(AUtilisees);
  while (p < dernier) {
    // From a taken place, finds the next free one, then the next taken one; the distance between
    // the two is the length of the gap. Both searches are bounded by dernier, which is occupied
    // and so closes the last gap.
    const int32_t debutTrou = prises.Suivante<false>(p, dernier);
    if (debutTrou >= dernier) break;
    p = prises.Suivante<true>(debutTrou, dernier);
    CompterTrou(AStats, static_cast<uint32_t>(p - debutTrou), APlacesParSequence);
  }
}

// ---------------------------------------------------------------------------------------------------
// The engine

TMoteurStatistiques::TMoteurStatistiques() : FDomaineStats(TypeDomaine::DomainePlein()) {}

// Unsubscribes while the object is still whole, so that the publisher keeps no callback to a
// destroyed engine.
void TMoteurStatistiques::BeforeDestruction() {
  Abonner(false);
  TObjetTransactionnel::BeforeDestruction();
}

void TMoteurStatistiques::SetBase(TBaseXiZYV* ABase) {
  // Makes repeated calls harmless: MoteurStatistiques calls this on each access, and the
  // subscriptions must not pile up.
  if (ABase == FBaseXi) return;
  // Runs while FBaseXi still designates the former base, since Abonner works on the publisher of
  // FBaseXi. Both calls do nothing when the base is null.
  Abonner(false);
  FBaseXi = ABase;
  Abonner(true);
}

void TMoteurStatistiques::Abonner(bool AAbonner) {
  if (!FBaseXi) return;
  TPublisherBaseXi& publisher = FBaseXi->Publisher();
  // One lambda serves both directions, so the arguments used to unsubscribe are the same as those
  // used to subscribe.
  const auto abonner = [&](const TXiClientServeur_* ATable, TypeCallbackNotification AMethode) {
    if (!ATable) return;
    if (AAbonner)
      publisher.AbonnerXiCS(ATable, cNotifAvantSuppression, 0, AMethode);
    else
      publisher.DesabonnerXiCS(ATable, cNotifAvantSuppression, 0, AMethode);
  };
  abonner(FBaseXi->FProfesseur, TypeCallbackNotification::De(this, &TMoteurStatistiques::AvantSuppressionProfesseur));
  // Parts have no subscription of their own here; their records go when those of their class are
  // cleared.
  abonner(FBaseXi->FClasse, TypeCallbackNotification::De(this, &TMoteurStatistiques::AvantSuppressionClasse));
}

// The words after the subscription's path: the number of the article.
void TMoteurStatistiques::AvantSuppressionProfesseur(TPublisher*, std::span<const std::string> AMots, void*) {
  // 0 stands for no article, whether the notification carries no word or the number is null.
  const uint32_t numero = AMots.empty() ? 0 : TPublisherStd::QuelArticle(AMots[0]);
  if (numero != 0) ClearStatsRessource(GenreProfesseur, numero);
}

void TMoteurStatistiques::AvantSuppressionClasse(TPublisher*, std::span<const std::string> AMots, void*) {
  const uint32_t numero = AMots.empty() ? 0 : TPublisherStd::QuelArticle(AMots[0]);
  if (numero != 0) ClearStatsRessource(GenreClasse, numero);
}

void TMoteurStatistiques::Initialiser() { ClearStats(); }

// The cached records may have been computed from changes that the rollback undoes, so none is
// kept.
void TMoteurStatistiques::Rollback() {
  TObjetTransactionnel::Rollback();
  ClearStats();
}

void TMoteurStatistiques::SetDomaineStats(const TypeDomaine& ADomaine) {
  // An unchanged domain keeps the cache and spares a new computation of the records.
  if (ADomaine == FDomaineStats) return;
  FDomaineStats = ADomaine;
  ClearStats();
}

// The weights act on scores, and scores are not cached: the records remain valid and the cache is
// not cleared.
void TMoteurStatistiques::SetParametres(const TypeParametresOptimisation& APrefs) {
  Params = APrefs;
  // A part is scored with the weights of classes, whatever APrefs holds for parts.
  Params[GenrePartie] = Params[GenreClasse];
}

// Returns a copy in which MinimiserDJLibres follows the calculator's setting for spreading courses
// over the week. Params itself is not modified. Without a base or calculator parameters the flag
// is false.
TypeParametresOptimisation TMoteurStatistiques::GetParametres() const {
  TypeParametresOptimisation p = Params;
  const bool etaler =
      FBaseXi && FBaseXi->FParametresCalculateur && FBaseXi->FParametresCalculateur->EtalerCoursSurSemaine();
  p[GenreProfesseur].MinimiserDJLibres = etaler;
  p[GenreClasse].MinimiserDJLibres = etaler;
  // Copied after the class entry has received its flag, so that parts get it as well.
  p[GenrePartie] = p[GenreClasse];
  return p;
}

// Tells whether the genre and number are of a kind that is measured; it does not check that the
// resource exists, which RessourceExiste does. The empty article of each table and the
// undesignated teacher are excluded.
bool TMoteurStatistiques::RessourceAvecStatistiques(uint32_t AGenre, uint32_t ANumero) const {
  if (!FBaseXi) return false;
  switch (AGenre) {
    case GenreProfesseur:
      return FBaseXi->FProfesseur && ANumero != FBaseXi->FProfesseur->NumeroArticleVide() &&
             ANumero != FBaseXi->FProfesseur->NumeroProfesseurNonDesigne();
    case GenreClasse: return FBaseXi->FClasse && ANumero != FBaseXi->FClasse->NumeroArticleVide();
    case GenrePartie: return FBaseXi->FPartieDeClasse && ANumero != FBaseXi->FPartieDeClasse->NumeroArticleVide();
    case GenreStatsClique: return true;
    default: return false;  // rooms have no statistics
  }
}

namespace {
bool RessourceExiste(TBaseXiZYV& ABase, uint32_t AGenre, uint32_t ANumero) {
  // Handled before the table lookup, because a clique is not an article of one of the resource
  // tables.
  if (AGenre == GenreStatsClique) return TClique::Existe(ABase, ANumero);
  if (AGenre >= NombreGenresRessource) return false;
  const TXiClientServeur_* table = ABase.TableDuGenreRessource(static_cast<TypeGenreRessource>(AGenre));
  return table && ANumero != 0 && table->Existe(ANumero);
}
}  // namespace

// Computes on first demand, then answers from the cache. A later change to the courses is
// therefore seen only once the record has been cleared.
TypeStatistique TMoteurStatistiques::GetStatsRessource(uint32_t AGenre, uint32_t ANumero) {
  if (const TypeStatistique* s = FStatistiques.Trouver(AGenre, ANumero)) return *s;
  // A refused resource gets an empty record that is not stored, so it does not enter the totals
  // and is tested again at the next call.
  if (!FBaseXi || !RessourceExiste(*FBaseXi, AGenre, ANumero) || !RessourceAvecStatistiques(AGenre, ANumero)) return {};
  const TypeStatistique s = CalculerStatsRessource(AGenre, ANumero);
  FStatistiques.SetStats(AGenre, ANumero, s);
  return s;
}

uint32_t TMoteurStatistiques::CalculerScoreRessource(uint32_t AGenre, uint32_t ANumero) {
  const double score = _Evaluer_Reel(AGenre, ANumero, GetStatsRessource(AGenre, ANumero));
  // Bounded before the conversion, because converting a double outside the range of uint32_t is
  // undefined in C++. Within the range the fraction is dropped: 12.9 gives 12.
  return score <= 0 ? 0u : score >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(score);
}

void TMoteurStatistiques::ClearStats() { FStatistiques.Clear(); }

// Clears a resource and the records that depend on the same courses. For a class or a part this
// means the class, its parts and its cliques; for a teacher, the one record.
void TMoteurStatistiques::ClearStatsRessource(uint32_t AGenre, uint32_t ANumero) {
  if (AGenre == GenrePartie) {
    if (!FBaseXi || !FBaseXi->FPartieDeClasse) return;
    // A part is replaced by its class, because its courses may also be measured by cliques, which
    // are found through the class.
    AGenre = GenreClasse;
    ANumero = FBaseXi->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero);
  }
  FStatistiques.DelKey(AGenre, ANumero);
  if (AGenre != GenreClasse || !FBaseXi) return;
  if (FBaseXi->FPartieDeClasse)
    for (uint32_t p : FBaseXi->FPartieDeClasse->NumerosArticlesDeClasseNumero(ANumero))
      FStatistiques.DelKey(GenrePartie, p);
  // The cliques of the class measure its courses too (those computed already: none is computed here).
  const EnsembleCardinal cliques = StockageCliques(*FBaseXi).CliquesDeClasse.GetValeur(ANumero);
  for (int32_t i = 0; i < cliques.Count(); ++i) FStatistiques.DelKey(GenreStatsClique, cliques.GetItem(i));
}

// Recomputes teachers, classes and parts from the base, without reading old records, and returns
// the totals that SetStats built on the way. Cliques are left out and are computed when
// GetStatsRessource asks for them.
TypeStatsGlobales TMoteurStatistiques::RecalculerStatsGlobales() {
  FStatistiques.Clear();
  if (FBaseXi) {
    if (FBaseXi->FProfesseur)
      for (uint32_t n : FBaseXi->FProfesseur->NumerosArticles())
        if (RessourceAvecStatistiques(GenreProfesseur, n))
          FStatistiques.SetStats(GenreProfesseur, n, CalculerStatsRessource(GenreProfesseur, n));
    if (FBaseXi->FClasse)
      for (uint32_t c : FBaseXi->FClasse->NumerosArticles()) {
        if (!RessourceAvecStatistiques(GenreClasse, c)) continue;
        FStatistiques.SetStats(GenreClasse, c, CalculerStatsRessource(GenreClasse, c));
        // Parts are reached through their class, so those of a class skipped above are not
        // computed.
        if (FBaseXi->FPartieDeClasse)
          for (uint32_t p : FBaseXi->FPartieDeClasse->NumerosArticlesDeClasseNumero(c))
            if (RessourceAvecStatistiques(GenrePartie, p))
              FStatistiques.SetStats(GenrePartie, p, CalculerStatsRessource(GenrePartie, p));
      }
  }
  return FStatistiques.StatsGlobales();
}

void TMoteurStatistiques::PreparerPourOptimisation() { RecalculerStatsGlobales(); }

namespace {

// The placed normal courses (not fathers) of relations, each added once with the union of its
// relations' weeks.
void AjouterCoursDeRelations(TBaseXiZYV& ABase, TOccupationRessource& AOccup, const std::vector<uint32_t>& ARelations) {
  std::vector<std::pair<uint32_t, TypeDomaine>> cours;
  for (uint32_t numeroRelation : ARelations) {
    const auto* relation = ABase.FRelationCoursRessource->GetArticle(numeroRelation);
    if (!relation) continue;
    const uint32_t k = relation->FContenu.NumeroCours;
    // A course can be linked by several relations, for instance through two parts. If one covers
    // weeks 1 and 2 and the other weeks 2 and 3, the course is added once for weeks 1 to 3.
    auto it = std::find_if(cours.begin(), cours.end(), [&](const auto& c) { return c.first == k; });
    if (it == cours.end())
      cours.emplace_back(k, relation->FContenu.DomaineRelation);
    else
      it->second = it->second + relation->FContenu.DomaineRelation;
  }
  for (const auto& [k, semaines] : cours) {
    const auto* article = ABase.FCours->GetArticle(k);
    if (!article) continue;
    const TypeCours& c = article->FContenu;
    // Only courses with a place in the grid count, whether imposed or simply placed. A zero
    // duration must be refused here, since the last place below would fall before the first.
    if (c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal ||
        (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) || c.Duree == 0)
      continue;
    const uint32_t place = ABase.FCours->PlaceVraie(c);
    // The last place is included: a course of 4 places starting at 10 takes 10 to 13. The weeks
    // are those common to the relations and to the course itself.
    AOccup.AjouterOccupation(place, place + c.Duree - 1, semaines * c.DomaineCours);
  }
}

std::vector<uint32_t> RelationsDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  return ABase.FRelationCoursRessource
             ? ABase.FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre)
             : std::vector<uint32_t>();
}

}  // namespace

// Builds the occupation of one resource, then has CalculerStats measure it. The cache is neither
// read nor written; the callers store the result. The occupation is a working object shared by
// successive calls, so its content lasts until the next computation.
TypeStatistique TMoteurStatistiques::CalculerStatsRessource(uint32_t AGenreRessource, uint32_t ANumeroRessource) {
  TypeStatistique stats;
  if (!FBaseXi || !FBaseXi->FParametresGrille || !FBaseXi->FCours || !FBaseXi->FRelationCoursRessource) return stats;
  TBaseXiZYV& base = *FBaseXi;
  const bool clique = AGenreRessource == GenreStatsClique;
  if (!clique && (!RessourceExiste(base, AGenreRessource, ANumeroRessource) ||
                  !RessourceAvecStatistiques(AGenreRessource, ANumeroRessource)))
    return stats;
  TypeDomaine semaines;
  if (base.FParametresAnnee) {
    const TypeDomainesFrequences& f = base.FParametresAnnee->DomainesFrequences();
    semaines = f[static_cast<size_t>(TypeFrequencePlace::QZ1)] + f[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  }
  // Keeps the weeks of either fortnight that are also in the current working domain and usable.
  semaines = semaines * DomaineTravailCourant(&base) * DomaineSemainesUtilisables(&base);
  const uint32_t places = base.FParametresGrille->PlacesParSemaine();
  const TypeGrilleOccupation grille = TypeGrilleOccupation::DeParametres(*base.FParametresGrille);

  // The occupation object is created once and then reset for each resource, which avoids building
  // it again during a full recalculation. The returned reference designates that single object.
  const auto occupation = [&](TypeGenreRessource AGenre, uint32_t ANumero) -> TOccupationRessource& {
    if (!FOccupation)
      FOccupation = std::make_unique<TOccupationRessource>(grille, places, semaines, AGenre, ANumero);
    else
      FOccupation->Reprendre(grille, places, semaines, AGenre, ANumero);
    return *FOccupation;
  };
  if (clique) {
    const TypeClique q = TClique::Get(base, ANumeroRessource);
    if (!TClique::Existe(base, ANumeroRessource)) return stats;
    // A clique is measured under the identity of its class: it takes the class's unavailable
    // places, and CalculerStats later reads the class's gap preference from the same genre and
    // number.
    TOccupationRessource& o = occupation(TypeGenreRessource::Classe, q.NumeroClasse);
    o.Designer(TypeGenreRessource::Classe, q.NumeroClasse);
    o.AjouterIndisponibilitesRessource(base);
    std::vector<uint32_t> relations = RelationsDeRessource(base, TypeGenreRessource::Classe, q.NumeroClasse);
    // The courses of the clique are those of the whole class plus those of each of its parts. A
    // course found through several parts appears several times in this list;
    // AjouterCoursDeRelations merges it.
    for (int32_t i = 0; i < q.ListeParties.Count(); ++i)
      for (uint32_t r : RelationsDeRessource(base, TypeGenreRessource::PartieDivision, q.ListeParties.GetItem(i)))
        relations.push_back(r);
    AjouterCoursDeRelations(base, o, relations);
  } else if (AGenreRessource == GenrePartie) {
    // The part's own courses (the occupation read from the base would take a part as its class).
    TOccupationRessource& o = occupation(TypeGenreRessource::PartieDivision, ANumeroRessource);
    o.Designer(TypeGenreRessource::PartieDivision, ANumeroRessource);
    o.AjouterIndisponibilitesRessource(base);
    AjouterCoursDeRelations(base, o, RelationsDeRessource(base, TypeGenreRessource::PartieDivision, ANumeroRessource));
  } else {
    const auto genre = static_cast<TypeGenreRessource>(AGenreRessource);
    occupation(genre, ANumeroRessource).LireRessource(base, genre, ANumeroRessource);
  }
  CalculerStats(DomaineTravailCourant(&base), *FOccupation, stats);
  return stats;
}

namespace {

// What the day loops need of the occupation and the base.
struct TCadreJours {
  uint32_t PlacesParJour = 0;
  uint32_t Jours = 0;
  uint32_t PlacesParSequence = 0;
  TypeGrilleOccupation Grille;
  TypePlacesZone Zones;
  TypeMotsPlaces PlacesRepas;
  TypeDemiJoursLibres JoursLibres{};

  // Takes the day's layout from the occupation's own zones, and from the base only the sequence
  // length and the free half-days. Without a grid, PlacesParSequence stays 0 and no half-day is
  // marked free.
  TCadreJours(TBaseXiZYV* ABase, const TOccupationRessource& AOccup) : Zones(AOccup.PlacesZones()) {
    PlacesParJour = Zones.Fin[ZoneApresMidi];
    // Counts whole days, within the limit of a week: 120 places at 24 a day give 5 days. A day
    // without places gives none, which also avoids dividing by zero.
    Jours = PlacesParJour == 0 ? 0 : std::min<uint32_t>(NombreJoursHebdo, AOccup.NombrePlaces() / PlacesParJour);
    Grille.PlacesParJour = PlacesParJour;
    Grille.DebutDemiPension = Zones.Debut[ZoneDemiPension];
    // The window ends where the afternoon begins; this end is excluded from it.
    Grille.FinDemiPension = Zones.Debut[ZoneApresMidi];
    // An empty window leaves PlacesRepas empty, and the test keeps the subtraction below from
    // wrapping at 0.
    if (Grille.FinDemiPension > Grille.DebutDemiPension) {
      EnsemblePlacesJour repas;
      repas.InclureIntervalle(Grille.DebutDemiPension, Grille.FinDemiPension - 1);
      PlacesRepas = TypeMotsPlaces(repas);
    }
    if (ABase && ABase->FParametresGrille) {
      PlacesParSequence = ABase->FParametresGrille->PlacesParSequence();
      JoursLibres = ABase->FParametresGrille->JoursLibres();
    }
  }
};

}  // namespace

namespace {

// The free, available places inside the zones of the day that hold courses, read by words.
// APrises: the day's unavailable and occupied places.
uint32_t PlacesLibresZonesTravaillees(const TypeGrilleOccupation& AGrille, const TypeOccupationParJour& AJour,
                                      const TypeMotsPlaces& APrises) {
  const auto ppj = static_cast<int32_t>(AGrille.PlacesParJour);
  const auto debutDP = static_cast<int32_t>(AGrille.DebutDemiPension);
  const auto finDP = static_cast<int32_t>(AGrille.FinDemiPension);
  // Starts from the whole day, drops the zones without a course, then drops the taken places of
  // the others. With 20 places, a window from 8 to 10 and courses in the morning only, 20 - 10 - 2
  // leaves 8; if 3 morning places are taken, 5 are idle.
  int32_t libres = ppj;
  if (AJour.NBCours[ZoneMatin] == 0) libres -= debutDP;
  if (AJour.NBCours[ZoneApresMidi] == 0) libres -= ppj - finDP;
  if (AJour.NBCours[ZoneDemiPension] == 0) libres -= finDP - debutDP;
  const TypeMotsPlaces& prises = APrises;
  // A place before the window is the morning's, from its end the afternoon's (past the day's end too).
  const int32_t zones[3][2] = {{0, debutDP - 1}, {debutDP, finDP - 1}, {std::max(debutDP, finDP), 255}};
  for (size_t z = 0; z < 3; ++z)
    if (AJour.NBCours[z] > 0)
      for (int32_t i = 0; i < 4; ++i)
        if (prises.M[i] != 0)  // most days lie in the first word
          libres -=
              TypeMotsPlaces::NombreBits(prises.M[i] & TypeMotsPlaces::MotIntervalle(i, zones[z][0], zones[z][1]));
  // Places taken past the end of the day are subtracted with the afternoon without having been
  // counted in ppj, so the result can fall below 0 and is brought back to it.
  return static_cast<uint32_t>(std::max(0, libres));
}

// The counts of one day added ANombre times.
void AjouterJour(TypeStatistique& AStats, const TypeStatistique& AJour, uint32_t ANombre) {
  // NBSemaines, DesequilibreQuinzaine and DureeTrousExces are not touched here: CalculerStats sets
  // them for the resource as a whole, and multiplying them by weeks would falsify them.
  AStats.FTrousGlobal += ANombre * AJour.FTrousGlobal;
  AStats.FTrousDemiHeure += ANombre * AJour.FTrousDemiHeure;
  AStats.FTrous1h += ANombre * AJour.FTrous1h;
  AStats.FTrousNh += ANombre * AJour.FTrousNh;
  AStats.FDureeTrousHeuresPleines += ANombre * AJour.FDureeTrousHeuresPleines;
  AStats.FDureeTrousReliquats += ANombre * AJour.FDureeTrousReliquats;
  AStats.FNbTrousAuMoins1h += ANombre * AJour.FNbTrousAuMoins1h;
  AStats.CoursIsoles += ANombre * AJour.CoursIsoles;
  AStats.DureeInutile += ANombre * AJour.DureeInutile;
  AStats.DJLibres += ANombre * AJour.DJLibres;
  AStats.JoursLibres += ANombre * AJour.JoursLibres;
}

}  // namespace

// Goes through the days, measures each distinct day record once and weights it by its number of
// weeks. Most counts are added to what AStats already holds, so a fresh record is expected.
// FEtenduesJours is reset and refilled on the way, for TMoteurV15 to read afterwards.
void TMoteurStatistiques::CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                                        TypeStatistique& AStats) {
  const TCadreJours cadre(FBaseXi, AOccup);
  const bool professeur = AOccup.GenreRessource() == TypeGenreRessource::Professeur;
  bool autourDP = true;
  if (FBaseXi && FBaseXi->FParametresStatistiques)
    autourDP = professeur ? FBaseXi->FParametresStatistiques->CompterTrousAutourDPProf()
                          : FBaseXi->FParametresStatistiques->CompterTrousAutourDPClasse();
  // Only weeks both requested and covered by the occupation are analysed; their number is the
  // divisor of the weekly averages in the scores.
  const TypeDomaine analysees = ADomaine * AOccup.DomaineEvaluation() * TypeDomaine::DomainePlein();
  const TypePlacesZone& z = cadre.Zones;

  // The fortnights' weeks, for the imbalance: per day, the places taken in exactly one of the two.
  uint64_t semainesA = 0, semainesB = 0;
  if (FBaseXi && FBaseXi->FParametresAnnee) {
    const TypeDomainesFrequences& f = FBaseXi->FParametresAnnee->DomainesFrequences();
    semainesA = (analysees * f[static_cast<size_t>(TypeFrequencePlace::QZ1)]).ValeurMasquee();
    semainesB = (analysees * f[static_cast<size_t>(TypeFrequencePlace::QZ2)]).ValeurMasquee();
  }
  // Comparing fortnights needs analysed weeks in both. If one has none, the imbalance stays 0
  // instead of counting all the places of the other.
  const bool quinzaines = semainesA != 0 && semainesB != 0;
  AStats.DesequilibreQuinzaine = 0;

  // Each day of the week once for each distinct record its analysed weeks hold.
  InitialiserCumul(FEtenduesJours);
  AStats.NBSemaines += static_cast<uint32_t>(TypeMotsPlaces::NombreBits(analysees.ValeurMasquee()));
  const uint64_t semainesAnalysees = analysees.ValeurMasquee();
  // A day's counts, the fields AjouterJour reads set to zero for each record (the whole record is large).
  TypeStatistique jour;
  for (uint32_t d = 0; d < cadre.Jours; ++d) {
    const bool matinLibre = cadre.JoursLibres[0][d], apresMidiLibre = cadre.JoursLibres[1][d];
    TypeMotsPlaces prisesA, prisesB;
    // The analysed weeks of the day grouped by the record they hold (weeks holding the same record
    // share it): each record once, counted for its weeks.
    for (size_t v = 0, n = AOccup.NombreVariantesJour(d); v < n; ++v) {
      // A record held only by weeks outside the analysis leaves this empty and is skipped.
      const uint64_t semainesGroupe = AOccup.SemainesVariante(d, v) & semainesAnalysees;
      if (semainesGroupe == 0) continue;
      const uint32_t nombre = static_cast<uint32_t>(TypeMotsPlaces::NombreBits(semainesGroupe));
      const TypeOccupationParJour& j = AOccup.Variante(d, v);
      jour.FTrousGlobal = jour.FTrousDemiHeure = jour.FTrous1h = jour.FTrousNh = 0;
      jour.FDureeTrousHeuresPleines = jour.FDureeTrousReliquats = jour.FNbTrousAuMoins1h = 0;
      // Isolated courses are counted for the morning and the afternoon, not for the midday window.
      jour.CoursIsoles = (j.CoursIsole[ZoneMatin] ? 1 : 0) + (j.CoursIsole[ZoneApresMidi] ? 1 : 0);
      jour.DJLibres = static_cast<uint32_t>(NombreDemiJourneesLibres(j, matinLibre, apresMidiLibre));
      const TypeMotsPlaces occupees(j.PlacesOccupees);
      const TypeMotsPlaces prises = occupees | TypeMotsPlaces(j.Indisponible);
      // A day counts as free when it has no course and neither of its halves is declared free in
      // the grid. Unavailable places do not prevent it, since only occupied ones are tested.
      jour.JoursLibres = !matinLibre && !apresMidiLibre && occupees.EstVide() ? 1 : 0;
      if (!autourDP) {
        // Gaps around midday are not wanted, so each half-day is searched on its own and nothing
        // between the last morning course and the first afternoon one is counted. A single course
        // in a zone cannot enclose a gap.
        for (size_t zone : {ZoneMatin, ZoneApresMidi})
          if (j.NBCours[zone] > 1)
            CompterTrous(j.PlacesOccupees, j.Indisponible, z.Debut[zone], jour, z.Fin[zone], cadre.PlacesParSequence);
      } else if (j.NBCours[ZoneMatin] + j.NBCours[ZoneDemiPension] + j.NBCours[ZoneApresMidi] > 1) {
        // The midday window is treated as used, so it is not a gap itself, but free places next to
        // it are. With the window at 8 and 9 and courses on 0 to 5 and 12 to 13, the gaps are 6 to
        // 7 and 10 to 11; searched by half-day, there would be none.
        EnsemblePlacesJour utilisees;
        (TypeMotsPlaces(j.Indisponible) | cadre.PlacesRepas).Copier(utilisees);
        CompterTrous(j.PlacesOccupees, utilisees, z.Debut[ZoneMatin], jour, z.Fin[ZoneApresMidi],
                     cadre.PlacesParSequence);
      }
      jour.DureeInutile = PlacesLibresZonesTravaillees(cadre.Grille, j, prises);
      // The span runs from the first to the last occupied place, both included: courses at 2 and
      // at 9 to 10 give 9. Days without courses are left out, so they do not lower the average.
      if (!occupees.EstVide())
        AjouterAuCumul(FEtenduesJours, occupees.Precedente<true>(255) - occupees.Suivante<true>(0, 256) + 1, nombre);
      AjouterJour(AStats, jour, nombre);
      // A group of weeks may belong to both fortnights, in which case its places go to both sides.
      // Each side gathers the places taken in at least one of its weeks.
      if (quinzaines && (semainesGroupe & semainesA) != 0) prisesA = prisesA | prises;
      if (quinzaines && (semainesGroupe & semainesB) != 0) prisesB = prisesB | prises;
    }
    if (!quinzaines) continue;
    // The exclusive or keeps the places taken on one side only: 4 and 5 against 5 and 6 leaves 4
    // and 6, hence 2. An unavailability common to both fortnights cancels out.
    for (int32_t i = 0; i < 4; ++i)
      if (const uint64_t difference = prisesA.M[i] ^ prisesB.M[i]; difference != 0)
        AStats.DesequilibreQuinzaine += static_cast<uint32_t>(TypeMotsPlaces::NombreBits(difference));
  }

  // The gap duration beyond the hours of gaps the resource accepts per week.
  int64_t nbTrous = TXiPrefsOptim::NbTrousParDefaut;
  if (FBaseXi && FBaseXi->FPrefsOptim)
    nbTrous = FBaseXi->FPrefsOptim->GetOrDefault(AOccup.GenreRessource(), AOccup.NumeroRessource()).NbTrous;
  // The tolerance is brought to places over all analysed weeks, the unit of the gap duration. Two
  // hours a week, 4 places per sequence and 30 weeks allow 240 places; a duration of 300 leaves an
  // excess of 60. A negative preference counts as 0.
  const int64_t toleres = std::max<int64_t>(0, nbTrous) * cadre.PlacesParSequence * AStats.NBSemaines;
  const int64_t duree = DureeTotaleTrous(AStats);
  AStats.DureeTrousExces = duree > toleres ? static_cast<uint32_t>(duree - toleres) : 0;
}

// Weighted sum of the defects, brought back to a common scale by the sum of the weights; a lower
// score is better. The gaps count from the first place, without any tolerance, unlike in
// TMoteurV15.
double TMoteurStatistiques::_Evaluer_Reel(uint32_t AGenreRess, uint32_t /*ANumeroRess*/, const TypeStatistique& S) {
  // A genre past the end of the table takes the last entry instead of reading outside it.
  const TypeParametreOptimisation& W = Params[std::min<uint32_t>(AGenreRess, NombreGenresRessource - 1)];
  const uint32_t ppj = FBaseXi && FBaseXi->FParametresGrille ? FBaseXi->FParametresGrille->PlacesParJour() : 0;
  const uint32_t pps = FBaseXi && FBaseXi->FParametresGrille ? FBaseXi->FParametresGrille->PlacesParSemaine() : 0;
  const auto u = [](int64_t v) { return static_cast<uint32_t>(v); };
  uint32_t base = u(int64_t{DureeTotaleTrous(S)} * W.Trous) +
                  u(int64_t{W.Quinzaine} * S.DesequilibreQuinzaine * S.NBSemaines) +
                  u(int64_t{W.Isoles} * S.CoursIsoles);
  if (W.MinimiserDJLibres)
    base += u(int64_t{W.DJLibres} * S.DJLibres * ppj / 2);
  else
    base += u(int64_t{W.DJLibres} * S.DureeInutile);
  // With every weight at 0 the divisor becomes 1. Otherwise, gaps of 10 places at weight 3 with
  // weights totalling 4 and no other defect give 30 * 100 / 4 = 750.
  const int64_t somme = int64_t{W.DJLibres} + W.Trous + W.Isoles + W.Quinzaine;
  double score = static_cast<double>(base) * 100.0 / static_cast<double>(somme == 0 ? 1 : somme);
  // Applies above one free day a week on average, and then charges all the free days, not just the
  // surplus. With 45 free days over 30 weeks and 150 places a week it adds 225; with 30 free days
  // it adds nothing.
  if (W.UnjourLibreAuMax && S.NBSemaines != 0 && S.JoursLibres > S.NBSemaines)
    score += static_cast<double>(S.JoursLibres) * pps / S.NBSemaines;
  return score;
}

TMoteurV15::TMoteurV15() {
  for (MappingCardinalReel& m : TrousToleres) m.Initialiser(false);
}

// The coefficient is the number of hours of gaps tolerated per week; _Evaluer_Reel reads it when
// scoring.
void TMoteurV15::SetCoeffProf(uint32_t ANumero, double AVal) { TrousToleres[GenreProfesseur].SetValeur(ANumero, AVal); }
void TMoteurV15::SetCoeffClasse(uint32_t ANumero, double AVal) { TrousToleres[GenreClasse].SetValeur(ANumero, AVal); }
void TMoteurV15::ResetCoeffs() {
  for (MappingCardinalReel& m : TrousToleres) m.Vider();
}

// Loads the tolerances from the preferences, then fills the cache through the base class. Without
// preferences, the coefficients set earlier stay in force.
void TMoteurV15::PreparerPourOptimisation() {
  if (FBaseXi && FBaseXi->FPrefsOptim) {
    if (FBaseXi->FProfesseur)
      for (uint32_t n : FBaseXi->FProfesseur->NumerosArticles())
        SetCoeffProf(n, FBaseXi->FPrefsOptim->GetOrDefault(TypeGenreRessource::Professeur, n).NbTrous);
    if (FBaseXi->FClasse)
      for (uint32_t n : FBaseXi->FClasse->NumerosArticles())
        SetCoeffClasse(n, FBaseXi->FPrefsOptim->GetOrDefault(TypeGenreRessource::Classe, n).NbTrous);
    // Must follow the loop over the classes, since each part takes the tolerance just stored for
    // its class.
    if (FBaseXi->FPartieDeClasse)
      for (uint32_t p : FBaseXi->FPartieDeClasse->NumerosArticles())
        TrousToleres[GenrePartie].SetValeur(
            p, TrousToleres[GenreClasse].GetValeur(FBaseXi->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(p)));
  }
  TMoteurStatistiques::PreparerPourOptimisation();
}

void TMoteurV15::CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                               TypeStatistique& AStats) {
  // The base computation gathers the day spans on its way.
  TMoteurStatistiques::CalculerStats(ADomaine, AOccup, AStats);
  // Valid only after the call above, which resets FEtenduesJours and fills it for this resource.
  // Each day weighs as many times as the weeks that hold it.
  AStats.MoyDureeJournee = MoyenneCumul(FEtenduesJours);
  AStats.ETDureeJournee = EcartTypeCumul(FEtenduesJours);
}

// Same criteria as the base version, but computed in reals, with gaps in hours and a tolerance
// specific to the resource.
double TMoteurV15::_Evaluer_Reel(uint32_t AGenreRess, uint32_t ANumeroRess, const TypeStatistique& S) {
  const TypeParametreOptimisation& W = Params[std::min<uint32_t>(AGenreRess, NombreGenresRessource - 1)];
  const TParametresGrille* grille = FBaseXi ? FBaseXi->FParametresGrille : nullptr;
  const uint32_t pps = grille ? grille->PlacesParSemaine() : 0;
  const double ppj = grille ? grille->PlacesParJour() : 0;
  // A grid without sequences measures its gaps in places.
  const double q = grille && grille->PlacesParSequence() != 0 ? grille->PlacesParSequence() : 1.0;
  const double h = DureeTotaleTrous(S) / q;
  // Tolerated hours over all analysed weeks. The bound protects the array: a genre beyond it,
  // having no coefficients, is tolerated nothing.
  const double t =
      (AGenreRess < NombreGenresStatsGlobales ? TrousToleres[AGenreRess].GetValeur(ANumeroRess) : 0.0) * S.NBSemaines;
  // Tolerated hours count for a quarter, those beyond for one and a quarter. With h = 10 and t = 6
  // the result is 4 * 1.25 + 6 * 0.25 = 6.5. At h = t both branches agree, so the score does not
  // jump there.
  const double trous = h > t ? (h - t) * 1.25 + t * 0.25 : h * 0.25;
  const double djLibres = W.MinimiserDJLibres ? ppj * S.DJLibres / 2 : S.DureeInutile / q;
  const double somme = static_cast<double>(W.DJLibres) + W.Trous + W.Isoles + W.Quinzaine;
  double score = (W.Trous * trous + W.Quinzaine * (S.DesequilibreQuinzaine / q) * S.NBSemaines +
                  static_cast<double>(W.Isoles) * S.CoursIsoles + W.DJLibres * djLibres) *
                 100.0 / (somme == 0 ? 1.0 : somme);
  if (W.UnjourLibreAuMax && S.NBSemaines != 0 && S.JoursLibres > S.NBSemaines)
    score += static_cast<double>(S.JoursLibres) * pps / S.NBSemaines;
  return score;
}

// One engine per base, held among its transactional objects. SetBase takes effect at the first
// access and returns at once afterwards, so the cache survives from call to call.
TMoteurV15& MoteurStatistiques(TBaseXiZYV& ABase) {
  TMoteurV15& moteur = *ABase.ObjetsTransactionnels().Singleton<TMoteurV15>();
  moteur.SetBase(&ABase);
  return moteur;
}

// Null when no base is current; callers must test it.
TMoteurV15* MoteurStatistiquesCourant() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? &MoteurStatistiques(*base) : nullptr;
}

TypeCriteresBoucleOptimisation CriteresBoucleOptimisation() {
  TypeCriteresBoucleOptimisation criteres{};
  // Labels are matched to criteria by position, so ClesCriteresBoucleOptimisation must keep the
  // order of the result and be at least as long. The texts are fetched again at each call.
  for (size_t i = 0; i < criteres.size(); ++i) criteres[i].Libelle = TexteTraduit(ClesCriteresBoucleOptimisation[i]);
  return criteres;
}

}  // namespace nv
