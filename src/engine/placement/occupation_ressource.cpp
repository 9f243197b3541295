// The engine's picture of one resource over the weeks and days, and the day record's reads.
#include "engine/placement/occupation_ressource.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/placement/cousins.h"
#include "engine/placement/types_moteur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {
constexpr size_t Matin = static_cast<size_t>(TypeZoneJournee::ZMatin);
constexpr size_t DemiPension = static_cast<size_t>(TypeZoneJournee::ZDemiPension);
constexpr size_t ApresMidi = static_cast<size_t>(TypeZoneJournee::ZApresMidi);
// Every week 1..52 as bits 1..52.
constexpr uint64_t ToutesLesSemaines = ((uint64_t{1} << TypeDomaine::SemaineMax) - 1) << 1;

// The zones of the day a course touches, counted; then the isolated courses, zone by zone in their order
// (a course at lunch ends both).
struct TypeZonesTouchees {
  bool Matin, DemiPension, ApresMidi, Courte;

  // Those of a course from place s to place e of its day.
  static TypeZonesTouchees DeCours(const TypeGrilleOccupation& AGrille, uint32_t s, uint32_t e) {
    const uint32_t debutDP = AGrille.DebutDemiPension, finDP = AGrille.FinDemiPension;
    const bool matin = debutDP > s, apresMidi = finDP <= e;
    return {matin, (matin && debutDP <= e) || (apresMidi && finDP > s) || (!matin && !apresMidi), apresMidi,
            e - s + 1 < 2 * AGrille.PlacesParSequence};
  }

  void Compter(TypeOccupationParJour& AJour) const {
    AJour.NBCours[nv::Matin] += Matin ? 1 : 0;
    AJour.NBCours[nv::DemiPension] += DemiPension ? 1 : 0;
    AJour.NBCours[nv::ApresMidi] += ApresMidi ? 1 : 0;
  }
  void Ajouter(TypeOccupationParJour& AJour) const {
    Compter(AJour);
    const auto isole = [&](size_t AZone) {
      return AJour.NBCours[AZone] == 1 && AJour.NBCours[nv::DemiPension] == 0 && Courte;
    };
    if (Matin) AJour.CoursIsole[nv::Matin] = isole(nv::Matin);
    if (DemiPension) {
      AJour.CoursIsole[nv::Matin] = false;
      AJour.CoursIsole[nv::ApresMidi] = false;
    } else if (ApresMidi) {
      AJour.CoursIsole[nv::ApresMidi] = isole(nv::ApresMidi);
    }
  }
};

// The score of a course's places on a day, for each of its weeks: 4 a softly unavailable place, else 1 a
// wished place, else 2.
uint32_t Score(uint32_t APlaces, uint32_t ASouples, uint32_t AVoeux) {
  return 4 * ASouples + AVoeux + 2 * (APlaces - ASouples - AVoeux);
}

// A course added within the first 64 places of its day: what it changes in a record that one or more
// weeks hold, and in the totals (when Decompter, once for each of those weeks).
struct TypeAjoutPremierMot {
  TypeZonesTouchees Zones;
  bool JourRepas;  // a half-board day, whose meal window a day worked morning and afternoon takes
  bool Decompter;
  uint32_t Longueur;
  uint64_t Places;    // scored: the course's first place and the next ones over its length
  uint64_t Occupees;  // from its first place to its last
  uint64_t MotRepas;  // the meal window

  void Ajouter(TypeOccupationParJour& j, uint32_t ASemaines, uint32_t& ADuree, uint32_t& AScore) const {
    if (Decompter) {
      ADuree += ASemaines * Longueur;
      const uint64_t souples = Places & j.IndispoSouple.Mot(0);
      AScore +=
          ASemaines * Score(Longueur, static_cast<uint32_t>(TypeMotsPlaces::NombreBitsEpars(souples)),
                            static_cast<uint32_t>(TypeMotsPlaces::NombreBitsEpars(Places & j.Voeu.Mot(0) & ~souples)));
      Zones.Ajouter(j);
    } else {
      Zones.Compter(j);
    }
    j.PlacesOccupees.FixerMot(0, j.PlacesOccupees.Mot(0) | Occupees);
    if (JourRepas && j.NBCours[nv::Matin] > 0 && j.NBCours[nv::ApresMidi] > 0) {
      j.Indisponible.FixerMot(0, j.Indisponible.Mot(0) | MotRepas);
      j.Voeu.FixerMot(0, j.Voeu.Mot(0) & ~MotRepas);
    }
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Sets of places

void EnsemblePlacesJour::InclureIntervalle(uint32_t APremiere, uint32_t ADerniere) {
  for (uint32_t p = APremiere; p <= ADerniere && p < 256; ++p) Inclure(p);
}

bool EnsemblePlacesJour::EstVide() const { return TypeMotsPlaces(*this).EstVide(); }

int32_t EnsemblePlacesJour::Nombre() const {
  int32_t n = 0;
  for (uint8_t o : Octets) n += std::popcount(o);
  return n;
}

int32_t EnsemblePlacesJour::Premiere() const {
  const int32_t p = TypeMotsPlaces(*this).Suivante<true>(0, 256);
  return p == 256 ? -1 : p;
}

int32_t EnsemblePlacesJour::Derniere() const { return TypeMotsPlaces(*this).Precedente<true>(255); }

EnsemblePlacesJour operator+(EnsemblePlacesJour a, const EnsemblePlacesJour& b) {
  a.Unir(b);
  return a;
}

// ---------------------------------------------------------------------------------------------------
// The grid and its zones

TypeGrilleOccupation TypeGrilleOccupation::DeParametres(const TParametresGrille& AGrille) {
  TypeGrilleOccupation g;
  g.PlacesParJour = AGrille.PlacesParJour();
  g.PlacesParSequence = AGrille.PlacesParSequence();
  g.DemiPensionActive = AGrille.DemiPension().FActivation;
  g.DebutDemiPension = AGrille.DemiPension().FDebutDemiPension;
  g.FinDemiPension = AGrille.DemiPension().FFinDemiPension;
  g.JoursDemiPension = AGrille.JoursConcernesDemiPension();
  return g;
}

TypePlacesZone TypePlacesZone::DeGrille(const TypeGrilleOccupation& AGrille) {
  TypePlacesZone z;
  z.Debut[Matin] = 0;
  z.Fin[Matin] = AGrille.DebutDemiPension == 0 ? 0 : AGrille.DebutDemiPension - 1;
  z.Debut[DemiPension] = AGrille.DebutDemiPension;
  z.Fin[DemiPension] = AGrille.FinDemiPension == 0 ? AGrille.DebutDemiPension : AGrille.FinDemiPension - 1;
  z.Debut[ApresMidi] = AGrille.FinDemiPension;
  z.Fin[ApresMidi] = AGrille.PlacesParJour;
  return z;
}

// ---------------------------------------------------------------------------------------------------
// The occupation

TOccupationRessource::TOccupationRessource(const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource) {
  // Every day's first record is empty already (its members' initialisers): only its weeks to give, and the
  // clearing of Reprendre has nothing left to do.
  for (TypeVarianteJour& premiere : FPremieres) premiere.Semaines = ToutesLesSemaines;
  Reprendre(AGrille, ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource);
}

void TOccupationRessource::Reprendre(const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces,
                                     const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                     uint32_t ANumeroRessource) {
  FGrille = AGrille;
  FNumeroRessource = ANumeroRessource;
  FGenreRessource = AGenreRessource;
  FDomaineEvaluation = ADomaineEvaluation * TypeDomaine::DomainePlein();
  FNombrePlaces = ANombrePlaces;
  FPlacesZones = TypePlacesZone::DeGrille(AGrille);
  FRepas = {};
  if (AGrille.FinDemiPension > AGrille.DebutDemiPension)
    FRepas.InclureIntervalle(AGrille.DebutDemiPension, AGrille.FinDemiPension - 1);
  FRepasDansPremierMot = (FRepas.Mot(1) | FRepas.Mot(2) | FRepas.Mot(3)) == 0;
  FJoursRepas = 0;
  if (AGrille.DemiPensionActive && AGrille.FinDemiPension > 0)
    for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
      if (AGrille.JoursDemiPension[d]) FJoursRepas = static_cast<EnsembleJours>(FJoursRepas | 1u << d);
  FInverseJour = AGrille.PlacesParJour == 0 || AGrille.PlacesParJour >= 65536
                     ? 0
                     : ((uint64_t{1} << 32) + AGrille.PlacesParJour - 1) / AGrille.PlacesParJour;
  FAvecIndispoSouples = false;
  FDureeCoursRecenses = 0;
  FScorePlacesCours = 0;
  ViderJours();
}

TOccupationRessource::TOccupationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : TOccupationRessource(ABase.FParametresGrille ? TypeGrilleOccupation::DeParametres(*ABase.FParametresGrille)
                                                   : TypeGrilleOccupation{},
                           ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource) {
  LireRessource(ABase, AGenreRessource, ANumeroRessource);
}

void TOccupationRessource::LireRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                         uint32_t ANumeroRessource) {
  TypeGenreRessource genre = AGenreRessource;
  uint32_t numero = ANumeroRessource;
  if (numero == 0)
    if (TXiClientServeur_* table = ABase.TableDuGenreRessource(genre)) numero = table->NumArticleCourant();
  if (genre == TypeGenreRessource::PartieDivision && numero != 0) {
    genre = TypeGenreRessource::Classe;
    numero = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(numero);
  }
  // The picture is new or taken up again (Reprendre), its days clear already.
  Designer(genre, numero);
  if (numero == 0) return;
  AjouterIndisponibilitesRessource(ABase);

  // One addition per course, with the weeks of all its relations with the resource (two for a teacher
  // of two occurrences) that meet the evaluation weeks, in the order of the resource's relations. The
  // relations are read in place in their index: no table is moved, no list is made.
  const uint64_t evaluation = FDomaineEvaluation.ValeurMasquee();
  if (evaluation == 0) return;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TXiCours& tableCours = *ABase.FCours;
  // The index orders a resource's relations by course: those of one course follow one another, and the
  // course met is added once the next one comes (a course not normal is not kept).
  uint32_t numeroLu = 0;
  const TypeCours* lu = nullptr;
  TypeDomaine semainesLues;
  const auto ajouterLu = [&] {
    if (!lu || lu->Parente == TypeParenteCours::CoursPere ||
        (lu->Etat != TypeEtatCours::Impose && lu->Etat != TypeEtatCours::Pose))
      return;
    const uint32_t place = tableCours.PlaceVraie(*lu);
    AjouterOccupation(place, place + lu->Duree - 1, FDomaineEvaluation * semainesLues * lu->DomaineCours);
  };
  TypeRelationCoursRessource masque{};
  masque.GenreRessource = genre;
  masque.NumeroRessource = numero;
  for (uint32_t n : relations.FIndexParRessourceEtCours->NumerosEgaux(&masque, 2)) {
    const auto* relation = relations.GetArticle(n);
    if (!relation) continue;
    const TypeRelationCoursRessource& r = relation->FContenu;
    if ((r.DomaineRelation.ValeurMasquee() & evaluation) == 0) continue;
    const uint32_t cours = r.NumeroCours;
    if (lu && numeroLu == cours) {
      semainesLues = semainesLues + r.DomaineRelation;
      continue;
    }
    ajouterLu();
    const auto* article = tableCours.GetArticle(cours);
    const bool normal = article && article->FContenu.StatutCours == TypeStatutCours::EnseignementNormal;
    numeroLu = cours;
    lu = normal ? &article->FContenu : nullptr;
    semainesLues = r.DomaineRelation;
  }
  ajouterLu();
}

void TOccupationRessource::AjouterIndisponibilitesRessource(TBaseXiZYV& ABase) {
  if (FNumeroRessource == 0 || !ABase.FDisponibilite) return;
  // The article whose availabilities apply: a part's class, a room's outermost group; a group has none.
  TypeGenreArticleDispo genreArticle;
  uint32_t article = FNumeroRessource;
  switch (FGenreRessource) {
    case TypeGenreRessource::Groupe: return;
    case TypeGenreRessource::PartieDivision:
      genreArticle = TypeGenreArticleDispo::GA_Classe;
      article = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(FNumeroRessource);
      break;
    case TypeGenreRessource::Salle: {
      genreArticle = TypeGenreArticleDispo::GA_Salle;
      const uint32_t racine = ABase.FRelationSalles->NumeroGroupeDeSallesRacine(FNumeroRessource);
      if (racine != 0) article = racine;
      break;
    }
    default: genreArticle = GenreArticleDispoDeGenreRessource(FGenreRessource);
  }
  // The wishes, the soft and the hard unavailabilities in turn, each in the table's order: the index
  // holds the article's availabilities by genre of availability, in that order, and is read in place.
  TXiDisponibilite& disponibilites = *ABase.FDisponibilite;
  TypeDisponibilite masque{};
  masque.GenreArticle = genreArticle;
  masque.NumeroArticle = article;
  for (uint32_t n : disponibilites.FIndexParArticleEtGenreDispo->NumerosEgaux(&masque, 2)) {
    const auto* a = disponibilites.GetArticle(n);
    if (!a || (a->FContenu.DomaineDisponibilite * FDomaineEvaluation).EstVide()) continue;
    const TypeDisponibilite& d = a->FContenu;
    switch (d.GenreDisponibilite) {
      case TypeGenreDisponibilite::GD_Voeu: AjouterVoeu(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite); break;
      case TypeGenreDisponibilite::GD_IndisponibiliteSouple:
        AjouterIndisponibiliteSouple(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        break;
      case TypeGenreDisponibilite::GD_IndisponibiliteDure:
        AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        break;
      default: break;
    }
  }
}

void TOccupationRessource::AjouterOccupationDesCoursDeRelation(TBaseXiZYV& ABase,
                                                               std::span<const uint32_t> ARelations) {
  for (uint32_t numeroRelation : ARelations) {
    const auto* relation = ABase.FRelationCoursRessource->GetArticle(numeroRelation);
    if (!relation) continue;
    const auto* article = ABase.FCours->GetArticle(relation->FContenu.NumeroCours);
    if (!article) continue;
    const TypeCours& c = article->FContenu;
    if (c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal ||
        (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
      continue;
    const uint32_t place = ABase.FCours->PlaceVraie(c);
    AjouterOccupation(place, place + c.Duree - 1,
                      FDomaineEvaluation * relation->FContenu.DomaineRelation * c.DomaineCours);
  }
}

void TOccupationRessource::AjouterOccupationDesCoursCousins(TBaseXiZYV& ABase) {
  if (FNumeroRessource == 0) return;
  const TCardinalDynArray relations =
      CousinsDeRessourceEnTableau(ABase, FGenreRessource, FNumeroRessource, {TypeStatutCours::EnseignementNormal},
                                  FDomaineEvaluation, TFiltreCousin::FiltreNonPerePlace, nullptr, true, false);
  AjouterOccupationDesCoursDeRelation(ABase, relations);
}

void TOccupationRessource::ViderJours() {
  // A day of one record has every week on it (FVarianteDeSemaine 0 for the day): only its record to clear,
  // when it was changed.
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d) {
    const bool autres = FNombreAutres[d] != 0;
    const bool premierChange = (FJoursPremierChange >> d & 1) != 0;
    if (!autres && !premierChange) continue;
    // The weeks of a day that had several records point back to the first when next read.
    if (autres) FJoursAIndexer = static_cast<EnsembleJours>(FJoursAIndexer | 1u << d);
    FNombreAutres[d] = 0;
    FPremieres[d] = {TypeOccupationParJour{}, ToutesLesSemaines};
  }
  FAutres.clear();
  FJoursPremierChange = 0;
}

void TOccupationRessource::IndexerJour(uint32_t AJour) const {
  for (size_t v = 0, n = NombreVariantesJour(AJour); v < n; ++v)
    for (uint64_t r = VarianteDe(AJour, v).Semaines & ToutesLesSemaines; r != 0; r &= r - 1)
      FVarianteDeSemaine[std::countr_zero(r) - 1][AJour] = static_cast<uint8_t>(v);
  FJoursAIndexer = static_cast<EnsembleJours>(FJoursAIndexer & ~(1u << AJour));
}

void TOccupationRessource::Garder(TEtat& AEtat) const {
  // The weeks' records written first: a picture given back needs not write them again.
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
    if ((FJoursAIndexer >> d & 1) != 0) IndexerJour(d);
  AEtat.FPremieres = FPremieres;
  AEtat.FAutres = FAutres;
  AEtat.FNombreAutres = FNombreAutres;
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
    std::copy_n(FRangsAutres[d].begin(), FNombreAutres[d], AEtat.FRangsAutres[d].begin());
  AEtat.FVarianteDeSemaine = FVarianteDeSemaine;
  AEtat.FJoursAIndexer = FJoursAIndexer;
  AEtat.FJoursPremierChange = FJoursPremierChange;
  AEtat.FAvecIndispoSouples = FAvecIndispoSouples;
  AEtat.FDureeCoursRecenses = FDureeCoursRecenses;
  AEtat.FScorePlacesCours = FScorePlacesCours;
}

void TOccupationRessource::Rendre(const TEtat& AEtat) {
  FPremieres = AEtat.FPremieres;
  FAutres = AEtat.FAutres;
  FNombreAutres = AEtat.FNombreAutres;
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
    std::copy_n(AEtat.FRangsAutres[d].begin(), FNombreAutres[d], FRangsAutres[d].begin());
  FVarianteDeSemaine = AEtat.FVarianteDeSemaine;
  FJoursAIndexer = AEtat.FJoursAIndexer;
  FJoursPremierChange = AEtat.FJoursPremierChange;
  FAvecIndispoSouples = AEtat.FAvecIndispoSouples;
  FDureeCoursRecenses = AEtat.FDureeCoursRecenses;
  FScorePlacesCours = AEtat.FScorePlacesCours;
}

void TOccupationRessource::Initialiser(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  ViderJours();
  Designer(AGenreRessource, ANumeroRessource);
}

void TOccupationRessource::Designer(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  FGenreRessource = AGenreRessource;
  FNumeroRessource = ANumeroRessource;
  FAvecIndispoSouples = true;
}

TypeOccupationParJour& TOccupationRessource::Separer(uint32_t AJour, size_t AVariante, uint64_t AGroupe) {
  TypeVarianteJour& lue = VarianteDe(AJour, AVariante);
  lue.Semaines &= ~AGroupe;
  const TypeVarianteJour copie{lue.Jour, AGroupe};
  // Room at once for a few days' splits.
  if (FAutres.capacity() == 0) FAutres.reserve(2 * NombreJoursHebdo);
  FRangsAutres[AJour][FNombreAutres[AJour]++] = static_cast<uint16_t>(FAutres.size());
  FAutres.push_back(copie);
  FJoursAIndexer = static_cast<EnsembleJours>(FJoursAIndexer | 1u << AJour);
  return FAutres.back().Jour;
}

template <class F>
void TOccupationRessource::ModifierJour(const TypeDomaine& ASemaines, uint32_t AJour, F&& AModifier) {
  uint64_t restantes = ASemaines.ValeurMasquee() & ToutesLesSemaines;
  // The records made here come after those already there: each group is met once.
  for (size_t variante = 0, fin = NombreVariantesJour(AJour); variante < fin && restantes != 0; ++variante) {
    TypeVarianteJour& lue = VarianteDe(AJour, variante);
    const uint64_t groupe = lue.Semaines & restantes;
    if (groupe == 0) continue;
    restantes &= ~groupe;
    const auto semaines = static_cast<uint8_t>(TypeMotsPlaces::NombreBits(groupe));
    // A record all of whose weeks change is changed in place (the first one too: a day whose every week
    // takes the same course keeps one record, and its weeks need not be told).
    TypeOccupationParJour* jour = &lue.Jour;
    if (lue.Semaines != groupe)
      jour = &Separer(AJour, variante, groupe);
    else if (variante == 0)
      FJoursPremierChange = static_cast<EnsembleJours>(FJoursPremierChange | 1u << AJour);
    AModifier(*jour, semaines);
  }
}

void TOccupationRessource::AjouterPlaces(EnsemblePlacesJour TypeOccupationParJour::*AEnsemble, uint32_t APremiere,
                                         uint32_t ADerniere, const TypeDomaine& ASemaines) {
  const TypeDomaine semaines = ASemaines * FDomaineEvaluation;
  const uint32_t ppj = FGrille.PlacesParJour;
  if (semaines.EstVide() || ADerniere < APremiere || ppj == 0) return;
  // A day's places at once, as the words they lie in (those past 255 in no set).
  for (uint32_t p = APremiere; p <= ADerniere;) {
    const uint32_t jour = JourDePlace(p);
    if (jour >= NombreJoursHebdo) break;
    const uint32_t fin = std::min(ADerniere, (jour + 1) * ppj - 1);
    const auto premiere = static_cast<int32_t>(p - jour * ppj);
    const auto derniere = static_cast<int32_t>(std::min<uint32_t>(fin - jour * ppj, 255));
    if (premiere <= derniere) {
      const int32_t premierMot = premiere >> 6, dernierMot = derniere >> 6;
      if (premierMot == dernierMot) {
        const uint64_t mot = TypeMotsPlaces::MotIntervalle(premierMot, premiere, derniere);
        // Every week of a day of one record: changed in place.
        if (semaines.ValeurMasquee() == ToutesLesSemaines && FPremieres[jour].Semaines == ToutesLesSemaines) {
          FJoursPremierChange = static_cast<EnsembleJours>(FJoursPremierChange | 1u << jour);
          EnsemblePlacesJour& e = FPremieres[jour].Jour.*AEnsemble;
          e.FixerMot(premierMot, e.Mot(premierMot) | mot);
          p = fin + 1;
          continue;
        }
        ModifierJour(semaines, jour, [&](TypeOccupationParJour& AJour, uint8_t) {
          EnsemblePlacesJour& e = AJour.*AEnsemble;
          e.FixerMot(premierMot, e.Mot(premierMot) | mot);
        });
      } else {
        ModifierJour(semaines, jour, [&](TypeOccupationParJour& AJour, uint8_t) {
          EnsemblePlacesJour& e = AJour.*AEnsemble;
          for (int32_t i = premierMot; i <= dernierMot; ++i)
            e.FixerMot(i, e.Mot(i) | TypeMotsPlaces::MotIntervalle(i, premiere, derniere));
        });
      }
    }
    p = fin + 1;
  }
}

void TOccupationRessource::AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::Voeu, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere,
                                                  const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::Indisponible, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere,
                                                        const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::IndispoSouple, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines) {
  const uint64_t semaines = ASemaines.ValeurMasquee() & FDomaineEvaluation.ValeurMasquee();
  const uint32_t ppj = FGrille.PlacesParJour;
  if (semaines == 0 || ppj == 0 || APlaceFin < APlaceDebut) return;
  const uint32_t jour = JourDePlace(APlaceDebut);
  if (jour >= NombreJoursHebdo) return;
  const uint32_t s = APlaceDebut - jour * ppj;
  const uint32_t longueur = APlaceFin - APlaceDebut + 1;
  // The most usual course: counted, on every week of a day whose every week holds one record, ending
  // on its day within its first 64 places, the meal window there too.
  TypeOccupationParJour& premier = FPremieres[jour].Jour;
  if (semaines == ToutesLesSemaines && FPremieres[jour].Semaines == ToutesLesSemaines && FDecompterCours &&
      FRepasDansPremierMot && uint64_t{s} + longueur <= std::min<uint32_t>(ppj, 64)) {
    FJoursPremierChange = static_cast<EnsembleJours>(FJoursPremierChange | 1u << jour);
    // Its places scored are those it occupies.
    const uint64_t places = (~uint64_t{0} >> (64 - longueur)) << s;
    const TypeAjoutPremierMot ajout{TypeZonesTouchees::DeCours(FGrille, s, s + longueur - 1),
                                    (FJoursRepas >> jour & 1) != 0,
                                    true,
                                    longueur,
                                    places,
                                    places,
                                    FRepas.Mot(0)};
    ajout.Ajouter(premier, TypeDomaine::SemaineMax, FDureeCoursRecenses, FScorePlacesCours);
    return;
  }
  // A course lies inside its day: its last place is its day's too, unless the caller gave another.
  const uint32_t e = APlaceFin - jour * ppj < ppj ? APlaceFin - jour * ppj : APlaceFin % ppj;

  if (uint64_t{s} + longueur > 64 || !FRepasDansPremierMot) {
    AjouterOccupationLongue(jour, s, e, longueur, TypeDomaine::DepuisValeur(semaines));
    return;
  }

  // The usual day: the places scored (s and the next ones over the course's length) and those occupied
  // lie in the first word of each set.
  const uint64_t places = (longueur == 64 ? ~uint64_t{0} : (uint64_t{1} << longueur) - 1) << s;
  const TypeAjoutPremierMot ajout{
      TypeZonesTouchees::DeCours(FGrille, s, e), (FJoursRepas >> jour & 1) != 0, FDecompterCours, longueur, places,
      // (the scored places when the course ends on its day)
      e == s + longueur - 1 ? places
                            : TypeMotsPlaces::MotIntervalle(0, static_cast<int32_t>(s), static_cast<int32_t>(e)),
      FRepas.Mot(0)};
  // A day of one record (every week holding it) taking the course on every week: changed in place.
  if (semaines == ToutesLesSemaines && FPremieres[jour].Semaines == ToutesLesSemaines) {
    FJoursPremierChange = static_cast<EnsembleJours>(FJoursPremierChange | 1u << jour);
    ajout.Ajouter(premier, TypeDomaine::SemaineMax, FDureeCoursRecenses, FScorePlacesCours);
    return;
  }
  ModifierJour(TypeDomaine::DepuisValeur(semaines), jour, [&](TypeOccupationParJour& j, uint8_t ASemaines) {
    ajout.Ajouter(j, ASemaines, FDureeCoursRecenses, FScorePlacesCours);
  });
}

void TOccupationRessource::AjouterOccupationLongue(uint32_t jour, uint32_t s, uint32_t e, uint32_t longueur,
                                                   const TypeDomaine& semaines) {
  const TypeZonesTouchees zones = TypeZonesTouchees::DeCours(FGrille, s, e);
  const bool jourRepas = (FJoursRepas >> jour & 1) != 0;
  const auto repas = [&](TypeOccupationParJour& j) {
    return jourRepas && j.NBCours[Matin] > 0 && j.NBCours[ApresMidi] > 0;
  };

  // The places scored, those past 255 in no set; the sets read and written by the words the places lie in.
  const auto debut = static_cast<int32_t>(std::min<uint32_t>(s, 256));
  const auto derniere = static_cast<int32_t>(std::min<uint64_t>(uint64_t{s} + longueur - 1, 255));
  const uint32_t dehors = s + longueur > 256 ? s + longueur - std::max<uint32_t>(s, 256) : 0;
  uint64_t places[4] = {};
  for (int32_t i = debut >> 6; i <= derniere >> 6 && debut <= derniere; ++i)
    places[i] = TypeMotsPlaces::MotIntervalle(i, debut, derniere);
  const uint32_t nombrePlaces = (debut <= derniere ? static_cast<uint32_t>(derniere - debut + 1) : 0) + dehors;
  const auto finOccupees = static_cast<int32_t>(std::min<uint32_t>(e, 255));

  ModifierJour(semaines, jour, [&](TypeOccupationParJour& j, uint8_t ASemaines) {
    FDureeCoursRecenses += ASemaines * longueur;
    uint32_t souples = 0, voeux = 0;
    for (int32_t i = debut >> 6; i <= derniere >> 6 && debut <= derniere; ++i) {
      const uint64_t souple = places[i] & j.IndispoSouple.Mot(i);
      souples += static_cast<uint32_t>(TypeMotsPlaces::NombreBitsEpars(souple));
      voeux += static_cast<uint32_t>(TypeMotsPlaces::NombreBitsEpars(places[i] & j.Voeu.Mot(i) & ~souple));
    }
    FScorePlacesCours += ASemaines * Score(nombrePlaces, souples, voeux);
    zones.Ajouter(j);
    for (int32_t i = debut >> 6; i <= finOccupees >> 6 && debut <= finOccupees; ++i)
      j.PlacesOccupees.FixerMot(i, j.PlacesOccupees.Mot(i) | TypeMotsPlaces::MotIntervalle(i, debut, finOccupees));
    if (repas(j)) {
      j.Indisponible.Unir(FRepas);
      j.Voeu.Retirer(FRepas);
    }
  });
}

TypeOccupationParJour TOccupationRessource::GetOccupationJour(int ASemaine, uint32_t AJour) const {
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax || AJour >= NombreJoursHebdo) return {};
  return JourLu(ASemaine, AJour);
}

TypeJoursParZone TOccupationRessource::OccupationHebdomadaireParZone(int ASemaine) const {
  TypeJoursParZone jours{};
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return jours;
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
    for (size_t z = 0; z < NombreZonesJournee; ++z)
      if (JourLu(ASemaine, d).NBCours[z] > 0) jours[z] = static_cast<EnsembleJours>(jours[z] | 1u << d);
  return jours;
}

TypeJoursParZone TOccupationRessource::OccupationHebdomadaireParZone(const TypeDomaine& ASemaines) const {
  TypeJoursParZone jours{};
  PourChaqueSemaine(ASemaines, [&](int w) {
    const TypeJoursParZone semaine = OccupationHebdomadaireParZone(w);
    for (size_t z = 0; z < NombreZonesJournee; ++z) jours[z] = static_cast<EnsembleJours>(jours[z] | semaine[z]);
  });
  return jours;
}

std::array<TypeJoursParZone, TypeDomaine::SemaineMax> TOccupationRessource::OccupationAnnuelleParZone(
    const TypeDomaine& ASemaines) const {
  std::array<TypeJoursParZone, TypeDomaine::SemaineMax> annee{};
  PourChaqueSemaine(ASemaines, [&](int w) { annee[w - 1] = OccupationHebdomadaireParZone(w); });
  return annee;
}

// ---------------------------------------------------------------------------------------------------
// The day record

bool ZoneOccupee(const TypeOccupationParJour& AJour, TypeZoneJournee AZone) {
  return AJour.NBCours[static_cast<size_t>(AZone)] > 0;
}

bool JourneeOccupee(const TypeOccupationParJour& AJour) { return !AJour.PlacesOccupees.EstVide(); }

int32_t NombreDemiJourneesLibres(const TypeOccupationParJour& AJour, bool AIgnorerMatin, bool AIgnorerApresMidi) {
  int32_t libres = 0;
  if (!AIgnorerMatin && AJour.NBCours[Matin] == 0) ++libres;
  if (!AIgnorerApresMidi && AJour.NBCours[ApresMidi] == 0) ++libres;
  if (libres == 2 && AJour.NBCours[DemiPension] > 0) libres = 1;
  return libres;
}

int32_t PlacesLibresDansZonesTravaillees(const TypeGrilleOccupation& AGrille, const TypeOccupationParJour& AJour) {
  const int32_t ppj = static_cast<int32_t>(AGrille.PlacesParJour);
  const int32_t debutDP = static_cast<int32_t>(AGrille.DebutDemiPension);
  const int32_t finDP = static_cast<int32_t>(AGrille.FinDemiPension);
  int32_t libres = ppj;
  if (AJour.NBCours[Matin] == 0) libres -= debutDP;
  if (AJour.NBCours[ApresMidi] == 0) libres -= ppj - finDP;
  if (AJour.NBCours[DemiPension] == 0) libres -= finDP - debutDP;
  const EnsemblePlacesJour prises = PlacesPrises(AJour);
  for (int32_t p = 0; p < 256; ++p) {
    if (!prises.Contient(static_cast<uint32_t>(p))) continue;
    const size_t zone = p < debutDP ? Matin : p < finDP ? DemiPension : ApresMidi;
    if (AJour.NBCours[zone] > 0) --libres;
  }
  return libres;
}

EnsemblePlacesJour PlacesPrises(const TypeOccupationParJour& AJour) {
  return AJour.Indisponible + AJour.PlacesOccupees;
}

}  // namespace nv
