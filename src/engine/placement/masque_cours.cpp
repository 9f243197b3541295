// The mask of a course for one resource, from the course's relations (and its children's).
#include "engine/placement/masque_cours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <memory>
#include <span>

#include "core/duree.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/groupes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/cousins.h"
#include "engine/placement/poids_cours.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {
using G = TypeGenreRessource;
// Weeks 1 to 52.
TypeDomaine Annee() { return TypeDomaine::DomainePlein(); }

// AAction(w) for each week w of the bits (1 to 52), ascending; a plain loop for the whole year, the usual
// weeks of a course.
template <class F>
void PourChaqueBit(uint64_t ASemaines, F&& AAction) {
  const uint64_t semaines = ASemaines & TypeDomaine::Masque;
  if (semaines == TypeDomaine::Masque) {
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) AAction(w);
    return;
  }
  // Bit w stands for week w, so the count of trailing zeros is the week itself. Clearing the
  // lowest set bit then moves on to the next one: for 136 (bits 3 and 7) the action gets 3, then
  // 7.
  for (uint64_t mot = semaines; mot != 0; mot &= mot - 1) AAction(std::countr_zero(mot));
}

// The saturating addition of TFixedArrayOfTypeValeur, without a call for ordinary values.
void Incrementer(int32_t& AValeur, int32_t AIncrement) {
  // The sum is taken in 64 bits so that it cannot overflow before it is compared with the bounds.
  // When an operand or the sum reaches either infinity, the shared routine decides the result.
  const int64_t somme = int64_t{AValeur} + AIncrement;
  if (AValeur > EntierMoinsInfini && AValeur < EntierPlusInfini && AIncrement > EntierMoinsInfini &&
      AIncrement < EntierPlusInfini && somme > EntierMoinsInfini && somme < EntierPlusInfini)
    AValeur = static_cast<int32_t>(somme);
  else
    TMethodesMathematique::IncrementerSansDebordement(AValeur, AIncrement);
}

// A week's value (0 outside 1 to 52), and the largest over the weeks of a domain that holds one.
int32_t ValeurSemaine(const TypeSemainesMasque& AValeurs, int ASemaine) {
  return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax ? AValeurs[ASemaine - 1] : 0;
}
int32_t Maximum(const TypeSemainesMasque& AValeurs, const TypeDomaine& ADomaine) {
  // A domain without weeks leaves the result at EntierMoinsInfini. The callers cast it to
  // unsigned, so they test for an empty domain first and answer 0.
  int32_t maximum = EntierMoinsInfini;
  PourChaqueBit(ADomaine.ValeurMasquee(), [&](int w) { maximum = std::max(maximum, AValeurs[w - 1]); });
  return maximum;
}

}  // namespace

// --- TMemoireMasques ---------------------------------------------------------------------------------------

void TMemoireMasques::Valider(TBaseXiZYV& ABase) {
  // Without FRequetesRessource the tables are null pointers, so the key has the same number of
  // slots in both cases.
  const std::array<const TXi*, TRequetesRessource::NombreTablesLues> requetes =
      ABase.FRequetesRessource ? ABase.FRequetesRessource->TablesLues()
                               : std::array<const TXi*, TRequetesRessource::NombreTablesLues>{};
  // The fourteen tables named here fill the first slots; the rest start null and receive the
  // tables read by the resource queries. A table added to this list needs the 14 in NombreTables
  // raised with it, as the copy below starts at NombreTables less the number of query tables.
  std::array<const TXi*, NombreTables> tables{ABase.FCours,
                                              ABase.FRelationCoursRessource,
                                              ABase.FRelationCours,
                                              ABase.FProfesseur,
                                              ABase.FClasse,
                                              ABase.FGroupe,
                                              ABase.FPartieDeClasse,
                                              ABase.FSalle,
                                              ABase.FRelationGroupeComposante,
                                              ABase.FRelationPartiesDeClasse,
                                              ABase.FRelationSalles,
                                              ABase.FMatiere,
                                              ABase.FRelationClasseMatiere,
                                              TablePoidsCours(ABase)};
  std::copy(requetes.begin(), requetes.end(), tables.begin() + (NombreTables - requetes.size()));
  // Entries are compared with this generation when they are used. A change of generation therefore
  // voids all of them at once without a pass over FParCours.
  FGeneration = FCle.Generation(tables);
}

// Nothing is freed or cleared here: under a new generation EntreeLue refuses the old entries, and
// Entree clears each one when it is next asked for.
void TMemoireMasques::Vider() { FGeneration = FCle.NouvelleGeneration(); }

TMemoireMasques::TypeEntree& TMemoireMasques::Entree(uint32_t ACours) {
  // Growing the vector can move the entries, so a reference or pointer to an entry must not be
  // kept across a call for a higher course number. The widening to size_t keeps the + 1 from
  // wrapping. New slots have generation 0 and so count as void, since FGeneration starts at 1.
  if (FParCours.size() <= ACours) FParCours.resize(size_t{ACours} + 1);
  TypeEntree& entree = FParCours[ACours];
  if (entree.Generation != FGeneration) {
    entree.Generation = FGeneration;
    entree.Lus.clear();
    entree.Ressources.clear();
    entree.Poids.clear();
  }
  return entree;
}

// The relation is not symmetric. A group contains its component class, but the same class asked
// about that group falls to the Classe case, which accepts only a part, and gives false. A class
// and one of its parts, however, contain each other.
bool RessourceContient(TBaseXiZYV& ABase, G AGenre1, uint32_t ANumero1, G AGenre2, uint32_t ANumero2) {
  if (GenresRessourcesIncompatibles(AGenre1, AGenre2)) return false;
  if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
  switch (AGenre1) {
    case G::Groupe:
      return (AGenre2 == G::Classe || AGenre2 == G::PartieDivision) &&
             ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(ANumero1, AGenre2, ANumero2);
    case G::Classe:
      return AGenre2 == G::PartieDivision &&
             ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero2) == ANumero1;
    case G::PartieDivision:
      if (AGenre2 == G::Classe) return ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero1) == ANumero2;
      return AGenre2 == G::PartieDivision && ABase.FRelationPartiesDeClasse->PartiesLiees(ANumero1, ANumero2);
    // The arguments change order here: the second resource is the room looked for, and the first
    // is the room group it may belong to.
    case G::Salle: return AGenre2 == G::Salle && ABase.FRelationSalles->LaSalleFaitPartieDuGroupe(ANumero2, ANumero1);
    default: return false;
  }
}

TMasqueCours::TMasqueCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                           uint32_t ANoRessourceApres, G AGenreRessourceAvant, G AGenreRessourceApres,
                           bool ASurUneSeulePlace, const TypeDomaine& ADomaine)
    : FBase(ABase), FGenreRessourceAvant(AGenreRessourceAvant), FGenreRessourceApres(AGenreRessourceApres) {
  // FDuree and FCapacite are still 0 here, so the clearing step touches no offset. FMemoire is
  // still null too: this first computation reads straight from the base, and a memory given by
  // SetMemoire serves only later calls of Calculer.
  Calculer(ANumeroCours, ANoRessourceAvant, ANoRessourceApres, AGenreRessourceAvant, AGenreRessourceApres,
           ASurUneSeulePlace, ADomaine);
}

void TMasqueCours::Calculer(uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                            G AGenreRessourceAvant, G AGenreRessourceApres, bool ASurUneSeulePlace,
                            const TypeDomaine& ADomaine) {
  FNumeroCours = ANumeroCours;
  FNoRessourceAvant = ANoRessourceAvant;
  FNoRessourceApres = ANoRessourceApres;
  FGenreRessourceAvant = AGenreRessourceAvant;
  FGenreRessourceApres = AGenreRessourceApres;
  FDomaine = ADomaine;
  // This must come before FDuree is reset, because the old duration tells Effacer which offsets
  // hold values.
  Effacer();
  FDuree = 0;
  FCoursPere = false;
  FCoursPereEnHebdo = false;
  // Set before the early returns below, so that a mask left empty also replaces the week-value
  // arrays of the previous computation.
  FAPublier = true;
  TXiCours& cours = *FBase.FCours;
  const auto* article = cours.GetArticle(ANumeroCours);
  if (!article) return;
  const TypeCours& c = article->FContenu;
  FDuree = ASurUneSeulePlace ? 1 : c.Duree;
  // The table only grows. Nothing is copied from the old one, since Effacer has just emptied it
  // and new entries start empty. Entries past FDuree are empty as well, so a shorter mask followed
  // by a longer one finds no old values.
  if (FDuree > FCapacite) {
    FTable = std::make_unique<TypeMasqueALaPlace[]>(FDuree);
    FCapacite = FDuree;
  }
  // Every week asked for starts past the last offset (empty until an offset holds it).
  FSemainesEcrites |= ADomaine.ValeurMasquee();
  // With a duration of 4, an unused week has first offset 4 and last offset 0, which marks it as
  // empty. Entering offsets 2 and then 1 brings them to 1 and 2. The test has this meaning only
  // for the weeks asked for, as the others keep 0 in both.
  PourChaqueBit(ADomaine.ValeurMasquee(), [&](int w) { FDebuts[w - 1] = static_cast<int32_t>(FDuree); });
  // If no week is left, the mask keeps its duration with every offset empty, whereas a course that
  // does not exist gives a duration of 0.
  FDomaine = c.DomainePotentiel * ADomaine * Annee();
  if (FDomaine.EstVide()) return;
  if (c.Parente == TypeParenteCours::CoursPere) {
    FCoursPere = true;
    FCoursPereEnHebdo = c.Periode == TypeGenrePeriode::SemaineAB;
    // Each child of the father's links, in the order of the links.
    TXiRelationCours& liens = *FBase.FRelationCours;
    liens.ParcourirLiensDeCoursPere(ANumeroCours, [&](uint32_t ALien) {
      const auto* lien = liens.GetArticle(ALien);
      const auto* fils = lien ? cours.GetArticle(lien->FContenu.NumeroCoursFils) : nullptr;
      if (fils) RemplirMasqueCours(lien->FContenu.NumeroCoursFils, fils->FContenu);
      return false;
    });
  } else {
    // The flag is filled in for a child asked for by itself, but FCoursPere stays false, so
    // RemplirMasqueCours does not narrow that child to its fortnight.
    if (c.Parente == TypeParenteCours::CoursFils)
      if (const auto* pere = cours.GetArticle(c.NumeroCoursPere))
        FCoursPereEnHebdo = pere->FContenu.Periode == TypeGenrePeriode::SemaineAB;
    RemplirMasqueCours(ANumeroCours, c);
  }
}

void TMasqueCours::RemplirMasqueCours(uint32_t ANumeroCours, const TypeCours& ACours) {
  // FDomaine already holds the weeks asked for within the potential domain of the course being
  // computed, so a child can never add a week that its father lacks.
  TypeDomaine d = ACours.DomainePotentiel * FDomaine * Annee();
  if (ACours.Parente == TypeParenteCours::CoursFils && FCoursPereEnHebdo && FCoursPere) {
    TypeDomaine quinzaine;
    DomaineDuGenrePeriode(FBase, ACours.Periode, quinzaine);
    d = d * quinzaine;
  }
  const uint64_t semaines = d.ValeurMasquee();
  if (semaines == 0) return;
  for (const TypeRessourceMasque& ressource : RessourcesDistinctes(ANumeroCours, semaines))
    RemplirMasquePourRessource(ressource, semaines, ANumeroCours, ACours);
}

void TMasqueCours::Effacer() {
  // Only the offsets of the last computation were written (every write stays below its duration).
  const uint32_t ecrites = std::min(FDuree, FCapacite);
  const uint64_t semaines = FSemainesEcrites & TypeDomaine::Masque;
  if (semaines == TypeDomaine::Masque) {
    // Every week: whole arrays, offset by offset.
    for (TypeSemainesMasque* valeurs : {&FPoids, &FDurees, &FDebuts, &FFins}) valeurs->fill(0);
    for (uint32_t k = 0; k < ecrites; ++k) {
      FTable[k].NombreNecessairesALaPlace.fill(0);
      FTable[k].NumeroCoursALaPlace.fill(0);
    }
  } else {
    // Only weeks noted in FSemainesEcrites are reset. Any code that writes to these arrays must
    // add its weeks there, or its values would survive into the next computation.
    PourChaqueBit(semaines, [&](int w) { FPoids[w - 1] = FDurees[w - 1] = FDebuts[w - 1] = FFins[w - 1] = 0; });
    for (uint32_t k = 0; k < ecrites; ++k)
      PourChaqueBit(semaines, [&](int w) {
        FTable[k].NombreNecessairesALaPlace[w - 1] = FTable[k].NumeroCoursALaPlace[w - 1] = 0;
      });
  }
  for (uint32_t k = 0; k < ecrites; ++k) FTable[k].DomaineALaPlace = TypeDomaine();
  FSemainesEcrites = 0;
}

// A stored list serves only for exactly the same week bits; another set of weeks is read and
// stored as a further run. The span points into the memory or into FRessources and is valid until
// the next such read. Storing a weight during the caller's loop does not disturb it, because that
// appends to Poids and not to Ressources.
std::span<const TypeRessourceMasque> TMasqueCours::RessourcesDistinctes(uint32_t ANumeroCours, uint64_t ASemaines) {
  if (FMemoire)
    if (const TMemoireMasques::TypeEntree* entree = FMemoire->EntreeLue(ANumeroCours))
      for (const TMemoireMasques::TypeCoursLu& lu : entree->Lus)
        if (lu.Semaines == ASemaines)
          return std::span<const TypeRessourceMasque>(entree->Ressources).subspan(lu.Debut, lu.Fin - lu.Debut);
  LireRessourcesDistinctes(ANumeroCours, ASemaines);
  if (FMemoire) {
    TMemoireMasques::TypeEntree& entree = FMemoire->Entree(ANumeroCours);
    // Runs are kept as positions, since the vector may move as it grows. A first read of 3
    // resources is stored as 0 to 3, and a second of 2 resources, for other weeks, as 3 to 5.
    const size_t debut = entree.Ressources.size();
    entree.Ressources.insert(entree.Ressources.end(), FRessources.begin(), FRessources.end());
    entree.Lus.push_back({ASemaines, debut, entree.Ressources.size()});
  }
  return FRessources;
}

void TMasqueCours::LireRessourcesDistinctes(uint32_t ANumeroCours, uint64_t ASemaines) {
  // The relations of the course in the order of the index by course: a resource of several occurrences
  // held through consecutive relations is one visit (the union of their weeks); a resource that no
  // longer exists is left out, and so is a visit without any of the weeks.
  FRessources.clear();
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  const std::span<const uint32_t> numeros = relations.FIndexParCoursEtRessource->NumerosEgaux(&masque, 1);
  TXiClientServeur_* tables[NombreGenresRessource] = {};
  // A separate flag records that the table was looked up, so a kind whose table is null is not
  // asked for again at each relation.
  bool tablesCherchees[NombreGenresRessource] = {};
  for (size_t i = 0; i < numeros.size();) {
    const auto* article = relations.GetArticle(numeros[i]);
    if (!article || static_cast<size_t>(article->FContenu.GenreRessource) >= NombreGenresRessource) {
      ++i;
      continue;
    }
    const TypeRelationCoursRessource& relation = article->FContenu;
    const auto genre = static_cast<size_t>(relation.GenreRessource);
    const auto memeRessource = [&](size_t j) {
      const auto* suivante = j < numeros.size() ? relations.GetArticle(numeros[j]) : nullptr;
      return suivante && suivante->FContenu.NumeroCours == ANumeroCours &&
             suivante->FContenu.GenreRessource == relation.GenreRessource &&
             suivante->FContenu.NumeroRessource == relation.NumeroRessource;
    };
    uint64_t semaines = relation.DomaineRelation.ValeurMasquee() & ASemaines;
    // Merging changes the counts. Two relations of one merged resource that share a week need one
    // occurrence there; left apart, they make two entries and each adds 1.
    size_t fin = i + 1;
    // Merged only for a resource of several occurrences (asked only when a relation of it follows).
    if (memeRessource(fin) && NombreOccurrencesRessource(FBase, relation.GenreRessource, relation.NumeroRessource) >= 2)
      for (; memeRessource(fin); ++fin)
        semaines |= relations.GetArticle(numeros[fin])->FContenu.DomaineRelation.ValeurMasquee() & ASemaines;
    // The index moves on before the test that may skip the resource; otherwise the loop would stay
    // on it for ever.
    i = fin;
    if (!tablesCherchees[genre]) {
      tables[genre] = FBase.TableDuGenreRessource(relation.GenreRessource);
      tablesCherchees[genre] = true;
    }
    if (semaines == 0 || !tables[genre] || !tables[genre]->GetArticle_(relation.NumeroRessource)) continue;
    FRessources.push_back({relation.GenreRessource, relation.NumeroRessource, semaines});
  }
}

void TMasqueCours::RemplirMasquePourRessource(const TypeRessourceMasque& R, uint64_t ASemainesParcours,
                                              uint32_t ANumeroCours, const TypeCours& ACours) {
  // The weeks of the resource's relations in the course (all of them for a resource of several).
  const uint64_t d = R.Semaines & ASemainesParcours & TypeDomaine::Masque;
  if (d == 0) return;
  // Only a child within its father's mask is shifted by its place; a child computed by itself
  // starts at offset 0.
  const uint32_t debut = FCoursPere && ACours.Parente == TypeParenteCours::CoursFils ? ACours.Place : 0;
  // The end is cut at the mask's duration. In a father of 4, a child of duration 2 at place 3
  // fills offset 3 only. In a single-place mask, a child at place 2 gives an empty range and adds
  // nothing.
  const uint32_t fin = std::min(debut + ACours.Duree, FDuree);
  FSemainesEcrites |= d;
  if (FNoRessourceApres == 0 || RessourceContient(FBase, FGenreRessourceApres, FNoRessourceApres, R.Genre, R.Numero))
    for (uint32_t k = debut; k < fin; ++k) {
      TypeSemainesMasque& necessaires = FTable[k].NombreNecessairesALaPlace;
      PourChaqueBit(d, [&](int w) { Incrementer(necessaires[w - 1], 1); });
    }
  // This filter comes after the count above, so a resource unrelated to the "before" one can still
  // raise the needed occurrences while leaving the offset's domain, course, weight and duration
  // untouched.
  if (FNoRessourceAvant != 0 &&
      !RessourcesEnRelation(FBase, FGenreRessourceAvant, FNoRessourceAvant, R.Genre, R.Numero))
    return;
  const uint32_t poids =
      R.Genre == G::Classe || R.Genre == G::PartieDivision ? Poids(R, ANumeroCours, FNoRessourceApres == 0) : 0;
  // In NumeroCoursALaPlace 0 means that no course is there, so course 0 cannot be entered.
  if (ANumeroCours == 0) return;
  for (uint32_t k = debut; k < fin; ++k) AjouterSurPlace(d, k, static_cast<int32_t>(ANumeroCours), poids);
}

uint32_t TMasqueCours::Poids(const TypeRessourceMasque& ARessource, uint32_t ANumeroCours, bool AStocker) {
  if (!FMemoire) return PoidsCours(FBase, ARessource.Genre, ARessource.Numero, ANumeroCours, AStocker);
  if (const TMemoireMasques::TypeEntree* entree = FMemoire->EntreeLue(ANumeroCours))
    for (const TMemoireMasques::TypePoidsLu& lu : entree->Poids)
      if (lu.Numero == ARessource.Numero && lu.Genre == ARessource.Genre && lu.Stocker == AStocker) return lu.Poids;
  // The weight is computed before the entry is taken, so no reference into the memory is held
  // during the call. AStocker is part of what identifies a stored weight, as it is an argument of
  // PoidsCours.
  const uint32_t poids = PoidsCours(FBase, ARessource.Genre, ARessource.Numero, ANumeroCours, AStocker);
  FMemoire->Entree(ANumeroCours).Poids.push_back({ARessource.Genre, ARessource.Numero, AStocker, poids});
  return poids;
}

void TMasqueCours::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, uint32_t APoids) {
  const uint64_t d = (ADomaine * Annee()).ValeurMasquee();
  // The offset is checked against the duration because AjouterSurPlace indexes the table directly.
  // The weeks are not limited to FDomaine here.
  if (ANumeroCours == 0 || d == 0 || APlace >= FDuree) return;
  AjouterSurPlace(d, APlace, static_cast<int32_t>(ANumeroCours), APoids);
}

void TMasqueCours::AjouterSurPlace(uint64_t ASemaines, uint32_t APlace, int32_t ANumeroCours, uint32_t APoids) {
  FAPublier = true;
  FSemainesEcrites |= ASemaines;
  TypeMasqueALaPlace& place = FTable[APlace];
  // Read before the offset's domain is widened below; afterwards no week would look new and the
  // durations would stop counting.
  const uint64_t dejaLa = place.DomaineALaPlace.ValeurMasquee();
  // The duration counts an offset once per week, while the weight is added at every call. A course
  // of duration 2 with two classes of weight 3 gives a duration of 2 and a weight of 12 in each of
  // its weeks.
  PourChaqueBit(ASemaines & ~dejaLa, [&](int w) { Incrementer(FDurees[w - 1], 1); });
  if (APoids != 0) PourChaqueBit(ASemaines, [&](int w) { Incrementer(FPoids[w - 1], static_cast<int32_t>(APoids)); });
  place.DomaineALaPlace = place.DomaineALaPlace + TypeDomaine::DepuisValeur(ASemaines);
  // Another course at the offset on the weeks (as its smallest or largest value there shows it): each of
  // those weeks holding one then holds several. Weeks new at the offset hold no course yet.
  TypeSemainesMasque& numeros = place.NumeroCoursALaPlace;
  bool autre = false;
  if ((ASemaines & dejaLa) != 0) {
    int32_t bas = EntierPlusInfini, haut = EntierMoinsInfini;
    PourChaqueBit(ASemaines, [&](int w) {
      bas = std::min(bas, numeros[w - 1]);
      haut = std::max(haut, numeros[w - 1]);
    });
    autre = (haut != 0 && haut != ANumeroCours) || (bas != 0 && bas != ANumeroCours);
  }
  const auto offset = static_cast<int32_t>(APlace);
  PourChaqueBit(ASemaines, [&](int w) {
    const int32_t v = numeros[w - 1];
    // A further resource of the same course finds its own number and leaves it in place. A week
    // marked PlusieursCours stays so: that value is the largest integer, so it becomes the highest
    // one found and differs from the course entered.
    numeros[w - 1] = autre && v != 0 && v != ANumeroCours ? PlusieursCours : ANumeroCours;
    FDebuts[w - 1] = std::min(FDebuts[w - 1], offset);
    FFins[w - 1] = std::max(FFins[w - 1], offset);
  });
}

void TMasqueCours::PublierTout() const {
  FPoidsHebdomadaires.AffecterTout(FPoids);
  FDureesHebdomadaires.AffecterTout(FDurees);
  FPlacesDebut.AffecterTout(FDebuts);
  FPlacesFin.AffecterTout(FFins);
  // One flag covers the four arrays, so they are always copied together. A reference obtained
  // earlier shows the old values after a change, until one of the four accessors is called again.
  FAPublier = false;
}

TypeDomaine TMasqueCours::GetDomaine(uint32_t APlace) const {
  // The limit is the duration and not the capacity: the table may hold more entries than are in
  // use, or not exist at all when the duration is 0.
  return APlace < FDuree ? FTable[APlace].DomaineALaPlace : TypeDomaine();
}

uint32_t TMasqueCours::GetNombreNecessairesHebdomadaire(int ASemaine, uint32_t APlace) const {
  return APlace < FDuree ? static_cast<uint32_t>(ValeurSemaine(FTable[APlace].NombreNecessairesALaPlace, ASemaine)) : 0;
}

uint32_t TMasqueCours::GetNombreNecessaires(const TypeDomaine& ADomaine, uint32_t APlace) const {
  if (APlace >= FDuree || (ADomaine * Annee()).EstVide()) return 0;
  return static_cast<uint32_t>(Maximum(FTable[APlace].NombreNecessairesALaPlace, ADomaine));
}

uint32_t TMasqueCours::GetNumeroCoursHebdomadaire(int ASemaine, uint32_t APlace) const {
  return APlace < FDuree ? static_cast<uint32_t>(ValeurSemaine(FTable[APlace].NumeroCoursALaPlace, ASemaine)) : 0;
}

uint32_t TMasqueCours::GetNumeroCours(const TypeDomaine& ADomaine, uint32_t APlace) const {
  if (APlace >= FDuree || (ADomaine * Annee()).EstVide()) return 0;
  // The largest number wins. Course 12 in one week and 30 in another give 30, not PlusieursCours;
  // that value comes back only if some single week is shared.
  return static_cast<uint32_t>(Maximum(FTable[APlace].NumeroCoursALaPlace, ADomaine));
}

bool TMasqueCours::EstVide() const {
  // Only the offsets' domains count here, so a mask that has needed occurrences but no resource
  // accepted by the "before" filter is empty.
  for (uint32_t k = 0; k < FDuree; ++k)
    if (!(FTable[k].DomaineALaPlace * Annee()).EstVide()) return false;
  return true;
}

EnsemblePlacesJour TMasqueCours::MasqueHebdomadaire(int ASemaine, uint32_t APremierePlace) const {
  EnsemblePlacesJour places;
  for (uint32_t k = 0; k < FDuree; ++k)
    if (FTable[k].DomaineALaPlace.Contient(ASemaine)) places.Inclure(APremierePlace + k);
  return places;
}

std::string TMasqueCours::InfosDebug(const TypeDomaine& ADomaine, const std::string& ATitre) const {
  // Weeks entered through Ajouter outside FDomaine are not shown in the table.
  const TypeDomaine semaines = ADomaine * FDomaine * Annee();
  std::string texte = ATitre;
  if (!ATitre.empty()) texte += "\r\n";
  char tampon[32];
  // Six blanks match the width of the "%3d : " that opens each row, so the week numbers stand
  // above their columns. A course number of more than four digits, PlusieursCours included, shifts
  // the rest of its row.
  std::snprintf(tampon, sizeof tampon, "%6s", "");
  texte += tampon;
  PourChaqueSemaine(semaines, [&](int w) {
    std::snprintf(tampon, sizeof tampon, "%4d ", w);
    texte += tampon;
  });
  for (uint32_t k = 0; k < FDuree; ++k) {
    std::snprintf(tampon, sizeof tampon, "\r\n%3d : ", static_cast<int>(k));
    texte += tampon;
    PourChaqueSemaine(semaines, [&](int w) {
      std::snprintf(tampon, sizeof tampon, "%4d ", ValeurSemaine(FTable[k].NumeroCoursALaPlace, w));
      texte += tampon;
    });
  }
  return texte;
}

}  // namespace nv
