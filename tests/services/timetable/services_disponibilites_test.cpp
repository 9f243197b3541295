// The availabilities on a product base with the product's local proxy list: creations (the weeks
// converted, a missing article refused), the places and weeks changed alone or by arrays, an article's
// rows copied to another (the destination's own rows kept, a source without rows writing nothing), the
// standard rows of the reserved empty teacher, class or room given to every other article of its genre
// (the standard and the teacher not designated yet left alone, nothing for the courses), the standard
// rows replaced after every given row is checked; the parameters declared over their tables and the
// rights' row with its subjects by genre. The meeting unavailabilities: their 45 words stored byte for
// byte as given (minutes 0 and 1439 at their bits), a shorter array refused before anything is written, a
// longer one giving its first 45 words; the rights by the element's genre.
#include "services/timetable/services_disponibilites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreArticleDispo;
using D = TypeGenreDisponibilite;

// Week s is bit s mod 8 of byte s div 8, so {1, 2, 40} gives byte 0 the value 0x06 and byte 5 the
// value 0x01. The bits are or-ed in, so a repeated week changes nothing and the list needs no
// order. The index has no bounds check: a week must be non-negative and within the bytes of
// Octets.
TypeDomaineHebdomadaire Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaineHebdomadaire d;
  for (int s : ASemaines) d.Octets[s >> 3] |= static_cast<uint8_t>(1u << (s & 7));
  return d;
}

// The tests write their starting rows straight into the tables, act through the service, then read
// the tables again. A fault of the service therefore can't hide in the preparation or in the
// reading.
class Disponibilites : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is built on the base before the articles exist. The service is taken from it last,
    // when the reserved numbers are in place.
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    // A reserved article is an ordinary record whose number is then declared to its table. The
    // standard tests rest on these declarations: the rows of the empty article are the source, and
    // those of NonDesigne must stay out of the copy.
    ProfVide = Prof("");
    NonDesigne = Prof("- Non encore désigné -");
    B->FProfesseur->SetNumeroArticleVide(ProfVide);
    B->FProfesseur->SetNumeroProfesseurNonDesigne(NonDesigne);
    // Two teachers, two classes and three rooms let one article hold rows of its own while another
    // of the same genre starts with none. The standard copy has to handle both.
    Profs = {Prof("P1"), Prof("P2")};
    ClasseVide = B.Classe();
    B->FClasse->SetNumeroArticleVide(ClasseVide);
    Classes = {B.Classe(), B.Classe()};
    SalleVide = Salle("");
    B->FSalle->SetNumeroArticleVide(SalleVide);
    Salles = {Salle("S1"), Salle("S2"), Salle("S3")};
    // The course has no reserved counterpart here, which is the case the standard copy must leave
    // unchanged.
    Cours = B.Cours();
    Service = ServiceDeListe<IServiceDisponibilite>(Liste.get());
    // An ASSERT stops SetUp here, so a list that doesn't give the service fails with a clear
    // message instead of a null call in the test body.
    ASSERT_TRUE(Service);
  }
  uint32_t Prof(const std::string& ANom) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
  }
  uint32_t Salle(const std::string& ANom) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) { s.Nom = ANom; });
  }
  // A row written straight into the table.
  uint32_t Ligne(G AGenre, uint32_t AArticle, uint32_t ADebut, uint32_t AFin, D AGenreDispo = D::GD_Voeu) {
    // The weeks are the full domain, so these rows differ by places and genre alone. The default
    // genre, GD_Voeu, reads as "/0" in the texts of Lignes.
    return B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = AGenre;
      d.NumeroArticle = AArticle;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.GenreDisponibilite = AGenreDispo;
      d.DomaineDisponibilite = TypeDomaine::DomainePlein();
    });
  }
  // An article's rows as "debut-fin/genre", sorted.
  std::vector<std::string> Lignes(G AGenre, uint32_t AArticle) const {
    std::vector<std::string> lignes;
    // The number and the genre are both needed to find an article's rows, since a teacher and a
    // class may carry the same number in their own tables.
    for (uint32_t n : B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(AArticle, AGenre)) {
      const TypeDisponibilite d = B->FDisponibilite->Get(n);
      // The text leaves out the weeks and the ident, so a test that cares about them must read the
      // record itself. A row of places 3 to 7 of genre GD_IndisponibiliteDure gives "3-7/2".
      lignes.push_back(std::to_string(d.PlaceDebut) + "-" + std::to_string(d.PlaceFin) + "/" +
                       std::to_string(static_cast<int>(d.GenreDisponibilite)));
    }
    // The order is that of texts, not of numbers: "30-31/3" comes before "5-6/1". Expected lists
    // must be written in that order, whatever the order in which the rows were created.
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  uint32_t Nombre() const { return B->FDisponibilite->NombreArticles(); }

  // The base is declared first because members are destroyed in reverse order: the service
  // reference goes, then the proxy list, and the base that both work on goes last.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceDisponibilite> Service;
  uint32_t ProfVide = 0, NonDesigne = 0, ClasseVide = 0, SalleVide = 0, Cours = 0;
  std::vector<uint32_t> Profs, Classes, Salles;
};

using V = std::vector<std::string>;

// Both ways of creating are followed here: from separate values, then from a whole record derived
// from the row just stored.
TEST_F(Disponibilites, ACreationStoresTheSixValuesWithTheWeeksConverted) {
  uint32_t numero = 0;
  // Week 40 lies in the sixth byte of the weekly domain, so a conversion that handled just the
  // first byte would lose it.
  Service->Creer(G::GA_Salle, Salles[0], D::GD_IndisponibiliteDure, 3, 7, Semaines({1, 2, 40}), numero);
  ASSERT_NE(numero, 0u);
  const TypeDisponibilite d = B->FDisponibilite->Get(numero);
  EXPECT_EQ(d.GenreArticle, G::GA_Salle);
  EXPECT_EQ(d.NumeroArticle, Salles[0]);
  EXPECT_EQ(d.GenreDisponibilite, D::GD_IndisponibiliteDure);
  EXPECT_EQ(d.PlaceDebut, 3u);
  EXPECT_EQ(d.PlaceFin, 7u);
  // The stored domain is turned back into weeks for the check. Week 3 is the neighbour of the
  // given week 2, so a domain filled too widely would show there.
  EXPECT_TRUE(d.DomaineDisponibilite.EnDomaineHebdomadaire().Contient(40));
  EXPECT_FALSE(d.DomaineDisponibilite.EnDomaineHebdomadaire().Contient(3));
  EXPECT_NE(d.Ident, 0u);

  // The copy keeps the places and the genre of the first row but names a teacher, which is why the
  // expected text is again "3-7/2".
  TypeDisponibilite modele = d;
  modele.GenreArticle = G::GA_Professeur;
  modele.NumeroArticle = Profs[1];
  // The ident is cleared so that the value compared at the end can't be the one inherited from the
  // first row: it has to come from the creation, which writes into the caller's record.
  modele.Ident = 0;
  uint32_t copie = 0;
  Service->CreerSurModele(modele, copie);
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[1]), V{"3-7/2"});
  EXPECT_EQ(modele.Ident, B->FDisponibilite->Get(copie).Ident) << "the stored record given back";
}

// A row naming no article of its genre is refused, nothing written.
TEST_F(Disponibilites, ARowOfAMissingArticleIsRefused) {
  // The count is taken before the loop and compared once after it, so a row left behind by any of
  // the four genres would show.
  const uint32_t avant = Nombre();
  for (G genre : {G::GA_Professeur, G::GA_Classe, G::GA_Salle, G::GA_Cours}) {
    SCOPED_TRACE(static_cast<int>(genre));
    uint32_t numero = 0;
    // The places and weeks are valid, which leaves the article number 9999 as the reason for the
    // refusal.
    EXPECT_THROW(Service->Creer(genre, 9999, D::GD_Voeu, 0, 1, Semaines({1}), numero), EExceptionReferencementInvalide);
  }
  EXPECT_EQ(Nombre(), avant);
}

// The two rows belong to different classes, so each can be read on its own through Lignes after a
// change by array.
TEST_F(Disponibilites, ThePlacesAndTheWeeksChangeAloneOrByArrays) {
  const uint32_t a = Ligne(G::GA_Classe, Classes[0], 0, 1);
  const uint32_t b = Ligne(G::GA_Classe, Classes[1], 2, 3);
  Service->ModifierPlaces(a, 10, 12);
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[0]), V{"10-12/0"});
  // Week 6 was in the full domain written by Ligne. Its absence afterwards shows that the given
  // weeks replace the old ones and aren't added to them.
  Service->ModifierDomaine(a, Semaines({5}));
  EXPECT_TRUE(B->FDisponibilite->Get(a).DomaineDisponibilite.EnDomaineHebdomadaire().Contient(5));
  EXPECT_FALSE(B->FDisponibilite->Get(a).DomaineDisponibilite.EnDomaineHebdomadaire().Contient(6));

  // A change by number raises when the row doesn't exist, whereas the array form below can report
  // the failure in its result.
  EXPECT_THROW(Service->ModifierPlaces(9999, 0, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierDomaine(9999, {}), EExceptionArticleInexistant);

  // A missing element fails alone; the others change.
  IPtr<IResultat> r = Service->ModifierPlacesTableau({a, 9999, b}, 20, 21, O::OOT_ContinuerSiErreur);
  EXPECT_TRUE(r);
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[0]), V{"20-21/0"});
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[1]), V{"20-21/0"});

  // The array deletion and the single one are tried on separate rows. The second deletion of c
  // shows that deleting a missing row raises and isn't silently accepted.
  Service->SupprimerTableau({a, b}, O::OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lignes(G::GA_Classe, Classes[0]).empty());
  const uint32_t c = Ligne(G::GA_Salle, Salles[0], 0, 0);
  Service->Supprimer(c);
  EXPECT_FALSE(B->FDisponibilite->Existe(c));
  EXPECT_THROW(Service->Supprimer(c), EExceptionArticleInexistant);
}

TEST_F(Disponibilites, CopyingAnArticleAddsItsRowsToTheDestinationsOwn) {
  // The two source rows differ in places and genre, so a copy that lost the genre would show in
  // the text. The destination already holds a row, which the copy must keep.
  Ligne(G::GA_Professeur, Profs[0], 0, 1, D::GD_Voeu);
  Ligne(G::GA_Professeur, Profs[0], 5, 6, D::GD_IndisponibiliteSouple);
  Ligne(G::GA_Classe, Profs[0], 8, 9);  // the same number under another genre: not copied
  Ligne(G::GA_Professeur, Profs[1], 30, 31, D::GD_Priorite1);

  // Under OOT_ContinuerSiErreur a copy without failures answers a null result, so a null here
  // means success.
  EXPECT_FALSE(Service->CopierArticle(G::GA_Professeur, Profs[0], Profs[1], O::OOT_ContinuerSiErreur));
  // Three rows are expected: the two copied and the one already held. "30-31/3" stands in the
  // middle because Lignes sorts texts.
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[1]), (V{"0-1/0", "30-31/3", "5-6/1"}));
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[0]), (V{"0-1/0", "5-6/1"})) << "the source stays";
}

// A class created through its service (on the reserved structure, with its main establishment) starts
// with copies of the standard class's rows.
TEST(DisponibilitesCreationClasse, ANewClassTakesTheStandardClassRows) {
  // This test doesn't use the fixture above because it needs the reserved structure recorded as a
  // whole, where the fixture declares its reserved articles one by one.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
  TFabriqueArticles fabrique{*static_cast<TBaseXi*>(B.operator->()), JeuZYV()};
  // The structure must be recorded before the class is created: it supplies ClasseVide, whose rows
  // the new class copies.
  const TStructureReservee structure = EnregistrerStructureReservee(*B.operator->(), fabrique);
  // The row is written before the creation because the copy is made at that moment. The new class
  // takes the rows that the standard class holds then.
  B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = G::GA_Classe;
    d.NumeroArticle = structure.ClasseVide;
    d.PlaceDebut = 2;
    d.PlaceFin = 3;
    d.GenreDisponibilite = D::GD_IndisponibiliteDure;
  });
  IPtr<IServiceClasse> classes = ServiceDeListe<IServiceClasse>(liste.get());
  ASSERT_TRUE(classes);
  uint32_t classe = 0;
  classes->Creer("4B", classe, false);
  ASSERT_NE(classe, 0u);
  // Exactly one row is expected on each side. None on the standard class would mean that its row
  // was moved, and two on the new class that it was copied twice. The size is asserted first
  // because lignes[0] is read next.
  for (uint32_t article : {structure.ClasseVide, classe}) {
    const TCardinalDynArray lignes = B->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(article, G::GA_Classe);
    ASSERT_EQ(lignes.size(), 1u) << article;
    EXPECT_EQ(B->FDisponibilite->Get(lignes[0]).PlaceDebut, 2u);
    EXPECT_EQ(B->FDisponibilite->Get(lignes[0]).GenreDisponibilite, D::GD_IndisponibiliteDure);
  }
}

// The source room has no row while the destination has one, so a copy that first emptied the
// destination would be caught here.
TEST_F(Disponibilites, CopyingAnArticleWithoutRowsWritesNothing) {
  Ligne(G::GA_Salle, Salles[1], 4, 4);
  const uint32_t avant = Nombre();
  // Stopping or going on after an error makes no difference when there is nothing to copy: the
  // result is null in both cases.
  for (O option : {O::OOT_ContinuerSiErreur, O::OOT_AnnulerSiErreur}) {
    SCOPED_TRACE(static_cast<int>(option));
    EXPECT_FALSE(Service->CopierArticle(G::GA_Salle, Salles[0], Salles[1], option));
  }
  EXPECT_EQ(Nombre(), avant);
  EXPECT_EQ(Lignes(G::GA_Salle, Salles[1]), V{"4-4/0"});
  // Asked to answer a result, it answers one without failures.
  IPtr<IResultat> r = Service->CopierArticle(G::GA_Salle, Salles[0], Salles[1], O::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(r);
}

// A copy that the table refuses (a destination that is no article) is reported under the source row's
// number; under OOT_AnnulerSiErreur it raises.
TEST_F(Disponibilites, ACopyRefusedIsReportedUnderTheSourceRow) {
  // The source row's number is kept because the result must name it. The caller can then tell
  // which row wasn't copied, which the destination number 9999 wouldn't say.
  const uint32_t source = Ligne(G::GA_Classe, Classes[0], 0, 1);
  IPtr<IResultat> r = Service->CopierArticle(G::GA_Classe, Classes[0], 9999, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(NumerosEchecsDeResultat(r), TCardinalDynArray{source});
  // The same refusal leaves by an EResultat exception under this option, so a caller has to handle
  // either a returned result or an exception depending on the option passed.
  EXPECT_THROW(Service->CopierArticle(G::GA_Classe, Classes[0], 9999, O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Lignes(G::GA_Classe, 9999).empty());
}

TEST_F(Disponibilites, TheStandardRowsReplaceEveryOtherArticlesRowsOfTheGenre) {
  // The standard room has two rows, while rooms 0 and 2 hold rows of their own and room 1 none.
  // The copy must therefore remove rows as well as add them.
  Ligne(G::GA_Salle, SalleVide, 0, 2, D::GD_IndisponibiliteDure);
  Ligne(G::GA_Salle, SalleVide, 7, 7, D::GD_Voeu);
  Ligne(G::GA_Salle, Salles[0], 20, 21);
  Ligne(G::GA_Salle, Salles[2], 22, 23);
  Ligne(G::GA_Professeur, Profs[0], 40, 41);

  Service->AffecterStandardsATousLesArticles(G::GA_Salle);
  // Every room must end with exactly this list. A "20-21/0" left in the first room would mean that
  // the standard rows had been added to the old ones instead of replacing them.
  const V standard{"0-2/2", "7-7/0"};
  EXPECT_EQ(Lignes(G::GA_Salle, SalleVide), standard) << "the standard row's own rows stay as they were";
  for (uint32_t salle : Salles) EXPECT_EQ(Lignes(G::GA_Salle, salle), standard) << salle;
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[0]), V{"40-41/0"}) << "another genre untouched";
}

// The first teacher starts without rows and the second with "3-3/0", yet both end with the
// standard "1-1/0". NonDesigne is an ordinary record of the same table, so it must be left out by
// its declared number.
TEST_F(Disponibilites, TheTeacherNotDesignatedYetKeepsItsRows) {
  Ligne(G::GA_Professeur, ProfVide, 1, 1);
  Ligne(G::GA_Professeur, NonDesigne, 9, 9);
  Ligne(G::GA_Professeur, Profs[1], 3, 3);
  Service->AffecterStandardsATousLesArticles(G::GA_Professeur);
  EXPECT_EQ(Lignes(G::GA_Professeur, NonDesigne), V{"9-9/0"});
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[0]), V{"1-1/0"});
  EXPECT_EQ(Lignes(G::GA_Professeur, Profs[1]), V{"1-1/0"});
}

// The course holds a row of its own, so a call that emptied the articles before looking for a
// standard would be caught. The call returns without raising.
TEST_F(Disponibilites, TheCoursesHaveNoStandardAndNothingChanges) {
  Ligne(G::GA_Cours, Cours, 5, 6);
  const uint32_t avant = Nombre();
  Service->AffecterStandardsATousLesArticles(G::GA_Cours);
  EXPECT_EQ(Nombre(), avant);
  EXPECT_EQ(Lignes(G::GA_Cours, Cours), V{"5-6/0"});
}

// The caller's rollback undoes a whole standard copy.
TEST_F(Disponibilites, TheCallersRollbackUndoesTheStandardCopy) {
  // The first class has a row to get back and the second none, so the rollback must both restore a
  // deleted row and remove an added one.
  Ligne(G::GA_Classe, ClasseVide, 0, 0);
  Ligne(G::GA_Classe, Classes[0], 4, 4);
  // The transaction is opened through the implementing class, reached by way of TObject. The
  // assertion guards the pointer before its first use.
  auto* service = ConversionDynamique<TServiceDisponibilite>(ConversionDynamique<TObject>(Service.get()));
  ASSERT_NE(service, nullptr);
  // The transaction is opened before the service call so that it encloses the writes made by the
  // service.
  IPtr<ITransactionBase> transaction = service->CreerTransaction(false);
  Service->AffecterStandardsATousLesArticles(G::GA_Classe);
  // The copied rows can be read before the rollback. Without this check the test would also pass
  // if the copy had done nothing at all.
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[0]), V{"0-0/0"});
  transaction->Rollback();
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[0]), V{"4-4/0"});
  EXPECT_TRUE(Lignes(G::GA_Classe, Classes[1]).empty());
}

// The standard class starts with the rows 0-0 and 1-1, and neither is among the rows given. Both
// must disappear, so the given list is the whole new standard and not an addition.
TEST_F(Disponibilites, TheGivenRowsReplaceTheStandardRows) {
  Ligne(G::GA_Classe, ClasseVide, 0, 0);
  Ligne(G::GA_Classe, Classes[0], 4, 4);
  // The first model is a stored row with its places changed, so it still carries the ident of a
  // row about to be replaced. The second has its ident cleared, and both forms are accepted.
  TypeDisponibilite modele = B->FDisponibilite->Get(Ligne(G::GA_Classe, ClasseVide, 1, 1));
  modele.PlaceDebut = 10;
  modele.PlaceFin = 11;
  TypeDisponibilite second = modele;
  second.PlaceDebut = second.PlaceFin = 12;
  second.GenreDisponibilite = D::GD_Priorite2;
  second.Ident = 0;
  Service->AffecterValeursStandards(G::GA_Classe, {modele, second});
  EXPECT_EQ(Lignes(G::GA_Classe, ClasseVide), (V{"10-11/0", "12-12/4"}));
  // Setting the standard rows doesn't spread them: that is the separate work of
  // AffecterStandardsATousLesArticles.
  EXPECT_EQ(Lignes(G::GA_Classe, Classes[0]), V{"4-4/0"}) << "the other classes keep theirs";
}

// A genre without settable standards, or a row that is not the standard article's, is refused before
// anything is written.
TEST_F(Disponibilites, TheStandardRowsAreCheckedBeforeAnythingIsWritten) {
  // The two standard rows written here are the reference for every case: a refused call must leave
  // exactly "0-0/0" and "1-1/0".
  Ligne(G::GA_Professeur, ProfVide, 0, 0);
  TypeDisponibilite bon = B->FDisponibilite->Get(Ligne(G::GA_Professeur, ProfVide, 1, 1));
  // Each faulty row is derived from the good one and changes just its owner, so the refusal can't
  // come from its places or its weeks.
  TypeDisponibilite autreArticle = bon;
  autreArticle.NumeroArticle = Profs[0];
  TypeDisponibilite autreGenre = bon;
  autreGenre.GenreArticle = G::GA_Classe;
  autreGenre.NumeroArticle = ClasseVide;
  TypeDisponibilite salle = bon;
  salle.GenreArticle = G::GA_Salle;
  salle.NumeroArticle = SalleVide;
  struct Cas {
    const char* nom;
    G genre;
    TTypeDisponibiliteDynArray lignes;
  };
  // The room row does belong to the standard room, so it's the genre that is refused, and courses
  // are refused even with no row. In the third case the bad row follows a good one: writing row by
  // row would have changed the base before meeting it.
  const Cas cas[] = {{"rooms", G::GA_Salle, {salle}},
                     {"courses", G::GA_Cours, {}},
                     {"another teacher's row", G::GA_Professeur, {bon, autreArticle}},
                     {"a class's row", G::GA_Professeur, {autreGenre, bon}}};
  const uint32_t avant = Nombre();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A try block is used because the text of the exception is examined too, which EXPECT_THROW
    // doesn't allow. An exception of another type would leave the block and fail the test.
    try {
      Service->AffecterValeursStandards(c.genre, c.lignes);
      ADD_FAILURE() << "accepted";
    } catch (const EArgumentInvalide& e) {
      EXPECT_STREQ(e.what(), "");
    }
    EXPECT_EQ(Nombre(), avant);
    // The count alone could stay equal if rows were deleted and as many created, so the rows
    // themselves are compared after each case.
    EXPECT_EQ(Lignes(G::GA_Professeur, ProfVide), (V{"0-0/0", "1-1/0"}));
  }
}

// Each declared parameter travels as a record or a number of its table; the articles' numbers over the
// table their genre names.
TEST_F(Disponibilites, ItsParametersAreDeclaredOverTheirTables) {
  // The declarations are read from the generic proxy found by the interface's IID. No method of
  // the service is called.
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Liste, IServiceDisponibilite::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  // The table is taken through its base class pointer, the form in which it's compared with the
  // declared one.
  TXiClientServeur_* dispos = B->FDisponibilite;
  struct Cas {
    const char* methode;
    const char* parametre;
    bool article;
  };
  // The article flag is true for the two parameters that carry whole records and false for those
  // that carry a number, created numbers included. A name ending in ".Elements" designates the
  // items of an array parameter.
  for (const Cas& c : {Cas{"CreerSurModele", "ADisponibilite", true}, Cas{"CreerSurModele", "ANumeroCree", false},
                       Cas{"Creer", "ANumeroCree", false}, Cas{"Supprimer", "ANumeroDisponibilite", false},
                       Cas{"SupprimerTableau", "ATableauDisponibilites.Elements", false},
                       Cas{"ModifierPlaces", "ANumeroDisponibilite", false},
                       Cas{"ModifierPlacesTableau", "ATableauDisponibilites.Elements", false},
                       Cas{"ModifierDomaine", "ANumeroDisponibilite", false},
                       Cas{"AffecterValeursStandards", "ATabArticles.Elements", true}}) {
    SCOPED_TRACE(std::string(c.methode) + "." + c.parametre);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.methode, c.parametre);
    EXPECT_EQ(d.Table, dispos);
    EXPECT_EQ(d.Article, c.article);
  }
  // These numbers may belong to teachers, classes, rooms or courses, so no single table can be
  // expected. The test asks for a serialiser on the parameter instead.
  for (const auto& [methode, parametre] :
       {std::pair{"Creer", "ANumeroArticle"}, std::pair{"CopierArticle", "ANumeroArticleSrc"},
        std::pair{"CopierArticle", "ANumeroArticleDest"}}) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    TInfoParametreServiceInvocable* p = proxy->ChercherMethode(methode)->Parametres()->ChercherParNom(parametre);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->Serialisateur(), nullptr) << "a number by genre";
  }
}

TEST_F(Disponibilites, ItsRowDeclaresTheAvailabilitySubjectOfEachGenre) {
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceDisponibilite::IID);
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Professeurs_Indispo);
  // A copy adds rows to its destination, so it needs the right to create. The two standard
  // operations, which replace rows, need the right to modify.
  EXPECT_EQ(TDroitsServices::ActionDe(*droits, "CopierArticle"), TypeDroitDe::DE_Creer);
  for (const char* methode : {"AffecterStandardsATousLesArticles", "AffecterValeursStandards"})
    EXPECT_EQ(TDroitsServices::ActionDe(*droits, methode), TypeDroitDe::DE_Modifier) << methode;
  // Vectors are compared item by item, so the order of the subjects counts: teacher, class, room,
  // course.
  const std::vector<TypeDroitQuoi> parGenre{TypeDroitQuoi::DQ_Professeurs_Indispo, TypeDroitQuoi::DQ_Classe_Indispo,
                                            TypeDroitQuoi::DQ_Salle_Indispo, TypeDroitQuoi::DQ_Cours_Indispo};
  std::vector<std::string> methodes;
  // The loop collects the names and checks the subjects together. The list of names compared
  // afterwards makes a method missing from the declaration fail too, which the loop alone wouldn't
  // notice.
  for (const TSujetParGenreMethode& g : droits->SujetsParGenre) {
    methodes.push_back(g.Methode + "." + g.Parametre);
    EXPECT_EQ(g.Sujets, parGenre) << g.Methode;
  }
  // The last method calls its parameter AGenre and the others AGenreArticle. The declaration
  // refers to parameters by name, so renaming one in the interface must be followed here.
  EXPECT_EQ(methodes, (std::vector<std::string>{"Creer.AGenreArticle", "CopierArticle.AGenreArticle",
                                                "AffecterStandardsATousLesArticles.AGenreArticle",
                                                "AffecterValeursStandards.AGenre"}));
}

// --- the meeting unavailabilities -----------------------------------------------------------------------

// The 45 words of the unavailable minutes 0 and 1439 of a session's day, as they lie in memory: minute m
// at bit m mod 32 of word m div 32, each word little-endian.
std::vector<uint8_t> OctetsMinutes0Et1439() {
  // The buffer has 45 x 4 = 180 bytes for 45 x 32 = 1440 minutes. Minute 0 is the low bit of the
  // first byte. Minute 1439 = 44 x 32 + 31 is the top bit of word 44, which is 0x80 in the last
  // byte.
  std::vector<uint8_t> octets(MotsIndisponibiliteRencontre * 4, 0);
  octets.front() = 0x01;
  octets.back() = 0x80;
  return octets;
}
// The copy stops at the shorter of the two sizes. For 44 words it takes 176 of the 180 bytes and
// drops the last word; for 46 it takes all 180 and leaves the last word as built, for the caller
// to fill.
TypeDynArrayIndisponibiliteRencontre MotsDe(const std::vector<uint8_t>& AOctets, size_t ANombre) {
  TypeDynArrayIndisponibiliteRencontre mots(ANombre);
  std::memcpy(mots.data(), AOctets.data(), std::min(AOctets.size(), ANombre * sizeof(BitSet)));
  return mots;
}

// The list and the service are built as in the fixture above, but the articles needed are just one
// session and one teacher.
class DisponibilitesRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Session = B.Article(*B->FSessionRencontre, [](TypeSessionRencontre& s) { s.Libelle = "REUNION"; });
    Professeur = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; });
    Service = ServiceDeListe<IServiceDisponibiliteRencontre>(Liste.get());
    ASSERT_TRUE(Service);
  }
  // The raw memory of the stored array is compared rather than its words, so a change of byte
  // order or of bit order would show. The size is taken from the field itself.
  std::vector<uint8_t> OctetsDe(uint32_t ANumero) const {
    const TypeDisponibiliteRencontre d = B->FDisponibiliteRencontre->Get(ANumero);
    std::vector<uint8_t> octets(sizeof d.Indisponibilites);
    std::memcpy(octets.data(), d.Indisponibilites, octets.size());
    return octets;
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceDisponibiliteRencontre> Service;
  uint32_t Session = 0, Professeur = 0;
};

// The fixture sets the first and the last bit of the array, so a reversed or shifted copy would
// put them elsewhere.
TEST_F(DisponibilitesRencontre, TheWordsAreStoredByteForByteAsGiven) {
  const std::vector<uint8_t> fixture = OctetsMinutes0Et1439();
  uint32_t numero = 0;
  Service->Creer(Session, TypeGenreRencontre::GR_Professeur, Professeur, MotsDe(fixture, 45), numero);
  EXPECT_EQ(OctetsDe(numero), fixture);
  const TypeDisponibiliteRencontre d = B->FDisponibiliteRencontre->Get(numero);
  EXPECT_EQ(d.NumeroSessionRencontre, Session);
  EXPECT_EQ(d.GenreElement, TypeGenreRencontre::GR_Professeur);
  EXPECT_EQ(d.NumeroElement, Professeur);
  for (uint32_t minute : {0u, 1439u}) EXPECT_TRUE(MinuteIndisponible(d.Indisponibilites, minute)) << minute;
  // These minutes are the neighbours of the two set ones and the edges of words: 31 ends word 0,
  // 32 begins word 1, and 1407 = 43 x 32 + 31 ends word 43.
  for (uint32_t minute : {1u, 31u, 32u, 1407u, 1438u}) EXPECT_FALSE(MinuteIndisponible(d.Indisponibilites, minute));

  // A change replaces the 1440 bits at once.
  std::vector<uint8_t> autres(fixture.size(), 0xFF);
  Service->ModifierIndisponibilite(numero, MotsDe(autres, 45));
  EXPECT_EQ(OctetsDe(numero), autres);
}

// 44 words would leave the last minutes unsaid: refused, nothing written; 46 give their first 45.
TEST_F(DisponibilitesRencontre, FewerThanFortyFiveWordsAreRefusedMoreGiveTheirFirstFortyFive) {
  const std::vector<uint8_t> fixture = OctetsMinutes0Et1439();
  uint32_t numero = 0;
  // An empty array and one a single word short stand for the two ends of the refused range.
  for (size_t mots : {size_t{0}, size_t{44}}) {
    SCOPED_TRACE(mots);
    EXPECT_THROW(Service->Creer(Session, TypeGenreRencontre::GR_Professeur, Professeur, MotsDe(fixture, mots), numero),
                 EArgumentInvalide);
    EXPECT_EQ(B->FDisponibiliteRencontre->NombreArticles(), 0u);
  }
  TypeDynArrayIndisponibiliteRencontre quaranteSix = MotsDe(fixture, 46);
  // The extra word is all ones while word 44 of the fixture has one bit set. Taking the last 45
  // words instead of the first would therefore change the stored bytes.
  quaranteSix[45] = BitSet::DeMot(0xFFFFFFFFu);
  Service->Creer(Session, TypeGenreRencontre::GR_Professeur, Professeur, quaranteSix, numero);
  EXPECT_EQ(OctetsDe(numero), fixture);

  // The refused words differ from the stored ones, so even a partial write before the refusal
  // would be seen in the next comparison.
  std::vector<uint8_t> plein(fixture.size(), 0xFF);
  EXPECT_THROW(Service->ModifierIndisponibilite(numero, MotsDe(plein, 44)), EArgumentInvalide);
  EXPECT_EQ(OctetsDe(numero), fixture) << "nothing written";
  // The array has the right length here, which leaves the missing row as the reason for the
  // exception.
  EXPECT_THROW(Service->ModifierIndisponibilite(9999, MotsDe(plein, 45)), EExceptionArticleInexistant);
}

TEST_F(DisponibilitesRencontre, AnElementOfItsGenreIsRequiredAndHeldOncePerSession) {
  uint32_t numero = 0;
  // The 45 words satisfy the length check, so the refusals below come from the element and not
  // from the array.
  const TypeDynArrayIndisponibiliteRencontre vide(MotsIndisponibiliteRencontre);
  EXPECT_THROW(Service->Creer(Session, TypeGenreRencontre::GR_Responsable, Professeur, vide, numero),
               EExceptionReferencementInvalide)
      << "a teacher's number is no responsible";
  Service->Creer(Session, TypeGenreRencontre::GR_Session, Session, vide, numero);
  // The type of the exception isn't fixed here: what counts is that a second row for the same
  // session and element is refused, as the count of 1 confirms.
  EXPECT_ANY_THROW(Service->Creer(Session, TypeGenreRencontre::GR_Session, Session, vide, numero));
  EXPECT_EQ(B->FDisponibiliteRencontre->NombreArticles(), 1u);
  Service->Supprimer(numero);
  EXPECT_EQ(B->FDisponibiliteRencontre->NombreArticles(), 0u);
}

TEST_F(DisponibilitesRencontre, ItsRowDeclaresTheUnavailabilitySubjectOfEachGenre) {
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceDisponibiliteRencontre::IID);
  ASSERT_NE(droits, nullptr);
  // This is the subject of the service as a whole. Creer alone refines it, because its genre
  // parameter says which kind of element is concerned.
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Rencontre_IndispoProfesseur);
  ASSERT_EQ(droits->SujetsParGenre.size(), 1u);
  EXPECT_EQ(droits->SujetsParGenre[0].Methode + "." + droits->SujetsParGenre[0].Parametre, "Creer.AGenreRencontre");
  // The five subjects are compared in order, and the first two are the same one. Inserting or
  // moving a genre would shift the subjects that follow it.
  EXPECT_EQ(droits->SujetsParGenre[0].Sujets,
            (std::vector<TypeDroitQuoi>{TypeDroitQuoi::DQ_Rencontre_Session, TypeDroitQuoi::DQ_Rencontre_Session,
                                        TypeDroitQuoi::DQ_Rencontre_IndispoProfesseur,
                                        TypeDroitQuoi::DQ_Rencontre_IndispoParent, TypeDroitQuoi::DQ_Rencontre}));
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Liste, IServiceDisponibiliteRencontre::IID);
  ASSERT_NE(proxy, nullptr);
  // A record and a session number each have one table, which is compared directly. The element's
  // number depends on the genre, so it's checked by its serialiser.
  EXPECT_EQ(DeclarationDe(*proxy, "CreerSurModele", "ADisponibiliteRencontre").Table, B->FDisponibiliteRencontre);
  EXPECT_EQ(DeclarationDe(*proxy, "Creer", "ANumeroSessionRencontre").Table, B->FSessionRencontre);
  EXPECT_NE(proxy->ChercherMethode("Creer")->Parametres()->ChercherParNom("ANumeroRencontre")->Serialisateur(),
            nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
