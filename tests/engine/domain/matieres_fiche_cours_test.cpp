// Subjects and the course editing sheet: exact label and code (a code differing by case only is not the
// subject), the pick list without the empty subject, both kind correspondences over every value (a
// subject line answers Professeur), a rubric's resource, and the sheet's count read through the
// implementation.
#include "engine/domain/matieres_fiche_cours.h"

#include <gtest/gtest.h>

#include <deque>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/collections_genre_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

// Adds a subject and returns its record number. The ident comes from the counter of the test base,
// raised before use, so two subjects never share one even with equal labels.
uint32_t Matiere(TBaseZyvEssai& ABase, const char* ALibelle, const char* ACode) {
  TypeMatiere m;
  ABase->FMatiere->InitialiserArticle(m);
  m.Ident = ++ABase.FIdent;
  m.Libelle = ALibelle;
  m.Code = ACode;
  return ABase->FMatiere->CreerArticle(m);
}

TEST(MatieresFicheCours, SubjectsByLabelAndCode) {
  TBaseZyvEssai base;
  // The empty subject has to be declared to the table as its empty article; that is how the pick
  // list can leave it out and NumeroMatiereVide can find it.
  const uint32_t vide = Matiere(base, "", "");
  base->FMatiere->SetNumeroArticleVide(vide);
  const uint32_t maths = Matiere(base, "Maths", "MATH"), anglais = Matiere(base, "Anglais", "ANG");
  // Same label, other code: neither the search nor the list may merge the two subjects.
  const uint32_t maths2 = Matiere(base, "Maths", "MATH2");
  struct Cas {
    const char *Libelle, *Code;
    uint32_t Attendu;
  };
  const Cas cas[] = {{"Maths", "MATH", maths},
                     {"Maths", "math", 0},
                     {"maths", "MATH", 0},
                     {"Maths", "MATH2", maths2},
                     {"Physique", "PH", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Libelle) + "/" + c.Code);
    // The number starts with a value that is no expected result, so the check below proves that a
    // failed search writes 0 into it rather than leaving it as it was.
    uint32_t numero = 77;
    EXPECT_EQ(TMatiere::Existe(*base, c.Libelle, c.Code, numero), c.Attendu != 0);
    EXPECT_EQ(numero, c.Attendu);
  }
  TListeLignes liste;
  TMatiere::RemplirListeMatieres(*base, liste);
  // The lines come in label order, not in creation order: Anglais was created after the first
  // Maths.
  EXPECT_EQ(liste, (TListeLignes{{"Anglais", anglais}, {"Maths", maths}, {"Maths", maths2}}));

  EXPECT_EQ(TMatiere::StrLibelle(*base, anglais), "Anglais");
  EXPECT_EQ(StrCodeMatiereNumero(*base, anglais), "ANG");
  EXPECT_EQ(StrLibelleMatiereNumero(*base, 999), "");
  EXPECT_EQ(TMatiere::StrCode(*base, 999), "");
  EXPECT_EQ(NumeroMatiereVide(*base), vide);
  base->FMatiere->AccederParNumero(maths);
  // Code and label both exist but belong to two different subjects, so the pair is refused and the
  // current subject does not move.
  EXPECT_FALSE(AccederMatiereParCodeEtLibelle(*base, "ANG", "Maths"));
  EXPECT_EQ(base->FMatiere->NumArticleCourant(), maths);
  EXPECT_TRUE(AccederMatiereParCodeEtLibelle(*base, "ANG", "Anglais"));
  EXPECT_EQ(StrCodeMatiereCourante(*base), "ANG");
}

TEST(MatieresFicheCours, RubricAndResourceKinds) {
  using R = TypeGenreRubrique;
  using G = TypeGenreRessource;
  // The two correspondences are not inverses of each other: a subject line gives Professeur, and
  // Professeur gives back a teacher line. Values outside the listed kinds, 9 here and 7 below,
  // fall back on the room.
  const std::pair<R, G> versRessource[] = {{R::RubMatiere, G::Professeur},    {R::RubProfesseur, G::Professeur},
                                           {R::RubGroupe, G::Groupe},         {R::RubClasse, G::Classe},
                                           {R::RubPartie, G::PartieDivision}, {R::RubSalle, G::Salle},
                                           {static_cast<R>(9), G::Salle}};
  for (auto [rubrique, ressource] : versRessource)
    EXPECT_EQ(GenreRessourceDeGenreRubrique(rubrique), ressource) << static_cast<int>(rubrique);
  const std::pair<G, R> versRubrique[] = {{G::Professeur, R::RubProfesseur}, {G::Groupe, R::RubGroupe},
                                          {G::Classe, R::RubClasse},         {G::PartieDivision, R::RubPartie},
                                          {G::Salle, R::RubSalle},           {static_cast<G>(7), R::RubSalle}};
  for (auto [ressource, rubrique] : versRubrique)
    EXPECT_EQ(GenreRubriqueDeGenreRessource(ressource), rubrique) << static_cast<int>(ressource);

  // A new line starts with no associated course, two empty texts and no replacement mark.
  TRubrique rubrique;
  EXPECT_EQ(rubrique.NombreCoursAssocies, 0);
  EXPECT_TRUE(rubrique.ZYVRubrique[0].empty() && rubrique.ZYVRubrique[1].empty());
  EXPECT_FALSE(rubrique.SurRemplacementRessource);
  rubrique.GenreRubrique = R::RubPartie;
  rubrique.NumeroRessource = 12;
  // The resource is worked out from the line's kind at each call, so changing the kind afterwards
  // changes the answer, as the subject line below shows.
  EXPECT_EQ(rubrique.GetRessource(), (TypeGenreRessourceEtNumero{G::PartieDivision, 12}));
  rubrique.GenreRubrique = R::RubMatiere;
  EXPECT_EQ(rubrique.GetRessource().Genre, G::Professeur);
}

// A sheet of the test's own: the count goes through the implementation.
class TFicheEssai : public TEditionCours {
 public:
  // The base class's NombreRubriques reaches this override. Most of the other overrides do nothing
  // or return an empty result; they exist so that the class can be instantiated.
  int32_t GetNombreRubriques() override { return static_cast<int32_t>(FRubriques.size()); }
  int32_t NombreRubriquesDuGenre(TypeGenreRubrique AGenre) override {
    int32_t n = 0;
    // The comparison adds 1 or 0 for each line.
    for (TRubrique& r : FRubriques) n += r.GenreRubrique == AGenre;
    return n;
  }
  void ReinitialiserFicheCours() override { FRubriques.clear(); }
  std::vector<TRubrique*> Rubriques() override { return {}; }
  std::vector<TRubrique*> RubriquesDuGenre(TypeGenreRubrique) override { return {}; }
  bool ContientRubrique(TypeGenreRubrique, uint32_t, uint32_t) override { return false; }
  bool ContientRubrique(TypeGenreRessource, uint32_t, uint32_t) override { return false; }
  TRubrique* Get_TRubriqueNumeroDansLeGenre(int32_t, TypeGenreRubrique) override { return nullptr; }
  TRubrique* Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource, uint32_t) override { return nullptr; }
  uint32_t Get_NumeroPremiereMatiere() override { return 0; }
  TRubrique* Get_PremiereTRubriqueMatiere() override { return nullptr; }
  TRubrique* Get_TRubriquePremiereRessource() override { return nullptr; }
  TRubrique* ExtraireTRubriqueNumeroDansLeGenre(int32_t, TypeGenreRubrique) override { return nullptr; }
  void MAJDisponibilitesRessourcesDansLaFiche() override {}
  void MAJDisponibilites() override {}
  void ChangerDeRessourceSelonLaFiche() override {}
  void RemplirRessourcesAssociees() override {}
  void SupprimerRubriquesMatiere() override {}
  void LibererInfos() override {}
  void AjouterCoursDansLaFiche(uint32_t, bool, const TypeDomaine&) override {}
  void AjouterCoursCourant(bool, bool, const TypeDomaine&) override {}
  void SupprimerCoursDeLaFiche(uint32_t, bool, const TypeDomaine&) override {}
  void SupprimerRubrique(TypeGenreRubrique, uint32_t, bool) override {}
  // The line returned stays owned by the sheet, and its address is good until the sheet is reset.
  // The third argument is ignored and no duplicate is looked for.
  TRubrique* AjouterRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, uint32_t) override {
    FRubriques.emplace_back();
    FRubriques.back().GenreRubrique = AGenre;
    FRubriques.back().NumeroRessource = ANoRessource;
    return &FRubriques.back();
  }

 private:
  // A deque keeps the addresses of its elements when one is added at the end; a vector could move
  // them and leave earlier returned pointers dangling.
  std::deque<TRubrique> FRubriques;
};

TEST(MatieresFicheCours, SheetCountsThroughItsImplementation) {
  TFicheEssai fiche;
  // The calls go through a reference to the base class, so the test covers the path from its
  // interface to the derived sheet.
  TEditionCours& edition = fiche;
  EXPECT_EQ(edition.NombreRubriques(), 0);
  edition.AjouterRubrique(TypeGenreRubrique::RubMatiere, 3, 0);
  edition.AjouterRubrique(TypeGenreRubrique::RubSalle, 4, 0);
  EXPECT_EQ(edition.NombreRubriques(), 2);
  EXPECT_EQ(edition.NombreRubriquesDuGenre(TypeGenreRubrique::RubSalle), 1);
  // Resetting destroys the lines, so the count read through the interface falls from 2 back to 0.
  edition.ReinitialiserFicheCours();
  EXPECT_EQ(edition.NombreRubriques(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
