// The conformance test, which every declared table passes with no code of its own: the subjects and
// the two trial shapes (a block layout and a field-by-field one), and the shared tables whose stored
// layouts are not declared yet. A table issue adds its table here in one line and writes only its own
// rules elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/cles_references.h"
#include "model/shared/support/conformite_tables.h"
#include "storage/shared/support/base_stockage_essai.h"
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

// A shared table without a stored layout yet: its declaration and its indexes through changes and
// rollbacks, on records made from its keys and references (model/shared/support/cles_references.h).
template <class TTable>
void VerifierSansStockage(TTable* TBaseXiDrv::*AChamp) {
  TStockageEssai f;
  TFabriqueArticles fabrique(*f.BaseXi);
  TTable& table = *(f.BaseXi->*AChamp);
  VerifierConformite<typename TTable::TypeArticle>(table, *f.BaseXi, nullptr,
                                                   [&](int) { return fabrique.Article(table); });
}

TEST(Conformite, Calendrier) { VerifierSansStockage(&TBaseXiDrv::FCalendrier); }
TEST(Conformite, PeriodeCalendrier) { VerifierSansStockage(&TBaseXiDrv::FPeriodeCalendrier); }
TEST(Conformite, Alternance) { VerifierSansStockage(&TBaseXiDrv::FAlternance); }
TEST(Conformite, AlternanceGEP) { VerifierSansStockage(&TBaseXiDrv::FAlternanceGEP); }
TEST(Conformite, RelationAlternancePeriodeCalendrierCalendrier) {
  VerifierSansStockage(&TBaseXiDrv::FRelationAlternancePeriodeCalendrierCalendrier);
}
TEST(Conformite, Sequence) { VerifierSansStockage(&TBaseXiDrv::FSequence); }
TEST(Conformite, SequenceGrille) { VerifierSansStockage(&TBaseXiDrv::FSequenceGrille); }
TEST(Conformite, ContraintesClasse) { VerifierSansStockage(&TBaseXiDrv::FContraintesClasse); }
TEST(Conformite, ContraintesProfesseur) { VerifierSansStockage(&TBaseXiDrv::FContraintesProfesseur); }
TEST(Conformite, ControleDemiPension) { VerifierSansStockage(&TBaseXiDrv::FControleDemiPension); }
TEST(Conformite, EtiquetteCours) { VerifierSansStockage(&TBaseXiDrv::FEtiquetteCours); }
TEST(Conformite, DisciplineGEP) { VerifierSansStockage(&TBaseXiDrv::FDisciplineGEP); }
TEST(Conformite, Discipline) { VerifierSansStockage(&TBaseXiDrv::FDiscipline); }
TEST(Conformite, ConstanteGEP) { VerifierSansStockage(&TBaseXiDrv::FConstanteGEP); }
TEST(Conformite, MEFStat4GEP) { VerifierSansStockage(&TBaseXiDrv::FMEFStat4GEP); }
TEST(Conformite, MEFGEP) { VerifierSansStockage(&TBaseXiDrv::FMEFGEP); }
TEST(Conformite, ModaliteGEP) { VerifierSansStockage(&TBaseXiDrv::FModaliteGEP); }
TEST(Conformite, AHE) { VerifierSansStockage(&TBaseXiDrv::FAHE); }
TEST(Conformite, Contrat) { VerifierSansStockage(&TBaseXiDrv::FContrat); }
TEST(Conformite, SurMatiere) { VerifierSansStockage(&TBaseXiDrv::FSurMatiere); }
TEST(Conformite, Option) { VerifierSansStockage(&TBaseXiDrv::FOption); }
TEST(Conformite, LV1) { VerifierSansStockage(&TBaseXiDrv::FLV1); }
TEST(Conformite, Niveau) { VerifierSansStockage(&TBaseXiDrv::FNiveau); }
TEST(Conformite, ClassePrev) { VerifierSansStockage(&TBaseXiDrv::FClassePrev); }
TEST(Conformite, AvisOrientation) { VerifierSansStockage(&TBaseXiDrv::FAvisOrientation); }
TEST(Conformite, Orientation) { VerifierSansStockage(&TBaseXiDrv::FOrientation); }
TEST(Conformite, DomaineProfessionnel) { VerifierSansStockage(&TBaseXiDrv::FDomaineProfessionnel); }
TEST(Conformite, SujetDeStage) { VerifierSansStockage(&TBaseXiDrv::FSujetDeStage); }
TEST(Conformite, FonctionEntreprise) { VerifierSansStockage(&TBaseXiDrv::FFonctionEntreprise); }

}  // namespace
}  // namespace nv::test
