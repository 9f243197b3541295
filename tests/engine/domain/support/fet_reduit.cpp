// A timetable base written as a reduced FET file (see the header).
#include "engine/domain/support/fet_reduit.h"

#include <map>
#include <set>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "core/document_xml.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::fet {

namespace {

using G = TypeGenreRessource;
using TypeNoeud = xmlNodePtr;

// Turns a timetable base into the text of a FET file, keeping the grid, teachers, classes, rooms,
// activities and unavailabilities. TEcriture builds one XML tree in a single pass: the name steps
// come first and record each teacher, class and room name by number, then the activity and
// unavailability steps refer to those names and append to the two constraint lists. A missing
// grid, a duplicate name or a course placed off the grid ends the writing with an exception, so no
// partial text is returned.
TypeNoeud Element(TypeNoeud AParent, const char* ANom, const std::string& ATexte = {}) {
  // xmlNewTextChild escapes markup characters, so a name holding "&" can be passed as it is. Empty
  // text becomes null, and returning the new node lets calls be nested.
  return xmlNewTextChild(AParent, nullptr, reinterpret_cast<const xmlChar*>(ANom),
                         ATexte.empty() ? nullptr : reinterpret_cast<const xmlChar*>(ATexte.c_str()));
}

// Every article of a table, by number.
template <class T, class F>
void PourChaque(T& ATable, F AFaire) {
  // Numbers start at 1, and those without an article are skipped.
  for (uint32_t n = 1; n <= ATable.NumeroMax(); ++n)
    if (const auto* article = ATable.GetArticle(n)) AFaire(n, article->FContenu);
}

// The writing of one base.
class TEcriture {
 public:
  explicit TEcriture(TBaseXiZYV& ABase) : B(ABase) {}

  // The order of steps matters: Noms and Salles fill the maps that Activites and Indispos read,
  // and both constraint lists must exist before Activites appends to them.
  std::string Ecrire() {
    auto* grille = BlocParametresDeClasse<TParametresGrille>(&B);
    if (!grille) throw EExceptionFichierFet("La base n'a pas de paramètres de grille");
    FJours = grille->JoursParSemaine();
    FHeures = grille->PlacesParJour();
    TypeNoeud racine = FDocument.CreerRacine("fet");
    xmlNewProp(racine, reinterpret_cast<const xmlChar*>("version"), reinterpret_cast<const xmlChar*>("6.0.0"));
    Element(racine, "Mode", "Official");
    Element(racine, "Institution_Name", "Base réduite");
    Liste(racine, "Days_List", "Number_of_Days", "Day", "J", FJours);
    Liste(racine, "Hours_List", "Number_of_Hours", "Hour", "H", FHeures);
    // The file has this single subject, and the Subject of every activity must repeat its name
    // exactly.
    Element(Element(Element(racine, "Subjects_List"), "Subject"), "Name", "Cours");
    Element(racine, "Activity_Tags_List");
    Noms(racine);
    Element(racine, "Buildings_List");
    Salles(racine);
    FContraintesTemps = Element(racine, "Time_Constraints_List");
    FContraintesEspace = Element(racine, "Space_Constraints_List");
    Element(Element(FContraintesTemps, "ConstraintBasicCompulsoryTime"), "Weight_Percentage", "100");
    Element(Element(FContraintesEspace, "ConstraintBasicCompulsorySpace"), "Weight_Percentage", "100");
    Activites(racine);
    Indispos();
    return FDocument.Texte();
  }

 private:
  void Liste(TypeNoeud ARacine, const char* AListe, const char* ANombre, const char* AElement, const char* APrefixe,
             uint32_t AN) {
    TypeNoeud liste = Element(ARacine, AListe);
    Element(liste, ANombre, std::to_string(AN));
    // Names run from 1, so 5 days give J1 to J5. Jour and Heure must build the same strings, since
    // the constraints refer to days and hours by name.
    for (uint32_t i = 1; i <= AN; ++i) Element(Element(liste, AElement), "Name", APrefixe + std::to_string(i));
  }
  // Places are numbered from 0 across the week, day after day. With 8 hours a day, place 19 is J3
  // (19 / 8 = 2) and H4 (19 % 8 = 3).
  std::string Jour(uint32_t APlace) const { return "J" + std::to_string(APlace / FHeures + 1); }
  std::string Heure(uint32_t APlace) const { return "H" + std::to_string(APlace % FHeures + 1); }

  // FET refers to teachers, students and rooms by name, so two articles sharing one could not be
  // told apart in the activities and constraints.
  static void Unique(std::unordered_set<std::string>& ADeja, const std::string& ANom, const char* AListe) {
    if (!ADeja.insert(ANom).second)
      throw EExceptionFichierFet(std::string("Nom en double parmi les ") + AListe + " : \"" + ANom + "\"");
  }

  void Noms(TypeNoeud ARacine) {
    TypeNoeud profs = Element(ARacine, "Teachers_List");
    std::unordered_set<std::string> deja;
    PourChaque(*B.FProfesseur, [&](uint32_t n, const TypeProfesseur& p) {
      FProfesseurs[n] = p.Nom.VersChaine();
      Unique(deja, FProfesseurs[n], "professeurs");
      Element(Element(profs, "Teacher"), "Name", FProfesseurs[n]);
    });
    TypeNoeud eleves = Element(ARacine, "Students_List");
    // Uniqueness holds within each list only: a class may bear the name of a teacher.
    deja.clear();
    PourChaque(*B.FClasse, [&](uint32_t n, const TypeClasse& c) {
      FClasses[n] = c.Nom.VersChaine();
      Unique(deja, FClasses[n], "classes");
      TypeNoeud annee = Element(eleves, "Year");
      Element(annee, "Name", FClasses[n]);
      Element(annee, "Number_of_Students", "0");
    });
  }

  void Salles(TypeNoeud ARacine) {
    std::map<uint32_t, std::set<uint32_t>> membres;  // a group -> its single rooms
    PourChaque(*B.FRelationSalles, [&](uint32_t, const TypeRelationSalles& r) {
      // Only single rooms are kept as members; a group nested in another is not expanded.
      if (!B.FSalle->EstUnGroupeDeSalles(r.NumeroSalle)) membres[r.NumeroGroupe].insert(r.NumeroSalle);
    });
    TypeNoeud liste = Element(ARacine, "Rooms_List");
    std::unordered_set<std::string> deja;
    // All names are recorded before any room is written, because a group may list a member with a
    // higher number than its own, and FSalles.at would then throw.
    PourChaque(*B.FSalle, [&](uint32_t n, const TypeSalle& s) { FSalles[n] = s.Nom; });
    PourChaque(*B.FSalle, [&](uint32_t n, const TypeSalle& s) {
      Unique(deja, s.Nom, "salles");
      TypeNoeud salle = Element(liste, "Room");
      Element(salle, "Name", s.Nom);
      Element(salle, "Building");
      Element(salle, "Capacity", "30000");
      const bool groupe = s.NombreDOccurences >= 2;
      Element(salle, "Virtual", groupe ? "true" : "false");
      if (!groupe) return;
      // FET wants two sets at least; the base does not say how many rooms a course takes.
      Element(salle, "Number_of_Sets_of_Real_Rooms", "2");
      // Both sets list the same members: a group of rooms 4 and 7 gives two sets of two rooms
      // each.
      for (int i = 0; i < 2; ++i) {
        TypeNoeud ensemble = Element(salle, "Set_of_Real_Rooms");
        Element(ensemble, "Number_of_Real_Rooms", std::to_string(membres[n].size()));
        for (uint32_t m : membres[n]) Element(ensemble, "Real_Room", FSalles.at(m));
      }
    });
  }

  void Activites(TypeNoeud ARacine) {
    // The relations are gathered by course in one pass, which spares a scan of the whole relation
    // table for each course.
    std::map<uint32_t, std::vector<std::pair<G, uint32_t>>> ressources;  // a course -> its resources
    PourChaque(*B.FRelationCoursRessource, [&](uint32_t, const TypeRelationCoursRessource& r) {
      ressources[r.NumeroCours].emplace_back(r.GenreRessource, r.NumeroRessource);
    });
    TypeNoeud liste = Element(ARacine, "Activities_List");
    PourChaque(*B.FCours, [&](uint32_t n, const TypeCours& c) {
      // A course without duration gets neither an activity nor any constraint.
      if (c.Duree == 0) return;
      TypeNoeud a = Element(liste, "Activity");
      // Zero means that no room has been found yet, which works because article numbers start at
      // 1.
      uint32_t salle = 0;
      // The resources are walked twice so that teachers come before the Subject element and
      // students after it. Kinds other than teacher, class and room are ignored.
      for (const auto& [genre, numero] : ressources[n])
        if (genre == G::Professeur) Element(a, "Teacher", FProfesseurs.at(numero));
      Element(a, "Subject", "Cours");
      for (const auto& [genre, numero] : ressources[n])
        if (genre == G::Classe)
          Element(a, "Students", FClasses.at(numero));
        else if (genre == G::Salle && salle == 0)
          salle = numero;
      Element(a, "Duration", std::to_string(c.Duree));
      // The total equals the duration and the group is 0 because each course is written as an
      // activity of its own, not as part of a split one.
      Element(a, "Total_Duration", std::to_string(c.Duree));
      // The course number serves as the activity's Id, which the constraints below use to point
      // back to it.
      Element(a, "Id", std::to_string(n));
      Element(a, "Activity_Group_Id", "0");
      Element(a, "Active", "true");
      const bool place = c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose;
      if (place) {
        // The course must start on an existing day and end within it. With 8 hours and duration 2,
        // place 14 passes (6 + 2 = 8) while place 15 throws (7 + 2 = 9).
        if (c.Place / FHeures >= FJours || c.Place % FHeures + c.Duree > FHeures)
          throw EExceptionFichierFet("Cours " + std::to_string(n) + " placé hors de la grille");
        TypeNoeud r = Element(FContraintesTemps, "ConstraintActivityPreferredStartingTime");
        Element(r, "Weight_Percentage", "100");
        Element(r, "Activity_Id", std::to_string(n));
        Element(r, "Preferred_Day", Jour(c.Place));
        Element(r, "Preferred_Hour", Heure(c.Place));
        Element(r, "Permanently_Locked", "true");
        Element(r, "Active", "true");
      }
      // The room is locked whether or not the course has a place.
      if (salle != 0) {
        TypeNoeud r = Element(FContraintesEspace, "ConstraintActivityPreferredRoom");
        Element(r, "Weight_Percentage", "100");
        Element(r, "Activity_Id", std::to_string(n));
        Element(r, "Room", FSalles.at(salle));
        Element(r, "Permanently_Locked", "true");
        Element(r, "Active", "true");
      }
    });
  }

  void Indispos() {
    using TypeCle = std::tuple<TypeGenreArticleDispo, uint32_t, bool>;  // article, hard
    // Grouping by this key gives one constraint per article and hardness. An article with both
    // hard and soft entries gets two, and the set merges overlapping entries and sorts their
    // places.
    std::map<TypeCle, std::set<uint32_t>> places;
    PourChaque(*B.FDisponibilite, [&](uint32_t, const TypeDisponibilite& d) {
      const bool dure = d.GenreDisponibilite == TypeGenreDisponibilite::GD_IndisponibiliteDure;
      if (d.GenreArticle == TypeGenreArticleDispo::GA_Cours ||
          (!dure && d.GenreDisponibilite != TypeGenreDisponibilite::GD_IndisponibiliteSouple))
        return;
      // PlaceFin is inclusive and the range is cut at the end of the grid: on 5 days of 8 hours,
      // 38 to 45 keeps 38 and 39. An entry wholly outside creates no key, hence no constraint.
      for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < FJours * FHeures; ++p)
        places[{d.GenreArticle, d.NumeroArticle, dure}].insert(p);
    });
    for (const auto& [cle, lesPlaces] : places) {
      const auto& [genre, numero, dure] = cle;
      const bool salle = genre == TypeGenreArticleDispo::GA_Salle;
      // FET files room unavailability under the space constraints, and that of teachers and
      // students under the time constraints.
      TypeNoeud r = Element(salle ? FContraintesEspace : FContraintesTemps,
                            salle                                           ? "ConstraintRoomNotAvailableTimes"
                            : genre == TypeGenreArticleDispo::GA_Professeur ? "ConstraintTeacherNotAvailableTimes"
                                                                            : "ConstraintStudentsSetNotAvailableTimes");
      Element(r, "Weight_Percentage", dure ? "100" : "50");
      if (salle)
        Element(r, "Room", FSalles.at(numero));
      else if (genre == TypeGenreArticleDispo::GA_Professeur)
        Element(r, "Teacher", FProfesseurs.at(numero));
      else
        Element(r, "Students", FClasses.at(numero));
      Element(r, "Number_of_Not_Available_Times", std::to_string(lesPlaces.size()));
      for (uint32_t p : lesPlaces) {
        TypeNoeud t = Element(r, "Not_Available_Time");
        Element(t, "Day", Jour(p));
        Element(t, "Hour", Heure(p));
      }
      Element(r, "Active", "true");
    }
  }

  TBaseXiZYV& B;
  TDocumentXML FDocument;
  uint32_t FJours = 0, FHeures = 0;
  // These nodes belong to the tree held by FDocument and are valid only as long as it is.
  TypeNoeud FContraintesTemps = nullptr, FContraintesEspace = nullptr;
  std::map<uint32_t, std::string> FProfesseurs, FClasses, FSalles;  // by number
};

}  // namespace

// Each call uses a fresh writer, because Ecrire creates the root and fills maps that are never
// emptied.
std::string TexteFetReduit(TBaseXiZYV& ABase) { return TEcriture(ABase).Ecrire(); }

}  // namespace nv::fet
