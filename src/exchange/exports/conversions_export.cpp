// The conversions, words and idents of the base export (conversions_export.h).
#include "exchange/exports/conversions_export.h"

#include <cmath>

#include "core/heures.h"
#include "core/textes_traduits.h"
#include "engine/domain/acces_articles.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Turns grid places, council places, enumeration values and article numbers into the minutes,
// words and idents that the export writes. Two results are kept in the single context returned
// here: CalculerDebutJournee sets the start of the day and ChargerDebutSessionConseil the start of
// a council session. PlaceEnMinutes over a base and PlaceConseilEnMinutes add those starts without
// computing them, so the matching loader has to run first; until then the starts are 0. The words
// and idents depend on no context, only on the value or on the table of the base that is passed
// in.
TContexteExportDBase& ContexteExportDBase() {
  static TContexteExportDBase contexte;
  return contexte;
}

// --- The grid ---

int32_t DebutJourneeDeLibelle(const std::string& ALibelle) {
  // With "h" as the separator, "10h30 - 11h30" is cut to "10h30 ", split into "10" and "30 ", and
  // gives 10 * 60 + 30 = 630.
  const std::string texte = ALibelle.substr(0, 6);
  const std::string& separateur = TCustomTime::SeparateurHeure();
  // Searching for an empty string succeeds at position 0, so an empty separator is treated as not
  // found and the foreign one gets its turn.
  size_t position = separateur.empty() ? std::string::npos : texte.find(separateur);
  size_t longueur = separateur.size();
  if (position == std::string::npos) {
    const std::string autre = TCustomTime::SeparateurHeureEtranger();
    position = texte.find(autre);
    longueur = autre.size();
  }
  // Accepts one or two digits with spaces around them. The length limit keeps the sum below 100,
  // and a refused text may leave AValeur partly filled, which is harmless because the caller then
  // returns the default.
  const auto entier = [](const std::string& AChiffres, int32_t& AValeur) {
    const size_t debut = AChiffres.find_first_not_of(' '), fin = AChiffres.find_last_not_of(' ');
    const std::string t = debut == std::string::npos ? std::string() : AChiffres.substr(debut, fin - debut + 1);
    if (t.empty() || t.size() > 2) return false;
    AValeur = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return false;
      AValeur = AValeur * 10 + (c - '0');
    }
    return true;
  };
  int32_t heures = 0, minutes = 0;
  // The position is tested first: the later substr calls would compute with npos otherwise.
  // "24h00" is refused by the range test and falls back to 480 like an unreadable text.
  if (position == std::string::npos || !entier(texte.substr(0, position), heures) ||
      !entier(texte.substr(position + longueur), minutes) || heures > 23 || minutes > 59)
    return 8 * 60;
  return heures * 60 + minutes;
}

// A base without label parameters goes through the same path with an empty text, so the context
// then receives 480 rather than keeping an earlier value.
void CalculerDebutJournee(TBaseXiZYV& ABase) {
  const std::string libelle = ABase.FParametresLibelle
                                  ? ABase.FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, 0)
                                  : std::string();
  ContexteExportDBase().DebutJourneeEnMinutes = DebutJourneeDeLibelle(libelle);
}

// Splits the place into a rank among the working days and a slot in that day, then finds the
// weekday with that rank. With 20 places of 30 minutes a day, weekdays 0, 1, 3 and 4 open and a
// start of 480, place 45 is rank 2, slot 5: weekday 3, so 3 * 1440 + 480 + 150 = 4950.
int64_t PlaceEnMinutes(const TParametresGrille& AGrille, uint32_t APlace, int32_t ADebutJourneeEnMinutes) {
  // The zero test also protects the division and the remainder below.
  if (AGrille.PlacesParJour() == 0 || APlace >= AGrille.PlacesParSemaine()) return -1;
  const uint32_t jour = APlace / AGrille.PlacesParJour(), creneau = APlace % AGrille.PlacesParJour();
  // 7 stays when the grid has fewer working days than the rank asks for, which puts the result
  // after the seven days of the week.
  int64_t jourHebdo = 7;
  uint32_t ouvres = 0;
  const TypeJoursOuvres& jours = AGrille.JoursOuvres();
  // The counter moves only on open days, because && skips the increment for a closed one; at most
  // seven entries are looked at.
  for (size_t j = 0; j < jours.size() && j < 7; ++j)
    if (jours[j] && ouvres++ == jour) {
      jourHebdo = static_cast<int64_t>(j);
      break;
    }
  return jourHebdo * 1440 + ADebutJourneeEnMinutes + static_cast<int64_t>(creneau) * AGrille.DureePlaceEnMinutes();
}

// Uses the start of day held in the context, and gives -1 for a base without grid parameters, the
// same answer as for a place outside the week.
int64_t PlaceEnMinutes(TBaseXiZYV& ABase, uint32_t APlace) {
  return ABase.FParametresGrille
             ? PlaceEnMinutes(*ABase.FParametresGrille, APlace, ContexteExportDBase().DebutJourneeEnMinutes)
             : -1;
}

// Lets the grid turn the count into a duration and converts that, where DureePlacesEnMinutes
// multiplies by the grid's minutes per place.
int64_t NombrePlacesEnMinutes(const TParametresGrille& AGrille, uint32_t ANombre) {
  if (ANombre == PlacesSansValeur) return 0;
  return DureeEnMinutes(AGrille.NombrePlacesEnDuree(ANombre));
}

int64_t DureePlacesEnMinutes(const TParametresGrille& AGrille, uint32_t ANombre) {
  if (ANombre == PlacesSansValeur) return 0;
  // Widened to 64 bits before the product, which could exceed 32 bits for a large count.
  return static_cast<int64_t>(ANombre) * AGrille.DureePlaceEnMinutes();
}

// 1440 is the number of minutes in a day, the unit asked of the duration.
int64_t DureeEnMinutes(const TypeDuree& ADuree) { return ADuree.EstNulle() ? 0 : ADuree.EnEntier(1440); }

// Each step leaves one working day behind and then skips the closed days that follow. With Monday
// to Friday open, one step from a Friday lands on Monday and returns 3; one step from a Saturday
// first has to pass Monday, lands on Tuesday and also returns 3. A count of 0 returns 0 even from
// a closed day.
int32_t NombreJoursPourJoursOuvres(const TParametresGrille& AGrille, int32_t ANombre, TDateTime ADate) {
  // The time of day is dropped so that the difference at the end is a whole number of days.
  const double debut = std::floor(ADate);
  double date = debut;
  // A grid without a working day would never end the walk: its days count as calendar days.
  bool ouvre = false;
  for (bool j : AGrille.JoursOuvres()) ouvre = ouvre || j;
  for (int32_t i = 0; i < ANombre; ++i) {
    if (!ouvre) {
      date += 1;
      continue;
    }
    bool quitteOuvre;
    // The day is tested before the date moves on, so the loop ends just after the first working
    // day it meets, the starting day included.
    do {
      quitteOuvre = AGrille.EstUnJourOuvre(date);
      date += 1;
    } while (!quitteOuvre);
    while (!AGrille.EstUnJourOuvre(date)) date += 1;
  }
  return static_cast<int32_t>(date - debut);
}

// --- Council sessions ---

void ChargerDebutSessionConseil(TBaseXiZYV& ABase, uint32_t ASession) {
  // Without the slot table, or without an article for the slot below, the context keeps the start
  // loaded for an earlier session.
  if (!ABase.FHoraireSession) return;
  const uint32_t horaire =
      ABase.FHoraireSession->NumeroArticleDeSessionPlaceEtPosition(ASession, 0, TypePositionPlage::H_Debut);
  if (const auto* a = Article(ABase.FHoraireSession, horaire)) {
    // The fraction of a date-time is the time of day: 0.375 gives 540 minutes. It is rounded
    // because most times of day have no exact binary fraction.
    const double jour = a->Contenu().Horaire - std::floor(a->Contenu().Horaire);
    ContexteExportDBase().DebutSessionEnMinutes = static_cast<int32_t>(std::lround(jour * 1440));
  }
}

namespace conversions_export_detail {

// Minutes of one council place of the session: the sequence's duration over its places per sequence.
double DureePlaceConseilEnMinutes(TBaseXiZYV& ABase, const TypeSessionConseil& ASession) {
  const double sequence = ABase.FParametresGrille ? ABase.FParametresGrille->DureeSequence().EnReel(1440) : 0;
  // Kept as a real, since a sequence need not divide evenly: 55 minutes over 4 places gives 13.75.
  // A session with 0 places per sequence gives 0 instead of a division by zero.
  return ASession.PlacesParSequence == 0 ? 0 : sequence / ASession.PlacesParSequence;
}

}  // namespace conversions_export_detail

using conversions_export_detail::DureePlaceConseilEnMinutes;

// Rounds only after the product: 3 places of 13.75 minutes give 41.25, so 41, where rounding each
// place first would give 42. A missing table or session gives 0, like a count without value.
int64_t DureeConseilEnMinutes(TBaseXiZYV& ABase, uint32_t ANombre, uint32_t ASession) {
  if (ANombre == PlacesSansValeur || !ABase.FSessionConseil) return 0;
  const auto* s = Article(ABase.FSessionConseil, ASession);
  if (!s) return 0;
  // The session table is left positioned on this session; PlaceConseilEnMinutes reads its session
  // without this call.
  Positionner(ABase.FSessionConseil, ASession);
  return std::llround(ANombre * DureePlaceConseilEnMinutes(ABase, s->Contenu()));
}

int64_t PlaceConseilEnMinutes(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ASession) {
  // The marker for no place is 65535 here, not PlacesSansValeur, so the two cannot be exchanged.
  if (APlace == 65535) return -1;
  const auto* s = ABase.FSessionConseil ? Article(ABase.FSessionConseil, ASession) : nullptr;
  if (!s || !ABase.FParametresGrille) return -1;
  const TypeSessionConseil& session = s->Contenu();
  // A session with 0 places per day is counted as having one, which avoids dividing by zero and
  // puts each place on its own day.
  const uint32_t parJour = session.DureeParJour == 0 ? 1 : session.DureeParJour;
  const uint32_t jour = APlace / parJour, creneau = APlace % parJour;
  const int32_t jours =
      NombreJoursPourJoursOuvres(*ABase.FParametresGrille, static_cast<int32_t>(jour), session.DateDebut);
  // With 10 places of 15 minutes a day, a start of 540, a first date on a Thursday and Monday to
  // Friday open, place 23 is day 2, slot 3. Two working days on is Monday, 4 calendar days later,
  // so the result is 45 + 5760 + 540 = 6345. The start in the context must be the one loaded for
  // this same session.
  return std::llround(creneau * DureePlaceConseilEnMinutes(ABase, session)) + static_cast<int64_t>(jours) * 1440 +
         ContexteExportDBase().DebutSessionEnMinutes;
}

// --- Words ---

std::string MotEtatCours(TypeEtatCours AValeur) {
  switch (AValeur) {
    case TypeEtatCours::EnEchec: return "Echec";
    case TypeEtatCours::Impose: return "Impose";
    case TypeEtatCours::Pose: return "Pose";
    case TypeEtatCours::APoser: return "APoser";
  }
  // Reached only by a value outside the cases above, which gives an empty word.
  return {};
}

std::string MotPeriodeCours(TypeGenrePeriode AValeur) {
  switch (AValeur) {
    case TypeGenrePeriode::SemaineA: return "SemaineA";
    case TypeGenrePeriode::SemaineB: return "SemaineB";
    case TypeGenrePeriode::SemaineAB: return "SemaineAB";
    case TypeGenrePeriode::SemaineQ: return "SemaineQ";
  }
  return {};
}

// Aucun and an unknown value differ: the first gives an empty text with Rien false, the second
// sets Rien so that the field is left alone.
TMotExport MotModeRepartition(TypeModeRepartition AValeur) {
  switch (AValeur) {
    case TypeModeRepartition::Aucun: return {};
    case TypeModeRepartition::Simple: return {false, "Simple"};
    case TypeModeRepartition::Alterne: return {false, "Alterne"};
    case TypeModeRepartition::SimpleQ: return {false, "SimpleQ"};
    case TypeModeRepartition::AlterneQ: return {false, "AlterneQ"};
    case TypeModeRepartition::Personnalise: return {false, "Personnalise"};
    default: return {true, {}};
  }
}

// A value that is neither parent nor child gives an empty word, not a marker.
std::string MotParenteCours(TypeParenteCours AValeur) {
  switch (AValeur) {
    case TypeParenteCours::CoursPere: return "Pere";
    case TypeParenteCours::CoursFils: return "Fils";
    default: return {};
  }
}

std::string LettreModaliteDElection(TypeModaliteDElection AValeur) {
  switch (AValeur) {
    case TypeModaliteDElection::Sans: return "S";
    case TypeModaliteDElection::Obligatoire: return "O";
    case TypeModaliteDElection::Facultative: return "F";
    case TypeModaliteDElection::Normale: return "N";
    case TypeModaliteDElection::Extra: return "X";
    default: return {};
  }
}

std::string MotGenreParticipantConseil(TypeGenreParticipantConseil AValeur) {
  switch (AValeur) {
    case TypeGenreParticipantConseil::pcProfesseur: return "Professeur";
    case TypeGenreParticipantConseil::pcPresident: return "President";
    case TypeGenreParticipantConseil::pcEleve: return "Eleve";
    case TypeGenreParticipantConseil::pcParentDEleve: return "ParentDEleve";
    case TypeGenreParticipantConseil::pcAutre: return "Autre";
  }
  return {};
}

// There is no check for unknown values: whatever is not H_Debut gives "Fin".
std::string MotPositionPlage(TypePositionPlage AValeur) {
  return AValeur == TypePositionPlage::H_Debut ? "Debut" : "Fin";
}

std::string MotStatutMotif(TypeStatutMotif AValeur) {
  switch (AValeur) {
    case TypeStatutMotif::SMAucun: return "Aucun";
    case TypeStatutMotif::Administratif: return "Administratif";
    case TypeStatutMotif::Personnel: return "Personnel";
    case TypeStatutMotif::Accompagnateur: return "Accompagnateur";
    // The written word is not the enumerator's name here, so the words cannot be derived from the
    // names.
    case TypeStatutMotif::AbsEleve: return "Eleve";
  }
  return {};
}

std::string MotSupportProfesseur(TypeSupport AValeur) {
  switch (AValeur) {
    case TypeSupport::Principal: return "Principal";
    case TypeSupport::Secondaire: return "Secondaire";
    case TypeSupport::Gele: return "Gele";
    default: return "?";
  }
}

std::string MotGenreRessourceExport(TypeGenreRessource AValeur) {
  switch (AValeur) {
    case TypeGenreRessource::Professeur: return "Professeur";
    case TypeGenreRessource::Groupe: return "Groupe";
    case TypeGenreRessource::Classe: return "Classe";
    case TypeGenreRessource::PartieDivision: return "PartieDivision";
    case TypeGenreRessource::Salle: return "Salle";
    default: return "???";
  }
}

TMotExport LettreModeleCalendrier(TypeModeleCalendrier AValeur) {
  switch (AValeur) {
    case TypeModeleCalendrier::Trimestriel: return {false, "T"};
    case TypeModeleCalendrier::Semestriel: return {false, "S"};
    case TypeModeleCalendrier::Personnalise: return {false, "P"};
    default: return {true, {}};
  }
}

// The translated cases follow the text table loaded in the program, so unlike the fixed words
// above they should not be compared against constants.
std::string MotIncompatibilite(TypeIncompatibiliteMatiereClasse AValeur) {
  using I = TypeIncompatibiliteMatiereClasse;
  switch (AValeur) {
    case I::MemeDemiJournee: return TexteTraduit("WinContrainteMatiereClasseMemeDemiJournee");
    case I::MemeJournee: return TexteTraduit("WinContrainteMatiereClasseMemeJournee");
    case I::DeuxJours: return TexteTraduit("WinContrainteMatiereClasseDeuxJours");
    case I::SuccessionInterdite: return TexteTraduit("WinContrainteMatiereClasseSuccInterdite");
    case I::MaxHDemiJournee: return TexteTraduit("WinContrainteMatiereClasseMHDemiJour");
    case I::MaxHJournee: return TexteTraduit("WinContrainteMatiereClasseMHJour");
    case I::OrdreHebdo: return "Ordre hebdomadaire";
    case I::SuccessionImposee: return {};
    case I::Rien: return TexteTraduit("WinContrainteMatiereClasseAucune");
  }
  return {};
}

// --- Idents ---

uint32_t IdentDe(const TXiClientServeur_* ATable, uint32_t ANumero) {
  // The table and the number are tested before the lookup, so callers may pass an absent table or
  // a reference of 0 without a check of their own.
  return ATable && ANumero != 0 ? ATable->NumeroEnIdent(ANumero) : 0;
}

// Each use defines one function: NV_IDENT_DE(Matiere, FMatiere) gives IdentDeMatiere, which looks
// up in ABase.FMatiere. The member must convert to a TXiClientServeur_ pointer, which needs the
// full table type from its header; a new line here also needs its declaration in the .h.
#define NV_IDENT_DE(NOM, MEMBRE) \
  uint32_t IdentDe##NOM(TBaseXiZYV& ABase, uint32_t ANumero) { return IdentDe(ABase.MEMBRE, ANumero); }
NV_IDENT_DE(Matiere, FMatiere)
NV_IDENT_DE(Civilite, FCivilite)
NV_IDENT_DE(Departement, FDepartement)
NV_IDENT_DE(Ville, FVille)
NV_IDENT_DE(Pays, FPays)
NV_IDENT_DE(Profession, FProfession)
NV_IDENT_DE(Situation, FSituation)
NV_IDENT_DE(Discipline, FDiscipline)
NV_IDENT_DE(Site, FSite)
NV_IDENT_DE(Niveau, FNiveau)
NV_IDENT_DE(Authentifiant, FAuthentifiant)
NV_IDENT_DE(InspecteurPedagogique, FInspecteurPedagogique)
NV_IDENT_DE(Professeur, FProfesseur)
NV_IDENT_DE(Groupe, FGroupe)
NV_IDENT_DE(Classe, FClasse)
NV_IDENT_DE(Partition, FPartition)
NV_IDENT_DE(PartieDeClasse, FPartieDeClasse)
NV_IDENT_DE(Salle, FSalle)
NV_IDENT_DE(Calendrier, FCalendrier)
NV_IDENT_DE(Etablissement, FEtablissement)
NV_IDENT_DE(GenreEtablissement, FGenreEtablissement)
NV_IDENT_DE(Grade, FGrade)
NV_IDENT_DE(ModaliteAffectation, FModaliteAffectation)
NV_IDENT_DE(ModaliteService, FModaliteService)
NV_IDENT_DE(FonctionProf, FFonctionProf)
NV_IDENT_DE(NatureSupport, FNatureSupport)
NV_IDENT_DE(Cours, FCours)
#undef NV_IDENT_DE

uint32_t IdentDeRessource(TBaseXiZYV& ABase, uint8_t AGenre, uint32_t ANumero) {
  // The genre is a plain byte, so these cases fix its numbering themselves and do not follow a
  // change in the values of TypeGenreRessource.
  switch (AGenre) {
    case 0: return IdentDeProfesseur(ABase, ANumero);
    case 1: return IdentDeGroupe(ABase, ANumero);
    case 2: return IdentDeClasse(ABase, ANumero);
    case 3: return IdentDePartieDeClasse(ABase, ANumero);
    case 4: return IdentDeSalle(ABase, ANumero);
    default: return 0;
  }
}

uint32_t IdentDeParticipantConseil(TBaseXiZYV& ABase, uint8_t AGenre, uint32_t ANumero) {
  // This numbering is separate from that of IdentDeRessource: 0 means a teacher in both, but 1 is
  // a council president here and a group there.
  switch (AGenre) {
    case 0: return IdentDeProfesseur(ABase, ANumero);
    case 1: return IdentDe(ABase.FPresidentConseil, ANumero);
    case 2: return IdentDe(ABase.FEleve, ANumero);
    case 3: return IdentDe(ABase.FResponsable, ANumero);
    case 4: return IdentDe(ABase.FAutreParticipantConseil, ANumero);
    default: return 0;
  }
}

}  // namespace nv
