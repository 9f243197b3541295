// The creation of the timetable tables from the rows of NV_BASE_ZYV.
#include "model/timetable/base_xi_zyv.h"

namespace nv {

void TBaseXiZYV::InstancierTables() {
  TBaseXiDrv::InstancierTables();
  NV_BASE_ZYV(NV_BDRV_CREER)
}

void TBaseXiZYV::InstancierInfoParGenre() {
  TBaseXiDrv::InstancierInfoParGenre();
  TAssocParGenreValeurEtTable& genres = InfoParGenre();
  genres.Declarer(TypeGenreGenerationAutomatiquePartie::GAPMatiere, FMatiere);
  genres.Declarer(TypeGenreRessource::Professeur, FProfesseur);
  genres.Declarer(TypeGenreRessource::Groupe, FGroupe);
  genres.Declarer(TypeGenreRessource::Classe, FClasse);
  genres.Declarer(TypeGenreRessource::PartieDivision, FPartieDeClasse);
  genres.Declarer(TypeGenreRessource::Salle, FSalle);
  genres.Declarer(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, FDivisionGEP);
  genres.Declarer(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, FGroupeGEP);
  genres.Declarer(TypeGenreRelationRessourceGEP::tgr_ClassePartie, FDivisionGEP);
  genres.Declarer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, FGroupeGEP);
  // The elements of the families (FamAucun has no table).
  genres.Declarer(TypeGenreFamille::FamMatiere, FMatiere);
  genres.Declarer(TypeGenreFamille::FamProfesseur, FProfesseur);
  genres.Declarer(TypeGenreFamille::FamGroupe, FGroupe);
  genres.Declarer(TypeGenreFamille::FamClasse, FClasse);
  genres.Declarer(TypeGenreFamille::FamSalle, FSalle);
  genres.Declarer(TypeGenreFamille::FamCours, FCours);
  genres.Declarer(TypeGenreFamille::FamEleve, FEleve);
  genres.Declarer(TypeGenreArticleDispo::GA_Professeur, FProfesseur);
  genres.Declarer(TypeGenreArticleDispo::GA_Classe, FClasse);
  genres.Declarer(TypeGenreArticleDispo::GA_Salle, FSalle);
  genres.Declarer(TypeGenreArticleDispo::GA_Cours, FCours);
  genres.Declarer(TypeGenreCauseAnnulation::gcaAbsence, FAbsenceRessource);  // the other causes have no table
  genres.Declarer(TypeGenreRessourceEx::greProfesseur, FProfesseur);
  genres.Declarer(TypeGenreRessourceEx::greGroupe, FGroupe);
  genres.Declarer(TypeGenreRessourceEx::greClasse, FClasse);
  genres.Declarer(TypeGenreRessourceEx::grePartieDivision, FPartieDeClasse);
  genres.Declarer(TypeGenreRessourceEx::greSalle, FSalle);
  genres.Declarer(TypeGenreRessourceEx::greEleve, FEleve);
  genres.Declarer(TypeGenreRessourceEx::greResponsable, FResponsable);
  // The elements of meeting availabilities and the participants of councils (GR_Aucun has no table).
  genres.Declarer(TypeGenreRencontre::GR_Session, FSessionRencontre);
  genres.Declarer(TypeGenreRencontre::GR_Professeur, FProfesseur);
  genres.Declarer(TypeGenreRencontre::GR_Responsable, FResponsable);
  genres.Declarer(TypeGenreRencontre::GR_Rencontre, FRencontre);
  genres.Declarer(TypeGenreParticipantConseil::pcProfesseur, FProfesseur);
  genres.Declarer(TypeGenreParticipantConseil::pcPresident, FPresidentConseil);
  genres.Declarer(TypeGenreParticipantConseil::pcEleve, FEleve);
  genres.Declarer(TypeGenreParticipantConseil::pcParentDEleve, FResponsable);
  genres.Declarer(TypeGenreParticipantConseil::pcAutre, FAutreParticipantConseil);
}

namespace {

// The table declared for a genre value; nil when none.
template <class TGenre>
TXiClientServeur_* TableDuGenreDans(const TAssocParGenreValeurEtTable& AGenres, TGenre AGenre) {
  const std::vector<TXiClientServeur_*> tables = AGenres.Tables(InfoType<TGenre>());
  const auto ordinal = static_cast<size_t>(AGenre);
  return ordinal < tables.size() ? tables[ordinal] : nullptr;
}

}  // namespace

TXiClientServeur_* TBaseXiZYV::TableDuGenreRessource(TypeGenreRessource AGenre) {
  return TableDuGenreDans(InfoParGenre(), AGenre);
}

TXiClientServeur_* TBaseXiZYV::TableDeGenreFamille(TypeGenreFamille AGenre) {
  return TableDuGenreDans(InfoParGenre(), AGenre);
}

TXiClientServeur_* TBaseXiZYV::TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre) {
  return TableDuGenreDans(InfoParGenre(), AGenre);
}

TXiClientServeur_* TBaseXiZYV::TableArticleDispoDuGenre(TypeGenreArticleDispo AGenre) {
  return TableDuGenreDans(InfoParGenre(), AGenre);
}

}  // namespace nv
