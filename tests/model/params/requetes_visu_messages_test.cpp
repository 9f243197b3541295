// The display strings of letters, SMS and addressees, through the message display strings a timetable
// base created by class name: template labels ("Supprimé" when asked for an empty or missing one), file
// names without folder, category texts, sent SMS; addressees of every genre with and without first
// name and civility (pupils never with a civility, no blank left by a missing part, the work-placement
// tutor and unknown numbers giving empty texts).
#include "model/params/requetes_visu_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv::test {
namespace NV_FICHIER {

using GIM = TypeGenreIndividuMessage;

// The fixture stores letters, SMS and people in a timetable base, then asks one object, V, for
// their texts. Message texts are looked up by the row's number alone. People live in a separate
// table for each genre, so their lookups take a number and a genre together. Links such as a
// letter's file or a person's civility are numbers, so the target row is created first.
class RequetesVisuMessages : public ::testing::Test {
 protected:
  RequetesVisuMessages() : V(B->FRequetesVisuZYVMessage) {}

  // Returns the number of the new civility, ready to be put into a person's NumeroCivilite.
  uint32_t Civilite(const std::string& ANom) {
    return B.Article(B->FCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  }

  // Declared before V because the constructor initialises V from a member of B, and members are
  // built in declaration order.
  TBaseZyvEssai B;
  TRequetesVisuZYVMessage* V;
};

TEST_F(RequetesVisuMessages, TemplatesAndSentMessages) {
  ASSERT_NE(V, nullptr);
  // The path has two folder levels, so the file name tests prove that everything up to the last
  // slash is removed.
  const uint32_t fichier = B.Article(
      B->FFichierExterne, [](TypeFichierExterne& f) { f.CheminRelatif = "Lettres/Absences/convocation.rtf"; });
  // This letter has all three parts: a label, a category and a file. The category is stored as an
  // integer, hence the conversion from the enumeration.
  const uint32_t lettre = B.Article(B->FLettreType, [&](TypeLettreType& l) {
    l.Libelle = "Convocation";
    l._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_Conseil);
    l.NumeroFichierExterne = fichier;
  });
  // Neither label nor file is set. The row exists, which separates the empty label case from the
  // missing row case tested with 9999.
  const uint32_t sansLibelle = B.Article(B->FLettreType, [&](TypeLettreType& l) {
    l._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_Infirmerie);
  });
  const uint32_t envoyee = B.Article(B->FLettreEnvoyee, [&](TypeLettreEnvoyee& l) {
    l._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_MaitreDeStageSansEleve);
  });
  // The raw value 200 bypasses the enumeration: a stored category with no text must give an empty
  // string rather than an error.
  const uint32_t horsCategories = B.Article(B->FLettreEnvoyee, [&](TypeLettreEnvoyee& l) { l._Categorie = 200; });
  const uint32_t sms = B.Article(B->FSMSType, [&](TypeSMSType& s) {
    s.Libelle = "Retard";
    s._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_Retard);
  });
  const uint32_t smsEnvoye = B.Article(B->FSMSEnvoye, [&](TypeSMSEnvoye& s) {
    s.TBSMID = "ID-42";
    s.TelDestinataire = "0612345678";
  });

  // The second argument asks for "Supprimé" in place of an empty result. A real label ignores it,
  // whereas an empty label and a missing row are both replaced.
  EXPECT_EQ(V->LibelleLettreTypeNumero(lettre, true), "Convocation");
  EXPECT_EQ(V->LibelleLettreTypeNumero(sansLibelle, false), "");
  EXPECT_EQ(V->LibelleLettreTypeNumero(sansLibelle, true), "Supprimé");
  EXPECT_EQ(V->LibelleLettreTypeNumero(9999, true), "Supprimé");
  EXPECT_EQ(V->LibelleLettreTypeNumero(0, false), "");
  // Two routes to the same text: through the letter's link to the file, then directly by the
  // file's number.
  EXPECT_EQ(V->NomFichierLettreTypeNumero(lettre), "convocation.rtf");
  EXPECT_EQ(V->NomFichierFichierExterneNumero(fichier), "convocation.rtf");
  EXPECT_EQ(V->NomFichierLettreTypeNumero(sansLibelle), "");
  EXPECT_EQ(V->CategorieLettreTypeNumero(lettre), "Conseil");
  EXPECT_EQ(V->CategorieLettreTypeNumero(sansLibelle), "Santé");
  EXPECT_EQ(V->CategorieLettreEnvoyeeNumero(envoyee), "Maître de stage seul");
  EXPECT_EQ(V->CategorieLettreEnvoyeeNumero(horsCategories), "");
  EXPECT_EQ(V->CategorieLettreEnvoyeeNumero(0), "");
  EXPECT_EQ(V->CategorieSMSTypeNumero(sms), "Retard");
  EXPECT_EQ(V->LibelleSMSTypeNumero(sms), "Retard");
  // Number sms + 1 has no row, as only one SMS template was created, and the label is then empty.
  EXPECT_EQ(V->LibelleSMSTypeNumero(sms + 1), "");
  EXPECT_EQ(V->PNSMIDSMSEnvoyeNumero(smsEnvoye), "ID-42");
  EXPECT_EQ(V->TelephoneSMSEnvoyeNumero(smsEnvoye), "0612345678");
  EXPECT_EQ(V->PNSMIDSMSEnvoyeNumero(0), "");
}

TEST_F(RequetesVisuMessages, AddresseesOfEveryGenre) {
  ASSERT_NE(V, nullptr);
  // Both civilities come first because the people below store their numbers.
  const uint32_t mme = Civilite("Mme"), m = Civilite("M.");
  const uint32_t prof = B.Article(B->FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "Martin";
    p.Prenom = "Anne";
    p.NumeroCivilite = mme;
  });
  const uint32_t eleve = B.Article(B->FEleve, [&](TypeEleve& e) {
    e.Nom = "Petit";
    e.Prenom = "Léo";
  });
  // Guardians hold their first names in a single field, Prenoms, and the whole field is shown:
  // "Marc Louis" is not cut at the blank.
  const uint32_t responsable = B.Article(B->FResponsable, [&](TypeResponsable& r) {
    r.Nom = "Petit";
    r.Prenoms = "Marc Louis";
    r.NumeroCivilite = m;
  });
  // No first name, so the full form must close up to "M. Durand" without a trailing blank.
  const uint32_t president = B.Article(B->FPresidentConseil, [&](TypePresidentConseil& p) {
    p.Nom = "Durand";
    p.NumeroCivilite = m;
  });
  // No civility, so the full form must start directly with the name. This table is reached through
  // the genre GIM_Personnel.
  const uint32_t autre = B.Article(B->FAutreParticipantConseil, [&](TypeAutreParticipantConseil& p) {
    p.Nom = "Roux";
    p.Prenom = "Ida";
  });
  const uint32_t ipr = B.Article(B->FInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) {
    i.Nom = "Blanc";
    i.Prenom = "Yves";
    i.NumeroCivilite = m;
  });

  // The last three rows expect empty texts for different reasons: a genre that yields no name
  // whatever the number, a number without a row, and number 0.
  const struct {
    uint32_t Numero;
    GIM Genre;
    const char* Nom;
    const char* NomPrenom;
    const char* Complet;  // first name and civility
    const char* Civilite;
  } cas[] = {
      {prof, GIM::GIM_Professeur, "Martin", "Martin Anne", "Mme Martin Anne", "Mme"},
      {eleve, GIM::GIM_Eleve, "Petit", "Petit Léo", "Petit Léo", ""},
      {responsable, GIM::GIM_Responsable, "Petit", "Petit Marc Louis", "M. Petit Marc Louis", "M."},
      {president, GIM::GIM_PresidentConseil, "Durand", "Durand", "M. Durand", "M."},
      {autre, GIM::GIM_Personnel, "Roux", "Roux Ida", "Roux Ida", ""},
      {ipr, GIM::GIM_IPR, "Blanc", "Blanc Yves", "M. Blanc Yves", "M."},
      {1, GIM::GIM_MaitreDeStage, "", "", "", ""},
      {9999, GIM::GIM_Professeur, "", "", "", ""},
      {0, GIM::GIM_Responsable, "", "", "", ""},
  };
  for (const auto& c : cas) {
    // The label carries the genre as well as the number, since people from different tables may
    // share a number.
    const std::string quoi = std::to_string(c.Numero) + " " + std::to_string(static_cast<int>(c.Genre));
    EXPECT_EQ(V->NomIndividuNumeroEtGenre(c.Numero, c.Genre), c.Nom) << quoi;
    EXPECT_EQ(V->NomPrenomIndividuNumeroEtGenre(c.Numero, c.Genre), c.NomPrenom) << quoi;
    // The two flags are first name, then civility; both are off when left out, as the plain call
    // above shows. With true, true the teacher reads "Mme Martin Anne", and with false, true "Mme
    // Martin".
    EXPECT_EQ(V->NomIndividuNumeroEtGenre(c.Numero, c.Genre, true, true), c.Complet) << quoi;
    EXPECT_EQ(V->CiviliteIndividuNumeroEtGenre(c.Numero, c.Genre), c.Civilite) << quoi;
  }
  EXPECT_EQ(V->NomIndividuNumeroEtGenre(prof, GIM::GIM_Professeur, false, true), "Mme Martin");
  EXPECT_EQ(V->PrenomIndividuNumeroEtGenre(responsable, GIM::GIM_Responsable), "Marc Louis");

  // The structure is written only for an addressee found; other genres give three empty texts.
  TypeStructureNomDestinataire structure{"x", "y", "z"};
  // The structure starts with "x", "y", "z" so that a call that writes nothing can be told from
  // one that writes empty texts.
  V->RemplirNomDestinataire(9999, GIM::GIM_Professeur, structure, true);
  EXPECT_EQ(structure, (TypeStructureNomDestinataire{"x", "y", "z"}));
  // The third text becomes empty although civility is asked for: a pupil has none, and the old "z"
  // must not survive.
  V->RemplirNomDestinataire(eleve, GIM::GIM_Eleve, structure, true);
  EXPECT_EQ(structure, (TypeStructureNomDestinataire{"Petit", "Léo", ""}));
  // Unlike the missing teacher above, this genre does overwrite the structure: the pupil's name
  // left by the previous call is cleared.
  V->RemplirNomDestinataire(1, GIM::GIM_MaitreDeStage, structure, true);
  EXPECT_EQ(structure, TypeStructureNomDestinataire{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
