// The genres of the timetable base and their look-ups.
#include "model/timetable/base_xi_zyv.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

// Maps the kinds of the timetable base to the tables behind them, in two ways.
// InstancierInfoParGenre fills a map keyed by enumeration type, whose entries are arrays of table
// pointers indexed by the enumerator's value; most instance look-ups read it through
// TableDuGenreDans, while TableDuGenreRessource reads the table fields directly. The class
// look-ups use switches instead and touch no instance, so they work before a base exists. The map
// holds plain pointers, so the table fields must be filled before the declarations run. A new kind
// with a table needs both its declaration and its case in the matching switch.
void TBaseXiZYV::InstancierInfoParGenre() {
  // The inherited step comes first, so the shared kinds are in place before the product adds its
  // own.
  TBaseXiDrv::InstancierInfoParGenre();
  // Held by reference: the declarations must land in the base's own map, the one the look-ups
  // read. A copy would be dropped on return.
  TAssocParGenreValeurEtTable& genres = InfoParGenre();
  // The message recipients (GIM_MaitreDeStage has no table; staff messages go to the other participants).
  genres.Declarer(TypeGenreIndividuMessage::GIM_Professeur, FProfesseur);
  genres.Declarer(TypeGenreIndividuMessage::GIM_Eleve, FEleve);
  genres.Declarer(TypeGenreIndividuMessage::GIM_PresidentConseil, FPresidentConseil);
  // Staff as message recipients and pcAutre as council participants lead to the same table, so a
  // number found under one kind is valid under the other.
  genres.Declarer(TypeGenreIndividuMessage::GIM_Personnel, FAutreParticipantConseil);
  // These four rows are what TableArticleDispoDuGenre reads; ClasseTableArticleDispoDuGenre
  // repeats the same pairs.
  genres.Declarer(TypeGenreArticleDispo::GA_Professeur, FProfesseur);
  genres.Declarer(TypeGenreArticleDispo::GA_Classe, FClasse);
  genres.Declarer(TypeGenreArticleDispo::GA_Salle, FSalle);
  genres.Declarer(TypeGenreArticleDispo::GA_Cours, FCours);
  genres.Declarer(TypeGenreCauseAnnulation::gcaAbsence, FAbsenceRessource);  // the other causes have no table
  // The elements of the families (FamAucun has no table).
  genres.Declarer(TypeGenreFamille::FamMatiere, FMatiere);
  genres.Declarer(TypeGenreFamille::FamProfesseur, FProfesseur);
  genres.Declarer(TypeGenreFamille::FamGroupe, FGroupe);
  genres.Declarer(TypeGenreFamille::FamClasse, FClasse);
  genres.Declarer(TypeGenreFamille::FamSalle, FSalle);
  // Without this row TableDeGenreFamille would have no course table to answer, and family
  // relations hold no direct pointer to one.
  genres.Declarer(TypeGenreFamille::FamCours, FCours);
  genres.Declarer(TypeGenreFamille::FamEleve, FEleve);
  // The parts made for a subject's pupils (the other ways of making a part have no table).
  genres.Declarer(TypeGenreGenerationAutomatiquePartie::GAPMatiere, FMatiere);
  // The elements of meeting availabilities (GR_Aucun has no table).
  genres.Declarer(TypeGenreRencontre::GR_Session, FSessionRencontre);
  genres.Declarer(TypeGenreRencontre::GR_Professeur, FProfesseur);
  genres.Declarer(TypeGenreRencontre::GR_Responsable, FResponsable);
  genres.Declarer(TypeGenreRencontre::GR_Rencontre, FRencontre);
  // TableDuGenreRessource does not read these five rows but returns the same fields itself, so a
  // change here must be made there too.
  genres.Declarer(TypeGenreRessource::Professeur, FProfesseur);
  genres.Declarer(TypeGenreRessource::Groupe, FGroupe);
  genres.Declarer(TypeGenreRessource::Classe, FClasse);
  genres.Declarer(TypeGenreRessource::PartieDivision, FPartieDeClasse);
  genres.Declarer(TypeGenreRessource::Salle, FSalle);
  // The first five repeat the tables of the plain resources because the map is keyed by
  // enumeration type: a row declared for one enumeration is not seen through another. Pupils and
  // responsables exist only in this extended set.
  genres.Declarer(TypeGenreRessourceEx::greProfesseur, FProfesseur);
  genres.Declarer(TypeGenreRessourceEx::greGroupe, FGroupe);
  genres.Declarer(TypeGenreRessourceEx::greClasse, FClasse);
  genres.Declarer(TypeGenreRessourceEx::grePartieDivision, FPartieDeClasse);
  genres.Declarer(TypeGenreRessourceEx::greSalle, FSalle);
  genres.Declarer(TypeGenreRessourceEx::greEleve, FEleve);
  genres.Declarer(TypeGenreRessourceEx::greResponsable, FResponsable);
  genres.Declarer(TypeGenreParticipantConseil::pcProfesseur, FProfesseur);
  genres.Declarer(TypeGenreParticipantConseil::pcPresident, FPresidentConseil);
  genres.Declarer(TypeGenreParticipantConseil::pcEleve, FEleve);
  // A pupil's parent at a council is a row of the responsables table, the one GR_Responsable and
  // greResponsable also use.
  genres.Declarer(TypeGenreParticipantConseil::pcParentDEleve, FResponsable);
  genres.Declarer(TypeGenreParticipantConseil::pcAutre, FAutreParticipantConseil);
  // The national division or group that a national service is given to or a structure link names.
  genres.Declarer(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, FDivisionGEP);
  genres.Declarer(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, FGroupeGEP);
  genres.Declarer(TypeGenreRelationRessourceGEP::tgr_ClassePartie, FDivisionGEP);
  genres.Declarer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, FGroupeGEP);
}

// --- genres ---

namespace {

// The table declared for a genre value; nil when none.
template <class TGenre>
TXiClientServeur_* TableDuGenreDans(const TAssocParGenreValeurEtTable& AGenres, TGenre AGenre) {
  // Read in place: the engine asks this for every resource it walks.
  const auto trouve = AGenres.FAssoc.find(InfoType<TGenre>());
  // An enumeration with no declaration at all has no entry; find leaves the map unchanged, where
  // operator[] would insert an empty one.
  if (trouve == AGenres.FAssoc.end()) return nullptr;
  const std::vector<TXiClientServeur_*>& tables = trouve->second;
  // The enumerator's numeric value is the slot in the array, so renumbering an enumeration moves
  // its tables with it once the declarations run again.
  const auto ordinal = static_cast<size_t>(AGenre);
  // The array may be shorter than the enumeration. With three slots, values 0 to 2 read a slot,
  // which may itself hold nil, and value 3 answers nil instead of reading past the end.
  return ordinal < tables.size() ? tables[ordinal] : nullptr;
}

}  // namespace

TXiClientServeur_* TBaseXiZYV::TableDuGenreRessource(TypeGenreRessource AGenreRessource) {
  // The tables declared for the resource genres, read without the look-up by enumeration: the engine asks
  // this for every resource it walks.
  switch (AGenreRessource) {
    // Turning the field into a TXiClientServeur_ pointer needs the complete table class, hence the
    // table headers included above.
    case TypeGenreRessource::Professeur: return FProfesseur;
    case TypeGenreRessource::Groupe: return FGroupe;
    case TypeGenreRessource::Classe: return FClasse;
    case TypeGenreRessource::PartieDivision: return FPartieDeClasse;
    case TypeGenreRessource::Salle: return FSalle;
  }
  // Reached only by a value outside the five cases. With no default in the switch, compilers that
  // check enumerations can report a newly added kind left unhandled.
  return nullptr;
}

// Accepts pupils and responsables as well as the five plain resources. The answer can be nil, so
// callers test it before use.
TXiClientServeur_* TBaseXiZYV::TableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx) {
  return TableDuGenreDans(InfoParGenre(), AGenreRessourceEx);
}

TXiClientServeur_* TBaseXiZYV::TableDeGenreFamille(TypeGenreFamille AGenreFamille) {
  return TableDuGenreDans(InfoParGenre(), AGenreFamille);
}

TXiClientServeur_* TBaseXiZYV::TableDuGenreRencontre(TypeGenreRencontre AGenre) {
  return TableDuGenreDans(InfoParGenre(), AGenre);
}

TXiClientServeur_* TBaseXiZYV::TableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant) {
  return TableDuGenreDans(InfoParGenre(), AGenreParticipant);
}

TXiClientServeur_* TBaseXiZYV::TableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo) {
  return TableDuGenreDans(InfoParGenre(), AGenreArticleDispo);
}

// Never answers nil: teachers have no case of their own and share the default with unknown values.
// TableDuGenreRessource differs here, answering nil for an unknown value.
const TClasse* TBaseXiZYV::ClasseTableDuGenreRessource(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Groupe: return &TXiGroupe::ClasseStatique();
    case TypeGenreRessource::Classe: return &TXiClasse::ClasseStatique();
    case TypeGenreRessource::PartieDivision: return &TXiPartieDeClasse::ClasseStatique();
    case TypeGenreRessource::Salle: return &TXiSalle::ClasseStatique();
    default: return &TXiProfesseur::ClasseStatique();
  }
}

const TClasse* TBaseXiZYV::ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx) {
  switch (AGenreRessourceEx) {
    case TypeGenreRessourceEx::greGroupe: return &TXiGroupe::ClasseStatique();
    case TypeGenreRessourceEx::greClasse: return &TXiClasse::ClasseStatique();
    case TypeGenreRessourceEx::grePartieDivision: return &TXiPartieDeClasse::ClasseStatique();
    case TypeGenreRessourceEx::greSalle: return &TXiSalle::ClasseStatique();
    case TypeGenreRessourceEx::greEleve: return &TXiEleve::ClasseStatique();
    case TypeGenreRessourceEx::greResponsable: return &TXiResponsable::ClasseStatique();
    // greProfesseur arrives here too, so a result of the teachers' class does not prove that the
    // value was valid.
    default: return &TXiProfesseur::ClasseStatique();
  }
}

const TClasse* TBaseXiZYV::ClasseTableDeGenreFamille(TypeGenreFamille AGenreFamille) {
  switch (AGenreFamille) {
    case TypeGenreFamille::FamMatiere: return &TXiMatiere::ClasseStatique();
    case TypeGenreFamille::FamProfesseur: return &TXiProfesseur::ClasseStatique();
    case TypeGenreFamille::FamGroupe: return &TXiGroupe::ClasseStatique();
    case TypeGenreFamille::FamClasse: return &TXiClasse::ClasseStatique();
    case TypeGenreFamille::FamSalle: return &TXiSalle::ClasseStatique();
    case TypeGenreFamille::FamCours: return &TXiCours::ClasseStatique();
    case TypeGenreFamille::FamEleve: return &TXiEleve::ClasseStatique();
    // FamAucun ends here, matching the nil that TableDeGenreFamille gives for it.
    default: return nullptr;
  }
}

// Answers nil for GR_Aucun, so the result must be tested before it is dereferenced, unlike that of
// the resource versions.
const TClasse* TBaseXiZYV::ClasseTableDuGenreRencontre(TypeGenreRencontre AGenre) {
  switch (AGenre) {
    case TypeGenreRencontre::GR_Session: return &TXiSessionRencontre::ClasseStatique();
    case TypeGenreRencontre::GR_Professeur: return &TXiProfesseur::ClasseStatique();
    case TypeGenreRencontre::GR_Responsable: return &TXiResponsable::ClasseStatique();
    case TypeGenreRencontre::GR_Rencontre: return &TXiRencontre::ClasseStatique();
    default: return nullptr;
  }
}

const TClasse* TBaseXiZYV::ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant) {
  switch (AGenreParticipant) {
    case TypeGenreParticipantConseil::pcProfesseur: return &TXiProfesseur::ClasseStatique();
    case TypeGenreParticipantConseil::pcPresident: return &TXiPresidentConseil::ClasseStatique();
    case TypeGenreParticipantConseil::pcEleve: return &TXiEleve::ClasseStatique();
    case TypeGenreParticipantConseil::pcParentDEleve: return &TXiResponsable::ClasseStatique();
    // pcAutre has no case of its own and is answered here, together with any unknown value.
    // TableDuGenreParticipantConseil does not share this fallback: a value beyond its array gives
    // nil.
    default: return &TXiAutreParticipantConseil::ClasseStatique();
  }
}

const TClasse* TBaseXiZYV::ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo) {
  switch (AGenreArticleDispo) {
    case TypeGenreArticleDispo::GA_Professeur: return &TXiProfesseur::ClasseStatique();
    case TypeGenreArticleDispo::GA_Classe: return &TXiClasse::ClasseStatique();
    case TypeGenreArticleDispo::GA_Salle: return &TXiSalle::ClasseStatique();
    case TypeGenreArticleDispo::GA_Cours: return &TXiCours::ClasseStatique();
    // No fallback to teachers as for resources: a value other than these four has no class.
    default: return nullptr;
  }
}

}  // namespace nv
