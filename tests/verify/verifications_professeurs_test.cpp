// The checks written by hand of the teachers, the GEP teachers, the links by the default alternation and
// the room relations, over a base whose services are the real ones: what each reports and what its
// correction leaves, every other table unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "verify/support/base_partage_essai.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {
namespace NV_FICHIER {

using test::TBasePartageEssai;

struct VerificationsProfesseurs : ::testing::Test, TBasePartageEssai {
  // A valid teacher without individual number, changed by AChanger.
  uint32_t Professeur(const std::function<void(TypeProfesseur&)>& AChanger = {}) {
    const uint32_t numero = F.Creer("TXiProfesseur", true);
    Ecrire(numero, [&](TypeProfesseur& p) {
      p.NumeroIndividu = std::string();
      if (AChanger) AChanger(p);
    });
    return numero;
  }
  // The record written below the table's checks, as an old file can hold it.
  void Ecrire(uint32_t ANumero, const std::function<void(TypeProfesseur&)>& AChanger) {
    TypeProfesseur p = B->FProfesseur->Get(ANumero);
    AChanger(p);
    ASSERT_TRUE(B->FProfesseur->ModifierArticle_Untyped(ANumero, &p));
  }
  TypeProfesseur Lire(uint32_t ANumero) { return B->FProfesseur->Get(ANumero); }
};

// Each of the four references mended through the teacher service: reported once, written with the
// service's new record (constraints, a login of its kind), the retest passing; a second run finds nothing.
TEST_F(VerificationsProfesseurs, ReferencesCorrigeesParLeServiceDesProfesseurs) {
  struct Cas {
    const char* Champ;
    uint32_t TypeProfesseur::*Membre;
    TXiClientServeur_* Cible;
  };
  const Cas cas[] = {
      {"NumeroContraintes", &TypeProfesseur::NumeroContraintes, B->FContraintesProfesseur},
      {"NumeroAuthentifiant", &TypeProfesseur::NumeroAuthentifiant, B->FAuthentifiant},
      {"NumeroAuthentifiantENT", &TypeProfesseur::NumeroAuthentifiantENT, B->FAuthentifiant},
      {"NumeroAuthentifiantVestrel", &TypeProfesseur::NumeroAuthentifiantVestrel, B->FAuthentifiant},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Champ);
    const uint32_t prof = Professeur();
    ASSERT_TRUE(Signaler(B->FProfesseur).empty());
    Ecrire(prof, [&](TypeProfesseur& p) { p.*c.Membre = 4000; });
    const std::vector<std::string> autres = Images({B->FProfesseur, c.Cible});
    EXPECT_EQ(Signaler(B->FProfesseur),
              std::vector<std::string>{Std(B->FProfesseur, std::string(c.Champ) + " incorrect", prof)});
    EXPECT_EQ(Corriger(B->FProfesseur),
              (std::vector<std::string>{Std(B->FProfesseur, std::string(c.Champ) + " incorrect", prof),
                                        Std(B->FProfesseur, MsgModificationArticleEffectuee, prof)}));
    const uint32_t nouveau = Lire(prof).*c.Membre;
    EXPECT_NE(nouveau, 4000u);
    EXPECT_TRUE(c.Cible->Existe(nouveau));
    EXPECT_TRUE(Corriger(B->FProfesseur).empty());
    EXPECT_EQ(Images({B->FProfesseur, c.Cible}), autres);
    B->FProfesseur->DetruireArticle(prof);
  }
}

// A required reference fails at 0, an optional one passes.
TEST_F(VerificationsProfesseurs, ZeroAccepteOuNon) {
  const uint32_t prof = Professeur([](TypeProfesseur& p) {
    p.NumeroCivilite = 0;
    p.NumeroStatut = 0;
  });
  EXPECT_EQ(Signaler(B->FProfesseur), std::vector<std::string>{Std(B->FProfesseur, "NumeroStatut incorrect", prof)});
}

// Names with blanks: the trimmed pair taken by another teacher or free, a name of thirty characters whose
// trimmed value is taken getting a free suffixed name; renamed through the service.
TEST_F(VerificationsProfesseurs, NomsEtPrenomsSansEspaces) {
  const std::string long29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABC";
  struct Cas {
    std::string Nom, Prenom;
    bool Pris;  // a teacher has the trimmed pair
    std::string Texte, NomAttendu, PrenomAttendu;
  };
  const std::vector<Cas> cas = {
      {"DUPONT ", "Jean", true, "Le prof courant existe déjà sans espaces ", "DUPONT_1", "Jean_1"},
      {"MARTIN ", " Paul", false, "Le nom ou prenom du prof contient des espaces ", "MARTIN", "Paul"},
      {long29 + " ", "Luc", true, "Le prof courant existe déjà sans espaces ", long29.substr(0, 28) + "_1", "Luc_1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Pris)
      Professeur([&](TypeProfesseur& p) {
        p.Nom = NomRogne(c.Nom);
        p.Prenom = NomRogne(c.Prenom);
      });
    const uint32_t prof = Professeur([&](TypeProfesseur& p) {
      p.Nom = c.Nom;
      p.Prenom = c.Prenom;
    });
    ASSERT_EQ(Lire(prof).Nom.VersChaine(), c.Nom);
    const std::vector<std::string> autres = Images({B->FProfesseur});
    EXPECT_EQ(VerifierSeul(B->FProfesseur, Creer<TVerificateurClesUniquesSansTrimDeProfesseur>(nullptr),
                           TypeOptionsVerification{OV_AvecMessage}),
              std::vector<std::string>{Num(c.Texte, prof)});
    EXPECT_EQ(VerifierSeul(B->FProfesseur, Creer<TVerificateurClesUniquesSansTrimDeProfesseur>(nullptr),
                           TypeOptionsVerification{OV_AvecCorrection}),
              (std::vector<std::string>{Num(c.Texte, prof), Num("Correction Nom et prenom pour  ", prof)}));
    EXPECT_EQ(Lire(prof).Nom.VersChaine(), c.NomAttendu);
    EXPECT_EQ(Lire(prof).Prenom.VersChaine(), c.PrenomAttendu);
    EXPECT_EQ(Images({B->FProfesseur}), autres);
  }
}

// A rename the service cannot make: the second pass deletes the teacher through the service, or reports
// that it could not.
TEST_F(VerificationsProfesseurs, RenommageImpossibleSuppressionAuSecondPassage) {
  const uint32_t prof = Professeur([](TypeProfesseur& p) { p.Nom = "SANS "; });
  std::vector<std::string> lignes;
  SansServices([&] {
    lignes = VerifierSeul(B->FProfesseur, Creer<TVerificateurClesUniquesSansTrimDeProfesseur>(nullptr),
                          TypeOptionsVerification{OV_AvecCorrection});
  });
  EXPECT_EQ(lignes,
            (std::vector<std::string>{Num("Le nom ou prenom du prof contient des espaces ", prof),
                                      Num("Correction Nom et prenom pour  ", prof),
                                      Num("Le nom ou prenom du prof contient des espaces ", prof),
                                      "Suppression impossible pour le Professeur numero " + std::to_string(prof)}));
  EXPECT_TRUE(B->FProfesseur->Existe(prof));
}

// An individual number no GEP teacher of the base's establishments carries is emptied through the
// service, never deleted; one a GEP teacher carries passes.
TEST_F(VerificationsProfesseurs, NumeroIndividuInconnuVide) {
  const uint32_t gep = F.Creer("TXiProfesseurGEP", true);
  TypeProfesseurGEP g = B->FProfesseurGEP->Get(gep);
  const uint32_t connu = Professeur([&](TypeProfesseur& p) { p.NumeroIndividu = g.NumeroIndividu.VersChaine(); });
  const uint32_t inconnu = Professeur([](TypeProfesseur& p) { p.NumeroIndividu = "INCONNU"; });
  const std::vector<std::string> autres = Images({B->FProfesseur});
  const std::string texte = "NumeroIndividu non vide et non connu dans la table des professeurs STS ";
  EXPECT_EQ(Signaler(B->FProfesseur), std::vector<std::string>{Num(texte, inconnu)});
  EXPECT_EQ(Corriger(B->FProfesseur),
            (std::vector<std::string>{Num(texte, inconnu), Num("Correction NumeroIndividu pour  ", inconnu)}));
  EXPECT_EQ(Lire(inconnu).NumeroIndividu.VersChaine(), "");
  EXPECT_EQ(Lire(connu).NumeroIndividu.VersChaine(), g.NumeroIndividu.VersChaine());
  EXPECT_EQ(Images({B->FProfesseur}), autres);

  // Without the service: reported with its correction text, then left as it is.
  Ecrire(inconnu, [](TypeProfesseur& p) { p.NumeroIndividu = "INCONNU"; });
  std::vector<std::string> lignes;
  SansServices([&] {
    lignes = VerifierSeul(B->FProfesseur, Creer<TVerificateurNumeroIndividuDeProfesseur>(nullptr),
                          TypeOptionsVerification{OV_AvecCorrection});
  });
  EXPECT_EQ(lignes, (std::vector<std::string>{Num(texte, inconnu), Num("Correction NumeroIndividu pour  ", inconnu),
                                              Num(texte, inconnu)}));
  EXPECT_TRUE(B->FProfesseur->Existe(inconnu));
}

// A GEP teacher's names trimmed, one text whether the pair is taken or not; a pair taken in its
// establishment gets a suffix.
TEST_F(VerificationsProfesseurs, NomsDesProfesseursGEP) {
  const uint32_t pris = F.Creer("TXiProfesseurGEP", true);
  TypeProfesseurGEP modele = B->FProfesseurGEP->Get(pris);
  auto gep = [&](const std::string& ANom, const std::string& APrenom) {
    const uint32_t numero = F.Creer("TXiProfesseurGEP", true);
    TypeProfesseurGEP g = B->FProfesseurGEP->Get(numero);
    g.NumeroEtablissementBase = modele.NumeroEtablissementBase;
    g.Nom = ANom;
    g.Prenom = APrenom;
    EXPECT_TRUE(B->FProfesseurGEP->ModifierArticle_Untyped(numero, &g));
    return numero;
  };
  const uint32_t libre = gep("LIBRE ", "Ana");
  const uint32_t double_ = gep(modele.Nom.VersChaine() + " ", modele.Prenom.VersChaine());
  const std::string texte = "Le nom ou prenom du prof gep contient des espaces ";
  const std::vector<std::string> autres = Images({B->FProfesseurGEP});
  EXPECT_EQ(Corriger(B->FProfesseurGEP),
            (std::vector<std::string>{Num(texte, libre), Num("Correction Nom ou/et prenom pour  ", libre),
                                      Num(texte, double_), Num("Correction Nom ou/et prenom pour  ", double_)}));
  EXPECT_EQ(B->FProfesseurGEP->Get(libre).Nom.VersChaine(), "LIBRE");
  EXPECT_EQ(B->FProfesseurGEP->Get(double_).Nom.VersChaine(), modele.Nom.VersChaine() + "_1");
  EXPECT_EQ(B->FProfesseurGEP->Get(double_).Prenom.VersChaine(), modele.Prenom.VersChaine() + "_1");
  EXPECT_EQ(Images({B->FProfesseurGEP}), autres);
}

// A period and a calendar linked by another alternation get their link by the default alternation,
// created through the service with the origin of their case; the link made is the one of the text.
TEST_F(VerificationsProfesseurs, JumeauParLAlternanceParDefaut) {
  auto alternance = [&](TypeOrigineCreationAlternance AOrigine) {
    return S.B.Article(*B->FAlternance, [&](TypeAlternance& a) {
      a.OrigineCreation = AOrigine;
      a.Code = "A" + std::to_string(static_cast<int>(AOrigine));
    });
  };
  const uint32_t parDefaut = alternance(TypeOrigineCreationAlternance::OCA_Vide);
  B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, parDefaut);
  const uint32_t autre = alternance(TypeOrigineCreationAlternance::OCA_Utilisateur);
  ASSERT_EQ(B->FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide), parDefaut);
  const uint32_t annee = F.Creer("TXiPeriodeCalendrier", true);
  B->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(annee);
  const uint32_t periode = F.Creer("TXiPeriodeCalendrier", true);
  const uint32_t calendrier = F.Creer("TXiCalendrier", true);
  using O = TypeOrigineCreationRAPCC;
  struct Cas {
    uint32_t Periode, Calendrier;
    O Origine;
  };
  const Cas cas[] = {{annee, 0, O::OCRAPCC_Vide},
                     {annee, calendrier, O::OCRAPCC_Pre_AltVidePeAnnuelle},
                     {periode, calendrier, O::OCRAPCC_Pre_AltVidePeriode}};
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B->FRelationAlternancePeriodeCalendrierCalendrier;
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Origine));
    const uint32_t lien = S.B.Article(*liens, [&](TypeRelationAlternancePeriodeCalendrierCalendrier& r) {
      r.OrigineCreation = O::OCRAPCC_Utilisateur;
      r.NumeroAlternance = autre;
      r.NumeroPeriodeCalendrier = c.Periode;
      r.NumeroCalendrier = c.Calendrier;
    });
    const std::string texte = "La période calendrier" + std::to_string(c.Periode) + "n'est pas liée au calendrier" +
                              std::to_string(c.Calendrier) + "par l'alternance par défaut ";
    const std::vector<std::string> lignes =
        VerifierSeul(liens, Creer<TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>(nullptr),
                     TypeOptionsVerification{OV_AvecCorrection});
    const uint32_t jumeau =
        liens->NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(parDefaut, c.Calendrier, c.Periode);
    ASSERT_NE(jumeau, 0u);
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          texte, Num("Correction standard pour le RelationAlternancePeriodeCalendrier ", jumeau)}));
    EXPECT_EQ(liens->Get(jumeau).OrigineCreation, c.Origine);
    EXPECT_TRUE(liens->Existe(lien));
  }
  // Every link has its twin now.
  EXPECT_TRUE(VerifierSeul(liens,
                           Creer<TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>(nullptr),
                           TypeOptionsVerification{OV_AvecMessage})
                  .empty());
}

// A room relation whose group room has one occurrence is deleted; two pass.
TEST_F(VerificationsProfesseurs, GroupeDeSallesAUneOccurrence) {
  const uint32_t relation = F.Creer("TXiRelationSalles", true);
  const uint32_t groupe = B->FRelationSalles->Get(relation).NumeroGroupe;
  auto occurrences = [&](uint32_t ANombre) {
    TypeSalle s = B->FSalle->Get(groupe);
    s.NombreDOccurences = ANombre;
    ASSERT_TRUE(B->FSalle->ModifierArticle_Untyped(groupe, &s));
  };
  occurrences(2);
  EXPECT_TRUE(Signaler(B->FRelationSalles).empty());
  occurrences(1);
  const std::vector<std::string> autres = Images({B->FRelationSalles});
  EXPECT_EQ(Corriger(B->FRelationSalles),
            (std::vector<std::string>{Num("NombreDOccurences incorrect pour le RelationSalles ", relation),
                                      Std(B->FRelationSalles, MsgSuppressionArticleEffectuee, relation)}));
  EXPECT_FALSE(B->FRelationSalles->Existe(relation));
  EXPECT_EQ(Images({B->FRelationSalles}), autres);
}

// The references mended to a predefined article of their target: the definitive status, the empty
// subject, the first teacher profile; a GEP teacher's establishment to the main one.
TEST_F(VerificationsProfesseurs, CorrectionsVersLesArticlesPredefinis) {
  auto origine = [&](TXiClientServeur_* ATable, auto AChanger) {
    const uint32_t numero = F.Creer(ATable->ClassName(), true);
    void* article = ATable->AllouerBufferTmp(true);
    ATable->GetContenuArticle_(numero, article);
    AChanger(article);
    EXPECT_TRUE(ATable->ModifierArticle_Untyped(numero, article));
    ATable->LibererBufferTmp(article, true);
    return numero;
  };
  const uint32_t definitif = origine(B->FStatut, [](void* s) {
    static_cast<TypeStatut*>(s)->OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  });
  const uint32_t profil1 = origine(B->FAutorisationProfesseur, [](void* a) {
    static_cast<TypeAutorisationProfesseur*>(a)->OrigineCreation =
        TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
  });
  const uint32_t matiereVide = F.Creer("TXiMatiere", true);
  B->FMatiere->SetNumeroArticleVide(matiereVide);
  ASSERT_EQ(B->FStatut->NumeroArticleStatutDefinitif(), definitif);
  ASSERT_EQ(B->FAutorisationProfesseur->NumeroProfil1(), profil1);
  struct Cas {
    const char* Champ;
    uint32_t TypeProfesseur::*Membre;
    uint32_t Attendu;
  };
  const Cas cas[] = {{"NumeroStatut", &TypeProfesseur::NumeroStatut, definitif},
                     {"NumeroMatierePref", &TypeProfesseur::NumeroMatierePref, matiereVide},
                     {"NumeroAutorisation", &TypeProfesseur::NumeroAutorisation, profil1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Champ);
    const uint32_t prof = Professeur([&](TypeProfesseur& p) { p.*c.Membre = 4000; });
    const std::vector<std::string> autres = Images({B->FProfesseur});
    EXPECT_EQ(Corriger(B->FProfesseur),
              (std::vector<std::string>{Std(B->FProfesseur, std::string(c.Champ) + " incorrect", prof),
                                        Std(B->FProfesseur, MsgModificationArticleEffectuee, prof)}));
    EXPECT_EQ(Lire(prof).*c.Membre, c.Attendu);
    EXPECT_EQ(Images({B->FProfesseur}), autres);
    B->FProfesseur->DetruireArticle(prof);
  }
  const uint32_t gep = F.Creer("TXiProfesseurGEP", true);
  const uint32_t principal = B->FEtablissementBase->NumeroPrincipal();
  ASSERT_NE(principal, 0u);
  TypeProfesseurGEP g = B->FProfesseurGEP->Get(gep);
  g.NumeroEtablissementBase = 4000;
  ASSERT_TRUE(B->FProfesseurGEP->ModifierArticle_Untyped(gep, &g));
  EXPECT_EQ(Corriger(B->FProfesseurGEP),
            (std::vector<std::string>{Std(B->FProfesseurGEP, "NumeroEtablissementBase incorrect", gep),
                                      Std(B->FProfesseurGEP, MsgModificationArticleEffectuee, gep)}));
  EXPECT_EQ(B->FProfesseurGEP->Get(gep).NumeroEtablissementBase, principal);
}

// A room relation whose group is the rooms' empty article is deleted by its reference check.
TEST_F(VerificationsProfesseurs, GroupeSurLaSalleVide) {
  const uint32_t relation = F.Creer("TXiRelationSalles", true);
  B->FSalle->SetNumeroArticleVide(B->FRelationSalles->Get(relation).NumeroGroupe);
  EXPECT_EQ(Corriger(B->FRelationSalles),
            (std::vector<std::string>{Std(B->FRelationSalles, "NumeroGroupe incorrect", relation),
                                      Std(B->FRelationSalles, MsgSuppressionArticleEffectuee, relation)}));
  EXPECT_FALSE(B->FRelationSalles->Existe(relation));
}

// Without the teacher service the correction raises: the walk swallows it, the teacher keeps its faulty
// reference and the checks after it still run on the teacher.
TEST_F(VerificationsProfesseurs, ServiceAbsentLaCorrectionNAboutitPas) {
  const uint32_t prof = Professeur([](TypeProfesseur& p) {
    p.NumeroContraintes = 4000;
    p.NumeroIndividu = "INCONNU";
  });
  std::vector<std::string> lignes;
  SansServices([&] { lignes = Corriger(B->FProfesseur); });
  const std::string individu = "NumeroIndividu non vide et non connu dans la table des professeurs STS ";
  EXPECT_EQ(lignes,
            (std::vector<std::string>{Std(B->FProfesseur, "NumeroContraintes incorrect", prof), Num(individu, prof),
                                      Num("Correction NumeroIndividu pour  ", prof), Num(individu, prof)}));
  EXPECT_EQ(Lire(prof).NumeroContraintes, 4000u);
  EXPECT_TRUE(B->FProfesseur->Existe(prof));
}

}  // namespace NV_FICHIER
}  // namespace nv
