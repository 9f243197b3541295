// The keys and references of the timetable tables as their design gives them, and the reserved
// articles of a new course.
#include "model/timetable/support/cles_references_zyv.h"

#include <gtest/gtest.h>

namespace nv::test {

const TJeuClesReferences& JeuZYV() {
  static const TJeuClesReferences jeu{
      {"TXiLibelleCours", "TXiModalite", "TXiPonderation", "TXiPresidentConseil", "TXiAutreParticipantConseil",
       "TXiCours", "TXiRelationCours", "TXiRelationCoursSubstitut",
       // MEFs, national services, course tags and services.
       "TXiServiceGEP", "TXiMEF", "TXiRelationMatiereMEF", "TXiRelationRelationsMatiereMEF",
       "TXiRelationCoursEtiquette", "TXiRelationCoursServiceGEP", "TXiRelationMatiereMEFGEP"},
      {
          {"TXiLibelleCours", {"Libelle"}},
          {"TXiModalite", {"Code"}},
          {"TXiPonderation", {"Numerateur", "Denominateur"}},
          {"TXiPresidentConseil", {"Nom", "Prenom"}},
          {"TXiAutreParticipantConseil", {"Nom", "Prenom"}},
          {"TXiRelationCours", {"NumeroCoursFils"}},
          {"TXiRelationCoursSubstitut", {"NumeroCoursNormal", "NumeroCoursSubstitut"}},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP",
           {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe", "NumeroMatiere", "NumeroModalite",
            "ModaliteDElection"}},
          {"TXiServiceGEP", {"NumeroEtablissement", "Matricule"}},
          {"TXiMEF", {"Code", "Code2"}},
          {"TXiRelationRelationsMatiereMEF", {"NumeroRelationFille"}},
          {"TXiRelationCoursEtiquette", {"NumeroCours", "Semaine"}},
          {"TXiRelationCoursServiceGEP", {"NumeroCoursEdt", "NumeroServiceGEP"}},
          {"TXiRelationMatiereMEFGEP", {"NumeroMatiere", "NumeroMEF", "ModaliteDElection"}},
      },
      {
          {"TXiModalite", "NumeroModaliteGEP", "TXiModaliteGEP", true},
          {"TXiPresidentConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiPresidentConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiAutreParticipantConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiAutreParticipantConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiCours", "NumeroAlternance", "TXiAlternance", false},
          {"TXiCours", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiCours", "NumeroCoursPere", "TXiCours", true},
          {"TXiCours", "NumeroLibelle", "TXiLibelleCours", true},
          {"TXiCours", "NumeroMatiere", "TXiMatiere", false},
          {"TXiCours", "NumeroModalite", "TXiModalite", false},
          {"TXiCours", "NumeroPonderation", "TXiPonderation", false},
          {"TXiCours", "NumeroPresident", "TXiPresidentConseil", true},
          {"TXiCours", "NumeroSite", "TXiSite", true},
          {"TXiRelationCours", "NumeroCoursFils", "TXiCours", false},
          {"TXiRelationCours", "NumeroCoursPere", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursNormal", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursSubstitut", "TXiCours", false},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP", "NumeroDiscipline", "TXiDisciplineGEP", true},
          {"TXiServiceGEP", "NumeroEtablissement", "TXiEtablissementBase", false},
          {"TXiServiceGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiServiceGEP", "NumeroModalite", "TXiModaliteGEP", false},
          {"TXiServiceGEP", "NumeroProfesseur", "TXiProfesseurGEP", true},
          {"TXiServiceGEP", "NumeroGroupe", "TXiGroupeGEP", false, false, "GenreGroupe", 1},
          {"TXiMEF", "NumeroMEFGEP", "TXiMEFGEP", true},
          {"TXiMEF", "NumeroNiveau", "TXiNiveau", true},
          {"TXiRelationMatiereMEF", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiRelationMatiereMEF", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationMatiereMEF", "NumeroMEF", "TXiMEF", false},
          {"TXiRelationMatiereMEF", "NumeroPonderation", "TXiPonderation", false},
          {"TXiRelationMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", true},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationFille", "TXiRelationMatiereMEF", false},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", false},
          {"TXiRelationCoursEtiquette", "NumeroCours", "TXiCours", false},
          {"TXiRelationCoursEtiquette", "NumeroEtiquetteCours", "TXiEtiquetteCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroCoursEdt", "TXiCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroServiceGEP", "TXiServiceGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMEF", "TXiMEFGEP", false},
      },
      &JeuDrv()};
  return jeu;
}

TArticlesReserves EnregistrerArticlesReserves(TBaseXiZYV& ABase) {
  TArticlesReserves r;
  TypeMatiere matiere;
  ABase.FMatiere->InitialiserArticle(matiere);
  r.MatiereVide = ABase.FMatiere->CreerCS(matiere);
  ABase.FMatiere->SetNumeroArticleVide(r.MatiereVide);

  TypePonderation neutre{};
  neutre.Numerateur = neutre.Denominateur = 1;
  r.PonderationNeutre = ABase.FPonderation->CreerCS(neutre);
  ABase.FPonderation->SetNumeroPonderationNeutre(r.PonderationNeutre);

  TypeAlternance alternance;
  ABase.FAlternance->InitialiserArticle(alternance);
  alternance.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
  r.AlternanceVide = ABase.FAlternance->CreerCS(alternance);
  ABase.FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, r.AlternanceVide);

  TypeModalite modalite;
  ABase.FModalite->InitialiserArticle(modalite);
  r.ModaliteVide = ABase.FModalite->CreerCS(modalite);
  ABase.FModalite->SetNumeroArticleVide(r.ModaliteVide);
  modalite.Code = "CG";
  modalite.Libelle = "Cours général";
  r.ModaliteCG = ABase.FModalite->CreerCS(modalite);
  ABase.FModalite->SetNumeroCG(r.ModaliteCG);

  for (uint32_t numero : {r.MatiereVide, r.PonderationNeutre, r.AlternanceVide, r.ModaliteVide, r.ModaliteCG})
    EXPECT_NE(numero, 0u);
  return r;
}

}  // namespace nv::test
