// Resource occupation and deferred updates.
#include "engine/domain/occupation.h"

#include <algorithm>
#include <utility>

#include "core/garde_echec.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/relation_prof_ahe.h"
#include "engine/domain/zyv_annuel.h"
#include "kernel/index_xi.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Index 1 of the occupation table: genre, then number; on one field the genre alone.
class TIndexOccupations : public TIndexComparaison_ {
 public:
  explicit TIndexOccupations(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  // ANiveau is how many key fields count: at 1, two rows of the same genre compare equal whatever
  // their numbers; above 1 the number breaks the tie. Genres follow the order of the enumeration's
  // values.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypePointeurOccupationRessource*>(AContenuA);
    const auto& b = *static_cast<const TypePointeurOccupationRessource*>(AContenuB);
    if (a.GenreRessource != b.GenreRessource) return a.GenreRessource < b.GenreRessource ? -1 : 1;
    if (ANiveau == 1 || a.NumeroRessource == b.NumeroRessource) return 0;
    return a.NumeroRessource < b.NumeroRessource ? -1 : 1;
  }
};

// The conversion to size_t lets one comparison reject a negative value too, since it becomes very
// large. The marks are indexed by genre, so the public routines test this before touching them.
bool GenreValide(G AGenre) { return static_cast<size_t>(AGenre) < NombreGenresRessource; }

// A genre without a table answers 0, like a table with no current article.
// RafraichirRessourceSiMarquee refuses number 0, so the callers that refresh can pass the result
// on untested.
uint32_t NumeroCourant(TBaseXiZYV& ABase, G AGenre) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return table ? table->NumArticleCourant() : 0;
}

// The occupation table on the resource's row, created when there is none; whether it was created.
bool PositionnerLigne(TXiPointeurOccupationRessource& ATable, G AGenre, uint32_t ANumero) {
  // Both ways out leave the table on the resource's row, and callers read NumArticleCourant just
  // after. A new row holds zero durations, so the answer true means that its values are still to
  // be computed.
  const uint32_t ligne = ATable.NumeroDeRessource(AGenre, ANumero);
  if (ligne != 0) {
    ATable.AccederParNumero(ligne);
    return false;
  }
  TypePointeurOccupationRessource vide;
  vide.GenreRessource = AGenre;
  vide.NumeroRessource = ANumero;
  ATable.ArticleCourant() = vide;
  ATable.CreerArticleCourant();
  return true;
}

// What the courses of the visited resources add up to.
struct TCumulOccupation {
  TypeDuree Occupation;
  TypeDuree OccupationPonderee;
  std::array<uint32_t, TypeDomaine::SemaineMax> DureePlacee{};
};

// Null when the courses table has no readable current article; both walks below test for it before
// using the course.
const TypeCours* CoursCourant(TBaseXiZYV& ABase) { return ABase.FCours->Contenu(ABase.FCours->NumArticleCourant()); }

// The courses of one visited resource: their average weekly durations over the display's weeks (each
// relation counted) and, for a class or part relation, the places of the placed courses by week.
void CumulerRessource(TBaseXiZYV& ABase, const TypeRessourceParcourue& ARessource, const TypeDomaine& APeriode,
                      TCumulOccupation& ACumul) {
  // Without the course queries no average can be computed, so the first walk is skipped, but the
  // placed durations of a class or part are still added up. The totals are added to ACumul, never
  // reset, because one resource may bring several visited ones.
  auto* requetesCours = ABase.FRequetesCours;
  TypeOptionsParcoursCours chaqueRelation;
  chaqueRelation.SansFusion = true;
  if (requetesCours)
    ParcoursCoursDeRessourceSurDomaine(
        ABase, ARessource.Genre, ARessource.Numero, TypeStatutCours::EnseignementNormal, APeriode, chaqueRelation, [&] {
          // Returning false lets the walk go on. A course whose Parente is CoursPere contributes
          // nothing, here as in the walk by week.
          const TypeCours* cours = CoursCourant(ABase);
          if (!cours || cours->Parente == TypeParenteCours::CoursPere) return false;
          // Restored after each course, so that the duration helpers, which work on current
          // articles, cannot leave the alternation or weighting table moved for the rest of the
          // walk.
          TSauvegardeCourants sauvegarde{ABase.FAlternance, ABase.FPonderation};
          TypeDuree moyenne, ponderee;
          DureeMoyenneRelationCourante(ARessource.Genre, requetesCours->DureeCours(*cours), APeriode, moyenne,
                                       TypeDomaine::DomainePlein());
          DureePondereeRelationCourante(ARessource.Genre != G::Professeur, moyenne, ponderee);
          ACumul.Occupation.Ajouter(moyenne);
          ACumul.OccupationPonderee.Ajouter(ponderee);
          return false;
        });
  if (ARessource.Genre != G::Classe && ARessource.Genre != G::PartieDivision) return;
  // This walk covers the full domain and not the display period: the array keeps one figure for
  // each week of the year, whatever period is chosen for the averages.
  ParcoursCoursDeRessourceSurDomaine(ABase, ARessource.Genre, ARessource.Numero, TypeStatutCours::EnseignementNormal,
                                     TypeDomaine::DomainePlein(), chaqueRelation, [&] {
                                       const TypeCours* cours = CoursCourant(ABase);
                                       if (!cours || cours->Parente == TypeParenteCours::CoursPere ||
                                           (cours->Etat != TypeEtatCours::Impose && cours->Etat != TypeEtatCours::Pose))
                                         return false;
                                       // Week w goes to element w-1. A placed course of 4 places
                                       // on weeks 1 and 3 adds 4 to elements 0 and 2 and leaves
                                       // element 1 alone.
                                       for (int semaine = 1; semaine <= TypeDomaine::SemaineMax; ++semaine)
                                         if (cours->DomaineCours.Contient(semaine))
                                           ACumul.DureePlacee[static_cast<size_t>(semaine - 1)] += cours->Duree;
                                       return false;
                                     });
}

// A teacher of several occurrences: the most courses it has at one place of the week over the weeks.
TypeDuree OccupationProfesseurMultiple(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& APeriode) {
  // A private annual grid is filled with the number of courses at each place, then its largest
  // cell is taken. Two courses at one place and three at another give 3, not 5; a grid without
  // courses gives 0.
  TZyVAnnuelRessource annuel(ABase, false);
  annuel.CompterCours(true);
  annuel.AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, ANumero, false, APeriode, 0, false);
  uint32_t plus = 0;
  for (uint32_t place = 0; place < annuel.Taille(); ++place) plus = std::max(plus, annuel.GetValeur(0, place));
  return TypeDuree{static_cast<double>(plus)};
}

}  // namespace

// --- The table and the state kept with the base ---

TXiPointeurOccupationRessource::TXiPointeurOccupationRessource() { new TIndexOccupations(*this); }

// The mask needs only the two key fields, since the index comparison reads nothing else of the
// row.
uint32_t TXiPointeurOccupationRessource::NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  TypePointeurOccupationRessource masque;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  return IndexParGenreEtNumero()->TrouverNumero_(&masque, 0);
}

TOccupationsRessources::TOccupationsRessources() = default;

TOccupationsRessources::~TOccupationsRessources() { LibererTable(); }

// The sort flags go back to false with the table, as they describe values that no longer exist
// once the base is emptied.
void TOccupationsRessources::Initialiser() {
  LibererTable();
  TriProfesseursARefaire = false;
  TriClassesARefaire = false;
}

// The reference lasts until the table is recreated or freed, so it should be asked for again after
// either call rather than kept.
TXiPointeurOccupationRessource& TOccupationsRessources::Table() {
  if (!FTable) RecreerTable();
  return *FTable;
}

// Dropping the marks with the rows loses no occupation: a resource without a row gets one, and a
// mark with it, the next time AccederOccupationRessource reads it.
void TOccupationsRessources::RecreerTable() {
  LibererTable();
  FTable = Creer<TXiPointeurOccupationRessource>();
  RessourcesAMettreAJour.Vider();
}

// FTable is cleared before the object is freed, so nothing that runs during Free can reach the
// dying table through it, and a second call finds null and frees nothing more.
void TOccupationsRessources::LibererTable() {
  if (TXiPointeurOccupationRessource* table = std::exchange(FTable, nullptr)) table->Free();
  for (EnsembleCardinal& marques : RessourcesAMettreAJour.Ensembles) marques.ClearAndFree();
}

TOccupationsRessources& OccupationsRessources(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TOccupationsRessources>();
}

void RecreerTableOccupations() {
  if (TBaseXiZYV* base = BaseZyvCourante()) OccupationsRessources(*base).RecreerTable();
}

void LibererTableOccupations() {
  if (TBaseXiZYV* base = BaseZyvCourante()) OccupationsRessources(*base).LibererTable();
}

// --- Marks ---

void MarquerRessourceAMettreAJour(uint32_t AGenre, uint32_t ANumero) {
  // A raw value of 130 therefore means genre 2. The range test comes before the cast, so an
  // unknown value never becomes a TypeGenreRessource.
  const uint32_t genre = AGenre % 128;
  if (genre >= NombreGenresRessource) return;
  MarquerRessourceAMettreAJour(static_cast<G>(genre), ANumero);
}

// Marking twice is the same as marking once, as the marks are a set. Number 0 can enter the set
// but is never refreshed from it.
void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && GenreValide(AGenre)) OccupationsRessources(*base).RessourcesAMettreAJour[AGenre].Add(ANumero);
}

void MarquerRessourceCouranteAMettreAJour(TypeGenreRessource AGenre) {
  if (TBaseXiZYV* base = BaseZyvCourante()) MarquerRessourceAMettreAJour(AGenre, NumeroCourant(*base, AGenre));
}

// The relations are read as they stand at the call. A resource about to leave the course must be
// marked before its relation is removed, otherwise its occupation keeps counting the course.
void MarquerRessourcesDuCoursAMettreAJour(uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  TypeEnsemblesRessources ressources;
  base->FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ANumeroCours, TypeDomaine::DomainePlein(),
                                                                  ressources);
  TypeEnsemblesRessources& marques = OccupationsRessources(*base).RessourcesAMettreAJour;
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    for (uint32_t numero : ressources.Ensembles[genre]) marques.Ensembles[genre].Add(numero);
}

void MarquerRessourcesDuCoursCourantAMettreAJour() {
  if (TBaseXiZYV* base = BaseZyvCourante()) MarquerRessourcesDuCoursAMettreAJour(base->FCours->NumArticleCourant());
}

void MarquerRessourcesDuGenreAMettreAJour(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  TXiClientServeur_* table = base && GenreValide(AGenre) ? base->TableDuGenreRessource(AGenre) : nullptr;
  if (!table) return;
  EnsembleCardinal& marques = OccupationsRessources(*base).RessourcesAMettreAJour[AGenre];
  for (uint32_t numero : table->NumerosArticles()) marques.Add(numero);
}

void MarquerToutesRessourcesAMettreAJour() {
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    MarquerRessourcesDuGenreAMettreAJour(static_cast<G>(genre));
}

// In simulation the mark stays, because the values just computed describe the simulated timetable
// and must be computed again afterwards.
void DemarquerRessourceCourante(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !GenreValide(AGenre) || base->EnSimulation()) return;
  OccupationsRessources(*base).RessourcesAMettreAJour[AGenre].Remove(NumeroCourant(*base, AGenre));
}

bool RessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && GenreValide(AGenre) && OccupationsRessources(*base).RessourcesAMettreAJour[AGenre].Contains(ANumero);
}

// --- Refreshing ---

bool RafraichirRessourceSiMarquee(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || ANumero == 0 || !GenreValide(AGenre)) return false;
  TOccupationsRessources& etat = OccupationsRessources(*base);
  if (!etat.RessourcesAMettreAJour[AGenre].Remove(ANumero)) return false;
  {
    auto aRecalculer = EnCasDEchec([&] {
      // The values were not brought up to date: they stay to be recomputed.
      etat.RessourcesAMettreAJour[AGenre].Add(ANumero);
    });
    RecalculerRessource(AGenre, ANumero);
  }
  if (base->EnSimulation()) etat.RessourcesAMettreAJour[AGenre].Add(ANumero);
  return true;
}

// The existence test comes first so that a missing article keeps its mark.
// RafraichirRessourceSiMarquee alone would remove the mark and answer true with nothing
// recomputed.
bool RafraichirRessourceExistanteSiMarquee(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  TXiClientServeur_* table = base && GenreValide(AGenre) ? base->TableDuGenreRessource(AGenre) : nullptr;
  return table && table->Existe(ANumero) && RafraichirRessourceSiMarquee(AGenre, ANumero);
}

void RafraichirRessourceCourante(TypeGenreRessource AGenre) {
  if (TBaseXiZYV* base = BaseZyvCourante()) RafraichirRessourceSiMarquee(AGenre, NumeroCourant(*base, AGenre));
}

void RecalculerRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  TXiClientServeur_* table = base && GenreValide(AGenre) ? base->TableDuGenreRessource(AGenre) : nullptr;
  if (!table || !table->Existe(ANumero)) return;
  // The computation works on the current article, so the table is moved to ANumero for its
  // duration and put back on leaving, even by an exception.
  TSauvegardeCourants sauvegarde{table};
  table->AccederParNumero(ANumero);
  CalculerOccupationRessourceCourante(AGenre);
  if (AGenre != G::Professeur) return;
  TXiProfesseur& professeurs = *base->FProfesseur;
  EnsembleCardinal matins, apresMidis;
  if (auto* absences = base->FRequetesAbsenceRessource)
    absences->DemiJourneesAbsenceProfesseurNumero(ANumero, matins, apresMidis);
  // Read after CalculerOccupationRessourceCourante, which stores the weighted occupation in this
  // same record: a copy taken earlier would write the old value back.
  TypeProfesseur professeur = professeurs.Get(ANumero);
  // Mornings and afternoons are counted apart and added: two mornings and one afternoon make 3.
  // Without the absence queries both sets are empty and the total is 0.
  professeur.DemiJourneesAbsence = static_cast<uint32_t>(matins.Count() + apresMidis.Count());
  professeurs.ModifierArticle(ANumero, professeur);
  // The record is read again so that it carries the half-days just stored. The two totals below
  // are those of the current teacher, which is why the table had to be moved to ANumero above.
  professeur = professeurs.Get(ANumero);
  professeur.AHE = DureeAHEEtablissementDuProfesseurCourant(*base);
  professeur.Decharge = DureeAHEAcademieDuProfesseurCourant(*base);
  professeurs.ModifierArticle(ANumero, professeur);
}

void CalculerOccupationRessourceCourante(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !GenreValide(AGenre) || !base->TableDuGenreRessource(AGenre)) return;
  const uint32_t numero = NumeroCourant(*base, AGenre);
  TXiPointeurOccupationRessource& table = OccupationsRessources(*base).Table();
  // The row, without a mark: the refresh that called this has removed the resource's already.
  PositionnerLigne(table, AGenre, numero);
  // The row number is kept because the walks below may move the occupation table; the result is
  // written by this number and not to whatever row is current then.
  const uint32_t ligne = table.NumArticleCourant();
  const TypeDomaine periode = DomainePeriodeChoisie(base);

  TCumulOccupation cumul;
  // A teacher of several occurrences takes the peak count in place of the sum of averages. Its
  // weighted occupation is not computed, so the teacher record and its sort flag are left
  // untouched further down.
  const bool multiple = AGenre == G::Professeur && NombreOccurrencesRessource(*base, AGenre, numero) > 1;
  if (multiple) {
    cumul.Occupation = OccupationProfesseurMultiple(*base, numero, periode);
  } else {
    TypeOptionsParcoursRessource options;
    options.AvecLies = AGenre == G::Salle;  // a group of rooms brings its rooms
    ParcoursRessourceCourante(
        *base, AGenre,
        [&](TypeRessourceParcourue& ARessource) {
          CumulerRessource(*base, ARessource, periode, cumul);
          return false;
        },
        nullptr, options);
  }

  TOccupationsRessources& etat = OccupationsRessources(*base);
  const auto* article = table.GetArticle(ligne);
  if (!article) return;
  // The whole row is copied and then changed, so the placed durations survive for the genres that
  // do not compute them.
  TypePointeurOccupationRessource ligneOccupation = article->FContenu;
  ligneOccupation.Occupation = cumul.Occupation;
  if (AGenre == G::Professeur && !multiple) {
    TypeProfesseur professeur = base->FProfesseur->Get(numero);
    professeur.OccupationPonderee = cumul.OccupationPonderee;
    base->FProfesseur->ModifierArticle(numero, professeur);
    etat.TriProfesseursARefaire = true;
  } else if (AGenre == G::Classe || AGenre == G::PartieDivision) {
    ligneOccupation.DureePlacee = cumul.DureePlacee;
    etat.TriClassesARefaire = true;
  }
  table.ModifierArticle(ligne, ligneOccupation);
  // Callers expect the occupation table on this row when the computation ends, whatever the update
  // did to the current article.
  table.AccederParNumero(ligne);
  DemarquerRessourceCourante(AGenre);
}

// --- Reading ---

bool AccederOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !GenreValide(AGenre)) return false;
  TXiPointeurOccupationRessource& table = OccupationsRessources(*base).Table();
  // A row just created is marked so that the refresh below fills it at once. If the resource has
  // no article, the mark remains and the row keeps its zeros.
  if (PositionnerLigne(table, AGenre, ANumero)) MarquerRessourceAMettreAJour(AGenre, ANumero);
  const uint32_t ligne = table.NumArticleCourant();
  const bool resultat = RafraichirRessourceExistanteSiMarquee(AGenre, ANumero);
  // The refresh can move the occupation table, for instance by reading another resource, so the
  // row found earlier is made current again.
  table.AccederParNumero(ligne);
  return resultat;
}

bool AccederOccupationRessourceCourante(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && AccederOccupationRessource(AGenre, NumeroCourant(*base, AGenre));
}

namespace {
// The resource's row, refreshed; the occupation table put back.
TypePointeurOccupationRessource LigneRafraichie(TypeGenreRessource AGenre, uint32_t ANumero) {
  TypePointeurOccupationRessource ligne;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !GenreValide(AGenre)) return ligne;
  TXiPointeurOccupationRessource& table = OccupationsRessources(*base).Table();
  TSauvegardeCourants sauvegarde{&table};
  AccederOccupationRessource(AGenre, ANumero);
  if (const auto* article = table.GetArticle(table.NumArticleCourant())) ligne = article->FContenu;
  return ligne;
}

// The current teacher refreshed; its record (defaults when there is none).
TypeProfesseur ProfesseurCourantRafraichi() {
  TypeProfesseur professeur{};
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return professeur;
  RafraichirRessourceCourante(G::Professeur);
  base->FProfesseur->TryGet(base->FProfesseur->NumArticleCourant(), professeur);
  return professeur;
}
}  // namespace

void OccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeDuree& ADuree) {
  ADuree = LigneRafraichie(AGenre, ANumero).Occupation;
}

void OccupationRessourceCourante(TypeGenreRessource AGenre, TypeDuree& ADuree) {
  ADuree = TypeDuree();
  if (TBaseXiZYV* base = BaseZyvCourante()) OccupationRessource(AGenre, NumeroCourant(*base, AGenre), ADuree);
}

// Without a base the text is empty, while a resource without courses gives the text of a zero
// duration.
std::string StrOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (!BaseZyvCourante()) return {};
  TypeDuree duree;
  OccupationRessource(AGenre, ANumero, duree);
  return TOutilDuree::DureeEnChaine(duree);
}

std::string StrOccupationRessourceCourante(TypeGenreRessource AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? StrOccupationRessource(AGenre, NumeroCourant(*base, AGenre)) : std::string();
}

std::array<uint32_t, TypeDomaine::SemaineMax> DureePlaceeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  return LigneRafraichie(AGenre, ANumero).DureePlacee;
}

void OccupationPondereeProfesseurCourant(TypeDuree& ADuree) {
  ADuree = ProfesseurCourantRafraichi().OccupationPonderee;
}

void AHEProfesseurCourant(TypeDuree& ADuree) { ADuree = ProfesseurCourantRafraichi().AHE; }

void DechargeProfesseurCourant(TypeDuree& ADuree) { ADuree = ProfesseurCourantRafraichi().Decharge; }

uint32_t DemiJourneesAbsenceProfesseurCourant() { return ProfesseurCourantRafraichi().DemiJourneesAbsence; }

}  // namespace nv
