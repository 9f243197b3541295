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

TXiClientServeur_* TBaseXiZYV::TableDuGenreRessource(TypeGenreRessource AGenre) {
  const std::vector<TXiClientServeur_*> tables = InfoParGenre().Tables(InfoType<TypeGenreRessource>());
  const auto ordinal = static_cast<size_t>(AGenre);
  return ordinal < tables.size() ? tables[ordinal] : nullptr;
}

}  // namespace nv
