// The inactivity watch on a fake clock: the reaction fires once when the delay passes without input;
// input restarts the count, an unmoved mouse or a move while another application is active does not;
// input while stopped is ignored; the delay saved in the parameters' document wins over the default
// and is saved as a single element.
#include "app/controleur_activite_utilisateur.h"

#include <gtest/gtest.h>

#include <string>

#include "app/support/parametres_applicatif_fichier.h"
#include "core/support/dossier_temporaire.h"

namespace nv::test_controleur_activite {
namespace {

using namespace ::nv::test;

// A clock that only moves when the test advances it; the timer fires when its time comes.
class THorlogeEssai : public THorlogeActivite {
 public:
  TDateTime Maintenant() override { return FSecondes / 86400.0; }
  void Armer(uint32_t AMillisecondes) override {
    FEcheance = FSecondes + AMillisecondes / 1000.0;
    FArme = true;
  }
  void Desarmer() override { FArme = false; }
  bool Arme() override { return FArme; }
  void Avancer(double ASecondes) {
    const double fin = FSecondes + ASecondes;
    while (FArme && FEcheance <= fin) {
      FSecondes = FEcheance;
      // A periodic timer: re-armed for its next period unless the reaction disarms it.
      FEcheance += 1e9;
      if (SurEcheance) SurEcheance();
    }
    FSecondes = fin;
  }
  double FSecondes = 1000.0;
  double FEcheance = 0;
  bool FArme = false;
};

class TControleurEssai : public TControleurActiviteUtilisateur {
  NV_CLASSE(TControleurEssai, TControleurActiviteUtilisateur)
 public:
  TControleurEssai(IPersistanceParametresApplicatif* APersistance, uint32_t ADelai, THorlogeEssai*& AHorloge)
      : TControleurActiviteUtilisateur(APersistance, ADelai, Horloge(AHorloge)) {}
  void SurInactivite() override { ++Reactions; }
  int Reactions = 0;

 private:
  static std::unique_ptr<THorlogeActivite> Horloge(THorlogeEssai*& AHorloge) {
    auto horloge = std::make_unique<THorlogeEssai>();
    AHorloge = horloge.get();
    return horloge;
  }
};

struct Controle {
  explicit Controle(uint32_t ADelai, IPersistanceParametresApplicatif* APersistance = nullptr)
      : C(Creer<TControleurEssai>(APersistance, ADelai, H)) {}
  THorlogeEssai* H = nullptr;
  IPtr<TControleurEssai> C;
};

using E = TypeEntreeActivite;

TEST(ControleurActiviteUtilisateur, LaReactionPartUneSeuleFoisApresLeDelai) {
  Controle c(60);
  EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), c.C.get());
  EXPECT_FALSE(c.C->EstActif());
  c.H->Avancer(600);
  EXPECT_EQ(c.C->Reactions, 0);  // not started
  c.C->Demarrer();
  EXPECT_TRUE(c.C->EstActif());
  EXPECT_DOUBLE_EQ(c.C->GetFinInactivite(), (1600.0 + 60) / 86400.0);
  c.H->Avancer(59);
  EXPECT_EQ(c.C->Reactions, 0);
  c.H->Avancer(1);
  EXPECT_EQ(c.C->Reactions, 1);
  EXPECT_FALSE(c.C->EstActif());
  // After the reaction, input does nothing until the next start.
  c.C->SignalerEntree(E::Clavier);
  c.H->Avancer(600);
  EXPECT_EQ(c.C->Reactions, 1);
  c.C->Demarrer();
  c.H->Avancer(60);
  EXPECT_EQ(c.C->Reactions, 2);
}

TEST(ControleurActiviteUtilisateur, LesEntreesRelancentLaPeriode) {
  struct Cas {
    const char* Nom;
    E Genre;
    int16_t X, Y;
    bool Active;
    bool Relance;
  };
  // The mouse was last seen at (5, 7).
  const Cas cas[] = {
      {"touche", E::Clavier, 0, 0, true, true},
      {"clic", E::BoutonSouris, 5, 7, true, true},
      {"souris deplacee", E::DeplacementSouris, 6, 7, true, true},
      {"souris immobile", E::DeplacementSouris, 5, 7, true, false},
      {"autre application active", E::DeplacementSouris, 9, 9, false, false},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Nom);
    Controle c(100);
    c.C->Demarrer();
    c.C->SignalerEntree(E::DeplacementSouris, 5, 7, true);
    c.H->Avancer(90);
    c.C->SignalerEntree(x.Genre, x.X, x.Y, x.Active);
    c.H->Avancer(20);
    EXPECT_EQ(c.C->Reactions, x.Relance ? 0 : 1);
    c.H->Avancer(80);
    EXPECT_EQ(c.C->Reactions, 1);
  }
}

TEST(ControleurActiviteUtilisateur, ArretEtDelaiNul) {
  Controle c(30);
  c.C->Demarrer();
  c.C->Arreter();
  EXPECT_FALSE(c.C->EstActif());
  c.C->SignalerEntree(E::Clavier);  // ignored while stopped
  EXPECT_FALSE(c.C->EstActif());
  c.H->Avancer(100);
  EXPECT_EQ(c.C->Reactions, 0);
  // A delay of 0 turns the watch off at the next start.
  c.C->Demarrer();
  c.C->SetDelaiInactivite(0);
  c.C->Demarrer();
  EXPECT_FALSE(c.C->EstActif());
  // The constructor's 0 takes the default.
  Controle d(0);
  EXPECT_EQ(d.C->GetDelaiInactivite(), DelaiInactiviteParDefaut);
}

TEST(ControleurActiviteUtilisateur, DelaiEnregistreDansLesParametres) {
  DossierTemporaire dossier;
  const std::string fichier = dossier / "parametres.xml";
  struct Cas {
    const char* Texte;
    uint32_t Attendu;
  };
  // A saved integer wins over the default given; anything else keeps it.
  const Cas cas[] = {{"600", 600}, {" 600 ", 600}, {"abc", 180}, {"-5", 180}, {"", 180}, {"0", 0}};
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Texte);
    EcrireFichier(fichier, std::string("<?xml version=\"1.0\"?><PARAMETRES><ControleurActiviteUtilisateur><Delai>") +
                               x.Texte + "</Delai></ControleurActiviteUtilisateur></PARAMETRES>");
    IPtr<TParametresApplicatifFichier> parametres(Creer<TParametresApplicatifFichier>(fichier));
    Controle c(180, parametres.get());
    EXPECT_EQ(c.C->GetDelaiInactivite(), x.Attendu);
  }
  std::filesystem::remove(fichier);
  IPtr<TParametresApplicatifFichier> parametres(Creer<TParametresApplicatifFichier>(fichier));
  Controle c(180, parametres.get());
  EXPECT_EQ(c.C->GetDelaiInactivite(), 180u);
  c.C->SetDelaiInactivite(300);
  c.C->SetDelaiInactivite(1200);
  EXPECT_EQ(parametres->NombreEcritures, 2);
  const std::string texte = LireFichier(fichier);
  EXPECT_NE(texte.find("<Delai>1200</Delai>"), std::string::npos) << texte;
  // A single element: the second save replaced the first.
  EXPECT_EQ(texte.find("<ControleurActiviteUtilisateur>"), texte.rfind("<ControleurActiviteUtilisateur>")) << texte;
  // The next controller reads it back.
  IPtr<TParametresApplicatifFichier> relu(Creer<TParametresApplicatifFichier>(fichier));
  Controle d(180, relu.get());
  EXPECT_EQ(d.C->GetDelaiInactivite(), 1200u);
  c.C->Demarrer();
  EXPECT_DOUBLE_EQ(c.C->GetFinInactivite(), (1000.0 + 1200) / 86400.0);
}

}  // namespace
}  // namespace nv::test_controleur_activite
