// The teachers' side tables: the teacher functions (initial labels, registration of the predefined
// ones through rollbacks, a missing number); the teacher rights profiles (every default right of a new
// profile, the protection of "Profil 1" and "Profil 2", `NumeroProfil1`, the timetable product's
// rights); the inspectors (look-ups accents aside, extraction, e-mail addresses); the GEP teachers
// (defaults, order by individual number); the former teachers' look-ups beside the inspectors'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/autorisations_professeur.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_famille.h"

namespace nv::test {
namespace NV_FICHIER {

using OFP = TypeOrigineCreationFonctionProf;
using OAP = TypeOrigineCreationAutorisationProfesseur;

// Each helper calls the table's InitialiserArticle, fills in what the test needs, then returns
// what CreerCS gives: the new article's number, or 0 when the table refuses it. Tests rely on that
// 0 to check uniqueness rules, so a helper must not assert success itself.
class Professeurs : public ::testing::Test {
 protected:
  uint32_t Fonction(const std::string& ALibelle, OFP AOrigine = OFP::OCFP_Utilisateur) {
    TypeFonctionProf f;
    FBase->FFonctionProf->InitialiserArticle(f);
    f.Libelle = ALibelle;
    f.OrigineCreation = AOrigine;
    return FBase->FFonctionProf->CreerCS(f);
  }
  uint32_t Profil(const std::string& ALibelle, OAP AOrigine = OAP::OCAPr_Utilisateur) {
    TypeAutorisationProfesseur p;
    // The order matters: InitialiserArticle resets the article, label and origin included, so a
    // field set before this call would be lost.
    FBase->FAutorisationProfesseur->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    return FBase->FAutorisationProfesseur->CreerCS(p);
  }
  uint32_t Adresse(const std::string& AEMail) {
    TypeCoordonnees c;
    FBase->FCoordonnees->InitialiserArticle(c);
    c.EMail = AEMail;
    return FBase->FCoordonnees->CreerCS(c);
  }
  // ACoordonnees is the number returned by Adresse; left at 0, the inspector has no address record
  // at all, which differs from a record whose e-mail is empty.
  uint32_t Inspecteur(const std::string& ANom, const std::string& APrenom, uint32_t ACoordonnees = 0) {
    TypeInspecteurPedagogique i;
    FBase->FInspecteurPedagogique->InitialiserArticle(i);
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroCoordonnees = ACoordonnees;
    // InitialiserArticle leaves the login number at 0, so the helper supplies a real one. The
    // inspectors of a test share it.
    i.NumeroAuthentifiant = Login();
    return FBase->FInspecteurPedagogique->CreerCS(i);
  }
  uint32_t Historique(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseurHistorique h;
    FBase->FProfesseurHistorique->InitialiserArticle(h);
    h.Nom = ANom;
    h.Prenom = APrenom;
    return FBase->FProfesseurHistorique->CreerCS(h);
  }
  // Creates the login on first use and keeps its number, 0 meaning none yet. After the base is
  // emptied the caller must put FLogin back to 0, or new inspectors would carry a number from
  // before the emptying.
  uint32_t Login() {
    if (FLogin == 0) FLogin = NouveauLogin(*FBase.BaseXi, "inspecteur");
    return FLogin;
  }
  // Creates two linked articles and returns the number of the second, the establishment base. That
  // is the number ProfesseurGEP expects, not the establishment's own.
  uint32_t EtablissementBase(TypeRangEtablissement ARang) {
    TypeEtablissement e;
    FBase->FEtablissement->InitialiserArticle(e);
    e.Nom = "Collège " + std::to_string(static_cast<int>(ARang));
    TypeEtablissementBase eb;
    FBase->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = ARang;
    // The establishment is created first because the base article stores its number. Its name ends
    // with the rank's integer value, so different ranks give different names.
    eb.NumeroEtablissement = FBase->FEtablissement->CreerCS(e);
    return FBase->FEtablissementBase->CreerCS(eb);
  }
  uint32_t ProfesseurGEP(uint32_t AEtablissement, const std::string& AIndividu, const std::string& ANom,
                         uint32_t ADiscipline = 0) {
    TypeProfesseurGEP p;
    FBase->FProfesseurGEP->InitialiserArticle(p);
    p.NumeroEtablissementBase = AEtablissement;
    p.NumeroIndividu = AIndividu;
    p.Nom = ANom;
    p.NumeroDiscipline = ADiscipline;
    return FBase->FProfesseurGEP->CreerCS(p);
  }

  TBaseDrvEssai FBase;
  uint32_t FLogin = 0;
};

// --- Teacher functions ---

TEST_F(Professeurs, InitialLabelsOfThePredefinedFunctions) {
  struct Cas {
    OFP origine;
    const char* libelle;
  };
  for (const Cas& c : {Cas{OFP::OCFP_Utilisateur, ""}, Cas{OFP::OCFP_Pre_Enseignement, "ENSEIGNT"},
                       Cas{OFP::OCFP_Pre_Direction, "DIRECTION"}, Cas{OFP::OCFP_Pre_Surveillant, "SURVEILL."},
                       Cas{OFP::OCFP_Pre_Education, "EDUCATION"}, Cas{OFP::OCFP_Pre_Documentation, "DOCUMENT"},
                       Cas{OFP::OCFP_Pre_AssistEtr, "ASSIST ETR"}}) {
    EXPECT_EQ(LibelleInitialFonctionProf(c.origine), c.libelle);
    // The user origin takes part in the label check only: it designates no single article, so
    // there is nothing to look up by it.
    if (c.origine == OFP::OCFP_Utilisateur) continue;
    const uint32_t numero = Fonction(c.libelle, c.origine);
    // The same article must be reached both by its origin and by its label.
    EXPECT_EQ(FBase->FFonctionProf->NumeroArticleDOrigineCreationSaufUtilisateur(c.origine), numero);
    EXPECT_EQ(FBase->FFonctionProf->NumeroArticleDeLibelle(std::string(c.libelle)), numero);
  }
  // With a user's function now in the table, the 0 expected next comes from the exclusion of the
  // user origin and not from an absence of such articles.
  Fonction("Tuteur");
  EXPECT_EQ(FBase->FFonctionProf->NumeroArticleDOrigineCreationSaufUtilisateur(OFP::OCFP_Utilisateur), 0u);
  // The loop has already created the direction function, so a second one of that origin is refused
  // even under a new label.
  EXPECT_EQ(Fonction("Autre direction", OFP::OCFP_Pre_Direction), 0u);
}

TEST_F(Professeurs, RegisteredFunctionsFollowRollbacksAndAMissingNumberProtectsNothing) {
  const uint32_t enseignement = Fonction("ENSEIGNT", OFP::OCFP_Pre_Enseignement);
  {
    // The registration is made inside a transaction so that the rollback has to undo it along with
    // the protection it gave.
    IPtr<ITransactionBase> transaction = FBase->CreerTransaction(false);
    FBase->FFonctionProf->AjouterPreExistants(enseignement);
    EXPECT_FALSE(FBase->FFonctionProf->EstModifiable(enseignement));
    transaction->Rollback();
  }
  // The function still has its predefined origin here, yet it can be modified: in this table the
  // protection comes from the registration, not from the stored origin.
  EXPECT_TRUE(FBase->FFonctionProf->EstModifiable(enseignement));
  FBase->FFonctionProf->AjouterPreExistants(enseignement);
  EXPECT_FALSE(FBase->FFonctionProf->EstSupprimable(enseignement));

  // The manager passes 0 when it only searched and found nothing; a freed number is no function.
  const uint32_t libere = Fonction("Libéré");
  FBase->FFonctionProf->DetruireCS(libere);
  // Three numbers without an article: 0, one just freed by DetruireCS, and one that no creation
  // here returned. Each must be ignored without an exception.
  for (uint32_t manquant : {0u, libere, libere + 7})
    EXPECT_NO_THROW(FBase->FFonctionProf->AjouterPreExistants(manquant));
  // Only the teaching function, registered after the rollback, is left in the set; neither the
  // rolled-back call nor the missing numbers added an entry.
  EXPECT_EQ(FBase->FFonctionProf->FArticlesPreExistants.Count(), 1);
  const uint32_t nouvelle = Fonction("Nouvelle");
  // The new function takes the freed number. If AjouterPreExistants had kept that number while it
  // was missing, this unrelated function would be protected from its creation, so the next check
  // means something only when the numbers match.
  ASSERT_EQ(nouvelle, libere);
  EXPECT_TRUE(FBase->FFonctionProf->EstModifiable(nouvelle));
  EXPECT_TRUE(FBase->FFonctionProf->EstModifiable(0));
}

// --- Teacher rights profiles ---

TEST_F(Professeurs, ANewProfileGrantsTheListedRightsAndNothingElse) {
  // The expected rights start from the type's defaults and only the granted ones are switched on.
  // As whole records are compared below, one right too many in a new profile fails the test just
  // as a missing one does.
  TypeAutorisationProfesseur attendu;
  attendu.OrigineCreation = OAP::OCAPr_Utilisateur;
  attendu.AutVestrel.SaisieNotes = true;
  attendu.AutVestrel.CreationSousService = true;
  attendu.AutVestrel.AccesAssistantSaisie = true;
  attendu.AutVestrel.AccesCorrecteurOrthographique = true;
  TypeAutorisationModeEnseignant& m = attendu.AutModeEnseignant;
  m.SaisieNotes = true;
  m.CreationSousService = true;
  m.AccesPhotoEleve = true;
  m.AccesAssistantSaisie = true;
  m.AccesCorrecteurOrthographique = true;
  m.AccesNotesEtDevoirs = true;
  m.ModifierFicheService = true;
  m.AutProfPrincipal.ModifPhotoEleve = true;
  // The two textbook records differ in their first flag only: true here, false for AutInternet
  // below. The other three values are the same.
  m.AutCahierDeTexte = {true, false, true, 5000};
  attendu.AutInternet.SaisieNotes = true;
  attendu.AutInternet.AutCahierDeTexte = {false, false, true, 5000};
  attendu.DeconnexionAuto = true;
  attendu.DelaiDeconnexion = 1800;

  // The profile starts with leftovers: a label, three bytes in AutZyv and an AutInternet right
  // absent from the expected record. This shows that InitialiserArticle clears what was there
  // instead of only adding its defaults.
  TypeAutorisationProfesseur nouveau;
  nouveau.Libelle = "restes";
  nouveau.AutZyv = {1, 2, 3};
  nouveau.AutInternet.AccesAgenda = true;
  FBase->FAutorisationProfesseur->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.OrigineCreation, attendu.OrigineCreation);
  EXPECT_EQ(nouveau.Libelle, "");
  EXPECT_EQ(nouveau.AutVestrel, attendu.AutVestrel);
  EXPECT_EQ(nouveau.AutModeEnseignant, attendu.AutModeEnseignant);
  EXPECT_EQ(nouveau.AutInternet, attendu.AutInternet);
  EXPECT_TRUE(nouveau.AutZyv.empty());
  EXPECT_TRUE(nouveau.DeconnexionAuto);
  EXPECT_EQ(nouveau.DelaiDeconnexion, 1800u);

  EXPECT_EQ(TXiAutorisationProfesseur::InitAutorisationCompetence(), TypeAutorisationCompetence{});
}

// No registration call is made in this test: a profile is free when it exists and has the user
// origin, and the two predefined ones are protected as soon as they are created.
TEST_F(Professeurs, OnlyLiveUserProfilesCanChange) {
  EXPECT_EQ(FBase->FAutorisationProfesseur->NumeroProfil1(), 0u);
  const uint32_t profil1 = Profil("Profil 1", OAP::OCAPr_Pre_Profil1);
  const uint32_t profil2 = Profil("Profil 2", OAP::OCAPr_Pre_Profil2);
  const uint32_t utilisateur = Profil("Remplaçants");
  EXPECT_EQ(FBase->FAutorisationProfesseur->NumeroProfil1(), profil1);
  // The look-up by label ignores case: "PROFIL 2" finds the article stored as "Profil 2".
  EXPECT_EQ(FBase->FAutorisationProfesseur->NumeroParLibelle("PROFIL 2"), profil2);
  EXPECT_EQ(FBase->FAutorisationProfesseur->NumeroArticleDOrigineCreationSaufUtilisateur(OAP::OCAPr_Utilisateur), 0u);
  // A predefined origin is accepted once; the different label does not help, and CreerCS gives 0.
  EXPECT_EQ(Profil("Deuxième profil 1", OAP::OCAPr_Pre_Profil1), 0u);
  struct Cas {
    const char* nom;
    uint32_t numero;
    bool libre;
  };
  // The column libre is the answer expected from both EstModifiable and EstSupprimable. Number 0
  // and a missing number count as protected here, whereas the teacher functions answer true for 0.
  for (const Cas& c : {Cas{"Profil 1", profil1, false}, Cas{"Profil 2", profil2, false},
                       Cas{"a user's", utilisateur, true}, Cas{"number 0", 0, false}, Cas{"missing", 99, false}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FBase->FAutorisationProfesseur->EstModifiable(c.numero), c.libre);
    EXPECT_EQ(FBase->FAutorisationProfesseur->EstSupprimable(c.numero), c.libre);
  }
  // After Vider the numbers are free: a user's profile takes the first one.
  FBase->FAutorisationProfesseur->Vider();
  // Vider has to make the table forget which article was the first profile, or NumeroProfil1 would
  // still return a number that no longer has an article.
  EXPECT_EQ(FBase->FAutorisationProfesseur->NumeroProfil1(), 0u);
  EXPECT_FALSE(FBase->FAutorisationProfesseur->EstModifiable(profil1));
  // The number that belonged to "Profil 1" now designates a user's profile. A protection
  // remembered by number across Vider would lock this new article, which the next two checks rule
  // out.
  ASSERT_EQ(Profil("Stagiaires"), profil1);
  EXPECT_TRUE(FBase->FAutorisationProfesseur->EstModifiable(profil1));
  EXPECT_TRUE(FBase->FAutorisationProfesseur->EstSupprimable(profil1));
}

TEST_F(Professeurs, TheTimetableRightsAreTheBytesOfTheirRecord) {
  TypeAutorisationProfesseur profil;
  FBase->FAutorisationProfesseur->InitialiserArticle(profil);
  TypeDroitsFonctionnelsZYV droits;
  // The filler value makes a write visible: when the profile has no recorded bytes, LireDroitsZyv
  // returns false and must leave the caller's record as it was.
  droits.Octets.fill(0x5A);
  EXPECT_FALSE(TXiAutorisationProfesseur::LireDroitsZyv(profil, droits));  // none recorded
  EXPECT_EQ(droits.Octets[0], 0x5A);
  // Byte i receives the value i, so a shift, a swap or a cut in the copy would change the
  // comparison further down.
  for (size_t i = 0; i < droits.Octets.size(); ++i) droits.Octets[i] = static_cast<uint8_t>(i);
  TXiAutorisationProfesseur::EcrireDroitsZyv(profil, droits);
  ASSERT_EQ(profil.AutZyv.size(), 72u);
  // The bytes are read back from the stored article and not from the local profile, so the round
  // trip covers the table as well.
  const uint32_t numero = FBase->FAutorisationProfesseur->CreerCS(profil);
  TypeDroitsFonctionnelsZYV relus;
  EXPECT_TRUE(TXiAutorisationProfesseur::LireDroitsZyv(FBase->FAutorisationProfesseur->Get(numero), relus));
  EXPECT_EQ(relus.Octets, droits.Octets);
  // Bytes of another length are not those of the record: not read.
  for (size_t longueur : {size_t{71}, size_t{73}, size_t{1}}) {
    // One byte short, one byte too many and a single byte: only the exact length of 72 is
    // accepted. The 0xFF filler would show in the record if a part of it were copied.
    profil.AutZyv.assign(longueur, 0xFF);
    TypeDroitsFonctionnelsZYV intacts;
    EXPECT_FALSE(TXiAutorisationProfesseur::LireDroitsZyv(profil, intacts)) << longueur;
    EXPECT_EQ(intacts.Octets, TypeDroitsFonctionnelsZYV{}.Octets);
  }
}

// --- Inspectors and former teachers: look-ups by names ---

TEST_F(Professeurs, LookUpsByNamesAccentsAside) {
  struct Cas {
    const char* nom;
    const char* prenom;
    bool auxAccentsPre;
    bool inspecteur, historique;  // found in each table
  };
  // With auxAccentsPre set, case and accents are both ignored: "lefevre", "helene" finds
  // "Lefèvre", "Hélène". Without it, "LEFEVRE", "HELENE" finds nothing. "Helen" fails even with
  // the flag, so the start of a first name is not enough.
  const Cas cas[] = {
      {"Lefèvre", "Hélène", false, true, true},
      {"LEFEVRE", "HELENE", true, true, true},
      {"LEFEVRE", "HELENE", false, false, false},
      {"lefevre", "helene", true, true, true},
      {"Lefevre", "Helen", true, false, false},
      // Blanks around the given names: the inspectors' look-up ignores them.
      {" Lefevre ", " Helene", true, true, false},
      // Stored with a trailing blank: the first article from the names, blanks aside for inspectors only.
      {"Martin", "Paul", true, true, false},
      {"Martin ", "Paul", false, true, true},
  };
  for (bool inspecteurs : {true, false}) {
    SCOPED_TRACE(inspecteurs ? "inspectors" : "former teachers");
    // The second pass needs an empty base, and the login number kept by the fixture must be
    // dropped with it before an inspector is created again.
    FBase->Vider();
    FLogin = 0;
    auto creer = [&](const std::string& ANom, const std::string& APrenom) {
      return inspecteurs ? Inspecteur(ANom, APrenom) : Historique(ANom, APrenom);
    };
    const uint32_t lefevre = creer("Lefèvre", "Hélène");
    const uint32_t martin = creer("Martin ", "Paul");
    // This article sorts after the two others, so a search that goes past the wanted names meets
    // one that does not match.
    creer("Zadig", "Zoé");
    ASSERT_NE(lefevre, 0u);
    ASSERT_NE(martin, 0u);
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string("[") + c.nom + "][" + c.prenom + "]" + (c.auxAccentsPre ? " accents aside" : ""));
      // The expected number follows from the table's column for a hit, then from the first letter
      // searched: 'M' means martin, anything else lefevre. " Lefevre " begins with a blank and so
      // falls on the right side.
      const uint32_t attendu = (inspecteurs ? c.inspecteur : c.historique) ? (c.nom[0] == 'M' ? martin : lefevre) : 0;
      const uint32_t trouve =
          inspecteurs ? FBase->FInspecteurPedagogique->TrouverNumeroDeNomEtPrenom(c.nom, c.prenom, c.auxAccentsPre)
                      : FBase->FProfesseurHistorique->TrouverNumeroDeNomEtPrenom(c.nom, c.prenom, c.auxAccentsPre);
      EXPECT_EQ(trouve, attendu);
    }
  }
}

// --- Inspectors: extraction and e-mail addresses ---

TEST_F(Professeurs, ExtractionOfInspectors) {
  TypeInspecteurPedagogique nouveau;
  FBase->FInspecteurPedagogique->InitialiserArticle(nouveau);
  // A new inspector is extracted by default, which is why the three created below are counted
  // before any extraction call.
  EXPECT_TRUE(nouveau.EstExtrait);
  EXPECT_EQ(nouveau.NumeroAuthentifiant, 0u);

  TXiInspecteurPedagogique& t = *FBase->FInspecteurPedagogique;
  // Created in the order Zola, Abel, Martin, but listed as Abel, Martin, Zola: the extracted
  // numbers come in name order, not in creation order.
  const uint32_t zoe = Inspecteur("Zola", "Zoé");
  const uint32_t abel = Inspecteur("Abel", "Anne");
  const uint32_t marc = Inspecteur("Martin", "Marc");
  EXPECT_EQ(t.NombreArticlesExtraits(), 3u);
  EXPECT_EQ(t.NumerosArticlesExtraits(), (TCardinalDynArray{abel, marc, zoe}));

  // Exactly the selection, a missing number ignored.
  t.ExtraireSelection({zoe, 77, marc});
  EXPECT_EQ(t.NumerosArticlesExtraits(), (TCardinalDynArray{marc, zoe}));
  EXPECT_FALSE(t.Get(abel).EstExtrait);
  // An empty selection extracts nobody; it is not a way to ask for everyone, which is the role of
  // ToutExtraire.
  t.ExtraireSelection({});
  EXPECT_EQ(t.NombreArticlesExtraits(), 0u);
  EXPECT_TRUE(t.NumerosArticlesExtraits().empty());
  // The selection also switches the flag back on for an inspector that earlier calls had left out.
  t.ExtraireSelection({abel});
  EXPECT_EQ(t.NumerosArticlesExtraits(), (TCardinalDynArray{abel}));
  t.ToutExtraire();
  EXPECT_EQ(t.NumerosArticlesExtraits(), (TCardinalDynArray{abel, marc, zoe}));
  // The index stays in step through these local modifications.
  TypeIter<TypeInspecteurPedagogique> iter = t.FIndexParExtraitNomEtPrenom->FromStart();
  // The index is read directly because its key holds the extraction flag as well as the names.
  // With everyone extracted again, its first entry must be Abel; an entry left under an old flag
  // could come out of place.
  ASSERT_TRUE(iter.Suivant());
  EXPECT_EQ(iter.Numero(), abel);
}

TEST_F(Professeurs, EMailAddressesOfInspectors) {
  // Three situations are kept apart: no address record, a record with an empty e-mail, and a
  // record with a real one. Only the last counts as defined.
  const uint32_t sansAdresse = Inspecteur("Sans", "Adresse");
  const uint32_t vide = Inspecteur("Vide", "Courriel", Adresse(""));
  const uint32_t avec = Inspecteur("Avec", "Courriel", Adresse("avec@ac.fr"));
  TXiInspecteurPedagogique& t = *FBase->FInspecteurPedagogique;
  EXPECT_FALSE(t.AdressesEmailDefinies({}));
  EXPECT_FALSE(t.AdressesEmailDefinies({sansAdresse, vide}));
  // Number 0 and a missing number are passed over and count as having no address.
  EXPECT_FALSE(t.AdressesEmailDefinies({0, 99}));
  // One inspector with an address is enough for the whole selection to answer true.
  EXPECT_TRUE(t.AdressesEmailDefinies({sansAdresse, vide, avec}));
  EXPECT_TRUE(t.AdressesEmailDefinies({avec}));
}

// --- GEP teachers ---

TEST_F(Professeurs, ANewGEPTeacherBelongsToTheMainEstablishment) {
  TypeProfesseurGEP sansEtablissement;
  // No establishment exists yet, so the default number falls back to 0.
  FBase->FProfesseurGEP->InitialiserArticle(sansEtablissement);
  EXPECT_EQ(sansEtablissement.NumeroEtablissementBase, 0u);
  // The secondary establishment is created first on purpose: taking the first article of the table
  // would give the wrong one, so the main one has to be recognised by its rank.
  const uint32_t secondaire = EtablissementBase(TypeRangEtablissement::Et_Secondaire);
  const uint32_t principal = EtablissementBase(TypeRangEtablissement::Et_Principal);
  TypeProfesseurGEP nouveau;
  // Leftover values again, to show that InitialiserArticle resets them.
  nouveau.Traite = true;
  nouveau.NumeroDiscipline = 4;
  FBase->FProfesseurGEP->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.NumeroEtablissementBase, principal);
  EXPECT_NE(nouveau.NumeroEtablissementBase, secondaire);
  EXPECT_EQ(nouveau.TypeRessourceProf, TypeRessourceProfesseur::RP_Epp);
  EXPECT_EQ(nouveau.NumeroDiscipline, 0u);
  EXPECT_FALSE(nouveau.Traite);
  EXPECT_EQ(nouveau.NumeroIndividu, "");
}

TEST_F(Professeurs, GEPTeachersOfAnEstablishmentByIndividualNumber) {
  const uint32_t principal = EtablissementBase(TypeRangEtablissement::Et_Principal);
  const uint32_t secondaire = EtablissementBase(TypeRangEtablissement::Et_Secondaire);
  TypeDisciplineGEP d{0, "L0100", "LETTRES"};
  const uint32_t lettres = FBase->FDisciplineGEP->CreerCS(d);
  // The individual numbers are chosen so that the expected order, Zed (1), Mid (2), Abel (3),
  // matches neither the order of creation, Zed, Abel, Mid, nor the order of names.
  const uint32_t zed = ProfesseurGEP(principal, "0000000001", "Zed", lettres);
  const uint32_t abel = ProfesseurGEP(principal, "0000000003", "Abel");
  const uint32_t mid = ProfesseurGEP(principal, "0000000002", "Mid", lettres);
  // The same individual number and name are accepted in another establishment.
  const uint32_t ailleurs = ProfesseurGEP(secondaire, "0000000001", "Zed");
  ASSERT_NE(ailleurs, 0u);
  // Not in name order (index 2): in order of individual number.
  EXPECT_EQ(FBase->FProfesseurGEP->NumerosArticlesDEtablissementBaseNumero(principal),
            (TCardinalDynArray{zed, mid, abel}));
  EXPECT_EQ(FBase->FProfesseurGEP->NumerosArticlesDEtablissementBaseNumero(secondaire), (TCardinalDynArray{ailleurs}));
  EXPECT_EQ(FBase->FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(principal, std::string("0000000003")),
            abel);
  // Individual number 3 exists in the main establishment only, so the same look-up in the
  // secondary one gives 0.
  EXPECT_EQ(FBase->FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(secondaire, std::string("0000000003")),
            0u);
  // Abel was created without a discipline and so is left out of this list.
  EXPECT_EQ(FBase->FProfesseurGEP->NumerosArticlesDeDisciplineNumero(lettres), (TCardinalDynArray{zed, mid}));
  // An individual number once per establishment.
  EXPECT_EQ(ProfesseurGEP(principal, "0000000002", "Autre"), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
