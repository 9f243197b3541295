// The checks written by hand of the guardians, the GEP guardians, the rooms, the GEP rooms, the forecast
// class structures and the journeys, over a base whose services are the real ones: what each reports and
// what its correction leaves, every other table unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "verify/support/base_partage_essai.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {
namespace NV_FICHIER {

using test::TBasePartageEssai;

struct VerificationsResponsablesSalles : ::testing::Test, TBasePartageEssai {
  // A record written below the table's checks, as an old file can hold it.
  template <class T>
  void Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, const std::function<void(T&)>& AChanger) {
    T article{};
    ATable->GetContenuArticle_(ANumero, &article);
    AChanger(article);
    ASSERT_TRUE(ATable->ModifierArticle_Untyped(ANumero, &article));
  }
};

// The two logins of a guardian mended through the guardian service: the service's login stands and the
// retest passes.
TEST_F(VerificationsResponsablesSalles, IdentifiantsDesResponsablesParLeService) {
  for (uint32_t TypeResponsable::*membre :
       {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT}) {
    const uint32_t responsable = F.Creer("TXiResponsable", true);
    ASSERT_TRUE(Signaler(B->FResponsable).empty());
    Ecrire<TypeResponsable>(B->FResponsable, responsable, [&](TypeResponsable& r) { r.*membre = 4000; });
    const std::string texte = membre == &TypeResponsable::NumeroAuthentifiant ? "NumeroAuthentifiant incorrect"
                                                                              : "NumeroAuthentifiantENT incorrect";
    const std::vector<std::string> autres = Images({B->FResponsable, B->FAuthentifiant});
    EXPECT_EQ(Corriger(B->FResponsable),
              (std::vector<std::string>{Std(B->FResponsable, texte, responsable),
                                        Std(B->FResponsable, MsgModificationArticleEffectuee, responsable)}));
    EXPECT_TRUE(B->FAuthentifiant->Existe(B->FResponsable->Get(responsable).*membre));
    EXPECT_TRUE(Corriger(B->FResponsable).empty());
    EXPECT_EQ(Images({B->FResponsable, B->FAuthentifiant}), autres);
  }
}

// A guardian's first names with a blank: trimmed alone when no other guardian has the trimmed keys, with a
// suffix on its three keys (its address line in its contact details) when one has.
TEST_F(VerificationsResponsablesSalles, ClesUniquesDesResponsables) {
  const uint32_t pris = F.Creer("TXiResponsable", true);
  const TypeResponsable modele = B->FResponsable->Get(pris);
  const std::string adresse = B->FRequetesPersonne->InfosAdresseResponsable(pris).Adresse1;
  const uint32_t libre = F.Creer("TXiResponsable", true);
  Ecrire<TypeResponsable>(B->FResponsable, libre, [](TypeResponsable& r) { r.Prenoms = "Marie "; });
  const uint32_t double_ = F.Creer("TXiResponsable", true);
  Ecrire<TypeResponsable>(B->FResponsable, double_, [&](TypeResponsable& r) {
    r.Nom = modele.Nom + " ";
    r.Prenoms = modele.Prenoms;
    r.NumeroCivilite = modele.NumeroCivilite;
    r.NumeroCoordonnees = 0;
  });
  ASSERT_EQ(adresse, "");
  const std::vector<std::string> autres = Images({B->FResponsable, B->FCoordonnees});
  const std::string libreTexte = "Une des cles uniques du responsable courant contient des espaces ";
  const std::string doubleTexte = "Le responsable courant existe déjà sans espaces";
  EXPECT_EQ(VerifierSeul(B->FResponsable, Creer<TVerificateurClesUniquesDeResponsableSansTrim>(nullptr),
                         TypeOptionsVerification{OV_AvecCorrection}),
            (std::vector<std::string>{Num(libreTexte, libre), Num("Fait un trim sur cles uniques pour ", libre),
                                      Num(doubleTexte, double_), Num("Fait un trim sur cles uniques pour ", double_)}));
  EXPECT_EQ(B->FResponsable->Get(libre).Prenoms, "Marie");
  EXPECT_EQ(B->FResponsable->Get(double_).Nom, modele.Nom + "_1");
  EXPECT_EQ(B->FResponsable->Get(double_).Prenoms, modele.Prenoms + "_1");
  EXPECT_EQ(B->FRequetesPersonne->InfosAdresseResponsable(double_).Adresse1, "_1");
  EXPECT_EQ(Images({B->FResponsable, B->FCoordonnees}), autres);
}

// A GEP guardian's keys trimmed, cut to their capacities with a suffix when the trimmed ones are taken.
TEST_F(VerificationsResponsablesSalles, ClesUniquesDesResponsablesGEP) {
  const uint32_t pris = F.Creer("TXiResponsableGEP", true);
  const TypeResponsableGEP modele = B->FResponsableGEP->Get(pris);
  const uint32_t double_ = F.Creer("TXiResponsableGEP", true);
  Ecrire<TypeResponsableGEP>(B->FResponsableGEP, double_, [&](TypeResponsableGEP& r) {
    r.Nom = modele.Nom.VersChaine() + " ";
    r.Prenoms = modele.Prenoms;
    r.Adresse1 = modele.Adresse1;
    r.NumeroCivilite = modele.NumeroCivilite;
  });
  const std::vector<std::string> autres = Images({B->FResponsableGEP});
  EXPECT_EQ(Corriger(B->FResponsableGEP),
            (std::vector<std::string>{Num("Le responsable GEP courant existe déjà sans espaces", double_),
                                      Num("Fait un trim sur cles uniques pour ", double_)}));
  const TypeResponsableGEP r = B->FResponsableGEP->Get(double_);
  EXPECT_EQ(r.Nom.VersChaine(), modele.Nom.VersChaine() + "_1");
  EXPECT_EQ(r.Prenoms.VersChaine(), modele.Prenoms.VersChaine() + "_1");
  EXPECT_EQ(r.Adresse1.VersChaine(), modele.Adresse1.VersChaine() + "_1");
  EXPECT_EQ(Images({B->FResponsableGEP}), autres);
}

// Rooms' and GEP rooms' names: trimmed, or suffixed when the trimmed name is taken; a GEP room name of
// fifteen characters ending with a blank gets a free suffixed name within its fifteen characters.
TEST_F(VerificationsResponsablesSalles, NomsDesSallesEtDesSallesGEP) {
  const uint32_t salle = F.Creer("TXiSalle", true);
  const std::string nom = B->FSalle->Get(salle).Nom;
  const uint32_t libre = F.Creer("TXiSalle", true);
  Ecrire<TypeSalle>(B->FSalle, libre, [](TypeSalle& s) { s.Nom = " Libre"; });
  const uint32_t double_ = F.Creer("TXiSalle", true);
  Ecrire<TypeSalle>(B->FSalle, double_, [&](TypeSalle& s) { s.Nom = nom + " "; });
  std::vector<std::string> autres = Images({B->FSalle});
  EXPECT_EQ(VerifierSeul(B->FSalle, Creer<TVerificateurClesUniquesSansTrimDeSalle>(nullptr),
                         TypeOptionsVerification{OV_AvecCorrection}),
            (std::vector<std::string>{
                Num("Le nom de la salle contient des espaces ", libre), Num("Correction Nom pour  ", libre),
                Num("La salle courante existe déjà sans espaces ", double_), Num("Correction Nom pour  ", double_)}));
  EXPECT_EQ(B->FSalle->Get(libre).Nom, "Libre");
  EXPECT_EQ(B->FSalle->Get(double_).Nom, nom + "_1");
  EXPECT_EQ(Images({B->FSalle}), autres);

  const std::string quatorze = "ABCDEFGHIJKLMN";
  const uint32_t gep = F.Creer("TXiSalleGEP", true);
  Ecrire<TypeSalleGEP>(B->FSalleGEP, gep, [&](TypeSalleGEP& s) { s.Nom = quatorze; });
  const uint32_t long_ = F.Creer("TXiSalleGEP", true);
  Ecrire<TypeSalleGEP>(B->FSalleGEP, long_, [&](TypeSalleGEP& s) { s.Nom = quatorze + " "; });
  const uint32_t prise = F.Creer("TXiSalleGEP", true);
  Ecrire<TypeSalleGEP>(B->FSalleGEP, prise, [&](TypeSalleGEP& s) { s.Nom = quatorze.substr(0, 13) + "_1"; });
  autres = Images({B->FSalleGEP});
  EXPECT_EQ(Corriger(B->FSalleGEP),
            (std::vector<std::string>{Num("La salle gep courante existe déjà sans espaces ", long_),
                                      Num("Correction Nom pour  ", long_)}));
  EXPECT_EQ(B->FSalleGEP->Get(long_).Nom.VersChaine(), quatorze.substr(0, 13) + "_2");
  EXPECT_EQ(Images({B->FSalleGEP}), autres);
}

// A split structure of 3 is set to 2 through the service; a whole-class one passes whatever its count;
// a structure no forecast service uses is deleted and its count is not checked.
TEST_F(VerificationsResponsablesSalles, StructuresDeClassesPrevisionnelles) {
  const uint32_t lien = F.Creer("TXiRelationStructureServiceClassePrev", true);
  const uint32_t utilisee = B->FRelationStructureServiceClassePrev->Get(lien).NumeroStructure;
  auto genre = [&](uint32_t AStructure, TypeGenreDureePrev AGenre, uint32_t ANombre) {
    Ecrire<TypeStructureClassePrev>(B->FStructureClassePrev, AStructure, [&](TypeStructureClassePrev& s) {
      s.GenreDuree = AGenre;
      s.NombreStructures = ANombre;
      s.NumeroDiscipline = 0;
    });
  };
  genre(utilisee, TypeGenreDureePrev::gdpClasse, 3);
  ASSERT_TRUE(Signaler(B->FStructureClassePrev).empty());
  genre(utilisee, TypeGenreDureePrev::gdpDedoublee, 3);
  const uint32_t inutile = S.B.Article(*B->FStructureClassePrev, [](TypeStructureClassePrev& s) {
    s.GenreDuree = TypeGenreDureePrev::gdpDedoublee;
    s.NombreStructures = 5;
  });
  const std::vector<std::string> autres = Images({B->FStructureClassePrev});
  const std::string dedoublee = "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  ";
  EXPECT_EQ(Corriger(B->FStructureClassePrev),
            (std::vector<std::string>{Num(dedoublee, utilisee),
                                      Num("Correction nb. strucures ded. pour la StructureClassePrev ", utilisee),
                                      Num("Aucun service prev associé à la StructureClassePrev  ", inutile),
                                      Std(B->FStructureClassePrev, MsgSuppressionArticleEffectuee, inutile)}));
  EXPECT_EQ(B->FStructureClassePrev->Get(utilisee).NombreStructures, 2u);
  EXPECT_FALSE(B->FStructureClassePrev->Existe(inutile));
  EXPECT_EQ(Images({B->FStructureClassePrev}), autres);
}

// A journey between a site and itself is deleted after passing its two reference checks.
TEST_F(VerificationsResponsablesSalles, TrajetDUnSiteALuiMeme) {
  const uint32_t trajet = F.Creer("TXiTrajetSite", true);
  ASSERT_TRUE(Signaler(B->FTrajetSite).empty());
  Ecrire<TypeTrajetSite>(B->FTrajetSite, trajet, [](TypeTrajetSite& t) { t.NumeroSiteB = t.NumeroSiteA; });
  const std::vector<std::string> autres = Images({B->FTrajetSite});
  EXPECT_EQ(Corriger(B->FTrajetSite),
            (std::vector<std::string>{Std(B->FTrajetSite, "NumeroSiteA et NumeroSiteB identiques", trajet),
                                      Std(B->FTrajetSite, MsgSuppressionArticleEffectuee, trajet)}));
  EXPECT_FALSE(B->FTrajetSite->Existe(trajet));
  EXPECT_EQ(Images({B->FTrajetSite}), autres);
}

// A rooms' service that refuses every renaming and deletes the room it is asked to.
class TSallesSansRenommage : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceSalle> {
  NV_CLASSE(TSallesSansRenommage, TObjetInterfacable)
 public:
  explicit TSallesSansRenommage(TXiSalle* ASalles) : TObjetInterfacable(true), FSalles(ASalles) {}
  void ModifierNom(uint32_t, const std::string&) override { throw std::runtime_error("refus"); }
  void Supprimer(uint32_t ANumero) override { FSalles->DetruireArticle(ANumero); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSalle>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TXiSalle* FSalles;
};

// A renaming the service refuses: the second pass deletes the room through the service with the table's
// text and its number; no further check runs on it.
TEST_F(VerificationsResponsablesSalles, RenommageRefuseSuppressionParLeService) {
  // The proxy keeps the double.
  S.Liste->SetProxy(
      IServiceSalle::IID,
      test::NouveauProxy(IServiceSalle::IID, static_cast<IServiceSalle*>(Creer<TSallesSansRenommage>(B->FSalle))));
  const uint32_t salle = F.Creer("TXiSalle", true);
  Ecrire<TypeSalle>(B->FSalle, salle, [](TypeSalle& s) { s.Nom = "Refusee "; });
  const std::vector<std::string> autres = Images({B->FSalle});
  const std::string texte = "Le nom de la salle contient des espaces ";
  EXPECT_EQ(Corriger(B->FSalle),
            (std::vector<std::string>{Num(texte, salle), Num("Correction Nom pour  ", salle), Num(texte, salle),
                                      "Suppression de la Salle numero " + std::to_string(salle)}));
  EXPECT_FALSE(B->FSalle->Existe(salle));
  EXPECT_EQ(Images({B->FSalle}), autres);
}

}  // namespace NV_FICHIER
}  // namespace nv
