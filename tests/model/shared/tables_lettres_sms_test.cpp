// The letter and SMS tables: templates by recipient kind and category (by name, those proposed by
// default, filtered by the Boolean asked), a template's document looked up ignoring case, sent letters
// between two dates with both bounds included, the earliest and latest sending days of a kind and of
// the SMS, the SMS proposed by default and not received; the message enumerations as stored integers
// ("Valeur hors limites" past the last value) and the labels of the categories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/support/dossier_temporaire.h"
#include "model/shared/messages_cp.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/configuration_fichiers_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// The records hold these enumerations as integers; both overloads go through the message
// conversions, which raise ERangeError for a value past the last one.
int32_t Entier(G AGenre) { return GenreIndividuMessageEnEntier(AGenre); }
int32_t Entier(C ACategorie) { return CategorieMessageEnEntier(ACategorie); }

class LettresEtSMS : public ::testing::Test {
 protected:
  uint32_t Fichier(uint32_t AGenre, const std::string& AChemin) {
    TypeFichierExterne f;
    FBase->FFichierExterne->InitialiserArticle(f);
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    return FBase->FFichierExterne->CreerCS(f);
  }
  uint32_t Modele(const std::string& ALibelle, G AGenre, C ACategorie, bool APropose = false, uint32_t AFichier = 0) {
    TypeLettreType l;
    Modeles().InitialiserArticle(l);
    l.Libelle = ALibelle;
    l._GenreDestinataire = Entier(AGenre);
    l._Categorie = Entier(ACategorie);
    l.ProposeeParDefaut = APropose;
    // Without a given file, the template gets one of its own. The counter keeps the paths distinct
    // even for equal labels: if Bravo and alpha are the first two templates, they get "Bravo1" and
    // "alpha2". When AFichier is given, no file is created and the counter does not move.
    l.NumeroFichierExterne = AFichier ? AFichier : Fichier(GFEX_LettreType, ALibelle + std::to_string(++FCompte));
    return Modeles().CreerCS(l);
  }
  uint32_t Envoi(G AGenre, TDateTime ADate, uint32_t ADestinataire = 1) {
    TypeLettreEnvoyee l;
    Envois().InitialiserArticle(l);
    l._GenreDestinataire = Entier(AGenre);
    l.DateEnvoi = ADate;
    l.NumeroDestinataire = ADestinataire;
    l.NumeroFichierExterne = Fichier(GFEX_LettreEnvoyee, "envoi" + std::to_string(++FCompte));
    return Envois().CreerCS(l);
  }
  uint32_t SMS(const std::string& AIdentifiant, TDateTime ADate, int32_t AStatut = 0) {
    TypeSMSEnvoye s;
    FBase->FSMSEnvoye->InitialiserArticle(s);
    s.TBSMID = AIdentifiant;
    s.DateEnvoi = ADate;
    s.CodeStatut = AStatut;
    return FBase->FSMSEnvoye->CreerCS(s);
  }
  TXiLettreTypeDRV& Modeles() { return *FBase->FLettreType; }
  TXiLettreEnvoyeeDRV& Envois() { return *FBase->FLettreEnvoyee; }

  TBaseDrvEssai FBase;
  int FCompte = 0;
};

TEST_F(LettresEtSMS, TemplatesOfAKindAndCategoryByNameAndByTheirDefaultFlag) {
  // Created in the order Bravo, alpha, Charlie; sorting by character codes would give Bravo,
  // Charlie, alpha. The expected a, b, c therefore needs an order by name that ignores case.
  const uint32_t b = Modele("Bravo", G::GIM_Responsable, C::CM_Absence, true);
  const uint32_t a = Modele("alpha", G::GIM_Responsable, C::CM_Absence, false);
  const uint32_t c = Modele("Charlie", G::GIM_Responsable, C::CM_Absence, true);
  // This template and the next each match on one criterion and are proposed by default, so they
  // would show up in the lists below if either filter were missing.
  Modele("Autre categorie", G::GIM_Responsable, C::CM_Retard, true);
  Modele("Autre genre", G::GIM_Eleve, C::CM_Absence, true);

  EXPECT_EQ(Modeles().NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Responsable, C::CM_Absence),
            (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(Modeles().NumerosArticlesProposesDeGenreEtCategorie(Entier(G::GIM_Responsable), Entier(C::CM_Absence)),
            (std::vector<uint32_t>{b, c}));
  // The Boolean is consulted both ways.
  EXPECT_EQ(Modeles().NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(G::GIM_Responsable, C::CM_Absence,
                                                                                      true),
            (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(Modeles().NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(G::GIM_Responsable, C::CM_Absence,
                                                                                      false),
            std::vector<uint32_t>{a});
  EXPECT_TRUE(Modeles().NumerosArticlesGenreDestinataireEtCategorie(G::GIM_IPR, C::CM_Absence).empty());
  EXPECT_EQ(Modeles().NumeroArticleDeLibelleEtDestinataire("BRAVO", Entier(G::GIM_Responsable)), b);
  EXPECT_EQ(TXiLettreTypeDRV::Categorie(Modeles().Get(b)), C::CM_Absence);
  EXPECT_EQ(TXiLettreTypeDRV::GenreDestinataire(Modeles().Get(b)), G::GIM_Responsable);
}

TEST_F(LettresEtSMS, ATemplateDocumentIsLookedUpByItsFileNameIgnoringCase) {
  const uint32_t document = Fichier(GFEX_LettreType, "Convocation.docx");
  const uint32_t sousDossier = Fichier(GFEX_LettreType, "Anciens/Retard.docx");
  const uint32_t avec = Modele("Convocation", G::GIM_Responsable, C::CM_Conseil, false, document);
  const uint32_t dansUnDossier = Modele("Retard", G::GIM_Responsable, C::CM_Retard, false, sousDossier);
  // The answer depends on the document: the template's file name is searched for among the
  // recorded paths, so an existing template can still give false, as the next case does.
  EXPECT_TRUE(Modeles().AvecArticleNumero(avec));
  // Only the file-name part is looked up: "Retard.docx" is no recorded path.
  EXPECT_FALSE(Modeles().AvecArticleNumero(dansUnDossier));
  EXPECT_FALSE(Modeles().AvecArticleNumero(999));

  // Starts at a non-zero value so that the reset to 0 on failure can be seen.
  uint32_t numero = 9;
  EXPECT_TRUE(Modeles().AvecNomFichier("CONVOCATION.DOCX"));
  // This overload, which also returns the number, wants the exact case, unlike the one above; a
  // caller that switches between them gets different answers for the same name.
  EXPECT_FALSE(Modeles().AvecNomFichier("CONVOCATION.DOCX", numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(Modeles().AvecNomFichier("Convocation.docx", numero));
  EXPECT_EQ(numero, document);

  TypeLettreType l = Modeles().Get(avec);
  // The answer follows the FichierPresent field of the record: it turns true after ModifierCS
  // although the test writes no file.
  EXPECT_FALSE(Modeles().AvecFichierPresentArticleNumero(avec));
  l.FichierPresent = true;
  Modeles().ModifierCS(avec, l);
  EXPECT_TRUE(Modeles().AvecFichierPresentArticleNumero(avec));
}

TEST_F(LettresEtSMS, TheFoldersOfTheLettersAreThoseOfTheConfiguration) {
  DossierTemporaire dossier;
  EXPECT_EQ(Modeles().CheminCourrierApplication(), "");
  // The configuration is installed through the external file table, yet both letter tables derive
  // their folder from it, each with its own subfolder.
  InstallerConfigurationEssai(*FBase->FFichierExterne, dossier.Chemin());
  EXPECT_EQ(Modeles().CheminCourrierApplication(), dossier / "Modeles");
  EXPECT_EQ(Envois().CheminCourrierApplication(), dossier / "Envoyees");
}

TEST_F(LettresEtSMS, LettersBetweenTwoDatesIncludeBothBounds) {
  // A TDateTime counts days, so + 0.5 is noon, and the 0.001 used below is about 86 seconds.
  const TDateTime debut = EncoderDate(2024, 3, 1), fin = EncoderDate(2024, 3, 31) + 0.5;
  const uint32_t avant = Envoi(G::GIM_Responsable, debut - 0.001);
  const uint32_t premier = Envoi(G::GIM_Responsable, debut);
  const uint32_t milieu = Envoi(G::GIM_Responsable, debut + 10);
  const uint32_t dernier = Envoi(G::GIM_Responsable, fin);
  // Sent on the same day as the end bound but some 86 seconds later: it is left out, so the bounds
  // are compared with their time and not by whole days.
  const uint32_t apres = Envoi(G::GIM_Responsable, fin + 0.001);
  const uint32_t autreGenre = Envoi(G::GIM_Eleve, debut + 10);
  EXPECT_EQ(Envois().NumerosArticlesGenreDestinataireEntreDeuxDates(G::GIM_Responsable, debut, fin),
            (std::vector<uint32_t>{premier, milieu, dernier}));
  EXPECT_EQ(Envois().NumerosArticlesGenreDestinataireEntreDeuxDates(G::GIM_Eleve, debut, fin),
            std::vector<uint32_t>{autreGenre});
  (void)avant;
  (void)apres;
}

TEST_F(LettresEtSMS, EarliestAndLatestSendingDaysOfAKind) {
  const TDateTime jour = EncoderDate(2024, 5, 10);
  // The guardians' letters go out at 18:00 on 10 May and 06:00 on 30 May; the pupil's letter, 100
  // days before 10 May, must not move their bounds.
  Envoi(G::GIM_Responsable, jour + 0.75);
  Envoi(G::GIM_Responsable, jour + 20.25);
  Envoi(G::GIM_Eleve, jour - 100);
  struct Cas {
    const char* nom;
    G genre;
    TDateTime defaut, min, max;
  };
  // The minimum is the earlier of the default and the start of the first letter's day: jour + 0.75
  // gives jour. The maximum is the later of the default and the midnight after the last letter:
  // jour + 20.25 gives jour + 21, which a default of jour + 30 replaces. Without letters both
  // return the default.
  for (const Cas& c : {
           // Default after the earliest: its day; default not before the latest... see each line.
           Cas{"defaults inside", G::GIM_Responsable, jour + 5, jour, jour + 21},
           Cas{"default before the earliest", G::GIM_Responsable, jour - 1, jour - 1, jour + 21},
           Cas{"default later than every letter", G::GIM_Responsable, jour + 30, jour, jour + 30},
           Cas{"default on the latest sending", G::GIM_Responsable, jour + 20.25, jour, jour + 21},
           Cas{"kind without letter", G::GIM_IPR, jour, jour, jour},
       }) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Envois().DateMinGenreDestinataire(c.genre, c.defaut), c.min);
    EXPECT_EQ(Envois().DateMaxGenreDestinataire(c.genre, c.defaut), c.max);
  }
}

TEST_F(LettresEtSMS, SentLettersOfARecipient) {
  const uint32_t a = Envoi(G::GIM_Responsable, 1, 5);
  // Recipient number 5 again but of another kind: the number identifies a recipient only together
  // with the kind, so this letter must stay out.
  Envoi(G::GIM_Eleve, 2, 5);
  const uint32_t b = Envoi(G::GIM_Responsable, 3, 5);
  Envoi(G::GIM_Responsable, 4, 6);
  EXPECT_EQ(Envois().NumerosArticlesDestinataireNumeroEtGenre(5, G::GIM_Responsable), (std::vector<uint32_t>{a, b}));
}

TEST_F(LettresEtSMS, SMSTemplatesAndTheirDefaultFlag) {
  auto modele = [&](const std::string& ALibelle, C ACategorie, bool APropose) {
    TypeSMSType s;
    FBase->FSMSType->InitialiserArticle(s);
    s.Libelle = ALibelle;
    s._GenreDestinataire = Entier(G::GIM_Responsable);
    s._Categorie = Entier(ACategorie);
    s.ProposeParDefaut = APropose;
    return FBase->FSMSType->CreerCS(s);
  };
  const uint32_t propose = modele("Retard", C::CM_Retard, true);
  const uint32_t nonPropose = modele("Absence", C::CM_Absence, false);
  EXPECT_TRUE(FBase->FSMSType->EstProposeParDefaut(propose));
  EXPECT_FALSE(FBase->FSMSType->EstProposeParDefaut(nonPropose));
  EXPECT_FALSE(FBase->FSMSType->EstProposeParDefaut(999));
  EXPECT_EQ(FBase->FSMSType->NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Responsable, C::CM_Retard),
            std::vector<uint32_t>{propose});
  // One name per category, whatever the kind.
  TypeSMSType doublon = FBase->FSMSType->Get(propose);
  // The copy is offered as a new article with another kind and another letter case; the same label
  // and category are enough for the refusal, reported as 0.
  doublon.Ident = 0;
  doublon._GenreDestinataire = Entier(G::GIM_Eleve);
  doublon.Libelle = "RETARD";
  EXPECT_EQ(FBase->FSMSType->CreerCS(doublon), 0u);
}

TEST_F(LettresEtSMS, SentSMSBoundsMirrorTheLettersOnes) {
  const TDateTime jour = EncoderDate(2024, 9, 2);
  EXPECT_EQ(FBase->FSMSEnvoye->DateMin(jour), jour);
  EXPECT_EQ(FBase->FSMSEnvoye->DateMax(jour), jour);
  SMS("A", jour + 3.5);
  SMS("B", jour + 0.25, 7);
  SMS("C", jour + 9.75, -1);
  // The earliest SMS is at jour + 0.25 and the latest at jour + 9.75: the minimum falls to the
  // start of its day and the maximum rises to jour + 10, unless the default lies further out.
  EXPECT_EQ(FBase->FSMSEnvoye->DateMin(jour + 2), jour);
  EXPECT_EQ(FBase->FSMSEnvoye->DateMin(jour - 1), jour - 1);
  EXPECT_EQ(FBase->FSMSEnvoye->DateMax(jour + 2), jour + 10);
  EXPECT_EQ(FBase->FSMSEnvoye->DateMax(jour + 12), jour + 12);
  // Status 7 and status -1 both count as not received, while A keeps the default 0 and is left
  // out. Numbers 2 and 3 follow the creation order in a new base.
  EXPECT_EQ(FBase->FSMSEnvoye->NumerosArticlesNonRecus(), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(FBase->FSMSEnvoye->NumeroArticleTBSMID(TypeChaineCourte15("b")), 2u);
}

TEST(MessagesCP, EnumerationsAsStoredIntegers) {
  // 22 is the last category accepted: the 23 just below already raises, so adding a category means
  // changing both values.
  EXPECT_EQ(CategorieMessageEnEntier(C::CM_MotDePasse), 22);
  EXPECT_EQ(GenreIndividuMessageEnEntier(G::GIM_IPR), 6);
  // A try block instead of EXPECT_THROW, because the text of the message is checked too;
  // ADD_FAILURE reports the case where nothing is raised.
  try {
    CategorieMessageEnEntier(static_cast<C>(23));
    ADD_FAILURE() << "no exception";
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Valeur hors limites");
  }
  EXPECT_THROW(GenreIndividuMessageEnEntier(static_cast<G>(200)), ERangeError);
  const uint32_t nombre = 3;
  try {
    EnumereEnEntier(&nombre, InfoType<uint32_t>());
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "AValeur doit être un énuméré ou un ensemble");
  }
  // The school base's classes read the low byte back.
  EXPECT_EQ(CategorieMessageDEntier(0x0101), C::CM_Absence);
  // A category past the last one asked of a table raises before any walk.
  TBaseDrvEssai base;
  // The test has put no letter template in this base, so the exception comes from checking the
  // category and not from reading a row.
  EXPECT_THROW(base->FLettreType->NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Eleve, static_cast<C>(30)),
               ERangeError);
}

TEST(MessagesCP, LabelsOfTheCategories) {
  struct Cas {
    C categorie;
    const char* libelle;
  };
  // Two categories share the label "Récapitulatif", so a label does not identify a category. A
  // value past the last one gives an empty label here, where the conversion to an integer raises.
  for (const Cas& c : {Cas{C::CM_AbsenceEtRetard, "Récapitulatif"}, Cas{C::CM_Punition, "Récapitulatif"},
                       Cas{C::CM_AutrePunition, "Autre"}, Cas{C::CM_Infirmerie, "Santé"},
                       Cas{C::CM_MaitreDeStageSansEleve, "Maître de stage seul"}, Cas{C::CM_MotDePasse, "Mot de passe"},
                       Cas{static_cast<C>(23), ""}}) {
    EXPECT_EQ(LibelleCategorieMessage(c.categorie), c.libelle);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
