// Parameter and control files: the interfaces each kind of file answers, the switch that says whether
// modifications are saved, the plain control file given to a base created without a factory, and the
// parameter hooks that read and write nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/support/dossier_temporaire.h"
#include "kernel/controle_base.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace nv::test_controle_base {
namespace {

using namespace ::nv::test;

TEST(ControleBase, InterfacesSelonLaSorteDeFichier) {
  UniqueObjet<TNetFichier> simple(Creer<TNetFichier>(nullptr, ".prm", nullptr));
  UniqueObjet<TNetFichierParametres> parametres(Creer<TNetFichierParametres>(nullptr, ".prm", nullptr));
  UniqueObjet<TNetControleBase> controle(TNetControleBase::CreateControleBase(nullptr, nullptr));
  struct Cas {
    TNetFichier* Fichier;
    bool Parametres, Controle;
  };
  // The expected flags nest: a control file must also answer as a parameter file, so its row is
  // true, true, while the plain file's row is false, false.
  for (const Cas& c :
       {Cas{simple.get(), false, false}, Cas{parametres.get(), true, false}, Cas{controle.get(), true, true}}) {
    SCOPED_TRACE(c.Fichier->ClassName());
    // The queries start from an interface pointer, as a caller holding only INetFichier would make
    // them, so the answer comes from the object and not from its static C++ type.
    IInterface* objet = static_cast<INetFichier*>(c.Fichier);
    EXPECT_TRUE(Supports<INetFichier>(objet) != nullptr);
    EXPECT_TRUE(Supports<IEnvoiPartiel>(objet) != nullptr);
    EXPECT_EQ(Supports<INetFichierParametres>(objet) != nullptr, c.Parametres);
    EXPECT_EQ(Supports<IControleBase>(objet) != nullptr, c.Controle);
    // Shares the Controle column with the IControleBase query, so the method and the interface
    // can't disagree for any of the three.
    EXPECT_EQ(c.Fichier->EstFichierControle(), c.Controle);
  }
  EXPECT_EQ(controle->GetSuffixe(), SuffixeControleBaseParDefaut);
}

TEST(ControleBase, InterrupteurEtParametresParDefaut) {
  // Declared before the control file, so it is destroyed after it: the file object is gone before
  // its folder.
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  UniqueObjet<TNetControleBase> controle(Creer<TNetControleBase>(nullptr, nullptr, ".zyv"));
  EXPECT_EQ(controle->GetSuffixe(), ".zyv");
  EXPECT_TRUE(controle->GetSauverModifications());
  controle->SetSauverModifications(false);
  EXPECT_FALSE(controle->GetSauverModifications());
  controle->SetSauverModifications(true);
  EXPECT_TRUE(controle->GetSauverModifications());

  EXPECT_TRUE(controle->GetFichierDedieParametres());
  controle->SetFichierDedieParametres(false);
  EXPECT_FALSE(controle->GetFichierDedieParametres());

  // The error is filled beforehand so that null afterwards proves the call cleared it; a hook that
  // left the argument alone would fail here.
  IPtr<IErreur> erreur = NouvelleErreur("avant");
  controle->LireParametres(nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);
  // Filled again because the read has just emptied it; otherwise the check after the write would
  // pass whatever the write did.
  erreur = NouvelleErreur("avant");
  controle->EcrireParametres(nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);

  // Open while its disk file is open.
  EXPECT_FALSE(controle->FichierOuvert());
  controle->SetNomFichier(dossier / "base.zyv", true, erreur);
  controle->CreerFichier(GOF_LectureEcriture, erreur);
  // Stops the test on failure, since the open and closed checks below mean nothing without a
  // created file.
  ASSERT_EQ(erreur, nullptr);
  EXPECT_TRUE(controle->FichierOuvert());
  controle->FermerFichier();
  EXPECT_FALSE(controle->FichierOuvert());
}

TEST(ControleBase, UneBaseSansFabriqueALeFichierDeControleSimple) {
  nv_test_reseau::TBaseReseauFixture base;
  // A borrowed pointer, not wrapped in UniqueObjet like those above: the fixture's base keeps the
  // file.
  TNetControleBase* controle = base.NetBase->ControleBase();
  ASSERT_NE(controle, nullptr);
  EXPECT_EQ(base.NetBase->FichierControle(), controle);
  EXPECT_EQ(controle->GetSuffixe(), SuffixeControleBaseParDefaut);
  EXPECT_TRUE(base.NetBase->GetControleBase()->GetSauverModifications());
}

}  // namespace
}  // namespace nv::test_controle_base
