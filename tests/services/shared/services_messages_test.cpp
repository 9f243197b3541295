// The letter and SMS services over a product base with the shared part of its local proxy lists and the
// real external-file service rooted in a temporary folder: the interfaces against their tables, the
// rows and the special authorisations; a sent letter's document written and read back; creations
// refused for their context (no name, an escaping name, no stream, no phone) or for their addressee by
// kind, leaving neither record nor file; out-of-range enumerations; a template's letters detached; the
// SMS template's products after Modifier; the array operations that stop on an exception without
// result; the deletion modes of a sent letter's document; the numbers declared by kind.
#include "services/shared/services_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/dossier_temporaire.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_articles.h"
#include "net/services/service_fichier_externe.h"
#include "services/shared/resultats_services.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;
using O = TypeOptionOperationTableau;
using G = TypeGenreIndividuMessage;

// An empty string gives an empty stream with no write at all. The returned UniqueObjet owns the
// stream, so a call written as Flux("x").get() keeps it alive only to the end of that full
// expression; a service that receives the pointer must be done with it by then.
UniqueObjet<TFluxSerialisable> Flux(const std::string& AContenu) {
  UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
  if (!AContenu.empty()) flux->WriteBuffer(AContenu.data(), static_cast<int64_t>(AContenu.size()));
  return flux;
}

// The string is sized from the whole stream and the position is put back to the start before
// reading, so the result does not depend on where the last read or write stopped. The stream is
// left at its end, and an empty one is not read.
std::string Contenu(TStream& AFlux) {
  std::string texte(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.Seek(0, soBeginning);
  if (!texte.empty()) AFlux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

// Opened in binary so that the bytes compare exactly with what was written, without newline
// translation. A file that cannot be opened also gives "", so the tests that care about presence
// ask fs::exists instead.
std::string LireFichier(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The class of the result an EResultat carries; "exception <name>" for another exception, "" for none.
std::string Refus(const std::function<void()>& AAppel) {
  // The call's own return value is dropped: "" means that nothing was thrown, even if the service
  // returned a result describing an error. An exception of neither caught kind passes through and
  // fails the test.
  try {
    AAppel();
  } catch (const EResultat& e) {
    // Only the class name is given, which lets tests compare it with EXPECT_EQ. An EResultat that
    // carries no result gives "nil", so it cannot be mistaken for a call that went through.
    return e.GetResultat() ? ConversionDynamique<TObject>(e.GetResultat().get())->ClassName() : "nil";
  } catch (const Exception& e) {
    // The message follows the class name here, so callers search this text with find, for example
    // for "EExceptionArticleInexistant", rather than compare it whole.
    return std::string("exception ") + e.NomClasse() + " " + e.what();
  }
  return "";
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder, its own
// base and one record in each of four addressee tables. The helpers return the service's result as
// it comes: null stands for success throughout these tests.
class ServicesMessages : public ::testing::Test {
 protected:
  ServicesMessages() {
    // The configuration source bound to the temporary folder goes in before ResetConfiguration,
    // and both come before the file service is created on the same table. Letters and templates
    // then have their documents written under Racine, where the tests look for them.
    B()->FFichierExterne->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Creer<TInstanciateurConfigurationFichierExterneDRV>(B(), Racine.Chemin())));
    B()->FFichierExterne->ResetConfiguration("Ecole");
    Creer<TServiceFichierExterne>(S.Liste.get(), B()->FFichierExterne, nullptr, B());
    // One record for each kind of addressee the tests accept by table. The council president's and
    // the staff's tables get nothing here, which the addressee test relies on when it expects
    // their numbers to be refused.
    Professeur = S.B.Article(*S.B->FProfesseur, [](auto&) {});
    Responsable = S.B.Article(*S.B->FResponsable, [](auto&) {});
    Eleve = S.B.Article(*S.B->FEleve, [](auto&) {});
    Inspecteur = S.B.Article(*S.B->FInspecteurPedagogique, [](auto&) {});
  }

  TBaseXiZYV* B() { return S.B.operator->(); }
  // The folder depends on the kind of file: templates and sent letters are looked up separately,
  // so a document written under the wrong kind shows up as missing.
  fs::path Dossier(uint32_t AGenre) { return B()->FFichierExterne->GetRepertoireRacinePourGenre(AGenre); }
  std::vector<std::string> Fichiers(uint32_t AGenre) {
    std::vector<std::string> noms;
    // The error_code forms keep a folder that does not exist from throwing: it gives an empty
    // list, the same as an empty folder. Directory order is unspecified, so compare this list
    // directly only when at most one name is expected.
    std::error_code ec;
    for (fs::directory_iterator it(Dossier(AGenre), ec), fin; !ec && it != fin; it.increment(ec))
      noms.push_back(it->path().filename().string());
    return noms;
  }

  // A failed creation is reported by the EXPECT but does not stop the test; the number returned
  // may then be 0. The first 0 after the category is the ident of the next template, here none,
  // and the label is built from the name, so "a.odt" gives "Libelle a.odt".
  uint32_t ModeleLettre(const std::string& ANom, const std::string& AContenu = "modele") {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceLettreTypeDrv>()->Creer(ANom, Flux(AContenu).get(), OCLT_Utilisateur,
                                                           "Libelle " + ANom, TypeCategorieMessage::CM_Absence, 0, 0,
                                                           46000, G::GIM_Responsable, G::GIM_Eleve, false, {}, {}, n));
    return n;
  }
  // Two defaults hide values from the service: a recipient number of 0 is replaced by the
  // fixture's Responsable, and a null stream by the text "lettre <name>". To test a missing
  // stream, call the service directly. The target is the fixture's pupil in each letter.
  IPtr<IResultat> Lettre(const std::string& ANom, uint32_t AModele, uint32_t& ANumero,
                         G AGenreDestinataire = G::GIM_Responsable, uint32_t ADestinataire = 0,
                         TFluxSerialisable* AFlux = nullptr, TDateTime ADate = 46000) {
    // Built even when AFlux is given, and held in a local so that it outlives the call to Creer.
    UniqueObjet<TFluxSerialisable> flux = Flux("lettre " + ANom);
    return S.Service<IServiceLettreEnvoyeeDRV>()->Creer(ANom, AFlux ? AFlux : flux.get(), AGenreDestinataire, "Dest",
                                                        ADestinataire ? ADestinataire : Responsable, G::GIM_Eleve,
                                                        "Cible", "3A", Eleve, TypeCategorieMessage::CM_Absence, ADate,
                                                        "Modele", AModele, PNV_ZYV, ANumero);
  }
  uint32_t ModeleSMS(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceSMSTypeDRV>()->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur,
                                                        G::GIM_Responsable, TypeCategorieMessage::CM_Retard, ALibelle,
                                                        "Texte", {}, {}, n));
    return n;
  }
  // As with letters, a recipient number of 0 becomes Responsable whatever the kind is, so a test
  // using another kind must pass its own number. The telephone is passed on unchanged, which lets
  // "" reach the service.
  IPtr<IResultat> SMS(const std::string& AId, uint32_t AModele, uint32_t& ANumero, const std::string& ATel = "0600",
                      G AGenreDestinataire = G::GIM_Responsable, uint32_t ADestinataire = 0) {
    return S.Service<IServiceSMSEnvoyeDRV>()->Creer(AId, 46000, G::GIM_Eleve, "Cible", "3A", Eleve, AGenreDestinataire,
                                                    "Dest", ATel, ADestinataire ? ADestinataire : Responsable, "Modele",
                                                    AModele, "Bonjour", PNV_ZYV, ANumero);
  }

  // Declared before S, so it is built first and destroyed last: the temporary folder is still
  // there while the base and the services shut down.
  DossierTemporaire Racine;
  TServicesPartagesEssai S;
  uint32_t Professeur = 0, Responsable = 0, Eleve = 0, Inspecteur = 0;
};

// --- declarations -------------------------------------------------------------------------------------

TEST(ServicesMessagesDeclarations, EachInterfaceHasItsTableMethodsInOrderAndItsGuid) {
  // Only the declarations are read, so no fixture is needed. The names are compared as vectors,
  // which makes their order part of the expectation: swapping two methods fails just as a missing
  // one does.
  struct Cas {
    const TInterfaceDeclaree* interface;
    const char* guid;
    std::vector<std::string> methodes;
  };
  const std::vector<std::string> envoyee = {
      "ModifierLettreType", "ModifierLettreTypeTableau", "ModifierDateEnvoi",    "Supprimer",
      "SupprimerTableau",   "SupprimerToutes",           "SupprimerToutesAvant", "ChangeModeSuppressionFichierExterne"};
  // The DRV interface is expected to list the common methods first, in the same order, and then
  // its own. A method added to the common interface therefore has to go into this shared list,
  // ahead of "Creer".
  std::vector<std::string> envoyeeDRV = envoyee;
  envoyeeDRV.push_back("Creer");
  const std::vector<std::string> sms = {"ModifierSMSType", "ModifierSMSTypeTableau", "ModifierEtat",
                                        "Supprimer",       "SupprimerTableau",       "SupprimerTous"};
  std::vector<std::string> smsDRV = sms;
  smsDRV.push_back("Creer");
  const std::vector<std::string> smsType = {"ModifierLibelle", "ModifierTexte", "ModifierProposeParDefaut",
                                            "ModifierProposeParDefautTableau", "Supprimer"};
  std::vector<std::string> smsTypeDRV = smsType;
  for (const char* m : {"Creer", "Modifier", "ModifierGenreDestinataire", "ModifierCategorie"}) smsTypeDRV.push_back(m);
  const Cas cas[] = {
      {&InterfaceDeclaree<IServiceLettreEnvoyee>(), "{37557083-4338-4BE0-AAA0-AABC05773E2F}", envoyee},
      {&InterfaceDeclaree<IServiceLettreEnvoyeeDRV>(), "{38A4B43E-6D70-4341-9A53-C84DB226E520}", envoyeeDRV},
      {&InterfaceDeclaree<IServiceLettreEnvoyeeServeur>(),
       "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
       {"RecupererStreamFichier"}},
      {&InterfaceDeclaree<IServiceLettreTypeDrv>(),
       "{2C50A92F-93AC-4DF1-B717-6E5118174560}",
       {"ModifierNomFichier", "ModifierStreamFichier", "ModifierEnregistrementStreamFichier", "ModifierLibelle",
        "ModifierIdentSuivanteLettreType", "ModifierDelaiSuivanteLettreType", "ModifierProposeeParDefaut",
        "ModifierProposeeParDefautTableau", "ModifierFichierPresent", "Supprimer", "SupprimerTableau",
        "SupprimerToutes", "Creer", "ModifierCategorie"}},
      {&InterfaceDeclaree<IServiceLettreTypeServeur>(),
       "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}",
       {"RecupererStreamFichier"}},
      {&InterfaceDeclaree<IServiceSMSEnvoye>(), "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}", sms},
      {&InterfaceDeclaree<IServiceSMSEnvoyeDRV>(), "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}", smsDRV},
      {&InterfaceDeclaree<IServiceSMSType>(), "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}", smsType},
      {&InterfaceDeclaree<IServiceSMSTypeDRV>(), "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}", smsTypeDRV}};
  // The interface's name goes into the trace, since a mismatch would otherwise not tell which of
  // the nine rows it came from.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.interface->Nom);
    EXPECT_EQ(c.interface->Guid.ToString(), c.guid);
    std::vector<std::string> noms;
    for (const TMethodeDeclaree& m : c.interface->Methodes) noms.push_back(m.Nom);
    EXPECT_EQ(noms, c.methodes);
  }
}

TEST_F(ServicesMessages, EachRowBuildsItsServiceWithTheSharedMaskAndTheServerMethodsMayRunInExclusiveMode) {
  struct Cas {
    const char* classe;
    TGUID premier;
    TGUID second;
  };
  // The two letter services answer for a second, server-side interface; the two SMS services have
  // one interface, and their blank second GUID is passed over in the inner loop.
  for (const Cas& c :
       {Cas{"TServiceLettreTypeDrv", IServiceLettreTypeDrv::IID, IServiceLettreTypeServeur::IID},
        Cas{"TServiceLettreEnvoyeeDRV", IServiceLettreEnvoyeeDRV::IID, IServiceLettreEnvoyeeServeur::IID},
        Cas{"TServiceSMSTypeDrv", IServiceSMSTypeDRV::IID, TGUID{}},
        Cas{"TServiceSMSEnvoyeDRV", IServiceSMSEnvoyeDRV::IID, TGUID{}}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.premier);
    for (const TGUID& guid : {c.premier, c.second}) {
      if (guid == TGUID{}) continue;
      IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(guid);
      ASSERT_TRUE(proxy);
      EXPECT_EQ(proxy->GetVisibilite(), 10u);
      IPtr<IInterface> impl;
      S.Liste->ServiceDuProxy(guid, impl);
      EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
      EXPECT_NE(QueryInterfaceParGuid(impl.get(), guid), nullptr);
      // varies: the proxy the service registered
      auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
      ASSERT_NE(generique, nullptr);
      // The special authorisation is checked on RecupererStreamFichier alone, the one method that
      // both server interfaces declare.
      if (guid == c.second) {
        EXPECT_EQ(generique->ChercherMethode("RecupererStreamFichier")->FAutorisationsSpeciales, 12);
      }
    }
  }
}

TEST_F(ServicesMessages, TheAddresseeAndTargetNumbersAreDeclaredByKindWithTheTableOfEachKind) {
  // varies: the proxy the service registered
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(S.Liste->GetProxy(IServiceSMSEnvoyeDRV::IID).get());
  ASSERT_NE(proxy, nullptr);
  // The position in this vector is the numeric value of the kind: GIM_Responsable is stored as 1
  // and GIM_Eleve as 2, which are the indexes of FResponsable and FEleve. The null entry is a kind
  // with no table to look in. Reordering the enumeration or this list breaks the match between a
  // number and its table.
  const std::vector<TXiClientServeur_*> attendues = {
      B()->FProfesseur, B()->FResponsable,          B()->FEleve, B()->FPresidentConseil, B()->FAutreParticipantConseil,
      nullptr,          B()->FInspecteurPedagogique};
  // Recipient and target are two separate parameters, each with its own serialiser, so both are
  // looked up; the comparison is on table pointers, hence on this base's own tables.
  for (const char* parametre : {"ANumeroDestinataire", "ANumeroCible"}) {
    SCOPED_TRACE(parametre);
    auto* serialisateur = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(
        proxy->ChercherMethode("Creer")->Parametres()->ChercherParNom(parametre)->Serialisateur());
    ASSERT_NE(serialisateur, nullptr);
    EXPECT_EQ(serialisateur->Tables(), attendues);
  }
}

// --- sent letters -------------------------------------------------------------------------------------

TEST_F(ServicesMessages, ASentLetterWritesItsDocumentWhichComesBackAsAStream) {
  const uint32_t modele = ModeleLettre("modele.odt");
  uint32_t lettre = 0;
  // The stream is passed explicitly so that its text differs from the helper's default; finding it
  // again proves that the given bytes were stored.
  ASSERT_FALSE(Lettre("courrier 1.odt", modele, lettre, G::GIM_Responsable, 0, Flux("contenu de la lettre").get()));
  const TypeLettreEnvoyee article = B()->FLettreEnvoyee->Get(lettre);
  EXPECT_EQ(article.NumeroLettreType, modele);
  EXPECT_EQ(article._GenreDestinataire, 1);
  EXPECT_EQ(article._GenreCible, 2);
  EXPECT_EQ(B()->FFichierExterne->Get(article.NumeroFichierExterne).Genre, GFEX_LettreEnvoyee);
  EXPECT_EQ(LireFichier(Dossier(GFEX_LettreEnvoyee) / "courrier 1.odt"), "contenu de la lettre");

  // The service hands back a raw pointer that the caller must free. It is checked first, then
  // given to garde before the content is read, so it is released whatever the last comparison
  // says.
  TFluxSerialisable* flux = nullptr;
  EXPECT_FALSE(S.Service<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(lettre, flux));
  ASSERT_NE(flux, nullptr);
  UniqueObjet<TFluxSerialisable> garde(flux);
  EXPECT_EQ(Contenu(*flux), "contenu de la lettre");
}

TEST_F(ServicesMessages, ACreationWithoutWhatItNeedsIsRefusedForItsContextAndLeavesNothing) {
  const uint32_t modele = ModeleLettre("modele.odt");
  // Taken after the template is created, so the list already holds the template's own file record.
  // Comparing numbers at the end, and not just a count, also catches a record replaced by another.
  const auto fichiersAvant = B()->FFichierExterne->NumerosArticles();
  struct Cas {
    const char* nom;
    bool avecFlux;
  };
  // Beyond the empty name and the missing stream, the names try a parent folder, a subfolder, an
  // absolute path, "..", a drive prefix and a backslash. The last two must be refused on any
  // platform, including those where they are ordinary characters in a file name.
  for (const Cas& c :
       {Cas{"", true}, Cas{"lettre.odt", false}, Cas{"../dehors.odt", true}, Cas{"sous/lettre.odt", true},
        Cas{"/tmp/absolu.odt", true}, Cas{"..", true}, Cas{"c:lettre.odt", true}, Cas{"a\\b.odt", true}}) {
    SCOPED_TRACE(c.nom);
    uint32_t n = 0;
    UniqueObjet<TFluxSerialisable> flux = Flux("x");
    EXPECT_EQ(Refus([&] {
                S.Service<IServiceLettreEnvoyeeDRV>()->Creer(
                    c.nom, c.avecFlux ? flux.get() : nullptr, G::GIM_Responsable, "D", Responsable, G::GIM_Eleve, "C",
                    "3A", Eleve, TypeCategorieMessage::CM_Absence, 46000, "M", modele, PNV_ZYV, n);
              }),
              "TResultatBaseContexteIncorrect");
    // The same name and stream are tried on the template's creation, so both services are held to
    // the same rule on file names.
    EXPECT_EQ(Refus([&] {
                S.Service<IServiceLettreTypeDrv>()->Creer(c.nom, c.avecFlux ? flux.get() : nullptr, 0, "L",
                                                          TypeCategorieMessage::CM_Absence, 0, 0, 46000,
                                                          G::GIM_Responsable, G::GIM_Eleve, false, {}, {}, n);
              }),
              "TResultatBaseContexteIncorrect");
  }
  uint32_t sms = 0;
  // ModeleSMS runs inside the call and does create its template; only the SMS is refused, for its
  // empty telephone. That is why the sent SMS are counted below and the SMS templates are not.
  EXPECT_EQ(Refus([&] { SMS("ID1", ModeleSMS("Absence"), sms, ""); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(B()->FLettreEnvoyee->NombreArticles(), 0u);
  EXPECT_EQ(B()->FSMSEnvoye->NombreArticles(), 0u);
  EXPECT_EQ(B()->FFichierExterne->NumerosArticles(), fichiersAvant);
  EXPECT_TRUE(Fichiers(GFEX_LettreEnvoyee).empty());
  // Only the template made at the start remains: none of the eight refused template creations
  // wrote a document.
  EXPECT_EQ(Fichiers(GFEX_LettreType), std::vector<std::string>{"modele.odt"});
}

// A number is valid only together with its kind. The professor's refused case uses Responsable +
// 999, a number of no professor, and the kind with no table to check, GIM_MaitreDeStage, accepts
// 999 as it stands.
TEST_F(ServicesMessages, AddresseesAreCheckedInTheTableOfTheirKindAndARefusedLetterLeavesNoFile) {
  const uint32_t modele = ModeleLettre("modele.odt");
  const uint32_t modeleSMS = ModeleSMS("Absence");
  struct Cas {
    G genre;
    uint32_t numero;
    bool accepte;
  };
  const uint32_t absent = 999;
  int rang = 0;
  for (const Cas& c :
       {Cas{G::GIM_Professeur, Professeur, true}, Cas{G::GIM_Professeur, Responsable + absent, false},
        Cas{G::GIM_Responsable, Responsable, true}, Cas{G::GIM_Responsable, absent, false},
        Cas{G::GIM_Eleve, Eleve, true}, Cas{G::GIM_Eleve, absent, false}, Cas{G::GIM_PresidentConseil, absent, false},
        Cas{G::GIM_Personnel, absent, false}, Cas{G::GIM_IPR, Inspecteur, true}, Cas{G::GIM_IPR, absent, false},
        Cas{G::GIM_MaitreDeStage, absent, true}}) {
    SCOPED_TRACE(static_cast<int>(c.genre));
    SCOPED_TRACE(c.numero);
    // The rank gives each case its own file name, so the existence check below cannot be satisfied
    // by a document left by an earlier case.
    const std::string nom = "lettre" + std::to_string(++rang) + ".odt";
    uint32_t lettre = 0, sms = 0;
    // The letter and the SMS are tried with the same kind and number, and must agree. No number in
    // the cases is 0, which the helpers would replace by Responsable.
    const std::string refusLettre = Refus([&] { Lettre(nom, modele, lettre, c.genre, c.numero); });
    const std::string refusSMS =
        Refus([&] { SMS("ID" + std::to_string(rang), modeleSMS, sms, "06", c.genre, c.numero); });
    if (c.accepte) {
      EXPECT_EQ(refusLettre, "");
      EXPECT_EQ(refusSMS, "");
      EXPECT_TRUE(fs::exists(Dossier(GFEX_LettreEnvoyee) / nom));
    } else {
      EXPECT_NE(refusLettre.find("EExceptionArticleInexistant"), std::string::npos) << refusLettre;
      EXPECT_NE(refusSMS.find("EExceptionArticleInexistant"), std::string::npos) << refusSMS;
      EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreEnvoyee) / nom));
    }
  }
  // The template is required (0 refused), and its refusal also leaves no file.
  uint32_t n = 0;
  // A template number of 0 is refused, though the recipient here is valid. Only the fact of the
  // refusal is checked, not its class.
  EXPECT_NE(Refus([&] { Lettre("sans modele.odt", 0, n); }), "");
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreEnvoyee) / "sans modele.odt"));
  // Five of the eleven cases are accepted: professor, responsible, pupil, inspector and
  // GIM_MaitreDeStage. Each adds one letter and one SMS, and no refused case adds any.
  EXPECT_EQ(B()->FLettreEnvoyee->NombreArticles(), 5u);
  EXPECT_EQ(B()->FSMSEnvoye->NombreArticles(), 5u);
  EXPECT_EQ(B()->FFichierExterne->NombreArticles(), 6u);  // the template's and the five letters'
}

TEST_F(ServicesMessages, AnEnumerationOutsideItsRangeIsRefusedBeforeAnythingChanges) {
  const uint32_t modeleSMS = ModeleSMS("Absence");
  // The values sit outside their enumerations: the kinds run from 0 to 6, as the table list by
  // kind shows, so 7 is the first one past the end. The casts are needed because no enumerator has
  // these values.
  const auto horsGenre = static_cast<G>(7);
  const auto horsCategorie = static_cast<TypeCategorieMessage>(23);
  const auto horsOrigine = static_cast<TypeOrigineCreationSMSType>(6);
  uint32_t n = 0;
  // Each entry is one call with a single value out of range and is run later by the loop. They
  // capture locals by reference, which holds because the vector does not outlive this test.
  const std::vector<std::function<void()>> appels = {
      [&] { SMS("ID", modeleSMS, n, "06", horsGenre, 1); },
      [&] { Lettre("hors.odt", ModeleLettre("m.odt"), n, horsGenre, 1); },
      [&] {
        S.Service<IServiceLettreTypeDrv>()->Creer("t.odt", Flux("x").get(), 34, "L", TypeCategorieMessage::CM_Absence,
                                                  0, 0, 0, G::GIM_Eleve, G::GIM_Eleve, false, {}, {}, n);
      },
      [&] {
        S.Service<IServiceLettreTypeDrv>()->Creer("t.odt", Flux("x").get(), 0, "L", horsCategorie, 0, 0, 0,
                                                  G::GIM_Eleve, G::GIM_Eleve, false, {}, {}, n);
      },
      [&] {
        S.Service<IServiceSMSTypeDRV>()->Creer(horsOrigine, G::GIM_Eleve, TypeCategorieMessage::CM_Absence, "L", "T",
                                               {}, {}, n);
      },
      [&] { S.Service<IServiceSMSTypeDRV>()->ModifierGenreDestinataire(modeleSMS, horsGenre); },
      [&] { S.Service<IServiceSMSTypeDRV>()->ModifierCategorie(modeleSMS, horsCategorie); },
      [&] {
        S.Service<IServiceSMSTypeDRV>()->Modifier(modeleSMS, TypeOrigineCreationSMSType::OCSMST_Utilisateur, horsGenre,
                                                  TypeCategorieMessage::CM_Absence, "X", "Y", true, {});
      }};
  for (size_t i = 0; i < appels.size(); ++i) {
    SCOPED_TRACE(i);
    // The text after << is evaluated only if the check fails, so a passing call runs once. On
    // failure it runs a second time, and the counts below may then be off as a consequence.
    EXPECT_NE(Refus(appels[i]).find("Valeur hors limites"), std::string::npos) << Refus(appels[i]);
  }
  EXPECT_EQ(B()->FSMSEnvoye->NombreArticles(), 0u);
  EXPECT_EQ(B()->FLettreEnvoyee->NombreArticles(), 0u);
  // ModeleLettre("m.odt") is an argument of the refused letter, so it is evaluated first and its
  // template stays. The two refused template creations add nothing to it.
  EXPECT_EQ(B()->FLettreType->NombreArticles(), 1u);  // "m.odt"
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreType) / "t.odt"));
  // The refused Modifier carried the label "X"; the old label still being there shows that the
  // check on the kind came before the write.
  EXPECT_EQ(B()->FSMSType->Get(modeleSMS).Libelle, "Absence");
}

TEST_F(ServicesMessages, ATemplatesDeletionDetachesItsThreeLettersAndDeletesItsDocument) {
  const uint32_t modele = ModeleLettre("modele.odt"), autre = ModeleLettre("autre.odt");
  // The first three letters use the template to be deleted; the fourth uses another one and serves
  // as a witness that the detachment reaches only the letters concerned.
  std::vector<uint32_t> lettres(4);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(Lettre("l" + std::to_string(i) + ".odt", modele, lettres[i]));
  ASSERT_FALSE(Lettre("l3.odt", autre, lettres[3]));

  EXPECT_FALSE(S.Service<IServiceLettreTypeDrv>()->Supprimer(modele));
  EXPECT_FALSE(B()->FLettreType->Existe(modele));
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreType) / "modele.odt"));
  // The link goes to 0 while the rest of the letter stays: its recipient's name is unchanged and
  // its own document is still on disk. Only the template's document is deleted with it.
  for (int i = 0; i < 3; ++i) {
    const TypeLettreEnvoyee lettre = B()->FLettreEnvoyee->Get(lettres[i]);
    EXPECT_EQ(lettre.NumeroLettreType, 0u);
    EXPECT_EQ(lettre.NomDestinataire, "Dest");
    EXPECT_TRUE(fs::exists(Dossier(GFEX_LettreEnvoyee) / ("l" + std::to_string(i) + ".odt")));
  }
  EXPECT_EQ(B()->FLettreEnvoyee->Get(lettres[3]).NumeroLettreType, autre);
}

TEST_F(ServicesMessages, TheNextTemplateIsClearedWhenTheTemplateItNamesGoes) {
  const uint32_t premier = ModeleLettre("premier.odt"), second = ModeleLettre("second.odt");
  // The link to the next template holds its Ident and not its record number, so the ident has to
  // be read from the record first.
  const uint32_t identSecond = B()->FLettreType->Get(second).Ident;
  ASSERT_FALSE(S.Service<IServiceLettreTypeDrv>()->ModifierIdentSuivanteLettreType(premier, identSecond));
  uint32_t n = 0;
  // A creation that names an ident no template has is refused, and must not leave "t.odt" behind.
  EXPECT_NE(Refus([&] {
              S.Service<IServiceLettreTypeDrv>()->Creer("t.odt", Flux("x").get(), 0, "L",
                                                        TypeCategorieMessage::CM_Absence, identSecond + 100, 0, 0,
                                                        G::GIM_Eleve, G::GIM_Eleve, false, {}, {}, n);
            }),
            "");
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreType) / "t.odt"));
  EXPECT_FALSE(S.Service<IServiceLettreTypeDrv>()->Supprimer(second));
  EXPECT_EQ(B()->FLettreType->Get(premier).IdentLettreTypeSuivante, 0u);
}

TEST_F(ServicesMessages, WithoutFileDeletionALettersRecordsGoAndItsDocumentStays) {
  const uint32_t modele = ModeleLettre("modele.odt");
  uint32_t garde = 0, efface = 0;
  ASSERT_FALSE(Lettre("garde.odt", modele, garde));
  ASSERT_FALSE(Lettre("efface.odt", modele, efface));
  IPtr<IServiceLettreEnvoyeeDRV> service = S.Service<IServiceLettreEnvoyeeDRV>();
  // Read before the deletion, since the letter that holds this number is gone afterwards.
  const uint32_t fichierGarde = B()->FLettreEnvoyee->Get(garde).NumeroFichierExterne;

  // Starts at false so that finding true after the call proves two things: the service wrote the
  // previous mode, and file deletion is on by default.
  bool precedent = false;
  EXPECT_FALSE(service->ChangeModeSuppressionFichierExterne(false, precedent));
  EXPECT_TRUE(precedent);
  EXPECT_FALSE(service->Supprimer(garde));
  EXPECT_FALSE(B()->FLettreEnvoyee->Existe(garde));
  EXPECT_FALSE(B()->FFichierExterne->Existe(fichierGarde));
  EXPECT_TRUE(fs::exists(Dossier(GFEX_LettreEnvoyee) / "garde.odt"));

  // The previous mode is now false, so the setting lasted through the deletion in between. Once it
  // is back to true, deleting a letter removes its document again.
  EXPECT_FALSE(service->ChangeModeSuppressionFichierExterne(true, precedent));
  EXPECT_FALSE(precedent);
  EXPECT_FALSE(service->Supprimer(efface));
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreEnvoyee) / "efface.odt"));
}

// With letters dated 45000 and 46000, the limit 44000 reaches neither and the call returns null;
// 45500 reaches the first only.
TEST_F(ServicesMessages, DeletingTheLettersSentBeforeADateSkipsTheOthers) {
  const uint32_t modele = ModeleLettre("modele.odt");
  uint32_t ancienne = 0, recente = 0;
  ASSERT_FALSE(Lettre("ancienne.odt", modele, ancienne, G::GIM_Responsable, 0, nullptr, 45000));
  ASSERT_FALSE(Lettre("recente.odt", modele, recente, G::GIM_Responsable, 0, nullptr, 46000));
  IPtr<IServiceLettreEnvoyeeDRV> service = S.Service<IServiceLettreEnvoyeeDRV>();
  EXPECT_FALSE(service->SupprimerToutesAvant(44000, O::OOT_ContinuerSiErreur));
  EXPECT_EQ(B()->FLettreEnvoyee->NombreArticles(), 2u);
  // This option returns a result even when all went well, which makes the count of successes
  // readable. The letter left out by its date is not counted in it.
  IPtr<IResultat> resultat = service->SupprimerToutesAvant(45500, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(ConversionDynamique<TResultatOperationTableau>(resultat.get())->FNombreSucces, 1);
  EXPECT_EQ(B()->FLettreEnvoyee->NumerosArticles(), std::vector<uint32_t>{recente});
}

// --- templates and arrays ------------------------------------------------------------------------------

TEST_F(ServicesMessages, ModifyingAnSMSTemplateLeavesItForOneProductWhateverItHeld) {
  // Created with two products and one visibility option, so that the later Modifier has something
  // to replace in both fields.
  uint32_t n = 0;
  ASSERT_FALSE(S.Service<IServiceSMSTypeDRV>()->Creer(
      TypeOrigineCreationSMSType::OCSMST_Utilisateur, G::GIM_Responsable, TypeCategorieMessage::CM_Retard, "Retard",
      "Texte", TypeProduitsMessage{PNV_ZYV, PNV_TAMBRIX},
      TypeOptionsVisibiliteMessage{TypeOptionVisibiliteMessage::OVM_Administrateur}, n));
  TypeSMSType article = B()->FSMSType->Get(n);
  EXPECT_EQ(article._OptionsVisibilite, 1);
  EXPECT_EQ(article._Categorie, 2);

  TypeOptionsVisibiliteMessage toutes;
  // All six options are put in, yet the stored value expected below is 91 and not 63: the stored
  // form is not simply one bit per enumerator value.
  for (int i = 0; i < 6; ++i) toutes.Inclure(static_cast<TypeOptionVisibiliteMessage>(i));
  ASSERT_FALSE(S.Service<IServiceSMSTypeDRV>()->Modifier(n, TypeOrigineCreationSMSType::OCSMST_Pre_RespRetardEleve,
                                                         G::GIM_Eleve, TypeCategorieMessage::CM_Absence, "Absence",
                                                         "Nouveau", true, toutes));
  // Get returned a copy, so the record must be read again to see the change. Modifier takes no
  // product set, yet the two products given at creation are replaced by PNV_QV alone.
  article = B()->FSMSType->Get(n);
  EXPECT_EQ(article.ProduitsUtilisateurs, TypeProduitsMessage{PNV_QV});
  EXPECT_EQ(article._OptionsVisibilite, 91);
  EXPECT_EQ(article._OrigineCreation, 4);
  EXPECT_EQ(article._GenreDestinataire, 2);
  EXPECT_EQ(article.Libelle, "Absence");
  EXPECT_TRUE(article.ProposeParDefaut);
}

// Two SMS share the deleted template and the third uses another. All three survive; only the first
// two have their link set to 0.
TEST_F(ServicesMessages, DeletingAnSMSTemplateDetachesItsSMS) {
  const uint32_t modele = ModeleSMS("Absence"), autre = ModeleSMS("Retard");
  uint32_t a = 0, b = 0, c = 0;
  ASSERT_FALSE(SMS("A", modele, a));
  ASSERT_FALSE(SMS("B", modele, b));
  ASSERT_FALSE(SMS("C", autre, c));
  EXPECT_FALSE(S.Service<IServiceSMSTypeDRV>()->Supprimer(modele));
  EXPECT_EQ(B()->FSMSEnvoye->Get(a).NumeroSMSType, 0u);
  EXPECT_EQ(B()->FSMSEnvoye->Get(b).NumeroSMSType, 0u);
  EXPECT_EQ(B()->FSMSEnvoye->Get(c).NumeroSMSType, autre);
}

TEST_F(ServicesMessages, AnArrayCallGoesOnPastARefusedElementButStopsAtAnExceptionWithoutResult) {
  const uint32_t predefini = ModeleLettre("predefini.odt"), libre = ModeleLettre("libre.odt");
  const uint32_t autre = ModeleLettre("autre.odt");
  // This marks the record as a default template, which the service refuses to delete; "libre.odt"
  // stays an ordinary one.
  B()->FLettreType->AjouterPreExistants(predefini);
  IPtr<IServiceLettreTypeDrv> service = S.Service<IServiceLettreTypeDrv>();

  // A default template refuses with a result: the element fails, the call goes on.
  IPtr<IResultat> resultat = service->SupprimerTableau({predefini, libre}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  auto* partiel = ConversionDynamique<TResultatBaseSuppressionTableauPartielle>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  // The refused number is listed as a failure and the second is still deleted, although the
  // refusal came first in the array.
  EXPECT_EQ(partiel->FEchecs, std::vector<uint32_t>{predefini});
  EXPECT_EQ(partiel->FNombreSucces, 1);
  EXPECT_FALSE(B()->FLettreType->Existe(libre));

  // A number of no record raises without result: the call ends there, the later element stays.
  const uint32_t absent = 500;
  // OOT_ContinuerSiErreur does not cover this case: the exception carries no result to record, so
  // it leaves the call, and "autre.odt" after it is not reached.
  EXPECT_NE(Refus([&] {
              service->SupprimerTableau({absent, autre}, O::OOT_ContinuerSiErreur);
            }).find("EExceptionArticleInexistant"),
            std::string::npos);
  EXPECT_TRUE(B()->FLettreType->Existe(autre));

  // The same for the sent SMS: the first is deleted, the one after the missing number stays.
  const uint32_t modeleSMS = ModeleSMS("Absence");
  uint32_t a = 0, b = 0;
  ASSERT_FALSE(SMS("A", modeleSMS, a));
  ASSERT_FALSE(SMS("B", modeleSMS, b));
  EXPECT_NE(Refus([&] {
              S.Service<IServiceSMSEnvoyeDRV>()->SupprimerTableau({a, absent, b}, O::OOT_ContinuerSiErreurRetourSucces);
            }).find("EExceptionArticleInexistant"),
            std::string::npos);
  // The SMS deleted before the exception stays deleted: of a, 500 and b, only b is left. A caller
  // cannot take an exception here to mean that nothing changed.
  EXPECT_EQ(B()->FSMSEnvoye->NumerosArticles(), std::vector<uint32_t>{b});
  EXPECT_FALSE(S.Service<IServiceSMSEnvoyeDRV>()->SupprimerTous(O::OOT_AnnulerSiErreur));
  EXPECT_EQ(B()->FSMSEnvoye->NombreArticles(), 0u);
}

TEST_F(ServicesMessages, ATemplatesDocumentIsRenamedRewrittenAndItsDigestRecorded) {
  const uint32_t modele = ModeleLettre("ancien.odt", "v1");
  IPtr<IServiceLettreTypeDrv> service = S.Service<IServiceLettreTypeDrv>();
  EXPECT_EQ(Refus([&] { service->ModifierNomFichier(modele, "../x.odt"); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] { service->ModifierStreamFichier(modele, nullptr, false); }), "TResultatBaseContexteIncorrect");
  // Set to false beforehand so that finding it true after the renaming shows that
  // ModifierNomFichier itself sets it.
  EXPECT_FALSE(service->ModifierFichierPresent(modele, false));

  ASSERT_FALSE(service->ModifierNomFichier(modele, "nouveau.v2.odt"));
  TypeLettreType article = B()->FLettreType->Get(modele);
  // The label follows the new name without its last extension only: "nouveau.v2.odt" gives
  // "nouveau.v2". The label given at creation, "Libelle ancien.odt", is replaced.
  EXPECT_EQ(article.Libelle, "nouveau.v2");
  EXPECT_TRUE(article.FichierPresent);
  EXPECT_FALSE(fs::exists(Dossier(GFEX_LettreType) / "ancien.odt"));

  // The new text replaces "v1" entirely, under the name set by the renaming.
  ASSERT_FALSE(service->ModifierEnregistrementStreamFichier(modele, Flux("version deux").get()));
  EXPECT_EQ(LireFichier(Dossier(GFEX_LettreType) / "nouveau.v2.odt"), "version deux");
  // The number comes from the record read before the rewriting, so the document must have kept the
  // same file record. "version deux" is 12 bytes long, the size expected there.
  EXPECT_EQ(B()->FFichierExterne->Get(article.NumeroFichierExterne).Taille, 12);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
