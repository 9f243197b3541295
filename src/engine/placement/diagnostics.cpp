// Blocking courses by place, and the reasons of an evaluation by place and week.
#include "engine/placement/diagnostics.h"

#include <algorithm>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;

// True as soon as the two sets share one reason, compared byte by byte.
bool SeRencontrent(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i)
    if (A.Octets[i] & B.Octets[i]) return true;
  return false;
}

void Unir(TypeDiagnostics& A, const TypeDiagnostics& B) {
  for (size_t i = 0; i < sizeof(A.Octets); ++i) A.Octets[i] |= B.Octets[i];
}

// Lets the forms that take a single week go through those that take a domain.
TypeDomaine DomaineSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(ASemaine);
  return domaine;
}

}  // namespace

// --- blocking courses ---

TGenantsParPlace::TGenantsParPlace(uint32_t ANbPlaces) : FGenantsParPlace(ANbPlaces, nullptr) {}

// Nodes come from blocks that are never moved: growing FBlocs moves only the pointers to the
// blocks, so the links between nodes stay valid.
TGenant* TGenantsParPlace::NouveauGenant(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const size_t bloc = FNoeudsPris / NoeudsParBloc;
  // FNoeudsPris grows by one at a time, so the block sought is at most one past the last. After
  // Vider the existing blocks are filled again before a new one is allocated.
  if (bloc == FBlocs.size()) FBlocs.push_back(std::make_unique<TGenant[]>(NoeudsParBloc));
  TGenant* genant = &FBlocs[bloc][FNoeudsPris++ % NoeudsParBloc];
  // Every field is set, since the node may still hold what it had before Vider.
  genant->FGenantSuivant = nullptr;
  genant->NumeroGenant = ANumeroCours;
  genant->Domaine = ADomaine;
  return genant;
}

// Each place's list is kept ascending by course number with one node per course; the counts and
// lists below rely on it. A place beyond the table is ignored.
void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine) {
  if (APlace >= NombrePlaces()) return;
  // lien points at the link to change, whether the head of the list or a node's successor, so that
  // inserting in front needs no special case.
  TGenant** lien = &FGenantsParPlace[APlace];
  while (*lien && (*lien)->NumeroGenant < ANumeroCours) lien = &(*lien)->FGenantSuivant;
  // A course already there only gains weeks: course 7 noted on week 1, then on week 3, remains one
  // node with weeks 1 and 3.
  if (*lien && (*lien)->NumeroGenant == ANumeroCours) {
    (*lien)->Domaine = (*lien)->Domaine + ADomaine;
    return;
  }
  TGenant* genant = NouveauGenant(ANumeroCours, ADomaine);
  // The new node takes over the rest of the list before the link is moved to it; the other way
  // round, that rest would be lost.
  genant->FGenantSuivant = *lien;
  *lien = genant;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, uint32_t APlace, int32_t ASemaine) {
  AjouterGenant(ANumeroCours, APlace, DomaineSemaine(ASemaine));
}

// Counts courses, not weeks: a course that blocks on several of the weeks asked for counts once,
// as it has a single node.
int32_t TGenantsParPlace::NombreGenants(uint32_t APlace, const TypeDomaine& ADomaine) const {
  int32_t nombre = 0;
  for (const TGenant* g = Premier(APlace); g; g = g->GenantSuivant()) nombre += g->Concerne(ADomaine);
  return nombre;
}

EnsembleCardinal TGenantsParPlace::GetGenants(uint32_t APlace, const TypeDomaine& ADomaine) const {
  EnsembleCardinal genants;
  for (const TGenant* g = Premier(APlace); g; g = g->GenantSuivant())
    if (g->Concerne(ADomaine)) genants.Add(g->NumeroGenant);
  return genants;
}

// The result is ascending and without duplicates, as the list is.
TCardinalDynArray TGenantsParPlace::GetTGenants(uint32_t APlace, int32_t ASemaine) const {
  TCardinalDynArray genants;
  for (const TGenant* g = Premier(APlace); g; g = g->GenantSuivant())
    if (g->ConcerneSemaine(ASemaine)) genants.push_back(g->NumeroGenant);
  return genants;
}

bool TGenantsParPlace::ContientUnCours(uint32_t APlace, const TypeDomaine& ADomaine,
                                       const EnsembleCardinal& AListeCours) const {
  for (const TGenant* g = Premier(APlace); g; g = g->GenantSuivant())
    if (g->Concerne(ADomaine) && AListeCours.Contains(g->NumeroGenant)) return true;
  return false;
}

// Copies the nodes into this store's own blocks, in the same order, so the list stays sorted.
// Sharing the source's nodes would not do: its Vider hands them out again.
TGenant* TGenantsParPlace::Liste(const TGenantsParPlace&, const TGenant* APremier) {
  TGenant* tete = nullptr;
  TGenant** lien = &tete;
  for (const TGenant* g = APremier; g; g = g->GenantSuivant()) {
    *lien = NouveauGenant(g->NumeroGenant, g->Domaine);
    lien = &(*lien)->FGenantSuivant;
  }
  return tete;
}

void TGenantsParPlace::Copier(const TGenantsParPlace& ASource) {
  // Without this test, copying a store onto itself would empty it first and then copy nothing.
  if (&ASource == this) return;
  Vider();
  // The number of places becomes the source's, so the two stores need not have had the same size.
  FGenantsParPlace.assign(ASource.NombrePlaces(), nullptr);
  for (uint32_t p = 0; p < NombrePlaces(); ++p) FGenantsParPlace[p] = Liste(ASource, ASource.Premier(p));
}

void TGenantsParPlace::CopierALaPlace(const TGenantsParPlace& ASource, uint32_t APlace) {
  if (&ASource == this || APlace >= NombrePlaces()) return;
  // The nodes the place had before are merely unlinked; they are taken up again only after a
  // Vider.
  FGenantsParPlace[APlace] = Liste(ASource, ASource.Premier(APlace));
}

// Keeps the blocks for later use. The heads must be nil before any node is given out again, and a
// node pointer read earlier is no longer valid, as its node will be overwritten.
void TGenantsParPlace::Vider() {
  std::fill(FGenantsParPlace.begin(), FGenantsParPlace.end(), nullptr);
  FNoeudsPris = 0;
}

// Adds to what is already there: a course in both stores gets the union of its weeks. Places that
// only one of the two has are left out.
void TGenantsCollectifsParPlace::Fusionner(const TGenantsParPlace& AGenants) {
  const uint32_t n = std::min(NombrePlaces(), AGenants.NombrePlaces());
  for (uint32_t p = 0; p < n; ++p)
    for (const TGenant* g = AGenants.Premier(p); g; g = g->GenantSuivant())
      AjouterGenant(g->NumeroGenant, p, g->Domaine);
}

// --- the reasons of one subject ---

TDiagnostic::TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FTable(ANombrePlaces) {}

void TDiagnostic::Assign(const TDiagnostic& ASrc) {
  FDomaineFiltre = ASrc.FDomaineFiltre;
  FTable = ASrc.FTable;
}

// ADest is created when needed and belongs to the caller. A nil source empties an existing ADest
// but keeps the object; with both nil nothing happens.
void TDiagnostic::Duplicate(const TDiagnostic* ASrc, TDiagnostic*& ADest) {
  if (ASrc) {
    if (!ADest) ADest = new TDiagnostic();
    ADest->Assign(*ASrc);
  } else if (ADest) {
    ADest->Vider();
  }
}

// Erases the reasons but keeps the places and the week filter, so the object can be filled again
// at once, unlike after Vider.
void TDiagnostic::Initialiser() { std::fill(FTable.begin(), FTable.end(), TypeCaseDiagnostic{}); }

// With an empty filter and no places, Ajouter records nothing more until Assign gives both back.
void TDiagnostic::Vider() {
  FDomaineFiltre = {};
  FTable.clear();
}

// Weeks add up per place and reason, cut to the filter's weeks. The pairs AMat1 and AMat2 are kept
// per place and reason only, so they do not tell which week they came from.
void TDiagnostic::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, uint32_t AMat1,
                          uint32_t AMat2) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (ACauseDiagno == D::DiagAucun || d.EstVide() || APlace >= Nombre()) return;
  TypeDomaine& semaines = FTable[APlace].Diagnostics[static_cast<size_t>(ACauseDiagno)];
  semaines = semaines + d;
  SetMatieres(ACauseDiagno, APlace, AMat1, AMat2);
}

// Keeps the first two different pairs, order included; a first number of 0 means no pair. Given
// (3, 5), (3, 5), (3, 8) then (4, 1), it keeps (3, 5) and (3, 8): the repeat and the last one are
// dropped.
void TDiagnostic::SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2) {
  if (AMat1 == 0 || APlace >= Nombre()) return;
  TypeMatieresDuDiagnostic& m = FTable[APlace].Matieres[static_cast<size_t>(ADiagnostic)];
  if (m.Mat1 == 0) {
    m.Mat1 = AMat1;
    m.Mat2 = AMat2;
  } else if (m.Mat1Bis == 0 && (AMat1 != m.Mat1 || AMat2 != m.Mat2)) {
    m.Mat1Bis = AMat1;
    m.Mat2Bis = AMat2;
  }
}

TypeMatieresParDiagnostic TDiagnostic::GetMatieres(uint32_t APlace) const {
  return APlace < Nombre() ? FTable[APlace].Matieres : TypeMatieresParDiagnostic{};
}

TypeDiagnostics TDiagnostic::GetDiagnosticsSemaine(int32_t ASemaine, uint32_t APlace) const {
  TypeDiagnostics causes;
  if (!FDomaineFiltre.Contient(ASemaine) || APlace >= Nombre()) return causes;
  const TypeCaseDiagnostic& cellule = FTable[APlace];
  for (size_t i = 0; i < NombreDiagnostics; ++i)
    if (cellule.Diagnostics[i].Contient(ASemaine)) causes.Inclure(static_cast<D>(i));
  // The rule changes only the answer; the table keeps the reasons as they were recorded.
  AppliquerRegleDemiPension(causes);
  return causes;
}

// One common week is enough for a reason to be given: a reason on week 2 alone is in the answer
// for weeks 2 and 3. The answer does not say which week it was.
TypeDiagnostics TDiagnostic::GetDiagnosticsDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const {
  TypeDiagnostics causes;
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide() || APlace >= Nombre()) return causes;
  const TypeCaseDiagnostic& cellule = FTable[APlace];
  for (size_t i = 0; i < NombreDiagnostics; ++i)
    if (cellule.Diagnostics[i].Rencontre(d)) causes.Inclure(static_cast<D>(i));
  AppliquerRegleDemiPension(causes);
  return causes;
}

// Replaces rather than adds. An empty set of reasons clears the cell, while weeks wholly outside
// the filter leave it untouched.
void TDiagnostic::RemplacerDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                       const TypeDiagnostics& ADiagnostics) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide() || APlace >= Nombre()) return;
  TypeCaseDiagnostic& cellule = FTable[APlace];
  // The whole cell starts afresh, so its reasons on weeks outside ADomaine and its pairs go too;
  // each reason given then holds on every week of d.
  cellule = {};
  for (size_t i = 0; i < NombreDiagnostics; ++i)
    if (ADiagnostics.Contient(static_cast<D>(i))) cellule.Diagnostics[i] = d;
}

// --- a store ---

TDiagnostics::TDiagnostics(TBaseXiZYV* ABaseXiZYV, uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre),
      FNombrePlaces(ANombrePlaces + 1),
      FTable(EntreesParPage + 1),
      FBaseXiZYV(ABaseXiZYV) {
  // These three entries get their diagnostic at once because the methods below use it without a
  // test; those of resources are made on demand by DiagnosticRessource.
  for (uint32_t e : {EntreeCours, EntreePlage, EntreePourCours})
    FTable[e].ODiagnostic.reset(new TDiagnostic(FNombrePlaces, FDomaineFiltre));
}

TDiagnostics::TDiagnostics(const TDiagnostics& ASrc)
    : TObject(),
      FDomaineFiltre(ASrc.FDomaineFiltre),
      FNombrePages(ASrc.FNombrePages),
      FNombrePlaces(ASrc.FNombrePlaces),
      FIndiceCourant(ASrc.FIndiceCourant),
      FTable(ASrc.FTable.size()),
      FContexte(ASrc.FContexte),
      FAvecCouleursPartielles(ASrc.FAvecCouleursPartielles),
      FBaseXiZYV(ASrc.FBaseXiZYV) {
  // Each diagnostic is copied, so that the two stores change independently; the context and the
  // base are shared by pointer.
  for (size_t i = 0; i < FTable.size(); ++i) {
    FTable[i].GenreRessource = ASrc.FTable[i].GenreRessource;
    FTable[i].NumeroArticle = ASrc.FTable[i].NumeroArticle;
    if (const TDiagnostic* source = ASrc.FTable[i].ODiagnostic.get()) {
      FTable[i].ODiagnostic.reset(new TDiagnostic());
      FTable[i].ODiagnostic->Assign(*source);
    }
  }
}

TDiagnostics* TDiagnostics::CreateVide(const TDiagnostics& ASrc) {
  // The constructor adds one place to the number it gets, hence the subtraction: a store made for
  // 60 places holds 61 and passes 60 on.
  return new TDiagnostics(ASrc.FBaseXiZYV, ASrc.FNombrePlaces - 1, ASrc.FDomaineFiltre);
}

// Resource entries follow one another without a gap, and the first with number 0 ends them.
uint32_t TDiagnostics::FinEntreesRessources() const {
  uint32_t fin = PremiereEntreeRessource;
  while (fin < FTable.size() && FTable[fin].NumeroArticle != 0) ++fin;
  return fin;
}

// Finds the entry of a resource, or takes the first free one when ACreer is set. The TDiagnostic
// returned stays where it is if the table grows later, but a reference to the entry itself would
// not stay valid.
TDiagnostic* TDiagnostics::DiagnosticRessource(G AGenre, uint32_t ANumero, bool ACreer) {
  // The index of the last entry, not a count: the table has one entry more than its pages hold.
  const uint32_t limite = EntreesParPage * FNombrePages;
  auto estCelle = [&](uint32_t i) { return FTable[i].GenreRessource == AGenre && FTable[i].NumeroArticle == ANumero; };
  // Successive additions usually concern the same resource, so the entry last used is tried first;
  // index 0 means that there is none.
  if (FIndiceCourant != 0 && FIndiceCourant <= limite && estCelle(FIndiceCourant))
    return FTable[FIndiceCourant].ODiagnostic.get();
  FIndiceCourant = PremiereEntreeRessource;
  while (FIndiceCourant <= limite && FTable[FIndiceCourant].NumeroArticle != 0 && !estCelle(FIndiceCourant))
    ++FIndiceCourant;
  // The loop stops on an entry in use only if it is the resource's own, so a number other than 0
  // is proof enough.
  const bool trouve = FIndiceCourant <= limite && FTable[FIndiceCourant].NumeroArticle != 0;
  if (!trouve && !ACreer) return nullptr;
  if (FIndiceCourant > limite) {
    // Adds one page: with pages of 10 entries, a table of 11 grows to 21 and the new last index is
    // 20. FNombrePages must follow, since limite is worked out from it.
    FTable.resize(EntreesParPage * FNombrePages + EntreesParPage + 1);
    ++FNombrePages;
  }
  TypeElementTableDiagno& entree = FTable[FIndiceCourant];
  if (entree.NumeroArticle == 0) {
    entree.GenreRessource = AGenre;
    entree.NumeroArticle = ANumero;
    entree.ODiagnostic.reset(new TDiagnostic(FNombrePlaces, FDomaineFiltre));
  }
  return entree.ODiagnostic.get();
}

// Unlike DiagnosticRessource, creates nothing and leaves FIndiceCourant alone, so that it can
// serve the const readers.
const TDiagnostic* TDiagnostics::DiagnosticRessourceExistant(G AGenre, uint32_t ANumero) const {
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    if (FTable[i].GenreRessource == AGenre && FTable[i].NumeroArticle == ANumero) return FTable[i].ODiagnostic.get();
  return nullptr;
}

// Makes the store ready for a new evaluation. The context is kept by pointer and read by the later
// additions, so it must outlive them. With nil the store is left empty, without partial colours.
void TDiagnostics::Initialiser(const TContexteContraintes* AContexte) {
  FContexte = AContexte;
  for (size_t i = PremiereEntreeRessource; i < FTable.size(); ++i)
    if (FTable[i].ODiagnostic) FTable[i] = {};
  // The entries of resources have just been cleared, so the remembered one no longer stands for
  // anything.
  FIndiceCourant = 0;
  for (uint32_t e : {EntreeCours, EntreePlage, EntreePourCours}) FTable[e].ODiagnostic->Initialiser();
  if (FNombrePages > 1) {
    FTable.resize(EntreesParPage + 1);
    FNombrePages = 1;
  }
  FAvecCouleursPartielles = false;
  if (!AContexte) return;
  const TypeInfoGrilleCalcul& grille = AContexte->InfoBase;
  // A course longer than one place cannot start so late that it would run past its day; those
  // starts are marked from the outset.
  const uint32_t duree = AContexte->CoursAEvaluer.Duree;
  if (duree > 1 && grille.PlacesParJour != 0)
    for (uint32_t jour = 0; jour < grille.JoursParSemaine; ++jour) {
      const uint32_t finJour = PlaceDe(grille, jour, grille.PlacesParJour);
      // With 10 places a day and a duration of 3, the first day ends at 10, and k = 1 and 2 mark
      // places 9 and 8. The bound on PlacesParJour keeps a longer course from marking the day
      // before.
      for (uint32_t k = 1; k < duree && k <= grille.PlacesParJour; ++k)
        for (uint32_t e : {EntreeCours, EntreePourCours})
          FTable[e].ODiagnostic->Ajouter(TypeDomaine::DomainePlein(), finJour - k, D::DiagHorsGrille, 0, 0);
    }
  FAvecCouleursPartielles = AContexte->AvecCouleursPartielles(AContexte->CoursAEvaluer.Numero);
}

// When the evaluation concerns a single place, reasons for any other are not recorded; without a
// context no place is excluded.
bool TDiagnostics::PlaceExclue(uint32_t APlace) const {
  return FContexte && FContexte->OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) &&
         APlace != FContexte->CoursAEvaluer.PlaceUnique;
}

// Every reason goes to the course's entry. One of genre DiagnoPourCours also goes to the entry for
// that genre and stops there; any other goes to the resource being evaluated.
void TDiagnostics::AjouterEnregistre(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
  // Tested before anything else, so that a reason that would not be kept creates no resource
  // entry.
  if ((ADomaine * FDomaineFiltre).EstVide() || PlaceExclue(APlace)) return;
  FTable[EntreeCours].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
  if (AGenreDiagno == TypeGenreDiagnostic::DiagnoPourCours) {
    FTable[EntreePourCours].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
    return;
  }
  // The resource concerned is known only through the context.
  if (!FContexte) return;
  const TypeRessourceContexte& ressource = FContexte->RessourceAEvaluer;
  DiagnosticRessource(ressource.Genre, ressource.Numero, true)->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
  // A reason found on a class part is recorded for its class as well, so that asking about the
  // class shows it; a part without a class (number 0) is left at that.
  if (ressource.Genre == G::PartieDivision && FBaseXiZYV && FBaseXiZYV->FPartieDeClasse) {
    const uint32_t classe = FBaseXiZYV->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ressource.Numero);
    if (classe != 0)
      DiagnosticRessource(G::Classe, classe, true)->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
  }
}

void TDiagnostics::Ajouter(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
  AjouterEnregistre(DomaineSemaine(ASemaine), APlace, ACauseDiagno, AGenreDiagno, AMat1, AMat2);
}

void TDiagnostics::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
  AjouterEnregistre(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AMat1, AMat2);
}

// Both ends are included, and the range is cut at the end of the table. Only the range entry is
// filled, not the course's or a resource's.
void TDiagnostics::AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic) {
  if ((ADomaine * FDomaineFiltre).EstVide()) return;
  if (FContexte && FContexte->OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique)) return;
  for (uint32_t p = ADebut; p <= AFin && p < FNombrePlaces; ++p)
    FTable[EntreePlage].ODiagnostic->Ajouter(ADomaine, p, ACauseDiagno, 0, 0);
}

TypeDiagnostics TDiagnostics::DiagnosticsEntree(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AEntree) const {
  if (AEntree > EntreePourCours) return {};
  return FTable[AEntree].ODiagnostic->GetDiagnosticsDomaine(ADomaine, APlace);
}

// A resource without an entry has no recorded reason, so the answer is empty.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenre(G AGenreRessource, uint32_t ANumeroRessource,
                                                                const TypeDomaine& ADomaine, uint32_t APlace) const {
  const TDiagnostic* diagnostic = DiagnosticRessourceExistant(AGenreRessource, ANumeroRessource);
  return diagnostic ? diagnostic->GetDiagnosticsDomaine(ADomaine, APlace) : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusMatieres(
    G AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, uint32_t APlace,
    TypeMatieresParDiagnostic& AMatieresParDiag) const {
  const TDiagnostic* diagnostic = DiagnosticRessourceExistant(AGenreRessource, ANumeroRessource);
  if (!diagnostic) return {};
  // The pairs are those of the place on all weeks, not only on ADomaine. For a resource without an
  // entry, AMatieresParDiag is left as the caller had it.
  AMatieresParDiag = diagnostic->GetMatieres(APlace);
  return diagnostic->GetDiagnosticsDomaine(ADomaine, APlace);
}

// The union of the reasons of the resources whose genre AGarder keeps. The half-board rule has
// been applied to each resource's reasons separately, not to the union.
template <class F>
TypeDiagnostics TDiagnostics::Cumul(const TypeDomaine& ADomaine, uint32_t APlace, F&& AGarder) const {
  TypeDiagnostics causes;
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    if (AGarder(FTable[i].GenreRessource)) Unir(causes, FTable[i].ODiagnostic->GetDiagnosticsDomaine(ADomaine, APlace));
  return causes;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace) const {
  return Cumul(ADomaine, APlace, [](G) { return true; });
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine, uint32_t APlace) const {
  return Cumul(ADomaine, APlace, [](G AGenre) { return AGenre == G::Salle; });
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine, uint32_t APlace) const {
  return Cumul(ADomaine, APlace, [](G AGenre) { return AGenre != G::Salle; });
}

TypeDiagnostics TDiagnostics::DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const {
  // With partial colours the answer is what AjouterPourPlage recorded; otherwise it is worked out
  // below from the course's entry.
  if (FAvecCouleursPartielles) return DiagnosticsEntree(ADomaine, APlace, EntreePlage);
  TypeDiagnostics restes{D::DiagIndisponibiliteCours, D::DiagOccupe};
  if (!FContexte || FContexte->InfoBase.PlacesParJour == 0) return restes;
  // The starts from which the course would cover this place without leaving the day: with 10
  // places a day, place 21 and a duration of 4, min(4, 1 + 1) = 2 starts, 21 and 20.
  const uint32_t n = std::min(FContexte->CoursAEvaluer.Duree, APlace % FContexte->InfoBase.PlacesParJour + 1);
  for (uint32_t k = 0; k < n && !restes.EstVide(); ++k) {
    const TypeDiagnostics depart = DiagnosticsEntree(ADomaine, APlace - k, EntreeCours);
    if (!depart.Contient(D::DiagHorsGrille) && SeRencontrent(depart, DiagnosticsAffichageOccupations))
      restes.Exclure(D::DiagOccupe);
    if (SeRencontrent(depart, DiagnosticsAffichagePedagogie)) restes.Exclure(D::DiagIndisponibiliteCours);
  }
  return restes;
}

// The callback gets only its parameter: it finds the resource as the current article of its table.
// A resource linked to several entries is visited once for each.
bool TDiagnostics::ParcourirDiagnosticsRessources(const std::function<bool(void*)>& AFaireCeQuIlFaut,
                                                  void* AParametre) {
  if (!FBaseXiZYV || !FBaseXiZYV->FRequetesRessource) return false;
  TBaseXiZYV& base = *FBaseXiZYV;
  // Taken before the first AccederParNumero, since the walk moves these tables.
  TSauvegardeCourants sauvegarde{base.FProfesseur, base.FClasse, base.FPartieDeClasse, base.FGroupe, base.FSalle};
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i) {
    const ListeGenreRessourceEtNumero liees = base.FRequetesRessource->ListeRessourcesLiees(
        FTable[i].GenreRessource, FTable[i].NumeroArticle, false, false, false, false);
    for (const TypeGenreRessourceEtNumero& liee : liees) {
      TXiClientServeur_* table = base.TableDuGenreRessource(liee.Genre);
      // A genre without a table, or a number that is not found, is skipped without ending the
      // walk.
      if (!table || !table->AccederParNumero(liee.Numero)) continue;
      if (AFaireCeQuIlFaut(AParametre)) return true;
    }
  }
  return false;
}

// Hands over the entries themselves, so the callback can change them. It must not set a resource's
// number to 0, as this would end the list there for every later walk.
bool TDiagnostics::ParcourirDiagnosticsBrutsRessources(
    const std::function<bool(TypeElementTableDiagno&)>& AFaireCeQuIlFaut) {
  // Number 0 lets the callback tell this entry, which comes first, from those of resources.
  FTable[EntreePourCours].NumeroArticle = 0;
  if (AFaireCeQuIlFaut(FTable[EntreePourCours])) return true;
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    if (AFaireCeQuIlFaut(FTable[i])) return true;
  return false;
}

// Clears the extra place in every entry, so that an evaluation made there does not mix with the
// one before. To be called before filling that place anew.
void TDiagnostics::InitialiserDiagnoEmplacement() {
  const uint32_t emplacement = PlaceEmplacement();
  for (uint32_t e : {EntreeCours, EntreePlage, EntreePourCours})
    FTable[e].ODiagnostic->RemplacerDiagnostics(TypeDomaine::DomainePlein(), emplacement, {});
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    FTable[i].ODiagnostic->RemplacerDiagnostics(TypeDomaine::DomainePlein(), emplacement, {});
}

// Carries what was found at the extra place over to APlace, in the course's entries and those of
// the resources; the range entry is not copied.
void TDiagnostics::RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  const uint32_t emplacement = PlaceEmplacement();
  auto recopier = [&](TDiagnostic& ADiagnostic) {
    // The reasons are read for d as a whole and written back on all of it: one found on week 2
    // alone, with d being weeks 2 and 3, then holds on both.
    ADiagnostic.RemplacerDiagnostics(d, APlace, ADiagnostic.GetDiagnosticsDomaine(d, emplacement));
  };
  for (uint32_t e : {EntreeCours, EntreePourCours}) recopier(*FTable[e].ODiagnostic);
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    recopier(*FTable[i].ODiagnostic);
}

// The same transfer from another store, at the same place. Only resources this store already has
// are treated; one that the source does not know ends with a cleared cell.
void TDiagnostics::RecopierDiagnosticsALaPlace(const TDiagnostics& ASource, const TypeDomaine& ADomaine,
                                               uint32_t APlace) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  for (uint32_t e : {EntreeCours, EntreePourCours})
    FTable[e].ODiagnostic->RemplacerDiagnostics(d, APlace, ASource.DiagnosticsEntree(d, APlace, e));
  // Looked up by genre and number, since the two stores may have met their resources in a
  // different order.
  for (uint32_t i = PremiereEntreeRessource, fin = FinEntreesRessources(); i < fin; ++i)
    FTable[i].ODiagnostic->RemplacerDiagnostics(
        d, APlace,
        ASource.DiagnosticsRessourceNumeroDuGenre(FTable[i].GenreRessource, FTable[i].NumeroArticle, d, APlace));
}

// --- the engine's stores ---

TDiagnostics* DiagnosticsCourants() {
  // The cast is unchecked: it relies on this slot holding a TDiagnostics, as
  // FabriquerDiagnosticsMoteur makes.
  return static_cast<TDiagnostics*>(ObjetMoteur(TypeObjetMoteur::DiagnosticsCourants));
}

TDiagnostics* DiagnosticsAssouplis() {
  return static_cast<TDiagnostics*>(ObjetMoteur(TypeObjetMoteur::DiagnosticsAssouplis));
}

// The full domain as filter means that no week is cut from what is recorded. The object is
// allocated here and its ownership passes to the caller.
TObject* FabriquerDiagnosticsMoteur(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille) {
  return new TDiagnostics(&ABase, AInfoGrille.PlacesParSemaine, TypeDomaine::DomainePlein());
}

}  // namespace nv
