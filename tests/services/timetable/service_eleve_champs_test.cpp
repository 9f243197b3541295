// The setters of the pupils' service, with the list's own contact-details service: the fields as one table
// (a text cut to its field's capacity, a year kind reaching only its year, 0 clearing a reference, two
// fields never compared), the refusals before any write (a dead reference, an unknown national division,
// a year kind past the two a pupil keeps, a missing pupil); the contact details made by the first contact
// change with the table's defaults and changed by the next without writing the pupil, the e-mail consent
// corrected on a live record only, the dialling code kept, the address lines; an array over pupils with
// and without contact details; the subject of rights a year's fields take from their year, and the
// parameters declared over their tables.
#include "services/timetable/service_eleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/timetable/support/declarations_essai.h"
#include "services/timetable/support/eleves_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

class ChampsEleve : public ::testing::Test, public TElevesEssai {
 protected:
  void SetUp() override { CoordonneesReelles(); }
  TypeCoordonnees CoordonneesDe(uint32_t AEleve) {
    return B->FCoordonnees->Get(B->FEleve->Get(AEleve).NumeroCoordonnees);
  }
  uint32_t AvecCoordonnees(const std::string& ANom, const std::function<void(TypeCoordonnees&)>& AModifier) {
    const uint32_t eleve = Eleve(ANom);
    const uint32_t numero = B.Article(*B->FCoordonnees, [&](TypeCoordonnees& c) {
      B->FCoordonnees->InitialiserArticle(c);
      AModifier(c);
    });
    TypeEleve e = B->FEleve->Get(eleve);
    e.NumeroCoordonnees = numero;
    B->FEleve->ModifierArticle(eleve, e);
    return eleve;
  }
};

TEST_F(ChampsEleve, TheFieldsAsOneTable) {
  const uint32_t ville = B.Article(*B->FVille, [](TypeVille&) {});
  const uint32_t mef = B.Article(*B->FMEF, [](TypeMEF&) {});
  struct Cas {
    const char* nom;
    std::function<void(IServiceEleve&, uint32_t)> avant;  // the state given first
    std::function<void(IServiceEleve&, uint32_t)> appel;
    std::function<std::string(const TypeEleve&)> lu;
    std::string attendu;
  };
  const std::string trente(30, 'x');
  const Cas cas[] = {
      {"30 characters kept as 25", nullptr, [&](IServiceEleve& s, uint32_t e) { s.ModifierNom(e, trente); },
       [](const TypeEleve& e) { return e.Nom.VersChaine(); }, std::string(25, 'x')},
      {"a class name of 20 characters kept as 16", nullptr,
       [](IServiceEleve& s, uint32_t e) { s.ModifierNomClasse(e, std::string(20, 'c'), A::IA_EnCours); },
       [](const TypeEleve& e) { return e.InfosAnnees[A::IA_EnCours].NomClasse.VersChaine(); }, std::string(16, 'c')},
      {"the previous year's MEF only", nullptr,
       [&](IServiceEleve& s, uint32_t e) { s.ModifierMEF(e, mef, A::IA_Precedente); },
       [](const TypeEleve& e) {
         return std::to_string(e.InfosAnnees[A::IA_EnCours].NumeroMEF) + "/" +
                std::to_string(e.InfosAnnees[A::IA_Precedente].NumeroMEF);
       },
       "0/" + std::to_string(mef)},
      {"0 clears the town of birth", [&](IServiceEleve& s, uint32_t e) { s.ModifierVilleNaissance(e, ville); },
       [](IServiceEleve& s, uint32_t e) { s.ModifierVilleNaissance(e, 0); },
       [](const TypeEleve& e) { return std::to_string(e.InfoNaissance.NumeroVilleNaissance); }, "0"},
      {"the town of birth", nullptr, [&](IServiceEleve& s, uint32_t e) { s.ModifierVilleNaissance(e, ville); },
       [](const TypeEleve& e) { return std::to_string(e.InfoNaissance.NumeroVilleNaissance); }, std::to_string(ville)},
      {"an end of schooling before its start",
       [](IServiceEleve& s, uint32_t e) { s.ModifierDateDebutScolarite(e, 45600, A::IA_EnCours); },
       [](IServiceEleve& s, uint32_t e) { s.ModifierDateFinScolarite(e, 45500, A::IA_EnCours); },
       [](const TypeEleve& e) { return std::to_string(int(e.InfosAnnees[A::IA_EnCours].DateFinScolarite)); }, "45500"},
      {"any national number", nullptr, [](IServiceEleve& s, uint32_t e) { s.ModifierNumeroNational(e, "??-1"); },
       [](const TypeEleve& e) { return e.NumeroNational.VersChaine(); }, "??-1"},
      {"an empty division name empties it", [](IServiceEleve& s, uint32_t e) { s.ModifierNomDivisionGEP(e, ""); },
       [](IServiceEleve& s, uint32_t e) { s.ModifierNomDivisionGEP(e, ""); },
       [](const TypeEleve& e) { return e.NomDivisionGEP.VersChaine(); }, ""},
      {"a delegate", nullptr,
       [](IServiceEleve& s, uint32_t e) { s.ModifierEstDelegueTableau({e}, true, O::OOT_AnnulerSiErreur); },
       [](const TypeEleve& e) { return std::string(e.EstDelegue ? "oui" : "non"); }, "oui"},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t eleve = Eleve("CHAMP" + std::to_string(rang++));
    if (c.avant) c.avant(*S(), eleve);
    c.appel(*S(), eleve);
    EXPECT_EQ(c.lu(B->FEleve->Get(eleve)), c.attendu);
  }
}

TEST_F(ChampsEleve, ARefusedValueWritesNothing) {
  const uint32_t morte = B.Article(*B->FVille, [](TypeVille&) {});
  B->FVille->DetruireCS_(morte);
  B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "3A"; });
  const uint32_t eleve = Eleve("REFUS");
  EcrituresEleves = 0;
  const uint32_t coordonnees = B->FCoordonnees->NombreArticles();
  EXPECT_THROW(S()->ModifierVilleNaissance(eleve, morte), EExceptionArticleInexistant);
  EXPECT_THROW(S()->ModifierVilleNaissanceTableau({eleve}, morte, O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_THROW(S()->ModifierVille(eleve, morte), EExceptionArticleInexistant);
  EXPECT_THROW(S()->ModifierNomDivisionGEP(eleve, "3B"), EExceptionArticleInexistant);
  EXPECT_THROW(S()->ModifierMEF(eleve, 0, static_cast<A>(2)), EArgumentInvalide);
  EXPECT_THROW(S()->ModifierNom(9999, "ABSENT"), EExceptionArticleInexistant);
  EXPECT_EQ(EcrituresEleves, 0u);
  EXPECT_EQ(B->FCoordonnees->NombreArticles(), coordonnees);
  // A division of that name with part 0 is taken, by name only.
  S()->ModifierNomDivisionGEP(eleve, "3A");
  EXPECT_EQ(B->FEleve->Get(eleve).NomDivisionGEP.VersChaine(), "3A");
}

TEST_F(ChampsEleve, TheFirstContactChangeMakesTheRecordTheNextWritesNoPupil) {
  const uint32_t eleve = Eleve("CONTACT");
  EcrituresEleves = 0;
  S()->ModifierAvecSMS(eleve, true);
  EXPECT_EQ(EcrituresEleves, 1u) << "the pupil linked to its new record";
  const TypeCoordonnees c = CoordonneesDe(eleve);
  EXPECT_TRUE(c.SMSAutorise);
  EXPECT_TRUE(c.CourrierPapierAutorise);
  EXPECT_FALSE(c.EMailAutorise);
  EXPECT_FALSE(c.AdressePrivee);
  EXPECT_EQ(c.TelephonePortable.Indicatif, B->FCoordonnees->FIndicatifTelephoniqueDef);
  EXPECT_EQ(c.NumeroVille, 0u);

  const uint32_t numero = B->FEleve->Get(eleve).NumeroCoordonnees;
  S()->ModifierAvecSMS(eleve, false);
  S()->ModifierCodePostal(eleve, "75001");
  EXPECT_EQ(EcrituresEleves, 1u);
  EXPECT_EQ(B->FEleve->Get(eleve).NumeroCoordonnees, numero);
  EXPECT_FALSE(CoordonneesDe(eleve).SMSAutorise);
  EXPECT_EQ(CoordonneesDe(eleve).CodePostal, "75001");
}

TEST_F(ChampsEleve, TheEMailConsentIsCorrectedOnALiveRecordOnly) {
  // No contact details: the record is made with its defaults, then the caller's flag (false) keeps the
  // consent as it is.
  const uint32_t nouveau = Eleve("NOUVEAU");
  S()->ModifierEmail(nouveau, "nouveau@ecole.fr", false);
  EXPECT_EQ(CoordonneesDe(nouveau).EMail, "nouveau@ecole.fr");
  EXPECT_FALSE(CoordonneesDe(nouveau).EMailAutorise);
  // A live record: the contact-details service is asked to correct it whatever the caller says.
  const uint32_t ancien = AvecCoordonnees("ANCIEN", [](TypeCoordonnees&) {});
  S()->ModifierEmail(ancien, "ancien@ecole.fr", false);
  EXPECT_TRUE(CoordonneesDe(ancien).EMailAutorise);
}

TEST_F(ChampsEleve, TheTelephoneKeepsItsDiallingCodeAndTheAddressItsLines) {
  const uint32_t reunion =
      AvecCoordonnees("REUNION", [](TypeCoordonnees& c) { c.TelephonePortable.Indicatif = "+262"; });
  S()->ModifierTelephone(reunion, "0692000000");
  EXPECT_EQ(CoordonneesDe(reunion).TelephonePortable.Indicatif, "+262");
  EXPECT_EQ(CoordonneesDe(reunion).TelephonePortable.Numero, "0692000000");
  const uint32_t nouveau = Eleve("NOUVEAU");
  S()->ModifierTelephone(nouveau, "0600000000");
  EXPECT_EQ(CoordonneesDe(nouveau).TelephonePortable.Indicatif, B->FCoordonnees->FIndicatifTelephoniqueDef);

  // Line 5 changes nothing; line 2 of a pupil without contact details makes them.
  const uint32_t sans = Eleve("SANS");
  EcrituresEleves = 0;
  S()->ModifierAdresse(sans, "nulle part", 5);
  S()->ModifierAdresse(sans, "nulle part", 0);
  EXPECT_EQ(EcrituresEleves, 0u);
  EXPECT_EQ(B->FEleve->Get(sans).NumeroCoordonnees, 0u);
  S()->ModifierAdresse(sans, "Batiment B", 2);
  EXPECT_EQ(CoordonneesDe(sans).Adresse2, "Batiment B");
  S()->ModifierAdresse(reunion, "Rue 4", 4);
  EXPECT_EQ(CoordonneesDe(reunion).Adresse4, "Rue 4");
  EXPECT_THROW(S()->ModifierAdresse(9999, "x", 5), EExceptionArticleInexistant) << "the pupil is read first";
}

TEST_F(ChampsEleve, AnArrayOverPupilsWithAndWithoutContactDetails) {
  const uint32_t ville = B.Article(*B->FVille, [](TypeVille&) {});
  const uint32_t avec = AvecCoordonnees("AVEC", [](TypeCoordonnees&) {});
  const uint32_t sans = Eleve("SANS");
  const uint32_t coordonnees = B->FEleve->Get(avec).NumeroCoordonnees;
  EXPECT_EQ(S()->ModifierVilleTableau({avec, sans, 9999}, ville, O::OOT_ContinuerSiErreur) != nullptr, true);
  EXPECT_EQ(B->FEleve->Get(avec).NumeroCoordonnees, coordonnees);
  EXPECT_EQ(CoordonneesDe(avec).NumeroVille, ville);
  EXPECT_EQ(CoordonneesDe(sans).NumeroVille, ville);
  // Unlinking the national pupil keeps both.
  const uint32_t national = B.Article(*B->FEleveGEP, [](TypeEleveGEP&) {});
  S()->ModifierGEPTableau({avec}, national, O::OOT_AnnulerSiErreur);
  S()->ModifierGEPEleve(avec, 0);
  EXPECT_EQ(B->FEleve->Get(avec).NumeroEleveGEP, 0u);
  EXPECT_TRUE(B->FEleveGEP->Existe(national));
}

// A user holding only the previous year's right sets the previous year's fields, not the current one's
// nor the identity's.
TEST_F(ChampsEleve, AUserHoldingThePreviousYearsRightOnlySetsThePreviousYearsFields) {
  using Q = TypeDroitQuoi;
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{TypeDroitDe::DE_Modifier, Q::DQ_Eleve_Scolarite}};
  auto appeler = [&](const char* AMethode, uint32_t AAnnee) {
    TDroitsServices::VerifierAppel(IServiceEleve::IID, AMethode, [&](const std::string& p, uint32_t& v) {
      if (p != "AGenreAnnee") return false;
      v = AAnnee;
      return true;
    });
  };
  for (const char* methode : {"ModifierMEF", "ModifierMEFTableau", "ModifierRedoublant", "ModifierStatutTableau",
                              "ModifierNomClasseTableau", "ModifierDateFinScolarite"}) {
    SCOPED_TRACE(methode);
    EXPECT_NO_THROW(appeler(methode, 1));
    EXPECT_THROW(appeler(methode, 0), EResultat);
  }
  EXPECT_THROW(appeler("ModifierNom", 1), EResultat);
  EXPECT_THROW(appeler("ModifierAvecSMS", 1), EResultat);
  EXPECT_THROW(appeler("Supprimer", 1), EResultat);
  EXPECT_EQ(droits.Droits.Questions.front(), "DE_Modifier DQ_Eleve_Scolarite");
  EXPECT_EQ(droits.Droits.Questions[1], "DE_Modifier DQ_Eleve_ScolariteAnneeEnCours");
  EXPECT_EQ(droits.Droits.Questions[droits.Droits.Questions.size() - 3], "DE_Modifier DQ_Eleve_Identite");
  EXPECT_EQ(droits.Droits.Questions.back(), "DE_Supprimer DQ_Eleve");
  EXPECT_EQ(droits.Droits.Journal.size(), 9u);
}

// Each declared parameter travels as a number or a record of its table; the rows' checked values with
// the table of their check, their twins' arrays of pupils.
TEST_F(ChampsEleve, ItsParametersAreDeclaredOverTheirTables) {
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Liste, IServiceEleve::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  struct Cas {
    const char* methode;
    const char* parametre;
    TXiClientServeur_* table;  // nil: a plain value
    bool article;
  };
  TBaseXiZYV& b = *B.operator->();
  for (const Cas& c :
       {Cas{"CreerSurModeleAvecCoordonnees", "ACoordonnees", b.FCoordonnees, true},
        Cas{"CreerSurModeleAvecCoordonnees", "AEleve", b.FEleve, true},
        Cas{"ModifierVilleNaissance", "ANumeroVilleNaissance", b.FVille, false},
        Cas{"ModifierVilleNaissanceTableau", "ATableauEleves.Elements", b.FEleve, false},
        Cas{"ModifierVilleNaissanceTableau", "ANumeroVilleNaissance", b.FVille, false},
        Cas{"ModifierStatutTableau", "ANumeroStatutEleve", b.FStatutEleve, false},
        Cas{"ModifierMEF", "AGenreAnnee", nullptr, false}, Cas{"ModifierPaysTableau", "ANumeroPays", b.FPays, false},
        Cas{"ModifierNom", "ANom", nullptr, false}, Cas{"CreerDelegueSurModele", "ANumeroClasse", b.FClasse, false},
        Cas{"ModifierNumeroDefautEtablissement", "ANumeroEtablissement", b.FEtablissementBase, false},
        Cas{"ModifierCoordonnees", "ANumeroCoordonnees", b.FCoordonnees, false},
        Cas{"DetacherDeSonResponsable", "AIndiceResponsable", nullptr, false},
        Cas{"TtTableauSurChangementAnneeScolaire", "ATableauEleves.Elements", b.FEleve, false}}) {
    SCOPED_TRACE(std::string(c.methode) + "." + c.parametre);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.methode, c.parametre);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Article, c.article);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
