// A FET file's data made into a timetable base (see the header).
#include "engine/domain/support/import_fet.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/date_heure.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::fet {

namespace {

using G = TypeGenreRessource;

// The writing of one file's data into the base.
class TImport {
 public:
  // The data and the base are held by reference and must outlive the import; the weeks are copied.
  TImport(const TDonneesFet& ADonnees, TBaseXiZYV& ABase, const TypeDomaine& ASemaines)
      : D(ADonnees), B(ABase), FSemaines(ASemaines) {}

  // The two checks on the days come before the first write, so a file that is refused or set aside
  // leaves the base as it was. After that, the resources come before the courses and
  // unavailabilities, which find their numbers in the maps and the list that the resource steps
  // fill.
  TBilanImportFet Importer() {
    if (D.MatinsApresMidis && D.NombreJours % 2 != 0)
      throw EExceptionFichierFet("Fichier FET en matinées et après-midi d'un nombre impair de jours (" +
                                 std::to_string(D.NombreJours) + ")");
    // Ten FET days of 4 hours in mornings and afternoons give 5 days of 8 places; in the ordinary
    // mode the numbers are taken unchanged.
    FBilan.Jours = D.MatinsApresMidis ? D.NombreJours / 2 : D.NombreJours;
    FBilan.PlacesParJour = D.MatinsApresMidis ? 2 * D.NombreHeures : D.NombreHeures;
    FBilan.ReglesNonTraduites = D.ReglesNonTraduites;
    FBilan.ReglesInactives = D.ReglesInactives;
    // More days than a week holds is no exception: the summary goes back with Retenu left unset
    // and the reason filled in.
    if (FBilan.Jours > NombreJoursHebdo) {
      FBilan.RaisonExclusion = std::to_string(FBilan.Jours) + " jours, plus d'une semaine";
      return FBilan;
    }
    FBilan.Retenu = true;
    DefinirGrille();
    DefinirSemaines();
    DefinirAnneeComplete();
    DefinirArticlesDeCours();
    CreerProfesseurs();
    CreerMatieres();
    CreerSalles();
    CreerClasses();
    for (const TActiviteFet& a : D.Activites) CreerCours(a);
    for (const TIndispoFet& i : D.Indispos) CreerIndispo(i);
    return FBilan;
  }

 private:
  // The year's calendar period, which every base has: without it a course has no week to process.
  void DefinirAnneeComplete() {
    TXiPeriodeCalendrier& periodes = *B.FPeriodeCalendrier;
    // A year period that the base already has is kept, with its own weeks.
    if (periodes.GetArticle(periodes.NumeroAnneeComplete())) return;
    TypePeriodeCalendrier p;
    periodes.InitialiserArticle(p);
    p.Libelle = "Année";
    p.DomainePeriode = FSemaines;
    periodes._Affecter_NumeroAnneeComplete(periodes.CreerCS(p));
  }

  // The records a new base holds that a new course refers to (the neutral weighting, the empty
  // alternation, the general-course modality), made when the base has none.
  void DefinirArticlesDeCours() {
    TXiPonderation& ponderations = *B.FPonderation;
    // Each of the three records is looked up through the number the base keeps for it, and made
    // only when that number leads to nothing. The new number is then handed back to the table,
    // which is how later look-ups find the record.
    if (!ponderations.GetArticle(ponderations.NumeroPonderationNeutre()))
      ponderations.SetNumeroPonderationNeutre(Creer(ponderations, [](TypePonderation& p) {
        p.Numerateur = 1;
        p.Denominateur = 1;
      }));
    TXiAlternance& alternances = *B.FAlternance;
    if (!alternances.GetArticle(alternances.NumeroArticleVide()))
      alternances._AffecterAlternanceStd(
          TypeOrigineCreationAlternance::OCA_Vide,
          Creer(alternances, [](TypeAlternance& a) { a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide; }));
    TXiModalite& modalites = *B.FModalite;
    if (!modalites.GetArticle(modalites.NumeroCG()))
      modalites.SetNumeroCG(Creer(modalites, [](TypeModalite& m) { m.Code = TypeChaineCourte2("CG"); }));
  }

  void DefinirGrille() {
    auto* grille = BlocParametresDeClasse<TParametresGrille>(&B);
    if (!grille) throw EExceptionFichierFet("La base n'a pas de paramètres de grille");
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    // The open days are the first ones of the week: with 5 days, indexes 0 to 4 are open and the
    // rest closed.
    for (uint32_t j = 0; j < NombreJoursHebdo; ++j) valeurs.JoursOuvres[j] = j < FBilan.Jours;
    valeurs.PremierJourSemaine = Lundi;
    valeurs.SequencesParJour = FBilan.PlacesParJour;
    // One place per sequence makes a FET hour exactly one place, which Place and the course
    // durations count on.
    valeurs.PlacesParSequence = 1;
    grille->InitialiserParametresGrille(valeurs);
    // A FET file knows no closed half-day: every place of its days and hours is open.
    grille->InitialiserJoursLibres({});
    // Nor a meal window: a continuous day, its window empty at the day's end.
    TypeDemiPension sansRepas = grille->DemiPension();
    // The end of the day is asked of the grid after it has received the new values. Start and end
    // are equal, so the window has no length.
    sansRepas.FDebutDemiPension = sansRepas.FFinDemiPension = grille->PlacesParJour();
    grille->InitialiserDemiPension(sansRepas);
  }

  // A base whose year does not say which weeks a course of every week, of weeks A, of weeks B holds (the
  // weeks the engine reads a placed course on) gets the weeks given, odd ones A, even ones B.
  void DefinirSemaines() {
    auto* annee = BlocParametresDeClasse<TParametresAnnee>(&B);
    // Weeks already set for the first frequency mean the year is defined, and nothing is changed.
    if (!annee || !annee->DomainesFrequences()[0].EstVide()) return;
    TypeDomainesFrequences frequences{};
    frequences[0] = FSemaines;
    // With weeks 1 to 4 given, entry 0 holds all four, entry 1 holds 1 and 3, and entry 2 holds 2
    // and 4.
    for (int32_t w = 1; w <= TypeDomaine::SemaineMax; ++w)
      if (FSemaines.Contient(w)) frequences[w % 2 == 1 ? 1 : 2].Inclure(w);
    annee->InitialiserFrequences(frequences, {}, true);
  }

  // The name kept in a field of type N, or a generated one when the field cuts it or holds it already.
  template <class N>
  static std::string Garde(const std::string& ANom) {
    // The round trip through N shows what the field would really keep; a std::string cuts nothing,
    // so the name is returned unchanged.
    if constexpr (std::is_same_v<N, std::string>)
      return ANom;
    else
      return N(ANom).VersChaine();
  }
  // Returns the name to write and reserves it in ADejaPris. An empty name of rank 2 with the
  // prefix "S" becomes "S2". A later room really called "S2" then finds its name taken and gets
  // one from its own rank.
  template <class N>
  std::string Nom(const std::string& ANom, const char* APrefixe, uint32_t ARang,
                  std::unordered_set<std::string>& ADejaPris) {
    std::string nom = ANom;
    // The insertion comes last in the condition, so a cut or empty name is not reserved; only
    // names that are really written enter the set.
    if (Garde<N>(ANom) != ANom || ANom.empty() || !ADejaPris.insert(ANom).second) {
      nom = APrefixe + std::to_string(ARang);
      ++FBilan.NomsRemplaces;
      // A generated name may meet a real one read earlier. No second attempt is made, the import
      // stops.
      if (!ADejaPris.insert(nom).second) throw EExceptionFichierFet("Nom généré déjà pris : \"" + nom + "\"");
    }
    return nom;
  }

  // The article's number, 0 when the table refuses it.
  template <class T, class F>
  uint32_t CreerSi(T& ATable, F AModifier) {
    // The article gets the table's default values first, then an Ident, then the caller's changes,
    // which therefore have the last word. FIdent runs across all the tables and also advances when
    // the table refuses the article.
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    article.Ident = ++FIdent;
    AModifier(article);
    return ATable.CreerArticle(article);
  }
  // For records that nothing can replace: a refusal ends the import instead of leaving a 0 in a
  // relation.
  template <class T, class F>
  uint32_t Creer(T& ATable, F AModifier) {
    const uint32_t numero = CreerSi(ATable, AModifier);
    if (numero == 0) throw EExceptionFichierFet("Article refusé par la table");
    return numero;
  }

  void CreerProfesseurs() {
    std::unordered_set<std::string> pris;
    for (const std::string& nom : D.Professeurs) {
      // The count before the creation plus one is the rank from 1, so a generated "P3" is the
      // third teacher of the list.
      const std::string garde = Nom<TypeChaineCourte30>(nom, "P", FBilan.Professeurs + 1, pris);
      // The key is the FET name even when another one was written, since activities and rules
      // refer to the teacher by it.
      FProfesseurs[nom] = Creer(*B.FProfesseur, [&](TypeProfesseur& p) { p.Nom = garde; });
      ++FBilan.Professeurs;
    }
  }

  void CreerMatieres() {
    std::unordered_set<std::string> pris;
    uint32_t rang = 0;
    for (const std::string& nom : D.Matieres) {
      // The rank advances for every subject, replaced or not, so a generated name shows the
      // position in the list.
      const std::string garde = Nom<std::string>(nom, "M", ++rang, pris);
      // A name the table refuses (it holds one it takes for the same, "TD" beside "td") gets the generated one.
      uint32_t numero = CreerSi(*B.FMatiere, [&](TypeMatiere& m) { m.Code = m.Libelle = garde; });
      if (numero == 0) {
        const std::string genere = "M" + std::to_string(rang);
        // When the refused name was itself the generated one, this insertion fails and the import
        // stops, instead of trying the same name again.
        if (!pris.insert(genere).second) throw EExceptionFichierFet("Nom généré déjà pris : \"" + genere + "\"");
        ++FBilan.NomsRemplaces;
        numero = Creer(*B.FMatiere, [&](TypeMatiere& m) { m.Code = m.Libelle = genere; });
      }
      FMatieres[nom] = numero;
      ++FBilan.Matieres;
    }
  }

  // Two passes: all the rooms first, then the links between groups and members, because a virtual
  // room may be listed before its real rooms.
  void CreerSalles() {
    std::unordered_set<std::string> pris;
    uint32_t rang = 0;
    for (const TSalleFet& s : D.Salles) {
      const std::string garde = Nom<std::string>(s.Nom, "S", ++rang, pris);
      std::set<std::string> reelles;
      for (const auto& ensemble : s.Ensembles) reelles.insert(ensemble.begin(), ensemble.end());
      FSalles[s.Nom] = Creer(*B.FSalle, [&](TypeSalle& salle) {
        salle.Nom = garde;
        // The occurrences of a group are its distinct real rooms over all its sets, and at least
        // 2. Sets {R1, R2} and {R2, R3} give 3; a single real room still gives 2.
        if (s.Virtuelle) salle.NombreDOccurences = static_cast<uint32_t>(std::max<size_t>(2, reelles.size()));
      });
      ++(s.Virtuelle ? FBilan.GroupesDeSalles : FBilan.Salles);
    }
    for (const TSalleFet& s : D.Salles) {
      // A set of numbers, so a real room found in several sets is linked to its group once.
      std::set<uint32_t> membres;
      for (const auto& ensemble : s.Ensembles)
        for (const std::string& reelle : ensemble) membres.insert(FSalles.at(reelle));
      for (uint32_t membre : membres)
        Creer(*B.FRelationSalles, [&](TypeRelationSalles& r) {
          r.NumeroGroupe = FSalles.at(s.Nom);
          r.NumeroSalle = membre;
        });
    }
  }

  void CreerClasses() {
    std::unordered_set<std::string> pris;
    // FClasses must stay parallel to PlusPetitsEnsembles, one number per set in the same order:
    // courses and rules index it directly with the reader's indexes.
    for (const std::string& nom : D.PlusPetitsEnsembles) {
      const std::string garde = Nom<TypeChaineCourte16>(nom, "C", FBilan.Classes + 1, pris);
      FClasses.push_back(Creer(*B.FClasse, [&](TypeClasse& c) { c.Nom = garde; }));
      ++FBilan.Classes;
    }
  }

  // Numbers the places from 0 across the week. In mornings and afternoons of 4 hours, FET day 3
  // and hour 2 is the afternoon of day 1: 1 * 8 + 1 * 4 + 2 = 14. In the ordinary mode with 8
  // hours, the same slot is 3 * 8 + 2 = 26.
  uint32_t Place(const TCreneauFet& ACreneau) const {
    const uint32_t jour = D.MatinsApresMidis ? ACreneau.Jour / 2 : ACreneau.Jour;
    const uint32_t demi = D.MatinsApresMidis ? ACreneau.Jour % 2 : 0;
    return jour * FBilan.PlacesParJour + demi * D.NombreHeures + ACreneau.Heure;
  }

  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource) {
    Creer(*B.FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = ACours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      // The relation covers all the weeks even for an unplaced course; the weeks really held come
      // from crossing it with the course's own, as RessourcesEnDouble does.
      r.DomaineRelation = FSemaines;
    });
    ++FBilan.Relations;
  }

  void CreerCours(const TActiviteFet& A) {
    // An inactive activity is only counted; it gets neither a course nor relations.
    if (!A.Active) {
      ++FBilan.ActivitesInactives;
      return;
    }
    const uint32_t cours = Creer(*B.FCours, [&](TypeCours& c) {
      // An unplaced course holds no week, as the product leaves one.
      c.DomaineCours = A.Debut ? FSemaines : TypeDomaine();
      c.DomainePotentiel = FSemaines;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};  // either fortnight
      c.Duree = A.Duree;
      // An unplaced course gets the first number past the grid: 5 days of 8 places use 0 to 39, so
      // it receives 40.
      c.Place = A.Debut ? Place(*A.Debut) : FBilan.Jours * FBilan.PlacesParJour;
      c.Etat = A.Debut ? TypeEtatCours::Pose : TypeEtatCours::EnEchec;
      // Number 0 stands for no subject, as no record created here can have it: Creer treats 0 as a
      // refusal.
      c.NumeroMatiere = A.Matiere.empty() ? 0 : FMatieres.at(A.Matiere);
    });
    // A course that is not a child is its own father.
    TypeCours c = B.FCours->Get(cours);
    // The course's own number is known only once the table has created it, which is why the record
    // is written a second time.
    c.NumeroCoursPere = cours;
    B.FCours->ModifierArticle(cours, c);
    ++FBilan.Cours;
    if (!A.Debut) ++FBilan.CoursNonPlaces;
    for (const std::string& p : A.Professeurs) Relation(cours, G::Professeur, FProfesseurs.at(p));
    for (uint32_t e : A.Eleves) Relation(cours, G::Classe, FClasses[e]);
    // The locked room is linked whether or not the course has a start. It may be a virtual room,
    // and the relation then names the group and not its members.
    if (!A.Salle.empty()) Relation(cours, G::Salle, FSalles.at(A.Salle));
  }

  // Turns one rule into records for each resource and each run of places. All the kinds are first
  // reduced to one list of (kind, number) pairs, so the writing below is the same for them all.
  void CreerIndispo(const TIndispoFet& I) {
    std::vector<std::pair<TypeGenreArticleDispo, uint32_t>> articles;
    const auto ajouterClasses = [&](const std::vector<uint32_t>& AEnsembles) {
      for (uint32_t e : AEnsembles) articles.emplace_back(TypeGenreArticleDispo::GA_Classe, FClasses[e]);
    };
    switch (I.Genre) {
      case TypeGenreIndispoFet::Professeur:
        articles.emplace_back(TypeGenreArticleDispo::GA_Professeur, FProfesseurs.at(I.Nom));
        break;
      case TypeGenreIndispoFet::Eleves: ajouterClasses(I.Eleves); break;
      case TypeGenreIndispoFet::Salle: articles.emplace_back(TypeGenreArticleDispo::GA_Salle, FSalles.at(I.Nom)); break;
      // A break binds every teacher, every room, groups of rooms included, and every class.
      case TypeGenreIndispoFet::Pause:
        for (const auto& [nom, numero] : FProfesseurs)
          articles.emplace_back(TypeGenreArticleDispo::GA_Professeur, numero);
        for (const auto& [nom, numero] : FSalles) articles.emplace_back(TypeGenreArticleDispo::GA_Salle, numero);
        for (uint32_t c : FClasses) articles.emplace_back(TypeGenreArticleDispo::GA_Classe, c);
        break;
    }
    // The maps are unordered, so without this sort the records of a break could be created in
    // another order from one library to another.
    std::sort(articles.begin(), articles.end());
    // The set puts the places in order and drops repeats, and the search for runs below needs
    // both.
    std::set<uint32_t> places;
    for (const TCreneauFet& c : I.Creneaux) places.insert(Place(c));
    // Only a full 100 % is hard; 99.9 is already soft.
    const bool dure = I.Poids >= 100;
    for (const auto& [genre, numero] : articles)
      for (auto debut = places.begin(); debut != places.end();) {
        // A run of consecutive places of one day.
        auto fin = debut;
        // The run stops at a gap or a change of day. With 8 places a day, places 6, 7, 8 and 9
        // give 6 to 7 and 8 to 9, since 7 / 8 is 0 and 8 / 8 is 1. A morning and the afternoon
        // after it belong to one day and may share a run.
        for (auto suivante = std::next(fin); suivante != places.end() && *suivante == *fin + 1 &&
                                             *suivante / FBilan.PlacesParJour == *debut / FBilan.PlacesParJour;
             ++suivante)
          fin = suivante;
        Creer(*B.FDisponibilite, [&](TypeDisponibilite& d) {
          d.GenreArticle = genre;
          d.NumeroArticle = numero;
          d.PlaceDebut = *debut;
          d.PlaceFin = *fin;
          d.GenreDisponibilite =
              dure ? TypeGenreDisponibilite::GD_IndisponibiliteDure : TypeGenreDisponibilite::GD_IndisponibiliteSouple;
          d.DomaineDisponibilite = FSemaines;
        });
        // Counts records, not rules: one rule with two runs for three classes adds 6.
        ++(dure ? FBilan.IndisposDures : FBilan.IndisposSouples);
        // Goes on after the last place of the run, so each place is written once for a resource.
        debut = std::next(fin);
      }
  }

  const TDonneesFet& D;
  TBaseXiZYV& B;
  TypeDomaine FSemaines;
  TBilanImportFet FBilan;
  // The last Ident given by CreerSi; the first record gets 1.
  uint32_t FIdent = 0;
  std::unordered_map<std::string, uint32_t> FProfesseurs, FMatieres, FSalles;  // by FET name
  std::vector<uint32_t> FClasses;                                              // by smallest set
};

}  // namespace

TBilanImportFet ImporterFet(const TDonneesFet& ADonnees, TBaseXiZYV& ABase, const TypeDomaine& ASemaines) {
  return TImport(ADonnees, ABase, ASemaines).Importer();
}

std::string TexteBilan(const TBilanImportFet& ABilan) {
  std::ostringstream texte;
  // A school set aside has no resource or course counts to show, so its reason is the whole text.
  if (!ABilan.Retenu) return "laissé de côté : " + ABilan.RaisonExclusion;
  texte << ABilan.Jours << " jours x " << ABilan.PlacesParJour << " places, " << ABilan.Professeurs << " professeurs, "
        << ABilan.Matieres << " matières, " << ABilan.Salles << " salles, " << ABilan.GroupesDeSalles
        << " groupes de salles, " << ABilan.Classes << " classes, " << ABilan.Cours << " cours ("
        << ABilan.CoursNonPlaces << " non placés, " << ABilan.ActivitesInactives << " activités inactives), "
        << ABilan.Relations << " relations, " << ABilan.IndisposDures << " indisponibilités dures, "
        << ABilan.IndisposSouples << " souples, " << ABilan.NomsRemplaces << " noms remplacés, "
        << ABilan.ReglesInactives << " règles inactives";
  texte << "\n  non traduites :";
  // The rules come from an ordered map, so they are listed by name and the same file gives the
  // same text.
  for (const auto& [regle, nombre] : ABilan.ReglesNonTraduites) texte << ' ' << regle << " x" << nombre;
  return texte.str();
}

// Each entry reads "kind resource place". One is added for every course that goes beyond the
// capacity at a place, so three courses on the same teacher, place and weeks give two equal
// entries.
std::vector<std::string> RessourcesEnDouble(TBaseXiZYV& ABase) {
  // A resource at a place: the weeks held once, twice... up to its occurrences (one but for a group).
  std::map<std::tuple<G, uint32_t, uint32_t>, std::vector<TypeDomaine>> occupees;
  std::vector<std::string> doubles;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // Numbers start at 1 and may have gaps, hence the null test on each.
  for (uint32_t n = 1; n <= relations.NumeroMax(); ++n) {
    const auto* relation = relations.GetArticle(n);
    if (!relation) continue;
    const TypeRelationCoursRessource& r = relation->FContenu;
    const auto* cours = ABase.FCours->GetArticle(r.NumeroCours);
    if (!cours || cours->FContenu.Etat != TypeEtatCours::Pose) continue;
    // The product is what the two domains have in common, the sum below their union. Two courses
    // at one place in different weeks therefore do not collide.
    const TypeDomaine semaines = r.DomaineRelation * cours->FContenu.DomaineCours;
    for (uint32_t p = cours->FContenu.Place; p < cours->FContenu.Place + cours->FContenu.Duree; ++p) {
      std::vector<TypeDomaine>& niveaux = occupees[{r.GenreRessource, r.NumeroRessource, p}];
      const uint32_t occurrences = r.GenreRessource == G::Salle && ABase.FSalle->EstUnGroupeDeSalles(r.NumeroRessource)
                                       ? ABase.FSalle->GetArticle(r.NumeroRessource)->FContenu.NombreDOccurences
                                       : 1;
      // The number of levels depends on the resource alone, so after the first visit this changes
      // nothing and the weeks already stored stay.
      niveaux.resize(occurrences);
      // The weeks climb from one level to the next; what passes the last is held once too often.
      TypeDomaine reste = semaines;
      // What climbs must be computed before the level absorbs the weeks. In a group of 2
      // occurrences, weeks {1, 2} then {2, 3} leave {1, 2, 3} on the first level and {2} on the
      // second; a third course in week 2 finds both full, and {2} is left over.
      for (TypeDomaine& niveau : niveaux) {
        const TypeDomaine monte = niveau * reste;
        niveau = niveau + reste;
        reste = monte;
      }
      if (!reste.EstVide())
        doubles.push_back(std::to_string(static_cast<int>(r.GenreRessource)) + " " + std::to_string(r.NumeroRessource) +
                          " " + std::to_string(p));
    }
  }
  return doubles;
}

std::vector<std::string> FichiersExemples() {
  std::vector<std::string> fichiers;
  std::error_code erreur;
  // The error code replaces exceptions: a folder that does not exist gives an empty list, and an
  // error on the way ends the walk with the files found so far.
  for (std::filesystem::recursive_directory_iterator it(DossierExemples, erreur), fin; !erreur && it != fin;
       it.increment(erreur)) {
    const std::string nom = it->path().filename().string();
    const std::string fin_nom = "_data_and_timetable.fet";
    // The strict comparison wants at least one character before the ending.
    if (nom.size() > fin_nom.size() && nom.compare(nom.size() - fin_nom.size(), fin_nom.size(), fin_nom) == 0)
      fichiers.push_back(it->path().string());
  }
  // The order of a directory walk is not specified; sorting gives the same sequence of schools at
  // each run.
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

TypeDomaine SemainesDeLAnnee(TBaseXiZYV& ABase) {
  auto* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  // Falls back to the full domain when the base has no year block or its school year holds no
  // week, so the import does not get an empty domain.
  return annee && !annee->DomaineAnneeScolaire().EstVide() ? annee->DomaineAnneeScolaire()
                                                           : TypeDomaine::DomainePlein();
}

uint32_t PourChaqueEcoleExemple(const TVisiteEcoleExemple& AVisiter, bool AAvecCours) {
  const std::vector<std::string> fichiers = FichiersExemples();
  // No file at all is an exception, not a result of 0. A 0 can still come back when every school
  // is set aside or skipped.
  if (fichiers.empty())
    throw std::runtime_error(std::string("no example school under ") + DossierExemples +
                             ": install fet-data (scripts/install-deps)");
  uint32_t visitees = 0;
  for (const std::string& fichier : fichiers) {
    // A new base for each school, destroyed at the end of the turn: the visitor must not keep a
    // reference to it.
    test::TBaseZyvCourante base;
    TBaseXiZYV& B = *base.B;
    const TypeDomaine annee = SemainesDeLAnnee(B);
    if (!ImporterFet(LireFichierFet(fichier), B, annee).Retenu) continue;
    // Schools without a course are skipped before the count, so they are not in the number
    // returned.
    if (AAvecCours && B.FCours->NumeroMax() == 0) continue;
    ++visitees;
    // The visitor gets the path below the examples folder, the + 1 removing the separator. When it
    // answers false the loop ends, and that school is already counted.
    if (!AVisiter(fichier.substr(std::string(DossierExemples).size() + 1), B, annee)) break;
  }
  return visitees;
}

}  // namespace nv::fet
