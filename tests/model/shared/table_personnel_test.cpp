// The staff tables: the rights of a new staff profile per connection mode and the reset of one mode
// (closed modes included); "Profil 1" through Vider and rollbacks; the staff functions (display names,
// kinds by origin, the 30-character names, the registered predefined functions and the remembered
// teacher function through registrations, rollbacks, deletions and Vider); the staff members' look-ups
// and orders.
#include "model/shared/table_drv_personnel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_famille.h"

namespace nv::test {
namespace NV_FICHIER {

using M = TypeModeConnectionPersonnel;
using OF = TypeOrigineCreationFonctionPersonnel;
using GF = TypeGenreFonctionPersonnel;

// The rights of one mode: open or not, then the rights named by the test.
TypeRubriqueAutorisation Rubrique(bool AOuverte,
                                  std::initializer_list<bool personnel::TypeAutorisationAbsence::*> AAbsences,
                                  std::initializer_list<bool TypeAutorisationVieEtablissement::*> AConsultations) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = AOuverte;
  // Each pointer to member names one boolean of the record, so a caller lists just the rights to
  // grant; the others stay as the record's construction leaves them.
  for (auto champ : AAbsences) r.AutAbsence.*champ = true;
  for (auto champ : AConsultations) r.AutVieEtablissement.*champ = true;
  return r;
}

using AP = personnel::TypeAutorisationAbsence;
using VE = TypeAutorisationVieEtablissement;

// The expected default rights of the Tambrix mode. AOuverte ends up in SaisieAutorisee and has no
// effect on the rights, so a closed mode still carries them.
TypeRubriqueAutorisation DefautTambrix(bool AOuverte) {
  return Rubrique(AOuverte,
                  {&AP::AutoriserSaisie_Absence, &AP::AutoriserSaisie_AbsenceRepas, &AP::AutoriserSaisie_FeuilleAppel},
                  {&VE::ConsulterActualites});
}
// Narrower than the Tambrix defaults: the roll-call sheet is the single absence right granted.
// Confusing the two modes therefore shows up in a comparison.
TypeRubriqueAutorisation DefautNet(bool AOuverte) {
  return Rubrique(AOuverte, {&AP::AutoriserSaisie_FeuilleAppel}, {&VE::ConsulterActualites});
}
// Every right of the mode granted.
TypeRubriqueAutorisation Tout(bool AOuverte) {
  // A superset of both default sets: a mode filled with this must lose rights when it is reset,
  // not just gain some.
  return Rubrique(AOuverte,
                  {&AP::AutoriserSaisie_Absence, &AP::ModifierMotifs_Absence, &AP::AutoriserSaisie_AbsenceRepas,
                   &AP::AutoriserSaisie_AbsenceInternat, &AP::AutoriserSaisie_FeuilleAppel,
                   &AP::SaisieSimplifiee_FeuilleAppel, &AP::AutoriserEnvoi_Courrier, &AP::AutoriserEnvoi_SMS},
                  {&VE::ConsulterActualites, &VE::ConsulterAgenda, &VE::ConsulterMenus});
}

// The helpers create functions and staff members in a base built anew for each test. They return
// the article's number, or 0 when the table refuses a duplicate.
class Personnels : public ::testing::Test {
 protected:
  uint32_t Fonction(const std::string& ANom, OF AOrigine = OF::OCFP_Utilisateur) {
    TypeFonctionPersonnel f;
    Fonctions().InitialiserArticle(f);
    f.Nom = ANom;
    f.OrigineCreation = AOrigine;
    // The kind is read from the table indexed by the origin's numeric value, so the entries of
    // that table must follow the order of the enumeration.
    f.GenreFonction = GenreFonctionSelonOrigine[static_cast<size_t>(AOrigine)];
    return Fonctions().CreerCS(f);
  }
  // The default 0 for the function or the civility means none, and such members are listed under 0
  // by the look-ups by reference.
  uint32_t Membre(const std::string& ANom, const std::string& APrenom, uint32_t AFonction = 0, uint32_t ACivilite = 0,
                  bool AExtrait = false, bool ASanction = false) {
    TypePersonnel p;
    FBase->FPersonnel->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroFonction = AFonction;
    p.NumeroCivilite = ACivilite;
    p.EstExtrait = AExtrait;
    p.AutoriseSanction = ASanction;
    // Created at the first call and then shared by every member of the test, which is why a
    // look-up by login returns all of them.
    if (FLogin == 0) FLogin = NouveauLogin(*FBase.BaseXi, "login");
    p.NumeroAuthentifiant = FLogin;
    return FBase->FPersonnel->CreerCS(p);
  }
  TXiFonctionPersonnel& Fonctions() { return *FBase->FFonctionPersonnel; }
  TXiAutorisationPersonnel& Profils() { return *FBase->FAutorisationPersonnel; }

  TBaseDrvEssai FBase;
  // 0 until Membre has been called once; a test that reads it has to create a member first.
  uint32_t FLogin = 0;
};

TEST_F(Personnels, ANewProfileOpensBothModesWithTheirDefaultRights) {
  TypeAutorisationPersonnel profil;
  Profils().InitialiserArticle(profil);
  EXPECT_EQ(profil.Libelle, "");
  EXPECT_EQ(profil.Autorisations[M::MCP_Tambrix], DefautTambrix(true));
  EXPECT_EQ(profil.Autorisations[M::MCP_Net], DefautNet(true));
}

TEST_F(Personnels, ResettingAModeKeepsWhetherItIsOpenAndLeavesTheOtherMode) {
  struct Cas {
    M mode;
    bool ouverte;
    TypeRubriqueAutorisation attendue;
  };
  // Every pair of mode and state is covered. An open and a closed case for each mode show that the
  // reset reads the existing state instead of forcing one.
  for (const Cas& c : {Cas{M::MCP_Tambrix, true, DefautTambrix(true)}, Cas{M::MCP_Tambrix, false, DefautTambrix(false)},
                       Cas{M::MCP_Net, true, DefautNet(true)}, Cas{M::MCP_Net, false, DefautNet(false)}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.ouverte ? " open" : " closed"));
    TypeModeAutorisationPersonnel modes;
    const M autre = c.mode == M::MCP_Tambrix ? M::MCP_Net : M::MCP_Tambrix;
    modes[c.mode] = Tout(c.ouverte);
    // The other mode gets the opposite state, so that a reset touching the wrong mode, or copying
    // the state across, would be noticed.
    modes[autre] = Tout(!c.ouverte);
    TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(modes, c.mode);
    // Starting from all rights, equality with the defaults means that the extra ones were
    // withdrawn. The second half of the loop starts from none and checks that the missing ones are
    // granted.
    EXPECT_EQ(modes[c.mode], c.attendue);
    EXPECT_EQ(modes[autre], Tout(!c.ouverte));
    // From an empty closed mode too: the defaults are set, the mode stays as it was.
    TypeModeAutorisationPersonnel vides{};
    vides[c.mode].SaisieAutorisee = c.ouverte;
    // A static method working on the modes it is given: it needs neither a profile article nor the
    // base.
    TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(vides, c.mode);
    EXPECT_EQ(vides[c.mode], c.attendue);
  }
}

TEST_F(Personnels, Profil1IsForgottenByViderAndFollowsRollbacks) {
  TypeAutorisationPersonnel p;
  Profils().InitialiserArticle(p);
  p.Libelle = "Profil 1";
  const uint32_t profil1 = Profils().CreerCS(p);
  EXPECT_EQ(Profils().NumeroArticleDeLibelle(std::string("profil 1")), profil1);
  // Creating a profile with this label is not enough: the number stays 0 until SetNumeroProfil1
  // records it.
  EXPECT_EQ(Profils().NumeroProfil1(), 0u);
  {
    // Recorded inside a rolled-back transaction where no article changed.
    IPtr<ITransactionBase> transaction = FBase->CreerTransaction(false);
    Profils().SetNumeroProfil1(profil1);
    // Inside the transaction the new number is answered at once; it is the rollback that brings
    // back 0.
    EXPECT_EQ(Profils().NumeroProfil1(), profil1);
    transaction->Rollback();
  }
  EXPECT_EQ(Profils().NumeroProfil1(), 0u);
  Profils().SetNumeroProfil1(profil1);
  {
    IPtr<ITransactionBase> transaction = FBase->CreerTransaction(false);
    // The opposite direction: erasing the number is undone as well, so the rollback restores the
    // previous value and does not merely reset it to 0.
    Profils().SetNumeroProfil1(0);
    transaction->Rollback();
  }
  EXPECT_EQ(Profils().NumeroProfil1(), profil1);
  Profils().Vider();
  EXPECT_EQ(Profils().NumeroProfil1(), 0u);
}

TEST_F(Personnels, DisplayNamesAndKindsOfTheFunctions) {
  struct Cas {
    OF origine;
    const char* nom;
    GF genre;
  };
  for (const Cas& c :
       {Cas{OF::OCFP_Utilisateur, "Utilisateur", GF::FP_Autre},
        Cas{OF::OCFP_Professeur, "Professeur", GF::FP_Encadrement},
        Cas{OF::OCFP_AssistanteSociale, "Assistante sociale", GF::FP_VieScolaire},
        Cas{OF::OCFP_Proviseur, "Proviseur", GF::FP_Direction},
        Cas{OF::OCFP_Surveillant, "Surveillant", GF::FP_Encadrement}, Cas{OF::OCFP_CPE, "CPE", GF::FP_VieScolaire}}) {
    EXPECT_EQ(NomOrigineCreationFonctionPersonnel(c.origine), c.nom);
    // Checks the table at the very index that Fonction uses to choose a kind. A shifted entry
    // would give wrong kinds to the functions the other tests create.
    EXPECT_EQ(GenreFonctionSelonOrigine[static_cast<size_t>(c.origine)], c.genre) << c.nom;
  }
  struct CasGenre {
    GF genre;
    const char* nom;
  };
  for (const CasGenre& c : {CasGenre{GF::FP_Aucune, "Aucun"}, CasGenre{GF::FP_Direction, "Direction"},
                            CasGenre{GF::FP_VieScolaire, "Vie scolaire"}, CasGenre{GF::FP_Encadrement, "Encadrement"},
                            CasGenre{GF::FP_Autre, "Autre genre"}})
    EXPECT_EQ(NomGenreFonctionPersonnel(c.genre), c.nom);

  TypeFonctionPersonnel nouvelle;
  Fonctions().InitialiserArticle(nouvelle);
  // The defaults agree with each other: a user's origin goes with the "other" kind, as in the
  // first case above.
  EXPECT_EQ(nouvelle.OrigineCreation, OF::OCFP_Utilisateur);
  EXPECT_EQ(nouvelle.GenreFonction, GF::FP_Autre);
  EXPECT_EQ(nouvelle.Nom, "");
}

TEST_F(Personnels, FunctionNamesAreCutAtThirtyCharacters) {
  const std::string trente = "Conseiller principal d'educati";  // 30 characters
  // Guards the constant itself, since the checks below depend on its exact length. The text is
  // plain ASCII, so size() counts characters as well as bytes.
  ASSERT_EQ(trente.size(), 30u);
  // 32 characters are given, the last two are lost, and the creation succeeds without an error.
  const uint32_t cpe = Fonction(trente + "on");
  ASSERT_NE(cpe, 0u);
  EXPECT_EQ(Fonctions().StrNom(cpe), trente);
  EXPECT_EQ(Fonctions().NumeroArticleDeNom(trente + "o"), cpe);  // 31 characters
  EXPECT_EQ(Fonctions().NumeroArticleDeNom(trente + " et plus encore"), cpe);
  // 29 characters are under the limit and are compared as they stand: the stored name is longer,
  // so nothing is found.
  EXPECT_EQ(Fonctions().NumeroArticleDeNom(trente.substr(0, 29)), 0u);
  // Another name with the same first 30 characters is the same name.
  EXPECT_EQ(Fonction(trente + "rice"), 0u);
  // A missing function: empty name, no kind.
  EXPECT_EQ(Fonctions().StrNom(cpe + 1), "");
  // No other function was created, so the number after cpe designates nothing. Asking for its kind
  // does not raise.
  EXPECT_EQ(Fonctions().GetGenreFonction(cpe + 1), GF::FP_Aucune);
  EXPECT_EQ(Fonctions().GetGenreFonction(cpe), GF::FP_Autre);
}

TEST_F(Personnels, PredefinedFunctionsByOrigin) {
  // A user's function exists before the look-ups, so the 0 answered for the user origin comes from
  // the exclusion of that origin and not from an empty table.
  Fonction("Intendant");
  const uint32_t proviseur = Fonction("Proviseur", OF::OCFP_Proviseur);
  EXPECT_EQ(Fonctions().NumeroArticleDOrigineCreationSaufUtilisateur(OF::OCFP_Utilisateur), 0u);
  EXPECT_EQ(Fonctions().NumeroArticleDOrigineCreationSaufUtilisateur(OF::OCFP_Proviseur), proviseur);
  EXPECT_EQ(Fonctions().NumeroArticleDOrigineCreationSaufUtilisateur(OF::OCFP_CPE), 0u);
  // One function per predefined origin.
  EXPECT_EQ(Fonction("Chef d'établissement", OF::OCFP_Proviseur), 0u);
  // A second function of user origin is accepted: the limit of one per origin applies to the
  // predefined origins.
  EXPECT_NE(Fonction("Agent"), 0u);
}

TEST_F(Personnels, TheTeacherFunctionIsFoundByOriginAndRemembered) {
  // None: 0 every time, and found once it exists.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);
  // The second call checks that a failed search is not remembered as an answer, which would hide
  // the function created just below.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);
  const uint32_t autre = Fonction("Surveillant", OF::OCFP_Surveillant);
  const uint32_t professeur = Fonction("Professeur", OF::OCFP_Professeur);
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), professeur);
  // Registering the predefined functions remembers the teacher function only.
  Fonctions().AjouterPreExistants(autre);
  // The registered function is a supervisor, so the remembered number must not change even though
  // the function is now protected.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), professeur);
  Fonctions().AjouterPreExistants(professeur);
  EXPECT_FALSE(Fonctions().EstModifiable(professeur));
  // Registration protects any function given to it, the teacher function or not.
  EXPECT_FALSE(Fonctions().EstSupprimable(autre));

  // A remembered number that no longer designates the teacher function is not answered.
  Fonctions().DetruireCS(professeur);
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);
  // Reusing the number is what makes the next checks useful: the remembered number designates an
  // existing article again, but of user origin.
  const uint32_t agent = Fonction("Agent");  // takes the freed number
  EXPECT_EQ(agent, professeur);
  // Testing that the article exists would not be enough here: the origin has to be compared too,
  // otherwise "Agent" would be answered as the teacher function.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);

  // Vider forgets it.
  const uint32_t nouveau = Fonction("Enseignant", OF::OCFP_Professeur);
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), nouveau);
  Fonctions().Vider();
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);
  // The number asked about was registered before Vider, so the table of protected numbers has been
  // emptied along with the articles.
  EXPECT_TRUE(Fonctions().EstModifiable(autre));
}

TEST_F(Personnels, TheTeacherFunctionFollowsRollbacks) {
  {
    // Created and remembered in a rolled-back transaction: gone, and not answered.
    IPtr<ITransactionBase> transaction = FBase->CreerTransaction(false);
    const uint32_t professeur = Fonction("Professeur", OF::OCFP_Professeur);
    Fonctions().AjouterPreExistants(professeur);
    EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), professeur);
    transaction->Rollback();
  }
  // The rollback removed the article, so neither the number remembered inside the transaction nor
  // a new search may give a result.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);
  const uint32_t agent = Fonction("Agent");
  // Whatever number the new function receives, it must not inherit the protection registered in
  // the rolled-back transaction.
  EXPECT_TRUE(Fonctions().EstModifiable(agent));
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), 0u);

  // Remembered before, registered in a rolled-back transaction: still remembered, not protected.
  const uint32_t professeur = Fonction("Professeur", OF::OCFP_Professeur);
  // This call is made before the transaction on purpose: the number is remembered outside it, so
  // the rollback has no reason to erase it.
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), professeur);
  {
    IPtr<ITransactionBase> transaction = FBase->CreerTransaction(false);
    Fonctions().AjouterPreExistants(professeur);
    transaction->Rollback();
  }
  // The two pieces of state part ways: the protection was added inside the transaction and
  // disappears, the remembered number came before it and stays.
  EXPECT_TRUE(Fonctions().EstModifiable(professeur));
  EXPECT_EQ(Fonctions().NumeroFonctionProfesseur(), professeur);
}

TEST_F(Personnels, RegisteringAMissingFunctionRaisesAndProtectsNothing) {
  const uint32_t agent = Fonction("Agent");
  const uint32_t libere = Fonction("Libéré");
  Fonctions().DetruireCS(libere);
  // Three ways of being missing: 0, a number whose article was deleted, and a number that was
  // never given.
  for (uint32_t manquant : {0u, libere, agent + 10}) {
    SCOPED_TRACE(manquant);
    EXPECT_THROW(Fonctions().AjouterPreExistants(manquant), EExceptionArticleInexistant);
  }
  // The exception is raised before anything is kept. A number left in this list would protect the
  // next article to receive it.
  EXPECT_EQ(Fonctions().FArticlesPreExistants.Count(), 0);
  // The freed number, given to a new function, is free.
  const uint32_t nouvelle = Fonction("Nouvelle");
  // Stops the test if the number is not reused, because the checks that follow say something only
  // for the freed number.
  ASSERT_EQ(nouvelle, libere);
  EXPECT_TRUE(Fonctions().EstModifiable(nouvelle));
  EXPECT_TRUE(Fonctions().EstSupprimable(nouvelle));
  // With nothing registered, 0 is not protected: the answer concerns the list of protected
  // numbers, not the existence of an article.
  EXPECT_TRUE(Fonctions().EstModifiable(0));
}

TEST_F(Personnels, StaffMembersByNamesAndFunction) {
  const uint32_t cpe = Fonction("CPE", OF::OCFP_CPE);
  const uint32_t surveillant = Fonction("Surveillant", OF::OCFP_Surveillant);
  const uint32_t mme = NouvelleCivilite(*FBase.BaseXi, "Mme");
  const uint32_t m = NouvelleCivilite(*FBase.BaseXi, "M.");
  // Zola is created before Martin in the same function, so name order (Martin, Zola) can be told
  // from creation order in the list expected below.
  const uint32_t zoe = Membre("Zola", "Zoé", cpe, mme);
  const uint32_t alain = Membre("Abel", "Alain", surveillant, m);
  const uint32_t marc = Membre("Martin", "Marc", cpe, m);
  const uint32_t sans = Membre("Sans", "Fonction");
  ASSERT_NE(sans, 0u);

  TypePersonnel nouveau;
  FBase->FPersonnel->InitialiserArticle(nouveau);
  // InitialiserArticle adds no default of its own here: the record equals a value-initialised one.
  EXPECT_TRUE(MemesEnregistrements(nouveau, TypePersonnel{}));

  EXPECT_EQ(FBase->FPersonnel->NumeroArticleDeNomEtPrenom("martin", "MARC"), marc);
  // First names are compared whole: "Marcel" does not find "Marc", although one begins with the
  // other.
  EXPECT_EQ(FBase->FPersonnel->NumeroArticleDeNomEtPrenom("Martin", "Marcel"), 0u);
  EXPECT_EQ(FBase->FPersonnel->NumeroArticleDeFonctionNomEtPrenom(cpe, "Martin", "Marc"), marc);
  EXPECT_EQ(FBase->FPersonnel->NumeroArticleDeFonctionNomEtPrenom(surveillant, "Martin", "Marc"), 0u);
  // A function's members in name order; a civility's in creation order; 0 lists those without.
  EXPECT_EQ(FBase->FPersonnel->NumerosArticlesDeFonctionNumero(cpe), (TCardinalDynArray{marc, zoe}));
  EXPECT_EQ(FBase->FPersonnel->NumerosArticlesDeFonctionNumero(0), (TCardinalDynArray{sans}));
  EXPECT_EQ(FBase->FPersonnel->NumerosArticlesDeCiviliteNumero(m), (TCardinalDynArray{alain, marc}));
  EXPECT_EQ(FBase->FPersonnel->NumerosArticlesDeCiviliteNumero(0), (TCardinalDynArray{sans}));
  // The shared login lists the four members as they were created. Name order would have begun with
  // Abel.
  EXPECT_EQ(FBase->FPersonnel->NumerosArticlesDAuthentifiantNumero(FLogin),
            (TCardinalDynArray{zoe, alain, marc, sans}));
  EXPECT_TRUE(FBase->FPersonnel->NumerosArticlesDAutorisationNumero(1).empty());
  // The same names in another function are still the same staff member.
  EXPECT_EQ(Membre("Martin", "Marc", surveillant), 0u);
}

TEST_F(Personnels, ExtractedAndSanctioningMembersComeFirst) {
  const uint32_t cpe = Fonction("CPE");
  const uint32_t agent = Fonction("Agent");
  // The four members cover every combination of the two flags, with names already in alphabetical
  // order, so any departure from a, b, c, d comes from a flag or from the function.
  const uint32_t a = Membre("Abel", "Alain", agent, 0, false, true);
  const uint32_t b = Membre("Bernard", "Béa", cpe, 0, true, false);
  const uint32_t c = Membre("Colin", "Chloé", agent, 0, true, true);
  const uint32_t d = Membre("Durand", "Dan", cpe, 0, false, false);
  // The iterator starts before the first article: Suivant must be called before the first Numero,
  // and its false answer ends the walk.
  auto ordre = [](TIndexComparaison<TypePersonnel>* AIndex) {
    TCardinalDynArray numeros;
    TypeIter<TypePersonnel> iter = AIndex->FromStart();
    while (iter.Suivant()) numeros.push_back(iter.Numero());
    return numeros;
  };
  EXPECT_EQ(ordre(FBase->FPersonnel->FIndexParExtraitNomEtPrenom), (TCardinalDynArray{b, c, a, d}));
  // Sanctions first, then by function number, then by name.
  EXPECT_EQ(ordre(FBase->FPersonnel->FIndexParSanctionFonctionNomEtPrenom), (TCardinalDynArray{a, c, b, d}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
