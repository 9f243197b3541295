// The server's commit mode over the base it serves: the server's base of rank 0 read from a temporary
// folder, the server component (its test double, registered as the process's component, as the
// headless server registers its own) and the program's commit mode registered with the start-up over.
// The base takes modifications; while a client holds the exclusive mode the commit mode answers
// cCommitInterdit and the base refuses them; once the mode ends it takes them again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/support/identifiants_doubles.h"
#include "serveur/support/serveur_essai.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"
#include "users/mode_commit_serveur.h"

namespace nv::test {
namespace NV_FICHIER {

template <class I>
struct Enregistrement {
  explicit Enregistrement(IInterface* AObjet) { TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AObjet); }
  ~Enregistrement() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

// A server base of rank 0 with the doubles of the services its creation calls.
struct TBaseServeur {
  TBaseServeur() : Base(CreerNetBaseServeur(0, BaseXi)) {
    Communs = std::make_unique<TServicesTablesCommunes>(Base, BaseXi);
    Produit = std::make_unique<TServicesTablesZYV>(BaseXi);
  }
  ~TBaseServeur() {
    Base->FermerBase();
    Base->FermerFichiers();
    Communs.reset();
    Produit.reset();
    Liberer(Base);
    Liberer(BaseXi);
  }
  TBaseXiZYV* BaseXi = nullptr;
  TWinNetBaseServeur* Base;
  std::unique_ptr<TServicesTablesCommunes> Communs;
  std::unique_ptr<TServicesTablesZYV> Produit;
};

TEST(ModeCommitBaseServie, TheServedBaseRefusesModificationsWhileAClientHoldsTheExclusiveMode) {
  ApplicationEnregistree application(VersionEcritureZYV());
  TChiffrementTestInstalle chiffrement;
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  const std::string nom = dossier / "Base.zyv";
  {
    TBaseServeur nouvelle;
    IPtr<IErreur> erreur;
    nouvelle.Base->CreerBaseAvecFichiers(nom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    nouvelle.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }
  TComposantEssai composant;
  Enregistrement<IServeur> serveur(static_cast<IServeur*>(&*composant));
  IPtr<TModeCommitApplicationServeurZYV> mode(Creer<TModeCommitApplicationServeurZYV>());
  Enregistrement<IModeCommitApplication> enregistrementMode(static_cast<IModeCommitApplication*>(mode.get()));
  mode->SignalerDemarrageTermine();

  TBaseServeur servie;
  IPtr<IErreur> erreur;
  servie.Base->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr, erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  ASSERT_TRUE(servie.Base->GetBaseChargee());

  struct Cas {
    bool Exclusif;
    TypeModeCommit Mode;
    bool Modifiable;
  };
  for (const Cas& c :
       {Cas{false, cCommitLocal, true}, Cas{true, cCommitInterdit, false}, Cas{false, cCommitLocal, true}}) {
    SCOPED_TRACE(c.Exclusif);
    composant->Tcp().FModeExclusif = c.Exclusif;
    EXPECT_EQ(ModeCommitApplication(), c.Mode);
    EXPECT_EQ(servie.Base->NetModifierAutorise(), c.Modifiable);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
