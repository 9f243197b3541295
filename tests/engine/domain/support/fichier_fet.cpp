// Reading a FET file into plain values (see the header).
#include "engine/domain/support/fichier_fet.h"

#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

#include "core/document_xml.h"

namespace nv::fet {

namespace {

// The type test comes first because libxml2 also links text, blank and comment nodes among the
// children, and only elements may match. The name comparison is exact, case included.
bool EstElementNomme(const xmlNode* ANoeud, const char* ANom) {
  return ANoeud->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(ANoeud->name), ANom) == 0;
}

// Direct children only, in document order; a null parent gives an empty list, so calls such as
// Enfants(Enfant(racine, "Teachers_List"), "Teacher") need no test for an absent list.
std::vector<const xmlNode*> Enfants(const xmlNode* ANoeud, const char* ANom) {
  std::vector<const xmlNode*> enfants;
  for (const xmlNode* n = ANoeud ? ANoeud->children : nullptr; n; n = n->next)
    if (EstElementNomme(n, ANom)) enfants.push_back(n);
  return enfants;
}

// The first match wins and a null parent gives null, so look-ups chain without a test between
// them.
const xmlNode* Enfant(const xmlNode* ANoeud, const char* ANom) {
  for (const xmlNode* n = ANoeud ? ANoeud->children : nullptr; n; n = n->next)
    if (EstElementNomme(n, ANom)) return n;
  return nullptr;
}

// An absent element and an empty one both come back as "", which leaves the caller to decide
// whether that is a fault.
std::string Texte(const xmlNode* ANoeud) {
  if (!ANoeud) return {};
  // xmlNodeGetContent allocates a new string that the caller owns, hence the copy into a
  // std::string and the xmlFree.
  xmlChar* contenu = xmlNodeGetContent(ANoeud);
  std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  return texte;
}

// The reading of one file: its name for the messages and the look-ups of the lists read so far.
class TLecteur {
 public:
  explicit TLecteur(const std::string& AChemin) : FChemin(AChemin) {}

  // Reads in dependency order: the version before the mode, the grid before the durations and
  // slots, every declaration list before the activities that name its entries, and the activities
  // before the rules that point at them. Moving a step up would make valid names look unknown. The
  // nodes belong to the local document, so all that is kept gets copied into F.
  TDonneesFet Lire() {
    TDocumentXML document;
    try {
      document.ChargerFichier(FChemin);
    } catch (const EExceptionDocumentXML& e) {
      // Erreur never returns, so the code below runs only with a loaded document, and a caller has
      // one exception type to catch.
      Erreur(e.Message());
    }
    const xmlNode* racine = document.Racine();
    if (!racine || !EstElementNomme(racine, "fet")) Erreur("la racine n'est pas <fet>");
    xmlChar* version = xmlGetProp(racine, reinterpret_cast<const xmlChar*>("version"));
    F.Version = version ? reinterpret_cast<const char*>(version) : "";
    xmlFree(version);
    F.MatinsApresMidis = ModeMatinsApresMidis(Texte(Enfant(racine, "Mode")));
    LireListe(racine, "Days_List", "Day", FJours);
    LireListe(racine, "Hours_List", "Hour", FHeures);
    F.NombreJours = static_cast<uint32_t>(FJours.size());
    F.NombreHeures = static_cast<uint32_t>(FHeures.size());
    for (const xmlNode* p : Enfants(Enfant(racine, "Teachers_List"), "Teacher")) {
      F.Professeurs.push_back(Texte(Enfant(p, "Name")));
      // The map serves as a set here and its value is not used. A name listed twice has one key
      // but stays twice in F.Professeurs.
      FProfesseurs.emplace(F.Professeurs.back(), 0);
    }
    for (const xmlNode* m : Enfants(Enfant(racine, "Subjects_List"), "Subject")) {
      F.Matieres.push_back(Texte(Enfant(m, "Name")));
      FMatieres.emplace(F.Matieres.back(), 0);
    }
    LireSalles(Enfant(racine, "Rooms_List"));
    LireEleves(Enfant(racine, "Students_List"));
    for (const xmlNode* a : Enfants(Enfant(racine, "Activities_List"), "Activity")) LireActivite(a);
    // Time rules are read before space rules, and both lists go through the same LireRegle. An
    // absent list simply has no rules.
    for (const char* liste : {"Time_Constraints_List", "Space_Constraints_List"}) {
      const xmlNode* l = Enfant(racine, liste);
      for (const xmlNode* r = l ? l->children : nullptr; r; r = r->next)
        if (r->type == XML_ELEMENT_NODE) LireRegle(r);
    }
    // Moves the result out, so a reader serves for one reading only.
    return std::move(F);
  }

 private:
  [[noreturn]] void Erreur(const std::string& AFaute) const {
    throw EExceptionFichierFet("Fichier FET \"" + FChemin + "\" : " + AFaute);
  }

  // The mode element of FET 6, or else the suffix of the version that the mornings-afternoons builds
  // of FET 5 gave their files.
  bool ModeMatinsApresMidis(const std::string& AMode) const {
    // A mode that is present decides alone; the version is looked at only when the element is
    // absent or empty.
    if (!AMode.empty()) return AMode == "Mornings_Afternoons";
    const size_t tiret = F.Version.find('-');
    if (tiret == std::string::npos) return false;
    // The suffix starts after the first hyphen and is compared by its beginning: a version ending
    // in "-algeria-2" gives "algeria-2", which matches "algeria".
    const std::string suffixe = F.Version.substr(tiret + 1);
    for (const char* prefixe : {"ma", "algeria", "morocco"})
      if (suffixe.rfind(prefixe, 0) == 0) return true;
    return false;
  }

  uint32_t Entier(const xmlNode* ANoeud, const char* AQuoi) const {
    const std::string texte = Texte(ANoeud);
    uint32_t valeur = 0;
    // from_chars takes neither leading blanks nor a sign for an unsigned value, and reports
    // overflow. With the test that it stopped at the very end, " 12", "-1", "12a" and 4294967296
    // are all faults.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size())
      Erreur(std::string(AQuoi) + " illisible : \"" + texte + "\"");
    return valeur;
  }

  double Poids(const xmlNode* ARegle) const {
    const std::string texte = Texte(Enfant(ARegle, "Weight_Percentage"));
    try {
      size_t lus = 0;
      const double poids = std::stod(texte, &lus);
      // Requires the whole text to be used and the value to lie in 0 to 100; a NaN fails both
      // comparisons. Every refusal, thrown by stod or not, ends at the same Erreur below.
      if (lus == texte.size() && poids >= 0 && poids <= 100) return poids;
    } catch (const std::exception&) {
    }
    Erreur("poids illisible : \"" + texte + "\"");
  }

  // Fills ANoms with name -> rank from 0. The size is taken before the insertion, so the first day
  // gets 0 and the second 1. These ranks become the Jour and Heure of the slots, so a duplicate,
  // which would leave a name with two ranks, is a fault, as is an empty list.
  void LireListe(const xmlNode* ARacine, const char* AListe, const char* AElement,
                 std::unordered_map<std::string, uint32_t>& ANoms) {
    const xmlNode* liste = Enfant(ARacine, AListe);
    if (!liste) Erreur(std::string("pas de <") + AListe + ">");
    for (const xmlNode* e : Enfants(liste, AElement))
      if (!ANoms.emplace(Texte(Enfant(e, "Name")), static_cast<uint32_t>(ANoms.size())).second)
        Erreur(std::string("nom en double dans <") + AListe + "> : \"" + Texte(Enfant(e, "Name")) + "\"");
    if (ANoms.empty()) Erreur(std::string("<") + AListe + "> est vide");
  }

  void LireSalles(const xmlNode* AListe) {
    for (const xmlNode* s : Enfants(AListe, "Room")) {
      TSalleFet salle;
      salle.Nom = Texte(Enfant(s, "Name"));
      salle.Virtuelle = Texte(Enfant(s, "Virtual")) == "true";
      for (const xmlNode* e : Enfants(s, "Set_of_Real_Rooms")) {
        salle.Ensembles.emplace_back();
        for (const xmlNode* r : Enfants(e, "Real_Room")) salle.Ensembles.back().push_back(Texte(r));
      }
      // The name is recorded before the room is moved into F.Salles, since the move may empty it.
      FSalles.emplace(salle.Nom, 0);
      F.Salles.push_back(std::move(salle));
    }
    // The real rooms are checked once the whole list is read, because a virtual room may come
    // before the rooms it names. Salle is called for its exception alone.
    for (const TSalleFet& salle : F.Salles)
      for (const auto& ensemble : salle.Ensembles)
        for (const std::string& reelle : ensemble) Salle(reelle);
  }

  // The smallest sets under a year: its groups' subgroups, a group without subgroups itself, a year
  // without groups itself. A subgroup met under several groups is one set.
  void LireEleves(const xmlNode* AListe) {
    // With a year of group A (s1, s2) and group B (s2, s3), s1, s2 and s3 get 0, 1 and 2; A
    // becomes {0, 1}, B {1, 2} and the year {0, 1, 2}. FEnsembles keeps all three levels, so an
    // activity or a rule may name any of them.
    for (const xmlNode* annee : Enfants(AListe, "Year")) {
      std::vector<uint32_t> deLAnnee;
      for (const xmlNode* groupe : Enfants(annee, "Group")) {
        std::vector<uint32_t> duGroupe;
        for (const xmlNode* sous : Enfants(groupe, "Subgroup")) {
          const std::string nom = Texte(Enfant(sous, "Name"));
          duGroupe.push_back(PlusPetit(nom));
          FEnsembles[nom] = {duGroupe.back()};
        }
        if (duGroupe.empty()) duGroupe.push_back(PlusPetit(Texte(Enfant(groupe, "Name"))));
        // Adds to what the group's name already holds instead of replacing it, so a group found
        // under two years keeps the smallest sets of both.
        Ajouter(FEnsembles[Texte(Enfant(groupe, "Name"))], duGroupe);
        Ajouter(deLAnnee, duGroupe);
      }
      if (deLAnnee.empty()) deLAnnee.push_back(PlusPetit(Texte(Enfant(annee, "Name"))));
      Ajouter(FEnsembles[Texte(Enfant(annee, "Name"))], deLAnnee);
    }
  }
  // Gives a name its index in PlusPetitsEnsembles, appending it at the first meeting only. The
  // size is read before the append, so it is the index the new name takes.
  uint32_t PlusPetit(const std::string& ANom) {
    const auto [it, nouveau] = FPlusPetits.emplace(ANom, static_cast<uint32_t>(F.PlusPetitsEnsembles.size()));
    if (nouveau) F.PlusPetitsEnsembles.push_back(ANom);
    return it->second;
  }
  // A union that keeps the order of arrival. The search is linear.
  static void Ajouter(std::vector<uint32_t>& AVers, const std::vector<uint32_t>& ADe) {
    for (uint32_t i : ADe)
      if (std::find(AVers.begin(), AVers.end(), i) == AVers.end()) AVers.push_back(i);
  }
  const std::vector<uint32_t>& Ensemble(const std::string& ANom) const {
    const auto it = FEnsembles.find(ANom);
    if (it == FEnsembles.end()) Erreur("ensemble d'élèves inconnu : \"" + ANom + "\"");
    return it->second;
  }
  // Hands back its own argument, not a stored string, so the result of a call on a temporary must
  // be used or copied within the same expression.
  const std::string& Professeur(const std::string& ANom) const {
    if (!FProfesseurs.count(ANom)) Erreur("professeur inconnu : \"" + ANom + "\"");
    return ANom;
  }
  const std::string& Matiere(const std::string& ANom) const {
    if (!FMatieres.count(ANom)) Erreur("matière inconnue : \"" + ANom + "\"");
    return ANom;
  }
  const std::string& Salle(const std::string& ANom) const {
    if (!FSalles.count(ANom)) Erreur("salle inconnue : \"" + ANom + "\"");
    return ANom;
  }

  void LireActivite(const xmlNode* AActivite) {
    TActiviteFet a;
    a.Id = Entier(Enfant(AActivite, "Id"), "identifiant d'activité");
    if (const xmlNode* m = Enfant(AActivite, "Subject")) a.Matiere = Matiere(Texte(m));
    for (const xmlNode* p : Enfants(AActivite, "Teacher")) a.Professeurs.push_back(Professeur(Texte(p)));
    // The sets are merged without repeats: an activity that names both a year and one of its
    // groups holds each smallest set once.
    for (const xmlNode* e : Enfants(AActivite, "Students")) Ajouter(a.Eleves, Ensemble(Texte(e)));
    a.Duree = Entier(Enfant(AActivite, "Duration"), "durée d'activité");
    // A duration of 0 or beyond one FET day is refused here; the end-of-day test in LireRegle then
    // adds a bounded number to the hour.
    if (a.Duree == 0 || a.Duree > F.NombreHeures) Erreur("durée hors de la journée : activité " + std::to_string(a.Id));
    // Only the exact text "false" makes an activity inactive; an absent element leaves it active.
    a.Active = Texte(Enfant(AActivite, "Active")) != "false";
    // The index is the size before the push_back, so this insertion has to come first. It also
    // catches a repeated Id before anything is appended.
    if (!FActivites.emplace(a.Id, F.Activites.size()).second)
      Erreur("identifiant d'activité en double : " + std::to_string(a.Id));
    F.Activites.push_back(std::move(a));
  }
  // The reference points into F.Activites and stays valid because no activity is added once the
  // rules are being read.
  TActiviteFet& Activite(const xmlNode* ARegle) {
    const uint32_t id = Entier(Enfant(ARegle, "Activity_Id"), "identifiant d'activité");
    const auto it = FActivites.find(id);
    if (it == FActivites.end()) Erreur("activité inconnue : " + std::to_string(id));
    return F.Activites[it->second];
  }

  TCreneauFet Creneau(const xmlNode* AJour, const xmlNode* AHeure) const {
    const auto jour = FJours.find(Texte(AJour));
    const auto heure = FHeures.find(Texte(AHeure));
    if (jour == FJours.end()) Erreur("jour inconnu : \"" + Texte(AJour) + "\"");
    if (heure == FHeures.end()) Erreur("heure inconnue : \"" + Texte(AHeure) + "\"");
    return {jour->second, heure->second};
  }
  // Common to the four kinds, which differ in the element that carries a slot and in whose name or
  // sets they fill. A rule without slots is still kept, with an empty list.
  void Indispo(const xmlNode* ARegle, TypeGenreIndispoFet AGenre, const char* AElement, const std::string& ANom = {},
               const std::vector<uint32_t>& AEleves = {}) {
    TIndispoFet indispo;
    indispo.Genre = AGenre;
    indispo.Nom = ANom;
    indispo.Eleves = AEleves;
    indispo.Poids = Poids(ARegle);
    for (const xmlNode* c : Enfants(ARegle, AElement))
      indispo.Creneaux.push_back(Creneau(Enfant(c, "Day"), Enfant(c, "Hour")));
    F.Indispos.push_back(std::move(indispo));
  }

  void LireRegle(const xmlNode* ARegle) {
    // Tested before anything else, so the names and weight of an inactive rule are not checked.
    if (Texte(Enfant(ARegle, "Active")) == "false") {
      ++F.ReglesInactives;
      return;
    }
    const std::string nom = reinterpret_cast<const char*>(ARegle->name);
    // These two are dropped without being counted, neither as inactive nor as untranslated.
    if (nom == "ConstraintBasicCompulsoryTime" || nom == "ConstraintBasicCompulsorySpace") return;
    // A start below 100 %, or one without both a day and an hour, fails this test and ends in the
    // last branch, counted as untranslated. A weight that does not read is a fault even then.
    if (nom == "ConstraintActivityPreferredStartingTime" && Poids(ARegle) == 100 && Enfant(ARegle, "Preferred_Day") &&
        Enfant(ARegle, "Preferred_Hour")) {
      TActiviteFet& a = Activite(ARegle);
      a.Debut = Creneau(Enfant(ARegle, "Preferred_Day"), Enfant(ARegle, "Preferred_Hour"));
      // The hour is already known to be in the grid, so only the end is tested: in a day of 8
      // hours, a duration of 2 fits from hour 6 (6 + 2 = 8) but not from hour 7.
      if (a.Debut->Heure + a.Duree > F.NombreHeures)
        Erreur("activité " + std::to_string(a.Id) + " au-delà de la fin du jour");
    } else if (nom == "ConstraintActivityPreferredRoom" && Poids(ARegle) == 100) {
      Activite(ARegle).Salle = Salle(Texte(Enfant(ARegle, "Room")));
    } else if (nom == "ConstraintTeacherNotAvailableTimes") {
      Indispo(ARegle, TypeGenreIndispoFet::Professeur, "Not_Available_Time",
              Professeur(Texte(Enfant(ARegle, "Teacher"))));
    } else if (nom == "ConstraintStudentsSetNotAvailableTimes") {
      Indispo(ARegle, TypeGenreIndispoFet::Eleves, "Not_Available_Time", {},
              Ensemble(Texte(Enfant(ARegle, "Students"))));
    } else if (nom == "ConstraintRoomNotAvailableTimes") {
      Indispo(ARegle, TypeGenreIndispoFet::Salle, "Not_Available_Time", Salle(Texte(Enfant(ARegle, "Room"))));
    } else if (nom == "ConstraintBreakTimes") {
      Indispo(ARegle, TypeGenreIndispoFet::Pause, "Break_Time");
    } else {
      ++F.ReglesNonTraduites[nom];
    }
  }

  std::string FChemin;
  TDonneesFet F;
  // FJours and FHeures give ranks and FPlusPetits gives indexes; the teachers, subjects and rooms
  // only use their keys, to tell whether a name is declared.
  std::unordered_map<std::string, uint32_t> FJours, FHeures, FProfesseurs, FMatieres, FSalles, FPlusPetits;
  std::unordered_map<std::string, std::vector<uint32_t>> FEnsembles;  // a students set -> its smallest sets
  std::unordered_map<uint32_t, size_t> FActivites;                    // an Id -> its index
};

}  // namespace

// Each call has its own reader, so no state passes from one file to the next.
TDonneesFet LireFichierFet(const std::string& AChemin) { return TLecteur(AChemin).Lire(); }

}  // namespace nv::fet
