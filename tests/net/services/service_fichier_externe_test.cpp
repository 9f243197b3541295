// The external-file service over the shared base's external-file table, its kinds rooted in a
// temporary folder: adding, writing, renaming and deleting with their rollbacks and report codes 7, 8
// and 9; the pending copies (first one kept, none with the save flag on, restored then emptied, those
// that cannot be written back moved aside and journalled); the sweep of obsolete files; escaping paths
// refused before any change; the shared base's configuration.
#include "net/services/service_fichier_externe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "net/services/exceptions_services.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

class TControleEssai : public TObjetInterfacable, public virtual IControleBase {
  NV_CLASSE(TControleEssai, TObjetInterfacable)
 public:
  TControleEssai() : TObjetInterfacable(false) {}
  bool FichierOuvert() override { return true; }
  bool GetSauverModifications() override { return Sauver; }
  void SetSauverModifications(bool AValeur) override { Sauver = AValeur; }
  bool Sauver = false;

 protected:
  // The || stops at the first success, so obj is filled once: IControleBase is tried here and
  // other identifiers go on to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IControleBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The stream is not rewound after the write, and the service is still expected to store the whole
// content. The caller owns the result; passing .get() of the temporary is valid because it lives
// until the end of the full expression, hence through the call.
UniqueObjet<TFluxSerialisable> Flux(const std::string& AContenu) {
  UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
  if (!AContenu.empty()) flux->WriteBuffer(AContenu.data(), static_cast<int64_t>(AContenu.size()));
  return flux;
}

// Turns the outcome of a call into a report code: no exception gives CRFEX_OK, and a result of a
// class other than TResultatFichierExterne gives CRFEX_ErreurIndetermine. Exceptions that are not
// an EResultat pass through and fail the test, so a refused argument is not mistaken for a code.
TypeCompteRenduActionFichierExterne CodeDe(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const EResultat& e) {
    auto* resultat = dynamic_cast<TResultatFichierExterne*>(e.GetResultat().get());
    return resultat ? resultat->CompteRendu() : CRFEX_ErreurIndetermine;
  }
  return CRFEX_OK;
}

// Wires the service as a program would: temporary folder, base, controller, configured table, then
// the list of proxies. Members are destroyed in reverse order of declaration, so the folder
// outlives the base and the controller that are used with it.
struct TFichiersEssai {
  TFichiersEssai() {
    // The instantiator has to be in place before ResetConfiguration, which builds the
    // configuration from it.
    Table()->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Creer<TInstanciateurConfigurationFichierExterneDRV>(Base.BaseXi, Dossier.Chemin())));
    Table()->ResetConfiguration("Ecole");
    Proxies = Creer<TListeProxiesServicesInvocables>();
    // The created service is not kept here: it registers in the list, and the next line obtains it
    // from there through its interface, as client code would.
    Creer<TServiceFichierExterne>(Proxies, Table(), &Controle, Base.BaseXi);
    GetService(Proxies, Service);
  }
  ~TFichiersEssai() {
    // The interface reference is dropped while the list of proxies still exists; freeing the list
    // first would leave Service to be released after it.
    Service = nullptr;
    Proxies->Free();
  }
  TXiFichierExterne* Table() const { return Base->FFichierExterne; }
  std::string Racine(uint32_t AGenre) const { return Table()->GetRepertoireRacinePourGenre(AGenre); }
  std::string Fichier(uint32_t AGenre, const std::string& ARelatif) const {
    return (fs::path(Racine(AGenre)) / ARelatif).string();
  }
  // A pending copy is named after the article's Ident, neither its number nor its path, so it can
  // still be matched to its article after a rename.
  std::string Transaction(uint32_t AIdent) const {
    return Dossier / (std::string(NomRepertoireTransaction) + "/" + std::to_string(AIdent));
  }
  // Returns the number given by the service. If the service throws, the exception goes through and
  // no number is returned, which CodeDe relies on.
  uint32_t Ajouter(const std::string& ARelatif, const std::string& AContenu, uint32_t AGenre = GFEX_LettreType) {
    uint32_t numero = 0;
    Service->AjouterFichier(ARelatif, AGenre, numero, Flux(AContenu).get());
    return numero;
  }
  uint32_t Ident(uint32_t ANumero) const { return Table()->Get(ANumero).Ident; }

  DossierTemporaire Dossier;
  TBaseDrvEssai Base;
  TControleEssai Controle;
  TListeProxiesServicesInvocables* Proxies = nullptr;
  IPtr<IServiceFichierExterne> Service;
};

TEST(ServiceFichierExterne, RegisteredBehindALocalOnlyProxy) {
  TFichiersEssai e;
  // Asks the list itself rather than the service, to check the proxy in between.
  IPtr<IProxyServiceInvocable> proxy = e.Proxies->GetProxy(IServiceFichierExterne::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteLocale);
  // varies: the factory's result
  EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(proxy.get()), nullptr);
  EXPECT_EQ(IServiceFichierExterne::IID.ToString(), "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
}

TEST(ServiceFichierExterne, SharedBaseConfiguration) {
  TFichiersEssai e;
  TAssociationCardinalObjet* genres = e.Table()->GetAssociationGenreInformations();
  ASSERT_NE(genres, nullptr);
  EXPECT_EQ(genres->NombreCouples(), 2);
  for (uint32_t genre : {GFEX_LettreType, GFEX_LettreEnvoyee}) {
    TInfosGenreFichierExterne* infos = e.Table()->GetConfiguration()->InfosDuGenre(genre);
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(infos->RepertoireRacinePrincipal(), e.Dossier.Chemin());
    // No option set: with this configuration neither kind is synchronised or swept, which is why
    // the sweep test installs its own.
    EXPECT_TRUE(infos->Options().EstVide());
  }
  // No translation installed: the default folder names.
  EXPECT_EQ(e.Table()->GetSousRepertoireGenrePourGenre(GFEX_LettreType), "LettresTypes");
  EXPECT_EQ(e.Table()->GetSousRepertoireGenrePourGenre(GFEX_LettreEnvoyee), "LettresEnvoyees");
  EXPECT_EQ(e.Table()->GetRacineRepertoireTransaction(), e.Dossier.Chemin());
  // A kind that is not configured gives null and no exception, so callers must test the pointer
  // before using it.
  EXPECT_EQ(e.Table()->GetConfiguration()->InfosDuGenre(1), nullptr);
}

TEST(ServiceFichierExterne, AddWritesTheFileAndItsArticle) {
  TFichiersEssai e;
  const uint32_t numero = e.Ajouter("sous/Lettre.doc", "abc");
  ASSERT_NE(numero, 0u);
  const TypeFichierExterne article = e.Table()->Get(numero);
  EXPECT_EQ(article.Genre, GFEX_LettreType);
  EXPECT_EQ(article.CheminRelatif, "sous/Lettre.doc");
  EXPECT_EQ(article.Taille, 3);
  // The digest is kept as 32 upper-case hexadecimal digits; ArticleOperations expects the same
  // text when it is recomputed from the same three bytes.
  EXPECT_EQ(article.Checksum, "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "sous/Lettre.doc")), "abc");
  // The table finds the file it recorded.
  bool synchrone = false;
  // Two answers: the return value, and the out parameter that starts false so that a true can only
  // come from the call.
  EXPECT_TRUE(e.Table()->FichierSynchroneBase(numero, synchrone));
  EXPECT_TRUE(synchrone);
  // Without content: the article alone, for a file that may already be there.
  uint32_t seul = 0;
  // A null stream and an empty one are different requests: null means that no file is to be
  // written, so size and digest stay blank.
  e.Service->AjouterFichier("ancien.doc", GFEX_LettreEnvoyee, seul, nullptr);
  ASSERT_NE(seul, 0u);
  EXPECT_EQ(e.Table()->Get(seul).Taille, 0);
  EXPECT_EQ(e.Table()->Get(seul).Checksum, "");
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreEnvoyee, "ancien.doc")));
  // Nothing is written then: a kind not configured yet is taken, an escaping path is not.
  e.Service->AjouterFichier("ancien.doc", 5, seul, nullptr);
  EXPECT_EQ(e.Table()->Get(seul).Genre, 5u);
  // The path is checked even though nothing would be written and kind 5 has no folder: the
  // recorded path could otherwise be used later to reach outside the root.
  EXPECT_THROW(e.Service->AjouterFichier("../ancien.doc", 5, seul, nullptr), EArgumentInvalide);
}

TEST(ServiceFichierExterne, AddWhoseFolderCannotBeCreatedLeavesNoArticle) {
  TFichiersEssai e;
  // An ordinary file takes the name the folder needs: "bloque/x.doc" calls for a folder "bloque",
  // which cannot be created over it on any system.
  e.Dossier.Ecrire("LettresTypes/bloque", "un fichier, pas un dossier");
  EXPECT_EQ(CodeDe([&] { e.Ajouter("bloque/x.doc", "abc"); }), CRFEX_ErreurCreationRepertoire);
  // The count returns to zero: a failure on disk must undo the article, or the table would list a
  // file that was never written.
  EXPECT_EQ(e.Table()->NombreArticles(), 0u);
  EXPECT_EQ(MessageCompteRenduFichierExterne(CRFEX_ErreurCreationRepertoire),
            "Erreur lors de la création des répertoires");
}

TEST(ServiceFichierExterne, EscapingPathsAreRefusedBeforeAnyChange) {
  TFichiersEssai e;
  const std::string dehors = e.Dossier.CreerDossier("dehors");
  // The root has to exist before the link is made in it; no file has been added yet that would
  // have created it.
  fs::create_directories(e.Racine(GFEX_LettreType));
  // Read as text, "lien/x.doc" stays inside the root; it leaves only once the link is followed. A
  // check on the characters of the path alone would let it through.
  fs::create_directory_symlink(dehors, fs::path(e.Racine(GFEX_LettreType)) / "lien");
  // Gives the two renames a valid source, so that only the target path can cause their refusal.
  const uint32_t numero = e.Ajouter("a.doc", "abc");
  struct Cas {
    const char* chemin;
  };
  // "a/../../x.doc" enters a, comes back to the root, then leaves it. The drive and backslash
  // forms are refused on every platform, even where they would be ordinary file names, and the
  // empty path and "." designate the root itself, not a file.
  for (const Cas& c : {Cas{"../x.doc"}, Cas{"/etc/x.doc"}, Cas{"a/../../x.doc"}, Cas{"lien/x.doc"}, Cas{"C:x.doc"},
                       Cas{"\\x.doc"}, Cas{""}, Cas{"."}}) {
    SCOPED_TRACE(c.chemin);
    uint32_t n = 0;
    EXPECT_THROW(e.Service->AjouterFichier(c.chemin, GFEX_LettreType, n, Flux("z").get()), EArgumentInvalide);
    EXPECT_THROW(e.Service->AjouterFichierExistant(c.chemin, GFEX_LettreType, n, Flux("z").get()), EArgumentInvalide);
    EXPECT_THROW(e.Service->RenommerFichier(numero, c.chemin), EArgumentInvalide);
    EXPECT_THROW(e.Service->RenommerFichierPhysique("a.doc", c.chemin, GFEX_LettreType), EArgumentInvalide);
    // The out parameter must be untouched as well, so a caller never sees a number for an article
    // that was not created.
    EXPECT_EQ(n, 0u);
  }
  // An unknown kind has no folder to write into.
  uint32_t n = 0;
  // Kind 5 was accepted above without content; here there is content to write, and a kind without
  // a root has nowhere to put it.
  EXPECT_THROW(e.Service->AjouterFichier("b.doc", 7, n, Flux("z").get()), EArgumentInvalide);
  // Only "a.doc" is left after all the refusals: the checks come before the article is added,
  // renamed or written.
  EXPECT_EQ(e.Table()->NombreArticles(), 1u);
  EXPECT_EQ(e.Table()->Get(numero).CheminRelatif, "a.doc");
  // Looks behind the link too, where a write that followed it would have landed.
  EXPECT_TRUE(fs::is_empty(dehors));
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "a.doc")), "abc");
}

TEST(ServiceFichierExterne, WritingTwiceKeepsTheFirstCopyAndRestoringBringsItBack) {
  TFichiersEssai e;
  const uint32_t numero = e.Ajouter("l.doc", "v1");
  const uint32_t ident = e.Ident(numero);
  // This first write puts "v1" aside. The next one finds a copy already there and leaves it,
  // otherwise the copy would hold "v2 plus long" and a restore would stop at a halfway state.
  e.Service->EcrireFichier(numero, Flux("v2 plus long").get(), false);
  EXPECT_EQ(e.Table()->Get(numero).Taille, 12);
  e.Service->EcrireFichier(numero, Flux("v3").get(), false);
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "l.doc")), "v3");
  EXPECT_EQ(LireFichier(e.Transaction(ident)), "v1");
  // Written without updating the article: no copy either.
  const uint32_t autre = e.Ajouter("m.doc", "m1");
  e.Service->EcrireFichier(autre, Flux("m2").get(), true);
  // With the last argument true no copy is made, so a later restore has nothing to bring back for
  // this file.
  EXPECT_FALSE(fs::exists(e.Transaction(e.Ident(autre))));
  EXPECT_EQ(e.Table()->Get(autre).Taille, 2);

  e.Service->RestaurerSauvegardesTransaction();
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "l.doc")), "v1");
  // The article is left as it is (the base reread from its save holds the old size and digest).
  EXPECT_EQ(e.Table()->Get(numero).Taille, 2);
  // The folder stays but its copies are consumed by the restore. fs::is_empty throws on a missing
  // path, so this line also requires the folder to exist.
  EXPECT_TRUE(fs::is_empty(e.Dossier / NomRepertoireTransaction));
}

TEST(ServiceFichierExterne, NoCopyWhileTheSaveFlagIsOn) {
  TFichiersEssai e;
  // Switched on before the first change, since a copy made earlier would stay in the folder and
  // spoil the check at the end.
  e.Controle.Sauver = true;
  const uint32_t numero = e.Ajouter("l.doc", "v1");
  e.Service->EcrireFichier(numero, Flux("v2").get(), false);
  e.Service->RenommerFichier(numero, "n.doc");
  e.Service->SupprimerFichier(numero, false);
  // With the flag off, a write and a rename each leave a copy, as the neighbouring tests show.
  // Here not even the folder that would hold them is created.
  EXPECT_FALSE(fs::exists(e.Dossier / NomRepertoireTransaction));
}

TEST(ServiceFichierExterne, RenameMovesTheFileOrRollsBackWithCode8) {
  TFichiersEssai e;
  const uint32_t numero = e.Ajouter("l.doc", "v1");
  // The target folder does not exist yet; the rename has to create it.
  e.Service->RenommerFichier(numero, "dossier/n.doc");
  EXPECT_EQ(e.Table()->Get(numero).CheminRelatif, "dossier/n.doc");
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "dossier/n.doc")), "v1");
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreType, "l.doc")));
  // The copy is found under the same Ident although the path has changed, and holds the content
  // from before the rename.
  EXPECT_EQ(LireFichier(e.Transaction(e.Ident(numero))), "v1");

  // The file is gone: the article keeps its path.
  fs::remove(e.Fichier(GFEX_LettreType, "dossier/n.doc"));
  EXPECT_EQ(CodeDe([&] { e.Service->RenommerFichier(numero, "p.doc"); }), CRFEX_ErreurRenommageFichierPhysique);
  // The article and the file must change together: when the file cannot be moved, the new path is
  // withdrawn from the article.
  EXPECT_EQ(e.Table()->Get(numero).CheminRelatif, "dossier/n.doc");
  // Another file in the way is never replaced.
  const uint32_t deux = e.Ajouter("deux.doc", "2");
  e.Dossier.Ecrire("LettresTypes/occupe.doc", "etranger");
  // On POSIX systems a plain rename silently replaces an existing target, so the refusal has to be
  // decided by the service and cannot be left to the file system.
  EXPECT_EQ(CodeDe([&] { e.Service->RenommerFichier(deux, "occupe.doc"); }), CRFEX_ErreurRenommageFichierPhysique);
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "occupe.doc")), "etranger");
  EXPECT_EQ(e.Table()->Get(deux).CheminRelatif, "deux.doc");
}

TEST(ServiceFichierExterne, DeleteToleratesAMissingFileOnlyWhenAsked) {
  TFichiersEssai e;
  const uint32_t present = e.Ajouter("p.doc", "p");
  e.Service->SupprimerFichier(present, false);
  EXPECT_FALSE(e.Table()->GetArticle(present));
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreType, "p.doc")));

  const uint32_t absent = e.Ajouter("a.doc", "a");
  fs::remove(e.Fichier(GFEX_LettreType, "a.doc"));
  // With false, a missing file is an error and the article stays, as the next line checks; the
  // same call with true then removes that very article.
  EXPECT_EQ(CodeDe([&] { e.Service->SupprimerFichier(absent, false); }), CRFEX_ErreurSuppressionFichierPhysique);
  EXPECT_TRUE(e.Table()->GetArticle(absent));
  EXPECT_EQ(CodeDe([&] { e.Service->SupprimerFichier(absent, true); }), CRFEX_OK);
  EXPECT_FALSE(e.Table()->GetArticle(absent));
  // A number that designates nothing.
  try {
    // The tolerance covers a missing file, not a missing article: number 999 is refused even with
    // true.
    e.Service->SupprimerFichier(999, true);
    ADD_FAILURE();
  } catch (const EResultat& x) {
    // The class of the result is checked as well as its text, since callers can tell this case
    // from a file error only by that class.
    EXPECT_NE(dynamic_cast<TResultatBaseArticleInexistant*>(x.GetResultat().get()), nullptr);
    EXPECT_EQ(std::string(x.what()), "Article Inexistant");
  }
}

TEST(ServiceFichierExterne, ArticleOperations) {
  TFichiersEssai e;
  const uint32_t numero = e.Ajouter("l.doc", "abc");
  e.Service->ViderInfosFichier(numero);
  EXPECT_EQ(e.Table()->Get(numero).Taille, 0);
  EXPECT_EQ(e.Table()->Get(numero).Checksum, "");
  // An unknown number is ignored here without an exception, whereas MettreAJourInfosFichier below
  // refuses it.
  e.Service->ViderInfosFichier(999);
  // Size and digest are recomputed from the stream passed in, which brings back the digest just
  // cleared.
  EXPECT_TRUE(e.Service->MettreAJourInfosFichier(numero, Flux("abc").get()));
  EXPECT_EQ(e.Table()->Get(numero).Checksum, "900150983CD24FB0D6963F7D28E17F72");
  // Null is an error here, unlike in AjouterFichier where it means an article without content.
  EXPECT_THROW(e.Service->MettreAJourInfosFichier(numero, nullptr), EResultat);
  EXPECT_THROW(e.Service->MettreAJourInfosFichier(999, Flux("x").get()), EResultat);

  uint32_t cree = 0;
  e.Service->CreerArticleFichier("c.doc", GFEX_LettreEnvoyee, cree, std::string(80, 'f'), 42);
  // The digest given has 80 characters and is cut to the maximum length instead of being refused.
  // The size of 42 is stored as given.
  EXPECT_EQ(e.Table()->Get(cree).Checksum.size(), TailleMaxChecksumFichierExterne);
  EXPECT_EQ(e.Table()->Get(cree).Taille, 42);

  // An existing file gets its article; a missing one nothing.
  uint32_t existant = 77;
  e.Service->AjouterFichierExistant("absent.doc", GFEX_LettreType, existant, Flux("x").get());
  // 77 is a marker: when the file is absent the call returns without an exception and leaves the
  // number alone, so callers must initialise it to detect that case.
  EXPECT_EQ(existant, 77u);
  e.Dossier.Ecrire("LettresTypes/la.doc", "xy");
  e.Service->AjouterFichierExistant("la.doc", GFEX_LettreType, existant, Flux("xy").get());
  ASSERT_NE(existant, 77u);
  EXPECT_EQ(e.Table()->Get(existant).Taille, 2);

  EXPECT_TRUE(e.Service->SupprimerFichierPhysique(numero));
  // The first call removed the file, so there is nothing left to delete: the answer is false, not
  // an exception, and the same goes for an unknown number.
  EXPECT_FALSE(e.Service->SupprimerFichierPhysique(numero));
  EXPECT_FALSE(e.Service->SupprimerFichierPhysique(999));
}

TEST(ServiceFichierExterne, RestoreMovesAsideWhatItCannotWriteBack) {
  TFichiersEssai e;
  // Registered before any operation, so the count of events below covers the whole test.
  TJournauxEspionEnregistre journaux;
  const uint32_t numero = e.Ajouter("l.doc", "v1");
  // Leaves a valid copy, "v1", among the bad ones: the restore must still write it back whatever
  // happens to the others.
  e.Service->EcrireFichier(numero, Flux("v2").get(), false);
  // A copy of no article, and one of an article whose kind has no folder any more.
  e.Dossier.Ecrire(std::string(NomRepertoireTransaction) + "/999999", "orphelin");
  e.Dossier.Ecrire(std::string(NomRepertoireTransaction) + "/pas_un_nombre", "bruit");
  uint32_t inconnu = 0;
  // The copy written next bears the Ident of a real article, but kind 9 has no folder: it fails
  // later than the orphan, when the destination is sought.
  e.Service->CreerArticleFichier("i.doc", 9, inconnu, "", 0);
  e.Dossier.Ecrire(std::string(NomRepertoireTransaction) + "/" + std::to_string(e.Ident(inconnu)), "garde");

  e.Service->RestaurerSauvegardesTransaction();
  EXPECT_EQ(LireFichier(e.Fichier(GFEX_LettreType, "l.doc")), "v1");
  // The folder must end up empty even after failures, or the same copies would be met again by the
  // next restore.
  EXPECT_TRUE(fs::is_empty(e.Dossier / NomRepertoireTransaction));
  const std::string ecartes = e.Dossier / NomRepertoireTransactionEcartes;
  EXPECT_EQ(LireFichier(ecartes + "/999999"), "orphelin");
  EXPECT_EQ(LireFichier(ecartes + "/pas_un_nombre"), "bruit");
  EXPECT_EQ(LireFichier(ecartes + "/" + std::to_string(e.Ident(inconnu))), "garde");
  // One event for each copy put aside, three in all; the copy that was restored adds none.
  ASSERT_EQ(journaux->Evenements.size(), 3u);
  EXPECT_EQ(journaux->Evenements[0].Categorie, CategorieJournalFichiersExternes);
  EXPECT_EQ(journaux->Evenements[0].Priorite, PrioriteAnomalie);

  // Emptying leaves the copies put aside alone.
  e.Dossier.Ecrire(std::string(NomRepertoireTransaction) + "/5", "x");
  e.Service->ViderSauvegardesTransaction();
  EXPECT_TRUE(fs::is_empty(e.Dossier / NomRepertoireTransaction));
  // The copies put aside are the last trace of contents that could not be restored, so emptying
  // the pending folder must not reach them.
  EXPECT_FALSE(fs::is_empty(ecartes));
}

// A configuration whose letter templates are synchronised and swept, counting its hook's calls.
class TConfigurationSynchronisee : public TConfigurationFichierExterne {
  NV_CLASSE(TConfigurationSynchronisee, TConfigurationFichierExterne)
 public:
  TConfigurationSynchronisee(TBaseXi* ABase, std::string ARacine)
      : TConfigurationFichierExterne(ABase), FRacine(std::move(ARacine)) {}
  // The base class is initialised first, then the two kinds are added. Only letter templates carry
  // the option to delete obsolete files; sent letters are synchronised without it and serve as the
  // control case of the sweep.
  void Initialiser(const std::string& ANomBase) override {
    TConfigurationFichierExterne::Initialiser(ANomBase);
    AjouterGenre(new TInfosGenreFichierExterne(GFEX_LettreType, FRacine, "LettresTypes",
                                               {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes}));
    AjouterGenre(new TInfosGenreFichierExterne(GFEX_LettreEnvoyee, FRacine, "LettresEnvoyees", {OGFEX_ASynchroniser}));
  }
  std::string GetRacineRepertoireTransaction() override { return FRacine; }
  int Appels = 0;

 protected:
  // Counts the calls of the hook, one for each kind added, so Initialiser should bring it to 2.
  void AvantAjoutGenre(TInfosGenreFichierExterne&) override { ++Appels; }

 private:
  std::string FRacine;
};

class TInstanciateurSynchronise : public TInstanciateurConfigurationFichierExterne {
  NV_CLASSE(TInstanciateurSynchronise, TInstanciateurConfigurationFichierExterne)
 public:
  TInstanciateurSynchronise(TBaseXi* ABase, std::string ARacine)
      : TInstanciateurConfigurationFichierExterne(ABase), FRacine(std::move(ARacine)) {}
  // Makes a new configuration at each call, so its counter starts from zero whatever was
  // configured before.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return IPtr<IConfigurationFichierExterne>(Creer<TConfigurationSynchronisee>(BaseXi(), FRacine));
  }
  std::string FRacine;
};

TEST(ServiceFichierExterne, ObsoleteFilesOfSynchronisedKindsAreSweptInsideTheRoot) {
  TFichiersEssai e;
  e.Table()->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
      Creer<TInstanciateurSynchronise>(e.Base.BaseXi, e.Dossier.Chemin())));
  // Setting the instantiator is not enough: the table keeps the configuration built by the fixture
  // until this reset.
  e.Table()->ResetConfiguration("Ecole");
  // varies: the factory's result
  EXPECT_EQ(dynamic_cast<TConfigurationSynchronisee*>(e.Table()->GetConfiguration().get())->Appels, 2);
  e.Ajouter("garde.doc", "g");
  // The capital letter and the subfolder check that the path of the article is matched to the file
  // on disk; a mismatch would delete a file still in use.
  e.Ajouter("sous/Garde2.doc", "g");
  e.Dossier.Ecrire("LettresTypes/obsolete.doc");
  e.Dossier.Ecrire("LettresTypes/vide/plus/rien.doc");
  e.Dossier.Ecrire("LettresTypes/sous/obsolete.doc");
  e.Dossier.Ecrire("LettresEnvoyees/autre_genre.doc");
  // Lies outside the roots of both kinds and can be reached from the swept folder only through the
  // link made on the next line.
  const std::string dehors = e.Dossier.Ecrire("dehors/precieux.doc");
  fs::create_directory_symlink(e.Dossier / "dehors", e.Dossier / "LettresTypes/lien");

  e.Service->SupprimerFichiersObsoletes();
  EXPECT_TRUE(fs::exists(e.Fichier(GFEX_LettreType, "garde.doc")));
  EXPECT_TRUE(fs::exists(e.Fichier(GFEX_LettreType, "sous/Garde2.doc")));
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreType, "obsolete.doc")));
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreType, "sous/obsolete.doc")));
  // Nothing under "vide" belongs to an article, so once the nested file is gone its parent folders
  // are removed too, from the deepest up.
  EXPECT_FALSE(fs::exists(e.Fichier(GFEX_LettreType, "vide")));
  // The link went as an entry of the root; what it led to stays.
  EXPECT_FALSE(fs::exists(fs::symlink_status(e.Fichier(GFEX_LettreType, "lien"))));
  // The sweep must delete the link without entering it: following it would have erased this file,
  // whose content is the default one written by Ecrire.
  EXPECT_EQ(LireFichier(dehors), "x");
  // No article refers to this file either; it survives because its kind lacks the deletion option.
  EXPECT_TRUE(fs::exists(e.Fichier(GFEX_LettreEnvoyee, "autre_genre.doc")));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
