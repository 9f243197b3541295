/*
 * Turns a line of a course text into a new course in the open base. ValiderTuple finds or creates
 * the subject, has CollecterRessources turn the teacher, room, site and class columns into article
 * numbers kept by kind in `FRessources`, creates the course with the first kind that is filled,
 * then writes the remaining values through separate course service calls. The order matters: the
 * lists must be emptied before a line is collected, and the co-teaching check and the placement
 * come after the resources. The catalogue functions at the end describe the columns by reference
 * name, heading and width.
 */
#include "exchange/import_produit/import_cours.h"

#include <algorithm>
#include <string>

#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/extraction.h"
#include "engine/domain/verifications_cours.h"
#include "engine/placement/poids_cours.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/internal/appels_cours.h"
#include "exchange/import_produit/recherches_import.h"
#include "exchange/importexport/refus_import.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

using import_cours::AppelCours;
using import_cours::SansRefus;

namespace {

// These four words are tied by position: DeclarerChamps adds them to the PERIODE field in the
// order Q1, Q2, H, Q, and ValiderTuple uses the rank of the word found as the index into
// `PeriodesCours`. A change to one order must be made in all three places.
const TChaineRessource& GPeriodeQ1 = DeclarerChaineRessource("ImportProduit", "Cours_PeriodeQ1", "Q1");
const TChaineRessource& GPeriodeQ2 = DeclarerChaineRessource("ImportProduit", "Cours_PeriodeQ2", "Q2");
const TChaineRessource& GPeriodeH = DeclarerChaineRessource("ImportProduit", "Cours_PeriodeH", "H");
const TChaineRessource& GPeriodeQ = DeclarerChaineRessource("ImportProduit", "Cours_PeriodeQ", "Q");

// The period of each accepted word, in the order of the words.
constexpr TypeGenrePeriode PeriodesCours[] = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB,
                                              TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineQ};

}  // namespace

// Runs a find-or-create call and counts one creation of AEntite only when the call sets its flag,
// so an article that already existed is not counted. The number comes back unchanged; the callers
// take 0 as "no article".
template <class F>
uint32_t TImportCours::Compter(const char* AEntite, F&& AFaire) {
  bool cree = false;
  const uint32_t numero = AFaire(cree);
  if (cree) AjouterCreationEntite(AEntite, false, 1);
  return numero;
}

// Gives the list itself, not a copy: what a caller adds or clears changes the state of the current
// line.
TCardinalDynArray& TImportCours::Ressources(TypeGenreRessource AGenre) {
  return FRessources[static_cast<size_t>(AGenre)];
}

// Ignores 0 and a number already present, so callers can pass the result of a failed search
// directly and a resource named twice on a line is kept once. The order of first appearance is
// kept.
void TImportCours::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero) {
  TCardinalDynArray& liste = Ressources(AGenre);
  if (ANumero && std::find(liste.begin(), liste.end(), ANumero) == liste.end()) liste.push_back(ANumero);
}

void TImportCours::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  AjouterChamp(FMatiereNom = Creer<TChampImportString>("MAT_NOM", true, 30));
  AjouterChamp(FMatiereCode = Creer<TChampImportString>("MAT_CODE", true, 16));
  auto* profs = CreerComposite<TChampImport>("PROFS", false,
                                             {FProfNom = Creer<TChampImportListe>("PROF_NOM", true, 255),
                                              FProfPrenom = Creer<TChampImportListe>("PROF_PRENOM", true, 255)});
  AjouterChamp(CreerComposite<TChampImport>("RESSOURCE", true,
                                            {profs, FDiplomeNom = Creer<TChampImportStructuresZYV>("CLASSE", false),
                                             FSalleNom = Creer<TChampImportSalles>("SALLE", false)}));
  AjouterChamp(FSite = Creer<TChampImportSitesZYV>("SITE", false));
  AjouterChamp(FDuree = Creer<TChampImportDureeZYV>("DUREE", true));
  // The limits come from the grid: one place at least and by default, one full day at most. With
  // places of 60 and 10 places a day, the range is 60 to 600. Without a base or a grid block the
  // field keeps its own limits.
  if (const TParametresGrille* grille = FXiBase ? BlocParametresDeClasse<TParametresGrille>(FXiBase) : nullptr) {
    FDuree->FValMin = FDuree->FValDefaut = grille->DureePlace();
    FDuree->FValMax = grille->DureePlace() * grille->PlacesParJour();
  }
  AjouterChamp(FFrequence = Creer<TChampImportEnumere>("PERIODE", true, 30));
  for (const TChaineRessource* mot : {&GPeriodeQ1, &GPeriodeQ2, &GPeriodeH, &GPeriodeQ})
    FFrequence->AjouterValeur(ChargerChaineRessource(*mot));
  // Loaded from the same resource as the list entry, so the default compares equal to that entry
  // in ValiderTuple whatever the language.
  FFrequence->FValDefaut = ChargerChaineRessource(GPeriodeH);
  AjouterChamp(FPonderation = Creer<TChampImportPonderationZYV>("POND", false));
  AjouterChamp(FAlternance = Creer<TChampImportAlternanceZYV>("Alternance", false));
  AjouterChamp(FModalite = Creer<TChampImportString>("Modalite", false, 30));
  AjouterChamp(FCoEns = Creer<TChampImportBoolean>("CoEns", false));
  AjouterChamp(FJour = Creer<TChampImportJourOuvresZYV>("JOUR", false));
  AjouterChamp(FHeure = Creer<TChampImportHeureCoursZYV>("HRDEBUT", false));
}

void TImportCours::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  FNbLigneIgnoree = 0;
}

// Updates the class and subject relation for the whole base, apart from the handling of single
// lines. A simulation skips it because ValiderTuple then writes nothing.
void TImportCours::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  if (!FEnSimulation && FXiBase) MaJPointeurRelationClasseMatiere(*FXiBase, false);
}

// Needs a base and lists already emptied by ValiderTuple. Articles that are missing are created on
// the way. Rooms must be collected before sites, because the site step looks its rooms up in the
// room list.
void TImportCours::CollecterRessources(TCorrespondanceImport* ACorresp) {
  // Teachers: as many first names as names, or none.
  if (ChampUtilise(ACorresp, FProfNom)) {
    const int32_t noms = FProfNom->GetNbValeurs(), prenoms = FProfPrenom->GetNbValeurs();
    // Names and first names are paired by rank. Two names with two first names, or with none, give
    // two teachers; two names with one first name give no teacher at all, since the pairing would
    // be a guess.
    if (!(noms > 0 && prenoms > 0 && noms != prenoms))
      for (int32_t i = 0; i < noms; ++i) {
        const std::string prenom = i < prenoms ? FProfPrenom->GetValeur(i) : std::string();
        Ajouter(TypeGenreRessource::Professeur, Compter("Professeur", [&](bool& c) {
                  return TrouverOuCreerProfesseur(FProfNom->GetValeur(i), prenom, c);
                }));
      }
  }
  // Rooms, each with its group of rooms when it names one.
  const bool avecSalles = ACorresp->ConcerneChamp(FSalleNom);
  for (int32_t i = 0; avecSalles && i < FSalleNom->GetNbValeurs(); ++i) {
    const std::string nom = FSalleNom->GetSalle(i);
    if (nom.empty()) continue;
    const uint32_t salle = Compter("Salle", [&](bool& c) { return TrouverOuCreerSalle(nom, c); });
    Ajouter(TypeGenreRessource::Salle, salle);
    const std::string groupe = FSalleNom->GetGroupe(i);
    if (salle && !groupe.empty())
      if (const uint32_t g = Compter("GroupeSalle", [&](bool& c) { return TrouverOuCreerGroupeDeSalles(groupe, c); })) {
        bool cree = false;
        AjouterSalleAuGroupe(g, salle, cree);
      }
  }
  // The rooms of the sites, up to the first site value without a room.
  for (const typeSiteDeSalle& valeur : FSite->FTableSites) {
    // A site value without a room concerns the course and not a room; ValiderTuple handles it when
    // it is the first value.
    if (valeur.FSalle.empty()) break;
    const uint32_t site = Compter("Site", [&](bool& c) { return TrouverOuCreerSite(valeur.FSite, c); });
    if (!site) continue;
    uint32_t salle = 0;
    // When the room column is in use, it alone decides the course's rooms: a room named by a site
    // is only searched for, and is dropped if the line did not list it. With room 101 in SALLE and
    // room 102 in SITE, room 102 neither joins the course nor changes site. Without the room
    // column, the rooms named by the sites become those of the course.
    if (avecSalles) {
      salle = TrouverSalle(valeur.FSalle);
      const TCardinalDynArray& salles = Ressources(TypeGenreRessource::Salle);
      if (std::find(salles.begin(), salles.end(), salle) == salles.end()) salle = 0;
    } else {
      salle = Compter("Salle", [&](bool& c) { return TrouverOuCreerSalle(valeur.FSalle, c); });
      Ajouter(TypeGenreRessource::Salle, salle);
    }
    if (salle) ModifierSiteViaServiceSalle(salle, site);
  }
  // Classes, parts and groups.
  for (const typeStructure& s : FDiplomeNom->FTableStructure) {
    // Each level needs the one above it: a partition is searched for only within a class found, a
    // part only within a partition found. A missing level leaves 0 for those below it.
    uint32_t groupe = 0, classe = 0, partition = 0, partie = 0;
    if (!s.FGroupe.empty()) groupe = Compter("Groupe", [&](bool& c) { return TrouverOuCreerGroupe(s.FGroupe, c); });
    if (!s.FClasse.empty()) classe = Compter("Classe", [&](bool& c) { return TrouverOuCreerClasse(s.FClasse, c); });
    if (classe && !s.FPartition.empty())
      partition = Compter("Partition", [&](bool& c) { return TrouverOuCreerPartition(s.FPartition, classe, c); });
    if (partition && !s.FPartie.empty())
      partie =
          Compter("Partie", [&](bool& c) { return TrouverOuCreerPartieDeClasse(s.FPartie, classe, partition, c); });
    // What the value finally designates: the part when its kind says so, otherwise the class. It
    // is 0 when that level could not be found or created.
    const uint32_t composante = s.FGenre == TypeGenreRessource::PartieDivision ? partie : classe;
    // When a group is named, the class or part becomes a component of the group and is not added
    // to the course itself: group G1 with class 6A gives the course G1 only.
    if (!s.FGroupe.empty()) {
      if (!groupe) continue;
      bool cree = false;
      if (composante) AjouterComposanteGroupe(groupe, composante, s.FGenre, cree);
      // A group enters the course only if it has at least one component, either from before or
      // just attached.
      if (!FXiBase->FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(groupe).empty())
        Ajouter(TypeGenreRessource::Groupe, groupe);
    } else if (s.FGenre == TypeGenreRessource::Classe || s.FGenre == TypeGenreRessource::PartieDivision) {
      Ajouter(s.FGenre, composante);
    }
  }
}

// Returns false when there is no base, no subject or no course created, and raises when the line
// has no usable resource. Once the course exists the result is true, even if a later write is
// refused. A simulation returns true before touching anything.
bool TImportCours::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  if (!FXiBase) return false;
  // The lists are members and outlive the line; without this, the teachers and rooms of the
  // previous line would be added to this course.
  for (TCardinalDynArray& liste : FRessources) liste.clear();
  // The creation and the writes that follow all use this same domain, so they apply to the same
  // weeks.
  const TypeDomaine domaine = DomainesEvaluation(*FXiBase).DomainePeriodeCourante;
  const uint32_t matiere =
      Compter("Matiere", [&](bool& c) { return TrouverOuCreerMatiere(FMatiereNom->FVal, FMatiereCode->FVal, c); });
  if (!matiere) return false;
  CollecterRessources(ACorresp);

  // The starting value is only a placeholder, used if `avecRessource` becomes true. The first
  // filled kind wins, in the order teachers, classes, parts, rooms; groups are not tried here and
  // join the course in the later loop.
  TypeGenreRessource genre = TypeGenreRessource::Professeur;
  bool avecRessource = false;
  for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                               TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
    if (!Ressources(g).empty()) {
      genre = g;
      avecRessource = true;
      break;
    }
  if (!avecRessource)
    throw EExceptionImportStatut(TexteTraduitOuDefaut("FicImportErreurLigneIgnoreePasDeRessource",
                                                      "Ligne ignorée : le cours n'a aucune ressource"),
                                 TypeSolutionErreurImportation::SEI_PasDeSolution, std::string());

  // A word that matches no entry leaves SemaineAB. "Q2" is entry 1 and gives SemaineB.
  TypeGenrePeriode periode = TypeGenrePeriode::SemaineAB;
  for (size_t i = 0; i < FFrequence->FListeValeurs.size(); ++i)
    if (FFrequence->FListeValeurs[i].first == FFrequence->FVal) periode = PeriodesCours[i];
  const TParametresGrille* grille = BlocParametresDeClasse<TParametresGrille>(FXiBase);
  // The service takes a length in places of the grid; without a grid the course gets one place.
  const uint32_t duree = grille ? static_cast<uint32_t>(grille->DureeEnNombrePlaces(FDuree->FVal)) : 1;
  // The first calendar by rank, or 0 when the base has none.
  const uint32_t calendrier = FXiBase->FCalendrier && FXiBase->FCalendrier->NombreArticles() > 0
                                  ? FXiBase->FCalendrier->NumeroDuCalendrierDeRang(1)
                                  : 0;
  uint32_t cours = 0;
  const TCardinalDynArray premieres = Ressources(genre);
  AppelCours([&](IServiceCours& S) {
    cours = S.CreerCoursSimple(periode, domaine, duree, matiere, genre, premieres, calendrier);
    return cours != 0;
  });
  // Besides checking that the course exists, this makes it the table's current article, which the
  // `ArticleCourant` lines below rely on.
  if (!cours || !FXiBase->FCours->AccederParNumero(cours)) return false;

  TXiCours* table = FXiBase->FCours;
  if (!table->ArticleCourant().DansDomaine) {
    table->ArticleCourant().DansDomaine = true;
    table->ModifierArticleCourant();
  }
  ModifierEstExtraitCours(FXiBase, cours, true, true);
  AjouterCreationEntite("Cours", true, 1);
  // These resources were given at creation; emptying the list keeps the loop below from adding
  // them again. With two teachers and a room, the course is created with both teachers and the
  // loop adds only the room.
  Ressources(genre).clear();
  const TCardinalDynArray liste{cours};
  // Runs one service call and records its success against the line number. The lambdas return true
  // when there was no refusal: `EstVide` for calls on a single course, `SansRefus` for calls on
  // `liste`. No result is tested here, so one refused value does not prevent the next from being
  // tried.
  auto ecrire = [&](auto&& AAppel) { Ecrit(AppelCours(AAppel), ANumeroLigne); };

  if (ChampUtilise(ACorresp, FAlternance))
    if (const uint32_t alternance = Compter("Alt", [&](bool& c) {
          return TrouverOuCreerAlternance(FAlternance->FCodeAlternance, static_cast<uint32_t>(FAlternance->FNumerateur),
                                          c);
        }))
      ecrire([&](IServiceCours& S) { return S.ModifierAlternance(cours, alternance, domaine).EstVide(); });
  if (ChampUtilise(ACorresp, FModalite))
    if (const uint32_t modalite = Compter("Mod", [&](bool& c) { return TrouverOuCreerModalite(FModalite->FVal, c); }))
      ecrire([&](IServiceCours& S) { return SansRefus(S.ModifierModalite(liste, modalite, domaine)); });
  // Only the column's presence is tested, so an explicit "no" is written as well as a "yes".
  if (ACorresp->ConcerneChamp(FCoEns))
    ecrire([&](IServiceCours& S) { return S.ModifierCoEnseignement(cours, FCoEns->FVal, domaine).EstVide(); });
  if (ChampUtilise(ACorresp, FPonderation))
    if (const uint32_t ponderation = Compter("Pond", [&](bool& c) {
          return TrouverOuCreerPonderation(FPonderation->FNumerateur, FPonderation->FDenominateur, c);
        }))
      ecrire([&](IServiceCours& S) { return S.ModifierPonderation(cours, ponderation, domaine).EstVide(); });
  for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                               TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle}) {
    const TCardinalDynArray ressources = Ressources(g);
    if (ressources.empty()) continue;
    ecrire([&](IServiceCours& S) {
      return SansRefus(S.ModifierRessources(liste, g, TCardinalDynArray(), ressources, domaine, {}));
    });
  }
  // Must stay after the resource loop, because the test takes the course as it now stands. If the
  // finished course cannot be in co-teaching, the flag is removed again.
  if (FXiBase->FCours->Existe(cours) && FXiBase->FCours->Get(cours).CoEnseignement &&
      !CoursPeutEtreCoEnseignement(*FXiBase, cours, domaine))
    ecrire([&](IServiceCours& S) { return S.ModifierCoEnseignement(cours, false, domaine).EstVide(); });
  // Zero without a grid, which makes both comparisons below fail, so the course stays unplaced.
  const uint32_t placesSemaine = grille ? grille->PlacesParSemaine() : 0;
  if (ChampUtilise(ACorresp, FJour) && ChampUtilise(ACorresp, FHeure) && FJour->FPlacesDebutJour < placesSemaine &&
      FHeure->FPlaceDansJour < placesSemaine) {
    // The day's first place plus the rank within the day: a day starting at place 20 and an hour
    // at rank 2 give place 22.
    const uint32_t place = FJour->FPlacesDebutJour + FHeure->FPlaceDansJour;
    ecrire([&](IServiceCours& S) { return S.Placer(cours, place, periode, 0, domaine, {}).Refus.EstVide(); });
  }
  // A first site value that names no room is given to the course itself; those with a room were
  // already applied to the room in CollecterRessources.
  if (ChampUtilise(ACorresp, FSite) && FSite->GetSalle(0).empty())
    if (const uint32_t site = Compter("Site", [&](bool& c) { return TrouverOuCreerSite(FSite->GetSite(0), c); }))
      ecrire([&](IServiceCours& S) { return SansRefus(S.ModifierSite(liste, site, domaine)); });
  return true;
}

// ---- catalogue ---------------------------------------------------------------------------------------

namespace {

// `Entete` points to the declared resource rather than holding its text, so the heading can be
// loaded at the time of use.
struct TypeColonneCours {
  const char* NomRef;
  const TChaineRessource* Entete;
  int32_t Largeur;
};

// The resource key is built from the reference, for example "Cours_MAT_NOM", so renaming a
// reference also changes the key under which its heading is found.
TypeColonneCours ColonneCours(const char* ANomRef, const char* AEntete, int32_t ALargeur) {
  return {ANomRef, &DeclarerChaineRessource("ImportProduit", std::string("Cours_") + ANomRef, AEntete), ALargeur};
}

// Built during static initialisation. The references and widths of columns such as MAT_CODE (16)
// and MAT_NOM (30) repeat those of DeclarerChamps and must be changed together with them.
const std::vector<TypeColonneCours> GColonnesCours = {
    ColonneCours("NUMERO", "N° cours", 10),     ColonneCours("DUREE", "Durée", 8),
    ColonneCours("PERIODE", "Fréquence", 30),   ColonneCours("MAT_CODE", "Code", 16),
    ColonneCours("MAT_NOM", "Libellé", 30),     ColonneCours("PROF_NOM", "Nom", 255),
    ColonneCours("PROF_PRENOM", "Prénom", 255), ColonneCours("CLASSE", "Classe", 255),
    ColonneCours("SALLE", "Salles", 255),       ColonneCours("Alternance", "Alternance", 30),
    ColonneCours("Modalite", "Modalité", 30),   ColonneCours("CoEns", "Co-enseignement", 30),
    ColonneCours("POND", "Pondération", 8),     ColonneCours("JOUR", "Jour", 30),
    ColonneCours("HRDEBUT", "Heure début", 8),  ColonneCours("SITE", "Site", 30),
    ColonneCours("EFFECTIF", "Effectif", 8)};
const TChaineRessource& GCategorieMatiereCours =
    DeclarerChaineRessource("ImportProduit", "Cours_CatMatiere", "Matière");
const TChaineRessource& GCategorieProfesseurCours =
    DeclarerChaineRessource("ImportProduit", "Cours_CatProfesseur", "Professeur");

}  // namespace

// Keeps the order of the table and loads the headings at each call, not once at start-up.
std::vector<TypeViewImportExportChamp> CatalogueCours() {
  std::vector<TypeViewImportExportChamp> champs;
  for (const TypeColonneCours& c : GColonnesCours)
    champs.push_back({c.NomRef, ChargerChaineRessource(*c.Entete), c.Largeur});
  return champs;
}

// Four columns have a category, because headings such as "Code" or "Nom" do not say alone whether
// they concern the subject or the teacher. The keys must be the same references as in the column
// table.
std::vector<TypeViewImportExportChampCategorie> CategoriesCours() {
  const std::string matiere = ChargerChaineRessource(GCategorieMatiereCours);
  const std::string professeur = ChargerChaineRessource(GCategorieProfesseurCours);
  return {{"MAT_CODE", matiere}, {"MAT_NOM", matiere}, {"PROF_NOM", professeur}, {"PROF_PRENOM", professeur}};
}

}  // namespace nv
