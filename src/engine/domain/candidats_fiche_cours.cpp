/*
 * Chooses the resources offered in the selection table for a course sheet, a council session or a
 * group's components, and stores their lines. RemplirCandidatsFicheCours picks the path from the
 * work mode and the selection kind; outside council mode, RessourceEstLibre decides whether a
 * resource may be proposed. The context holds the table and the current kind, while the sheet
 * interface answers the questions about courses and resources. A class line has to be stored
 * before its partition and part lines, because they copy the category and level it was stored
 * under. Separately, AjouterEnleverPeriodeAuCours applies a click in the period lists to the
 * working domains.
 */
#include "engine/domain/candidats_fiche_cours.h"

#include <algorithm>
#include <utility>

#include "engine/domain/arbres_selection.h"
#include "engine/domain/editions_cours.h"
#include "kernel/index_xi.h"

namespace nv {
namespace {

using G = TypeGenreRessource;
using GS = TypeGenreSelection;

// Bit d stands for the diagnostic of rank d, so NombreDiagnostics must not exceed the 65 bits:
// std::bitset::set throws past the end.
std::bitset<65> EnBits(const TypeDiagnostics& ADiagnostics) {
  std::bitset<65> bits;
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (ADiagnostics.Contient(static_cast<TypeDiagnostic>(d))) bits.set(d);
  return bits;
}

// One answer per course, in the order of ACours; no course gives an empty list, which the group
// component path reads as free.
std::vector<TypeReponseCours> Reponses(IFicheCoursSelection& AFiche, const std::vector<uint32_t>& ACours, G AGenre,
                                       uint32_t ANumero, const TypeDomaine& ADomaine) {
  std::vector<TypeReponseCours> reponses;
  reponses.reserve(ACours.size());
  for (uint32_t cours : ACours) reponses.push_back(AFiche.TesterCours(cours, AGenre, ANumero, ADomaine));
  return reponses;
}

// The category and level the class line of a part was stored under (the sort panel may have given it one).
TypeSelection LigneStockee(TXiSelection& ATable, const TypeSelection& ALigne) {
  TypeSelection cle = ALigne;
  const uint32_t numero = ATable.Index2()->TrouverNumero_(&cle, 3);
  // When the lookup finds nothing the given line is returned, so the lines below it still get a
  // sort value and a level to build on.
  return numero != 0 ? ATable.Get(numero) : ALigne;
}

// CreerLigneSelection is the fallback for a line that AjouterLigneSelection answers false for.
void Stocker(TContexteSelection& AContexte, TBaseXiZYV& ABase, const TypeSelection& ALigne) {
  if (!AContexte.AjouterLigneSelection(ABase, ALigne)) AContexte.CreerLigneSelection(ALigne);
}

int32_t ValeurTri(IFicheCoursSelection& AFiche, G AGenre, uint32_t ANumero) {
  // Ranks are spaced by 100, so rank 1 gives 100 and rank 2 gives 200; a teacher with two
  // occurrences or more gets 150 whatever the rank, between those two.
  if (AGenre == G::Professeur && AFiche.NombreOccurrences(AGenre, ANumero) >= 2) return 150;
  return 100 * static_cast<int32_t>(AFiche.RangNom(AGenre, ANumero));
}

// The hidden line of a partition one level below its class's stored line, under its category.
TypeSelection LignePartition(IFicheCoursSelection& AFiche, const TypeSelection& AClasse, uint32_t APartition) {
  TypeSelection ligne;
  ligne.EstPartition = ligne.EstCalendrier = true;
  ligne.NumeroPointeur = APartition;
  ligne.RangCalendrier = AClasse.RangCalendrier;
  // The class's sort value is copied, not computed again, so the partition sorts with its class;
  // the partition's own rank then orders it among the others.
  ligne.ValeurTriRessource = AClasse.ValeurTriRessource;
  ligne.ValeurTriPartition = static_cast<int32_t>(AFiche.RangPartition(APartition));
  ligne.NomCategorie = AClasse.NomCategorie;
  ligne.ValeurCategorieSpeciale = AClasse.ValeurCategorieSpeciale;
  // Relative to the stored class line: a class at level 1 puts its partitions at 2 and their parts
  // at 3.
  ligne.Niveau = AClasse.Niveau + 1;
  return ligne;
}

// A part's line two levels below its class's, after its partition's.
void PlacerSousPartition(IFicheCoursSelection& AFiche, const TypeSelection& APartition, uint32_t APartie,
                         TypeSelection& ALigne) {
  // Only the identity, sort, category and level fields and the shown flag are overwritten; the
  // free and available flags, diagnostics, calendar rank and MEF conformity set by the caller stay
  // as they are.
  ALigne.EstPartition = false;
  ALigne.EstExtrait = false;
  ALigne.GenrePointeur = G::PartieDivision;
  ALigne.NumeroPointeur = APartie;
  ALigne.ValeurTriRessource = APartition.ValeurTriRessource;
  ALigne.ValeurTriPartition = APartition.ValeurTriPartition;
  ALigne.ValeurTriPartie = static_cast<int32_t>(AFiche.RangNom(G::PartieDivision, APartie));
  ALigne.NomCategorie = APartition.NomCategorie;
  ALigne.ValeurCategorieSpeciale = APartition.ValeurCategorieSpeciale;
  ALigne.Niveau = APartition.Niveau + 1;
}

// A part candidate inside its class: the class line (once), its partition's line and its own, hidden.
void AjouterPartieDansSaClasse(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche,
                               TypeSelection ALigne) {
  const uint32_t classe = AFiche.ClasseDePartie(ALigne.NumeroPointeur);
  TypeSelection ligneClasse;
  ligneClasse.GenrePointeur = G::Classe;
  ligneClasse.NumeroPointeur = classe;
  // The class line is neither marked free nor available here: it is stored to carry its parts,
  // which are the candidates.
  ligneClasse.EstClasse = ligneClasse.EstExtrait = ligneClasse.AvecPartition = true;
  ligneClasse.EstCalendrier = true;
  ligneClasse.RangCalendrier = ALigne.RangCalendrier;
  ligneClasse.ValeurTriRessource = 100 * static_cast<int32_t>(AFiche.RangNom(G::Classe, classe));
  // The caller derives a part's conformity from its class, so whichever part comes first gives the
  // class line the same value.
  ligneClasse.ConformeMEF = ALigne.ConformeMEF;
  TypeSelection cle = ligneClasse;
  // The second candidate part of a class finds the line stored by the first and does not add it
  // again.
  if (AContexte.Table().Index2()->TrouverNumero_(&cle, 3) == 0) Stocker(AContexte, ABase, ligneClasse);
  // Built from the class line as read back from the table, since the local copy lacks any category
  // and level given at storage.
  const TypeSelection partition = LignePartition(AFiche, LigneStockee(AContexte.Table(), ligneClasse),
                                                 AFiche.PartitionDePartie(ALigne.NumeroPointeur));
  AContexte.CreerLigneSelection(partition);
  PlacerSousPartition(AFiche, partition, ALigne.NumeroPointeur, ALigne);
  AContexte.CreerLigneSelection(ALigne);
}

// The council work mode's lines.
void RemplirModeConseil(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche, G AGenre) {
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(AContexte.GenreSelectionCourant);
  const uint32_t vide = AFiche.NumeroVide(AGenre);
  for (uint32_t numero : AFiche.Ressources(AGenre)) {
    if (numero == vide) continue;
    if (options.UniquementExtraits && !AFiche.EstExtrait(AGenre, numero)) continue;
    // Exactly one occurrence is required, so the value 150 of ValeurTri does not arise in this
    // mode.
    if (!AFiche.AdmisDansSessionConseil(AGenre, numero) || AFiche.NombreOccurrences(AGenre, numero) != 1) continue;
    TypeSelection ligne;
    ligne.GenrePointeur = AGenre;
    ligne.NumeroPointeur = numero;
    ligne.EstCalendrier = true;
    ligne.ValeurTriRessource = ValeurTri(AFiche, AGenre, numero);
    // The answer of LigneModeConseil decides whether the line is stored; RessourceEstLibre is not
    // consulted on this path.
    if (LigneModeConseil(AGenre, AFiche.OccupeParConseil(AGenre, numero), AFiche.OccupeParEnseignement(AGenre, numero),
                         ligne))
      Stocker(AContexte, ABase, ligne);
  }
}

}  // namespace

bool AdmisSelonPresences(uint32_t APresences, uint32_t AMaximum) {
  // Zero on either side admits the resource. With a maximum of 3, 2 presences are admitted and 3
  // are not.
  return APresences == 0 || AMaximum == 0 || APresences < AMaximum;
}

bool RessourceEstLibre(TContexteSelection& AContexte, IFicheCoursSelection& AFiche, TypeGenreRessource AGenre,
                       uint32_t ANumero, TypeDiagnostics& ADiagnostics) {
  // Emptied first, so no diagnostic of an earlier resource survives, even on the early returns.
  ADiagnostics = {};
  // This shortcut also skips the extraction filter at the end, so a resource that is not extracted
  // is free too.
  if (AContexte.IgnorerDiagRessourceLibre()) return true;
  const GS genre = AContexte.GenreSelectionCourant;
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(genre);
  bool libre = true;
  if (genre == GS::SelectionComposantes) {
    const std::vector<TypeReponseCours> reponses =
        Reponses(AFiche, AFiche.CoursDuGroupe(), AGenre, ANumero, TypeDomaine::DomainePlein());
    // A group without course leaves every component free.
    libre = reponses.empty() || RessourceLibrePourCours(genre, reponses, true, ADiagnostics);
  } else {
    switch (AFiche.ModeEdition()) {
      // In consultation the sole question is whether the course already holds the resource; no
      // diagnostic is produced.
      case ModeEditionCoursConsultation: libre = !AFiche.CoursContientRessource(AGenre, ANumero); break;
      case ModeEditionCoursListe: {
        const TypeDomaine domaine = AFiche.DomaineRessource(AGenre, ANumero);
        // A resource with no week to test is refused at once, without diagnostics, before the list
        // of courses is asked for.
        if (domaine.EstVide()) return false;
        const std::vector<TypeReponseCours> reponses =
            Reponses(AFiche, AFiche.CoursATester(AGenre, ANumero, domaine), AGenre, ANumero, domaine);
        libre = RessourceLibrePourCours(genre, reponses, options.TotalementLibre, ADiagnostics);
        break;
      }
      case ModeEditionCoursFiche:
      case ModeEditionCoursFicheAutre: {
        // The resource being replaced is handed to each conflict test along with the candidate;
        // the first section in conflict settles the answer.
        const TypeGenreRessourceEtNumero remplacee = AFiche.RessourceRemplacee();
        for (const TypeRubriqueRessource& rubrique : AFiche.Rubriques())
          if (RubriqueEnConflit(AFiche.Liens(), AGenre, ANumero, rubrique, remplacee.Genre, remplacee.Numero)) {
            libre = false;
            break;
          }
        break;
      }
      // Another edition mode adds no restriction: the resource stays free, subject to the
      // extraction filter below.
      default: break;
    }
  }
  // Applied last and only able to refuse, so a resource refused here may still have diagnostics
  // filled in.
  if (libre && options.UniquementExtraits && !AFiche.EstExtrait(AGenre, ANumero)) libre = false;
  return libre;
}

void RemplirCandidatsFicheCours(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche) {
  const GS genreSelection = AContexte.GenreSelectionCourant;
  const G genre = GenreSelectionRessource(genreSelection);
  // Tested before the selection kind, so council mode takes precedence even for the components of
  // a group.
  if (AContexte.ModeTravail == 6) {
    RemplirModeConseil(AContexte, ABase, AFiche, genre);
    AContexte.AjouterLigneAucun(ABase);
    return;
  }
  if (genreSelection == GS::SelectionComposantes) {
    RemplirComposantesGroupe(AContexte, ABase, AFiche);
    AContexte.AjouterLigneAucun(ABase);
    return;
  }
  // Called before the sheet is asked anything about the resources, and only on this path: the two
  // branches above return without it.
  AFiche.PreparerRemplissage();
  const uint32_t vide = AFiche.NumeroVide(genre);
  const int32_t mode = AFiche.ModeEdition();
  // The classes' conformity to the MEF of the course's subjects, with the kind's MEF box.
  const bool avecMEF =
      OptionsGenreSelection(genreSelection).AvecConformiteMEF && (genre == G::Classe || genre == G::PartieDivision);
  TDonneesConformiteMEFProduit produit(ABase);
  // The context's own data take precedence; the product's object is a local that must outlive this
  // reference, hence its declaration outside the loop.
  IDonneesConformiteMEF& donneesMEF = AContexte.DonneesConformiteMEF ? *AContexte.DonneesConformiteMEF : produit;
  const std::vector<uint32_t> matieres = avecMEF ? AFiche.MatieresDuCours() : std::vector<uint32_t>{};
  // Stays 0 for genres other than rooms and in consultation, where no capacity mark is set;
  // otherwise it is computed once for all the rooms.
  uint32_t besoin = 0;
  if (genre == G::Salle && mode != ModeEditionCoursConsultation) {
    const std::vector<TypeBesoinSalleCours> besoins = AFiche.BesoinsSalle();
    besoin = EffectifNecessaire(besoins);
  }
  for (uint32_t numero : AFiche.Ressources(genre)) {
    if (numero == vide) continue;
    if (genre == G::Groupe && AFiche.NombreComposantes(numero) == 0) continue;
    TypeDiagnostics diagnostics;
    if (!RessourceEstLibre(AContexte, AFiche, genre, numero, diagnostics)) continue;
    TypeSelection ligne;
    ligne.RangCalendrier = AFiche.RangCalendrier(genre, numero);
    // Teachers, rooms and consultation mode bypass the calendar check; for the other genres a
    // refused calendar drops the resource.
    ligne.EstCalendrier = genre == G::Professeur || genre == G::Salle || mode == ModeEditionCoursConsultation ||
                          AFiche.CalendrierAccepte(genre, numero);
    if (!ligne.EstCalendrier) continue;
    ligne.NbOccurencesLibres = 1;
    if (genre == G::Salle) {
      ligne.CouleurPourSite = AFiche.SiteImpossible(numero) ? 255 : 0;
      if (mode != ModeEditionCoursConsultation)
        ligne.ChampInteger = MarqueCapaciteSalle(AFiche.Capacite(numero), besoin);
      // Replaces the 1 set above by the room's real number of free occurrences; a room with none
      // left is not listed.
      ligne.NbOccurencesLibres = AFiche.OccurrencesLibresSalle(numero);
      if (ligne.NbOccurencesLibres == 0) continue;
    }
    // Without the MEF box each line counts as conforming, so the filter below does not concern it.
    ligne.ConformeMEF = TypeConformiteMEF::cfConforme;
    if (avecMEF) {
      // A part has no conformity of its own and is judged by its class.
      const uint32_t classe = genre == G::Classe ? numero : AFiche.ClasseDePartie(numero);
      ligne.ConformeMEF = ConformiteClasseMatieres(donneesMEF, classe, matieres);
      // Drops the undefined classes, those without MEF, as well as the non-conforming ones.
      if (AContexte.ConformesMEFSeulement && ligne.ConformeMEF != TypeConformiteMEF::cfConforme) continue;
    }
    ligne.EstLibre = ligne.EstDispo = true;
    ligne.EstClasse = genre == G::Classe;
    // Part lines start hidden, under a class line that is shown.
    ligne.EstExtrait = genre != G::PartieDivision;
    ligne.GenrePointeur = genre;
    ligne.NumeroPointeur = numero;
    ligne.Diagnostics = EnBits(diagnostics);
    ligne.ValeurTriRessource = ValeurTri(AFiche, genre, numero);
    ligne.NbOccurencesAAjouter = 1;
    // A part needs its class and partition lines around it, which also replace the sort value set
    // above; other genres are stored directly.
    if (genre == G::PartieDivision)
      AjouterPartieDansSaClasse(AContexte, ABase, AFiche, ligne);
    else
      Stocker(AContexte, ABase, ligne);
  }
  AContexte.AjouterLigneAucun(ABase);
}

void RemplirComposantesGroupe(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche) {
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(AContexte.GenreSelectionCourant);
  std::vector<uint32_t> classesPrises, partiesPrises;
  AFiche.RessourcesPrises(classesPrises, partiesPrises);
  auto prise = [](const std::vector<uint32_t>& APrises, uint32_t ANumero) {
    return std::ranges::find(APrises, ANumero) != APrises.end();
  };
  const uint32_t rangGroupe = AFiche.RangCalendrierGroupe();
  const uint32_t vide = AFiche.NumeroVide(G::Classe);
  for (uint32_t classe : AFiche.Ressources(G::Classe)) {
    if (classe == vide || prise(classesPrises, classe)) continue;
    if (options.UniquementExtraits && !AFiche.EstExtrait(G::Classe, classe)) continue;
    // The partitions with their parts neither taken nor unavailable.
    struct TPartition {
      uint32_t Numero;
      std::vector<std::pair<uint32_t, TypeDiagnostics>> Parties;
      bool AvecParties;
    };
    std::vector<TPartition> partitions;
    // Becomes true as soon as one part is taken or unavailable, which rules out proposing the
    // class as a whole.
    bool partieGenante = false;
    for (uint32_t partition : AFiche.PartitionsDeClasse(classe)) {
      TPartition p{partition, {}, false};
      for (uint32_t partie : AFiche.PartiesDePartition(partition)) {
        p.AvecParties = true;
        if (prise(partiesPrises, partie)) {
          partieGenante = true;
          continue;
        }
        TypeDiagnostics diagnostics;
        if (!RessourceEstLibre(AContexte, AFiche, G::PartieDivision, partie, diagnostics)) {
          partieGenante = true;
          continue;
        }
        p.Parties.emplace_back(partie, diagnostics);
      }
      partitions.push_back(std::move(p));
    }
    const bool avecPartitionLibre =
        std::ranges::any_of(partitions, [](const TPartition& P) { return !P.Parties.empty(); });
    TypeDiagnostics diagnostics;
    bool libre = false;
    // With one of two parts taken, the class is listed as not free, just to give access to the
    // other part; with no part left it is dropped. When no part is in the way, the class itself is
    // tested, and is kept if it is free or has a free part.
    if (partieGenante) {
      if (!avecPartitionLibre) continue;
    } else {
      libre = RessourceEstLibre(AContexte, AFiche, G::Classe, classe, diagnostics);
      if (!libre && !avecPartitionLibre) continue;
    }
    TypeSelection ligne;
    ligne.GenrePointeur = G::Classe;
    ligne.NumeroPointeur = classe;
    ligne.EstClasse = ligne.EstExtrait = true;
    ligne.EstLibre = ligne.EstDispo = libre;
    ligne.RangCalendrier = AFiche.RangCalendrier(G::Classe, classe);
    // A group of calendar rank 0 accepts all classes; one of rank 2 accepts only classes of rank
    // 2.
    ligne.EstCalendrier = rangGroupe == 0 || ligne.RangCalendrier == rangGroupe;
    ligne.Diagnostics = EnBits(diagnostics);
    ligne.ValeurTriRessource = 100 * static_cast<int32_t>(AFiche.RangNom(G::Classe, classe));
    ligne.ConformeMEF = TypeConformiteMEF::cfConforme;
    // Leaves before anything is stored, so the partitions and parts of a class on another calendar
    // are left out with it.
    if (!ligne.EstCalendrier) continue;
    Stocker(AContexte, ABase, ligne);
    const TypeSelection stockee = LigneStockee(AContexte.Table(), ligne);
    bool avecSousLignes = false;
    for (const TPartition& p : partitions) {
      // A partition whose parts are all taken or unavailable, or that has none, gets no line.
      if (p.Parties.empty()) continue;
      avecSousLignes = true;
      const TypeSelection lignePartition = LignePartition(AFiche, stockee, p.Numero);
      AContexte.CreerLigneSelection(lignePartition);
      for (const auto& [partie, diagnosticsPartie] : p.Parties) {
        TypeSelection lignePartie;
        // Only parts that passed RessourceEstLibre reach this list, so they are marked free
        // without another test.
        lignePartie.EstLibre = lignePartie.EstDispo = lignePartie.EstCalendrier = true;
        lignePartie.RangCalendrier = ligne.RangCalendrier;
        lignePartie.Diagnostics = EnBits(diagnosticsPartie);
        PlacerSousPartition(AFiche, lignePartition, partie, lignePartie);
        AContexte.CreerLigneSelection(lignePartie);
      }
    }
    // The class line was stored before its partitions were listed, so the flag is added
    // afterwards. The stored record is read back and modified, which keeps the category and level
    // the local line does not have.
    if (avecSousLignes) {
      const uint32_t numero = AContexte.Table().Index2()->TrouverNumero_(&ligne, 3);
      if (numero != 0) {
        TypeSelection avec = AContexte.Table().Get(numero);
        avec.AvecPartition = true;
        AContexte.Table().ModifierArticle(numero, avec);
      }
    }
  }
}

bool AjouterEnleverPeriodeAuCours(uint32_t ARang, const TypeListesPeriodesFiche& AListes,
                                  const TypeDomaine& ADomaineCourant, const TypeDomaine& ASemainesAnnee,
                                  std::array<TypeDomaine, 2>& ADomainesTravail) {
  const TypeClicPeriode clic =
      ClicListePeriodes(ARang, AListes.DeuxListes, static_cast<uint32_t>(AListes.Periodes[0].size()),
                        static_cast<uint32_t>(AListes.Periodes[1].size()), AListes.CalendrierSeul);
  // A click that falls on neither calendar returns false and leaves the working domains untouched.
  if (clic.Calendrier != 1 && clic.Calendrier != 2) return false;
  const size_t k = clic.Calendrier - 1;
  TypeDomaine semaines;
  // A negative period stands for the calendar's line as a whole: the weeks of the current domain
  // less those excluded for that calendar.
  if (clic.Periode < 0) {
    semaines = ADomaineCourant - AListes.SemainesExclues[k];
  } else {
    const auto periode = static_cast<size_t>(clic.Periode);
    if (periode >= AListes.Periodes[k].size()) return false;
    semaines = AListes.Periodes[k][periode];
  }
  // Without weeks there is nothing to toggle, and false tells the caller that no domain was
  // changed.
  if (semaines.EstVide()) return false;
  ADomainesTravail[k] = BasculerSemainesPeriode(ADomainesTravail[k], semaines, ASemainesAnnee);
  // Both domains are cut back to the weeks of their own calendar, not only the one clicked, and
  // this comes after the toggle so that weeks it added outside the calendar are removed.
  for (size_t c = 0; c < 2; ++c) ADomainesTravail[c] = ADomainesTravail[c] * AListes.SemainesCalendrier[c];
  return true;
}

}  // namespace nv
