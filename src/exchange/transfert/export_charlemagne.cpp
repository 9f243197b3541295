// The text export for Charlemagne and the preparation of the courses around an export
// (export_charlemagne.h).
#include "exchange/transfert/export_charlemagne.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/application_commune.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/textes_traduits.h"
#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/ajout_groupes_cours.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_precisions.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The tab depends on the field's position, not only on the text so far, so empty leading fields
// keep their columns: {"", "A"} gives a tab then "A".
std::string Joindre(std::initializer_list<std::string> AChamps) {
  std::string ligne;
  for (const std::string& c : AChamps) {
    if (!ligne.empty() || &c != AChamps.begin()) ligne += '\t';
    ligne += c;
  }
  return ligne;
}

// Pads below ten and never cuts: 7 gives "07", 12 gives "12".
std::string DeuxChiffres(uint32_t AValeur) { return (AValeur < 10 ? "0" : "") + std::to_string(AValeur); }

// Year, month and day without separators: 5 March 2024 gives "20240305".
std::string Date(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return std::to_string(annee) + DeuxChiffres(static_cast<uint32_t>(mois)) + DeuxChiffres(static_cast<uint32_t>(jour));
}

// The column is never empty: no civility, a number missing from the table and a civility of any
// other origin all give "x".
std::string CodeCivilite(TBaseXiZYV& ABase, uint32_t ACivilite) {
  if (ACivilite == 0 || !ABase.FCivilite->Existe(ACivilite)) return "x";
  switch (ABase.FCivilite->Get(ACivilite).OrigineCreation) {
    case TypeOrigineCreationCivilite::OCC_Pre_Monsieur: return "4";
    case TypeOrigineCreationCivilite::OCC_Pre_Mademoiselle: return "3";
    case TypeOrigineCreationCivilite::OCC_Pre_Madame: return "2";
    case TypeOrigineCreationCivilite::OCC_Pre_MonsieurMadame: return "1";
    default: return "x";
  }
}

// Zero stands for "no such resource" and gives an empty field, which is how the course lines leave
// a column blank. Any other number is looked up directly, so callers pass numbers that exist in
// the table of that genre.
std::string Ident(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero) {
  if (ANumero == 0) return {};
  switch (AGenre) {
    case G::Professeur: return std::to_string(ABase.FProfesseur->Get(ANumero).Ident);
    case G::Classe: return std::to_string(ABase.FClasse->Get(ANumero).Ident);
    case G::Groupe: return std::to_string(ABase.FGroupe->Get(ANumero).Ident);
    case G::PartieDivision: return std::to_string(ABase.FPartieDeClasse->Get(ANumero).Ident);
    default: return {};
  }
}

// "HH?MM" of a time label as "HHMM", plus AMinutes.
std::string Heure(const std::string& ALibelle, uint32_t AMinutes) {
  // Without a usable label the field stays empty, even when minutes are to be added.
  if (ALibelle.size() < 5) return {};
  uint32_t heures = 0, minutes = 0;
  // The character at index 2 is skipped whatever it is, and a non-digit counts for nothing, so "
  // 8h30" still reads as 8 and 30.
  for (size_t i : {0u, 1u})
    if (ALibelle[i] >= '0' && ALibelle[i] <= '9') heures = heures * 10 + static_cast<uint32_t>(ALibelle[i] - '0');
  for (size_t i : {3u, 4u})
    if (ALibelle[i] >= '0' && ALibelle[i] <= '9') minutes = minutes * 10 + static_cast<uint32_t>(ALibelle[i] - '0');
  // Minutes carry into hours: "08h30" plus 90 makes 120 minutes, hence "1000". Hours do not wrap
  // at midnight: "23h30" plus 60 gives "2430".
  minutes += AMinutes;
  heures += minutes / 60;
  return DeuxChiffres(heures) + DeuxChiffres(minutes % 60);
}

// DansDomaine is a stored flag, so the answer depends on the domain last computed;
// LignesExportCharlemagne recalculates it for the period before calling this.
bool CoursExporte(const TypeCours& ACours) {
  return ACours.DansDomaine && ACours.StatutCours == TypeStatutCours::EnseignementNormal &&
         ACours.Parente != TypeParenteCours::CoursPere &&
         (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose);
}

// The resources of a genre a course holds on the weeks, in row order, each once.
std::vector<uint32_t> Ressources(TBaseXiZYV& ABase, uint32_t ACours, G AGenre, const TypeDomaine& ASemaines) {
  std::vector<uint32_t> numeros;
  for (uint32_t r : ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
    const TypeRelationCoursRessource rel = ABase.FRelationCoursRessource->Get(r);
    // A relation counts when its own weeks share at least one week with those asked for; a
    // resource held only in other weeks is left out.
    if (rel.GenreRessource != AGenre || (rel.DomaineRelation * ASemaines).EstVide()) continue;
    if (std::find(numeros.begin(), numeros.end(), rel.NumeroRessource) == numeros.end())
      numeros.push_back(rel.NumeroRessource);
  }
  return numeros;
}

// A section: its header with the count, then its lines.
void Section(std::vector<std::string>& ALignes, const std::string& AEntete, const std::vector<std::string>& AContenu) {
  // The count is taken from the content itself, so the two cannot disagree. An empty section still
  // writes its header, with 0.
  ALignes.push_back(AEntete + "\t" + std::to_string(AContenu.size()));
  ALignes.insert(ALignes.end(), AContenu.begin(), AContenu.end());
}

// Crosses each course with its teachers, then with the groups, classes and parts found for that
// teacher. A course without a teacher in these weeks gives no line, nor does a teacher for whom no
// group, class or part is found. Courses keep the order received.
std::vector<std::string> LignesCours(TBaseXiZYV& ABase, const std::vector<uint32_t>& ACours,
                                     const TypeDomaine& ASemaines) {
  std::vector<std::string> lignes;
  const TParametresGrille& grille = *ABase.FParametresGrille;
  const uint32_t ppj = grille.PlacesParJour();
  static const char* const jours[] = {"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"};
  for (uint32_t cours : ACours) {
    const TypeCours c = ABase.FCours->Get(cours);
    std::string semaine;
    // Only the codes "Q1" and "Q2" give a letter; another alternation, or none, leaves the column
    // empty.
    if (c.NumeroAlternance && ABase.FAlternance->Existe(c.NumeroAlternance)) {
      const std::string code = ABase.FAlternance->Get(c.NumeroAlternance).Code.VersChaine();
      semaine = code == "Q1" ? "A" : code == "Q2" ? "B" : "";
    }
    const uint32_t place = ABase.FCours->PlaceVraie(cours);
    // The system's weekday starts at 1 for Sunday, so 1 reads jours[0], "Di", and 2 reads "Lu". A
    // value outside 1 to 7 also gives "Di", which keeps the index within the table.
    const int32_t jourSysteme =
        grille.JourHebdoEnJourSemaineSysteme(static_cast<int32_t>(ABase.FRequetesPlaces->PlaceZYVEnJourHebdo(place)));
    const std::string jour = jourSysteme >= 1 && jourSysteme <= 7 ? jours[jourSysteme - 1] : "Di";
    // The label is looked up by the place's rank within its day: with 20 places a day, place 47
    // becomes 7. The test on ppj avoids a division by zero. Without label parameters both hours
    // come out empty.
    const std::string libelle = ABase.FParametresLibelle ? ABase.FParametresLibelle->StrHeureLibelle(
                                                               TypePositionPlage::H_Debut, ppj ? place % ppj : place)
                                                         : std::string();
    const std::string debut = Heure(libelle, 0);
    // The end is computed from the start's label plus the duration, not read from another label: 3
    // places of 30 minutes add 90 minutes.
    const std::string fin = Heure(libelle, c.Duree * grille.DureePlaceEnMinutes());
    // The letter describes the whole course, not the line: a group wins over a class, and a class
    // over a part. Every line of a course that holds both a group and a class therefore carries
    // "G".
    const std::string genre = !Ressources(ABase, cours, G::Groupe, ASemaines).empty()           ? "G"
                              : !Ressources(ABase, cours, G::Classe, ASemaines).empty()         ? "C"
                              : !Ressources(ABase, cours, G::PartieDivision, ASemaines).empty() ? "P"
                                                                                                : "";
    for (uint32_t prof : Ressources(ABase, cours, G::Professeur, ASemaines)) {
      TypePrecisionsDuCours precisions;
      // One precisions object serves the three searches, so each result must be copied out before
      // the next search runs. The last search is the one the loops below read; moving it earlier
      // would change what they see.
      ABase.FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Matiere, cours, prof,
                                                           G::Professeur, ASemaines, precisions, true);
      const TCardinalDynArray matieres = precisions.Autres(TypeAutrePrecision::apMatiere);
      // The subject found for this teacher wins over the course's own, so two teachers of one
      // course may show different subjects. Only the first one found is kept.
      const uint32_t matiere = matieres.empty() ? c.NumeroMatiere : matieres.front();
      const std::string identMatiere =
          matiere && ABase.FMatiere->Existe(matiere) ? std::to_string(ABase.FMatiere->Get(matiere).Ident) : "";
      ABase.FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Salle, cours, prof,
                                                           G::Professeur, ASemaines, precisions, true);
      const TCardinalDynArray salles = precisions.Ressources(G::Salle);
      // Only the first room is named; without one, or when it is not in the table, the column is
      // empty.
      const std::string salle =
          !salles.empty() && ABase.FSalle->Existe(salles.front()) ? ABase.FSalle->Get(salles.front()).Nom : "";
      ABase.FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Classe, cours, prof,
                                                           G::Professeur, ASemaines, precisions, true);
      const std::string p = Ident(ABase, G::Professeur, prof);
      // Captures the columns common to all the lines of this course and teacher; only the class,
      // group and part vary. A zero leaves its column empty through Ident.
      const auto ligne = [&](uint32_t AClasse, uint32_t AGroupe, uint32_t APartie) {
        lignes.push_back(
            Joindre({Ident(ABase, G::Classe, AClasse), semaine, jour, debut, fin, p, Ident(ABase, G::Groupe, AGroupe),
                     Ident(ABase, G::PartieDivision, APartie), identMatiere, salle, genre}));
      };
      const auto classeDePartie = [&](uint32_t APartie) { return ABase.FPartieDeClasse->Get(APartie).NumeroClasse; };
      // A group is spread over its members: one made of two whole classes and one part of a third
      // gives three lines with the same group ident, the last one also naming the part and that
      // part's class.
      for (uint32_t groupe : precisions.Ressources(G::Groupe)) {
        for (uint32_t classe : ABase.FRelationGroupeComposante->NumerosClassesDeGroupeNumero(groupe))
          ligne(classe, groupe, 0);
        for (uint32_t partie : ABase.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(groupe))
          ligne(classeDePartie(partie), groupe, partie);
      }
      for (uint32_t classe : precisions.Ressources(G::Classe)) ligne(classe, 0, 0);
      for (uint32_t partie : precisions.Ressources(G::PartieDivision)) ligne(classeDePartie(partie), 0, partie);
    }
  }
  return lignes;
}

}  // namespace

void TVueExportCharlemagneOperateur::Alerte(const std::string& AMessage) {
  AfficherMessageOperateur(std::string(), AMessage, TypeMessageOperateur::Alerte);
}

// Can be called again to move to another file. Closing a stream that is not open sets its fail
// bit, which clear removes before the opening. Binary mode keeps the CR LF written by AjouterLigne
// from being translated a second time on Windows.
bool TFichierExportTXT::AffecterFichier(const std::string& ANomFichier) {
  FNomFichier = ANomFichier;
  FFichier.close();
  FFichier.clear();
  FFichier.open(ANomFichier, std::ios::binary | std::ios::trunc);
  return FFichier.is_open();
}

// Flushing after each line makes a write failure, such as a full disk, show on the line concerned
// instead of staying in the buffer until the file is closed.
bool TFichierExportTXT::AjouterLigne(const std::string& ALigne) {
  if (!FFichier.is_open()) return false;
  FFichier << Utf8VersAnsi(ALigne) << "\r\n";
  FFichier.flush();
  return FFichier.good();
}

// Works in three stages: bring the courses up to date for the period, collect the resources and
// subjects they use, then write the sections. The collection has to be finished before any section
// is written, because each header carries its count.
std::vector<std::string> LignesExportCharlemagne(uint32_t APeriode) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // An unknown period number is not an error: the export then covers the full domain.
  const TypeDomaine semaines = base.FPeriodeCalendrier->Existe(APeriode)
                                   ? base.FPeriodeCalendrier->Get(APeriode).DomainePeriode * TypeDomaine::DomainePlein()
                                   : TypeDomaine::DomainePlein();
  // Both calls come before any course is read: CoursExporte relies on the domain flag, and
  // Ressources reads the courses' relations, to which the second call may add groups.
  RecalculerCoursDansDomaineDePeriode(base, APeriode);
  AjouterGroupesAuxCoursExportes(false);

  std::vector<uint32_t> cours;
  for (uint32_t numero : base.FCours->NumerosArticles())
    if (CoursExporte(base.FCours->Get(numero))) cours.push_back(numero);
  // Two courses with equal sort values keep the table's order, so the "COURS" section comes out
  // the same from one export to the next on unchanged data.
  std::stable_sort(cours.begin(), cours.end(), [&](uint32_t a, uint32_t b) {
    const TypeCours x = base.FCours->Get(a), y = base.FCours->Get(b);
    return std::make_pair(x.ValeurTri1, x.ValeurTri2) < std::make_pair(y.ValeurTri1, y.ValeurTri2);
  });
  // Sets drop the duplicates between courses and order the resources by table number, which is the
  // order of the lines in the sections.
  std::map<G, std::set<uint32_t>> listes;
  std::set<uint32_t> matieres;
  TXiCours& tableCours = *base.FCours;
  // MatieresDuCoursCourant works on the table's current course, so the loop has to move it. The
  // position is saved first and restored after the loop, so that the code which called the export
  // finds its own course again.
  tableCours.SauverCourant();
  for (uint32_t numero : cours) {
    for (G genre : {G::Professeur, G::Classe, G::Groupe, G::PartieDivision})
      for (uint32_t r : Ressources(base, numero, genre, semaines)) listes[genre].insert(r);
    tableCours.AccederParNumero(numero);
    EnsembleCardinal m;
    MatieresDuCoursCourant(m);
    // The number of the empty subject may be among those returned; it stands for no subject and
    // must not produce a line.
    for (uint32_t x : m)
      if (x != base.FMatiere->NumeroArticleVide()) matieres.insert(x);
  }
  tableCours.RestaurerCourant();
  // The classes the course lines name: those of the parts, and those of the groups' classes and parts.
  std::set<uint32_t> parties = listes[G::PartieDivision];
  // Parts reached through a group go to the local set only: they serve to find their classes,
  // while the "PARTIE" section lists the parts that courses hold directly.
  for (uint32_t groupe : listes[G::Groupe]) {
    for (uint32_t classe : base.FRelationGroupeComposante->NumerosClassesDeGroupeNumero(groupe))
      listes[G::Classe].insert(classe);
    for (uint32_t partie : base.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(groupe)) parties.insert(partie);
  }
  // Here the existence test comes first, so a relation to a part that is gone does not bring in a
  // class.
  for (uint32_t partie : parties)
    if (base.FPartieDeClasse->Existe(partie)) listes[G::Classe].insert(base.FPartieDeClasse->Get(partie).NumeroClasse);

  std::vector<std::string> lignes;
  std::vector<std::string> section;
  for (uint32_t p : listes[G::Professeur]) {
    const TypeProfesseur prof = base.FProfesseur->Get(p);
    section.push_back(Joindre({std::to_string(prof.Ident), CodeCivilite(base, prof.NumeroCivilite),
                               MajusculesLocale(prof.Nom.VersChaine()), prof.Prenom.VersChaine()}));
  }
  // The exchange hands over the lines and leaves the vector empty for the next section; without
  // it, each section would repeat the previous ones.
  Section(lignes, "PROFESSEUR", std::exchange(section, {}));
  for (uint32_t c : listes[G::Classe])
    section.push_back(Joindre({Ident(base, G::Classe, c), base.FClasse->Get(c).Nom.VersChaine()}));
  Section(lignes, "CLASSE", std::exchange(section, {}));
  for (uint32_t g : listes[G::Groupe])
    section.push_back(Joindre({Ident(base, G::Groupe, g), base.FGroupe->Get(g).Nom.VersChaine()}));
  Section(lignes, "GROUPE", std::exchange(section, {}));
  for (uint32_t p : listes[G::PartieDivision])
    section.push_back(Joindre({Ident(base, G::PartieDivision, p), base.FPartieDeClasse->Get(p).Nom.VersChaine()}));
  Section(lignes, "PARTIE", std::exchange(section, {}));
  // The set is ordered by number, but subjects are listed by label, then by code, hence the copy
  // into a vector that can be sorted.
  std::vector<uint32_t> triees(matieres.begin(), matieres.end());
  std::stable_sort(triees.begin(), triees.end(), [&](uint32_t a, uint32_t b) {
    const TypeMatiere x = base.FMatiere->Get(a), y = base.FMatiere->Get(b);
    return std::make_pair(x.Libelle, x.Code) < std::make_pair(y.Libelle, y.Code);
  });
  for (uint32_t m : triees) {
    const TypeMatiere matiere = base.FMatiere->Get(m);
    section.push_back(Joindre({std::to_string(matiere.Ident), matiere.Libelle}));
  }
  Section(lignes, "MATIERE", std::exchange(section, {}));

  TRequetesEtablissementBase& etablissements = *base.FRequetesEtablissementBase;
  if (base.FEtablissementBase->Existe(base.FEtablissementBase->NumeroPrincipal())) {
    lignes.push_back("ETABLISSEMENT");
    lignes.push_back(Joindre({etablissements.RNEPrincipal(), etablissements.NomPrincipal()}));
  }
  const std::string rne = etablissements.RNEPrincipal();
  if (!rne.empty()) {
    lignes.push_back("SEMAINE");
    const TypeDomaine& semainesB =
        base.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ2)];
    // A week is "B" when the QZ2 frequency contains it, otherwise "A"; week 53 is written apart
    // and is "A" whatever the frequencies say.
    for (int w = 1; w <= 52; ++w)
      lignes.push_back(Joindre({rne, std::to_string(w), semainesB.Contient(w) ? "B" : "A"}));
    lignes.push_back(Joindre({rne, "53", "A"}));
    std::vector<std::pair<TDateTime, TDateTime>> conges;
    for (uint32_t f : base.FJourFerie->NumerosArticles()) {
      const TypeJourFerie jour = base.FJourFerie->Get(f);
      conges.push_back({jour.DateDebut, jour.DateFin});
    }
    // Pairs compare by start date, then by end date, so holidays come out in calendar order
    // whatever their order in the table.
    std::sort(conges.begin(), conges.end());
    for (const auto& c : conges) section.push_back(Joindre({rne, Date(c.first), Date(c.second)}));
    Section(lignes, "CONGES", std::exchange(section, {}));
  }
  Section(lignes, "COURS", LignesCours(base, cours, semaines));
  return lignes;
}

// The file is opened before the courses are prepared, so a wrong name is reported without touching
// the base. After that point each way out goes through TerminerPreparationCoursExport.
bool ExporterCharlemagne(const std::string& ANomFichier, uint32_t APeriode, IVueExportCharlemagne& AVue) {
  AVue.TexteAttente(TexteTraduit("WinExporPreparationDesDonnees"));
  TFichierExportTXT fichier;
  if (!fichier.AffecterFichier(ANomFichier)) {
    AVue.Alerte(MsgNomFichierIncorrect);
    return false;
  }
  bool reussi = true;
  try {
    const std::vector<std::string> lignes = LignesExportCharlemagne(APeriode);
    AVue.TexteAttente(TexteTraduit("WinExporExportationDesCours"));
    // The first failure stops the loop, which gives a single alert. Lines already written stay in
    // the file, and the closing steps below still run.
    for (const std::string& ligne : lignes)
      if (!fichier.AjouterLigne(ligne)) {
        AVue.Alerte(MsgEcritureFichierImpossible);
        reussi = false;
        break;
      }
  } catch (...) {
    // The courses are released on an exception too, then the exception goes on to the caller; no
    // alert is given here.
    AVue.TexteAttente(TexteTraduit("WinExporExportationFinalisation"));
    TerminerPreparationCoursExport();
    throw;
  }
  AVue.TexteAttente(TexteTraduit("WinExporExportationFinalisation"));
  TerminerPreparationCoursExport();
  // The export had recalculated the courses' domain for its period; this recalculates it without a
  // period, for the rest of the application.
  RecalculerCoursDansDomaine(BaseXiZYVCourante());
  return reussi;
}

// The first argument is ignored. The list is emptied first and then follows the table's order.
// Without a course service the list is still filled, but nothing is locked. A caller pairs this
// with TerminerPreparationCoursExport, which lifts the locks.
void PreparerCoursExport(bool, bool AFiltreEtablissement, TCardinalDynArray& ACours) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  ACours.clear();
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  for (uint32_t numero : base.FCours->NumerosArticles()) {
    const TypeCours c = base.FCours->Get(numero);
    // Child courses are left out here and their parents kept, the reverse of CoursExporte, which
    // refuses parents and lets children through.
    if (c.Parente == TypeParenteCours::CoursFils || c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    if (AFiltreEtablissement &&
        !base.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, etablissement))
      continue;
    ACours.push_back(numero);
  }
  if (IPtr<IServiceCours> service = base.GetService<IServiceCours>()) service->VerrouillerTousCompactages();
}

// Does nothing without a course service. The locks are lifted before the compaction is asked for,
// so the two calls must keep this order.
void TerminerPreparationCoursExport() {
  IPtr<IServiceCours> service = BaseXiZYVCourante().GetService<IServiceCours>();
  if (!service) return;
  service->DeverrouillerTousCompactages();
  service->ToutCompacter();
}

}  // namespace nv
