// The import window's model on the directory its script started (serveurs_import.sh): the rooms' class
// listed mandatory attributes first and its columns chosen; a format's mapped attributes previewed and the
// rooms imported into the test base; a wrong password refused with its message and nothing imported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/import_donnees.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/selection_champs.h"

namespace nv::test {
namespace {

// getenv answers null for an unset variable, and a std::string must not be built from null, so
// that case raises with the variable's name; GoogleTest reports the exception as a failure of the
// running test. A variable that is set but empty passes through as an empty string.
std::string VariableLDAP(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  if (!valeur) throw std::runtime_error(std::string(ANom) + " is not set: run through serveurs_import.sh");
  return valeur;
}

// The destructor's body runs before the members are destroyed, so the registry is released while
// D's directory still exists. D then goes before E, being declared after it.
struct ImportDonneesAnnuaire : ::testing::Test {
  TBaseImportEssai E;
  DossierTemporaire D;
  ImportDonneesAnnuaire() {
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 10,
                                   TEmplacementsRegistre{D.Chemin() + "/m", D.Chemin() + "/u"});
  }
  ~ImportDonneesAnnuaire() override { LibererRegistreApplication(); }
  // The window on the directory, the rooms' table chosen.
  std::unique_ptr<TModeleImportDonnees> Ouvrir() {
    auto modele = std::make_unique<TModeleImportDonnees>(tsiLDAP, D.Chemin());
    modele->ChoisirTableSelonMode();
    // Tables are selected by position and recognised by name afterwards, so the search doesn't
    // depend on their order. Without a match the last table simply stays selected, which the
    // expectation after the loop reports.
    for (int32_t i = 0; i < modele->ViewBase().GetNombreTables(); ++i) {
      modele->SelectionnerTable(i);
      if (modele->ViewBase().GetNomRefTableCourante() == "Salles") break;
    }
    // EXPECT and not ASSERT: a fatal assertion returns without a value, so it can't be used in a
    // function that returns the model.
    EXPECT_EQ(modele->ViewBase().GetNomRefTableCourante(), "Salles");
    modele->Afficher();
    return modele;
  }
  // Sorted, so that two readings compare equal whatever order the records are listed in; duplicate
  // names are kept.
  std::vector<std::string> Salles() {
    std::vector<std::string> noms;
    for (uint32_t s : E.B().FSalle->NumerosArticles()) noms.push_back(std::string(E.B().FSalle->Get(s).Nom));
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

TEST_F(ImportDonneesAnnuaire, LaClasseDesSallesObligatoiresDAbord) {
  auto modele = Ouvrir();
  EXPECT_TRUE(modele->PanneauAnnuaireVisible());
  modele->SetFiltre("(objectClass=room)");
  modele->SetObjet("room");
  // The filter and the class are set before the address, and the source's error is read straight
  // after this call.
  modele->SetAnnuaire(VariableLDAP("NV_ESSAI_LDAP"), "ou=salles,dc=essai,dc=test");
  ASSERT_EQ(modele->ErreurSource(), "");
  // The reference is taken once and read again after ColonnesChoisies, so the test needs the model
  // to keep the same column frame.
  TModeleSelectionChamps& cadre = *modele->Colonnes();
  ASSERT_TRUE(cadre.ModeSuppression());
  ASSERT_GE(cadre.NbColonnes(), 3);
  // The class's mandatory attribute, then its superior's, before the optional ones.
  EXPECT_EQ(cadre.NomColonne(0), "commonName");
  EXPECT_EQ(cadre.NomColonne(1), "objectClass");
  TModeleChoixColonnes choix;
  ASSERT_TRUE(modele->InitChoixColonnes(choix));
  // The names are copied before the loop, so each position given to Basculer is that of the list
  // as it stood before the first toggle.
  const std::vector<std::string> attributs = choix.Champs();
  // Toggling all the attributes but two must leave exactly those two columns, which holds only if
  // they all started selected.
  for (size_t i = 0; i < attributs.size(); ++i)
    if (attributs[i] != "objectClass" && attributs[i] != "description") choix.Basculer(static_cast<int32_t>(i));
  choix.Valider();
  modele->ColonnesChoisies();
  ASSERT_EQ(cadre.NbColonnes(), 2);
  EXPECT_EQ(cadre.NomColonne(1), "description");
  EXPECT_EQ(cadre.NbLignes(), 2);
}

// A format naming the directory and its mapping: the preview of the mapped attributes, the rooms imported.
TEST_F(ImportDonneesAnnuaire, LesSallesDUnFormatImportees) {
  const std::string format = D.Chemin() + "/salles.XML";
  // The test sets neither filter nor address itself: both come from this file. The section
  // "Salles" maps each attribute to a field (cn to NOM, description to INFOS), and the filter's
  // key is "FILTRE_" followed by the table's name.
  EcrireFichier(format,
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                "  <Proprietes nom=\"GENERAL\">\n    <String nom=\"URL\">" +
                    VariableLDAP("NV_ESSAI_LDAP") +
                    "</String>\n    <String nom=\"RACINE\">ou=salles,dc=essai,dc=test</String>\n"
                    "    <Boolean nom=\"ANONYME\" val=\"-1\"/>\n  </Proprietes>\n"
                    "  <Proprietes nom=\"Salles\">\n    <String nom=\"cn\">NOM</String>\n"
                    "    <String nom=\"description\">INFOS</String>\n  </Proprietes>\n"
                    "  <Proprietes nom=\"REQUETES\">\n"
                    "    <String nom=\"FILTRE_Salles\">(objectClass=room)</String>\n"
                    "  </Proprietes>\n</IMPORT>\n");
  auto modele = Ouvrir();
  modele->OuvrirFormat(format);
  ASSERT_EQ(modele->ErreurSource(), "");
  TModeleSelectionChamps& cadre = *modele->Colonnes();
  ASSERT_EQ(cadre.NbColonnes(), 2);
  EXPECT_EQ(cadre.MessageManquants(), "");
  EXPECT_EQ(cadre.NbLignes(), 2);
  // Read before the import: the rooms the base already holds stay expected beside the two new
  // ones.
  std::vector<std::string> attendues = Salles();
  modele->Importer(IPtr<IProgression>());
  attendues.insert(attendues.end(), {"B12", "LABO1"});
  // The two names were added at the end, whereas Salles() answers a sorted list.
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(Salles(), attendues);
}

TEST_F(ImportDonneesAnnuaire, UnMauvaisMotDePasseDonneSonMessage) {
  auto modele = Ouvrir();
  modele->SetFiltre("(objectClass=room)");
  // The identity must be in place before SetAnnuaire, since the refusal is expected from the
  // source as soon as that call returns.
  modele->SetLiaison(false, "uid=eleve01,ou=eleves,dc=essai,dc=test", "pas-le-bon");
  modele->SetAnnuaire(VariableLDAP("NV_ESSAI_LDAP"), "ou=salles,dc=essai,dc=test");
  EXPECT_EQ(modele->ErreurSource(), "Erreur durant la connexion à l'annuaire.");
  EXPECT_EQ(modele->Colonnes()->NbColonnes(), 0);
  const std::vector<std::string> avant = Salles();
  // Importer answers an empty string here too, so its result doesn't reveal the refusal; the
  // unchanged list of rooms shows that nothing was imported.
  EXPECT_EQ(modele->Importer(IPtr<IProgression>()), "");
  EXPECT_EQ(Salles(), avant);
}

}  // namespace
}  // namespace nv::test
