// The conformance test, which every declared table passes with no code of its own: the subjects and
// the two trial shapes (a block layout and a field-by-field one). A table issue adds its table here in
// one line and writes only its own rules elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "app/support/utilisateurs_doubles.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/support/conformite_tables.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/net_table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace {

template <class T>
void VerifierConformite(TXiClientServeur<T>& ATable, TBaseXi& ABase, TNetXi* ANetXi,
                        const std::function<T(int)>& AArticle) {
  VerifierDeclaration(ATable, ABase);
  VerifierModifications(ATable, ABase, AArticle);
  if (ANetXi) VerifierStockage(ATable, *ANetXi, FormatterZYV());
}

TEST(Conformite, Matiere) {
  TStockageEssai f;
  VerifierConformite<TypeMatiere>(*f.Matieres(), *f.BaseXi, f.NetMatieres(), [&](int i) {
    TypeMatiere m;
    f.Matieres()->InitialiserArticle(m);
    m.Libelle = "Libellé " + std::to_string(i);
    m.Code = "C" + std::to_string(i);
    m.LibelleLong = i % 2 ? "Libellé long " + std::to_string(i) : "";
    m.CouleurMatiere = 1000 * i;
    m.EffectifParGroupe = static_cast<uint32_t>(i);
    return m;
  });
}

TEST(Conformite, EssaiBloc) {
  TStockageEssai f;
  VerifierConformite<TypeEssaiBloc>(*f.BaseXi->FEssaiBloc, *f.BaseXi, f.NetXi("ESSAIBLOC"), [&](int i) {
    TypeEssaiBloc b;
    f.BaseXi->FEssaiBloc->InitialiserArticle(b);
    b.Nom = "Bloc é" + std::to_string(i);
    b.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
    b.Actif = i % 2 == 0;
    b.Coefficient = 1.25 * i;
    b.Rang = i % 4;
    b.Semaines = 0x1F00FF00FFull << (i % 8);
    return b;
  });
}

TEST(Conformite, EssaiChamps) {
  TStockageEssai f;
  VerifierConformite<TypeEssaiChamps>(*f.BaseXi->FEssaiChamps, *f.BaseXi, f.NetXi("ESSAICHAMPS"), [&](int i) {
    TypeEssaiChamps c;
    f.BaseXi->FEssaiChamps->InitialiserArticle(c);
    c.Nom = "Champ " + std::to_string(i);
    c.Commentaire = i % 3 ? std::string(40 + i, 'x') + " élève" : "";
    c.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
    c.Actif = i % 2 == 1;
    c.Poids = -0.5 * i;
    c.Code = "K" + std::to_string(i);
    return c;
  });
}

// The medical acts and the external files.
TEST(Conformite, ActeMedical) {
  TStockageTables f({&TInstanciateurActeMedical::Instancier});
  VerifierConformite<TypeActeMedical>(*f.BaseXi->FActeMedical, *f.BaseXi, f.NetXi("ACTEMEDICAL"), [&](int i) {
    TypeActeMedical a;
    f.BaseXi->FActeMedical->InitialiserArticle(a);
    a.Libelle = i % 3 ? "Acte é " + std::to_string(i) : std::string(40 - i % 10, 'a') + std::to_string(i % 10);
    return a;
  });
}

TEST(Conformite, FichierExterne) {
  TStockageTables f({&TInstanciateurFichierExterneDRV::Instancier});
  VerifierConformite<TypeFichierExterne>(*f.BaseXi->FFichierExterne, *f.BaseXi, f.NetXi("FICHIEREXTERNE"), [&](int i) {
    TypeFichierExterne e;
    f.BaseXi->FFichierExterne->InitialiserArticle(e);
    e.Genre = 2 + i % 2;
    e.CheminRelatif = "Dossier " + std::to_string(i) + "/lettre é.rtf";
    e.Taille = (int64_t{1} << 33) + i;
    e.Checksum = i % 2 ? std::string(32, 'A') : "";
    return e;
  });
}

// The logins, the staff and teachers' rights profiles and the staff administration tables, with
// records made valid by the keys and references of the shared tables.
template <class T>
void VerifierConformiteFabriquee(TStockageTables& f, TXiClientServeur<T>& ATable, const char* ADonnee) {
  SCOPED_TRACE(ADonnee);
  TFabriqueArticles fabrique(*f.BaseXi);
  VerifierConformite<T>(ATable, *f.BaseXi, f.NetXi(ADonnee), [&](int) { return fabrique.Article(ATable); });
}

TEST(Conformite, TablesDuPersonnel) {
  TChiffrementTestInstalle chiffrement;
  TStockageTables f({&TInstanciateurAuthentifiant::Instancier, &TInstanciateurAutorisationPersonnel::Instancier,
                     &TInstanciateurStatut::Instancier, &TInstanciateurModaliteAffectation::Instancier,
                     &TInstanciateurModaliteService::Instancier, &TInstanciateurNatureSupport::Instancier,
                     &TInstanciateurProfesseurGEP::Instancier, &TInstanciateurPersonnel::Instancier,
                     &TInstanciateurAutorisationProfesseur::Instancier});
  VerifierConformite<TypeAuthentifiant>(*f.BaseXi->FAuthentifiant, *f.BaseXi, f.NetXi("AUTHENTIFIANT"), [&](int i) {
    TypeAuthentifiant a;
    f.BaseXi->FAuthentifiant->InitialiserArticle(a);
    ChaineVersLoginCrypte(a.Login, "login" + std::to_string(i));
    ChaineVersMotDePasseCrypte(a.MotDePasse, "mdp" + std::to_string(i));
    a.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(i % 4);
    a.MasquerMDP = i % 2 == 0;
    a.DateModifMDP = 45000.5 + i;
    return a;
  });
  VerifierConformiteFabriquee(f, *f.BaseXi->FAutorisationPersonnel, "AUTORISATIONPERSONNEL");
  VerifierConformiteFabriquee(f, *f.BaseXi->FStatut, "STATUT");
  VerifierConformiteFabriquee(f, *f.BaseXi->FModaliteAffectation, "MODALITEAFFECTATION");
  VerifierConformiteFabriquee(f, *f.BaseXi->FModaliteService, "MODALITESERVICE");
  VerifierConformiteFabriquee(f, *f.BaseXi->FNatureSupport, "NATURESUPPORT");
  VerifierConformiteFabriquee(f, *f.BaseXi->FProfesseurGEP, "PROFESSEURGEP");
  VerifierConformiteFabriquee(f, *f.BaseXi->FPersonnel, "PERSONNEL");
  VerifierConformiteFabriquee(f, *f.BaseXi->FAutorisationProfesseur, "AUTORISATIONPROFESSEUR");
}

}  // namespace
}  // namespace nv::test
